// Any roll takes a token out of its base, a six rolls again, and home needs the exact number. The first to bring every
// token home wins; in "moves" the best score does, then or when the moves are spent. Every cell gained or lost on the
// board counts a point. Options: turnSeconds; rolls, the dice to come first; nobodyComes.
import { distanceBetween, kHome, ladders, snakes } from '../../games/snakesladders/content/board.js';
import { ensure } from '../frame/index.js';
import { BoardRoom, boardGame, ensureSignedBy } from './_board_game.js';

// In seconds, each a little more than the client takes to show it.
const ROLL = 0.8;
const STEP = 0.35;
const POPUP = 1.1;
const slideSeconds = (from, to) => 0.4 + distanceBetween(from, to) / 240;

const JUMPS = new Map([...snakes.map(({ head, tail }) => [head, tail]), ...ladders.map(({ foot, top }) => [foot, top])]);
const restingPlace = (cell) => JUMPS.get(cell) ?? cell;

class Table extends BoardRoom {
  static game = 'snakesladders';
  static retellsRoomOnReturn = true;
  turnSeconds = this.server.options.turnSeconds ?? 10;
  rolls = [...(this.server.options.rolls ?? [])];
  countsMoves = this.join.gameMode === 'moves';
  phase = null; // of a turn: 'roll', 'pick', 'walk', or 'show' while nobody has anything to say

  sit(player) {
    const tokens = Array.from({ length: this.join.noOfTokenPerPlayer }, (_, i) => ({ id: `t${i}`, cell: 0, before: 0 }));
    return Object.assign(super.sit(player), { tokens, score: 0, moves: this.join.noOfMovesEachPlayerInitiallyHave });
  }

  // Records

  tokenData(seat, token) {
    return {
      tokenID: token.id,
      playerID: seat.id,
      roomID: this.id,
      tokenStatus: token.cell === 0 ? 'base' : token.cell === kHome ? 'home' : 'path',
      tokenPosition: String(token.cell),
      tokenPreviosPosition: String(token.before),
      isTokenOpen: token.cell > 0,
      myScore: String(seat.score),
      currentMove: String(seat.moves),
    };
  }

  playerData(seat) {
    const myTokens = seat.tokens.map((token) => this.tokenData(seat, token));
    return { ...super.playerData(seat), myTokens, myScore: String(seat.score), currentMove: String(seat.moves) };
  }

  snapshot() {
    return {
      roomID: this.id,
      gameMode: this.join.gameMode,
      gameState: this.state,
      noOfTokensPerPlayer: String(this.join.noOfTokenPerPlayer),
      playersInRoom: this.seats.map((seat) => this.playerData(seat)),
      gamePrizeAmount: this.join.gamePrizeAmount,
      uniqueTimeStampForRoom: this.code,
    };
  }

  announceTurn(send = (event, data) => this.broadcast(event, data)) {
    const { turn: seat, phase } = this;
    const waits = phase === 'roll' || phase === 'pick';
    // Nothing orders the player's own news of a turn against the table's.
    const ownFirst = !seat.isBot && this.chooses('turnDataFirst', 0.3);
    const own = () => send('myTurnData', { playerID: seat.id, aretokenActive: phase === 'pick', isDiceActive: phase === 'roll' });
    if (ownFirst) own();
    send('turn', {
      turnPlayerID: seat.id,
      turnPlayerName: seat.name,
      turnTimerDuration: String(this.turnSeconds),
      turnTimerCurrentSeconds: (waits && !seat.isBot ? this.next.remaining : this.turnSeconds).toFixed(2),
      currentDiceValue: String(this.die),
      IsDiceClicked: phase !== 'roll',
    });
    if (!ownFirst) own();
    if (phase !== 'pick') return;
    const movableTokkenArray = this.movable.map((token) => this.tokenData(seat, token));
    send('playerMovableTokens', { roomID: this.id, playerID: seat.id, movableTokkenArray });
  }

  // The course of a turn

  begin() {
    this.state = 'playing';
    this.broadcast('gameStart', this.snapshot());
    this.giveTurn(this.playing[0]);
  }

  // The room has not changed for a player who comes back to it; nothing says it is announced again.
  quietOnReturnToSearch() {
    return this.chooses('quietReturnToSearch', 0.3);
  }

