// The crash game: one room flies round after round, whoever is watching. It takes bets in the first slot only.
// Options: crashes, the multipliers at which the first rounds end; rounds, after which the session is over;
// bettingSeconds; readySeconds.
import { Timers, ensure } from '../frame/index.js';

const TICK = 0.1; // seconds between multipliers
const LIFT_OFF = 0.4;
const PAUSE = 2.4; // after a crash; clients connect anew after 1.5
const GROWTH = 0.11; // a second
const PAYBACK = 0.97;
const HISTORY = 21;
const CLOSED = 'Bets are closed for this round.';
const NAMES = ['Kabir', 'Meera', 'Nikhil', 'Priya', 'Rohan', 'Sana', 'Tara', 'Vikram', 'Zoya', 'Arjun', 'Isha', 'Manav'];

const hundredths = (value) => Math.floor(value * 100 + 1e-6) / 100;
const age = (seconds) => (seconds < 60 ? `${Math.floor(seconds)} sec` : `${Math.floor(seconds / 60)} min`);
const walletOf = ({ wallet }) => ({ winning: String(wallet.balance), rewards: '0' });

class Room {
  watchers = new Set(); // the connections that have joined
  number = 0;
  ledger = []; // every stake that flew, with the multiplier it was cashed out at
  heldReplies = []; // cash-outs paid in this round, whose replies come after its end
  heldRefusals = new Map(); // by connection: a refused cash-out of an earlier round, told after the next bet
  walletAfterBet = new Map(); // by player id: whether the wallet is told only once the player has bet
  refusals = new Map(); // by player id: the last refusal of a bet that the player was told
  hasBet = new Set(); // player ids

  constructor(server) {
    Object.assign(this, { server, options: server.options, timers: new Timers(server.clock) });
    this.random = server.random.fork('nimbar');
    this.history = Array.from({ length: HISTORY }, (_, i) => ({ crash: this.drawCrash(), at: server.clock.now - 25 * (i + 1) }));
    this.prepare();
  }

  // Whatever multiplier a player waits for, the same share of the stakes comes back.
  drawCrash() {
    return Math.min(100, Math.max(1, hundredths(PAYBACK / (1 - this.random.next()))));
  }

  prepare() {
    this.gameID = `round${++this.number}`;
    this.crash = this.options.crashes?.[this.number - 1] ?? this.drawCrash();
    this.phase = 'betting';
    this.multiplier = 1;
    this.bets = new Map(); // by player id
    this.crowd = this.random.shuffle(NAMES).slice(this.random.int(0, 4)).map((name) => ({
      name,
      stake: 50 * this.random.int(2, 30),
      target: hundredths(1.1 + 5 * this.random.next() ** 2.5),
    }));
  }

  tell(event, data) {
    for (const client of this.watchers) client.send(event, data);
  }

  async countDown(event, from) {
    for (let left = from; left > 0; left--) {
      this.latestTick = [event, left];
      this.tell(event, left);
      await this.timers.sleep(1);
    }
    this.latestTick = null;
  }

  async run() {
    for (;;) {
      await this.countDown('nextRoundTime', this.options.bettingSeconds ?? 10);
      this.phase = 'ready';
      this.tell('secondComedownDetails', { status: true });
      await this.countDown('waitingTimerTime', this.options.readySeconds ?? 3);
      await this.fly();
      for (const [player, { stake, cashedAt = 0 }] of this.bets) {
        this.ledger.push({ player, gameID: this.gameID, crash: this.crash, stake, cashedAt });
      }

      const roomTimeOver = this.number === this.options.rounds;
      this.tell('sendGameStatus', { status: 'end', roomTimeOver, gameID: this.gameID });
      for (const [client, reply] of this.heldReplies.splice(0)) client.send('CashouRequest', reply);
      this.history = [{ crash: this.crash, at: this.server.clock.now }, ...this.history].slice(0, HISTORY);
      this.watchers.clear();
      if (roomTimeOver) return void (this.phase = 'closed');
      this.prepare();
      await this.timers.sleep(PAUSE);
    }
  }

