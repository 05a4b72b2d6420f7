import { ensure } from '../../frame/index.js';
import { Judge, twoDecks } from './cards.js';
import * as records from './records.js';
import { MODES, Table } from './table.js';

const shapeOf = (kinds) => Object.fromEntries(kinds.trim().split(/\s+/).map((key) => [key.split(':')[0], key.split(':')[1] ?? 'text']));

const card = shapeOf(`cardId:text? cardName suitName cardValue:int cardSortingOrderNo:int isWildCard:flag isAce:flag
  isFacedJoker:flag isDiscarded:flag cardPlacementIndex:int groupNo:int isPickedCard:flag isDeclaredCard:flag`);
const whoAsks = shapeOf('playerID gameContestID authToken');

const shapes = {
  joinGame: shapeOf(`userName userID joinID contestID matchID isGroupContest:flag isTournament:flag gamePlatform isLive:flag
    gameMode userAvatarImgName gameContestID gameEntryFee:numeric gamePrizeAmount gameMaxPlayerLimit:numeric socketID:null
    noOfAutoPlayChances:numeric myCards:array points:numeric waitingTimerInitialTime:numeric cardsDeclaredByMe cardsSubmitted
    isWinner rank:null isDropped rankWiseWinningAmount:array? isGameStarted isWaitingTimerStarted authToken pointValue
    hasBot:flag rummyMode adminCommission gameModeIndex`),
  sendRecoonection: whoAsks,
  playerPermark: whoAsks,
  heartBeat: shapeOf('heartBeatID:int emitTime:number'),
  cardPicked: { cardPickDeck: (deck) => deck === 'openDeck' || deck === 'closedDeck', ...shapeOf('gameContestID playerID authToken') },
  cardDiscarded: { discardedCard: card, ...shapeOf('gameContestID playerID'), myCards: [card], ...shapeOf('myPoints:numeric authToken') },
  myCardsForGroup: { ...shapeOf('gameContestID playerID'), myCards: [card], ...shapeOf('isCardPicked:flag authToken') },
  cardDeclared: { myCards: [card], ...shapeOf('turnPlayerID gameContestID playerName currentSubmitTimerSeconds:null points:numeric authToken') },
  cardsSubmit: { submittedCards: [card], ...shapeOf('playerID playerName gameContestID points:numeric authToken') },
  leaveGame: { playerCards: [card], ...shapeOf('playerID gameContestID points:numeric authToken') },
  HalvoError: shapeOf('roomID playerID methodName error'),
};

// Every move names its player and carries the token. One that was sent on a connection whose token has been turned
// away, before the client heard of it, is not taken.
const seated = (handle) => (client, move) => {
  if (client.turnedAway) return undefined;
  ensure(client.authenticate(move.playerID ?? move.turnPlayerID, move.authToken), 'a wrong token');
  ensure(client.room?.id === move.gameContestID, 'not seated at that table');
  return handle(client.room, client.seat, move);
};

// A move that crossed the end of its turn on the wire is ignored.
const inTurn = (handle) =>
  seated((table, seat, move) => {
    if (table.phase === 'play' && table.turn === seat) return handle(table, seat, move);
    ensure(seat.missed > 0 || table.phase === 'over', 'moved out of turn');
  });

function heldCard(table, seat, { cardId }) {
  ensure(table.picked, 'parted with a card before picking one');
  const found = seat.groups.flat().find((one) => one.id === cardId);
  ensure(found, `${cardId} is not in the hand`);
  return found;
}

function bringUpToDate(table, seat) {
  if (table.phase === 'unmatched') return seat.send('playersNotMatched');
  if (table.phase !== 'over') return seat.send('reconnection', records.snapshotRecord(table, seat));
  seat.send('gameAlreadyCompleted', {
    isWon: String(seat.rank === 1),
    playerWinningAmount: String(seat.winnings),
    playerWinningFormattedAmount: seat.winnings.toFixed(2),
    rank: String(seat.rank),
  });
}

function timeRecord(server) {
  const [, year, month, date, hour, minute, seconds, milliSeconds] = new Date(server.clock.unixMs).toISOString().match(/(\d+)-(\d+)-(\d+)T(\d+):(\d+):(\d+)\.(\d+)/);
  return { date, month, year, hour, minute, seconds, milliSeconds };
}

