// The board. Its picture, the scene's cells and waypoints, and the stand-in server's rules all come from here.
// A point is [x, y] in canvas units from the middle of the board, with y running up.

export const kSide = 10;
export const kHome = kSide * kSide;
export const kCell = 100;

// A body makes `bends` half waves between head and tail, `sway` to the side; the sign says which side comes first.
export const snakes = [
  { head: 98, tail: 61, bends: 3, sway: -36, color: '#e8453c', marks: '#ffd75e', skin: 'diamonds' },
  { head: 95, tail: 56, bends: 3, sway: 40, color: '#8e4fe0', marks: '#ffc4f0', skin: 'spots' },
  { head: 92, tail: 70, bends: 3, sway: -30, color: '#16a9c9', marks: '#e2fbff', skin: 'bands' },
  { head: 73, tail: 47, bends: 3, sway: -28, color: '#ff8a1e', marks: '#7a2f0b', skin: 'bands' },
  { head: 59, tail: 21, bends: 3, sway: 32, color: '#2f74e8', marks: '#a8ecff', skin: 'spots' },
  { head: 52, tail: 11, bends: 4, sway: -30, color: '#ec4b9a', marks: '#fff0a8', skin: 'diamonds' },
  { head: 45, tail: 18, bends: 3, sway: -36, color: '#2fae4a', marks: '#f2f77a', skin: 'diamonds' },
  { head: 27, tail: 5, bends: 3, sway: 28, color: '#f2bb13', marks: '#c2410c', skin: 'spots' },
];

export const ladders = [
  { foot: 4, top: 25 },
  { foot: 9, top: 33 },
  { foot: 19, top: 43 },
  { foot: 35, top: 67 },
  { foot: 50, top: 69 },
  { foot: 58, top: 84 },
  { foot: 74, top: 93 },
];

/** The path starts at the bottom left and turns back at the end of each row. */
export function centreOf(cell) {
  const row = Math.floor((cell - 1) / kSide);
  const along = (cell - 1) % kSide;
  return [row % 2 ? kSide - 1 - along : along, row].map((index) => (index - (kSide - 1) / 2) * kCell);
}

export function distanceBetween(from, to) {
  const [[x0, y0], [x1, y1]] = [centreOf(from), centreOf(to)];
  return Math.hypot(x1 - x0, y1 - y0);
}

/** The point of a snake's spine that lies `t` of the way from its head (0) to its tail (1). */
export function spine({ head, tail, bends, sway }, t) {
  const [[x0, y0], [x1, y1]] = [centreOf(head), centreOf(tail)];
  const aside = (sway * Math.sin(Math.PI * bends * t)) / distanceBetween(head, tail);
  return [x0 + (x1 - x0) * t - (y1 - y0) * aside, y0 + (y1 - y0) * t + (x1 - x0) * aside];
}

/** Where the spine heads at `t`, in degrees counter-clockwise from the x axis. */
export function heading(snake, t) {
  const [[x0, y0], [x1, y1]] = [spine(snake, t - 0.001), spine(snake, t + 0.001)];
  return (Math.atan2(y1 - y0, x1 - x0) * 180) / Math.PI;
}

/** Close enough together that straight steps between them look like the curve. */
export function waypoints(snake) {
  const steps = 5 * snake.bends;
  return Array.from({ length: steps + 1 }, (_, i) => spine(snake, i / steps));
}
