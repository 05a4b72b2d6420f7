import { dropShadow, linear, radial, sheet, sprite } from '#content/svg';

const kInk = '#54290c';
const fill = (d, color = kInk, more = '') => `<path d="${d}" fill="${color}" ${more}/>`;
const line = (d, width = 6, color = kInk) =>
  `<path d="${d}" fill="none" stroke="${color}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"/>`;
const oval = (x, y, rx, ry, color = kInk, more = '') => `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${color}" ${more}/>`;
const both = (shape) => `${shape}<g transform="matrix(-1 0 0 1 160 0)">${shape}</g>`;

const head = (paint = 'yellow') =>
  oval(80, 78, 69, 69, `url(#${paint})`, 'filter="url(#lift)"') + oval(76, 33, 40, 20, 'url(#gloss)');
const eye = (x, y = 64) => oval(x, y, 8, 12) + oval(x - 2.4, y - 5, 3, 3.6, '#fff');
const wideEye = (x, y, dx = 0, dy = 0) => oval(x, y, 15, 17, '#fff') + oval(x + dx, y + dy, 7, 8) + oval(x + dx - 2, y + dy - 3, 2.2, 2.2, '#fff');
const cheeks = both(oval(35, 88, 15, 12, 'url(#blush)'));
const grin = fill('M39 90Q80 98 121 90C120 138 40 138 39 90Z') + fill('M45 95Q80 102 115 95L112 105Q80 112 48 105Z', '#fff') +
  fill('M61 121Q80 107 99 121Q80 130 61 121Z', '#ff6473');
const heart = 'M0 20C-30 0-22-20-9-19Q-2-18 0-11Q2-18 9-19C22-20 30 0 0 20Z';
const hand = 'fill="url(#skin)" stroke="#d17d00" stroke-width="3" stroke-linejoin="round"';

// In the order of their numbers, which travel in chat messages.
const kEmoji = {
  grin: head() + cheeks + eye(57) + eye(103) + grin,
  laugh: `<g transform="rotate(-12 80 78)">${head() + grin +
    both(line('M44 55L66 65L44 72') + fill('M36 74C10 76 0 94 9 103C20 112 34 98 36 74Z', 'url(#water)') + line('M13 95Q13 89 19 85', 3, '#e3f6ff'))}</g>`,
  wink: head() + cheeks + eye(57, 68) + line('M91 70Q103 60 116 70M44 46Q54 38 66 43M93 52Q105 47 116 53') + fill('M48 100Q84 112 116 94C106 132 62 130 48 100Z'),
  love: head() + cheeks + both(`<g transform="translate(51 63) rotate(-12)">${fill(heart, 'url(#love)') + line('M-15-6Q-14-12-9-13', 3, '#ffc4cc')}</g>`) +
    fill('M52 100Q80 108 108 100C104 136 56 136 52 100Z') + fill('M66 123Q80 111 94 123Q80 130 66 123Z', '#ff6473'),
  cool: head() + both(fill('M14 52H80V62H75C74 98 26 96 23 63L14 60Z', '#221d38') + line('M36 70L47 60M48 74L59 63', 3.5, '#7684c4')) + line('M56 112Q86 126 110 102'),
  tease: head() + wideEye(55, 62, 3, 2) + line('M116 54L94 64L116 72') + fill('M42 92Q80 102 118 92C112 128 48 128 42 92Z') +
    fill('M61 108Q80 101 99 108V124C99 152 61 152 61 124Z', 'url(#love)') + line('M80 109V128', 3, '#c21f3c'),
  think: head() + wideEye(56, 64, 4, -6) + wideEye(104, 64, 4, -6) + line('M42 38Q54 28 68 36M92 42L118 39M64 102Q82 94 100 101') +
    `<path d="M34 126Q30 108 38 104Q46 104 47 119L86 113C98 113 98 125 87 127L72 130Q78 152 56 153Q34 154 34 126Z" ${hand}/>`,
  shock: head() + oval(80, 78, 69, 69, 'url(#chill)') + wideEye(55, 66) + wideEye(105, 66) + both(line('M40 41Q50 32 63 36', 5)) +
    oval(80, 114, 16, 21) + oval(80, 126, 10, 7, '#ff6473'),
  cry: head() + both(fill('M38 70H60V145Q46 142 38 134Z', 'url(#water)') + line('M45 84V112', 3, '#e3f6ff') + line('M35 71Q49 61 64 71M38 52Q52 52 62 41')) +
    fill('M62 120C60 80 100 80 98 120Q80 114 62 120Z', kInk, `stroke="${kInk}" stroke-width="5" stroke-linejoin="round"`) + fill('M68 97Q80 86 92 97Z', '#fff'),
  angry: head('red') + eye(57, 77) + eye(103, 77) + both(line('M38 54L70 69', 8)) +
    `<rect x="52" y="102" width="56" height="22" rx="10" fill="#fff" stroke="${kInk}" stroke-width="4.5"/>` + line('M66 103V123M80 103V123M94 103V123M53 113H107', 2.4),
  sleep: head() + cheeks + both(line('M42 76Q54 88 67 76')) + oval(80, 113, 10, 12) +
    [['#fff', 11], ['#3577f0', 5.5]].map(([color, width]) => line('M98 38H112L98 54H112M126 10H148L126 35H148', width, color)).join(''),
  thumbsUp: `<g filter="url(#lift)"><path d="M42 76C62 66 68 44 70 20C74 4 100 12 98 38Q97 52 92 62H130C148 62 148 82 136 84C150 88 146 104 134 105C144 110 140 124 128 125C136 132 130 144 118 144H74Q58 144 42 134Z" ${hand}/>
    ${line('M112 84H135M110 105H133M108 125H127', 3, '#d17d00')}${line('M79 22Q78 38 74 48', 4, '#fff6c0')}
    <rect x="14" y="68" width="34" height="76" rx="9" fill="url(#water)"/>${oval(31, 128, 5, 5, '#fff')}</g>`,
};

export default () =>
  sheet(
    [
      radial('yellow', ['#ffef7a', '#ffd32e', '#f59a0b'], { cx: 0.45, cy: 0.35, r: 0.7 }),
      radial('red', ['#ffb05c', '#ff6f45', '#dc2a30'], { cx: 0.45, cy: 0.6, r: 0.65 }),
      radial('blush', [[0, '#ff5a4a', 0.55], [1, '#ff5a4a', 0]]),
      linear('gloss', [[0, '#fff', 0.6], [1, '#fff', 0]]),
      linear('chill', [[0, '#4d9cff', 0.95], [0.5, '#bfe4ff', 0]]),
      linear('water', ['#7fd8ff', '#2f8cff']),
      linear('love', ['#ff6b7d', '#e81f45']),
      linear('skin', ['#ffe55c', '#fbb316']),
      dropShadow('lift', 3, 2.5, 0.3),
    ],
    Object.values(kEmoji).map((body, i) => sprite(i, 160, 160, body)),
  );
