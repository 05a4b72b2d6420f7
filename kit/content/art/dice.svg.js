import { dropShadow, join, linear, radial, shade, sheet, sprite, times } from '#content/svg';

const kPips = [
  [],
  [[0, 0]],
  [[1, -1], [-1, 1]],
  [[1, -1], [0, 0], [-1, 1]],
  [[-1, -1], [1, -1], [-1, 1], [1, 1]],
  [[-1, -1], [1, -1], [0, 0], [-1, 1], [1, 1]],
  [[-1, -1], [1, -1], [-1, 0], [1, 0], [-1, 1], [1, 1]],
];
const kRollFrames = 8;

/** The pips of a face that spans -1 to 1. */
const pips = (value) =>
  join(kPips[value].map(([x, y]) =>
    `<circle cx="${x * 0.5}" cy="${y * 0.52}" r="${value === 1 ? 0.3 : 0.19}" fill="url(#${value === 1 ? 'redPip' : 'pip'})"/>`));

const resting = (value) => `<rect x="12" y="14" width="136" height="136" rx="30" fill="#aab4d0" filter="url(#lift)"/>
  <rect x="12" y="8" width="136" height="133" rx="30" fill="#fff"/><rect x="17" y="13" width="126" height="123" rx="26" fill="url(#ivory)"/>
  <g transform="translate(80 74.5) scale(66)">${pips(value)}</g>`;

function turn(vector, from, to, angle) {
  const turned = [...vector];
  turned[from] = vector[from] * Math.cos(angle) - vector[to] * Math.sin(angle);
  turned[to] = vector[from] * Math.sin(angle) + vector[to] * Math.cos(angle);
  return turned;
}

/** A cube seen without perspective, `t` of the way through a whole turn about two axes. */
function tumbling(t) {
  const angle = 2 * Math.PI * t;
  const axes = [[1, 0, 0], [0, 1, 0], [0, 0, 1]].map((axis) => turn(turn(turn(axis, 1, 2, angle + 0.45), 0, 2, angle + 0.4), 0, 1, 0.3));
  const faces = [1, 2, 3, 4, 5, 6].map((value) => {
    const index = Math.min(value, 7 - value) - 1; // opposite faces add up to seven
    const normal = axes[index].map((part) => (value > 3 ? -part : part));
    const [u, v] = [axes[(index + 1) % 3], axes[(index + 2) % 3]];
    return { value, normal, matrix: `matrix(${[u[0], u[1], v[0], v[1], normal[0], normal[1]].map((part) => part.toFixed(4))})` };
  }).filter(({ normal }) => normal[2] > 0.02);

  // A smaller cube drawn with a thick round pen gives the rounded edges and corners.
  const body = faces.map(({ normal, value }) => {
    const [u, v] = axes.filter((_, i) => i !== Math.min(value, 7 - value) - 1);
    const corners = [[-1, -1], [1, -1], [1, 1], [-1, 1]].map(([a, b]) => [0, 1].map((i) => (0.78 * (normal[i] + a * u[i] + b * v[i])).toFixed(3)));
    return `<path d="M${corners.join('L')}Z" fill="#d3daec" stroke="#d3daec" stroke-width=".52" stroke-linejoin="bevel"/>
      ${join(corners.map(([x, y]) => `<circle cx="${x}" cy="${y}" r=".26" fill="#d3daec"/>`))}`;
  });
  const sides = faces.map(({ value, normal, matrix }) => {
    const light = Math.max(0, -0.3 * normal[0] - 0.6 * normal[1] + 0.75 * normal[2]);
    return `<g transform="${matrix}"><rect x="-.88" y="-.88" width="1.76" height="1.76" rx=".42" fill="${shade('#aab4d0', Math.min(1, 0.1 + light * 1.15))}"/>
      <g transform="scale(.92)">${pips(value)}</g></g>`;
  });
  return `<g filter="url(#lift)"><g transform="translate(80 78) scale(46)">${join(body, sides)}</g></g>`;
}

export default () =>
  sheet(
    [
      linear('ivory', ['#fff', '#e3e8f6'], { x2: 0.4 }),
      radial('pip', ['#454d7d', '#161a36'], { cy: 0.7, r: 0.65 }),
      radial('redPip', ['#ff5a66', '#c4142c'], { cy: 0.7, r: 0.65 }),
      dropShadow('lift', 3, 2.5),
    ],
    times(7, (value) => sprite(value || 'blank', 160, 160, resting(value))),
    times(kRollFrames, (i) => sprite(`roll${i}`, 160, 160, tumbling(i / kRollFrames))),
  );
