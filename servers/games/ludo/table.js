import { Room, Timers, ensure } from '../../frame/index.js';
import * as records from './records.js';
import {
  BASES, HOME, IN_BASE, acrossFrom, basesFor, bestToken, emptyBaseFor, movableTokens, pathOf, progressOf, targetOf,
  victimAt,
} from './rules.js';

// Seconds. The first three follow the client's animations.
const ROLL = 0.55;
const STEP = 0.19;
const STEP_BACK = 0.07;
const THINK = 0.5;
const PAUSE = 0.45;
const LEAST_TO_CHOOSE = 3;
const DRY_ROLLS = 2; // a player with no token out gets a six after so many

// Every order of `count` seat indexes, the plain one first.
function orders(count) {
  if (count === 0) return [[]];
  const last = count - 1;
  const inserted = (order) => Array.from({ length: count }, (_, at) => [...order.slice(0, at), last, ...order.slice(at)]);
  return orders(count - 1).flatMap(inserted).sort((a, b) => a.join().localeCompare(b.join()));
}

// One match. Classic: tokens open with a six, and players are ranked as they bring all of them home. Quick: tokens start
// open, and the first one home wins. Moves and timer: tokens start open, and the best score wins.
export class Table extends Room {
  phase = 'waiting'; // then 'playing' and 'over', or 'unmatched'
  turn = null;
  isTied = false;
  isLastRound = false;
  hasShrunk = false; // an opponent has left the lobby once
  missedTurns = 0; // of people: the turns that the table played for them
  turnTimers = new Timers(this.server.clock);

  constructor(server, { terms, ...room }) {
    super(server, room);
    this.terms = terms;
    this.script = [...(server.options.dice ?? [])];
    const first = server.options.base ?? this.random.pick(BASES);
    const besides = (plain) => [plain, ...BASES.filter((base) => base !== first && base !== plain)];
    const empty = this.size === 3 ? this.choices.pick('ludo.emptyBase', besides(emptyBaseFor(first))) : undefined;
    const partner = this.size === 2 ? this.choices.pick('ludo.partnerBase', besides(acrossFrom(first))) : undefined;
    ensure(empty !== first && partner !== first, 'the first seat has no base');
    this.bases = basesFor(this.size, first, { empty, partner });
    this.waitingTimer = this.timers.after(terms.waitingSeconds, () => this.full || this.giveUp());
  }

  get choices() {
    return this.server.choices;
  }

  get isScored() {
    return ['moves', 'timer'].includes(this.terms.mode);
  }

  get startIndex() {
    return this.terms.mode === 'classic' ? IN_BASE : 0;
  }

  get contenders() {
    return this.seats.filter((seat) => !seat.left && seat.rank === 0);
  }

  get secondsLeft() {
    return this.clock && !this.isLastRound ? this.clock.remaining : 0;
  }

  sit(player) {
    const seat = super.sit(player);
    const base = this.bases[seat.index];
    const places = this.server.options.places?.[seat.id] ?? [];
    const recent = Array.from({ length: 5 }, () => this.random.pick(['W', 'L']));
    return Object.assign(seat, {
      base,
      path: pathOf(base),
      tokens: Array.from({ length: this.terms.tokens }, (_, i) => ({ id: `${seat.id}-${i}`, seat, index: places[i] ?? this.startIndex })),
      chances: this.terms.chances,
      movesLeft: this.terms.moves,
      score: 0,
      rank: 0,
      lastRoll: 0,
      dryRolls: 0,
      profile: {
        TotalGames: this.random.int(12, 480),
        winingPercetage: `${this.random.int(35, 68)}%`,
        doj: `${this.random.pick(['Jan', 'Apr', 'Aug', 'Nov'])} ${this.random.int(2021, 2024)}`,
        lastFiveGameStatus: recent,
      },
    });
  }

  // Before the game

  welcome() {
    this.broadcast('roomJoined', records.roomJoinedRecord(this));
    if (this.full) this.timers.after(2, () => this.start());
    else if (this.everyoneArrived && !this.server.options.noOpponents) this.timers.after(1, () => this.addOpponent());
  }

  addOpponent() {
    const bot = this.addBot();
    this.welcome();
    if (this.full || this.hasShrunk || !this.choices.take('ludo.lobbyShrinks')) return;
    this.hasShrunk = true;
    this.timers.after(0.5, () => this.phase === 'waiting' && this.seats.at(-1) === bot && this.standUp(bot));
  }

