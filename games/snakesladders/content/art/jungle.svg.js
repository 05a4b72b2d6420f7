import { blur, dropShadow, join, linear, radial, random, shade, sheet, sprite, star, times } from '#content/svg';
import { centreOf, kCell, kHome, kSide, ladders, snakes } from '../board.js';
import { drawLadder, drawSnake, ladder } from './creatures.js';

const kHalf = (kSide * kCell) / 2;
const kFrame = 30;
const kPawns = ['#2f8cff', '#f5433b', '#ffc21f', '#b45cff']; // as the scene's palette has them
// From the meadow at the bottom to the sky at the top.
const kRows = ['#b5e08a', '#b0e297', '#a9e3a6', '#a2e3b6', '#9de2c6', '#9be0d5', '#9edde3', '#a5d9ee', '#afd5f6', '#bcd1fb'];

const corner = (cell) => {
  const [x, y] = centreOf(cell);
  return `translate(${x - kCell / 2} ${-y - kCell / 2})`;
};

function tile(cell) {
  const color = cell === kHome ? '#ffcf3f' : cell % 2 ? kRows[Math.floor((cell - 1) / kSide)] : '#fff6dc';
  return `<g transform="${corner(cell)}"><rect x="1.5" y="1.5" width="97" height="97" rx="11" fill="${shade(color, -0.16)}"/>
    <rect x="1.5" y="1.5" width="97" height="92" rx="11" fill="${color}"/>
    <path d="M13 5H87" stroke="#fff" stroke-width="2.5" stroke-linecap="round" opacity=".6"/></g>`;
}

function number(cell) {
  const text = `x="8" y="28" font-family="Noto Sans" font-weight="bold" font-size="25"`;
  return `<g transform="${corner(cell)}">
    <text ${text} fill="none" stroke="#fffbea" stroke-width="4.5" stroke-linejoin="round" opacity=".9">${cell}</text>
    <text ${text} fill="#27544a">${cell}</text></g>`;
}

const leaf = (x, y, degrees, size, color) => `<g transform="translate(${x} ${y}) rotate(${degrees}) scale(${size})">
  <path d="M0 0C20-30 68-30 100 0C68 30 20 30 0 0Z" fill="${color}"/><path d="M0 0H100C68 30 20 30 0 0Z" fill="${shade(color, -0.18)}"/>
  <path d="M0 0H90${times(4, (i) => `M${16 + i * 17} 0l15-${15 - i * 2}m-15 ${15 - i * 2}l15 ${15 - i * 2}`)}" fill="none"
    stroke="${shade(color, 0.22)}" stroke-width="1.5" stroke-linecap="round"/></g>`;

function frame() {
  const outer = kHalf + kFrame;
  const side = (turn) => `<g transform="rotate(${turn * 90})">
    <path d="${times(9, (i) => `M${-470 + i * 108} ${-outer + 9 + ((i * 5) % 12)}h${46 + ((i * 17) % 40)}`)}" stroke="#6b3a14"
      stroke-width="2" stroke-linecap="round" opacity=".45"/>
    <circle cx="${outer - 19}" cy="${outer - 19}" r="8" fill="url(#gold)" stroke="#6b3a14" stroke-width="2"/></g>`;
  const square = (half, radius, paint) =>
    `<rect x="${-half}" y="${-half}" width="${2 * half}" height="${2 * half}" rx="${radius}" ${paint}/>`;
  return join(
    square(outer - 2, 36, 'fill="url(#wood)" stroke="#4a260b" stroke-width="4"'),
    square(outer - 6, 32, 'fill="none" stroke="#f0b86e" stroke-width="2" opacity=".7"'),
    times(4, side),
    square(kHalf + 2, 14, 'fill="#4f8a6c" stroke="#4a260b" stroke-width="5"'),
  );
}

const start = `<g transform="${corner(1)}"><path d="M22 52H54V38L82 62 54 86V72H22Z" fill="#fff" stroke="#3c8d3a" stroke-width="4" stroke-linejoin="round"/></g>`;
const crown = `<path d="M18 82 12 42 34 58 50 32 66 58 88 42 82 82Z" fill="url(#gold)" stroke="#8a4a08" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="50" cy="68" r="6.5" fill="#e8453c"/><circle cx="30" cy="71" r="4" fill="#2f8cff"/><circle cx="70" cy="71" r="4" fill="#2f8cff"/>`;

const board = `<g transform="translate(${kHalf + kFrame} ${kHalf + kFrame})">${join(
  frame(),
  times(kHome, (i) => tile(i + 1)),
  start,
  `<g transform="${corner(kHome)} translate(4 6) scale(.95)">${crown}</g>`,
  `<g filter="url(#lift)">${join(ladders.map(drawLadder))}</g><g filter="url(#lift)">${join(snakes.map(drawSnake))}</g>`,
  times(kHome, (i) => number(i + 1)),
)}</g>`;

