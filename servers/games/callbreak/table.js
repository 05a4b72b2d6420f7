import { ensure } from '../../frame/index.js';
import { BoardRoom } from '../_board_game.js';
import { HAND_SIZE, allowedCards, newDeck, suggestBid, suggestCard, tenthsFor, winnerOf } from './rules.js';

// Seconds, each a little longer than what the client shows meanwhile.
const DEAL = 4.6;
const EARLY_TURN = 0.3;
const CARD_LANDS = 0.9;
const TRICK_LEAVES = 1.2;
const ROUND_BOARD = 3.4;
const HASTY_ROUND = 0.4;
const REMOVAL_SHOWS = 3;
const LAST_CARD = 0.6;
const CROSSES_TIMEOUT = 3;

// `thrown` cards have left the hand, and `collected` ones the table too.
const cardData = ({ name, type, priority, thrown = false, collected = false }) => ({
  name,
  type,
  priority,
  isThrowed: thrown,
  winCard: collected,
});

const handOf = (seat) => seat.cards.filter((card) => !card.thrown);

// The states after the search are 'bidding' and 'playing'. Between turns nobody is on turn.
export class Table extends BoardRoom {
  static game = 'callbreak';
  static retellsRoomOnReturn = true;
  resultEvent = 'gameResult';
  turnSeconds = this.server.options.turnSeconds ?? 15;
  round = 0;
  trick = [];

  sit(player) {
    return Object.assign(super.sit(player), { cards: [], bid: 0, tricks: 0, history: [], score: 0 });
  }

  playerData(seat) {
    const lastThrown = this.trick.find((card) => card.owner === seat);
    return {
      ...super.playerData(seat),
      isPlayerLeft: String(seat.left),
      roomID: this.id,
      uniqueIDForRoom: this.chooses('playerWithoutRoomId', 0.2) ? '' : this.code,
      order: seat.index,
      bid: seat.bid,
      points: seat.tricks,
      cards: seat.cards.map(cardData),
      lastThrowCard: lastThrown ? cardData(lastThrown) : null,
    };
  }

  mayLeaveOutWaitingTime() {
    return this.chooses('roomWithoutWaitingTime', 0.2);
  }

  roomData() {
    return {
      playersInRoomArray: this.seats.map((seat) => this.playerData(seat)),
      gameEntryFee: this.join.gameEntryFee,
      gamePrizeAmount: this.join.gamePrizeAmount,
      uniqueTimeStampForRoom: this.code,
      currentRound: String(this.round),
    };
  }

  choices() {
    const plays = this.turn && this.state === 'playing';
    return {
      enableBidSelection: this.turn !== null && this.state === 'bidding',
      canMoveCards: plays ? allowedCards(handOf(this.turn), this.trick).map(cardData) : [],
    };
  }

  snapshot() {
    const timeRemaining = this.turn ? Math.floor(this.turnTimer.remaining) : 0;
    const playerTurn = { playerID: (this.turn ?? this.leader ?? this.seats[0]).id, timeRemaining, ...this.choices() };
    return { ...this.roomData(), playerTurn };
  }

  resume(seat) {
    seat.send('reconnectToGame', this.snapshot());
  }

  begin() {
    const deck = this.random.shuffle(newDeck());
    this.leader = this.playing[this.round++ % this.playing.length];
    this.state = 'bidding';
    for (const seat of this.seats) {
      const cards = seat.left ? [] : deck.splice(0, HAND_SIZE).map((card) => ({ ...card, owner: seat }));
      Object.assign(seat, { cards, bid: 0, tricks: 0 });
    }
    const deal = this.roomData();
    // The round is only news: the client counts its deals.
    if (this.chooses('dealWithoutRound', 0.2)) delete deal.currentRound;
    this.broadcast('cardDistribute', deal);
    this.dealtAt = this.server.clock.now;
    // A server need not wait for the client to lay out the hands before the first turn of the round.
    const wait = this.chooses('turnDuringDeal', 0.3) ? EARLY_TURN : DEAL;
    this.timers.after(wait, () => this.passTurn());
  }

  // Turns

  endTurn() {
    this.turnTimer?.cancel();
    this.autoPlay?.cancel();
    this.turn = null;
  }

