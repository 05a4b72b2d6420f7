import { linear, radial, sheet, sprite, star } from '#content/svg';

import { ball, brokenStumps, equipmentDefs, placed } from './equipment.js';

const SIDE = 200;
const sharp = { 'data-scale': 1.4 };

const tile = (fill, lip, rim) => `<rect x="2" y="10" width="196" height="189" rx="30" fill="${lip}"/>
  <rect x="3" y="3" width="194" height="184" rx="29" fill="url(#${fill})" stroke="${rim}" stroke-width="3"/>
  <path d="M12 40Q12 11 40 11H160Q188 11 188 40V62Q100 88 12 62Z" fill="#fff" opacity=".13"/>`;

const gem = `<path d="M-38-46H38L66-14L0 58L-66-14Z" fill="#19b8e6" stroke="#fff" stroke-width="4" stroke-linejoin="round"/>
  <path d="M-38-46L-28-14H-66ZM0-46L28-14H-28ZM-28-14H28L0 58Z" fill="#1286d6"/>
  <path d="M-38-46H0L-28-14ZM38-46L66-14H28Z" fill="#8cecff"/><path d="M28-14H66L0 58Z" fill="#0b67b8"/>
  <text y="20" text-anchor="middle" font-family="Noto Sans" font-weight="700" font-size="70" fill="#fff" stroke="#06407e"
        stroke-width="9" stroke-linejoin="round" paint-order="stroke">6</text>`;

const twinkle = (x, y, size) => `<path d="${star(x, y, size, size / 4, 4)}" fill="#fff"/>`;

export default () =>
  sheet(
    [
      equipmentDefs,
      linear('blue', ['#3f7df0', '#1b43ad']),
      linear('gold', ['#ffe46b', '#f59e0b']),
      radial('red', ['#ff8a4c', '#d9232f', '#9c1026'], { r: 0.75 }),
    ],
    sprite('star', SIDE, SIDE, [
      tile('blue', '#0e2568', '#79aaff'),
      `<path d="${star(100, 102, 74, 44)}" fill="#fff" opacity=".16" stroke="#fff" stroke-width="8" stroke-linejoin="round"/>`,
      `<g filter="url(#lift)">${placed(100, 100, 0.72, ball)}</g>`,
    ], sharp),
    sprite('diamond', SIDE, SIDE, [
      tile('gold', '#a35a05', '#fff4b8'),
      `<g filter="url(#lift)">${placed(100, 88, 1.05, gem)}</g>`,
      twinkle(30, 124, 11), twinkle(170, 34, 13), twinkle(168, 128, 8),
    ], sharp),
    sprite('bomb', SIDE, SIDE, [
      tile('red', '#5f0a18', '#ffab94'),
      `<path d="${star(100, 100, 80, 48, 11)}" fill="#ffd34d" opacity=".35"/>`,
      `<g filter="url(#lift)">${placed(100, 104, 1.12, brokenStumps)}</g>`,
    ], sharp),
  );
