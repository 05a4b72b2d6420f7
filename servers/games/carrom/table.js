// The rules of a match. There is no physics here: the clients say what fell, and where the rest came to lie.
//
// Pocketing a man of one's own earns another shot. The queen must be covered by one, in the same shot or the next.
// Pocketing the striker costs a man and the turn. Nobody's last man stays down while the queen is open.
import { ensure } from '../../frame/index.js';
import { BoardRoom } from '../_board_game.js';
import { BASELINE, BASELINE_REACH, EDGE, QUEEN, STRIKER, freePlace, openingCoins } from './board.js';

// Seconds.
const COUNTDOWN = 3;
const LONGEST_SHOT = 10; // after which the prediction stands in for the report that never came
const LONGEST_WAIT = 30; // the same, for a server that waits for the report: only an app that was killed never sends it
const BETWEEN_TURNS = 0.5;

// Keys that the client does not read, which a server may leave out.
const UNREAD = [
  'turnPlayerName', 'previousTurnId', 'isStriker', 'roomId', 'playerId', 'index', 'turnId', 'strikerData', 'PreTempPottingCoins',
];

const colorOf = (seat) => (seat.index === 0 ? 'white' : 'black');
const baselineOf = (seat) => ({ positionX: 0, positionY: seat.index === 0 ? -BASELINE : BASELINE });

export class Table extends BoardRoom {
  // The states between 'searching' and 'over' are 'countdown', 'aiming', 'moving' and 'settled'.
  turnSeconds = this.server.options.turnSeconds ?? 20;
  perColor = this.server.options.coinsCount ?? this.join.coinsCount;
  coins = openingCoins(this.perColor);
  queen = { holder: null, covered: false };
  shot = null; // {fallen: the ids reported so far, prediction}

  timeOfDay() {
    return new Date(this.server.clock.unixMs).toTimeString().slice(0, 5);
  }

  pocketedBy(seat) {
    return this.coins.filter((coin) => coin.isPocketed && coin.color === colorOf(seat));
  }

  playerData(seat) {
    return {
      ...super.playerData(seat),
      skipChances: seat.skips,
      collectedCoinsCount: String(this.pocketedBy(seat).length),
      color: seat.index === 0 ? 'White' : 'Black',
      walletAmount: String(seat.wallet.balance),
      strikerData: { forcex: 0, forcey: 0, roomID: this.id, playerID: seat.id, ...baselineOf(seat), cid: STRIKER, color: '' },
    };
  }

  tableData() {
    return {
      playersInRoom: this.seats.map((seat) => this.playerData(seat)),
      gameMaxAutoplayChances: String(this.allowedSkips),
      uniqueTimeStampForRoom: this.code,
      gamePrizeAmount: this.join.gamePrizeAmount,
    };
  }

  preStart() {
    const gameStartTime = String(Math.ceil(this.timer.remaining));
    return { ...this.tableData(), gameStartTime, coinsCount: String(this.perColor), underArm: false, coins: this.coins };
  }

  // The match as it stands, for a test to compare with.
  snapshot() {
    const { holder } = this.queen;
    return {
      ...this.tableData(),
      currentTurnPlayer: this.turn?.id ?? null, // none before the first turn, and once the match is over
      currentTurnTimerTimeStamp: this.secondsLeft().toFixed(2),
      coins: { strikerData: null, coins: this.coins, PreTempPottingCoins: [] },
      queen: { playerID: (holder ?? this.turn)?.id ?? null, isQueen: holder !== null },
    };
  }

