// The rocket and its flame point right.
import { linear, polar, radial, random, sheet, sprite, times } from '#content/svg';

const HULL = 'M52 62C110 34 214 38 300 100C214 162 110 166 52 138Z';
const FIN = 'M132 56C112 20 72 4 22 6C16 7 15 12 19 16C40 32 52 48 58 72Z';

const body = `
  <path d="${FIN}" fill="url(#red)"/>
  <path d="${FIN}" transform="translate(0 200) scale(1 -1)" fill="#b81d4b"/>
  <path d="M28 70L58 78V122L28 130Q22 100 28 70Z" fill="url(#steel)"/>
  <path d="${HULL}" fill="url(#hull)"/>
  <g clip-path="url(#inHull)">
    <path d="M232 30Q216 100 232 170H310V30Z" fill="url(#red)"/>
    <path d="M222 30Q206 100 222 170H232Q216 100 232 30Z" fill="url(#gold)"/>
    <path d="M40 30H76Q66 100 76 170H40Z" fill="#3b3f8f"/>
    <path d="M84 66C136 50 208 56 268 88" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="7" stroke-linecap="round"/>
  </g>
  <circle cx="168" cy="100" r="31" fill="url(#gold)"/>
  <circle cx="168" cy="100" r="23" fill="url(#glass)"/>
  <path d="M154 96A15 15 0 0 1 170 85" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>
  <path d="M20 100Q70 88 118 97Q122 100 118 103Q70 112 20 100Z" fill="url(#red)"/>`;

const tongue = (reach, half, fill) =>
  `<path d="M216 ${50 - half * 0.7}C170 ${50 - half * 1.3} ${216 - reach * 0.6} ${50 - half * 0.6} ${216 - reach} 50
    C${216 - reach * 0.6} ${50 + half * 0.6} 170 ${50 + half * 1.3} 216 ${50 + half * 0.7}Z" fill="${fill}"/>`;

function spikes(radius, count, seed, fill) {
  const next = random(seed);
  const corners = Array.from({ length: count * 2 }, (_, i) =>
    polar(200, 200, radius * (i % 2 ? 0.52 + next() * 0.1 : 0.8 + next() * 0.2), (i * 180) / count),
  );
  return `<path d="M${corners.join('L')}Z" fill="${fill}" stroke="${fill}" stroke-width="6" stroke-linejoin="round"/>`;
}

const smoke = times(9, (i) => {
  const [x, y] = polar(200, 200, 104, i * 40);
  return `<circle cx="${x}" cy="${y}" r="${50 + (i % 3) * 8}" fill="#53306e"/>`;
});

export default () =>
  sheet(
    [
      linear('hull', [[0, '#fff'], [0.5, '#e9edff'], [1, '#9aa3dc']]),
      linear('red', ['#ff7086', '#e02a57']),
      linear('gold', ['#ffe58a', '#f29d1b']),
      linear('steel', ['#aab2dd', '#4d5390']),
      radial('glass', ['#8ff0ff', '#1673d6'], { cx: 0.35, cy: 0.3, r: 0.8 }),
      linear('fire', [[0, '#ff3d6e', 0.2], [0.45, '#ff5a36'], [1, '#ff9a1f']], { x2: 1, y2: 0 }),
      `<clipPath id="inHull"><path d="${HULL}"/></clipPath>`,
    ],
    sprite('body', 304, 200, body, { 'data-scale': 1.5 }),
    sprite('flame', 220, 100, [tongue(212, 42, 'url(#fire)'), tongue(150, 29, '#ffd23f'), tongue(88, 17, '#fffbe6')]),
    sprite('blast', 400, 400, [
      smoke, spikes(194, 13, 1, '#ff4d3d'), spikes(150, 11, 2, '#ff9a1f'), spikes(108, 9, 3, '#ffdd4a'), spikes(60, 7, 4, '#fffbe6'),
    ]),
  );
