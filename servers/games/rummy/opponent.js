import { strength } from './cards.js';

const LOOSE_CARD = 6; // what a card outside every meld costs beyond its points
const NO_PURE = 60;
const NO_SECOND = 30;

// The cheapest way to lay out any part of these cards. A part is a bit mask.
function planner(judge, cards) {
  const members = (mask) => cards.filter((_, i) => mask & (1 << i));
  const melds = cards.map(() => []); // by their first card
  const grow = (first, mask, size, from) => {
    const kind = size >= 3 && judge.kindOf(members(mask));
    if (kind) melds[first].push({ mask, kind });
    if (size >= 5 || (size === 4 && !kind && !members(mask).every((card) => judge.isJoker(card) || card.suit === cards[first].suit))) return;
    for (let i = from; i < cards.length; i++) grow(first, mask | (1 << i), size + 1, i + 1);
  };
  cards.forEach((_, i) => grow(i, 1 << i, 1, i + 1));

  const known = new Map();
  const plan = (mask, pure = 0, sequences = 0) => {
    if (mask === 0) return { cost: (pure ? 0 : NO_PURE) + (sequences === 2 ? 0 : NO_SECOND), melds: [] };
    const key = mask * 8 + pure * 4 + sequences;
    if (known.has(key)) return known.get(key);
    const first = 31 - Math.clz32(mask & -mask);
    const without = plan(mask ^ (1 << first), pure, sequences);
    let best = { cost: without.cost + (judge.isJoker(cards[first]) ? 0 : LOOSE_CARD + judge.valueOf(cards[first]) / 4), melds: without.melds };
    for (const meld of melds[first].filter((one) => (one.mask & mask) === one.mask)) {
      const rest = plan(mask ^ meld.mask, pure | (meld.kind === 'pure'), Math.min(2, sequences + (meld.kind !== 'set')));
      if (rest.cost <= best.cost) best = { cost: rest.cost, melds: [meld.mask, ...rest.melds] };
    }
    known.set(key, best);
    return best;
  };
  return (mask) => {
    const { cost, melds: chosen } = plan(mask);
    const loose = members(chosen.reduce((rest, meld) => rest ^ meld, mask));
    const byRank = (group) => group.sort((a, b) => a.rank - b.rank);
    return { cost, loose, groups: [...chosen.map(members), loose].filter((group) => group.length).map(byRank) };
  };
}

const areNeighbours = (a, b) =>
  a.suit === b.suit ? a.rank !== b.rank && Math.min(Math.abs(a.rank - b.rank), Math.abs(strength(a) - strength(b))) <= 2 : a.rank === b.rank;

export const bestLayout = (judge, cards) => planner(judge, cards)((1 << cards.length) - 1);

// Of fourteen cards, the one to part with, and the layout of the rest. Loose cards that may yet meld are kept.
export function bestDiscard(judge, cards) {
  const layOut = planner(judge, cards);
  const choices = cards.map((card, i) => {
    const layout = layOut(((1 << cards.length) - 1) ^ (1 << i));
    const hopeful = layout.loose.filter((one) => layout.loose.some((other) => other !== one && areNeighbours(one, other)));
    return { card, ...layout, rating: layout.cost - hopeful.length + (judge.isJoker(card) && layout.cost > 0 ? 20 : 0) };
  });
  return choices.reduce((best, choice) => (choice.rating < best.rating ? choice : best));
}

export const wantsCard = (judge, cards, card) =>
  !judge.isJoker(card) && bestDiscard(judge, [...cards, card]).cost <= bestLayout(judge, cards).cost - LOOSE_CARD;
