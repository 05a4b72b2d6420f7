// Full-colour illustrations on a 256-unit square.
import { dropShadow, linear, polar, radial, shade, star, times } from '#content/svg';
import { icon } from './icon_shapes.js';

const kMetals = { silver: '#c3cfe0', bronze: '#e08a4a', steel: '#6f9be0' };
const kPaints = { red: '#f4434f', blue: '#3b94ff', green: '#2cc56b', amber: '#ffa41c', violet: '#8a5cf6', wood: '#b96a32' };

export const pictureDefs = [
  Object.entries({ ...kMetals, ...kPaints }).map(([name, color]) => [
    linear(name, [shade(color, name in kMetals ? 0.55 : 0.28), color, shade(color, -0.14)], { x2: 0.35 }),
    linear(`${name}Dark`, [shade(color, -0.3), shade(color, -0.08)], { x2: 0.35 }),
  ]),
  // Gold darkens towards orange; towards black it would turn olive.
  linear('gold', ['#ffe88a', '#ffc21f', '#f79c08'], { x2: 0.35 }),
  linear('goldDark', ['#dd7f00', '#fbb316'], { x2: 0.35 }),
  linear('cup', [[0, '#f7a90d'], [0.25, '#ffec94'], [0.55, '#ffc928'], [1, '#e58a00']], { x2: 1, y2: 0 }),
  linear('paper', ['#fff', '#d5e2f7']),
  radial('face', ['#ffef7a', '#ffd02e', '#f59f0b'], { cx: 0.42, cy: 0.32, r: 0.75 }),
  dropShadow('lift', 5, 4, 0.32),
];

const stroke = (d, color, width, more = '') =>
  `<path d="${d}" fill="none" stroke="${color}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round" ${more}/>`;
const soft = (d, paint, width = 10) => `<path d="${d}" fill="${paint}" stroke="${paint}" stroke-width="${width}" stroke-linejoin="round"/>`;
const disc = (x, y, r, paint) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${paint}"/>`;
const gleam = (d, width = 7) => stroke(d, '#fff', width, 'opacity=".6"');
const twinkle = (x, y, r) => `<path d="${star(x, y, r, r * 0.28, 4)}" fill="#fff8d6"/>`;
const placed = (x, y, size, name, color) =>
  `<g transform="translate(${x - size / 2} ${y - size / 2}) scale(${size / 24})">${icon(name, color)}</g>`;
const badge = (x, y, paint, name) => disc(x, y, 45, '#fff') + disc(x, y, 39, `url(#${paint})`) + placed(x, y, 50, name);
const wifi = (colors) =>
  ['M26 92Q124 6 222 92', 'M58 128Q124 70 190 128', 'M90 163Q124 134 158 163'].map((d, i) => stroke(d, colors[i], 25)).join('') +
  disc(124, 200, 18, colors[3]);

const coin = (x, y, r) => `<g transform="translate(${x} ${y}) scale(${r / 100})">
  ${disc(0, 7, 97, '#c97600')}${disc(0, -3, 97, 'url(#gold)')}${disc(0, -3, 75, '#e08d00')}${disc(0, 0, 71, '#fbb316')}
  ${soft(star(0, 7, 48, 23), '#d17d00')}${soft(star(0, 1, 48, 23), '#fff0a0')}${gleam('M-79 -37A86 86 0 0 1 -30 -84')}</g>`;

const stack = (x, y, count) =>
  times(count, (i) => `<g transform="translate(${x + [0, 3, -2, 2, -3][i % 5]} ${y - i * 20})">
    <path d="M-48 0V15A48 19 0 0 0 48 15V0Z" fill="url(#cup)" stroke="#c97600" stroke-width="2"/>
    ${stroke('M-36 15v10M-20 20v10M0 21v10M20 20v10M36 15v10', '#d98700', 2.5)}
    <ellipse rx="48" ry="19" fill="#ffe270"/><ellipse rx="35" ry="12" fill="#fbb316"/></g>`);