  // What a returning player is told: the same, in the words that this server chooses.
  snapshotToSend() {
    const snapshot = this.snapshot();
    if (!this.turn) {
      const unset = this.server.choices.pick('carrom.unsetTurnPlayer', ['null', 'absent', 'empty']);
      if (unset === 'absent') delete snapshot.currentTurnPlayer;
      if (unset === 'empty') snapshot.currentTurnPlayer = '';
    }
    if (!this.queen.touched && this.server.choices.take('carrom.snapshotWithoutQueen')) delete snapshot.queen;
    const rounding = this.server.choices.pick('carrom.clockInWholeSeconds', ['no', 'round', 'floor', 'ceil']);
    if (rounding !== 'no') snapshot.currentTurnTimerTimeStamp = String(Math[rounding](Number(snapshot.currentTurnTimerTimeStamp)));
    snapshot.coins = this.bare({ ...snapshot.coins, coins: this.written(snapshot.coins.coins) });
    return this.inSomeOrder(snapshot, 'playersInRoom');
  }

  // The places of a board as this server writes them: as it holds them, or to the tenth or the hundredth, the same
  // for the whole match.
  written(coins) {
    this.placesWritten ??= this.server.choices.pick('carrom.placesRounded', ['no', 'tenth', 'hundredth'], 0.3);
    if (this.placesWritten === 'no') return coins;
    const digits = this.placesWritten === 'tenth' ? 1 : 2;
    const rounded = (value) => Number(value.toFixed(digits));
    return coins.map((coin) => ({ ...coin, positionX: rounded(coin.positionX), positionY: rounded(coin.positionY) }));
  }

  // A list of the players, in the order of the seats or the other way round.
  inSomeOrder(record, key) {
    if (!this.server.choices.take('carrom.playersInAnotherOrder')) return record;
    return { ...record, [key]: [...record[key]].reverse() };
  }

  announceRoom() {
    if (this.state === 'searching') return super.announceRoom();
    const room = {
      playersInRoomArray: this.seats.map((seat) => this.playerData(seat)),
      waitingTimerTime: '0',
      gameEntryFee: this.join.gameEntryFee,
      gamePrizeAmount: this.join.gamePrizeAmount,
      uniqueTimeStampForRoom: this.code,
    };
    this.broadcast('roomJoined', this.inSomeOrder(room, 'playersInRoomArray'));
  }

  bare(record) {
    if (!this.server.choices.take('carrom.onlyWhatIsRead', 0.3)) return record;
    return Object.fromEntries(Object.entries(record).filter(([key]) => !UNREAD.includes(key)));
  }

  // What the turn's clock reads, in a snapshot and in the turn announced again alike: a server keeps one clock. Once
  // the turn's shot is on its way, it reads nothing, or stands where the shot left it, or runs on from there.
  secondsLeft() {
    if (this.state === 'aiming') return this.timer.remaining;
    if (!this.shot?.isClockKept) return 0;
    if (!this.shot.clockRunsOn) return this.shot.secondsLeft;
    return Math.max(0, this.shot.secondsLeft - (this.server.clock.now - this.shot.at));
  }

  enter(state, seconds, then) {
    this.state = state;
    this.timer?.cancel();
    this.timer = this.timers.after(seconds, then);
  }

  begin() {
    this.enter('countdown', COUNTDOWN, () => {
      const isTurnFirst = this.server.choices.take('carrom.turnBeforeGameStart');
      if (!isTurnFirst) this.broadcast('gameStart', 'start');
      this.startTurn(this.seats[0]);
      if (isTurnFirst) this.broadcast('gameStart', 'start');
    });
    this.broadcast('preStart', this.preStart());
  }

  resume(seat) {
    const isCountdown = this.state === 'countdown';
    if (isCountdown && !this.server.choices.take('carrom.snapshotInTheCountdown')) return seat.send('preStart', this.preStart());
    if (this.state === 'moving' && seat === this.turn && !this.shot.waits) this.settleByPrediction();
    const { choices } = this.server;
    const roomJoined = isCountdown ? 'no' : choices.pick('carrom.roomJoinedInMidMatch', ['no', 'before', 'after'], 0.3);
    const late = choices.amount('carrom.snapshotLate', 4, 0.3);
    const answer = () => {
      if (roomJoined === 'before') this.announceRoom();
      if (this.state === 'over') seat.send('gameAlreadyCompleted', this.resultOf(seat));
      else seat.send('reconnectToGame', this.snapshotToSend());
      if (roomJoined === 'after') this.announceRoom();
    };
    const client = seat.player.client;
    if (late > 0) {
      this.timers.after(late, () => {
        this.server.attendance.answered(client);
        answer();
      });
    } else answer();
  }