  // An opponent who came leaves the lobby again before the game.
  standUp(seat) {
    this.seats.pop();
    seat.player.seat = null;
    this.broadcast('roomJoined', records.roomJoinedRecord(this));
  }

  welcomeBack(seat) {
    if (this.phase === 'unmatched') return seat.send('playerCannotJoin');
    if (this.phase === 'over') return this.tell(seat, 'gameAlreadyCompleted', records.resultRecord(seat));
    if (this.phase === 'waiting') {
      this.tell(seat, 'waitingReconnection', records.waitingRecord(this, seat));
      if (!this.choices.take('ludo.silentLobbyOnReturn')) this.tell(seat, 'roomJoined', records.roomJoinedRecord(this));
      return;
    }
    if (seat.left) return seat.send('waitForGameOver');
    this.tell(seat, 'reconnection', records.snapshotRecord(this, seat));
    if (this.choices.take('ludo.ranksAfterSnapshot')) {
      for (const { id, rank } of this.seats.filter((other) => other.rank > 0)) {
        this.tell(seat, 'sendPlayerRankData', { playerID: id, roomID: this.id, rank: String(rank) });
      }
    }
    if (this.turn?.step === 'move' && this.choices.take('ludo.movableAfterSnapshot')) {
      this.tell(seat, 'playerMovableTokens', this.movableRecord());
      this.turn.offeredTo = seat.player.client;
    }
    if (this.choices.take('ludo.roomJoinedLate')) this.tell(seat, 'roomJoined', records.roomJoinedRecord(this));
  }

  // What goes to one seat, as the server chooses to write it.
  tell(seat, event, data) {
    seat.send(event, this.written(event, data, seat));
  }

  broadcast(event, data, options) {
    super.broadcast(event, (seat) => this.written(event, typeof data === 'function' ? data(seat) : data, seat), options);
    if (this.phase === 'playing') this.snapshotUnasked();
  }

  // A snapshot may come while the connection lasts, between any two events.
  snapshotUnasked() {
    for (const seat of this.seats.filter((other) => !other.isBot && !other.left && other.player.connected)) {
      const delay = this.choices.amount('ludo.snapshotUnasked', 1, 0.02);
      if (delay <= 0) continue;
      this.timers.after(delay, () => {
        if (this.phase !== 'playing' || !seat.player.connected) return;
        this.tell(seat, 'reconnection', records.snapshotRecord(this, seat));
      });
    }
  }

  written(event, data, seat) {
    if (data === null || typeof data !== 'object') return data;
    let record = this.spared(event, this.tokensOffBeforeRoll(event, data), seat);
    const without = (key) => {
      const { [key]: _, ...rest } = record;
      record = rest;
    };
    if (event === 'startGame' && this.choices.take('ludo.startWithoutRoom', 0.3)) without('roomID');
    if (event === 'roomJoined' && this.choices.take('ludo.lobbyWithoutTimer', 0.3)) without('waitingTimerTime');
    for (const key of ['playersInRoom', 'playersInRoomList']) {
      if (Array.isArray(record[key])) record = { ...record, [key]: this.listed(record[key]) };
    }
    const how = this.choices.pick('ludo.keysLeftOut', ['kept', 'absent', 'null'], 0.3);
    return how === 'kept' ? record : records.leaveOut(event, record, how);
  }

  // Before its roll no token of the turn may move: a turn or a snapshot may say so, and leave it to the offer.
  tokensOffBeforeRoll(event, data) {
    const flag = { turn: ['isDiceActive', 'aretokenActive'], reconnection: ['diceEnabled', 'tokenEnabled'] }[event];
    if (!flag || data[flag[0]] !== 'true' || !this.choices.take('ludo.tokensOffBeforeRoll', 0.3)) return data;
    return { ...data, [flag[1]]: 'false' };
  }

  // A record without one key that the client reads but can do without: the value it knows already, or the default of
  // its field, serves. Forced, the choice names the key, or the key and "=null" for a text sent as null.
  spared(event, data, seat) {
    const keys = records.spareKeys(event, data, { seat, mode: this.terms.mode });
    if (keys.length === 0) return data;
    const items = ['kept', ...keys.flatMap((key) => typeof data[key] === 'string' ? [key, `${key}=null`] : [key])];
    const item = this.choices.pick('ludo.spareKeyLeftOut', items, 0.2);
    const [key, how] = item.split('=');
    if (item === 'kept' || !keys.includes(key)) return data;
    const { [key]: _, ...rest } = data;
    return how === 'null' ? { ...rest, [key]: null } : rest;
  }

