// N in a row. Options: turnSeconds; carelessness, the chance that an opponent plays anywhere; nobodyComes.
import { ensure } from '../frame/index.js';
import { BoardRoom, boardGame, ensureSignedBy } from './_board_game.js';

const COUNTDOWN = 3; // seconds
const SIGNS = ['X', 'O', 'Y', 'Z'];
const DIRECTIONS = { Horizontal: [0, 1], Vertical: [1, 0], DiagonalLtoR: [1, 1], DiagonalRToL: [1, -1] };

class Board {
  constructor(side, goal) {
    Object.assign(this, { side, goal });
    this.cells = Array.from({ length: side * side }, (_, i) => ({ row: Math.floor(i / side), col: i % side }));
    // Every stretch of cells that wins once one player holds it all.
    this.lines = Object.entries(DIRECTIONS)
      .flatMap(([direction, [down, across]]) =>
        this.cells.map(({ row, col }) => ({
          direction,
          cells: Array.from({ length: goal }, (_, k) => this.at(row + k * down, col + k * across)),
        })),
      )
      .filter((line) => line.cells.every(Boolean));
  }

  at(row, col) {
    return col >= 0 && col < this.side ? this.cells[row * this.side + col] : undefined;
  }

  get free() {
    return this.cells.filter((cell) => !cell.owner);
  }

  lineOf(seat) {
    return this.lines.find((line) => line.cells.every((cell) => cell.owner === seat));
  }

  // The free cells that do most for the seat's own lines and against the others'. Winning beats blocking.
  bestFor(seat) {
    const worth = new Map(this.free.map((cell) => [cell, 0]));
    for (const line of this.lines) {
      const taken = line.cells.filter((cell) => cell.owner);
      if (taken.some((cell) => cell.owner !== taken[0].owner)) continue;
      const own = taken[0]?.owner === seat;
      const value = taken.length === this.goal - 1 ? (own ? 1e18 : 1e15) : 6 ** taken.length * (own ? 1.5 : 1);
      for (const cell of line.cells) if (!cell.owner) worth.set(cell, worth.get(cell) + value);
    }
    const most = Math.max(...worth.values());
    return this.free.filter((cell) => worth.get(cell) === most);
  }
}

const cellData = ({ row, col, owner }) => ({
  row,
  col,
  sign: owner ? SIGNS[owner.index] : '',
  playerID: owner?.id ?? '',
  isCellClicked: Boolean(owner),
});

class Table extends BoardRoom {
  static game = 'tictactoe';
  static retellsRoomOnReturn = true;
  turnSeconds = this.server.options.turnSeconds ?? 10;
  board = new Board(this.join.boardSize, this.join.winningLineCellCount);
  untoldSkips = new Map(); // seat to the count of its missed turn, held until its next turn

  playerData(seat) {
    const own = { sign: SIGNS[seat.index], isPlayerLeft: String(seat.left), walletAmount: String(seat.wallet.balance) };
    const player = { ...super.playerData(seat), ...own, roomID: this.id };
    // The profile card is the client's to fill as it can.
    if (this.chooses('playerWithoutProfile', 0.2)) delete player.playerProfile;
    return player;
  }

  snapshot() {
    return {
      roomID: this.id,
      gameMode: this.join.gameMode,
      gameState: this.state,
      roomMaxAutoplayChances: String(this.allowedSkips),
      playersInRoom: this.seats.map((seat) => this.playerData(seat)),
      currentTurnTimerTimeStamp: (this.turnTimer?.remaining ?? 0).toFixed(2),
      gamePrizeAmount: this.join.gamePrizeAmount,
      uniqueTimeStampForRoom: this.code,
      gameStartTime: Math.ceil(this.countdown.remaining),
      winningLineCellCount: this.board.goal,
      gameBoardPaths: this.board.cells.map(cellData),
    };
  }

  turnData() {
    return {
      turnPlayerID: this.turn.id,
      turnPlayerName: this.turn.name,
      turnTimerDuration: String(this.turnSeconds),
      turnTimerCurrentSeconds: this.turnTimer.remaining.toFixed(2),
    };
  }

  begin() {
    this.state = 'countdown';
    this.countdown = this.timers.after(COUNTDOWN, () => {
      this.state = 'playing';
      // The start's record is only read; the board came with "preStart".
      const bare = this.chooses('bareGameStart', 0.3);
      this.broadcast('gameStart', bare ? { roomID: this.id, gameState: this.state } : this.snapshot());
      this.giveTurn(this.playing[0]);
      this.mayInterrupt();
    });
    this.broadcast('preStart', this.snapshot());
  }

  // A server may call a match off in the middle, or say that something went wrong and play on.
  mayInterrupt() {
    const how = this.probing ? '' : this.server.choices.pick('tictactoe.interruptsPlay', ['', 'gameCancel', 'someThingWentWrong'], 0.2);
    if (!how) return;
    this.timers.after(this.random.between(2, 20), () => {
      if (this.state !== 'playing') return;
      if (how === 'someThingWentWrong') return this.broadcast('someThingWentWrong', 'Something went wrong on our side');
      this.cancel();
    });
  }

