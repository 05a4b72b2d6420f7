// Portraits that stand in for a player's own.
import { linear, sheet, sprite } from '#content/svg';

import { kColors, pawn } from './pieces.js';

const portrait = (id, fill, body) =>
  sprite(id, 256, 256, `<circle cx="128" cy="128" r="127" fill="url(#${fill})"/>${body}`);
const pen = (color, width) => `fill="none" stroke="${color}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"`;

export default () =>
  sheet(
    [linear('sky', ['#8fd8ff', '#3f8cf0']), linear('slate', ['#8d93b5', '#4d5278']), linear('sun', ['#ffe27a', '#f7a928'])],
    portrait('avatar31', 'sky', pawn(kColors[2], 128, 204, 1.5)),
    portrait('playerleft', 'slate', `<path d="M128 68H76V188H128M116 128H194M166 98L196 128L166 158" ${pen('#fff', 17)}/>`),
    portrait('Loss', 'sun', `<path d="M62 96Q82 94 98 78M194 96Q174 94 158 78M92 192Q128 158 164 192" ${pen('#6b3a12', 11)}/>
      <g fill="#4a2608"><ellipse cx="90" cy="126" rx="13" ry="17"/><ellipse cx="166" cy="126" rx="13" ry="17"/></g>
      <path d="M188 142Q210 174 200 186Q188 197 176 186Q168 174 188 142Z" fill="#5cc4ff"/>`),
    portrait('Tie', 'sky', `${pawn(kColors[0], 72, 182, 1.02)}${pawn(kColors[2], 184, 182, 1.02)}
      <path d="M112 104H144M112 126H144" ${pen('#fff', 12)}/>`),
  );
