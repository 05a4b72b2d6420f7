// Packs a content folder into a bundle:
//   node build.js --name NAME --content DIR --out FILE [--depfile FILE] [--builtin] SCENE...
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { loadSounds, renderClip } from './clips.js';
import { loadSprites, rasterise } from './sprites.js';
import { listFiles, main, mapParallel, writeAtomically } from './support.js';
import { zip } from './zip.js';

const kMaxBundleBytes = 2_000_000; // for bundles that are downloaded

async function readScene(file) {
  const data = file.endsWith('.js') ? Buffer.from((await import(pathToFileURL(file))).default()) : fs.readFileSync(file);
  return [`scenes/${path.basename(file, '.js')}`, data];
}

async function collect(name, content, sceneNames) {
  const manifest = { name, scenes: [], images: {}, sounds: {} };
  const sceneFiles = listFiles(path.join(content, 'scenes'), '.xml', '.xml.js');
  const entries = await Promise.all(sceneFiles.map(readScene));
  for (const scene of sceneNames) {
    const file = `scenes/${path.basename(scene, '.xml')}.xml`;
    if (!entries.some(([entry]) => entry === file)) throw new Error(`${path.join(content, file)} does not exist`);
    manifest.scenes.push(file);
  }

  const sprites = await loadSprites(content);
  const images = await mapParallel(sprites, rasterise);
  sprites.forEach(({ name, width, height, slice }, i) => {
    manifest.images[name] = { file: `images/${name}.png`, width, height, slice };
    entries.push([manifest.images[name].file, images[i]]);
  });

  const sounds = await loadSounds(content);
  const clips = await mapParallel(sounds, ([name, sound]) => renderClip(name, sound));
  sounds.forEach(([name], i) => {
    manifest.sounds[name] = `sounds/${name}.wav`;
    entries.push([manifest.sounds[name], clips[i]]);
  });
  return [['manifest.json', Buffer.from(JSON.stringify(manifest))], ...entries];
}

function checkSize(name, bundle, entries) {
  if (bundle.length < kMaxBundleBytes) return;
  const largest = [...entries].sort((a, b) => b[1].length - a[1].length).slice(0, 8);
  throw new Error(
    `bundle ${name} is ${bundle.length} bytes, over the limit of ${kMaxBundleBytes}. Try data-scale or data-colors on:` +
      largest.map(([file, data]) => `\n  ${file} (${data.length})`).join(''),
  );
}

/** Adds a script to `found`, with every file that it names by a relative path, and so on. */
function addSources(file, found) {
  if (found.has(file) || !fs.statSync(file, { throwIfNoEntry: false })?.isFile()) return;
  found.add(file);
  if (!/\.m?js$/.test(file)) return;
  for (const [, relative] of fs.readFileSync(file, 'utf8').matchAll(/['"](\.\.?\/[^'"\n]+)['"]/g)) {
    addSources(path.resolve(path.dirname(file), relative), found);
  }
}

function dependencyRule(out, content) {
  const sources = new Set();
  for (const file of [...listFiles(content, '.js'), ...listFiles(path.join(content, 'art'), '.js')]) {
    addSources(file, sources);
  }
  const escape = (file) => file.replaceAll(' ', '\\ ');
  return `${escape(out)}: ${[process.argv[1], ...sources].map(escape).join(' ')}\n`;
}

main(async () => {
  const text = { type: 'string' };
  const options = { name: text, content: text, out: text, depfile: text, builtin: { type: 'boolean' } };
  const { values, positionals: scenes } = parseArgs({ options, allowPositionals: true });
  if (!values.name || !values.content || !values.out) throw new Error('--name, --content and --out are required');
  const content = path.resolve(values.content);
  if (!fs.existsSync(content)) throw new Error(`${content} does not exist`);

  const entries = await collect(values.name, content, scenes);
  const bundle = zip(entries);
  if (!values.builtin) checkSize(values.name, bundle, entries);
  writeAtomically(values.out, bundle);
  if (values.depfile) writeAtomically(values.depfile, dependencyRule(values.out, content));
});
