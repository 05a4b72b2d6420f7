// Snakes and ladders, drawn round the middle of the board with y running down.
import { join, shade, times } from '#content/svg';
import { centreOf, distanceBetween, heading, spine } from '../board.js';

const kGirth = 19; // half the width of a body at its thickest
const kSamples = 90;

const svgPoint = ([x, y]) => `${x.toFixed(1)} ${(-y).toFixed(1)}`;
const placedAt = (point, degrees) => `translate(${svgPoint(point)}) rotate(${(-degrees).toFixed(1)})`;

// A slim neck, a full belly and a pointed tail.
const girth = (t) => 1.2 + kGirth * Math.min(1, 0.7 + 1.3 * t) * (1 - t ** 3.2);

/** The strip between two lines along the body: -1 is one flank, 0 the spine, 1 the other flank. */
function strip(snake, from, to) {
  const edge = (side) =>
    Array.from({ length: kSamples + 1 }, (_, i) => {
      const t = i / kSamples;
      const [x, y] = spine(snake, t);
      const angle = (heading(snake, t) * Math.PI) / 180;
      return svgPoint([x - Math.sin(angle) * side * girth(t), y + Math.cos(angle) * side * girth(t)]);
    });
  return `M${[...edge(from), ...edge(to).reverse()].join('L')}Z`;
}

// One mark of each skin, for a body that runs along x and is two units wide.
const kSkins = {
  diamonds: ({ marks, color }) => `<path d="M-.66 0 0-.62.66 0 0 .62Z" fill="${marks}"/>
    <path d="M-.26 0 0-.24.26 0 0 .24Z" fill="${shade(color, -0.25)}"/>`,
  bands: ({ marks }) => `<path d="M-.36-1.2Q.12 0-.36 1.2H.16Q.64 0 .16-1.2Z" fill="${marks}"/>`,
  spots: ({ marks }, i) => `<g fill="${marks}" transform="scale(1 ${i % 2 ? 1 : -1})">
    <ellipse cy=".26" rx=".46" ry=".4"/><circle cx=".1" cy="-.58" r=".19"/></g>`,
};

function markings(snake) {
  const length = distanceBetween(snake.head, snake.tail) * 1.2;
  const marks = [];
  for (let t = 0.1; t < 0.96; t += (8 + 1.15 * girth(t)) / length) {
    const place = placedAt(spine(snake, t), heading(snake, t));
    marks.push(`<g transform="${place} scale(${girth(t).toFixed(2)})">${kSkins[snake.skin](snake, marks.length)}</g>`);
  }
  return join(marks);
}

/** Seen from above, looking along x. */
function head({ color, marks }) {
  const dark = shade(color, -0.55);
  const skull = 'M-27-12C-24-31 4-32 18-22C30-16 37-9 37 0S30 16 18 22C4 32-24 31-27 12';
  const eye = (side) => `<g transform="scale(1 ${side})">
    <circle cx="2" cy="15" r="12.5" fill="#fff" stroke="${dark}" stroke-width="2.5"/>
    <ellipse cx="5.5" cy="13.5" rx="6.8" ry="6" fill="#1d1530"/><circle cx="3.5" cy="11.5" r="2.4" fill="#fff"/>
    <path d="M-1 2.8A12.5 12.5 0 0 0-6 24.6Z" fill="${shade(color, -0.18)}" stroke="${dark}" stroke-width="2" stroke-linejoin="round"/>
    <ellipse cx="28" cy="5.5" rx="2.4" ry="1.6" fill="${dark}"/></g>`;
  return `<path d="${skull}" fill="${color}"/><path d="${skull}" fill="url(#sheen)" stroke="${dark}" stroke-width="3" stroke-linecap="round"/>
    <path d="M-27 0-19-6-11 0-19 6Z" fill="${marks}"/>${eye(1)}${eye(-1)}`;
}

export function drawSnake(snake) {
  const body = strip(snake, -1, 1);
  const dark = shade(snake.color, -0.55);
  return `<clipPath id="body${snake.head}"><path d="${body}"/></clipPath>
    <path d="${body}" fill="${snake.color}"/>
    <g clip-path="url(#body${snake.head})">${markings(snake)}
      <g filter="url(#soften)"><path d="${body}" fill="none" stroke="${dark}" stroke-width="9" opacity=".55"/></g>
      <path d="${strip(snake, -0.55, -0.25)}" fill="#fff" opacity=".33"/></g>
    <path d="${body}" fill="none" stroke="${dark}" stroke-width="3" stroke-linejoin="round"/>
    <g transform="${placedAt(spine(snake, 0), heading(snake, 0) + 180)}">${head(snake)}</g>`;
}

/** Lies along x from the origin. */
export function ladder(length) {
  const pole = (path, width) => `<g stroke-linecap="round" fill="none">
    <path d="${path}" stroke="#5d3110" stroke-width="${width + 5}"/><path d="${path}" stroke="#d9913c" stroke-width="${width}"/>
    <path d="${path}" stroke="#ffd58a" stroke-width="${width / 3}" transform="translate(1 -1.4)"/></g>`;
  const gaps = Math.round(length / 33);
  const rungs = (draw) => times(gaps + 1, (i) => draw(((i * length) / gaps).toFixed(1)));
  return join(
    rungs((x) => pole(`M${x}-20v40`, 6)),
    [-22, 22].map((y) => pole(`M-17 ${y}H${length + 17}`, 8)),
    rungs((x) => `<g fill="#5d3110"><circle cx="${x}" cy="-22" r="2"/><circle cx="${x}" cy="22" r="2"/></g>`),
  );
}

export function drawLadder({ foot, top }) {
  const [[x0, y0], [x1, y1]] = [centreOf(foot), centreOf(top)];
  const degrees = (Math.atan2(y1 - y0, x1 - x0) * 180) / Math.PI;
  return `<g transform="${placedAt([x0, y0], degrees)}">${ladder(distanceBetween(foot, top))}</g>`;
}