  startTurn(seat) {
    const previousTurnId = this.turn?.id ?? '';
    this.turn = seat;
    this.shot = null;
    this.enter('aiming', this.turnSeconds, () => this.missTurn());
    const number = (this.turnNumber = (this.turnNumber ?? 0) + 1);
    const { choices } = this.server;
    // One player hears of the turn only from the snapshot that answers their return, which may come late.
    const hangsUp = choices.pick('carrom.hangsUpAtTheTurn', ['no', 'onTurn', 'watching'], 0.15);
    const away = { no: undefined, onTurn: seat, watching: this.nextSeat(seat) }[hangsUp];
    if (away?.player.client) away.player.client.disconnect();
    const turn = {
      turnPlayerID: seat.id,
      turnPlayerName: seat.name,
      turnTimerDuration: this.turnSeconds,
      turnTimerCurrentSeconds: this.turnSeconds,
      previousTurnId,
      strikerPosition: baselineOf(seat),
      isStriker: false,
    };
    this.broadcast('turn', this.bare(turn), { except: away });
    const again = choices.amount('carrom.turnAnnouncedAgain', this.turnSeconds, 0.3);
    if (again > 0) {
      this.timers.after(again, () => {
        const isRunning = this.turnNumber === number && ['aiming', 'moving'].includes(this.state);
        if (isRunning) this.broadcast('turn', this.bare({ ...turn, turnTimerCurrentSeconds: this.secondsLeft() }));
      });
    }
  }

  missTurn() {
    const seat = this.turn;
    if (!seat.isBot) this.server.attendance.turnMissed(seat.id, this.server.clock.now - this.turnSeconds);
    this.broadcast('sendRemainingSkipChancesData', { playerID: seat.id, skipChances: ++seat.skips });
    if (seat.skips >= this.allowedSkips) this.remove(seat);
    else this.passTurn();
  }

  passTurn() {
    this.returnOpenQueen();
    this.startTurn(this.nextSeat(this.turn));
  }

  // What comes at the wrong moment has crossed a timeout on the wire.
  isOnTurn(seat, state) {
    return seat === this.turn && this.state === state;
  }

  place(seat, placement) {
    ensure(Math.abs(placement.strikerPosistion) <= BASELINE_REACH + 0.001, 'placed the striker off the baseline');
    if (!this.isOnTurn(seat, 'aiming') || this.server.choices.take('carrom.keepsPlacements', 0.3)) return;
    this.broadcast('beforeStrikerReleasedMovement', placement, { except: seat });
  }

  strike(seat, shot) {
    const force = Math.hypot(shot.forcex, shot.forcey);
    ensure(force > 699 && force < 2801, `shot with a force of ${force}`);
    ensure(!this.isOnTurn(seat, 'moving'), 'shot twice');
    ensure(Math.abs(shot.positionX) <= BASELINE_REACH + 0.001, 'shot from beside the baseline');
    ensure(Math.abs(shot.positionY - baselineOf(seat).positionY) < 0.001, 'shot from off the baseline');
    if (!this.isOnTurn(seat, 'aiming')) return;
    const { choices } = this.server;
    const at = this.server.clock.now;
    this.shot = { fallen: new Set(), prediction: null, returned: new Set(), secondsLeft: this.timer.remaining, at };
    this.shot.waits = choices.take('carrom.waitsForTheEndTurn', 0.3);
    this.shot.settlesEarly = !this.shot.waits && choices.take('carrom.settlesOnThePrediction', 0.3);
    this.enter('moving', this.shot.waits ? LONGEST_WAIT : LONGEST_SHOT, () => this.settleByPrediction());
    this.shot.clockRunsOn = choices.take('carrom.clockRunsOn', 0.3);
    this.shot.isClockKept = choices.take('carrom.clockAfterTheShot');
    if (!this.shot.clockRunsOn) this.broadcast('stopTurnTimerDuration', { playerID: seat.id });
    this.shot.relay = () => {
      this.shot.relay = null;
      this.broadcast('strikerReleasedMovement', shot, { except: seat });
    };
    const late = choices.amount('carrom.relayLate', 1, 0.3);
    if (late > 0) this.timers.after(late, () => this.shot?.relay?.());
    else this.shot.relay();
  }