  async fly() {
    this.phase = 'start';
    this.tell('sendGameStatus', { status: 'start', roomTimeOver: false, gameID: this.gameID });
    this.tell('livePlayerList', this.liveList());
    await this.timers.sleep(LIFT_OFF);
    this.phase = 'running';
    for (let tick = 0; ; tick++) {
      this.multiplier = Math.min(this.crash, hundredths(Math.exp(GROWTH * TICK * tick)));
      this.tell('multipler', this.multiplier.toFixed(2));
      if (this.multiplier >= this.crash) return;
      for (const bet of this.crowd) if (bet.target <= this.multiplier) bet.cashedAt = bet.target;
      if (tick % 5 === 0) this.tell('livePlayerList', this.liveList());
      await this.timers.sleep(TICK);
    }
  }

  liveList() {
    const all = [...this.bets.values(), ...this.crowd];
    const playersInRoomList = all.map(({ name, stake, cashedAt }) => ({
      playerName: name,
      cashoutAmount: String(hundredths(stake * (cashedAt ?? 1))),
      multiplier: cashedAt?.toFixed(2) ?? '0',
      isCashout: Boolean(cashedAt),
    }));
    return { userCount: all.length, playersInRoomList };
  }

  results() {
    const { now } = this.server.clock;
    return { prevMultipliers: this.history.map(({ crash, at }) => ({ multiplier: crash.toFixed(2), time: age(now - at) })) };
  }

  // The room as this player finds it now.
  record(client) {
    const bet = this.bets.get(client.player.id);
    const flying = ['start', 'running'].includes(this.phase);
    const { choices } = this.server;
    // Only a room that takes bets is "created"; one in its count-down may say anything else.
    const counting = this.phase === 'ready' && choices.take('nimbar.countdownNotCreated');
    const record = {
      gameStatus: flying ? this.phase : 'waiting',
      gameID: this.gameID,
      roomStatus: flying ? 'started' : counting ? 'countdown' : 'created',
      isJoined: Boolean(bet),
      rocket_type: 'classic',
      multiplier_x: this.multiplier,
      isCashOut: Boolean(bet?.cashedAt),
      ...(bet && { betAmount: bet.stake }),
    };
    if (!record.isCashOut && choices.take('nimbar.joinWithoutCashOut')) delete record.isCashOut;
    return record;
  }

  join(client) {
    // Nothing bounds how long the answer to a join takes.
    const seconds = this.server.choices.amount('nimbar.slowJoin', 4, 0.3);
    if (seconds > 0) return void this.server.clock.after(seconds, () => client.connected && this.answerJoin(client));
    this.answerJoin(client);
  }

  answerJoin(client) {
    if (this.phase === 'closed') return client.send('roomJoined', '', { plain: true });
    const flying = ['start', 'running'].includes(this.phase);
    this.watchers.add(client);
    client.send('roomJoined', this.record(client));
    const { choices } = this.server;
    const { id } = client.player;
    // A refusal names no bet, and a server unsure that one arrived may say it again on the connection that is up.
    if (choices.take('nimbar.refusalAgain', 0.2)) client.send('errorBetPlace', this.refusals.get(id) ?? CLOSED);
    // Some servers tell the wallet only once it has moved.
    if (!this.walletAfterBet.has(id)) this.walletAfterBet.set(id, choices.take('nimbar.noWalletBeforeBet', 0.3));
    if (!this.walletAfterBet.get(id) || this.hasBet.has(id)) this.tellWallet(client);
    // The lists come again as the round goes on, and a join need not bring them.
    if (!choices.take('nimbar.joinWithoutHistory')) client.send('multiplerList', this.results());
    if (flying && !choices.take('nimbar.joinWithoutLivePlayers')) client.send('livePlayerList', this.liveList());
    // The count-down is news for the room, a tick a second; nothing ties one to the join.
    if (this.latestTick && !choices.take('nimbar.joinWithoutTick')) client.send(...this.latestTick);
    this.running ??= this.run();
  }

  // Handles a bet or a cash-out, and may then send the room's record again as it was before the request arrived.
  answer(client, handle) {
    const again = this.server.choices.take('nimbar.joinAgain', 0.2) && this.watchers.has(client);
    const before = again && this.record(client);
    handle();
    if (again) client.send('roomJoined', before);
  }