  // The players in any order, not only clockwise from the first seat. A forced order is a list of seat indexes.
  listed(players) {
    if (players.length < 2) return players;
    const order = this.choices.pick('ludo.playersOutOfOrder', orders(players.length), 0.3);
    return order.length === players.length ? order.map((index) => players[index]) : players;
  }

  giveUp() {
    this.phase = 'unmatched';
    this.timers.cancelAll();
    if (!this.terms.tournament) return this.broadcast('playersNotMatched');
    const { roundCount, isTournament, ...next } = records.tournamentRecord(this);
    const outcome = { isPlayerQualified: true, apiNotWorking: false, isTournamentOver: false, rank: '1', winAmount: '0' };
    this.broadcast('tounamentPlayerNotMatched', { roomID: this.id, round_count: roundCount, ...next, ...outcome });
  }

  start() {
    this.phase = 'playing';
    this.broadcast('startGame', { ...records.termsRecord(this), playersInRoom: this.seats.map(records.seatRecord) });
    for (const seat of this.seats.filter((other) => !other.isBot)) {
      if (this.choices.take('ludo.roomJoinedLate')) this.tell(seat, 'roomJoined', records.roomJoinedRecord(this));
    }
    if (this.terms.mode === 'timer') this.clock = this.timers.after(this.terms.seconds, () => this.callLastRound());
    this.timers.every(15, () => this.broadcast('serverDateTime', records.timeRecord(this.server.clock.unixMs)));
    this.turnTimers.after(1, () => this.isDecided() ? this.finish() : this.beginTurn(this.contenders[0]));
  }

  // The round is played out, so that everyone has had as many turns.
  callLastRound() {
    this.isLastRound = true;
    this.broadcast('timerModeLastTurnCall');
  }

  // A turn. Its step goes from 'roll' over 'rolling' and 'move' to 'done'.

  beginTurn(seat, sixes = 0) {
    this.turnTimers.cancelAll();
    const previous = this.turn;
    this.turn = { seat, sixes, step: 'roll', roll: this.nextRoll(seat), previousId: previous?.seat.id ?? '', isAuto: seat.isBot };
    this.turn.timeout = this.turnTimers.after(records.TURN_SECONDS, () => this.miss());
    this.turn.from = this.server.clock.now;
    const roll = { roomID: this.id, playerID: seat.id, opponetDiceValue: String(this.turn.roll) };
    const rollFor = () => this.tell(seat, 'manupulatedDiceValue', roll);
    const rollsFirst = !seat.isBot && this.choices.take('ludo.rollBeforeTurn', 0.25);
    if (rollsFirst) rollFor();
    this.broadcast('turn', records.turnRecord(this));
    if (this.secondsLeft > 0) this.broadcast('timerModeRemainingTime', String(this.secondsLeft));
    if (seat.isBot) this.turnTimers.after(THINK, () => this.roll('diceData'));
    else if (!rollsFirst && this.choices.take('ludo.rollsForPlayer')) rollFor();
  }

  // The same turn once more, in full, as after a move that the server did not take.
  announceAgain() {
    const { turn } = this;
    turn.timeout.cancel();
    turn.timeout = this.turnTimers.after(records.TURN_SECONDS, () => this.miss());
    turn.from = this.server.clock.now;
    this.broadcast('turn', records.turnRecord(this));
  }

  nextRoll(seat) {
    const isStuck = seat.tokens.every((token) => token.index === IN_BASE || token.index === HOME);
    seat.dryRolls = isStuck ? seat.dryRolls + 1 : 0;
    return this.script.shift() ?? (seat.dryRolls > DRY_ROLLS ? 6 : this.random.int(1, 6));
  }

  // What a person sends just as their time runs out crosses the autoplay on the wire.
  accepts(seat, step) {
    if (this.phase === 'over' || seat.left || (this.turn?.seat === seat && this.turn.isAuto)) return false;
    ensure(this.turn?.seat === seat && this.turn.step === step, `a ${step} out of turn`);
    return true;
  }

  rollFor(seat, value) {
    if (!this.accepts(seat, 'roll')) return;
    ensure(value === this.turn.roll, `rolled ${value}, but ${this.turn.roll} was announced`);
    this.roll('diceData', seat);
  }

