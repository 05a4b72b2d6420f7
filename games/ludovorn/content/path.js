// The Ludo path that the token walks: 51 squares round the cross from the bottom arm's start, then the home stretch
// up the bottom arm's middle and the finish in the centre. Squares are counted on a 15 x 15 grid, rows downwards.
export const kCell = 66;
export const kSide = 15;
export const kBoard = kCell * kSide;

const run = (from, step, count) => Array.from({ length: count }, (_, i) => [from[0] + step[0] * i, from[1] + step[1] * i]);

export const spots = [
  ...run([6, 13], [0, -1], 5),
  ...run([5, 8], [-1, 0], 6),
  [0, 7],
  ...run([0, 6], [1, 0], 6),
  ...run([6, 5], [0, -1], 6),
  [7, 0],
  ...run([8, 0], [0, 1], 6),
  ...run([9, 6], [1, 0], 6),
  [14, 7],
  ...run([14, 8], [-1, 0], 6),
  ...run([8, 9], [0, 1], 6),
  [7, 14],
  ...run([7, 13], [0, -1], 5),
  [7, 7],
];

// From the board's middle, in canvas units with y up.
export const centreOf = ([column, row]) => [(column - 7) * kCell, (7 - row) * kCell];