  tellWallet(client) {
    const data = walletOf(client.player);
    // Either pair of names says the balance.
    const isLong = this.server.choices.take('nimbar.balanceAsWinningBalance');
    const named = isLong ? { winning_balance: data.winning, reward_balance: data.rewards } : data;
    client.send('walletDetails', { isDone: true, data: named });
  }

  placeBet(client, { gameID, betAmount1: stake }) {
    const { id, name, wallet, record } = client.player;
    ensure(stake >= record.contestData.min_bet && stake <= record.contestData.max_bet, `${stake} is beyond the limits`);
    if (gameID !== this.gameID || this.phase !== 'betting') return this.refuse(client, CLOSED);
    ensure(!this.bets.has(id), 'bet twice in one round');
    if (!wallet.debit(stake)) return this.refuse(client, 'Insufficient balance.');
    this.bets.set(id, { name, stake });
    this.hasBet.add(id);
    this.tellWallet(client);
    const held = this.heldRefusals.get(client);
    this.heldRefusals.delete(client);
    if (held) client.send('CashouRequest', held);
  }

  refuse(client, reason) {
    this.refusals.set(client.player.id, reason);
    client.send('errorBetPlace', reason);
  }

  cancel(client, { gameID }) {
    const { id, wallet } = client.player;
    const stake = this.bets.get(id)?.stake ?? 0;
    const status = gameID === this.gameID && this.phase === 'betting' && this.bets.delete(id);
    if (status) wallet.credit(stake);
    client.send('cancelRequest', { status, playerId: id, betNum: 'bet1', betAmt: stake });
    this.tellWallet(client);
  }

  // Pays at the multiplier that the player saw. A request that crossed the crash on the wire is turned down.
  cashOut(client, { gameID, contestID, multiplier, cashout }) {
    const { id, wallet } = client.player;
    const reply = { player_id: id, room_id: contestID, bet_num: 'bet1', IsCashout: false, multiplier: 0, cashoutAmount: 0 };
    // The last round keeps its id once it is over. Nothing bounds how late the refusal comes, nor says that it comes
    // before what the player does next.
    if (gameID !== this.gameID && this.server.choices.take('nimbar.refusalAfterNextBet')) {
      return void this.heldRefusals.set(client, reply);
    }
    if (gameID !== this.gameID || this.phase === 'closed') return client.send('CashouRequest', reply);
    const bet = this.bets.get(id);
    ensure(bet, 'cashed out without a stake');
    if (bet.cashedAt) return client.send('CashouRequest', reply);
    ensure(this.phase === 'running' && multiplier > 1 && multiplier <= this.multiplier, `${multiplier} has not been reached`);
    ensure(Math.abs(cashout - bet.stake * multiplier) < 0.05, `${cashout} is not ${bet.stake} times ${multiplier}`);
    bet.cashedAt = multiplier;
    const cashoutAmount = hundredths(bet.stake * multiplier);
    wallet.credit(cashoutAmount);
    const paid = { ...reply, IsCashout: true, multiplier, cashoutAmount };
    // The payment stands, however late its reply comes.
    if (this.server.choices.take('nimbar.cashOutReplyAfterEnd')) this.heldReplies.push([client, paid]);
    else client.send('CashouRequest', paid);
    this.tellWallet(client);
  }
}

function serveWebSite(server) {
  const { settings, url } = server;
  for (const name of ['walletApiUrl', 'zentrixWebUrl', 'quorvelWebUrl']) settings[name] ??= url;
  server.route('GET', '/rocket-skill.html', () => ({ body: 'Place a bet, and cash out before the rocket crashes.' }));

  const asPlayer = (id, { authorization }, answer) => {
    const player = server.players.get(id);
    return player && player.token === authorization ? answer(player) : { status: 401 };
  };
  server.route('GET', '/api/v1/getUserWalletRedis/*', ({ path, headers }) =>
    asPlayer(path.split('/').at(-1), headers, (player) => ({ body: { data: walletOf(player) } })),
  );
  server.route('POST', '/api/v1/nimbarTransaction', ({ data, headers }) =>
    asPlayer(data.user_id, headers, ({ wallet }) => {
      if (data.bet_type !== 'join') wallet.credit(data.cashout);
      else if (!wallet.debit(data.bet_amount)) return { status: 402 };
      return { body: { data: { reward_balance: '0', winning_balance: String(wallet.balance) } } };
    }),
  );
}

