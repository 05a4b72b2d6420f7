// LudoVorn: everyone bets on one shared token, which the dice walk along a Ludo path of multipliers and bombs. Whoever
// cashes out before a bomb or the end of play wins the stake times the multiplier under the token.
// Options: dice, the rolls of the first games, one list a game; countdownSeconds; playSeconds; rollSeconds; crowd, how
// many others bet (0 to 8).
import { Timers, ensure } from '../frame/index.js';

const LAST_SPOT = 56;
const BOMBS = [7, 13, 20, 26, 33, 39, 45, 52];
const STEP_SECONDS = 0.2; // the client's walk from spot to spot, and a little more
const HISTORY = 100;
const NAMES = ['Aditi', 'Bhavesh', 'Chetan', 'Divya', 'Farhan', 'Gauri', 'Hemant', 'Jaya', 'Karan', 'Lavanya', 'Mohit'];

const hundredths = (value) => Math.floor(value * 100 + 1e-6) / 100;
// The double next above a value, as a server's floating arithmetic may leave it (1.1 * 6 is 6.6000000000000005).
const withDust = (value) => {
  const bits = new DataView(new ArrayBuffer(8));
  bits.setFloat64(0, value);
  bits.setBigUint64(0, bits.getBigUint64(0) + 1n);
  return bits.getFloat64(0);
};
const average = (list) => (list.length ? hundredths(list.reduce((sum, value) => sum + value, 0) / list.length) : 0);
const highest = (list) => (list.length ? Math.max(...list) : 0);

// Spot 0 is the start; the home column, after spot 50, pays the most.
export const board = Array.from({ length: LAST_SPOT + 1 }, (_, spot) =>
  spot === 0 ? 1 : BOMBS.includes(spot) ? 0 : hundredths(0.97 * 1.075 ** spot),
);

class Table {
  number = 0;
  watchers = new Set(); // the connections that have joined
  ledger = { stakes: 0, payouts: 0 }; // the people's money, which their wallets must agree with
  late = []; // answers held for the next game: {client, gameID, data}
  withNextMove = []; // cash-out answers held until the token next moves: {client, data}
  beforeNextTap = new WeakMap(); // by connection: the refusals it gets just before its next bet or cash-out is handled

  constructor(server) {
    Object.assign(this, { server, options: server.options, choices: server.choices, timers: new Timers(server.clock) });
    this.random = server.random.fork('ludovorn');
    this.history = Array.from({ length: 30 }, () => this.pastGame());
    this.prepare();
  }

  pastGame() {
    return this.random.chance(0.45) ? 0 : board[this.random.int(1, LAST_SPOT)];
  }

  prepare() {
    this.gameID = `game${++this.number}`;
    this.phase = 'countdown';
    this.spot = 0;
    this.dice = [];
    this.bets = new Map(); // by player id: { name, stake, cashedAt }
    const crowd = this.options.crowd ?? this.random.int(2, 8);
    this.crowd = this.random.shuffle(NAMES).slice(0, crowd).map((name) => ({
      name,
      stake: 10 * this.random.int(1, 40),
      target: this.random.chance(0.3) ? Infinity : board[this.random.int(1, 30)] || 1.5,
    }));
    this.scripted = this.options.dice?.[this.number - 1];
    this.countdownEnds = this.server.clock.now + (this.options.countdownSeconds ?? 10);
    this.tickCountdown();
  }

  get now() {
    return this.server.clock.now;
  }

  get multiplier() {
    return board[this.spot];
  }

  tell(event, data) {
    for (const client of this.watchers) client.send(event, data);
  }

  tickCountdown() {
    const left = Math.max(0, this.countdownEnds - this.now);
    if (left <= 0) return this.play();
    this.tell('gameTimer', String(Math.round(left)));
    this.timers.after(Math.min(1, left), () => this.tickCountdown());
  }

  play() {
    this.phase = 'playing';
    this.playEnds = this.now + (this.options.playSeconds ?? 24);
    // The first roll's list says the dice of the game as well.
    if (!this.choices.take('ludovorn.playWithoutDiceList')) this.tell('diceValueList', []);
    this.tellTimer();
    this.tell('playerList', this.playerList());
    this.timers.after(1, () => this.roll());
    this.timers.after(this.playEnds - this.now, () => this.end());
  }

  get playLeft() {
    return Math.max(0, hundredths(this.playEnds - this.now));
  }

  tellTimer() {
    const maxTimerValue = this.options.playSeconds ?? 24;
    this.tell('rollDiceTimer', { timer: this.playLeft, maxTimerValue, currentMultiplier: this.multiplier });
  }