export default {
  key: 'rummyKey',
  plainReceived: ['heartBeat', 'giveCurrentGameState', 'HalvoError'],
  pongEvent: 'heartBeatData', // what answers the keep-alive
  // A player who sits at a table already takes it up again with the reconnection request, which carries the token.
  opening: { joins: ['joinGame', 'sendRecoonection'], beforeJoin: ['heartBeat'] },
  plainSent: ['heartBeatData', 'serverDateTime', 'playerEncKey', 'playerDropped', 'gameError'],
  shapes,
  launchDefaults: { players: 2, mode: 'points' },
  connectTimeoutSeconds: 20, // how long the client waits for a connection to be accepted
  launchRecord({ mode }) {
    ensure(MODES[mode], `the modes are ${Object.keys(MODES).join(', ')}`);
    return { game_mode: MODES[mode], entry_fee: '80' };
  },

  create(server) {
    server.route('POST', '/api/v1/rummy-feedback', () => ({ body: { status: true } }));
    server.clock.every(30, () => server.broadcast('serverDateTime', timeRecord(server)));
    const historyOf = (player, kind) =>
      [...server.rooms.values()]
        .filter((table) => table.phase === 'over' && table.rummyMode === kind && table.seatOf(player.id))
        .slice(-5)
        .map(records.resultsRecord);
    // A game of long ago may have been stored without its wild card.
    const historyRecord = (player) => {
      const history = { cash: historyOf(player, 'Cash'), practice: historyOf(player, 'Practice'), tournament: [] };
      const without = server.choices.pick('rummy.historyWithoutWildCard', ['', 'absent', 'null']);
      if (without) history.cash.unshift(records.gameWithoutWildCard(player, without === 'null'));
      return history;
    };

    const bringBack = seated((table, seat) => {
      if (table.phase !== 'waiting') table.offerKey(seat);
      bringUpToDate(table, seat);
      if (server.choices.take('rummy.turnAgain')) table.announceTurnAgain(seat);
    });

    return {
      events: {
        heartBeat: (client, beat) => client.send('heartBeatData', beat),

        joinGame(client, user) {
          const player = client.authenticate(user.userID, user.authToken);
          if (!player) return client.send('gameAuthError');
          const known = server.rooms.get(user.gameContestID);
          if (known && !known.seatOf(player.id) && (known.full || known.phase !== 'waiting')) return client.send('gameAlreadyStarted');

          const { room, seat, returning } = server.rooms.enter(client, user.gameContestID, () => new Table(server, user, player.launch));
          seat.send('gameInitDetail', { rummyMode: room.rummyMode, gameModeIndex: room.gameModeIndex, gameMode: room.gameMode });
          if (returning) room.announceRoom(seat);
          else room.welcome();
          seat.send('gameInfo', records.infoRecord(room));
          seat.send('serverDateTime', timeRecord(server));
          seat.send('playerHistory', historyRecord(player));
          if (!returning || room.phase === 'waiting') return;
          room.offerKey(seat);
          bringUpToDate(room, seat);
          if (seat.dropped) seat.send('playerDropped', seat.id);
        },

        // A new connection's first request for the table brings the token, which may have expired meanwhile.
        sendRecoonection(client, request) {
          const isTheirs = server.players.get(request.playerID)?.token === request.authToken;
          if (isTheirs && !client.player && !client.authenticate(request.playerID, request.authToken)) {
            return client.send('gameAuthError');
          }
          return bringBack(client, request);
        },
        playerPermark: seated((table, seat) => table.answerKeyRequest(seat)),

        cardPicked: inTurn((table, seat, { cardPickDeck }) => table.pick(seat, cardPickDeck)),

        myCardsForGroup: seated((table, seat, { myCards, isCardPicked }) => {
          ensure(seat.groups, 'grouped cards before the deal');
          ensure(myCards.length === 13 || (myCards.length === 14 && isCardPicked), `a hand of ${myCards.length}`);
          if (table.phase === 'over' || seat.submitted) return;
          const groups = table.regroup(seat, myCards);
          // The check of a grouping may come late, or not at all: the hint carries the same verdict.
          const late = server.choices.pick('rummy.groupsLate', [0, 'missing', 0.4, 1.5, 3]);
          const answer = () => seat.send('myCardsPointsAndGroup', records.groupsRecord(table, groups));
          if (typeof late === 'number' && late > 0) table.timers.after(late, answer);
          else if (late !== 'missing') answer();
          seat.send('hint', table.judge.judge(groups).hint);
        }),

        cardDiscarded: inTurn((table, seat, { discardedCard, myCards }) => {
          const discarded = heldCard(table, seat, discardedCard);
          const kept = table.regroup(seat, myCards).flat();
          ensure(kept.length === 13 && !kept.includes(discarded), 'the hand is not what the discard leaves');
          table.discard(seat, discarded);
        }),

        cardDeclared: inTurn((table, seat, { myCards }) => {
          const marked = myCards.filter((one) => one.isDeclaredCard);
          ensure(marked.length === 1, `${marked.length} cards are marked as declared`);
          const declared = heldCard(table, seat, marked[0]);
          ensure(table.regroup(seat, myCards).flat().length === 14, 'a declaration needs fourteen cards');
          table.declare(seat, declared);
        }),

        cardsSubmit: seated((table, seat, { submittedCards }) => {
          if (table.phase === 'over') return;
          ensure(table.phase === 'submit' && !seat.dropped, 'submitted without a declaration');
          if (!seat.submitted) ensure(table.regroup(seat, submittedCards).flat().length === 13, 'a hand has thirteen cards');
          table.submit(seat);
        }),

        leaveGame: seated((table, seat) => table.leave(seat)),

        giveCurrentGameState(client) {
          const table = client.room;
          ensure(table, 'not seated');
          const left = String(table.deadline?.remaining ?? 0);
          client.send('currentGameState', {
            turnPlayerID: table.turn?.id ?? '',
            currentTurnTimerTime: left,
            playersInRoom: records.playerRecords(table),
            currentWaitingTimerTime: Math.floor(table.patience.remaining),
            currentSubmitTimerTime: left,
          });
        },

        HalvoError: (client, { error }) => ensure(false, `the client could not apply a snapshot: ${error}`),
      },

      commands: {
        snapshot({ player = 'player1' }) {
          const seat = server.players.get(player)?.seat;
          // Not seated yet, as while a slow accept holds the join back.
          if (!seat) return { isGameStarted: false };
          return records.snapshotRecord(seat.room, seat);
        },
        // How often the server has played a turn for the player.
        missedTurns({ player = 'player1' }) {
          return server.players.get(player).seat?.autoplays ?? 0;
        },
        judge({ wild, hand }) {
          const cardOf = (face) => twoDecks().find((one) => one.face === face);
          const { verdicts, points, isValid } = new Judge(cardOf(wild)).judge(hand.split('|').map((faces) => faces.trim().split(' ').map(cardOf)));
          return `${verdicts.map((verdict) => verdict.type).join(', ')}: ${isValid ? 'valid' : points}`;
        },
      },
    };
  },
};