  cancel() {
    this.timers.cancelAll();
    Object.assign(this, { state: 'cancelled', turn: null });
    for (const seat of this.seats) seat.wallet.credit(Number(this.join.gameEntryFee));
    this.broadcast('gameCancel', 'The match was called off');
  }

  resume(seat) {
    if (this.state === 'cancelled') return seat.send('gameCancel', 'The match was called off');
    if (this.state === 'countdown') return seat.send('preStart', this.snapshot());
    seat.send('reconnectToGame', this.snapshot());
    // The snapshot names nobody's turn; a server need not tell it again before the next one.
    if (!this.chooses('noTurnAfterSnapshot', 0.3)) seat.send('turn', this.turnData());
    else if (this.turn === seat) this.server.attendance.turnWithheld(seat.id);
  }

  passTurn() {
    this.giveTurn(this.nextSeat(this.turn));
  }

  giveTurn(seat) {
    this.turnTimer?.cancel();
    this.turn = seat;
    this.turnTimer = this.timers.after(this.turnSeconds, () => this.missTurn());
    this.broadcast('turn', this.turnData());
    const untold = this.untoldSkips.get(seat);
    if (untold) {
      this.untoldSkips.delete(seat);
      this.broadcast('sendRemainingSkipChancesData', untold);
    }
    if (!seat.isBot) return;
    const careless = this.random.chance(this.server.options.carelessness ?? 0.15);
    const choice = this.random.pick(careless ? this.board.free : this.board.bestFor(seat));
    this.timers.after(this.random.between(0.8, 1.8), () => this.place(seat, choice));
  }

  missTurn() {
    const seat = this.turn;
    seat.missedAt = this.server.clock.now;
    if (!seat.isBot) this.server.attendance.turnMissed(seat.id, this.server.clock.now - this.turnSeconds);
    // Nothing bounds how late the count of a missed turn comes: it may follow the player's next turn.
    if (seat.skips + 1 < this.allowedSkips && this.chooses('skipsAfterNextTurn', 0.2)) {
      this.untoldSkips.set(seat, { playerID: seat.id, skipChances: String(++seat.skips) });
      return this.passTurn();
    }
    super.missTurn();
  }

  tap(seat, { row, col, sign }) {
    const crossedTimeout = this.server.clock.now - seat.missedAt < 3;
    if (this.state === 'over' || this.state === 'cancelled' || (seat !== this.turn && crossedTimeout)) return;
    const cell = this.board.at(row, col);
    ensure(seat === this.turn, 'tapped out of turn');
    ensure(cell && !cell.owner, `cell ${row}, ${col} is not free`);
    ensure(sign === SIGNS[seat.index], `${sign} is not this player's sign`);
    // A server may refuse a tap without a word and only say again whose turn it is.
    if (this.turnTimer.remaining > 3 && this.chooses('turnAgain', 0.2)) {
      this.server.attendance.moveDeclined(seat.id);
      return this.broadcast('turn', this.turnData());
    }
    this.place(seat, cell);
  }

  place(seat, cell) {
    cell.owner = seat;
    const move = { data: cellData(cell), gameBoardPaths: this.board.cells.map(cellData) };
    const line = this.board.lineOf(seat);
    // Nothing orders the news of a move against the turn that follows it.
    if (!line && this.board.free.length > 0 && this.chooses('turnBeforeCell', 0.3)) {
      this.passTurn();
      return this.broadcast('onCellClicked', move);
    }
    this.broadcast('onCellClicked', move);
    if (line) {
      const { direction, cells } = line;
      this.broadcast('sendWinningLine', { arrayOfLine: cells.map(cellData), direction, boardSize: this.board.side });
      this.finish([seat], { after: this.chooses('resultAtOnce', 0.3) ? 0 : 2 });
    } else if (this.board.free.length === 0) {
      this.finish(this.playing, { tied: true, after: 1 });
    } else {
      this.passTurn();
    }
  }
}

export default boardGame({
  Table,
  launchRecord: ({ players }) => ({ boardSize: 2 + 2 * players, winningLineCellCount: 4 }),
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
      authToken: 'text',
      gameID: 'null',
      gamePlatform: 'text',
      gameMode: (mode) => mode === 'classic',
      joinID: 'text?',
      roomID: 'text',
      matchID: 'text?',
      isGroupContest: 'flag',
      RankWiseWinningAmount: 'array?',
      waitingTimerTime: 'number',
      RoomMaxPlayerCount: 'int',
      joinGameReason: 'text',
      winningLineCellCount: 'int',
      boardSize: (side) => side >= 3 && side <= 15,
      isExpandBoard: 'flag',
      disposedValue: 'flag',
    },
    cellSign: {
      row: 'int',
      col: 'int',
      sign: 'text',
      playerID: 'text',
      auth: 'text',
      roomID: 'text',
      isCellClicked: 'flag',
      disposedValue: 'flag',
    },
  },
  events: {
    cellSign(client, cell) {
      ensureSignedBy(client, cell.playerID, cell.auth);
      client.room.tap(client.seat, cell);
    },
  },
  commands: {
    snapshot: (table) => table.snapshot(),
    // The index of the best cell for the first player.
    hint: (table) => table.board.cells.indexOf(table.board.bestFor(table.seats[0])[0]),
  },
});
