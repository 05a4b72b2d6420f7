// What the servers of the turn-based games share: signing in, the search, missed turns, leaving, chat and the result.
import { Room, ensure } from '../frame/index.js';

const OPPONENT_ARRIVES = 1.5; // seconds apart

const playerAndRoom = { roomID: 'text', playerID: 'text', authToken: 'text', disposedValue: 'flag' };

// A game supplies begin(), resume(seat, reason), which sends a returning player the snapshot, and passTurn(). It keeps
// the seat on turn in `turn`, and calls finish() at the end. Its static `game` names its choices.
export class BoardRoom extends Room {
  state = 'searching'; // then whatever the game calls its phases, and last 'over'
  turn = null;
  resultEvent = 'sendGameOver';

  constructor(server, join, humans) {
    super(server, { id: join.roomID, size: join.gameMaxPlayerLimit, humans });
    this.join = join;
    this.allowedSkips = Number(join.roomMaxAutoplayChances);
    this.code = String(this.random.int(10_000_000, 99_999_999));
    this.search = this.timers.after(join.waitingTimerTime, () => this.giveUp());
  }

  get playing() {
    return this.seats.filter((seat) => !seat.left);
  }

  // Whether the server takes its choice `<game>.<name>` this time (servers/README.md). A test that reads the table
  // through a command meets the plain side and draws nothing.
  chooses(name, chance) {
    return !this.probing && this.server.choices.take(`${this.constructor.game}.${name}`, chance);
  }

  probe(read) {
    this.probing = true;
    try {
      return read();
    } finally {
      this.probing = false;
    }
  }

  sit(player) {
    player.wallet.debit(Number(this.join.gameEntryFee));
    const lastFiveGameStatus = Array.from({ length: 5 }, () => this.random.pick(['W', 'W', 'L', 'L', 'T']));
    const profile = {
      lastFiveGameStatus,
      TotalGames: this.random.int(12, 480),
      winingPercetage: `${this.random.int(35, 72)}%`,
      doj: `Mar ${this.random.int(2021, 2025)}`,
    };
    return Object.assign(super.sit(player), { skips: 0, profile });
  }

  arrive(seat, returning, reason) {
    if (this.state === 'unmatched') return seat.send('matchNotExist', 'The match is over');
    if (this.state === 'over' || seat.left) return seat.send('gameAlreadyCompleted', this.resultOf(seat));
    if (this.state !== 'searching') return this.resumeWithRoom(seat, reason);
    if (returning && this.quietOnReturnToSearch()) return;
    this.announceRoom();
    if (!returning && this.everyoneArrived && !this.server.options.nobodyComes) this.admitOpponent();
  }

  // "roomJoined" tells who sits in the room; nothing says that it is sent only during the search, so a server may tell
  // the room again to everyone as a player comes back, before or after the snapshot that answers them. A game whose
  // own resume takes that choice leaves `retellsRoomOnReturn` unset.
  resumeWithRoom(seat, reason) {
    const name = `${this.constructor.game}.roomJoinedInMidMatch`;
    const roomJoined = this.constructor.retellsRoomOnReturn ? this.server.choices.pick(name, ['no', 'before', 'after'], 0.3) : 'no';
    if (roomJoined === 'before') this.announceRoom();
    this.resume(seat, reason);
    if (roomJoined === 'after') this.announceRoom();
  }

  admitOpponent() {
    this.timers.after(OPPONENT_ARRIVES, () => {
      if (this.full) {
        this.search.cancel();
        return this.begin();
      }
      this.addBot();
      this.announceRoom();
      this.admitOpponent();
    });
  }

  announceRoom() {
    const withoutStakes = this.chooses('roomWithoutStakes', 0.2);
    this.broadcast('roomJoined', {
      playersInRoomArray: this.seats.map((seat) => this.playerData(seat)),
      waitingTimerTime: this.mayLeaveOutWaitingTime() ? '' : String(Math.ceil(this.search.remaining)),
      gameEntryFee: withoutStakes ? null : this.join.gameEntryFee,
      gamePrizeAmount: withoutStakes ? null : this.join.gamePrizeAmount,
      uniqueTimeStampForRoom: this.chooses('roomWithoutId', 0.2) ? '' : this.code,
    });
  }

  // A game whose client keeps its own search time when the room names none says so.
  mayLeaveOutWaitingTime() {
    return false;
  }

  // A game whose server may leave a player who comes back to the search without a new "roomJoined" says so.
  quietOnReturnToSearch() {
    return false;
  }

  giveUp() {
    this.timers.cancelAll();
    this.state = 'unmatched';
    for (const seat of this.seats) seat.wallet.credit(Number(this.join.gameEntryFee));
    this.broadcast('playersNotMatched', 'Nobody came');
  }

  playerData(seat) {
    return {
      playerAvatarImgName: seat.avatar,
      playerID: seat.id,
      playerName: seat.name,
      skipChances: String(seat.skips),
      playerProfile: seat.profile,
    };
  }

  missTurn() {
    const seat = this.turn;
    const skips = { playerID: seat.id, skipChances: String(++seat.skips) };
    const out = seat.skips >= this.allowedSkips;
    // Nothing orders the count of a missed turn and the next turn.
    if (!out && this.chooses('turnBeforeSkips', 0.3)) {
      this.passTurn();
      return this.broadcast('sendRemainingSkipChancesData', skips);
    }
    this.broadcast('sendRemainingSkipChancesData', skips);
    if (out) this.remove(seat);
    else this.passTurn();
  }

