// The title, the game's icon for each brand and mode, and the faces of the idle dice.
import { linear, shade, sheet, sprite, times } from '#content/svg';

import { die, kColors, pawn, roundStar } from './pieces.js';

const kBrands = { zentrix: '#5B3DF0', quorvel: '#0F9F9A' };

const letter = (i) => `<g transform="translate(${135 + i * 210} ${[400, 380, 380, 400][i]}) rotate(${[-8, -3, 3, 8][i]})">
  <rect x="-106" y="-106" width="212" height="228" rx="52" fill="#1b1440"/>
  <rect x="-96" y="-84" width="192" height="196" rx="44" fill="${shade(kColors[i], -0.35)}"/>
  <rect x="-96" y="-96" width="192" height="192" rx="44" fill="url(#tile${i})"/>
  <path d="M-76-46Q-72-74-44-78" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".6"/>
  ${[[8, shade(kColors[i], -0.35)], [0, '#fff']].map(([drop, fill]) => `<text y="${52 + drop}" text-anchor="middle" font-family="Noto Sans"
    font-weight="bold" font-size="148" fill="${fill}" stroke="${fill}" stroke-width="10" stroke-linejoin="round">${'LUDO'[i]}</text>`).join('')}</g>`;

const pen = 'fill="none" stroke="#241a55" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"';
const kModes = {
  classic: pawn(kColors[0], 84, 150, 0.85, -8) + pawn(kColors[2], 156, 150, 0.85, 8),
  quick: '<path d="M138 26L70 106H112L98 164L172 78H128Z" fill="#FFC21A" stroke="#fff" stroke-width="8" stroke-linejoin="round"/>',
  moves: die(120, 92, 108, -12),
  timer: `<rect x="102" y="24" width="36" height="18" rx="7" fill="#FFC21A"/><circle cx="120" cy="102" r="60" fill="#FFC21A"/>
    <circle cx="120" cy="102" r="48" fill="#fff"/><path d="M120 72V102L140 116" ${pen}/>`,
};

const icon = (brand, mode) => sprite(`${brand}_${mode}`, 240, 240, `
  <rect x="4" y="4" width="232" height="232" rx="54" fill="url(#${brand})" stroke="#ffe08a" stroke-width="7"/>${kModes[mode]}
  <text x="120" y="208" text-anchor="middle" font-family="Noto Sans" font-weight="bold" font-size="38" fill="#fff">${mode.toUpperCase()}</text>`);

const idleDie = (brand) => sprite(`${brand}_dice`, 160, 160, `<rect x="12" y="14" width="136" height="136" rx="30" fill="#aab4d0"/>
  <rect x="12" y="8" width="136" height="133" rx="30" fill="#fff"/><circle cx="80" cy="75" r="48" fill="url(#${brand})"/>${roundStar(80, 77, 29, '#fff')}`);

export default () =>
  sheet(
    [
      kColors.map((color, i) => linear(`tile${i}`, [shade(color, 0.2), shade(color, -0.06)])),
      Object.entries(kBrands).map(([brand, color]) => linear(brand, [shade(color, 0.2), shade(color, -0.3)])),
    ],
    sprite('title', 900, 540, [
      pawn(kColors[0], 160, 310, 1.5, -16), pawn(kColors[3], 740, 310, 1.5, 16),
      pawn(kColors[1], 290, 280, 1.8, -7), pawn(kColors[2], 610, 280, 1.8, 7),
      die(450, 140, 190, 14), times(4, letter),
    ]),
    Object.keys(kBrands).map((brand) => [idleDie(brand), Object.keys(kModes).map((mode) => icon(brand, mode))]),
  );