  moveFor(seat, tokenId) {
    // A connection that was not offered the tokens of this roll may ask for any; the server judges, and takes a move
    // only of a token that may move, once the roll has settled.
    const isUnoffered = this.turn?.seat === seat && this.turn.offeredTo !== seat.player.client;
    if (isUnoffered && this.turn.step === 'rolling') return;
    if (!this.accepts(seat, 'move')) return;
    const token = movableTokens(seat, this.turn.roll).find(({ id }) => id === tokenId);
    if (!token && isUnoffered) return;
    ensure(token, `token ${tokenId} cannot move`);
    if (this.choices.take('ludo.moveNotTaken', 0.3)) return this.announceAgain();
    this.move(token);
  }

  roll(event, except) {
    const { turn } = this;
    turn.step = 'rolling';
    turn.seat.lastRoll = turn.roll;
    if (turn.timeout.remaining < LEAST_TO_CHOOSE) {
      turn.timeout.cancel();
      turn.timeout = this.turnTimers.after(LEAST_TO_CHOOSE, () => this.miss());
    }
    this.broadcast(event, { playerID: turn.seat.id, roomID: this.id, diceValue: String(turn.roll), authToken: '' }, { except });
    // A roll that moves nothing may hand a person their turn before its dice has stopped.
    const isDry = turn.roll === 6 && turn.sixes === 2 || movableTokens(turn.seat, turn.roll).length === 0;
    const isHasty = isDry && this.following(turn.seat, turn.roll === 6 && turn.sixes !== 2)?.isBot === false && this.choices.take('ludo.hastyTurns');
    this.turnTimers.after(isHasty ? 0 : ROLL, () => this.offerMoves(isHasty ? 0 : PAUSE));
  }

  offerMoves(pause) {
    const { turn } = this;
    const isThirdSix = turn.roll === 6 && turn.sixes === 2;
    if (isThirdSix || movableTokens(turn.seat, turn.roll).length === 0) return this.endTurn(pause, turn.roll === 6 && !isThirdSix);
    turn.step = 'move';
    this.broadcast('playerMovableTokens', this.movableRecord());
    turn.offeredTo = turn.seat.player.client;
    if (turn.isAuto) this.turnTimers.after(THINK / 2, () => this.move(bestToken(turn.seat, turn.roll)));
  }

  movableRecord() {
    const { seat, roll } = this.turn;
    return { roomID: this.id, currentTurnPlayerID: seat.id, movableTokkenArray: movableTokens(seat, roll).map(records.tokenRecord) };
  }

  miss() {
    const { turn } = this;
    if (!turn.seat.isBot) this.missedTurns++;
    if (!turn.seat.isBot) this.server.attendance.turnMissed(turn.seat.id, turn.from);
    if (turn.seat.chances === 0) return this.leave(turn.seat);
    turn.isAuto = true;
    turn.seat.chances--;
    this.broadcast('sendRemainingAutoplayChancesData', { playerID: turn.seat.id, currentAutoplayChances: String(turn.seat.chances) });
    turn.seat.send('autoplayRunning');
    if (turn.step === 'roll') this.roll('autoplayDiceRoll');
    else this.move(bestToken(turn.seat, turn.roll));
  }

  // The table changes at once, so a snapshot is always whole; the client hears of each part when the token gets there.
  move(token) {
    const { seat, roll, isAuto } = this.turn;
    const opens = token.index === IN_BASE;
    token.index = targetOf(token, roll);
    const isHome = token.index === HOME;
    const victim = victimAt(seat, token.index);
    const lost = victim?.index ?? 0;
    if (victim) victim.index = this.startIndex;

    if (opens) this.broadcast('openTokenData', records.tokenRecord(token));
    else this.broadcast('sendMoveTokenData', { token: records.tokenRecord(token), isAutoPlayToken: String(isAuto) });

    const walk = (opens ? 2 : roll) * STEP;
    const earnsRoll = roll === 6 || isHome || victim !== undefined;
    this.endTurn(walk + lost * STEP_BACK + PAUSE, earnsRoll);
    this.turnTimers.after(walk, () => {
      if (victim) this.broadcast('killedPlayerTokenData', records.tokenRecord(victim));
      if (!this.isScored) return;
      if (victim) this.award(victim.seat, -lost);
      if (isHome) seat.send('tokenReachedHome', String(this.terms.homePoints));
      const bonus = (isHome ? this.terms.homePoints : 0) + (victim ? this.terms.killPoints : 0);
      this.award(seat, roll + bonus, { isKill: victim !== undefined, isHome });
    });
  }

