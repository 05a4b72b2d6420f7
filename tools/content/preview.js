// Draws a labelled contact sheet of a content folder's sprites:
//   node preview.js CONTENT_DIR OUT.png [REGULAR_EXPRESSION]
import path from 'node:path';
import { loadSprites, rasterise } from './sprites.js';
import { main, mapParallel, run, writeAtomically } from './support.js';

const kSheetWidth = 1800;
const kGap = 14;
const kLabelHeight = 22;
const kLetterWidth = 7.5;

main(async () => {
  const [content, out, filter = ''] = process.argv.slice(2);
  if (!out) throw new Error('usage: preview.js CONTENT_DIR OUT.png [REGULAR_EXPRESSION]');
  const sprites = (await loadSprites(path.resolve(content))).filter(({ name }) => new RegExp(filter).test(name));
  if (sprites.length === 0) throw new Error('no sprite matches');
  const images = await mapParallel(sprites, rasterise);

  const longestSide = sprites.length <= 4 ? 1100 : 420;
  let [x, y, bottom] = [kGap, kGap, 0];
  const cells = sprites.map((sprite, i) => {
    const scale = Math.min(1, longestSide / Math.max(sprite.width, sprite.height));
    const [width, height] = [sprite.width * scale, sprite.height * scale];
    const cellWidth = Math.ceil(Math.max(width, sprite.name.length * kLetterWidth));
    if (x + cellWidth + kGap > kSheetWidth) [x, y] = [kGap, bottom];
    const cell = `<g transform="translate(${x} ${y})"><text y="14">${sprite.name}</text>
      <image y="${kLabelHeight}" width="${width}" height="${height}"
             href="data:image/png;base64,${images[i].toString('base64')}"/></g>`;
    x += cellWidth + kGap;
    bottom = Math.max(bottom, Math.ceil(y + kLabelHeight + height + kGap));
    return cell;
  });
  const sheet = `<svg xmlns="http://www.w3.org/2000/svg" width="${kSheetWidth}" height="${bottom}">
    <rect width="100%" height="100%" fill="#39466e"/>
    <g font-family="Noto Sans" font-size="13" fill="#dfe6ff">${cells.join('')}</g></svg>`;
  writeAtomically(out, await run('rsvg-convert', ['--unlimited'], sheet));
});
