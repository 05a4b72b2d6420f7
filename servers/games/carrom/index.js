// Carrom. The opponent is a second client (see opponent.js); a seat that no client takes only lets its turns run out.
import { ensure } from '../../frame/index.js';
import { boardGame } from '../_board_game.js';
import { STRIKER } from './board.js';
import { Table } from './table.js';

const coins = [{ positionX: 'number', positionY: 'number', cid: 'int', color: 'text?', isPocketed: 'flag' }];
const strikerData = {
  forcex: 'number', forcey: 'number', roomID: 'text', positionX: 'number', playerID: 'text', positionY: 'number',
  cid: (cid) => cid === STRIKER, color: 'text?',
};

// A record of a seat's own player, who has joined.
const seated = (action) => (client, record) => {
  ensure(client.room, 'acted before joining');
  ensure([undefined, client.seat.id].includes(record.playerID ?? record.playerId), 'a record names another player');
  action(client.room, client.seat, record);
};

export default {
  ...boardGame({
    Table,
    launchDefaults: { humans: 2 },
    launchRecord: () => ({ isAudioChat: true }), // without it the client hides its chat
    shapes: {
      ping: (time) => typeof time === 'number',
      authPlayer: { playerID: 'text', roomID: 'text', authToken: 'text' },
      joinGame: {
        playerID: 'text', playerName: 'text', playerAvatarImgName: 'text', developerMode: 'flag', gameContestID: 'text',
        gameEntryFee: 'numeric', gamePrizeAmount: 'numeric', gameMaxPlayerLimit: (limit) => limit === 2,
        roomMaxAutoplayChances: 'int', authToken: 'text', gameID: 'text?', gamePlatform: 'text', gameMode: 'text',
        roomID: 'text', matchID: 'null', isGroupContest: 'flag', waitingTimerTime: 'number', RoomMaxPlayerCount: 'int',
        underArm: 'flag', coinsCount: 'int', RankWiseWinningAmount: 'array?',
      },
      beforeStrikeRelease: { roomID: 'text', playerID: 'text', strikerPosistion: 'number' },
      strikerRelease: strikerData,
      preTemp: { strikerData, coins, PreTempPottingCoins: coins },
      poting: { roomId: 'text', playerId: 'text', cid: 'int', positionX: 'number', positionY: 'number', index: 'int', turnId: 'text' },
      EndTurn: { playerID: 'text', roomID: 'text', coins, StrikerPosx: 'number', StrikerPosy: 'number' },
      gameLeave: { roomID: 'text', playerID: 'text' },
      chat: {
        playerID: 'text', roomID: 'text', authToken: 'text', playerName: 'text', chatType: 'text', chatData: 'text',
        timeStamp: 'null', emojieIndex: 'int',
      },
    },
    events: {
      // The client shows the answer beside its latency.
      ping: (client) => client.send('pong', client.room?.timeOfDay() ?? ''),
      beforeStrikeRelease: seated((table, seat, placement) => table.place(seat, placement)),
      strikerRelease: seated((table, seat, shot) => table.strike(seat, shot)),
      preTemp: seated((table, seat, prediction) => table.predict(seat, prediction)),
      poting: seated((table, seat, potting) => table.pot(potting)),
      EndTurn: seated((table, seat, end) => table.endTurn(seat, end)),
    },
    commands: {
      snapshot: (table) => table.snapshot(),
      // Rearranges the board, {cid: [x, y] or null for a pocketed piece}, and shows it to both players.
      arrange(table, places) {
        for (const [cid, place] of Object.entries(places)) {
          Object.assign(table.coins[cid], place && { positionX: place[0], positionY: place[1] }, { isPocketed: !place });
        }
        table.broadcast('reconnectToGame', table.snapshot());
      },
    },
  }),
  pongEvent: 'pong', // what answers the keep-alive
  plainSent: ['pong', 'playersNotMatched', 'matchNotExist', 'gameStart'],
};