  roll() {
    if (this.phase !== 'playing' || this.spot === LAST_SPOT) return;
    const value = this.scripted?.[this.dice.length] ?? this.random.int(1, 6);
    const target = Math.min(LAST_SPOT, this.spot + value);
    this.dice.push(String(value));
    const dice = () => this.tell('diceDetails', { diceValue: value, latestDiceValues: this.dice });
    // Nothing orders the roll against the move it makes.
    const isMoveFirst = this.choices.take('ludovorn.moveBeforeDice');
    if (!isMoveFirst) dice();
    this.tell('tokenMovement', String(target));
    if (isMoveFirst) dice();
    this.sendHeldCashOuts();
    // A server may pay whoever still rides once the token is bound for the finish, before or after the walk.
    const settles = target === LAST_SPOT ? this.choices.pick('ludovorn.settlesAtFinish', ['no', 'withMove', 'onArrival']) : 'no';
    if (settles === 'withMove') this.settle();
    this.settlesOnArrival = settles === 'onArrival';
    // The game may end with the move, before the token has walked there.
    if ((board[target] === 0 || target === LAST_SPOT) && this.choices.take('ludovorn.gameOverAtOnce')) {
      this.spot = target;
      return this.end();
    }
    this.phase = 'walking';
    this.timers.after(STEP_SECONDS * (target - this.spot + 1) + 0.3, () => this.arrive(target));
  }

  arrive(target) {
    this.spot = target;
    if (this.multiplier === 0) return this.end();
    if (this.settlesOnArrival) this.settle();
    this.phase = 'playing';
    for (const bet of this.crowd) if (bet.target <= this.multiplier) bet.cashedAt ??= this.multiplier;
    this.tellTimer();
    this.tell('playerList', this.playerList());
    this.timers.after(this.options.rollSeconds ?? 1.2, () => this.roll());
  }

  end() {
    this.timers.cancelAll();
    this.sendHeldCashOuts();
    this.phase = 'over';
    this.history = [this.multiplier, ...this.history].slice(0, HISTORY);
    const lists = () => {
      this.tell('multiplierList', this.history.slice(0, 20).map((value) => value.toFixed(2)));
      this.tell('previousGameMultiplierDetails', this.statistics());
    };
    // Nothing orders the lists of a game that is over against its end.
    const isListFirst = this.choices.take('ludovorn.listsBeforeGameOver');
    if (isListFirst) lists();
    this.tell('gameOver', 'gameOver');
    if (!isListFirst) lists();
    // An end names no game, and a server may say it again to those who saw it, while the next game counts down.
    const saw = [...this.watchers];
    const again = this.choices.amount('ludovorn.endSaidAgain', this.options.countdownSeconds ?? 10);
    this.watchers.clear(); // each asks to join the next game
    this.prepare();
    if (again > 0) {
      this.timers.after(again, () => saw.filter((client) => client.connected).forEach((client) => client.send('gameOver', 'gameOver')));
    }
  }

  // Pays every stake still riding at the finish's multiplier, and tells each of those players, unasked.
  settle() {
    const multiplier = board[LAST_SPOT];
    const paid = new Set();
    for (const [id, bet] of this.bets) {
      if (bet.cashedAt) continue;
      bet.cashedAt = multiplier;
      bet.won = hundredths(bet.stake * multiplier);
      bet.wallet.credit(bet.won);
      this.ledger.payouts += bet.won;
      paid.add(id);
    }
    for (const bet of this.crowd) bet.cashedAt ??= multiplier;
    for (const client of this.watchers) {
      if (paid.has(client.player.id)) client.send('walletDetails', this.wallet(client.player));
    }
    this.tell('playerList', this.playerList());
  }

  sendHeldCashOuts() {
    for (const { client, data } of this.withNextMove.splice(0)) if (client.connected) client.send('walletDetails', data);
  }

  statistics() {
    const [fifty, hundred] = [this.history.slice(0, 50), this.history];
    return {
      Last50GamesAvg: average(fifty),
      Last50GamesMax: highest(fifty),
      Last100GamesAvg: average(hundred),
      Last100GamesMax: highest(hundred),
    };
  }

  playerList() {
    const players = [...this.bets.values(), ...this.crowd].map(({ name, stake, cashedAt }) => ({
      name,
      betAmount: stake,
      multiplier: cashedAt ?? 0,
    }));
    return { players, playersCount: players.length };
  }

