// Starts the stand-in server of one game on loopback. See README.md.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

import { ManualClock, RealClock } from './frame/clock.js';
import { serveControl } from './frame/control.js';
import { jsonOrText } from './frame/envelope.js';
import { listGames, loadGame } from './frame/games.js';
import { GameServer } from './frame/server.js';

const text = (fallback) => ({ type: 'string', ...(fallback === undefined ? {} : { default: fallback }) });
const flag = { type: 'boolean' };
const { values: args } = parseArgs({
  options: {
    game: text(''), port: text('0'), seed: text(), speed: text('1'), epoch: text(), settings: text(),
    options: text('{}'), engine: text('{}'), 'bundle-version': text('1'), 'tls-cert': text(), 'tls-key': text(),
    control: flag, lockstep: flag, scripted: flag, verbose: flag, list: flag,
    write: text(), players: text(), humans: text(), mode: text(), platform: text(), encrypted: flag,
    set: { type: 'string', multiple: true },
  },
});

const number = (value) => (value === undefined ? undefined : Number(value));

function writeLaunchFiles(server, folder) {
  const overrides = Object.fromEntries(
    (args.set ?? []).map((pair) => [pair.split('=', 1)[0], jsonOrText(pair.slice(pair.indexOf('=') + 1))]),
  );
  const { mode, platform, encrypted } = args;
  const humans = number(args.humans) ?? server.game.launchDefaults?.humans ?? 1;
  const options = { players: number(args.players), humans, mode, platform, encrypted, overrides };
  const write = (name, content) => {
    writeFileSync(join(folder, name), content);
    return join(folder, name);
  };
  mkdirSync(folder, { recursive: true });
  return {
    settings: write('settings.json', JSON.stringify(server.settings, null, 2)),
    records: Array.from({ length: humans }, (_, i) =>
      write(`record-${i + 1}.txt`, server.launchRecord({ ...options, player: i + 1 })),
    ),
  };
}

if (args.list) {
  console.log(listGames().join('\n'));
} else {
  console.log = console.error; // stdout carries JSON lines only
  const epoch = number(args.epoch) ?? Date.now();
  const server = new GameServer(await loadGame(args.game, args.scripted), {
    clock: args.lockstep ? new ManualClock(epoch) : new RealClock(epoch, Number(args.speed)),
    seed: number(args.seed) ?? Date.now() % 2 ** 31,
    settings: JSON.parse(readFileSync(args.settings ?? new URL('settings.json', import.meta.url), 'utf8')),
    options: JSON.parse(args.options),
    engine: JSON.parse(args.engine),
    bundleVersion: args['bundle-version'],
    tls: args['tls-cert'] && { cert: readFileSync(args['tls-cert']), key: readFileSync(args['tls-key']) },
    lockstep: args.lockstep,
    scripted: args.scripted,
    keepHistory: args.control,
    verbose: args.verbose,
  });
  await server.listen(Number(args.port));
  const files = args.write ? writeLaunchFiles(server, args.write) : {};
  process.stdout.write(`${JSON.stringify({ port: server.port, url: server.url, seed: server.seed, ...files })}\n`);
  if (args.control) {
    await serveControl(server, process.stdin, process.stdout);
    process.exit(0); // whoever started us is gone
  }
}
