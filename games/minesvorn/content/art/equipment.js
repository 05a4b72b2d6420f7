// Pieces that several pictures share. Each is drawn round the origin.
import { dropShadow, linear, radial, times } from '#content/svg';

export const equipmentDefs = [
  radial('leather', ['#ff7a6b', '#d81f2f', '#7d0b1c'], { cx: 0.35, cy: 0.3, r: 0.8 }),
  linear('willow', ['#fff0c7', '#f2c879', '#cf9440'], { x2: 1, y2: 0 }),
  dropShadow('lift', 4, 3, 0.4),
];

export const placed = (x, y, scale, body, degrees = 0) =>
  `<g transform="translate(${x} ${y}) rotate(${degrees}) scale(${scale})">${body}</g>`;

// 100 across.
export const ball = `<circle r="50" fill="url(#leather)"/>
  <g fill="none" stroke="#fff3df" transform="rotate(28)">
    <path d="M0-50Q18 0 0 50" stroke-width="2.5"/>
    <path d="M-9-48Q8 0-9 48M9-48Q28 0 9 48" stroke-width="3.5" stroke-dasharray="3 4.5"/>
  </g>
  <ellipse cx="-22" cy="-24" rx="12" ry="7" fill="#fff" opacity=".45" transform="rotate(-42 -22 -24)"/>`;

// 200 tall, handle up.
export const bat = `<rect x="-6" y="-100" width="12" height="70" rx="5" fill="#1d3f8f"/>
  ${times(6, (i) => `<path d="M-6 ${-90 + i * 9}l12 -3" stroke="#7fb0ff" stroke-width="2"/>`)}
  <path d="M-6-38Q-8-26-19-22V86Q-19 100 0 100T19 86V-22Q8-26 6-38Z" fill="url(#willow)" stroke="#a8702a" stroke-width="1.5"/>
  <path d="M-13-12h26v26l-13 12l-13-12z" fill="#e3263a"/><path d="M0 34V92" stroke="#d9a757" stroke-width="2"/>`;

const stump = (x, degrees) =>
  `<rect x="${x - 6}" y="-44" width="12" height="96" rx="5" fill="url(#willow)" stroke="#8d5a1c" stroke-width="1.5" transform="rotate(${degrees} ${x} 52)"/>`;
const bail = (x, y, degrees) => placed(x, y, 1, '<rect x="-13" y="-4" width="26" height="8" rx="4" fill="#ffe9b0" stroke="#8d5a1c" stroke-width="1.5"/>', degrees);

// About 130 across and tall.
export const brokenStumps = [stump(-22, -17), stump(0, 3), stump(22, 22), bail(-28, -60, -32), bail(32, -60, 40), placed(-2, 24, 0.42, ball)].join('');