  snapshot(player) {
    const bet = this.bets.get(player.id);
    const playing = this.phase !== 'countdown';
    // The stake is the player's own, and the snapshot need not say it again.
    const told = bet ? this.choices.pick('ludovorn.snapshotWithoutStake', ['said', 'zero', 'absent']) : 'said';
    const stake = { said: bet?.stake ?? 0, zero: 0 }[told];
    return {
      gameID: this.gameID,
      isGameStarted: playing,
      isJoined: Boolean(bet),
      ...(stake !== undefined && { betAmount: stake }),
      isCashOut: Boolean(bet?.cashedAt),
      gameStatus: this.phase,
      serverTime: playing ? 0 : hundredths(this.countdownEnds - this.now),
      GameEndMultiplier: 0,
      diceRollTimer: playing ? this.playLeft : 0,
      contestID: player.record.contestData._id,
      maxServerTime: this.options.countdownSeconds ?? 10,
      diceValue: Number(this.dice.at(-1) ?? 0),
      currentMove: this.spot,
      currentMultiplier: this.multiplier,
      // A snapshot without its lists leaves them as they are.
      ...(!this.choices.take('ludovorn.bareSnapshot') && {
        previousDiceValues: this.dice,
        previousMultiplierValue: this.history.slice(0, 20).map((value) => value.toFixed(2)),
        activePlayerList: this.playerList(),
        previousGamesMultiplierAverage: this.statistics(),
      }),
    };
  }

  join(client, { gameID, gameBoard }) {
    ensure(JSON.stringify(gameBoard) === JSON.stringify(board.map(String)), 'joined with another board');
    ensure(gameID === '' || /^game\d+$/.test(gameID), `there never was a game "${gameID}"`);
    this.watchers.add(client);
    client.send('gameJoined', this.snapshot(client.player));
    const due = this.late.filter((held) => held.client === client && held.gameID !== this.gameID);
    this.late = this.late.filter((held) => !due.includes(held) && held.client.connected);
    for (const { data } of due) client.send('walletDetails', data);
  }

  // An answer carries no game id, and nothing says how late it may come.
  answer(client, { isCashOut = false } = {}) {
    const data = this.wallet(client.player);
    if (this.choices.take('ludovorn.answerAfterNextJoin')) this.late.push({ client, gameID: this.gameID, data });
    else if (isCashOut && this.choices.take('ludovorn.cashOutAnswerWithMove')) this.withNextMove.push({ client, data });
    else client.send('walletDetails', data);
  }

  // A refusal names no request either: it may be said twice, or held until the connection's next tap.
  refuse(client, event, text) {
    const isLate = this.choices.take('ludovorn.refusalAfterNextTap');
    if (!isLate) client.send(event, text);
    const held = this.beforeNextTap.get(client) ?? [];
    if (isLate) held.push([event, text]);
    if (this.choices.take('ludovorn.refusalTwice')) held.push([event, text]);
    this.beforeNextTap.set(client, held);
  }

  // What was held for the connection's next bet or cash-out goes before that one is handled.
  tapped(client) {
    for (const [event, text] of this.beforeNextTap.get(client) ?? []) client.send(event, text);
    this.beforeNextTap.delete(client);
  }

  placeBet(client, { betAmount, gameID }) {
    const { id, name, wallet, record } = client.player;
    const { min_bet: lowest, max_bet: highestBet } = record.contestData;
    ensure(betAmount >= lowest && betAmount <= highestBet, `the stake ${betAmount} is out of bounds`);
    this.tapped(client);
    const refuse = (text) => this.refuse(client, 'errorBetPlace', text);
    if (gameID !== this.gameID || this.phase !== 'countdown') return refuse('Bets are closed for this game.');
    // A snapshot that came twice may have offered Play again while the first bet was on its way.
    if (this.bets.has(id)) return refuse('Your bet on this game is in already.');
    // Nothing says when a server takes a bet: it may turn one away for reasons of its own.
    if (this.choices.takeTimes('ludovorn.refusesBet', 0.15)) return refuse('Bets are busy. Try again.');
    if (!wallet.debit(betAmount)) return refuse('Insufficient balance.');
    this.bets.set(id, { name, stake: betAmount, wallet });
    this.ledger.stakes += betAmount;
    this.answer(client);
    this.tell('playerList', this.playerList());
  }

  // Pays at the multiplier under the token. A request that crossed a move on the wire was offered the one before.
  cashOut(client, { gameID, cashoutAmount, multiplier, betAmount }) {
    const { id, wallet } = client.player;
    const bet = this.bets.get(id);
    this.tapped(client);
    const refuse = (text) => this.refuse(client, 'errorCashout', text);
    if (gameID !== this.gameID || !['playing', 'walking'].includes(this.phase)) return refuse('This game is over.');
    ensure(bet, 'cashed out without a stake');
    if (bet.cashedAt) return refuse('You have cashed out of this game already.');
    ensure(Math.abs(betAmount - bet.stake) < 1, `the stake ${betAmount} is not ${bet.stake}`);
    const offered = multiplier > 0 ? multiplier : 1;
    ensure(Math.abs(cashoutAmount - bet.stake * offered) <= 0.01 * offered + 0.01, `${cashoutAmount} is not the stake times ${offered}`);
    if (this.choices.takeTimes('ludovorn.refusesCashOut', 0.15)) return refuse('Cash-outs are busy. Try again.');
    bet.cashedAt = this.multiplier;
    bet.won = hundredths(bet.stake * this.multiplier);
    wallet.credit(bet.won);
    this.ledger.payouts += bet.won;
    this.answer(client, { isCashOut: true });
    this.tell('playerList', this.playerList());
  }

