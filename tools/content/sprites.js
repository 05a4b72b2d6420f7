// Cuts the SVG files of content/art/ into sprites and rasterises them.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { cached, checkName, listFiles, run, within } from './support.js';

const kMaxPixels = 4096; // the longest texture side that every phone takes
const kToken = /<!--[^]*?-->|<!\[CDATA\[[^]*?\]\]>|<[?!][^>]*>|<(\/?)([\w:.-]+)((?:"[^"]*"|'[^']*'|[^>"'])*?)(\/?)>/g;
const kNamespaces = { xmlns: 'http://www.w3.org/2000/svg', 'xmlns:xlink': 'http://www.w3.org/1999/xlink' };

function parseAttributes(text) {
  const pairs = [...text.matchAll(/([\w:.-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)];
  return Object.fromEntries(pairs.map(([, name, double, single]) => [name, double ?? single.replaceAll('"', '&quot;')]));
}

/** The root element as {name, attributes, inner, outer, children}. Only the root's children are listed. */
function parse(text) {
  const open = [];
  for (const token of text.matchAll(kToken)) {
    const [whole, closing, name, attributes, empty] = token;
    if (!name) continue;
    const end = token.index + whole.length;
    if (!closing) open.push({ name, attributes, start: token.index, body: end, children: [] });
    if (!closing && !empty) continue;

    const element = open.pop();
    if (element?.name !== name) {
      const line = text.slice(0, token.index).split('\n').length;
      throw new Error(`line ${line}: </${name}> closes <${element?.name ?? ''}>`);
    }
    if (open.length > 1) continue;
    element.attributes = parseAttributes(element.attributes);
    element.inner = text.slice(element.body, token.index);
    element.outer = text.slice(element.start, end);
    if (open.length === 0) return element;
    open[0].children.push(element);
  }
  throw new Error(open.length ? `<${open.at(-1).name}> is never closed` : 'no <svg> element');
}

function svgElement(attributes, inner) {
  const pairs = Object.entries(attributes).map(([name, value]) => ` ${name}="${value}"`);
  return `<svg${pairs.join('')}>${inner}</svg>`;
}

function positive(attributes, name, fallback) {
  const value = Number(attributes[name] ?? fallback);
  if (!(value > 0)) throw new Error(`"${name}" must be a positive number without a unit`);
  return value;
}

function parseSlice(text, width, height) {
  const slice = text.trim().split(/\s+/).map(Number);
  const [left, top, right, bottom] = slice;
  if (slice.length !== 4 || !slice.every((side) => side >= 0) || left + right > width || top + bottom > height) {
    throw new Error(`data-slice must be "left top right bottom" and fit in ${width}x${height}`);
  }
  return slice;
}

/** `sheet` is the root around the sprite, whose attributes and definitions it inherits. */
function makeSprite(name, element, sheet = { attributes: {}, shared: '' }) {
  const { x, y, id, ...own } = element.attributes;
  const { viewBox, width: sheetWidth, height: sheetHeight, ...inherited } = sheet.attributes;
  const all = { ...kNamespaces, ...inherited, ...own };
  const [width, height] = [positive(all, 'width'), positive(all, 'height')];
  const pixels = [width, height].map((side) => Math.max(1, Math.round(side * positive(all, 'data-scale', 1))));
  if (Math.max(...pixels) > kMaxPixels) throw new Error(`larger than ${kMaxPixels} pixels: use data-scale`);
  return {
    name: checkName(name),
    width,
    height,
    pixels,
    slice: all['data-slice'] && parseSlice(all['data-slice'], width, height),
    colors: all['data-colors'] && positive(all, 'data-colors'),
    svg: svgElement({ viewBox: `0 0 ${width} ${height}`, ...all }, sheet.shared + element.inner),
  };
}

async function readSvg(file) {
  if (!file.endsWith('.js')) return fs.readFileSync(file, 'utf8');
  const { default: draw } = await import(pathToFileURL(file));
  const text = typeof draw === 'function' ? await draw() : draw;
  if (typeof text !== 'string') throw new Error('the default export must return an SVG text');
  const slip = text.match(/.{0,60}\b(NaN|undefined)\b.{0,20}/);
  if (slip) throw new Error(`${slip[1]} in the drawing: ${slip[0].trim()}`);
  return text;
}

async function spritesOf(file) {
  const stem = path.basename(file).replace(/\.svg(\.js)?$/, '');
  const root = parse(await readSvg(file));
  if (root.inner.includes('<feDropShadow')) {
    throw new Error('rsvg-convert 2.54 draws nothing through <feDropShadow>: see dropShadow in tools/content/svg.js');
  }
  const members = root.children.filter((child) => child.name === 'svg' && child.attributes.id);
  if (members.length === 0) return [makeSprite(stem, root)];

  const definitions = root.children.filter((child) => child.name === 'defs' || child.name === 'style');
  const sheet = { attributes: root.attributes, shared: definitions.map((child) => child.outer).join('') };
  return Promise.all(
    members.map((member) => {
      const { id } = member.attributes;
      return within(id, () => makeSprite(`${stem}/${id}`, member, sheet));
    }),
  );
}

/** Every sprite of a content folder, not yet rasterised. */
export async function loadSprites(content) {
  const sprites = new Map();
  for (const file of listFiles(path.join(content, 'art'), '.svg', '.svg.js')) {
    for (const sprite of await within(file, () => spritesOf(file))) {
      if (sprites.has(sprite.name)) throw new Error(`${file}: two sprites are named "${sprite.name}"`);
      sprites.set(sprite.name, sprite);
    }
  }
  return [...sprites.values()];
}

/** The sprite as a PNG. */
export function rasterise({ name, svg, pixels, colors }) {
  return within(`sprite ${name}`, () =>
    cached(['sprite', svg, pixels, colors], async () => {
      const png = await run('rsvg-convert', ['--width', pixels[0], '--height', pixels[1]], svg);
      return colors ? run('pngquant', ['--strip', colors, '-'], png) : png;
    }),
  );
}