  resume(seat, reason) {
    // Either snapshot answers a join to a running game.
    const plain = reason === 'Background' ? 'gameSync' : 'reconnectToGame';
    const other = plain === 'gameSync' ? 'reconnectToGame' : 'gameSync';
    seat.send(this.chooses('otherSnapshot', 0.3) ? other : plain, this.snapshot());
    // The snapshot names nobody's turn; a server need not tell it again before the next one.
    if (!this.chooses('noTurnAfterSnapshot', 0.3)) this.announceTurn((event, data) => seat.send(event, data));
    else if (this.turn === seat) this.server.attendance.turnWithheld(seat.id);
  }

  // Stays in a phase for so long, unless a player ends it sooner.
  enter(phase, seconds, then) {
    this.next?.cancel();
    this.phase = phase;
    this.next = this.timers.after(seconds, then);
  }

  ask(phase, botAnswer) {
    if (this.turn.isBot) this.enter(phase, this.random.between(0.6, 1.1), botAnswer);
    else this.enter(phase, this.turnSeconds, () => this.missTurn());
    this.announceTurn();
  }

  giveTurn(seat) {
    this.turn = seat;
    this.die = this.rolls.shift() ?? this.random.int(1, 6);
    this.ask('roll', () => this.roll());
  }

  get movable() {
    return this.turn.tokens.filter((token) => token.cell + this.die <= kHome);
  }

  get bestToken() {
    const gain = (token) => restingPlace(token.cell + this.die) - token.cell + token.cell / 1000;
    return this.movable.reduce((best, token) => (gain(token) > gain(best) ? token : best));
  }

  spendMove() {
    if (!this.countsMoves) return;
    const seat = this.turn;
    this.broadcast('currentMoves', { playerID: seat.id, roomID: this.id, currentMove: String(--seat.moves) });
  }

  roll() {
    this.broadcast('diceData', { roomID: this.id, playerID: this.turn.id, diceValue: this.die });
    this.spendMove();
    this.enter('show', ROLL, () => {
      const choices = new Set(this.movable.map((token) => token.cell)).size;
      if (choices === 0) this.enter('show', ROLL, () => this.endTurn());
      else if (choices === 1) this.walk(this.movable[0]);
      else this.ask('pick', () => this.walk(this.bestToken));
    });
  }

  move(event, token, cell) {
    Object.assign(token, { before: token.cell, cell });
    const bonus = cell === kHome ? this.join.homeReachingScoreAdditionalPoint : 0;
    if (token.before > 0) this.turn.score += cell - token.before + bonus;
    this.broadcast(event, this.tokenData(this.turn, token));
  }

  // The first report of the arrival ends the walk; with everyone away, the clock does.
  walk(token) {
    this.walker = token;
    this.move(token.cell === 0 ? 'openTokenData' : 'sendMoveTokenData', token, token.cell + this.die);
    this.enter('walk', 2 + STEP * this.die, () => this.land());
  }

  land() {
    const { walker: token } = this;
    const [from, to] = [token.cell, restingPlace(token.cell)];
    if (from === kHome) this.broadcast('tokenReachedAtHome', `+${this.join.homeReachingScoreAdditionalPoint} Home!`);
    if (from === to) return this.enter('show', from === kHome ? POPUP : 0.25, () => this.endTurn());

    const isSnake = to < from;
    this.move(isSnake ? 'sendSnakeTokenData' : 'sendLadderTokenData', token, to);
    this.enter('show', slideSeconds(from, to), () => {
      const message = `${isSnake ? '' : '+'}${to - from} Points`;
      if (this.countsMoves) this.broadcast('tokenAdditionalPointsMove', { message, isSnake });
      this.endTurn();
    });
  }

  endTurn() {
    const seat = this.turn;
    if (seat.tokens.every((token) => token.cell === kHome)) this.rank();
    else if (this.die === 6 && seat.moves > 0) this.giveTurn(seat);
    else this.passTurn();
  }

  passTurn() {
    const seat = this.nextSeat(this.turn, (other) => other.moves > 0);
    if (seat) this.giveTurn(seat);
    else this.rank();
  }

  missTurn() {
    this.turn.missedAt = this.server.clock.now;
    // Each step of a turn, the roll and the pick, has the whole time of its own.
    if (!this.turn.isBot) this.server.attendance.turnMissed(this.turn.id, this.server.clock.now - this.turnSeconds);
    if (this.phase === 'roll') this.spendMove();
    super.missTurn();
  }

