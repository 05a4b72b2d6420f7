import { Room, Timers, ensure } from '../../frame/index.js';
import { FULL_COUNT, Judge, sortingOrder, strength, twoDecks } from './cards.js';
import { bestDiscard, bestLayout, wantsCard } from './opponent.js';
import * as records from './records.js';

// Seconds.
const TOSS = 9;
const DEAL = 4;
const BETWEEN_TURNS = 0.6;
const SUBMIT = 30;

export const MODES = { points: 'Points Rummy', pool: 'Pool Rummy', deals: 'Deals Rummy', practice: 'Points Rummy' };

// One deal, through the phases "waiting", "toss", "play", "submit" and "over".
//
// Options: `turnSeconds`, `waitSeconds` (until the opponents sit down), `maxGroups`, `first` (the seat that wins the
// toss), and for a prepared deal, as faces: `wild`, `open`, `draws` ("AS 10H", the first on top) and `hands`
// (by seat, "AS 2S 3S | 9H 9C").
export class Table extends Room {
  phase = 'waiting';
  turn = null; // none between two turns
  picked = null;
  turnCount = 0;
  reshuffles = 0;
  open = [];

  constructor(server, user, launch) {
    super(server, { id: user.gameContestID, size: Number(user.gameMaxPlayerLimit), humans: launch.humans });
    ensure(this.size >= 2 && this.size <= 6, `a table of ${this.size}`);
    const { options } = server;
    this.options = options;
    this.mode = launch.mode;
    this.gameMode = user.gameMode;
    this.gameModeIndex = { pool: '2', deals: '3' }[this.mode] ?? '1';
    this.rummyMode = this.mode === 'practice' ? 'Practice' : 'Cash';
    this.fee = Number(user.gameEntryFee);
    this.pointValue = this.fee / FULL_COUNT;
    this.chances = Number(user.noOfAutoPlayChances);
    this.turnSeconds = options.turnSeconds ?? 30;
    this.maxGroups = options.maxGroups ?? 6;
    this.number = String(this.random.int(10000000, 99999999));
    this.turnTimers = new Timers(server.clock);
    this.closed = this.random.shuffle(twoDecks());
    this.wild = this.#take(options.wild ?? this.closed.find((card) => card.rank).face);
    this.judge = new Judge(this.wild);
    this.leanCards = server.choices.take('rummy.cardsWithoutFlags');
    this.patience = this.timers.after(Number(user.waitingTimerInitialTime), () => {
      this.phase = 'unmatched';
      this.broadcast('playersNotMatched');
    });
  }

  get playing() {
    return this.seats.filter((seat) => !seat.dropped);
  }

  keyOf(seat) {
    const random = this.random.fork(seat.id);
    seat.keyLength ??= this.server.choices.take('rummy.longKey') ? 24 : 16;
    return Array.from({ length: seat.keyLength }, () => random.pick('abcdefghijklmnopqrstuvwxyz')).join('');
  }

  // The key goes out with the toss, and again to a player who comes back, unless the server waits to be asked.
  offerKey(seat) {
    if (!this.server.choices.take('rummy.keyOnlyWhenAsked')) seat.send('playerEncKey', this.keyOf(seat));
  }

  answerKeyRequest(seat) {
    const late = this.server.choices.amount('rummy.keyOnlyWhenAsked', 3);
    if (late > 0) this.timers.after(late, () => seat.send('playerEncKey', this.keyOf(seat)));
    else seat.send('playerEncKey', this.keyOf(seat));
  }