function medal(rank, metal, ribbon) {
  const numeral = (y, color) =>
    `<text x="128" y="${y}" font-family="Noto Sans" font-weight="bold" font-size="92" text-anchor="middle" fill="${color}"
      stroke="${color}" stroke-width="3" stroke-linejoin="round">${rank}</text>`;
  const [edge, shine] = metal === 'gold' ? ['#c26e00', '#fff0b0'] : [-0.38, 0.65].map((by) => shade(kMetals[metal], by));
  return `${soft('M76 150L44 222L78 218L97 243L128 170ZM180 150L212 222L178 218L159 243L128 170Z', `url(#${ribbon})`, 4)}
    ${stroke('M100 160L76 214M156 160L180 214', '#fff', 9, 'opacity=".85"')}
    ${soft(star(128, 111, 90, 81, 18), edge)}${soft(star(128, 106, 90, 81, 18), `url(#${metal})`)}
    ${disc(128, 106, 69, shine)}${disc(128, 106, 64, `url(#${metal}Dark)`)}
    ${numeral(143, edge)}${numeral(138, '#fff')}${twinkle(66, 48, 17)}`;
}

export const pictures = {
  trophy: `${stroke('M68 54H30Q26 122 88 132M188 54H226Q230 122 168 132', '#eda010', 15)}
    <path d="M114 146H142Q138 180 164 194H92Q118 180 114 146Z" fill="url(#goldDark)"/>
    <path d="M60 30H196C198 112 172 158 128 158S58 112 60 30Z" fill="url(#cup)"/>
    <path d="M60 36H196V48H60Z" fill="#c97600" opacity=".4"/><rect x="50" y="20" width="156" height="21" rx="10" fill="url(#gold)"/>
    ${soft(star(128, 97, 28, 13), '#d17d00', 6)}${soft(star(128, 93, 28, 13), '#fffbe0', 6)}${gleam('M77 60Q78 98 92 122')}
    <rect x="84" y="186" width="88" height="16" rx="6" fill="url(#gold)"/><rect x="68" y="198" width="120" height="42" rx="10" fill="url(#violet)"/>
    <rect x="100" y="210" width="56" height="17" rx="5" fill="url(#gold)"/>${twinkle(220, 24, 16)}${twinkle(38, 160, 14)}${twinkle(212, 164, 10)}`,
  crown: `${soft('M56 180L76 76L128 150L180 76L200 180Z', '#d98200')}${disc(76, 70, 10, '#e99a0c')}${disc(180, 70, 10, '#e99a0c')}
    ${soft('M48 190L26 92Q66 140 86 134Q108 120 128 52Q148 120 170 134Q190 140 230 92L208 190Z', 'url(#gold)')}
    ${[[25, 84], [128, 44], [231, 84]].map(([x, y]) => disc(x, y, 15, 'url(#gold)') + disc(x - 4, y - 5, 4, '#fffbe0')).join('')}
    <rect x="38" y="184" width="180" height="34" rx="13" fill="url(#cup)" stroke="#d98700" stroke-width="3"/>
    ${soft('M128 120L145 146L128 171L111 146Z', 'url(#red)', 6)}${gleam('M126 129L118 143', 4)}
    ${disc(76, 162, 10, 'url(#blue)')}${disc(180, 162, 10, 'url(#blue)')}${times(5, (i) => disc(64 + i * 32, 201, 6, i % 2 ? '#fff' : '#e5303f'))}`,
  medal1: medal(1, 'gold', 'red'),
  medal2: medal(2, 'silver', 'blue'),
  medal3: medal(3, 'bronze', 'green'),
  medal4: medal(4, 'steel', 'violet'),
  coin: coin(128, 124, 112),
  coins: `${stack(134, 158, 7)}${stack(66, 194, 4)}${coin(180, 178, 58)}${twinkle(214, 70, 18)}${twinkle(46, 84, 12)}`,
  no_internet: wifi(['#9db0d3', '#b4c4e2', '#cbd8ef', '#e4ecfa']) + badge(196, 192, 'red', 'close'),
  slow_internet: wifi(['#9db0d3', '#9db0d3', '#ffb52e', '#ffb52e']) + badge(196, 192, 'amber', 'clock'),
  reconnecting: wifi(['#3b94ff', '#4facff', '#66c4ff', '#86dbff']) + badge(196, 192, 'green', 'refresh'),
  error: `${soft('M128 46L224 212H32Z', '#c46a00', 38)}${soft('M128 38L224 204H32Z', 'url(#gold)', 38)}${gleam('M120 44L74 124')}
    ${soft('M120 88H136L132 150H124Z', '#4a2a12', 12)}${disc(128, 186, 14, '#4a2a12')}`,
  leave: `<rect x="38" y="22" width="136" height="204" rx="14" fill="url(#paper)"/><rect x="52" y="36" width="108" height="190" rx="4" fill="#232a55"/>
    ${soft('M54 38L122 58V240L54 224Z', 'url(#wood)', 6)}${stroke('M69 62L107 72V128L69 123ZM69 150L107 155V216L69 208Z', '#8a4a1e', 4)}
    ${disc(113, 142, 7, 'url(#gold)')}${soft('M146 116H190V90L236 132L190 174V148H146Z', '#fff', 20)}
    ${soft('M146 116H190V90L236 132L190 174V148H146Z', 'url(#red)', 9)}`,
  no_match: `${stroke('M160 160L186 186', '#8fa2c6', 20)}${stroke('M184 184L222 222', '#7a4be8', 32)}
    ${disc(108, 106, 88, 'url(#silver)')}${disc(108, 106, 71, 'url(#blue)')}${placed(108, 102, 104, 'user', '#e6f2ff')}
    ${gleam('M52 88A60 60 0 0 1 76 56')}${disc(200, 58, 38, '#fff')}${disc(200, 58, 33, 'url(#amber)')}
    ${stroke('M189 50C189 35 212 35 212 50C212 58 200 57 200 65', '#fff', 8)}${disc(200, 78, 5, '#fff')}`,
  cancelled: `<g transform="rotate(-14 116 116)">
    ${soft('M24 62H212V98a20 20 0 0 0 0 40V174H24V138a20 20 0 0 0 0 -40Z', 'url(#violet)', 8)}
    ${stroke('M164 70V170', '#e4d9ff', 5, 'stroke-dasharray="7 12"')}${soft(star(102, 121, 32, 15), 'url(#gold)', 7)}</g>
    ${badge(190, 184, 'red', 'close')}`,
  finished: `<clipPath id="cloth"><path id="flag" d="M52 42C104 12 152 70 224 36V146C152 180 104 122 52 152Z"/></clipPath>
    <use href="#flag" fill="url(#paper)"/><g clip-path="url(#cloth)" fill="#2b3160">${times(20, (i) => {
      const [column, row] = [i % 5, Math.floor(i / 5)];
      const tops = [42, 32, 38, 46, 46, 36];
      const [left, right] = [tops[column], tops[column + 1]].map((top) => top + row * 27.5);
      const [above, below] = [row === 0 ? 12 : 0, row === 3 ? 40 : 27.5];
      const x = 52 + column * 34.4;
      return (column + row) % 2 === 0 && `<path d="M${x} ${left - above}L${x + 34.4} ${right - above}V${right + below}L${x} ${left + below}Z"/>`;
    })}</g>${stroke('M52 42C104 12 152 70 224 36V146C152 180 104 122 52 152Z', '#fff', 5)}
    <rect x="39" y="28" width="15" height="210" rx="7" fill="url(#cup)"/>${disc(46, 26, 14, 'url(#gold)')}${badge(190, 194, 'green', 'check')}`,
  wallet: `<rect x="24" y="74" width="190" height="80" rx="22" fill="#7d4018"/>
    <g transform="rotate(-14 100 80)"><rect x="44" y="42" width="116" height="80" rx="8" fill="url(#green)"/>
    <rect x="54" y="52" width="96" height="60" rx="6" fill="none" stroke="#c9f7d9" stroke-width="3"/>${disc(102, 80, 16, '#c9f7d9')}</g>
    ${coin(174, 70, 38)}<rect x="24" y="94" width="200" height="132" rx="24" fill="url(#wood)"/>
    <rect x="36" y="106" width="176" height="108" rx="15" fill="none" stroke="#f4c896" stroke-width="3" stroke-dasharray="9 7"/>
    <path d="M182 134H226Q236 134 236 144V176Q236 186 226 186H182a26 26 0 0 1 0 -52Z" fill="#7d4018"/>${disc(185, 160, 13, 'url(#gold)')}`,
  hourglass: `<path d="M72 38H184C186 100 142 108 140 128C142 148 186 156 184 218H72C70 156 114 148 116 128C114 108 70 100 72 38Z"
      fill="#cfe9ff" stroke="#fff" stroke-width="5"/>
    <path d="M86 76H170C160 100 134 108 131 128V170Q164 184 175 216H81Q92 184 125 170V128C122 108 96 100 86 76Z" fill="url(#amber)"/>
    ${stroke('M85 52Q86 64 90 72M86 192Q90 172 102 161', '#fff', 6)}
    <rect x="52" y="16" width="152" height="26" rx="13" fill="url(#violet)"/><rect x="52" y="214" width="152" height="26" rx="13" fill="url(#violet)"/>`,
  sad: `${disc(128, 124, 108, 'url(#face)')}${gleam(`M${polar(128, 124, 94, -62)}A94 94 0 0 1 ${polar(128, 124, 94, -28)}`)}
    ${[92, 164].map((x) => `<ellipse cx="${x}" cy="118" rx="14" ry="19" fill="#4a2a12"/>${disc(x - 4, 110, 5.5, '#fff')}`).join('')}
    ${stroke('M66 92Q88 90 102 76M190 92Q168 90 154 76M94 186Q128 154 162 186', '#6b3a10', 9)}
    <path d="M182 136C204 166 200 182 184 182S164 164 182 136Z" fill="url(#blue)"/>${gleam('M177 164Q175 171 180 174', 4)}`,
};
