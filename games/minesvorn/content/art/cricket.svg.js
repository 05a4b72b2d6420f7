import { sheet, sprite } from '#content/svg';

import { ball, bat, brokenStumps, equipmentDefs, placed } from './equipment.js';

const SKIN = '#d99a66';
const limb = (path, color, width) =>
  `<path d="${path}" fill="none" stroke="${color}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"/>`;

const batsman = [
  placed(24, 32, 0.33, bat, 148),
  limb('M56 70L46 92L34 112', '#2f7bff', 14), limb('M62 70L78 88L82 112', '#2f7bff', 14),
  limb('M46 91L35 110', '#fff', 15), limb('M78 88L82 110', '#fff', 15),
  limb('M30 116h10M80 116h13', '#ffc93c', 7),
  limb('M65 46L58 68', '#2f7bff', 25), limb('M49 68l18 5', '#ffc93c', 4),
  limb('M70 46L56 60L40 56', '#8dbaff', 9), '<circle cx="38" cy="54" r="7" fill="#fff"/>',
  `<circle cx="72" cy="24" r="13" fill="${SKIN}"/><circle cx="79" cy="23" r="1.8" fill="#222"/>`,
  '<path d="M57 26A15 15 0 0 1 86 17H93V21H72L68 32H59Z" fill="#ffc93c"/>', limb('M70 27H88L85 35H72', '#eef4ff', 2),
];

const bowler = [
  limb('M56 74L42 94L22 100', '#ff8a2b', 13), limb('M60 74L80 90L84 112', '#ff8a2b', 13),
  limb('M18 99l-2 10M82 116h13', '#fff', 7),
  limb('M54 46L42 30L38 14', SKIN, 8), placed(37, 10, 0.18, ball),
  limb('M66 50L82 56L96 44', SKIN, 8),
  limb('M61 50L58 72', '#ff8a2b', 24), limb('M55 47L48 38M66 50l8 3', '#ffb066', 11), limb('M48 72h20', '#fff', 4),
  `<circle cx="67" cy="26" r="12" fill="${SKIN}"/><circle cx="73" cy="26" r="1.8" fill="#222"/>`,
  '<path d="M54 27A13 13 0 0 1 79 19L86 22H62L59 30Z" fill="#ff8a2b"/>',
];

export default () =>
  sheet(
    equipmentDefs,
    sprite('batsman', 120, 122, batsman),
    sprite('bowler', 120, 122, bowler),
    sprite('stumps', 260, 260, placed(130, 140, 1.8, brokenStumps)),
    sprite('crest', 520, 520, `<g filter="url(#lift)">${placed(260, 260, 2.7, bat, 40)}</g>
      <g filter="url(#lift)">${placed(260, 260, 2.7, bat, -40)}</g><g filter="url(#lift)">${placed(260, 250, 1.9, ball)}</g>`),
  );
