const RANKS = ['A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];
const SUITS = ['SPADES', 'HEARTS', 'CLUBS', 'DIAMONDS'];
export const FULL_COUNT = 80;

// Two decks with a printed joker each. A card's `face` is its short name: "10H", "QS", "JOKER".
export function twoDecks() {
  const deck = SUITS.flatMap((suit) => RANKS.map((name, i) => ({ name, suit, rank: i + 1, face: name + suit[0] })));
  deck.push({ name: 'JOKER', suit: 'JOKER', rank: 0, face: 'JOKER' });
  return [1, 2].flatMap((number) => deck.map((card) => ({ ...card, id: `${card.face}-${number}` })));
}

export const strength = (card) => (card.rank === 1 ? 14 : card.rank);
export const sortingOrder = (card) => (card.rank ? SUITS.indexOf(card.suit) * 13 + card.rank : 53);

// Whether cards of one suit, none of them twice, lie within `length` consecutive ranks. An ace is low or high.
function fitRun(cards, length) {
  if (cards.some((card) => card.suit !== cards[0].suit) || new Set(cards.map((card) => card.rank)).size < cards.length) return false;
  const span = (ranks) => Math.max(...ranks) - Math.min(...ranks) + 1;
  return Math.min(span(cards.map((card) => card.rank)), span(cards.map(strength))) <= length;
}

// The rules of a game with this wild card.
export class Judge {
  constructor(wild) {
    this.wild = wild;
  }

  isJoker(card) {
    return card.rank === 0 || card.name === this.wild.name;
  }

  valueOf(card) {
    return this.isJoker(card) ? 0 : Math.min(strength(card), 10);
  }

  sumOf(cards) {
    return cards.reduce((sum, card) => sum + this.valueOf(card), 0);
  }

  // "pure", "sequence", "set", "jokers" (too few for a meld, but harmless) or null.
  kindOf(cards) {
    const naturals = cards.filter((card) => !this.isJoker(card));
    if (cards.length < 3) return naturals.length === 0 ? 'jokers' : null;
    if (cards.every((card) => card.rank) && fitRun(cards, cards.length)) return 'pure';
    if (cards.length <= 13 && (naturals.length === 0 || fitRun(naturals, cards.length))) return 'sequence';
    const suits = new Set(naturals.map((card) => card.suit));
    const isSet = cards.length <= 4 && suits.size === naturals.length && naturals.every((card) => card.rank === naturals[0].rank);
    return isSet ? 'set' : null;
  }

  // Other melds count only beside a pure sequence and a second sequence.
  judge(groups) {
    const kinds = groups.map((cards) => this.kindOf(cards));
    const count = (...wanted) => kinds.filter((kind) => wanted.includes(kind)).length;
    const hasPure = count('pure') > 0;
    const hasBoth = hasPure && count('pure', 'sequence') > 1;
    const names = { pure: 'Pure Sequence', sequence: 'Sequence', set: hasBoth ? 'Set' : 'Impure Set', jokers: 'Valid' };
    const verdicts = kinds.map((kind, i) => ({
      type: names[kind] ?? 'Invalid',
      points: kind === 'pure' || (kind && hasBoth) ? 0 : this.sumOf(groups[i]),
    }));
    const points = Math.min(FULL_COUNT, verdicts.reduce((sum, verdict) => sum + verdict.points, 0));
    const isValid = hasBoth && !kinds.includes(null);
    const melds = hasBoth ? count('pure', 'sequence', 'set') : 0;
    const hint = { pureSequence: hasPure, sequence: hasBoth, sequenceOrSetOnes: melds > 2 || isValid, sequenceOrSetTwo: melds > 3 || isValid, score: points };
    return { verdicts, points, isValid, hint };
  }
}