  award(seat, points, { isKill = false, isHome = false } = {}) {
    const flag = (value) => (value ? 'True' : 'False');
    const who = { roomID: this.id, playerID: seat.id };
    seat.score = Math.max(0, seat.score + points);
    this.broadcast('sendPlayerScore', { ...who, score: String(seat.score), isKllScore: flag(isKill), isHomeScore: flag(isHome) });
    this.broadcast('additionSubstractionScore', { ...who, value: points < 0 ? String(points) : `+${points}` });
  }

  endTurn(seconds, earnsRoll) {
    this.turn.step = 'done';
    this.turnTimers.cancelAll();
    this.turnTimers.after(seconds, () => this.passTurn(earnsRoll));
  }

  passTurn(earnsRoll) {
    const { seat, roll, sixes } = this.turn;
    const needed = this.terms.mode === 'quick' ? 1 : seat.tokens.length;
    const hasFinished = seat.tokens.filter((token) => token.index === HOME).length >= needed;
    if (hasFinished && this.terms.mode !== 'classic') return this.finish(this.isScored ? undefined : seat);
    if (hasFinished) {
      seat.rank = this.seats.filter((other) => other.rank > 0).length + 1;
      this.broadcast('sendPlayerRankData', { playerID: seat.id, roomID: this.id, rank: String(seat.rank) });
    }
    if (this.isDecided()) return this.finish();
    if (earnsRoll && this.contenders.includes(seat)) {
      seat.send('extraMove');
      return this.beginTurn(seat, roll === 6 ? sixes + 1 : 0);
    }
    if (this.terms.mode === 'moves') {
      seat.movesLeft--;
      this.broadcast('sendPlayerRemainingMoves', { roomID: this.id, playerID: seat.id, remainingMoves: String(seat.movesLeft) });
    }
    const next = this.following(seat, false);
    if (!next || (this.isLastRound && next.index <= seat.index)) return this.finish();
    this.beginTurn(next);
  }

  // Whose turn comes after this seat's, as far as the table can tell before the turn has ended.
  following(seat, earnsRoll) {
    if (earnsRoll && this.contenders.includes(seat)) return seat;
    const movesLeft = (other) => other.movesLeft - (other === seat && this.turn?.step !== 'done' ? 1 : 0);
    return this.nextSeat(seat, (other) => other.rank === 0 && (this.terms.mode !== 'moves' || movesLeft(other) > 0));
  }

  // The end

  leave(seat) {
    if (seat.left || ['over', 'unmatched'].includes(this.phase)) return;
    this.broadcast('playerLeftTheGame', seat.id);
    seat.left = true;
    if (!this.turn) return;
    if (this.isDecided()) this.finish();
    else if (this.turn.seat === seat && this.turn.step !== 'done') this.endTurn(PAUSE, false);
  }

  // Opponents do not play on among themselves.
  isDecided() {
    return this.contenders.length <= 1 || this.contenders.every((seat) => seat.isBot);
  }

  finish(winner) {
    this.phase = 'over';
    this.timers.cancelAll();
    this.turnTimers.cancelAll();
    const standing = (seat) => {
      if (seat === winner) return 1e6;
      if (seat.rank > 0) return 1e6 - seat.rank;
      if (seat.left) return -1;
      return this.isScored ? seat.score : progressOf(seat);
    };
    const standings = this.seats.map(standing);
    for (const seat of this.seats) seat.rank = standings.filter((other) => other > standings[seat.index]).length + 1;

    const winners = this.seats.filter((seat) => seat.rank === 1);
    this.isTied = winners.length === this.seats.length;
    for (const seat of this.seats) {
      const share = seat.rank === 1 ? this.terms.prize / winners.length : 0;
      seat.prize = this.isTied ? this.terms.fee : share;
      seat.wallet.credit(seat.prize);
    }
    const winData = [...this.seats].sort((a, b) => a.rank - b.rank).map(records.resultRecord);
    for (const seat of this.seats) this.tell(seat, 'gameOver', { winData, ...records.tournamentRecord(this), apiNotWorking: false });
  }
}
