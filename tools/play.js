// The second half of ./play: runs the stand-in server and the desktop host, and ends when the host does. Every child
// reads a pipe from this process and ends when it closes, so none outlives it, however it dies.
import { spawn } from 'node:child_process';
import { EventEmitter, once } from 'node:events';
import { cpSync, existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('..', import.meta.url));
const build = join(root, 'build');
const isForHost = (word) => /^--(size|headless)/.test(word);
const words = process.argv.slice(2);
const children = [];

function start(program, args, output) {
  const child = spawn(program, [...args, '--control'], { stdio: ['pipe', ...output] });
  child.ended = once(child, 'exit').then(([status]) => status ?? 1);
  children.push(child);
  return child;
}

function startHost(record, settings, dataDir, args, output) {
  const bundles = join(build, 'bundles');
  if (existsSync(bundles)) cpSync(bundles, join(dataDir, 'assetBundlesZentrix'), { recursive: true });
  const files = ['--record', record, '--settings', settings, '--data-dir', dataDir];
  return start(join(build, 'minigames-host'), [...files, ...args], output);
}

// The game's stand-in says how such a client plays, in its opponent.js.
async function driveOpponent(host) {
  const game = words.find((word) => word.startsWith('--game=')).split('=')[1];
  const { drive } = await import(`../servers/games/${game}/opponent.js`);
  const answers = new EventEmitter();
  createInterface(host.stdout).on('line', (line) => line.startsWith('{"ok"') && answers.emit('answer', JSON.parse(line)));
  host.stdin.on('error', () => {}); // a command may cross the host's end
  await drive(async (command) => {
    host.stdin.write(`${JSON.stringify(command)}\n`);
    return (await once(answers, 'answer'))[0];
  });
}

async function play(scratch) {
  const serverArgs = [join(root, 'servers/main.js'), '--write', scratch, ...words.filter((word) => !isForHost(word))];
  const server = start(process.execPath, serverArgs, ['pipe', 'inherit']);
  const [greeting] = await Promise.race([once(createInterface(server.stdout), 'line'), server.ended.then(() => [])]);
  if (!greeting) return 1;

  const { url, seed, settings, records } = JSON.parse(greeting);
  console.error(`The stand-in server is at ${url}; --seed ${seed} repeats this match.`);
  // A game whose opponents must be real clients asks for more than one record.
  for (const [i, record] of records.slice(1).entries()) {
    driveOpponent(startHost(record, settings, join(scratch, `opponent${i}`), ['--headless'], ['pipe', 'ignore']));
  }
  const hostArgs = words.filter(isForHost).flatMap((word) => word.split('='));
  return startHost(records[0], settings, join(build, 'play'), hostArgs, ['inherit', 'inherit']).ended;
}

// The last started ends first, so that the server is there to hear the clients leave.
async function stopAll() {
  for (const child of [...children].reverse()) {
    child.stdin.end();
    await child.ended;
  }
}

for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, stopAll);
const scratch = mkdtempSync(join(tmpdir(), 'minigames-play-'));
try {
  process.exitCode = await play(scratch);
} finally {
  await stopAll();
  rmSync(scratch, { recursive: true, force: true });
}