  predict(seat, prediction) {
    if (!this.isOnTurn(seat, 'moving')) return;
    this.shot.prediction = { ...prediction, coins: this.checked(prediction.coins) };
    // The outcome is known; a server may announce it before the pieces on the screens have stopped.
    if (!this.shot.settlesEarly) return;
    this.enter('moving', this.server.choices.amount('carrom.settleDelay', 1.5), () => this.settleByPrediction());
  }

  // Both clients report each pocketing; the first report counts.
  pot({ cid, positionX, positionY, turnId }) {
    if (this.state !== 'moving' || turnId !== this.turn.id || this.shot.fallen.has(cid)) return;
    const coin = this.coins[cid];
    ensure(cid === STRIKER || coin?.isPocketed === false, `pocketed ${cid}, which is not on the board`);
    this.shot.fallen.add(cid);
    const potted = this.bare({ roomId: this.id, playerId: turnId, cid, positionX, positionY, index: 0, turnId });
    const isCountFirst = cid !== STRIKER && this.server.choices.take('carrom.countBeforePotting');
    if (!isCountFirst) this.broadcast('coinPotted', potted);
    if (cid === STRIKER) return this.foul();
    Object.assign(coin, { positionX, positionY, isPocketed: true });
    if (cid === QUEEN) this.moveQueen(this.turn, true);
    else this.announceCounts(this.seats.filter((seat) => colorOf(seat) === coin.color));
    if (isCountFirst) this.broadcast('coinPotted', potted);
  }

  checked(coins) {
    ensure(coins.length === this.coins.length, 'reported another number of pieces');
    for (const [cid, coin] of coins.entries()) {
      ensure(coin.cid === cid && coin.color === this.coins[cid].color, `piece ${cid} has changed`);
      ensure(Math.max(Math.abs(coin.positionX), Math.abs(coin.positionY)) < EDGE, `piece ${cid} has left the board`);
      ensure(coin.isPocketed || !this.coins[cid].isPocketed, `piece ${cid} has climbed out of its pocket`);
    }
    return coins;
  }

  endTurn(seat, end) {
    if (this.isOnTurn(seat, 'moving')) this.settle({ ...end, coins: this.checked(end.coins) });
  }

  // A foul ends the turn there and then, and a server may say what it costs at once.
  foul() {
    if (!this.server.choices.take('carrom.penaltyAtTheFoul')) return;
    const seat = this.turn;
    const [coin] = this.pocketedBy(seat).filter(({ cid }) => !this.shot.fallen.has(cid));
    if (coin) {
      this.shot.penalised = true;
      this.shot.returned.add(coin.cid);
      this.penalise(seat, coin);
    }
    if (this.queen.holder && !this.queen.covered) {
      this.shot.returned.add(QUEEN);
      this.shot.fallen.delete(QUEEN); // it may fall again
      this.returnOpenQueen();
    }
  }

  settleByPrediction() {
    const { coins, PreTempPottingCoins } = this.shot.prediction ?? { coins: this.coins, PreTempPottingCoins: [] };
    // The prediction was made before anything was put back.
    const now = coins.map((coin) => (this.shot.returned.has(coin.cid) ? this.coins[coin.cid] : coin));
    for (const coin of PreTempPottingCoins) {
      if (!this.shot.returned.has(coin.cid)) this.pot({ ...coin, turnId: this.turn.id });
    }
    this.settle({ playerID: this.turn.id, roomID: this.id, coins: structuredClone(now), StrikerPosx: 0, StrikerPosy: 0 });
  }