function pawn(color, i) {
  const shape = 'M62 8a30 30 0 0 1 17 54.7q9 3 9 9t-9 7C82 100 92 110 104 118q8 5 8 13c0 13-24 19-50 19s-50-6-50-19q0-8 8-13C32 110 42 100 45 78.7q-9-1-9-7t9-9A30 30 0 0 1 62 8Z';
  return sprite(`pawn${i}`, 124, 160, `
    ${linear(`pawn${i}`, [[0, shade(color, 0.3)], [0.4, color], [1, shade(color, -0.35)]], { x2: 1, y2: 0 })}
    <ellipse cx="62" cy="142" rx="54" ry="13" opacity=".45" filter="url(#soften)"/>
    <path d="${shape}" fill="none" stroke="#fff" stroke-width="14" stroke-linejoin="round"/>
    <path d="${shape}" fill="url(#pawn${i})" stroke="${shade(color, -0.6)}" stroke-width="4.5" stroke-linejoin="round"/>
    <path d="M45 63Q62 70 79 63M45 79Q62 84 79 79M19 120Q62 140 105 120" fill="none" stroke="${shade(color, -0.45)}" stroke-width="3.5" stroke-linecap="round"/>
    <ellipse cx="51" cy="27" rx="10" ry="7" transform="rotate(-38 51 27)" fill="#fff" opacity=".85"/>
    <path d="M53 90Q49 106 39 115" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".55"/>`);
}

// Leaves that hang in from the top edge.
function canopy() {
  const next = random(5);
  const layer = (count, size, color) =>
    times(count, (i) => leaf(((i + next() * 0.6) * 1500) / count - 30, -20, 50 + next() * 80, size * (0.7 + next() * 0.5), color));
  return layer(15, 3.4, '#0c5240') + layer(17, 2.4, '#11684a') + layer(20, 1.5, '#1a7f52');
}

const mascot = { ...snakes[6], head: 45, tail: 16, bends: 3, sway: 46 };
const [mascotX, mascotY] = centreOf(mascot.head);
const logo = `<g filter="url(#lift)">
  ${times(9, (i) => leaf(320, 330, -190 + i * 25, 2.9 - Math.abs(i - 4) * 0.04, i % 2 ? '#1a8f55' : '#12744a'))}</g>
  <g filter="url(#lift)"><g transform="translate(360 410) rotate(-72) scale(1.75)">${ladder(180)}</g></g>
  <g filter="url(#lift)"><g transform="translate(235 110) rotate(-14) scale(1.35) translate(${-mascotX} ${mascotY})">
    ${drawSnake({ ...mascot, color: '#ff8a1e', marks: '#fff0a8' }).replaceAll('body45', 'mascot')}</g></g>`;

const badge = (id, color, body) => sprite(id, 128, 128, `<circle cx="64" cy="64" r="60" fill="${color}" stroke="url(#gold)" stroke-width="7"/>${body}`);
const plaque = (id, color) => sprite(id, 200, 140, `
  <rect x="4" y="10" width="192" height="126" rx="44" fill="${shade(color, -0.4)}"/>
  <rect x="4" y="4" width="192" height="122" rx="44" fill="${color}" stroke="#fff" stroke-width="7"/>
  <rect x="24" y="16" width="152" height="40" rx="20" fill="#fff" opacity=".2"/>`, { 'data-slice': '60 60 60 60' });

export default () =>
  sheet(
    [
      linear('wood', ['#c9853d', '#a5622a', '#8a4d1f'], { x2: 0.4 }),
      linear('gold', ['#fff3b0', '#ffc21f', '#e08a00']),
      radial('sheen', [[0, '#fff', 0.4], [0.6, '#fff', 0], [1, '#000', 0.2]], { cx: 0.6 }),
      blur('soften', 3),
      dropShadow('lift', 6, 3.5, 0.42),
    ],
    sprite('board', 2 * (kHalf + kFrame), 2 * (kHalf + kFrame), board, { 'data-scale': 1.25 }),
    sprite('tongue', 28, 18, '<path d="M1 9H15L25 3M15 9 25 15" fill="none" stroke="#e0203f" stroke-width="4" stroke-linecap="round"/>', { 'data-scale': 2 }),
    kPawns.map(pawn),
    sprite('pointer', 48, 40, '<path d="M6 5H42L24 34Z" fill="url(#gold)" stroke="#6b3a14" stroke-width="4" stroke-linejoin="round"/>'),
    sprite('canopy', 1440, 420, canopy(), { 'data-scale': 0.7, 'data-colors': 64 }),
    sprite('logo', 640, 540, logo),
    badge('MiniSL_Moves', '#2f74e8', `<path d="M30 94V76H52V58H74V40H98V94Z" fill="#fff" stroke="#fff" stroke-width="5" stroke-linejoin="round"/>
      <path d="${star(46, 42, 17)}" fill="url(#gold)"/>`),
    badge('MiniSL_Classic', '#c2372f', `<g transform="translate(14 6)">${crown}</g>`),
    plaque('pluspointBG', '#1fae55'),
    plaque('minusPointBG', '#e8453c'),
  );
