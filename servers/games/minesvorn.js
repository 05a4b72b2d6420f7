// MinesVorn: one player picks boxes on a square grid until a wicket, a cash-out or the end of a turn.
// The modes are "3x3", "4x4" and "5x5".
import { Timers, ensure } from '../frame/index.js';

const MINES_BY_SIDE = { 3: 2, 4: 3, 5: 5 };
const RETURN_TO_PLAYER = 0.97;
const COUNTDOWN_SECONDS = 3;
const TURN_SECONDS = 10;
const GRACE_SECONDS = 2; // then a player who has said nothing is out
const LATEST_END_AGAIN = 12; // seconds after an end that it may be said again: in the result, at home or the next round
const LATEST_ANSWER_AGAIN = 12; // the same for the answer to a stake or a pick
const LONGEST_STATUS_AFTER_HANG_UP = 6; // seconds

const BATSMEN = ['Arnav', 'Bhuvan', 'Chirag', 'Eshan', 'Gautam', 'Harsh', 'Imran', 'Laksh', 'Neel', 'Parth'];
const BOWLERS = ['Adil', 'Danish', 'Faiz', 'Girish', 'Kartik', 'Mihir', 'Pranav', 'Sahil', 'Uday', 'Varun'];

const hundredths = (value) => Math.floor(value * 100 + 1e-6) / 100;

class Round {
  picks = [];

  constructor(server, player, stake, onEnd, ledger) {
    const { rows, cols, mines } = player.record.contestData;
    Object.assign(this, { server, player, stake, onEnd, ledger, rows, cols, boxes: rows * cols });
    this.mines = server.random.shuffle([...Array(this.boxes).keys()]).slice(0, mines);
    this.timers = new Timers(server.clock);
    // Offers to the last digit that a number holds, which the player must send back as they came.
    this.isExact = server.choices.take('minesvorn.exactOffers');
    // The same for the multipliers.
    this.isLong = server.choices.take('minesvorn.longMultipliers');
  }

  // The inverse of the chance of that many sixes in a row, less the house's share.
  multiplierAfter(sixes) {
    const safe = this.boxes - this.mines.length;
    let odds = RETURN_TO_PLAYER;
    for (let i = 0; i < Math.min(sixes, safe); i++) odds *= (this.boxes - i) / (safe - i);
    return Math.max(this.isLong ? odds : hundredths(odds), 1);
  }

  offerAfter(sixes) {
    const multiplier = this.multiplierAfter(sixes);
    return { multiplier, amount: this.isExact ? this.stake * multiplier : hundredths(this.stake * multiplier) };
  }

  get now() {
    return Math.round(this.server.clock.unixMs);
  }

  get times() {
    return { serverTime: this.now, lastActionTime: this.turnStart };
  }

  get revealed() {
    return this.picks.map((index, i) => ({ index, xValue: this.mines.includes(index) ? 0 : this.multiplierAfter(i + 1) }));
  }

  get snapshot() {
    const { multiplier, amount } = this.offerAfter(this.picks.length);
    return {
      currentIndex: String(this.picks.at(-1) ?? -1),
      currentMultiplier: multiplier,
      multiplier: this.revealed,
      winAmount: amount,
      nextMultiplier: this.multiplierAfter(this.picks.length + 1),
      ...this.times,
    };
  }

  // Which connections were told of the round, and when it went: one that stakes again after that knew it was in play.
  told = new Map();

  tell(client, event, data) {
    client.send(event, data, { onSent: () => this.told.set(client, this.server.clock.now) });
    this.mayAnswerAgain(event, data);
  }

  // An answer names no stake nor pick, and nothing says that it is told once: it may come again, in this round, at
  // home or in the next.
  mayAnswerAgain(event, data) {
    const again = this.server.choices.amount('minesvorn.answerTwice', LATEST_ANSWER_AGAIN, 0.2);
    if (again) this.server.clock.after(again, () => this.player.send(event, data));
  }

  start(client) {
    const { random, options } = this.server;
    const bowlers = random.shuffle(BOWLERS);
    const lineUp = random.shuffle(BATSMEN).slice(0, Math.min(this.rows, 5));
    // A turn may begin at once, with no countdown before it.
    this.startTurn(this.server.choices.take('minesvorn.noCountdown') ? 0 : (options.countdown ?? COUNTDOWN_SECONDS));
    const players = lineUp.map((name, i) => ({
      bowler_name: bowlers[i],
      total_wicket: random.int(8, 160),
      better_name: name,
      strike_rate: hundredths(random.between(95, 175)),
    }));
    this.tell(client, 'walletDetails', {
      status: true,
      totalAmount: String(this.player.wallet.balance),
      currentMultiplier: this.multiplierAfter(0),
      nextMultiplier: this.multiplierAfter(1),
      rowPercent: random.int(0, this.rows - 1),
      columnPercent: random.int(0, this.cols - 1),
      ...this.times,
      ...(!this.server.choices.take('minesvorn.noPlayers') && { player_obj: players }),
    });
  }

