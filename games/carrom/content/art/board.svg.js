// Drawn in hundredths of a world unit from the centre, to the measures of shot.h.
import { blur, linear, radial, random, sheet, sprite, star, times } from '#content/svg';

const INK = '#3a1d0c';
const RED = '#c22a2a';
const fourTimes = (body) => times(4, (i) => `<g transform="rotate(${i * 90})">${body}</g>`);
const ring = (r, color, width) => `<circle r="${r}" fill="none" stroke="${color}" stroke-width="${width}"/>`;

function grain(seed, count, from, to, color, opacity) {
  const next = random(seed);
  return times(count, () => {
    const y = from + next() * (to - from);
    const sway = () => (y + (next() - 0.5) * (to - from) * 0.05).toFixed(1);
    return `<path d="M-380 ${sway()}C-150 ${sway()} 150 ${sway()} 380 ${sway()}" fill="none" stroke="${color}"
      stroke-width="${(0.5 + next() * 2).toFixed(1)}" opacity="${(opacity * next()).toFixed(2)}"/>`;
  });
}

const baseCircle = (x) => `<g transform="translate(${x} 245)">
  <circle r="19" fill="#f0cf98" stroke="${INK}" stroke-width="2.2"/><circle r="12" fill="${RED}" opacity=".6"/></g>`;

const side = `
  <path d="M-205 226H205" stroke="${INK}" stroke-width="2"/><path d="M-205 263H205" stroke="${INK}" stroke-width="4"/>
  ${baseCircle(-205)}${baseCircle(205)}
  <g transform="rotate(45)" fill="none" stroke="${INK}" stroke-width="1.8">
    <path d="M0 372V168M-22 200A31 31 0 1 1 22 200"/>
    <path d="M0 386l-6-17h12zM-22 200l-11-5 7-7zM22 200l11-5-7-7z" fill="${INK}" stroke="none"/>
    <circle cy="168" r="4" fill="${RED}" stroke="none"/>
  </g>`;

const rail = `<g clip-path="url(#mitre)"><rect x="-380" y="330" width="760" height="50" fill="url(#rail)"/>
  ${grain(5, 22, 333, 378, '#1c0a02', 0.4)}</g>`;

const corner = `
  <path d="M380 270V340A40 40 0 0 1 340 380H270Q262 358 280 340H326Q340 340 340 326V280Q358 262 380 270Z"
    fill="url(#brass)" stroke="#6b4510" stroke-width="1.5"/>
  ${[[360, 290], [290, 360], [355, 355]].map(([x, y]) => `<circle cx="${x}" cy="${y}" r="4" fill="#7a5215"/>`).join('')}
  <g transform="translate(302 302)"><circle r="31" fill="#8a5a22"/><circle r="29" fill="url(#hole)"/></g>`;

const surface = `<g clip-path="url(#outer)">
  <rect x="-332" y="-332" width="664" height="664" fill="url(#ply)"/>
  ${grain(3, 130, -330, 330, '#a8702f', 0.16)}
  ${fourTimes(side)}
  ${ring(96, INK, 3)}${ring(89, RED, 1.6)}${ring(78, INK, 1.2)}
  ${times(24, (i) => `<circle cy="83.5" r="2" fill="${INK}" transform="rotate(${i * 15})"/>`)}
  <path d="${star(0, 0, 76, 30, 8)}" fill="${INK}" opacity=".22" transform="rotate(22.5)"/>
  <path d="${star(0, 0, 76, 26, 8)}" fill="${RED}" opacity=".5"/>
  <circle r="21" fill="#f0cf98" stroke="${INK}" stroke-width="1.6"/><circle r="9" fill="${RED}" opacity=".6"/>
  <rect x="-334" y="-331" width="668" height="668" fill="none" stroke="#2a1204" stroke-width="16" opacity=".55" filter="url(#soft)"/>
  ${fourTimes(rail)}
  <rect x="-331" y="-331" width="662" height="662" fill="none" stroke="#d79a55" stroke-width="2" opacity=".7"/>
  ${fourTimes(corner)}</g>`;

