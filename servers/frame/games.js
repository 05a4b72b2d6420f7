import { existsSync, readdirSync } from 'node:fs';

const folder = new URL('../games/', import.meta.url);

const fileOf = (name) => [`${name}.js`, `${name}/index.js`].map((path) => new URL(path, folder)).find(existsSync);

// Names that start with an underscore hold what several games share.
export function listGames() {
  const entries = existsSync(folder) ? readdirSync(folder) : [];
  return entries.map((entry) => entry.replace(/\.js$/, '')).filter((name) => /^[a-z]+$/.test(name) && fileOf(name));
}

// A scripted server needs no rules, so it may carry any name.
export async function loadGame(name, scripted) {
  const known = listGames().includes(name);
  if (!known && !scripted) throw new Error(`no game "${name}"; --game takes one of: ${listGames().join(', ')}`);
  return {
    name,
    slug: name,
    key: 'dataKey',
    plainReceived: [],
    plainSent: [],
    shapes: {},
    // The events that join a connection to the game, and those that may come before the join.
    opening: { joins: ['joinGame'], beforeJoin: ['authPlayer', 'ping'] },
    connectTimeoutSeconds: 0, // how long the client waits for a connection to be accepted; 0 where it is not known
    create: () => ({ events: {} }),
    ...(known ? (await import(fileOf(name))).default : {}),
  };
}
