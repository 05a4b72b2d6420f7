// The board and what a roll may do on it. A token's `index` counts along its owner's path.

export const BASES = [1, 14, 27, 40]; // a base's id is its start cell
export const IN_BASE = -1;
export const HOME = 56;
const RING = 52;
const LAST_ON_RING = 50;

// The ring is 1 to 52; the four home columns follow, six cells each.
export function pathOf(base) {
  const column = RING + 1 + 6 * BASES.indexOf(base);
  return Array.from({ length: HOME + 1 }, (_, i) =>
    i <= LAST_ON_RING ? ((base - 1 + i) % RING) + 1 : column + i - LAST_ON_RING - 1,
  );
}

// The bases of a table whose first seat has `first`, clockwise. Two players sit on `first` and `partner`, by default the
// base across the board. Three leave `empty` free, which may be any base but the first; by default the one that keeps
// them on 1, 14 and 27, or on 40, 1 and 14.
export const emptyBaseFor = (first) => (first === 40 ? 27 : 40);
export const acrossFrom = (first) => BASES[(BASES.indexOf(first) + 2) % BASES.length];

export function basesFor(players, first, { empty = emptyBaseFor(first), partner = acrossFrom(first) } = {}) {
  const round = BASES.map((_, i) => BASES[(BASES.indexOf(first) + i) % BASES.length]);
  if (players === 2) return round.filter((base) => base === first || base === partner);
  if (players === 3) return round.filter((base) => base !== empty);
  return round;
}

// The start cells, the stars and the home columns.
export const isSafe = (index) => index === IN_BASE || index > LAST_ON_RING || [0, 8].includes(index % 13);

// A six opens a token, and home takes the exact roll. Undefined where the token cannot move.
export function targetOf(token, roll) {
  if (token.index === IN_BASE) return roll === 6 ? 0 : undefined;
  return token.index + roll <= HOME ? token.index + roll : undefined;
}

export const movableTokens = (seat, roll) => seat.tokens.filter((token) => targetOf(token, roll) !== undefined);

// The token that landing on `index` would capture. Two on one cell protect each other.
export function victimAt(seat, index) {
  if (isSafe(index)) return undefined;
  const others = seat.room.seats.filter((other) => other !== seat && !other.left).flatMap((other) => other.tokens);
  const there = others.filter((token) => token.seat.path[token.index] === seat.path[index]);
  return there.length === 1 ? there[0] : undefined;
}

// What an opponent plays, and what is played for a person who misses their turn.
export function bestToken(seat, roll) {
  const worth = (token) => {
    const target = targetOf(token, roll);
    if (victimAt(seat, target)) return 400;
    if (target === HOME) return 300;
    return (token.index === IN_BASE ? 200 : 0) + (isSafe(target) ? 60 : 0) + target;
  };
  return movableTokens(seat, roll).reduce((best, token) => (worth(token) > worth(best) ? token : best));
}

export const progressOf = (seat) => seat.tokens.reduce((sum, token) => sum + token.index + 1, 0);