// A piece is 100 across in a picture of 128, which leaves room for its shadow.
const piece = (id, [light, body, dark], groove) =>
  sprite(id, 96, 96, `${linear(id, [light, body, dark])}${linear(`${id}Dish`, [dark, body, light])}
    <circle cy="6" r="50" opacity=".5" filter="url(#soft)"/>
    <circle r="49" fill="url(#${id})" stroke="${groove}" stroke-width="2.5"/>
    <circle r="34" fill="url(#${id}Dish)" stroke="${groove}" stroke-width="2"/>
    <circle r="17" fill="url(#${id})" stroke="${groove}" stroke-width="2"/>
    <path d="M-33-26A42 42 0 0 1 12-40" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".55"/>
    ${id === 'red' ? `<path d="${star(0, 0, 15, 6.5)}" fill="#ffd75e"/>` : ''}`, { viewBox: '-64 -64 128 128' });

// For a seat's count, where a black man needs a light rim to be seen.
const glyph = (id, body, groove) =>
  sprite(id, 64, 64, `<circle r="27" fill="${body}" stroke="#e8f4f2" stroke-width="4"/>${ring(17, groove, 2.5)}${ring(8, groove, 2.5)}`,
    { viewBox: '-30 -32 68 64' });

const striker = `<circle r="53" opacity=".5" filter="url(#soft)"/>
  <circle r="49" fill="url(#ivory)" stroke="#5d7285" stroke-width="2"/>
  <circle r="37" fill="url(#enamel)"/>${ring(37, '#e9b949', 3)}
  <path d="${star(0, 0, 32, 13, 8)}" fill="#fff"/><circle r="9" fill="#e9b949"/>`;

const power = `<circle r="98" fill="#fff" opacity=".25"/>${ring(98, '#fff', 2.5)}
  <path d="M0-96l15 26h-10V-20h-10V-70h-10z" fill="#fff"/>
  ${times(4, (i) => `<circle cy="${36 + i * 17}" r="${4 - i * 0.5}" fill="#fff"/>`)}`;

export default () =>
  sheet(
    [
      radial('ply', ['#f9e2b4', '#f1cf96', '#e2b574'], { r: 0.72 }),
      linear('rail', ['#8a4a1e', '#6a3312', '#7b3f18', '#3f1b08']),
      linear('brass', ['#b9832a', '#ffe59a', '#c8922f'], { x2: 1 }),
      radial('hole', [[0, '#221812'], [0.7, '#0d0806'], [1, '#000']]),
      radial('ivory', [[0.7, '#fff'], [1, '#cdd8e2']]),
      radial('enamel', ['#35b6ff', '#1257c4']),
      blur('soft', 4),
      '<clipPath id="outer"><rect x="-380" y="-380" width="760" height="760" rx="40"/></clipPath>',
      '<clipPath id="mitre"><path d="M-330 330H330L381 381H-381Z"/></clipPath>',
    ],
    sprite('surface', 1070, 1070, surface, { viewBox: '-380 -380 760 760' }),
    piece('white', ['#ffffff', '#fbf3df', '#d9c59c'], '#9c8355'),
    piece('black', ['#5b5f6b', '#2a2c34', '#101116'], '#050507'),
    piece('red', ['#ff7080', '#e01e3c', '#990c25'], '#700618'),
    glyph('whiteGlyph', '#fbf3df', '#b39b6b'),
    glyph('blackGlyph', '#1b1d24', '#767c8c'),
    sprite('striker', 160, 160, striker, { viewBox: '-64 -64 128 128' }),
    sprite('power', 420, 420, power, { viewBox: '-100 -100 200 200' }),
    sprite('weave', 96, 96, `<path d="M48 6L90 48 48 90 6 48Z" fill="none" stroke="#fff" stroke-width="3"/>
      <path d="${star(48, 48, 14, 5, 4)}" fill="#fff"/>`),
  );