  rank() {
    const merit = (seat) => (this.countsMoves ? seat.score : seat.tokens.reduce((sum, { cell }) => sum + cell, 0));
    const order = this.playing.sort((a, b) => merit(b) - merit(a));
    const best = order.filter((seat) => merit(seat) === merit(order[0]));
    const after = this.chooses('resultAtOnce', 0.3) ? 0 : 1;
    this.finish(best.length > 1 ? best : order, { tied: best.length > 1, after });
  }

  // What players send

  // False for what crossed a timeout or the end on the wire.
  accepts(seat, phase) {
    if (seat === this.turn && this.phase === phase) return true;
    ensure(this.state === 'over' || this.server.clock.now - seat.missedAt < 3, `it is not this player's time to ${phase}`);
    return false;
  }

  rollDice(seat, { diceValue }) {
    if (!this.accepts(seat, 'roll')) return;
    ensure(diceValue === this.die, `rolled ${diceValue}, but the die shows ${this.die}`);
    if (this.refuses()) return;
    this.roll();
  }

  moveToken(seat, { tokenID }) {
    if (!this.accepts(seat, 'pick')) return;
    const token = this.movable.find(({ id }) => id === tokenID);
    ensure(token, `token ${tokenID} cannot move`);
    if (this.refuses()) return;
    this.walk(token);
  }

  // A server may leave a roll or a pick unanswered and only say again whose turn it is.
  refuses() {
    if (this.next.remaining <= 3 || !this.chooses('turnAgain', 0.2)) return false;
    this.server.attendance.moveDeclined(this.turn.id);
    this.announceTurn();
    return true;
  }

  tokenReached(_, { tokenID, tokenPosition }) {
    if (this.state !== 'playing' || this.phase !== 'walk') return;
    if (tokenID === this.walker.id && Number(tokenPosition) === this.walker.cell) this.land();
  }
}

const token = {
  tokenID: 'text',
  playerID: 'text',
  roomID: 'text',
  tokenStatus: 'text',
  tokenPosition: 'numeric',
  tokenPreviosPosition: 'numeric',
  authToken: 'text',
  disposedValue: 'flag',
  isTokenOpen: 'flag',
  myScore: 'text',
  currentMove: 'text',
};

const signed = (action) => (client, record) => {
  ensureSignedBy(client, record.playerID, record.authToken);
  client.room[action](client.seat, record);
};

export default boardGame({
  Table,
  launchDefaults: { mode: 'moves' },
  launchRecord: ({ mode }) => ({
    noOfTokensPerPlayer: mode === 'moves' ? '3' : '1',
    noOfMovesEachPlayerInitiallyHave: '20',
    homeReachingScoreAdditionalPoints: '50',
    tokenKillingScoreAdditionalPoints: '0',
  }),
  shapes: {
    joinGame: {
      playerID: 'text',
      playerName: 'text',
      playerAvatarImgName: 'text',
      developerMode: 'flag',
      gameContestID: 'text',
      gameEntryFee: 'text',
      gamePrizeAmount: 'text',
      gameMaxPlayerLimit: (count) => count >= 2 && count <= 4,
      roomMaxAutoplayChances: 'numeric',
      gameMaxAutoplayChances: 'numeric',
      serverURL: 'null',
      authToken: 'text',
      gameID: 'null',
      gamePlatform: 'text',
      gameMode: (mode) => mode === 'moves' || mode === 'classic',
      noOfTokenPerPlayer: (count) => count >= 1 && count <= 4,
      timerModeTimeDuration: 'number',
      noOfMovesEachPlayerInitiallyHave: (count) => count >= 1,
      homeReachingScoreAdditionalPoint: 'int',
      tokenKillScoreAdditionalPoint: 'int',
      joinID: 'text?',
      roomID: 'text',
      matchID: 'text?',
      isGroupContest: 'flag',
      RankWiseWinningAmount: 'array?',
      waitingTimerTime: 'number',
      RoomMaxPlayerCount: 'int',
      joinGameReason: (reason) => reason === 'InternetConnected' || reason === 'Background',
      disposedValue: 'flag',
    },
    rollDice: { roomID: 'text', playerID: 'text', diceValue: 'int', authToken: 'text', disposedValue: 'flag' },
    moveToken: token,
    tokenReached: token,
  },
  events: {
    rollDice: signed('rollDice'),
    moveToken: signed('moveToken'),
    // A walk may end between a connect and the join.
    tokenReached: (client, record) => client.room && signed('tokenReached')(client, record),
  },
  commands: {
    snapshot: (table) => table.snapshot(),
    jumps: () => [...JUMPS],
  },
});