  settle(end) {
    this.shot.relay?.(); // the opponent hears of a shot before they hear how it ended
    for (const coin of end.coins) {
      if (coin.isPocketed && !this.coins[coin.cid].isPocketed) this.pot({ ...coin, turnId: this.turn.id });
    }
    // The shooter knows where its pieces lie, unless this server did not wait to hear it.
    const toShooter = !this.server.choices.take('carrom.syncToTheOpponentOnly', 0.3);
    this.broadcast('endTurnSync', { ...end, coins: this.written(end.coins) }, { except: toShooter ? undefined : this.turn });
    this.coins = structuredClone(end.coins);

    const goesOn = this.judge(this.turn, this.shot.fallen);
    const done = this.seats.filter((seat) => this.pocketedBy(seat).length === this.perColor);
    if (done.length > 0) return this.finish(done, { tied: done.length > 1, after: 1 });
    const pause = BETWEEN_TURNS + this.server.choices.amount('carrom.pauseBetweenTurns', 3, 0.3);
    this.enter('settled', pause, () => (goesOn ? this.startTurn(this.turn) : this.passTurn()));
  }

  // Applies what follows from a shot, and tells whether the player shoots again.
  judge(seat, fallen) {
    const foul = fallen.has(STRIKER);
    const scored = this.pocketedBy(seat).some((coin) => fallen.has(coin.cid));
    const goesOn = !foul && (scored || fallen.has(QUEEN));
    if (foul && !this.shot.penalised) this.penalise(seat);
    if (!goesOn) this.returnOpenQueen();
    else if (scored && this.queen.holder) this.queen.covered = true;
    for (const other of this.seats) {
      if (!this.queen.covered && this.pocketedBy(other).length === this.perColor) this.penalise(other);
    }
    return goesOn;
  }

  putBack(coin) {
    Object.assign(coin, freePlace(this.coins), { isPocketed: false });
  }

  penalise(seat, coin = this.pocketedBy(seat)[0]) {
    if (!coin) return;
    this.putBack(coin);
    const { cid, positionX, positionY } = coin;
    this.broadcast('coinPottedPentality', this.bare({ cid, roomId: this.id, playerID: seat.id, positionX, positionY }));
    this.announceCounts([seat]);
  }

  returnOpenQueen() {
    if (!this.queen.holder || this.queen.covered) return;
    this.putBack(this.coins[QUEEN]);
    this.moveQueen(this.queen.holder, false);
  }

  moveQueen(seat, gmeDam) {
    this.queen.holder = gmeDam ? seat : null;
    this.queen.touched = true;
    const { positionX, positionY } = this.coins[QUEEN];
    this.broadcast('queenCoinPotted', this.bare({ cid: QUEEN, roomId: this.id, playerID: seat.id, gmeDam, positionX, positionY }));
  }

  // Each seat's count, or only those that changed.
  announceCounts(changed) {
    const seats = this.server.choices.take('carrom.onlyTheCountsThatChanged') ? changed : this.seats;
    for (const seat of seats) this.broadcast('collectedCoinsCount', { playerID: seat.id, count: this.pocketedBy(seat).length });
  }

  leave(seat) {
    if (this.state === 'searching') this.giveUp();
    else if (this.state !== 'over' && this.state !== 'unmatched') this.remove(seat);
  }

  remove(seat) {
    this.broadcast('playerLeftTheGame', { roomID: this.id, playerID: seat.id });
    seat.left = true;
    this.finish(this.playing, { after: 1 });
  }

  resultOf(seat) {
    return { ...super.resultOf(seat), isPlayerLeft: String(seat.left) };
  }

  // The sender has drawn their own text already, but waits for their own emoji. Nobody gets their token.
  relayChat(seat, message) {
    this.broadcast('chatData', { ...message, authToken: '' }, { except: message.chatType === 'emoji' ? undefined : seat });
  }
}
