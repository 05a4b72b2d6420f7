import { join, linear, radial, shade, sheet, sprite, times } from '#content/svg';

import { kColors, pawnBody, pawnRim, pawnShine, roundStar } from './pieces.js';

const kCell = 68;
const kSize = 1056;

/** Columns and rows count from the middle cell, and rows go down. */
const tile = (column, row, fill, edge) => {
  const [x, y] = [(column - 0.5) * kCell + 1.5, (row - 0.5) * kCell + 1.5];
  return `<rect x="${x}" y="${y}" width="65" height="65" rx="9" fill="${edge}"/><rect x="${x + 1.5}" y="${y + 1.5}" width="62" height="62" rx="8" fill="${fill}"/>`;
};

/** The bottom-left yard, the arm below the middle and its home triangle, turned to corner `i`. */
function quarter(i) {
  const color = kColors[i];
  const upright = (column, row, shape) => `<g transform="translate(${column * kCell} ${row * kCell}) rotate(${-90 * i})">${shape}</g>`;
  const arm = times(18, (n) => {
    const [column, row] = [(n % 3) - 1, 2 + Math.floor(n / 3)];
    const isColored = (column === 0 && row < 7) || (column === -1 && row === 6);
    return isColored ? tile(column, row, shade(color, 0.1), shade(color, -0.12)) : tile(column, row, '#fffdf8', '#e9e4f2');
  });
  const chevron = (row, stroke, opacity) =>
    `<path d="M-13 ${row * kCell + 7}l13-14l13 14" fill="none" stroke="${stroke}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round" opacity="${opacity}"/>`;
  const half = 1.5 * kCell;
  return `<g transform="rotate(${90 * i})">${join(
    arm,
    times(5, (n) => chevron(2 + n, '#fff', 0.3)),
    chevron(7, color, 1),
    upright(-1, 6, roundStar(0, 1, 21, '#fff')),
    upright(1, 5, roundStar(0, 1, 21, '#b9b2d4')),
    `<path d="M0 0L${half - 2} ${half - 2}H${2 - half}Z" fill="url(#home${i})" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>`,
    upright(-4.5, 4.5, `<rect x="-202" y="-202" width="404" height="404" rx="22" fill="url(#yard${i})"/>
      <rect x="-192" y="-192" width="384" height="384" rx="16" fill="none" stroke="#fff" stroke-width="3" opacity=".3"/>
      <rect x="-146" y="-140" width="292" height="294" rx="58" fill="${shade(color, -0.3)}" opacity=".55"/>
      <rect x="-146" y="-146" width="292" height="292" rx="58" fill="#fffdf8"/>
      <rect x="-132" y="-132" width="264" height="264" rx="46" fill="${shade(color, 0.92)}"/>${roundStar(0, 1, 26, shade(color, 0.55))}`),
  )}</g>`;
}

export default () =>
  sheet(
    [
      linear('frame', ['#ffe9a3', '#f2b53a', '#c9821a']),
      kColors.map((color, i) => linear(`yard${i}`, [shade(color, 0.16), shade(color, -0.12)], { x2: 0.5 })),
      kColors.map((color, i) => linear(`home${i}`, [shade(color, -0.22), shade(color, 0.12)])),
      radial('socket', [[0, '#fff'], [0.75, '#eee'], [1, '#bbb']], { cy: 0.56 }),
    ],
    sprite('board', kSize, kSize, `<rect width="${kSize}" height="${kSize}" rx="40" fill="url(#frame)"/>
      <rect x="9" y="9" width="${kSize - 18}" height="${kSize - 18}" rx="32" fill="#35296b"/>
      <rect x="16" y="16" width="${kSize - 32}" height="${kSize - 32}" rx="26" fill="#b9b2d4"/>
      <g transform="translate(${kSize / 2} ${kSize / 2})">${times(4, quarter)}
        <circle r="27" fill="url(#frame)" stroke="#fff" stroke-width="3"/>${roundStar(0, 1, 15, '#fff')}</g>`),
    sprite('socket', 96, 96, '<circle cx="48" cy="48" r="46" fill="url(#socket)"/>'),
    sprite('pawn_rim', 100, 132, pawnRim),
    sprite('pawn_body', 100, 132, pawnBody('#ffffff')),
    sprite('pawn_shine', 100, 132, pawnShine),
    sprite('halo', 128, 128, `<circle cx="64" cy="64" r="56" fill="#fff" opacity=".75"/>
      <circle cx="64" cy="64" r="56" fill="none" stroke="#241a55" stroke-width="11" stroke-dasharray="27 16.98"/>`),
    sprite('pattern', 240, 240, `<g fill="#fff">${roundStar(180, 60, 17, '#fff')}${roundStar(60, 180, 11, '#fff')}
      <g transform="translate(60 60) rotate(18)"><rect x="-26" y="-26" width="52" height="52" rx="13" fill="none" stroke="#fff" stroke-width="5"/>
        <circle r="5"/><circle cx="-13" cy="13" r="5"/><circle cx="13" cy="-13" r="5"/></g>
      <g transform="translate(180 178) rotate(-16) scale(.5) translate(-50 -66)">${pawnBody('#ffffff')}</g></g>`),
  );