  // To the first seat from the leader on that has still to bid, or to play to this trick.
  passTurn() {
    this.endTurn();
    const fromLeader = [...this.seats.slice(this.leader.index), ...this.seats.slice(0, this.leader.index)];
    const waiting = fromLeader.filter((seat) => !seat.left && !this.trick.some((card) => card.owner === seat));
    const bidder = waiting.find((seat) => seat.bid === 0);
    this.state = bidder ? 'bidding' : 'playing';
    if (waiting.length) this.giveTurn(bidder ?? waiting[0]);
    else this.timers.after(CARD_LANDS, () => this.awardTrick());
  }

  giveTurn(seat) {
    this.turn = seat;
    this.turnTimer = this.timers.after(this.turnSeconds, () => this.missTurn());
    this.announceTurn();
    // A client does not let its player drag the last card.
    let delay = handOf(seat).length === 1 ? LAST_CARD : seat.isBot && this.random.between(0.7, 1.3);
    // An opponent's card thrown before the client has laid out the hands is laid back into its hand by the layout.
    const layoutLeft = DEAL - (this.server.clock.now - this.dealtAt);
    if (seat.isBot && this.state === 'playing' && layoutLeft > 0 && !this.chooses('cardDuringDeal', 0.3)) {
      delay = Math.max(delay, layoutLeft);
    }
    if (delay) this.autoPlay = this.timers.after(delay, () => this.actFor(seat));
  }

  announceTurn() {
    const seconds = String(Math.floor(this.turnTimer.remaining));
    this.broadcast('turn', {
      turnPlayerID: this.turn.id,
      turnPlayerName: this.turn.name,
      turnTimerDuration: seconds,
      turnTimerCurrentSeconds: seconds,
      ...this.choices(),
      winCard: winnerOf(this.trick)?.priority ?? 0,
    });
  }

  // A server may leave a bid or a card unanswered and only say again whose turn it is.
  refuses() {
    if (this.turnTimer.remaining <= 4 || !this.chooses('turnAgain', 0.2)) return false;
    this.server.attendance.moveDeclined(this.turn.id);
    this.announceTurn();
    return true;
  }

  suggestionFor(seat) {
    return this.state === 'bidding' ? suggestBid(seat.cards, this.playing.length) : suggestCard(handOf(seat), this.trick);
  }

  actFor(seat) {
    if (this.state === 'bidding') this.placeBid(seat, this.suggestionFor(seat));
    else this.throwCard(seat, this.suggestionFor(seat));
  }

  missTurn() {
    const seat = this.turn;
    seat.missedAt = this.server.clock.now;
    if (!seat.isBot) this.server.attendance.turnMissed(seat.id, this.server.clock.now - this.turnSeconds);
    const remainingAutoChances = Math.max(this.allowedSkips - ++seat.skips, 0);
    const bidsFor = this.state === 'bidding' && remainingAutoChances > 0;
    // Nothing orders the count of a missed turn and the bid made for it.
    const bidFirst = bidsFor && this.chooses('autoBidFirst', 0.3);
    if (bidFirst) this.broadcast('autoSelectBid', this.bidData(seat, this.suggestionFor(seat)));
    this.broadcast('autoPlayChance', { playerID: seat.id, remainingAutoChances });
    if (remainingAutoChances === 0) return this.remove(seat);
    if (bidsFor && !bidFirst) this.broadcast('autoSelectBid', this.bidData(seat, this.suggestionFor(seat)));
    this.actFor(seat);
  }

  // False for a move that crossed its timeout, or the end of the match, on the wire.
  mayAct(seat, state) {
    const onTurn = seat === this.turn && this.state === state;
    if (this.state === 'over' || (!onTurn && this.server.clock.now - seat.missedAt < CROSSES_TIMEOUT)) return false;
    ensure(onTurn, `acted out of turn while ${this.state}`);
    return true;
  }

  // Bids

  bid(seat, { bidValue, round }) {
    if (!this.mayAct(seat, 'bidding')) return;
    ensure(round === this.round, `bid for round ${round} in round ${this.round}`);
    if (!this.refuses()) this.placeBid(seat, bidValue);
  }

  bidData(seat, bidValue) {
    return { roomID: this.id, playerID: seat.id, bidValue, round: this.round };
  }

