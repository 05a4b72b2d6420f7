// Options: `base` (the first person's: 1, 14, 27 or 40), `dice` (the first rolls), `places` (where each player's tokens
// start, by player id; -1 is the base) and `noOpponents`.
import { ensure } from '../../frame/index.js';
import { timeRecord } from './records.js';
import { movableTokens } from './rules.js';
import { Table } from './table.js';

const MODES = ['classic', 'quick', 'moves', 'timer'];
const flagText = (value) => value === 'True' || value === 'False';

const JOIN = {
  playerID: 'text', playerName: 'text', playerImageID: 'text', baseID: 'null', currentDiceNo: 'numeric',
  isPlayerLeft: 'text', currentAutoplayChances: 'numeric', roomMaxAutoplayChances: 'numeric', authToken: 'text',
  rank: 'numeric', myTokens: 'array', myPath: 'array', roomID: 'text', gameWinAmount: 'numeric',
  gameJoinAmount: 'numeric', rankWiseWinningAmount: 'array?', roomMaxPlayerCount: 'numeric',
  waitingTimerDuration: 'numeric', isWaitingTimerStarted: flagText, socketID: 'null', isStart: flagText,
  gameMode: (mode) => MODES.includes(mode), timerModeTimerDuration: 'numeric', noOfTokensPerPlayer: 'numeric',
  noOfMovesEachPlayerInitiallyHave: 'numeric', devModeEnabled: flagText, homeReachingScoreAdditionalPoints: 'numeric',
  tokenKillingScoreAdditionalPoints: 'numeric', join_id: 'text', match_id: 'text', contest_id: 'text',
  contestId: 'text', isGroupContest: 'flag', tournamentID: 'text?', roundCount: 'text?', roundStartTime: 'text?',
  roundEndTime: 'text?', currentRoundName: 'text?', isTournament: 'flag', isauthVerified: 'flag',
  istournmantCancelVerified: 'flag',
};

const termsOf = (join) => ({
  mode: join.gameMode,
  tokens: Number(join.noOfTokensPerPlayer),
  moves: Number(join.noOfMovesEachPlayerInitiallyHave),
  chances: Number(join.roomMaxAutoplayChances),
  seconds: Number(join.timerModeTimerDuration),
  waitingSeconds: Number(join.waitingTimerDuration),
  homePoints: Number(join.homeReachingScoreAdditionalPoints),
  killPoints: Number(join.tokenKillingScoreAdditionalPoints),
  fee: Number(join.gameJoinAmount),
  prize: Number(join.gameWinAmount),
  tournament: join.isTournament ? { id: join.tournamentID, round: join.roundCount } : null,
});

// Every record after the join names its sender, their room and their token.
const seated = (handler) => (client, record) => {
  const { seat } = client;
  ensure(seat, 'sent before joining');
  ensure(record.playerID === seat.id && record.authToken === seat.player.token, 'not this player');
  ensure(record.roomID === seat.room.id, `not in room ${record.roomID}`);
  handler(seat.room, seat, record);
};

export default {
  slug: 'ludo_main',
  // The join carries the token: there is no authentication of its own.
  opening: { joins: ['joinGame'], beforeJoin: ['ping'] },
  connectTimeoutSeconds: 20,
  plainReceived: ['ping'],
  pongEvent: 'pong', // what answers the keep-alive
  plainSent: [
    'pong', 'sendDiceRollDisableData', 'playersNotMatched', 'gameAlreadyStarted', 'playerCannotJoin', 'contestCancelled',
    'extraMove', 'timerModeLastTurnCall', 'autoplayRunning', 'serverDateTime', 'waitForGameOver', 'waitForNoMatchFound',
    'tournamentNotCancelStatus', 'someThingWentWrong',
  ],
  shapes: {
    ping: (text) => text === ' ',
    joinGame: JOIN,
    rollDice: { playerID: 'text', roomID: 'text', diceValue: 'numeric', authToken: 'text' },
    moveToken: { playerID: 'text', roomID: 'text', tokenID: 'text', authToken: 'text' },
    chat: { playerID: 'text', roomID: 'text', playerName: 'text', chatType: 'text', data: 'text', timeStamp: 'text', authToken: 'text' },
    leaveGame: { playerID: 'text', roomID: 'text', authToken: 'text' },
    halvoLogs: { roomID: 'text', playerID: 'text', methodName: 'text', output: 'text', expectedOutput: 'text', authToken: 'text' },
    halvoCatchError: { roomID: 'text', playerID: 'text', methodName: 'text', output: 'text', authToken: 'text' },
  },
  launchDefaults: { players: 4, mode: 'classic' },
  launchRecord: () => ({
    tournament_id: 'tournament1',
    round_count: '1',
    round_name: 'Round 1',
    round_start_time: '18:00',
    round_end_time: '18:30',
  }),
  content: { maxPingValue: '700' },

  create: (server) => ({
    events: {
      ping: (client) => client.send('pong', ' '),

      joinGame(client, join) {
        const isKnown = client.authenticate(join.playerID, join.authToken) !== null;
        client.send('authStatus', isKnown);
        if (!isKnown) return;
        client.send('serverDateTime', timeRecord(server.clock.unixMs));

        const existing = server.rooms.get(join.roomID);
        if (existing?.full && !existing.seatOf(join.playerID)) return client.send('playerCannotJoin');
        const size = Number(join.roomMaxPlayerCount);
        ensure([2, 3, 4].includes(size), `a table of ${size}`);
        const create = () => new Table(server, { id: join.roomID, size, humans: client.player.launch.humans, terms: termsOf(join) });
        const { room, seat, returning } = server.rooms.enter(client, join.roomID, create);
        if (returning) return room.welcomeBack(seat);
        seat.wallet.debit(room.terms.fee);
        room.welcome();
      },

      rollDice: seated((table, seat, { diceValue }) => table.rollFor(seat, Number(diceValue))),
      moveToken: seated((table, seat, { tokenID }) => table.moveFor(seat, tokenID)),
      leaveGame: seated((table, seat) => table.leave(seat)),

      chat: seated((table, seat, message) => {
        table.broadcast('chatData', { ...message, authToken: '' }, { except: seat });
        const bot = table.seats.find((other) => other.isBot);
        if (!bot) return;
        const data = message.chatType === 'emoji' ? '2' : 'Good luck!';
        const answer = { ...message, playerID: bot.id, playerName: bot.name, data, authToken: '' };
        table.timers.after(1.5, () => table.broadcast('chatData', answer));
      }),

      halvoLogs() {},
      halvoCatchError: (client, { methodName, output }) => ensure(false, `the client's ${methodName} failed: ${output}`),
    },

    commands: {
      table() {
        const [{ phase, turn, seats }] = server.rooms.values();
        const tokens = seats.flatMap((seat) => seat.tokens.map(({ id, index }) => [id, seat.path[index] ?? 0]));
        return { phase, turn: turn?.seat.id ?? '', step: turn?.step ?? '', cells: Object.fromEntries(tokens) };
      },
      // What a player who knows the rules sees they may move, in a person's choice of token.
      movable() {
        const [table] = server.rooms.values();
        const turn = table?.turn;
        return turn?.step === 'move' && !turn.seat.isBot ? movableTokens(turn.seat, turn.roll).map(({ id }) => id) : [];
      },
      prize: () => [...server.rooms.values()][0]?.seats.find((seat) => !seat.isBot)?.prize ?? 0,
      missedTurns: () => [...server.rooms.values()].reduce((sum, table) => sum + table.missedTurns, 0),
    },
  }),
};