  leave(seat) {
    // A search that found nobody has already given every entry back.
    if (['over', 'cancelled', 'unmatched'].includes(this.state) || seat.left) return;
    if (this.state === 'searching') return this.giveUp();
    this.broadcast('gameLeave', { roomID: this.id, playerID: seat.id }, { except: seat });
    this.remove(seat);
  }

  remove(seat) {
    seat.left = true;
    this.broadcast('playerLeftTheGame', seat.id);
    if (this.playing.length === 1 || this.playing.every((other) => other.isBot)) this.finish([this.playing[0]]);
    else if (seat === this.turn) this.passTurn();
  }

  // `leaders` come first, in their order; with `tied` they share the prize.
  finish(leaders, { tied = false, after = 0 } = {}) {
    this.timers.cancelAll();
    this.state = 'over';
    this.turn = null;
    this.ranking = [...new Set([...leaders, ...this.playing, ...this.seats])];
    this.winners = tied ? leaders : leaders.slice(0, 1);
    this.tied = tied;
    for (const seat of this.winners) seat.wallet.credit(this.prizeOf(seat));
    const results = this.ranking.map((seat) => this.resultOf(seat));
    this.timers.after(after, () => this.seats.forEach((seat) => seat.send(this.resultEvent, results)));
  }

  prizeOf(seat) {
    if (!this.winners?.includes(seat)) return 0;
    return Math.floor((100 * this.join.gamePrizeAmount) / this.winners.length) / 100;
  }

  resultOf(seat) {
    const first = this.winners?.includes(seat) ?? false;
    const rank = first ? 1 : (this.ranking?.indexOf(seat) ?? this.size - 1) + 1;
    return {
      isWon: first && !this.tied,
      rank: String(rank),
      myScore: String(seat.score ?? 0),
      playerWonAmount: { rank: `Rank ${rank}`, image: '', price: this.prizeOf(seat) },
      playerID: seat.id,
      playerName: seat.name,
      playerAvatarImgName: seat.avatar,
      roomID: this.id,
      noOfPlayers: String(this.size),
      gameMode: this.join.gameMode,
      isGameTied: first && this.tied,
      isPlayerLeft: seat.left,
    };
  }

  // The sender has drawn their own text already, but waits for their own emoji. Nobody gets their token.
  relayChat(seat, message) {
    const except = message.chatType === 'text' ? seat : undefined;
    this.broadcast('chatData', { ...message, authToken: '' }, { except });
    const listener = this.playing.find((other) => other.isBot);
    if (!listener) return;
    const answer = { ...message, authToken: '', playerID: listener.id, playerName: listener.name };
    if (message.chatType === 'text') answer.chatData = this.random.pick(['Good luck!', 'Nice to meet you', 'Game on!']);
    this.timers.after(2.5, () => this.broadcast('chatData', answer));
  }
}

export function ensureSignedBy(client, playerID, token) {
  ensure(client.room, 'acted before joining');
  ensure(playerID === client.player.id && token === client.player.token, 'a record names another player or token');
}

// About the first person, wherever the server seated them.
const firstPerson = (room) => room.seatOf('player1') ?? room.seats[0];
const commonCommands = {
  missedTurns: (room) => (room ? firstPerson(room).skips : 0),
  result: (room) => room.resultOf(firstPerson(room)),
};

// The definition of a game that is played in a `Table`, a BoardRoom. `events` and `commands` are the game's own; a
// command gets the room first.
export function boardGame({ Table, shapes, events, commands = {}, ...definition }) {
  const common = (server) => ({
    ping: (client) => client.send('pong', 'pong'),
    authPlayer: (client, { playerID, authToken }) =>
      client.send('authStatus', client.authenticate(playerID, authToken) !== null),
    joinGame(client, join) {
      const create = () => new Table(server, join, client.player.launch.humans);
      const { room, seat, returning } = server.rooms.enter(client, join.roomID, create);
      ensureSignedBy(client, join.playerID, join.authToken);
      room.arrive(seat, returning, join.joinGameReason);
    },
    isInBackground() {},
    gameLeave: (client) => client.room?.leave(client.seat),
    chat: (client, message) => client.room?.relayChat(client.seat, message),
  });

  return {
    plainReceived: ['ping'],
    pongEvent: 'pong', // what answers the keep-alive
    plainSent: ['pong', 'someThingWentWrong'],
    connectTimeoutSeconds: 20, // the client library's default, which these games keep
    // A client tells of going to the background on a connection that is up, whether or not it has joined.
    opening: { joins: ['joinGame'], beforeJoin: ['authPlayer', 'ping', 'isInBackground'] },
    ...definition,
    shapes: {
      ping: (text) => text === ' ',
      authPlayer: { playerID: 'text', roomID: 'text', authToken: 'text', disposedValue: 'flag' },
      gameLeave: playerAndRoom,
      isInBackground: playerAndRoom,
      chat: {
        playerID: 'text',
        roomID: 'text',
        authToken: 'text',
        playerName: 'text',
        chatType: 'text',
        chatData: 'text',
        timeStamp: 'text',
        emojieIndex: 'int',
        preDefChat: 'text',
        disposedValue: 'flag',
      },
      ...shapes,
    },
    create: (server) => ({
      events: { ...common(server), ...events },
      commands: Object.fromEntries(
        Object.entries({ ...commonCommands, ...commands }).map(([name, run]) => [
          name,
          (args) => {
            const room = [...server.rooms.values()][0];
            return room ? room.probe(() => run(room, args)) : run(room, args);
          },
        ]),
      ),
    }),
  };
}