  wallet(player) {
    const bet = this.bets.get(player.id);
    // The multiplier paid is a number of the server's arithmetic, not the spot's own text.
    const dust = bet?.cashedAt ? this.choices.pick('ludovorn.paidMultiplierWithDust', ['none', 'nextDouble', 'single']) : 'none';
    // A server that keeps it in single precision writes what that holds of it (6.6 as 6.599999904632568).
    const paidAt = { nextDouble: withDust, single: Math.fround }[dust]?.(bet.cashedAt) ?? bet?.cashedAt;
    // The stake is the player's own, and the answer need not say it again.
    const told = this.choices.pick('ludovorn.walletWithoutStake', ['said', 'zero', 'absent']);
    const stake = { said: bet?.stake ?? 0, zero: 0 }[told];
    return {
      ...(stake !== undefined && { betAmount: stake }),
      isJoined: Boolean(bet),
      isCashOut: Boolean(bet?.cashedAt),
      user_id: player.id,
      playerName: player.name,
      totalAmount: player.wallet.balance,
      multiplier: this.multiplier,
      winMultiplier: paidAt ?? 0,
      cashoutAmount: bet?.won ?? 0,
    };
  }
}

export default {
  connectTimeoutSeconds: 20,
  plainReceived: ['ping'],
  pongEvent: 'pong', // what answers the keep-alive
  plainSent: [
    'pong', 'gameTimer', 'rollDiceTimer', 'gameOver', 'previousGameMultiplierDetails', 'errorBetPlace', 'errorCashout',
    'gameErrorStatus', 'errorStatus',
  ],
  shapes: {
    authPlayer: { playerID: 'text', authToken: 'text' },
    joinGame: { contestID: 'text', playerID: 'text', gameID: 'text', gameBoard: ['text'] },
    placeBet: {
      betAmount: 'int',
      authToken: 'text',
      playerID: 'text',
      gameID: 'text',
      playerName: 'text',
      matchID: 'text',
      contestID: 'text',
    },
    cashOut: {
      playerID: 'text',
      cashoutAmount: 'number',
      gameID: 'text',
      playerName: 'text',
      multiplier: 'number',
      betAmount: 'number',
      contestID: 'text',
      authToken: 'text',
    },
  },
  launchDefaults: { players: 1 },
  launchRecord: ({ room }) => ({
    contestData: { _id: `contest-${room}`, min_bet: 10, max_bet: 490, pos_value: board },
  }),

  create(server) {
    const table = new Table(server);
    // Each request names the player that this connection authenticated, its contest and (for money) its token and match.
    const signed = (action) => (client, request) => {
      ensure(client.player?.id === request.playerID, 'sent before authenticating');
      if ('authToken' in request) ensure(request.authToken === client.player.token, 'a wrong token');
      ensure(request.contestID === client.player.record.contestData._id, 'another contest');
      if ('matchID' in request) ensure(request.matchID === client.player.record.match_id, 'another match');
      action(client, request);
    };
    return {
      events: {
        ping: (client) => client.send('pong', 'pong'),
        authPlayer(client, { playerID, authToken }) {
          const player = server.options.knowsNobody ? null : client.authenticate(playerID, authToken);
          client.send('authStatus', { isUserExist: player !== null, walletAmount: player?.wallet.balance ?? 0 });
        },
        joinGame: signed((client, request) => table.join(client, request)),
        placeBet: signed((client, request) => table.placeBet(client, request)),
        cashOut: signed((client, request) => table.cashOut(client, request)),
      },
      disconnect: (client) => table.watchers.delete(client),
      commands: {
        state: () => ({
          gameID: table.gameID,
          phase: table.phase,
          spot: table.spot,
          bets: table.bets.size,
          joined: table.bets.has('player1'),
          cashedOut: Boolean(table.bets.get('player1')?.cashedAt),
        }),
        ledger: () => table.ledger,
        // The game stands still for good, and the test sends the rest.
        freeze: () => table.timers.cancelAll(),
        // The server's own complaints, which no request of a sound client brings about.
        complain: ({ event, text }) => table.tell(event, text),
      },
    };
  },
};