  startTurn(delay = 0) {
    this.turnStart = this.now + delay * 1000;
    this.timers.cancelAll();
    const from = this.server.clock.now + delay;
    this.timers.after(delay + TURN_SECONDS + GRACE_SECONDS, () => {
      this.ledger.missed++;
      this.server.attendance.turnMissed(this.player.id, from);
      this.lose();
    });
  }

  pick(index) {
    ensure(index < this.boxes, `there is no box ${index}`);
    ensure(!this.picks.includes(index), `box ${index} is open already`);
    this.picks.push(index);
    this.startTurn();
    if (!this.mines.includes(index)) return this.answer(this.snapshot);
    // The end of the round may be the whole answer to a wicket.
    if (!this.server.choices.take('minesvorn.wicketWithoutAnswer')) {
      this.answer({ ...this.snapshot, currentMultiplier: 0, winAmount: 0, nextMultiplier: 0 });
    }
    this.lose();
  }

  answer(pick) {
    this.player.send('multiplierDetails', pick);
    this.mayAnswerAgain('multiplierDetails', pick);
  }

  cashOut({ winAmount, multiplier }) {
    const sixes = this.picks.length;
    ensure(sixes > 0, 'cashed out before the first six');
    // The request may have crossed the answer to the last pick.
    const offers = [sixes, sixes - 1].map((count) => this.offerAfter(count));
    const isClose = (text, value) => Math.abs(Number(text) - value) <= value * 1e-6;
    const isAmount = (text, value) => (this.isExact ? Number(text) === value : isClose(text, value));
    const isMultiplier = (text, value) => (this.isLong ? Number(text) === value : isClose(text, value));
    // What the player saw is what the player gets.
    const offer = offers.find((each) => isAmount(winAmount, each.amount) && isMultiplier(multiplier, each.multiplier));
    ensure(offer, `${winAmount} at ${multiplier} was never offered`);
    // The wallet keeps whole hundredths, and the books what it was paid.
    const before = this.player.wallet.balance;
    this.player.wallet.credit(offer.amount);
    this.ledger.payouts += this.player.wallet.balance - before;
    this.ledger.lastPayout = offer.amount;
    this.cashedOut = true;
    this.end('cashoutWalletDetails', { status: true, totalAmount: String(this.player.wallet.balance), mines_index: this.mines });
  }

  timeOut() {
    ensure(this.now - this.turnStart >= (TURN_SECONDS - 1.5) * 1000, 'the turn is not over');
    this.lose();
  }

  lose() {
    this.end('gameOver', { multiplier: this.revealed, minesIndex: this.mines });
  }

  end(event, data) {
    this.timers.cancelAll();
    this.ledger.rounds++;
    this.onEnd(event, data);
  }
}

const whoOnly = { playerID: 'text' };

