// Call Break. Options: turnSeconds; nobodyComes. The launch record's `cb_rounds` is the number of rounds.
import { boardGame, ensureSignedBy } from '../_board_game.js';
import { HAND_SIZE, allowedCards } from './rules.js';
import { Table } from './table.js';

const signed = { authToken: 'text', roomID: 'text', playerID: 'text' };

const clockText = ({ clock }) => new Date(clock.unixMs).toISOString().slice(0, 19).replace('T', ' ');

export default boardGame({
  Table,
  plainReceived: [],
  pongEvent: 'pong', // what answers the keep-alive
  plainSent: ['authStatus', 'reportStatus', 'pong', 'someThingWentWrong', 'playersNotMatched', 'matchNotExist'],
  launchDefaults: { players: 4 },
  launchRecord: () => ({ cb_rounds: 2 }),
  shapes: {
    ping: { ...signed, disposedValue: 'flag' },
    joinGame: {
      playerID: 'text',
      playerName: 'text',
      playerAvatarImgName: 'text',
      cards: 'null',
      developerMode: 'flag',
      gameContestID: 'text',
      gameEntryFee: 'text',
      gamePrizeAmount: 'text',
      gameMaxPlayerLimit: (count) => count >= 2 && count <= 4,
      roomMaxAutoplayChances: 'int',
      totalRounds: 'numeric',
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
      currentRound: 'int',
      isGameTied: 'flag',
      isPlayerLeft: 'flag',
      totalRound: 'int',
      isAutoChanceOver: 'int',
      isGameOver: 'int',
      disposedValue: 'flag',
    },
    bidSelected: {
      ...signed,
      bidValue: (bid) => Number.isInteger(bid) && bid >= 1 && bid <= HAND_SIZE,
      round: 'int',
      disposedValue: 'flag',
    },
    card: {
      ...signed,
      type: 'text',
      name: 'text',
      priority: 'int',
      winCard: 'int',
      isThrowed: 'flag',
      disposedValue: 'flag',
    },
    report: {
      playerID: 'text',
      roomID: 'text',
      contestID: 'text',
      authToken: 'text',
      reportData: 'text',
      disposedValue: 'flag',
    },
  },
  events: {
    ping: (client) => client.send('pong', client.room ? clockText(client.room.server) : ' '),
    report: (client) => client.send('reportStatus', true),
    bidSelected(client, bid) {
      ensureSignedBy(client, bid.playerID, bid.authToken);
      client.room.bid(client.seat, bid);
    },
    card(client, card) {
      ensureSignedBy(client, card.playerID, card.authToken);
      client.room.play(client.seat, card);
    },
  },
  commands: {
    snapshot: (table) => table.snapshot(),
    // What an opponent would do on this turn: a bid, or the id of a card in the scene.
    hint(table) {
      if (!table.turn) return null;
      const choice = table.suggestionFor(table.turn);
      return choice.name ? `${choice.name}_${choice.type}` : choice;
    },
    allowed: (_, { hand, trick }) => allowedCards(hand, trick),
  },
});
