// The board, the token, the bombs and the badges of LudoVorn.
import { dropShadow, linear, radial, random, sheet, shade, sprite, star, times } from '#content/svg';

import { kBoard, kCell, kSide, spots } from '../path.js';

const YARDS = [
  { column: 0, row: 0, color: '#2fbf71' },
  { column: 9, row: 0, color: '#f2c230' },
  { column: 9, row: 9, color: '#3b8cf0' },
  { column: 0, row: 9, color: '#ef4b5c' },
];
const onPath = new Set(spots.map(([column, row]) => `${column},${row}`));
const isYard = (column, row) => (column < 6 || column > 8) && (row < 6 || row > 8);
const isMiddle = (column, row) => column >= 6 && column <= 8 && row >= 6 && row <= 8;

// The middle columns of the other arms lead to homes that this game has no use for; they keep their colours.
function laneColor(column, row) {
  if (column === 7 && row >= 1 && row <= 5) return YARDS[1].color;
  if (row === 7 && column >= 9 && column <= 13) return YARDS[2].color;
  if (row === 7 && column >= 1 && column <= 5) return YARDS[0].color;
  return null;
}

function square(column, row) {
  if (isYard(column, row) || isMiddle(column, row) || onPath.has(`${column},${row}`)) return '';
  const lane = laneColor(column, row);
  const [x, y] = [column * kCell + 3, row * kCell + 3];
  return `<rect x="${x}" y="${y}" width="${kCell - 6}" height="${kCell - 6}" rx="12" fill="${lane ?? '#1c1640'}"
    opacity="${lane ? 0.32 : 1}" stroke="#3b3170" stroke-width="2"/>`;
}

const yard = ({ column, row, color }, i) => {
  const [x, y, size] = [column * kCell + 8, row * kCell + 8, 6 * kCell - 16];
  return `<rect x="${x}" y="${y}" width="${size}" height="${size}" rx="34" fill="url(#yard${i})"/>
    <rect x="${x + 5}" y="${y + 5}" width="${size - 10}" height="${size - 10}" rx="30" fill="none" stroke="${color}" stroke-width="6" opacity=".85"/>
    <rect x="${x + 18}" y="${y + 18}" width="${size - 36}" height="${size - 36}" rx="22" fill="#0b0820" opacity=".55"/>`;
};

// The four triangles of the middle, each pointing at its arm's home.
function middle() {
  const [c, half] = [kBoard / 2, 1.5 * kCell];
  const corners = [
    [c - half, c - half], [c + half, c - half], [c + half, c + half], [c - half, c + half],
  ];
  const colors = [YARDS[0].color, YARDS[1].color, YARDS[2].color, YARDS[3].color];
  return times(4, (i) => {
    const [a, b] = [corners[(i + 3) % 4], corners[i]];
    return `<path d="M${a[0]} ${a[1]}L${b[0]} ${b[1]}L${c} ${c}Z" fill="${shade(colors[(i + 0) % 4], -0.15)}" stroke="#0b0820" stroke-width="4" stroke-linejoin="round"/>`;
  });
}

function sparkles() {
  const next = random(11);
  return times(70, () => {
    const [x, y, r] = [next() * 1440, next() * 2400, 1 + next() * 3];
    return `<circle cx="${x.toFixed()}" cy="${y.toFixed()}" r="${r.toFixed(1)}" fill="#fff" opacity="${(0.1 + next() * 0.35).toFixed(2)}"/>`;
  });
}

const pawn = `<g filter="url(#lift)">
  <ellipse cx="42" cy="92" rx="34" ry="9" fill="#000" opacity=".35"/>
  <path d="M14 88Q14 70 30 62Q20 52 22 38Q24 16 42 14Q60 16 62 38Q64 52 54 62Q70 70 70 88Z" fill="url(#pawn)" stroke="#7a4a00" stroke-width="4" stroke-linejoin="round"/>
  <ellipse cx="34" cy="32" rx="9" ry="12" fill="#fff" opacity=".55"/>
  <path d="M22 78H62" stroke="#fff2b8" stroke-width="4" stroke-linecap="round" opacity=".7"/></g>`;

