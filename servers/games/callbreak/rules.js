// The cards, the rules of a trick, the score, and how an opponent chooses. A trick is a list of cards, the lead first.
const TRUMP = 'spades';
const SUITS = [TRUMP, 'hearts', 'clubs', 'diamonds'];
const RANKS = ['2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K', 'A'];

export const HAND_SIZE = 13;

export const newDeck = () => SUITS.flatMap((type) => RANKS.map((name, i) => ({ name, type, priority: i + 2 })));

const beats = (card, best) => (card.type === best.type ? card.priority > best.priority : card.type === TRUMP);

export const winnerOf = (trick) => trick.reduce((best, card) => (beats(card, best) ? card : best), trick[0]);

// Follow suit, and beat the table if you can. Without the suit, trump if that would win; otherwise anything goes.
export function allowedCards(hand, trick) {
  if (trick.length === 0) return hand;
  const following = hand.filter((card) => card.type === trick[0].type);
  const candidates = following.length ? following : hand;
  const winning = candidates.filter((card) => beats(card, winnerOf(trick)));
  return winning.length ? winning : candidates;
}

// In tenths of a point, so that sums stay exact.
export const tenthsFor = (bid, tricks) => (tricks >= bid ? 10 * bid + tricks - bid : -10 * bid);

export function suggestBid(hand, players) {
  const worth = ({ type, priority }) => Math.max(0, (priority - 11) / 3) + (type === TRUMP ? 0.25 : 0);
  const tricks = (hand.reduce((sum, card) => sum + worth(card), 0) * 4) / players;
  return Math.min(Math.max(Math.floor(tricks), 1), 8);
}

// Leads its highest side card, and otherwise spends as little as the rules let it.
export function suggestCard(hand, trick) {
  const cost = ({ type, priority }) => priority + (type === TRUMP ? 13 : 0);
  const choices = [...allowedCards(hand, trick)].sort((a, b) => cost(a) - cost(b));
  return (trick.length === 0 && choices.findLast((card) => card.type !== TRUMP)) || choices[0];
}
