// What every step of the pipeline needs: running programs, a cache, and errors that say where they arose.
import { spawn } from 'node:child_process';
import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const kCacheDir = path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'minigames', 'content');
const kJobs = Math.min(4, os.cpus().length || 1);

/** Runs a program on `input` and resolves to its standard output. */
export function run(program, args, input = '') {
  return new Promise((resolve, reject) => {
    const child = spawn(program, args.map(String));
    const output = [];
    let errors = '';
    child.stdout.on('data', (chunk) => output.push(chunk));
    child.stderr.on('data', (chunk) => (errors += chunk));
    child.on('error', (error) => reject(new Error(`cannot run ${program} (see tools/packages.txt): ${error.message}`)));
    child.on('close', (status) =>
      status === 0 ? resolve(Buffer.concat(output)) : reject(new Error(`${program} failed: ${errors.trim()}`)),
    );
    // A program that stops reading early explains itself through its exit status.
    child.stdin.on('error', () => {});
    child.stdin.end(input);
  });
}

export function writeAtomically(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${randomUUID()}.tmp`;
  fs.writeFileSync(temporary, data);
  fs.renameSync(temporary, file);
}

/** The bytes that `make` yields, kept under a hash of `key`, which must hold all that they depend on. */
export async function cached(key, make) {
  const hash = createHash('sha256').update(JSON.stringify(key)).digest('hex');
  const file = path.join(kCacheDir, hash.slice(0, 2), hash.slice(2));
  if (fs.statSync(file, { throwIfNoEntry: false })?.size) return fs.readFileSync(file);
  const data = await make();
  try {
    writeAtomically(file, data);
  } catch {
    // Without a writable cache the build is only slower.
  }
  return data;
}

/** Like `items.map`, awaited, with a few items in progress at a time. */
export async function mapParallel(items, work) {
  const results = [];
  let next = 0;
  const worker = async () => {
    for (let i; (i = next++) < items.length; ) results[i] = await work(items[i]);
  };
  await Promise.all(Array.from({ length: kJobs }, worker));
  return results;
}

/** Runs `work`, and puts `place` before the message of whatever it throws. */
export async function within(place, work) {
  try {
    return await work();
  } catch (error) {
    // A plain Error is one of ours; any other kind is a slip in a content script, where the stack helps.
    throw new Error(`${place}: ${error.name === 'Error' ? error.message : error.stack}`);
  }
}

/** The paths of a folder's files with one of the endings, sorted. A missing folder has none. */
export function listFiles(folder, ...endings) {
  const names = fs.existsSync(folder) ? fs.readdirSync(folder).sort() : [];
  return names.filter((name) => endings.some((end) => name.endsWith(end))).map((name) => path.join(folder, name));
}

export function checkName(name) {
  if (!/^\w[\w-]*(\/\w[\w-]*)*$/.test(name)) throw new Error(`"${name}": a name is letters, digits, "_" and "-"`);
  return name;
}

export function main(work) {
  work().catch((error) => {
    console.error(`error: ${error.message}`);
    process.exit(1);
  });
}