  placeBid(seat, bidValue) {
    seat.bid = bidValue;
    this.broadcast('selectBidStatus', this.bidData(seat, bidValue));
    this.passTurn();
  }

  // Tricks

  play(seat, { type, name, priority }) {
    if (!this.mayAct(seat, 'playing')) return;
    const card = allowedCards(handOf(seat), this.trick).find((held) => held.type === type && held.name === name);
    ensure(card, `the ${name} of ${type} may not be played`);
    ensure(priority === card.priority, `the ${name} of ${type} was not dealt with priority ${priority}`);
    if (!this.refuses()) this.throwCard(seat, card, { played: true });
  }

  // `played`: the seat's player dropped this card; the server did not play it for them.
  throwCard(seat, card, { played = false } = {}) {
    const { type, name, priority } = card;
    card.thrown = true;
    this.trick.push(card);
    const record = { roomID: this.id, playerID: seat.id, type, name, priority, isThrowed: true };
    // The thrower has the card in the middle already, and the next turn and the card are news with no fixed order.
    const except = played && this.chooses('noOwnCardEcho', 0.3) ? seat : undefined;
    if (this.chooses('turnBeforeCard', 0.3)) {
      this.passTurn();
      this.broadcast('cardThrown', record, { except });
    } else {
      this.broadcast('cardThrown', record, { except });
      this.passTurn();
    }
  }

  awardTrick() {
    const { name, type, priority, owner } = winnerOf(this.trick.filter((card) => !card.owner.left));
    for (const card of this.trick.splice(0)) card.collected = true;
    this.leader = owner;
    const win = { name, type, priority, playerID: owner.id, points: ++owner.tricks };
    const more = handOf(owner).length > 0;
    // The lead of the next trick may be given before the news of who took this one.
    if (more && this.chooses('turnBeforeWinCard', 0.3)) {
      this.passTurn();
      return this.broadcast('winCard', win);
    }
    this.broadcast('winCard', win);
    this.timers.after(TRICK_LEAVES, () => (more ? this.passTurn() : this.scoreRound()));
  }

  scoreRound() {
    for (const seat of this.seats) {
      const tenths = seat.left ? 0 : tenthsFor(seat.bid, seat.tricks);
      seat.history.push({ round: this.round, bid: seat.bid, points: tenths / 10 });
      seat.score = (Math.round(seat.score * 10) + tenths) / 10;
      Object.assign(seat, { bid: 0, tricks: 0 });
    }
    this.broadcast('roundHistory', {
      playersInRoundArray: this.seats.map((seat) => ({
        roomID: this.id,
        playerID: seat.id,
        playerAvatarImgName: seat.avatar,
        roundsDetail: seat.history,
        overallPoints: seat.score,
      })),
    });
    // How long the round board stands before the next deal or the result is the server's own.
    const wait = this.chooses('hastyRounds', 0.3) ? HASTY_ROUND : ROUND_BOARD;
    this.timers.after(wait, () => (this.round < this.join.totalRound ? this.begin() : this.settle()));
  }

  // The end

  // The leaver's client goes back to the host on its own "gameLeave", which a server need not send.
  leave(seat) {
    const notice = { roomID: this.id, playerID: seat.id };
    if (!this.chooses('quietLeave', 0.5)) seat.send('gameLeave', notice);
    if (this.state === 'over' || seat.left) return;
    if (this.state === 'searching') return this.giveUp();
    this.broadcast('gameLeave', notice, { except: seat });
    this.remove(seat);
  }

  remove(seat) {
    seat.left = true;
    if (this.playing.length === 1 || this.playing.every((other) => other.isBot)) this.settle(REMOVAL_SHOWS);
    else if (seat === this.turn) this.passTurn();
  }

  settle(after = 0) {
    const ranking = [...this.playing].sort((a, b) => b.score - a.score);
    const leaders = ranking.filter((seat) => seat.score === ranking[0].score);
    const tied = leaders.length > 1;
    this.finish(tied ? leaders : ranking, { tied, after });
  }

  resultOf(seat) {
    const common = super.resultOf(seat);
    const { gameEntryFee, gamePrizeAmount } = this.join;
    const own = { rank: Number(common.rank), myScore: seat.score, playerWonAmount: String(this.prizeOf(seat)) };
    return { ...common, ...own, gameEntryFee, gamePrizeAmount };
  }
}