const bomb = `<g filter="url(#lift)"><circle cx="30" cy="38" r="22" fill="url(#bomb)" stroke="#000" stroke-width="2"/>
  <rect x="24" y="12" width="14" height="8" rx="2" transform="rotate(28 31 16)" fill="#5a5f73"/>
  <path d="M37 12Q44 2 52 8" fill="none" stroke="#c9a25a" stroke-width="3" stroke-linecap="round"/>
  <path d="${star(53, 8, 8, 3, 6)}" fill="#ffd34d"/><circle cx="53" cy="8" r="2.5" fill="#fff"/>
  <ellipse cx="22" cy="30" rx="6" ry="8" fill="#fff" opacity=".3"/></g>`;

const chip = (id, top, bottom, rim) =>
  sprite(id, 150, 60, `<rect x="2" y="2" width="146" height="56" rx="28" fill="url(#${id})" stroke="${rim}" stroke-width="3"/>
    <rect x="12" y="6" width="126" height="18" rx="9" fill="#fff" opacity=".14"/>`, { 'data-slice': '28 28 28 28' });

export default () =>
  sheet(
    [
      dropShadow('lift', 3, 3, 0.45),
      linear('frame', ['#ffe49a', '#e8a92c', '#b8761a']),
      linear('felt', ['#221a4e', '#140f33']),
      YARDS.map(({ color }, i) => linear(`yard${i}`, [shade(color, -0.35), shade(color, -0.7)])),
      linear('sky', ['#1a0f3d', '#0c0826', '#05030f']),
      linear('pawn', ['#fff0a0', '#ffc530', '#d98a00']),
      radial('bomb', [[0, '#6b7088'], [0.6, '#23252f'], [1, '#0a0a0e']], { cx: 0.38, cy: 0.35 }),
      radial('blast', [[0, '#fffbe0'], [0.3, '#ffd34d'], [0.65, '#ff7a1a'], [1, '#d9232f', 0]]),
      radial('halo', [[0, '#ffd34d', 0.9], [1, '#ffd34d', 0]]),
      linear('chip0', ['#4a5578', '#2b3350']),
      linear('chip1', ['#7a4ee8', '#4b28a8']),
      linear('chip2', ['#ff9a3c', '#d8541a']),
      linear('chip3', ['#ffe066', '#e8a10c']),
      linear('tile', ['#ffffff', '#d9d9e6']),
    ],
    sprite('board', kBoard + 30, kBoard + 30, [
      `<rect width="${kBoard + 30}" height="${kBoard + 30}" rx="44" fill="url(#frame)"/>`,
      `<rect x="9" y="9" width="${kBoard + 12}" height="${kBoard + 12}" rx="36" fill="url(#felt)"/>`,
      `<g transform="translate(15 15)">`,
      YARDS.map(yard),
      times(kSide * kSide, (i) => square(i % kSide, Math.floor(i / kSide))),
      middle(),
      '</g>',
    ]),
    sprite('tile', 60, 60, `<rect x="1" y="1" width="58" height="58" rx="14" fill="url(#tile)"/>
      <rect x="5" y="4" width="50" height="16" rx="8" fill="#fff" opacity=".5"/>`, { 'data-slice': '16 16 16 16' }),
    sprite('pawn', 84, 104, pawn),
    sprite('bomb', 64, 64, bomb),
    sprite('blast', 200, 200, `<circle cx="100" cy="100" r="98" fill="url(#blast)"/>
      <path d="${star(100, 100, 92, 42, 12)}" fill="#ffb02e" opacity=".85"/>
      <path d="${star(100, 100, 60, 28, 9)}" fill="#fff3b0"/>`),
    sprite('halo', 160, 160, '<circle cx="80" cy="80" r="78" fill="url(#halo)"/>'),
    chip('chip0', '#4a5578', '#2b3350', '#8c97c4'),
    chip('chip1', '#7a4ee8', '#4b28a8', '#c2a8ff'),
    chip('chip2', '#ff9a3c', '#d8541a', '#ffd0a0'),
    chip('chip3', '#ffe066', '#e8a10c', '#fff6c8'),
    sprite('backdrop', 1440, 2400, [`<rect width="1440" height="2400" fill="url(#sky)"/>`, sparkles()], {
      'data-scale': 0.4,
    }),
    sprite('logo', 300, 300, [
      `<g transform="translate(40 46) rotate(-12 110 110)"><rect width="170" height="170" rx="34" fill="#fff" stroke="#b8761a" stroke-width="8"/>
        ${[[45, 45], [125, 45], [85, 85], [45, 125], [125, 125]].map(([x, y]) => `<circle cx="${x}" cy="${y}" r="15" fill="#2b1f66"/>`).join('')}</g>`,
      `<g transform="translate(168 120) scale(1.3)">${pawn}</g>`,
    ]),
  );

