// The colours and shapes that the board, the tokens and the pictures share.
import { shade, star } from '#content/svg';

/** Clockwise from the bottom left. The scene's palette names the same four. */
export const kColors = ['#F0384A', '#1FB45A', '#FFC21A', '#2589F5'];

const kBody = 'M50 8A21 21 0 0 1 62 46Q70 48 70 53Q70 58 62 59Q65 80 82 93Q90 99 88 107Q84 122 50 122Q16 122 12 107Q10 99 18 93Q35 80 38 59Q30 58 30 53Q30 48 38 46A21 21 0 0 1 50 8Z';

// A pawn on 100 x 132, in three layers so that the middle one can be tinted.
export const pawnRim = `<ellipse cx="50" cy="117" rx="46" ry="14" opacity=".3"/>
  <path d="${kBody}" fill="#1b1440" stroke="#1b1440" stroke-width="16" stroke-linejoin="round"/>
  <path d="${kBody}" fill="#fff" stroke="#fff" stroke-width="10" stroke-linejoin="round"/>`;

export const pawnBody = (color) => `<path d="${kBody}" fill="${color}"/>
  <path d="M62 12A21 21 0 0 1 62 46Q70 48 70 53Q70 58 62 59Q65 80 82 93Q90 99 88 107Q84 122 50 122Q16 122 12 107Q30 113 52 111Q72 108 68 96Q55 80 55 59L42 47Q70 42 62 12Z" fill="${shade(color, -0.24)}"/>
  <path d="M38 59Q50 63 62 59L63 65Q50 68 37 64Z" fill="${shade(color, -0.38)}"/>`;

export const pawnShine = `<g fill="#fff"><ellipse cx="42" cy="21" rx="8" ry="5.5" transform="rotate(-35 42 21)" opacity=".85"/>
  <path d="M43 70Q40 87 26 99Q33 101 37 97Q45 86 46 70Z" opacity=".5"/><rect x="35" y="50" width="14" height="4" rx="2" opacity=".5"/></g>`;

/** A whole pawn whose foot stands at x, y. */
export const pawn = (color, x, y, scale, degrees = 0) =>
  `<g transform="translate(${x} ${y}) rotate(${degrees}) scale(${scale}) translate(-50 -118)">${pawnRim}${pawnBody(color)}${pawnShine}</g>`;

export const roundStar = (x, y, radius, fill) =>
  `<path d="${star(x, y, radius, radius * 0.48)}" fill="${fill}" stroke="${fill}" stroke-width="${radius / 5}" stroke-linejoin="round"/>`;

/** A die showing five, about the origin. */
export const die = (x, y, size, degrees) => `<g transform="translate(${x} ${y}) rotate(${degrees}) scale(${size / 100})">
  <rect x="-50" y="-44" width="100" height="102" rx="24" fill="#9aa3c8"/><rect x="-50" y="-50" width="100" height="100" rx="24" fill="#fff"/>
  ${[[-24, -24], [24, -24], [0, 0], [-24, 24], [24, 24]].map(([a, b]) => `<circle cx="${a}" cy="${b}" r="10" fill="#241a55"/>`).join('')}</g>`;