export default {
  pongEvent: 'pong', // what answers the keep-alive
  // The authentication names the player, and every request after it the contest: it is the join.
  opening: { joins: ['authPlayer'], beforeJoin: ['ping'] },
  connectTimeoutSeconds: 10, // the first connection's watchdog
  plainSent: ['pong', 'errorBetPlace'],
  shapes: {
    authPlayer: whoOnly,
    ping: whoOnly,
    timerOver: whoOnly,
    reconnectGame: whoOnly,
    boxClick: { playerID: 'text', index: 'numeric' },
    placeBet: {
      playerID: 'text',
      betAmount: 'numeric',
      playerName: 'text',
      matchID: 'text',
      authToken: 'text',
      rows: 'numeric',
      cols: 'numeric',
      mines: 'numeric',
      _id: 'text',
    },
    cashOutAmount: { playerID: 'text', winAmount: 'text', multiplier: 'text', matchID: 'text', authToken: 'text' },
  },
  launchDefaults: { players: 1, mode: '4x4' },
  launchRecord({ mode }) {
    const side = parseInt(mode);
    const mines = MINES_BY_SIDE[side];
    ensure(mines, `"${mode}" is not a mode: use 3x3, 4x4 or 5x5`);
    const diamonds = side * side - mines;
    return { contestData: { mines, diamonds, min_amount: 10, max_amount: 510, rows: side, cols: side, _id: `contest-${mode}` } };
  },

  create(server) {
    const rounds = new Map();
    const lastRounds = new Map();
    const seen = new Set(); // the players who have been told of their authentication before
    const hungUpBeforeStatus = new Set();
    const lateStatus = new Map(); // player to the seconds that the answer to their next authentication takes
    // What a test checks the wallet and the requests against.
    const ledger = { stakes: 0, payouts: 0, lastPayout: 0, rounds: 0, missed: 0, twice: [] };

    function payer({ playerID, authToken, matchID }) {
      const player = server.players.get(playerID);
      ensure(player?.token === authToken && player.record.match_id === matchID, 'a wrong token or match');
      return player;
    }

    // How the server tells a player that a round is over.
    function sayEnd(player, event, data) {
      rounds.delete(player.id);
      const client = player.client;
      // It may close the connection right after, and take its time over the next authentication.
      const held = server.choices.amount('minesvorn.hangsUpAfterTheEnd', LONGEST_STATUS_AFTER_HANG_UP, 0.2);
      if (held) lateStatus.set(player.id, held);
      player.send(event, data, { onSent: () => held && client?.connected && client.disconnect() });
      // An end names no round, and may be told again.
      const again = server.choices.amount('minesvorn.endTwice', LATEST_END_AGAIN, 0.3);
      if (again) server.clock.after(again, () => player.send(event, data));
    }

    function tellStatus(client, player) {
      const isFirst = player !== null && !seen.has(player.id);
      if (player) seen.add(player.id);
      // Nothing can be resumed for a player who was never here, and the game needs no word of it.
      const isSilent = isFirst && server.choices.take('minesvorn.firstStatusWithoutReconnect');
      client.send('authStatus', {
        isUserExist: player !== null,
        walletAmount: player ? String(player.wallet.balance) : '',
        ...(!isSilent && { reconnectStatus: player !== null && !rounds.has(player.id) }),
      });
    }

    // A request for a round that is over has crossed its end on the wire, and is ignored.
    return {
      events: {
        ping: (client) => client.send('pong', 'pong'),
        authPlayer(client, { playerID }) {
          const player = server.options.knowsNobody ? null : client.identify(playerID);
          // The first connection may be lost before its answer.
          const isUntold = player !== null && !seen.has(playerID) && !hungUpBeforeStatus.has(playerID);
          if (isUntold && server.choices.take('minesvorn.lostBeforeFirstStatus')) {
            hungUpBeforeStatus.add(playerID);
            return client.disconnect();
          }
          const held = lateStatus.get(playerID) ?? 0;
          lateStatus.delete(playerID);
          if (!held) return tellStatus(client, player);
          server.clock.after(held, () => tellStatus(client, player));
        },
        placeBet(client, bet) {
          const player = payer(bet);
          const contest = player.record.contestData;
          const stake = Number(bet.betAmount);
          ensure(['rows', 'cols', 'mines', '_id'].every((key) => bet[key] === String(contest[key])), 'another contest');
          ensure(stake >= contest.min_amount && stake <= contest.max_amount, `the stake ${stake} is out of bounds`);
          const decline = (code, text) => client.send('errorBetPlace', { error_code: code, error_msg: text });
          if (rounds.has(player.id)) {
            // A stake that crossed the news of the round on the wire is no fault.
            if (rounds.get(player.id).told.get(client) < server.clock.now) ledger.twice.push('a stake during a round');
            return decline(107, 'Your last round is still in play');
          }
          if (!player.wallet.debit(stake)) return decline(105, 'Insufficient balance');
          ledger.stakes += stake;
          const round = new Round(server, player, stake, (event, data) => sayEnd(player, event, data), ledger);
          rounds.set(player.id, round);
          lastRounds.set(player.id, round);
          round.start(client);
        },
        boxClick(client, { playerID, index }) {
          ensure(client.player?.id === playerID, 'picked without authenticating');
          rounds.get(playerID)?.pick(Number(index));
        },
        cashOutAmount(client, request) {
          const { id } = payer(request);
          if (lastRounds.get(id)?.cashedOut) ledger.twice.push('a second cash-out of a round');
          rounds.get(id)?.cashOut(request);
        },
        timerOver: (client, { playerID }) => rounds.get(playerID)?.timeOut(),
        reconnectGame(client, { playerID }) {
          const round = rounds.get(playerID);
          if (round) round.tell(client, 'multiplierDetails', round.snapshot);
        },
      },
      commands: {
        // The money and the requests so far, and player1's round as the server sees it.
        ledger() {
          const round = rounds.get('player1');
          const now = Math.round(server.clock.unixMs);
          return { ...ledger, round: round ? { boxes: round.boxes, picks: round.picks, secondsLeft: TURN_SECONDS - (now - round.turnStart) / 1000 } : null };
        },
        // The boxes of player1's round that are still closed.
        closed() {
          const { boxes, mines, picks } = rounds.get('player1');
          const sixes = [...Array(boxes).keys()].filter((index) => !mines.includes(index) && !picks.includes(index));
          return { sixes, wickets: mines };
        },
      },
    };
  },
};