const heartBeat = { playerID: 'text', roomID: 'text', contestID: 'null' };
const bet = (text) => ({
  playerID: 'text',
  playerName: text,
  gameID: 'text',
  betAmount1: 'int',
  authToken: text,
  matchID: text,
  lowerLimit: 'null',
  upperLimit: 'null',
  contestID: text,
});

export default {
  pongEvent: 'pong', // what answers the keep-alive
  connectTimeoutSeconds: 20, // the client library's default
  plainSent: [
    'nextRoundTime', 'waitingTimerTime', 'secondComedownDetails', 'multipler', 'playerGameStatus', 'pong', 'errorStatus',
    'errorStatusGlobal', 'errorBetPlace',
  ],
  shapes: {
    authPlayer: { playerID: 'text', authToken: 'text' },
    joinGame: { playerID: 'text', playerName: 'text', authToken: 'text', imageID: 'text', contestID: 'text', nextRound: 'flag' },
    placeBet: bet('text'),
    cancel: bet('null'),
    CashOutAmount: {
      user_id: 'text',
      gameID: 'text',
      contestID: 'text',
      bet_num: (slot) => slot === 'bet1',
      cashout: 'number',
      multiplier: 'number',
      playerName: 'text',
      authToken: 'text',
    },
    sendTimestamp: { roomID: 'text' },
    CurrentWalletAmount: { playerID: 'text', roomID: 'text', authToken: 'text' },
    bethistory: { ...heartBeat, contestID: 'text' },
    ping: heartBeat,
    reconnection: heartBeat,
    heartbeatTime: heartBeat,
    sendmybets: heartBeat,
  },
  launchRecord: ({ room, player }) => ({
    player_data: { avatar: `avatar${player}` },
    contestData: { contest_id: `contest-${room}`, rocket_type: 'classic', max_bet: 2000, min_bet: 100 },
  }),

  create(server) {
    serveWebSite(server);
    const room = new Room(server);
    // Each names the player that this connection authenticated, with its token.
    const signed = (action) => (client, request) => {
      const { player } = client;
      ensure(player && player.id === (request.playerID ?? request.user_id) && player.token === request.authToken, 'not signed by the player of this connection');
      action(client, request);
    };
    const unanswered = () => {};
    return {
      events: {
        authPlayer(client, { playerID, authToken }) {
          client.send('authStatus', { status: client.authenticate(playerID, authToken) !== null });
        },
        joinGame: signed((client) => room.join(client)),
        placeBet: signed((client, request) => room.answer(client, () => room.placeBet(client, request))),
        CashOutAmount: signed((client, request) => room.answer(client, () => room.cashOut(client, request))),
        CurrentWalletAmount: signed((client) => room.tellWallet(client)),
        cancel(client, request) {
          ensure(client.player?.id === request.playerID, 'cancelled before authenticating');
          room.cancel(client, request);
        },
        bethistory: (client) => client.send('multiplyerHistory', room.results()),
        ping: (client) => client.send('pong', ' '),
        sendTimestamp: unanswered,
        reconnection: unanswered,
        heartbeatTime: unanswered,
        sendmybets: unanswered,
      },
      disconnect: (client) => {
        room.watchers.delete(client);
        room.heldRefusals.delete(client);
      },
      commands: {
        // The round stands still for good, and the test sends the rest.
        freeze: () => room.timers.cancelAll(),
        // Where the round is, and what the player has riding on it.
        state: ({ player = 'player1' } = {}) => {
          const bet = room.bets.get(player);
          return { phase: room.phase, gameID: room.gameID, stake: bet?.stake ?? 0, cashedAt: bet?.cashedAt ?? 0 };
        },
        ledger: ({ player = 'player1' } = {}) => room.ledger.filter((entry) => entry.player === player),
      },
    };
  },
};
