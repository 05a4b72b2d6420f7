// The card room: its floors, the table, and the dealer who stands behind it where the screen is tall enough.
import { blur, linear, radial, sheet, sprite, star, times } from '#content/svg';

const floor = (id, width, height, pattern) =>
  sprite(id, width, height, [
    `<rect width="${width}" height="${height}" fill="url(#wall)"/>`,
    `<rect width="${width}" height="${height}" fill="url(#${pattern})"/>`,
  ], { 'data-scale': 0.6, 'data-colors': 256 });

// A ring of the table, so far inside its edge.
const oval = (inset, attributes, drop = 0) =>
  `<rect x="${inset}" y="${inset + drop}" width="${760 - 2 * inset}" height="${720 - 2 * inset}" rx="${340 - inset}" ${attributes}/>`;

const table = sprite('table', 760, 720, [
  oval(16, 'fill="#000" opacity=".55" filter="url(#soft)"', 6),
  oval(14, 'fill="url(#rail)"'),
  oval(24, 'fill="none" stroke="#b9794a" stroke-opacity=".55" stroke-width="3" filter="url(#sheen)"'),
  oval(48, 'fill="url(#brass)"'),
  oval(54, 'fill="#0a5540"'),
  oval(61, 'fill="none" stroke="#032a20" stroke-opacity=".6" stroke-width="14" filter="url(#sheen)"'),
  oval(96, 'fill="none" stroke="#f5cd6b" stroke-opacity=".2" stroke-width="3"'),
], { 'data-slice': '350 350 350 350' });

const dealer = sprite('dealer', 260, 300, `
  <path d="M72 96Q60 20 130 16Q200 20 188 96Q204 160 176 186H84Q56 160 72 96Z" fill="#24121c"/>
  <path d="M22 300Q20 200 70 184L130 168L190 184Q240 200 238 300Z" fill="#f6f1ea"/>
  <path d="M112 138H148V178L130 196L112 178Z" fill="#cf9064"/>
  <path d="M62 300L72 184L104 175L130 252L156 175L188 184L198 300Z" fill="url(#vest)"/>
  <path d="M104 175L130 252L156 175" fill="none" stroke="#f5cd6b" stroke-width="3"/>
  <path d="M130 192L106 180V206ZM130 192L154 180V206Z" fill="#24121c"/><circle cx="130" cy="193" r="6" fill="#f5cd6b"/>
  <circle cx="130" cy="268" r="4" fill="#f5cd6b"/><circle cx="130" cy="286" r="4" fill="#f5cd6b"/>
  <ellipse cx="130" cy="98" rx="47" ry="57" fill="#e8ae80"/>
  <path d="M80 100Q72 30 130 30Q188 30 180 100Q172 66 140 52Q116 78 80 100Z" fill="#24121c"/>
  ${times(2, (i) => `<g transform="${i ? 'matrix(-1 0 0 1 260 0)' : 'scale(1)'}">
    <ellipse cx="111" cy="101" rx="5" ry="6" fill="#24121c"/><circle cx="113" cy="99" r="1.6" fill="#fff"/>
    <path d="M101 90Q110 84 120 89" fill="none" stroke="#24121c" stroke-width="3" stroke-linecap="round"/>
    <ellipse cx="102" cy="120" rx="9" ry="5" fill="#e2766b" opacity=".4"/><circle cx="83" cy="122" r="6" fill="#f5cd6b"/></g>`)}
  <path d="M126 116Q130 120 134 116" fill="none" stroke="#bf7d52" stroke-width="2.5" stroke-linecap="round"/>
  <path d="M114 129Q130 134 146 129Q130 150 114 129Z" fill="#b3203f"/><path d="M119 131Q130 135 141 131Q130 140 119 131Z" fill="#fff"/>`);

const lattice = (id, size) => `<pattern id="${id}" width="${size}" height="${size}" patternUnits="userSpaceOnUse">
  <path d="M${size / 2} 0L${size} ${size / 2}L${size / 2} ${size}L0 ${size / 2}Z" fill="none" stroke="#ffb27a" stroke-opacity=".07" stroke-width="3"/>
  <path d="${star(size / 2, size / 2, size / 7, size / 22, 4)}" fill="#ffb27a" opacity=".1"/></pattern>`;

export default () =>
  sheet(
    [
      radial('wall', ['#5a1730', '#3a0e22', '#190610'], { r: 0.75, cy: 0.3 }),
      linear('rail', ['#6b3a1e', '#4a2411', '#38190c']),
      linear('brass', ['#ffe9a6', '#c98d2c', '#f5cd6b']),
      linear('vest', ['#b81d43', '#7d0f2b']),
      blur('soft', 6),
      blur('sheen', 3),
      lattice('small', 90),
      lattice('large', 120),
    ],
    floor('phone', 1920, 920, 'small'),
    floor('tablet', 1600, 1200, 'large'),
    table,
    dealer,
    sprite('slot', 132, 184, `<rect x="3" y="3" width="126" height="178" rx="13" fill="#021f17" fill-opacity=".4" stroke="#f5cd6b"
      stroke-opacity=".7" stroke-width="3" stroke-dasharray="11 8"/>`),
    sprite('wild', 64, 64, `<circle cx="32" cy="32" r="29" fill="#7a2fd0" stroke="#ffd75e" stroke-width="4"/>
      <path d="M19 43L12 25Q22 24 26 32L32 15L38 32Q42 24 52 25L45 43Z" fill="#ffd75e"/><rect x="19" y="45" width="26" height="5" rx="2" fill="#fff"/>
      <g fill="#fff"><circle cx="12" cy="24" r="3.5"/><circle cx="32" cy="14" r="3.5"/><circle cx="52" cy="24" r="3.5"/></g>`),
  );
