// White and grey throughout: a scene tints these.
import { blur, linear, polar, radial, sheet, sprite, times } from '#content/svg';

const sliced = (id, width, height, slice, body) => sprite(id, width, height, body, { 'data-slice': slice });
const square = (id, size, border, body) => sliced(id, size, size, Array(4).fill(border).join(' '), body);
const box = (id, radius) => {
  const size = 2 * radius + 16;
  return square(id, size, radius + 4, `<rect width="${size}" height="${size}" rx="${radius}" fill="#fff"/>`);
};
const outline = (id, radius, line) => {
  const size = 2 * radius + 16;
  return square(id, size, radius + 4, `<rect x="${line / 2}" y="${line / 2}" width="${size - line}" height="${size - line}"
    rx="${radius - line / 2}" fill="none" stroke="#fff" stroke-width="${line}"/>`);
};
const ring = (id, line) =>
  sprite(id, 256, 256, `<circle cx="128" cy="128" r="${127 - line / 2}" fill="none" stroke="#fff" stroke-width="${line}"/>`);
const bellCurve = Array.from({ length: 11 }, (_, i) => [i / 10, '#fff', ((1 + Math.cos((i * Math.PI) / 10)) / 2) ** 1.4]);

const defs = [
  linear('face', [[0, '#f6f6f6'], [0.48, '#e6e6e6'], [0.54, '#dadada'], [1, '#cfcfcf']]),
  linear('rim', ['#fff', '#f0f0f0', '#dcdcdc']),
  linear('soft', ['#fff', '#dedede']),
  linear('sunk', [[0, '#c4c4c4'], [0.14, '#f2f2f2'], [0.3, '#fff'], [1, '#fff']]),
  linear('fade', [[0, '#fff'], [1, '#fff', 0]]),
  radial('glow', bellCurve),
  radial('ray', [[0, '#fff'], [0.35, '#fff', 0.6], [1, '#fff', 0]], { gradientUnits: 'userSpaceOnUse', cx: 400, cy: 400, r: 400 }),
  radial('edge', [[0.35, '#fff', 0], [0.6, '#fff', 0.2], [0.8, '#fff', 0.55], [1, '#fff']], { r: 0.71 }),
  blur('blur12', 12),
  blur('blur2', 2),
];

export default () =>
  sheet(
    defs,
    sliced('button', 120, 120, '40 36 40 44', `
      <rect y="10" width="120" height="110" rx="32" fill="#8e8e8e"/>
      <rect width="120" height="109" rx="32" fill="url(#rim)"/>
      <rect x="3" y="4" width="114" height="102" rx="29" fill="url(#face)"/>
      <path d="M12 29Q14 15 29 12" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>`),
    square('button_flat', 96, 32, '<rect width="96" height="96" rx="28" fill="url(#soft)"/>'),
    sprite('button_round', 160, 160, `
      <circle cx="80" cy="84" r="75" fill="#8e8e8e"/>
      <ellipse cx="80" cy="75" rx="75" ry="74" fill="url(#rim)"/>
      <ellipse cx="80" cy="76" rx="71" ry="70" fill="url(#face)"/>
      <path d="M25 49Q34 28 54 20" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>`),
    box('panel', 36),
    box('panel_small', 16),
    sliced('pill', 80, 66, '33 32 33 32', '<rect width="80" height="66" rx="33" fill="#fff"/>'),
    outline('outline', 36, 5),
    outline('outline_small', 16, 4),
    square('field', 96, 32, `<rect x="1.5" y="1.5" width="93" height="93" rx="22" fill="url(#sunk)" stroke="#b4b4b4" stroke-width="3"/>`),
    square('bubble', 96, 36, `<rect y="6" width="96" height="90" rx="30" fill="#cfcfcf"/><rect width="96" height="91" rx="30" fill="#fff"/>`),
    sprite('bubble_tail', 48, 36, `<path d="M0 6H48Q36 12 28 32Q24 39 20 32Q12 12 0 6Z" fill="#cfcfcf"/>
      <path d="M0 0H48V2Q35 8 27 27Q24 32 21 27Q13 8 0 2Z" fill="#fff"/>`),
    sliced('ribbon', 400, 140, '120 0 120 0', `
      ${['', 'matrix(-1 0 0 1 400 0)'].map((mirror) => `<g transform="${mirror || 'scale(1)'}" stroke-linejoin="round">
        <path d="M5 38H100V135H5L32 86Z" fill="#b4b4b4" stroke="#b4b4b4" stroke-width="8"/>
        <path d="M58 108H104V139Z" fill="#666"/></g>`).join('')}
      <rect x="56" width="288" height="114" rx="12" fill="url(#soft)"/>
      <path d="M56 12H344M56 102H344" stroke="#c4c4c4" stroke-width="3"/>`),
    square('shadow', 176, 80, '<rect x="32" y="32" width="112" height="112" rx="32" fill="#fff" filter="url(#blur12)"/>'),
    sliced('bar', 48, 32, '16 15 16 15', `<rect width="48" height="32" rx="16" fill="url(#soft)"/>
      <rect x="9" y="4" width="30" height="7" rx="3.5" fill="#fff"/>`),
    sprite('circle', 256, 256, '<circle cx="128" cy="128" r="127" fill="#fff"/>'),
    ring('ring', 22),
    ring('ring_thin', 9),
    sprite('glow', 256, 256, '<circle cx="128" cy="128" r="128" fill="url(#glow)"/>'),
    sprite('rays', 800, 800,
      `<path fill="url(#ray)" d="${times(16, (i) => `M400 400L${polar(400, 400, 420, i * 22.5 - 5.5)}L${polar(400, 400, 420, i * 22.5 + 5.5)}Z`)}"/>`),
    sprite('spinner', 128, 128, times(12, (i) => {
      const [x, y] = polar(64, 64, 52, (i + 1) * 30);
      return `<circle cx="${x}" cy="${y}" r="${5 + i * 0.52}" fill="#fff" opacity="${0.12 + i * 0.08}"/>`;
    })),
    sprite('gradient', 16, 256, '<rect width="16" height="256" fill="url(#fade)"/>'),
    sprite('vignette', 512, 512, '<rect width="512" height="512" fill="url(#edge)"/>'),
    sprite('sparkle', 96, 96, `<circle cx="48" cy="48" r="36" fill="url(#glow)" opacity=".7"/>
      <path d="M48 2Q52 44 94 48Q52 52 48 94Q44 52 2 48Q44 44 48 2Z" fill="#fff"/>`),
    sprite('confetti', 28, 40, '<path d="M5 2Q14 5 24 2Q20 20 25 37Q15 40 4 37Q0 20 5 2Z" fill="url(#soft)"/>'),
    sliced('switch_track', 132, 72, '36 35 36 35', '<rect width="132" height="72" rx="36" fill="url(#sunk)"/>'),
    sprite('switch_knob', 72, 72, `<circle cx="36" cy="38" r="29" opacity=".4" filter="url(#blur2)"/>
      <circle cx="36" cy="36" r="29" fill="#fff"/><circle cx="36" cy="36" r="26" fill="url(#soft)"/>`),
  );
