// Two tall pictures, of which the flight area shows two fifths at a time. `space` repeats without a seam, and the top
// two fifths of `climb` are the same as its own, so one can take the other's place.
import { join, linear, radial, random, sheet, sprite, star, times } from '#content/svg';

const WIDTH = 1080;
const HEIGHT = 2700;
const NIGHT = '#120c3a';

const next = random(5);
const between = (low, high) => +(low + next() * (high - low)).toFixed(1);
const stars = times(300, (i) => {
  const [x, y] = [between(0, WIDTH), between(14, HEIGHT - 14)];
  const shape = i % 12 ? `circle cx="${x}" cy="${y}" r="${between(1.4, 3)}"` : `path d="${star(x, y, 12, 2.6, 4)}"`;
  return `<${shape} fill="${i % 5 ? '#fff' : '#9fe3ff'}" opacity="${between(0.3, 0.9)}"/>`;
});

const planet = (x, y, r, fill, ring) => `<g transform="translate(${x} ${y}) rotate(-18)">${join(
  ring && `<ellipse rx="${r * 1.8}" ry="${r * 0.45}" fill="none" stroke="${ring}" stroke-width="${r * 0.16}" opacity=".6"/>`,
  `<circle r="${r}" fill="url(#${fill})"/>`,
  ring
    ? `<path d="M${-r * 1.8} 0A${r * 1.8} ${r * 0.45} 0 0 0 ${r * 1.8} 0" fill="none" stroke="${ring}" stroke-width="${r * 0.16}"/>`
    : [[-0.3, -0.3, 0.2], [0.35, 0.1, 0.14], [-0.1, 0.45, 0.11]].map(
        ([cx, cy, size]) => `<circle cx="${cx * r}" cy="${cy * r}" r="${size * r}" fill="#1a1050" opacity=".2"/>`,
      ),
)}</g>`;

const space = `<rect width="${WIDTH}" height="${HEIGHT}" fill="${NIGHT}"/>
  <ellipse cx="820" cy="560" rx="620" ry="460" fill="url(#violet)"/>
  <ellipse cx="200" cy="1380" rx="640" ry="480" fill="url(#teal)"/>
  <ellipse cx="760" cy="2200" rx="600" ry="440" fill="url(#violet)"/>
  ${stars}${planet(190, 300, 62, 'amber', '#ffd9a0')}${planet(900, 860, 44, 'ice')}${planet(930, 1420, 58, 'moon')}`;

const cloud = (x, y, scale, opacity) =>
  `<path transform="translate(${x} ${y}) scale(${scale})" fill="#ffd6ee" opacity="${opacity}"
     d="M-130 30A30 30 0 0 1 -110 -24A46 46 0 0 1 -30 -48A58 58 0 0 1 76 -30A36 36 0 0 1 134 30Z"/>`;

const ridge = (base, rise, peaks, fill) =>
  `<path fill="${fill}" d="M0 ${HEIGHT}${times(peaks * 2 + 1, (i) =>
    `L${(i * WIDTH) / (peaks * 2)} ${base - rise * (i % 2 ? between(0.6, 1) : between(0, 0.3))}`)}V${HEIGHT}Z"/>`;

const dusk = `<rect y="1500" width="${WIDTH}" height="1200" fill="url(#dusk)"/>
  <ellipse cx="800" cy="2620" rx="520" ry="300" fill="url(#sun)"/>
  ${cloud(170, 2330, 1.1, 0.2)}${cloud(910, 2230, 1.3, 0.16)}${cloud(240, 1960, 0.8, 0.1)}${cloud(800, 1790, 0.9, 0.07)}
  ${ridge(2620, 150, 5, '#5a2a86')}${ridge(2660, 100, 7, '#351a68')}${ridge(2684, 36, 4, '#1b1046')}`;

const haze = (id, color, opacity) => radial(id, [[0, color, opacity], [1, color, 0]]);
const globe = (id, colors) => radial(id, colors, { cx: 0.3, cy: 0.3, r: 0.85 });
const stored = { 'data-scale': 0.72 };

export default () =>
  sheet(
    [
      haze('violet', '#8a35d6', 0.4), haze('teal', '#1c7fd6', 0.35), haze('sun', '#ffcf70', 0.8),
      globe('amber', ['#ffc46b', '#d1456b']), globe('ice', ['#8ff0ff', '#3350c9']), globe('moon', ['#f4efff', '#8277c9']),
      linear('dusk', [[0, '#23146a', 0], [0.35, '#2c1878', 0.7], [0.62, '#55209a'], [0.82, '#b03a9c'], [1, '#ff8a66']]),
    ],
    sprite('climb', WIDTH, HEIGHT, [space, dusk], stored),
    sprite('space', WIDTH, HEIGHT, space, stored),
  );