  #take(face) {
    const at = this.closed.findIndex((card) => card.face === face);
    ensure(at >= 0, `no ${face} is left to deal`);
    return this.closed.splice(at, 1)[0];
  }

  #takeAll(faces = '') {
    return faces.split(' ').filter(Boolean).map((face) => this.#take(face));
  }

  announceRoom(to = this) {
    const record = { playersInRoomList: records.playerRecords(this), waitingTimerTime: Math.ceil(this.patience.remaining), roomNumberId: this.number };
    return to === this ? this.broadcast('roomJoined', record) : to.send('roomJoined', record);
  }

  welcome() {
    this.announceRoom();
    if (!this.everyoneArrived) return;
    this.timers.after(this.options.waitSeconds ?? 3, () => this.phase === 'waiting' && this.toss());
  }

  toss() {
    this.patience.cancel();
    this.fillWithBots();
    this.phase = 'toss';
    const oneOfEachRank = new Map(this.random.shuffle(twoDecks()).filter((card) => card.rank).map((card) => [card.rank, card]));
    const drawn = [...oneOfEachRank.values()].slice(0, this.size).sort((a, b) => strength(b) - strength(a));
    this.first = this.seats[this.options.first] ?? this.random.pick(this.seats);
    for (const seat of this.seats) {
      Object.assign(seat, { tossCard: seat === this.first ? drawn.shift() : drawn.pop(), missed: 0, turns: 0 });
      ensure(seat.wallet.debit(this.fee), `${seat.id} cannot pay the entry fee`);
    }
    for (const seat of this.seats) if (!seat.isBot) this.offerKey(seat);
    this.broadcast('toss', records.tossRecord(this, !this.server.choices.take('rummy.tossWithoutWinner')));
    this.deadline = this.timers.after(TOSS, () => this.deal());
  }

  deal() {
    const { hands = [], open, draws } = this.options;
    const prepared = hands.map((hand) => hand && hand.split('|').map((faces) => this.#takeAll(faces)));
    const [firstOpen, drawn] = [this.#takeAll(open), this.#takeAll(draws)];
    for (const seat of this.seats) {
      const bySuit = () => {
        const cards = this.closed.splice(-13).sort((a, b) => sortingOrder(a) - sortingOrder(b));
        return [...new Set(cards.map((card) => card.suit))].map((suit) => cards.filter((card) => card.suit === suit));
      };
      seat.groups = prepared[seat.index] || bySuit();
      seat.everHeld = new Set(seat.groups.flat().map((card) => card.id));
    }
    this.open = firstOpen.length ? firstOpen : [this.closed.pop()];
    this.closed.push(...drawn.reverse());

    this.phase = 'play';
    // The hand must come before the start, and the wild card before the hand, which is marked by it; the open pile
    // may follow them all.
    const pileAfterStart = this.server.choices.take('rummy.pileAfterStart');
    this.broadcast('wildCard', records.cardRecord(this, this.wild));
    if (!pileAfterStart) this.broadcast('discard_result', records.pileRecord(this));
    this.broadcast('myCards', (seat) => records.groupsRecord(this, seat.groups));
    this.broadcast('startGame');
    if (pileAfterStart) this.broadcast('discard_result', records.pileRecord(this));
    this.broadcast('hint', (seat) => this.judge.judge(seat.groups).hint);
    const again = this.server.choices.amount('rummy.startGameTwice', DEAL + 6);
    if (again > 0) this.timers.after(again, () => this.phase === 'play' && this.broadcast('startGame'));
    this.turnTimers.after(DEAL, () => this.beginTurn(this.first.dropped ? this.#after(this.first) : this.first));
  }

  #after(seat) {
    return this.nextSeat(seat, (other) => !other.dropped);
  }

  beginTurn(seat) {
    if (this.closed.length === 0) {
      this.closed = this.random.shuffle(this.open.splice(0, this.open.length - 1));
      this.reshuffles++;
      this.broadcast('discard_result', records.pileRecord(this));
    }
    Object.assign(this, { turn: seat, picked: null, turnCount: this.turnCount + 1 });
    this.broadcast('turn', this.turnRecord());
    this.deadline = this.turnTimers.after(this.turnSeconds, () => this.autoplay(seat));
    this.turnData = null;
    if (seat.isBot) return void this.turnTimers.after(1.2, () => this.playFor(seat));
    const turnData = (this.turnData = {
      turnPlayerID: seat.id,
      currentAutoplayChances: seat.missed,
      maxAutoplayChances: this.chances,
      cardPickingDroppingEnabled: true,
      closeDeckAnimation: true,
      openDeckAnimation: !this.judge.isJoker(this.open.at(-1)),
      openDeckCard: records.cardRecord(this, this.open.at(-1)),
      closeDeckCard: records.cardRecord(this, this.closed.at(-1)),
    });
    seat.send('myTurnData', turnData, { key: this.keyOf(seat) });
  }

  turnRecord() {
    return { turnPlayerID: this.turn.id, timerMaxTime: this.turnSeconds, turnCount: this.turnCount };
  }

  // The running turn, announced once more, as a server may do to bring a table up to date: the same player and count,
  // and to that player the turn data that began it, before the pick or after it.
  announceTurnAgain(to = this) {
    if (this.phase !== 'play' || !this.turn) return;
    const send = to === this ? (...args) => this.broadcast(...args) : (...args) => to.send(...args);
    send('turn', this.turnRecord());
    if (this.turnData && (to === this || to === this.turn)) {
      this.turn.send('myTurnData', this.turnData, { key: this.keyOf(this.turn) });
    }
  }

  endTurn(seat, pause = BETWEEN_TURNS) {
    this.turnTimers.cancelAll();
    this.turn = this.picked = null;
    this.turnTimers.after(pause, () => (this.playing.length > 1 ? this.beginTurn(this.#after(seat)) : this.finish()));
  }

  async playFor(seat) {
    this.pick(seat, wantsCard(this.judge, seat.groups.flat(), this.open.at(-1)) ? 'openDeck' : 'closedDeck');
    await this.turnTimers.sleep(1.4);
    const { card, groups } = bestDiscard(this.judge, seat.groups.flat());
    seat.groups = [...groups, [card]];
    return this.judge.judge(groups).isValid ? this.declare(seat, card) : this.discard(seat, card);
  }

  pick(seat, deck) {
    if (this.picked) return seat.send('cardAlreadyPicked');
    if (deck === 'openDeck' && this.judge.isJoker(this.open.at(-1))) return seat.send('cannotPickJokerBuzzer');
    const card = (this.picked = (deck === 'openDeck' ? this.open : this.closed).pop());
    seat.everHeld.add(card.id);
    if (seat.groups.length < this.maxGroups) seat.groups.push([]);
    seat.groups.at(-1).push(card);
    // The picker has the card in hand already; nothing says that the news of it comes back.
    const echo = !this.server.choices.take('rummy.noPickEcho');
    this.broadcast('pickedCard', (to) => ({
      pickedCard: records.cardRecord(this, (to === seat || deck === 'openDeck') && card),
      pickedCardPlayerID: seat.id,
      pickedCardDeck: deck,
      closeDeckAnimation: false,
      openDeckAnimation: true,
    }), { except: echo ? undefined : seat });
    if (this.server.choices.take('rummy.turnAgain', 0.2)) this.announceTurnAgain();
  }

  #giveUp(seat, card) {
    seat.groups = seat.groups.map((cards) => cards.filter((other) => other !== card)).filter((cards) => cards.length);
  }

  // Takes over the client's grouping of the cards that the seat holds. One that is on its way out stays apart.
  regroup(seat, listed) {
    const held = new Map(seat.groups.flat().map((card) => [card.id, card]));
    ensure(new Set(listed.map((card) => card.cardId)).size === listed.length, 'a card is listed twice');
    const groups = [];
    for (const { cardId, groupNo, cardPlacementIndex } of listed) {
      ensure(seat.everHeld.has(cardId), `${cardId} was never in this hand`);
      ensure(groupNo === groups.length - 1 || groupNo === groups.length, 'the groups are not numbered in order');
      groups[groupNo] ??= [];
      ensure(cardPlacementIndex === groups[groupNo].length, `${cardId} is not numbered by its place`);
      groups[groupNo].push(held.get(cardId));
      held.delete(cardId);
    }
    const kept = groups.map((cards) => cards.filter(Boolean)).filter((cards) => cards.length);
    seat.groups = held.size ? [...kept, [...held.values()]] : kept;
    return kept;
  }

  discard(seat, card) {
    this.#giveUp(seat, card);
    this.open.push(card);
    Object.assign(seat, { missed: 0, turns: seat.turns + 1 });
    const record = { discardedCard: records.cardRecord(this, card), gameContestID: this.id, playerID: seat.id };
    this.broadcast('discardedCard', record, { except: seat });
    this.endTurn(seat);
  }

  autoplay(seat) {
    if (!seat.isBot) this.server.attendance.turnMissed(seat.id, this.server.clock.now - this.turnSeconds);
    const card = this.picked ?? this.closed.pop();
    this.#giveUp(seat, card);
    this.open.push(card);
    const isOut = ++seat.missed >= this.chances;
    seat.autoplays = (seat.autoplays ?? 0) + 1;
    this.broadcast('autoPlayEnabled', {
      card: records.cardRecord(this, card),
      turnPlayerID: seat.id,
      gameContestID: this.id,
      maxAutoPlayTurns: String(this.chances),
      playerAutoPlayTurnLeft: String(seat.missed),
      isPlayerDropped: String(isOut),
      isCardPicked: String(this.picked !== null),
      currentTimerTime: '0',
    });
    if (isOut) this.#markDropped(seat, 40);
    this.endTurn(seat, 1.2);
  }

  #markDropped(seat, points) {
    Object.assign(seat, { dropped: true, points });
    this.broadcast('playerDropped', seat.id);
  }

  leave(seat) {
    if (this.phase !== 'play' || seat.dropped) return;
    this.#markDropped(seat, seat.turns ? 40 : 20);
    if (this.turn === seat) this.endTurn(seat);
    else if (this.playing.length === 1) this.finish();
  }

  declare(seat, card) {
    this.#giveUp(seat, card);
    const { isValid } = this.judge.judge(seat.groups);
    this.broadcast('declaredCard', (to) => ({
      card: records.cardRecord(this, card),
      turnPlayerID: seat.id,
      gameContestID: this.id,
      playerName: seat.name,
      currentSubmitTimerSeconds: String(SUBMIT),
      points: isValid ? 0 : FULL_COUNT,
      isValidDeclaration: isValid,
      playerGroupCards: to === seat ? this.server.seal(records.groupsRecord(this, seat.groups), this.keyOf(seat)) : '',
    }));
    if (!isValid) {
      this.closed.unshift(card);
      seat.misdeclared = true;
      this.#markDropped(seat, FULL_COUNT);
      return this.endTurn(seat, 3);
    }

    this.turnTimers.cancelAll();
    Object.assign(this, { phase: 'submit', declarer: seat, declaredCard: card });
    this.broadcast('submitYourCards');
    this.deadline = this.turnTimers.after(SUBMIT, () => this.finish());
    for (const bot of this.playing.filter((other) => other.isBot)) this.turnTimers.after(4, () => this.submit(bot));
  }

  submit(seat) {
    seat.submitted = true;
    if (!this.server.choices.take('rummy.noSubmitNotice')) seat.send('cardsAlreadySubmitted');
    if (this.playing.every((other) => other.submitted)) this.turnTimers.after(1.5, () => this.finish());
  }

  finish() {
    this.turnTimers.cancelAll();
    this.phase = 'over';
    const winner = this.declarer ?? this.playing[0];
    for (const seat of this.playing) {
      // Whoever has not submitted gets the best layout of their cards.
      seat.wasArranged = seat !== winner && !seat.isBot && !seat.submitted;
      if (seat !== winner && (seat.isBot || seat.wasArranged)) seat.groups = bestLayout(this.judge, seat.groups.flat()).groups;
      seat.points = seat === winner ? 0 : Math.max(2, this.judge.judge(seat.groups).points);
    }

    // In a points game a loser pays by the point; in the others the winner takes the pot.
    const stakeOf = (seat) => (this.gameModeIndex === '1' ? seat.points * this.pointValue : this.fee);
    const pot = this.seats.reduce((sum, seat) => sum + stakeOf(seat), 0);
    [...this.seats].sort((a, b) => a.points - b.points).forEach((seat, i) => {
      Object.assign(seat, { rank: i + 1, winnings: seat === winner ? Math.round(pot * 90) / 100 : 0 });
      seat.wallet.credit(this.fee - stakeOf(seat) + seat.winnings);
    });
    this.broadcast('gameOver', records.resultsRecord(this));
    const again = this.server.choices.amount('rummy.gameOverTwice', 3);
    if (again > 0) this.timers.after(again, () => this.broadcast('gameOver', records.resultsRecord(this)));
  }
}
