// What the table looks like on the wire.
import { sortingOrder } from './cards.js';

export const cardRecord = (table, card, groupNo = 0, cardPlacementIndex = 0) =>
  card
    ? {
        cardId: card.id,
        cardName: card.name,
        suitName: card.suit,
        cardValue: table.judge.valueOf(card),
        cardSortingOrderNo: sortingOrder(card),
        isWildCard: card.name === table.wild.name,
        isAce: card.rank === 1,
        isFacedJoker: card.rank === 0,
        isDiscarded: false,
        cardPlacementIndex,
        groupNo,
        // Flags that a reader takes as false when they are missing.
        ...(table.leanCards ? {} : { isPickedCard: false, isDeclaredCard: false }),
      }
    : null;

export function groupsRecord(table, groups) {
  const { verdicts, points } = table.judge.judge(groups);
  const groupCardData = groups.map((cards, groupNo) => ({
    groupNo,
    cards: cards.map((card, i) => cardRecord(table, card, groupNo, i)),
    groupType: verdicts[groupNo].type,
    totalCardsum: verdicts[groupNo].points,
  }));
  return { points, groupCardData };
}

export const playerRecords = (table) =>
  table.seats.map((seat) => ({
    userName: seat.name,
    userID: seat.id,
    userAvatarImgName: seat.avatar,
    gameContestID: table.id,
    gameEntryFee: String(table.fee),
    gameMaxPlayerLimit: String(table.size),
    isDropped: String(seat.dropped === true),
  }));

export const pileRecord = (table) => ({
  discardedCards: table.open.map((card) => cardRecord(table, card)),
  reshuffleCounter: table.reshuffles,
});

export const infoRecord = (table) => ({
  gameID: table.number,
  gameType: table.rummyMode,
  gameVarient: table.gameMode,
  entryFee: `₹${table.fee}`,
  firstDropPoint: '20',
  midDropPoint: '40',
  fullDropPoint: '80',
  noOfDecks: '2',
  printedJoker: '1',
  noOfSeats: String(table.size),
  turnTime: `${table.turnSeconds} sec`,
  autoPlayChances: String(table.chances),
  platformFee: '10',
  pointValue: String(table.pointValue),
});

export const tossRecord = (table, flagged = true) => ({
  tossCards: table.seats.map((seat) => ({
    playerId: seat.id,
    card: { cardName: seat.tossCard.name, suitName: seat.tossCard.suit, cardSortingOrderNo: sortingOrder(seat.tossCard) },
    cardSortingOrderNo: sortingOrder(seat.tossCard),
    placeIndex: seat.index,
    isTossWon: flagged && seat === table.first,
  })),
  playersInRoom: playerRecords(table),
  duration: 8,
  gameMode: table.gameMode,
  rummyMode: table.rummyMode,
  gameMaxPlayerLimit: table.size,
  maxAutoPlayChances: table.chances,
  isConvertedContest: false,
  playerMaxGroupCount: table.maxGroups,
  gameEntryFee: String(table.fee),
  pointValue: String(table.pointValue),
  adminComission: '10',
});

export const resultsRecord = (table) => ({
  wildCardObj: cardRecord(table, table.wild),
  roomNumberId: table.number,
  scoreCardData: [...table.seats]
    .sort((a, b) => a.rank - b.rank)
    .map((seat) => ({
      userID: seat.id,
      userAvatarImgName: seat.avatar,
      userName: seat.name,
      rank: String(seat.rank),
      myCards: seat.groups.flatMap((cards, groupNo) =>
        cards.map((card, i) => ({
          cardName: card.name,
          suitName: card.suit,
          isWildCard: String(card.name === table.wild.name),
          groupNo: String(groupNo),
          cardPlacementIndex: String(i),
        })),
      ),
      points: String(seat.points),
      isDropped: seat.dropped === true,
      cardsDeclaredByMe: seat === table.declarer,
      playerWinningAmount: String(seat.winnings),
      playerWinningFormattedAmount: seat.winnings.toFixed(2),
      isBestDeclareCards: seat.wasArranged === true,
      isValidDeclaration: seat === table.declarer,
      isInvalidDeclaration: seat.misdeclared === true,
    })),
});

// An earlier game of the player's, as it was stored without its wild card.
export const gameWithoutWildCard = (player, asNull) => ({
  ...(asNull ? { wildCardObj: null } : {}),
  roomNumberId: '10000001',
  scoreCardData: [
    {
      userID: player.id,
      userAvatarImgName: player.avatar,
      userName: player.name,
      rank: '1',
      myCards: [],
      points: '0',
      isDropped: false,
      cardsDeclaredByMe: true,
      playerWinningAmount: '0',
      playerWinningFormattedAmount: '0.00',
      isBestDeclareCards: false,
      isValidDeclaration: true,
      isInvalidDeclaration: false,
    },
  ],
});

// What the client does not apply in the table's phase may be left out.
function leaveOutUnused(snapshot, dealt) {
  for (const key of dealt ? ['tossData'] : ['myCards', 'gameInfo', 'discardedCards', 'hintData']) delete snapshot[key];
  return snapshot;
}

export function snapshotRecord(table, seat) {
  const snapshot = fullSnapshot(table, seat);
  // Before the deal no wild card has been shown to anyone.
  if (!snapshot.isGameStarted) {
    const wild = table.server.choices.pick('rummy.snapshotWithoutWildCard', ['sent', 'absent', 'null']);
    if (wild === 'absent') delete snapshot.wildCard;
    if (wild === 'null') snapshot.wildCard = null;
  }
  return table.server.choices.take('rummy.leanSnapshot') ? leaveOutUnused(snapshot, snapshot.isGameStarted) : snapshot;
}

function fullSnapshot(table, seat) {
  const dealt = table.phase === 'play' || table.phase === 'submit';
  const inTurn = table.phase === 'play' && table.turn === seat;
  const left = table.deadline?.remaining ?? 0;
  return {
    playersInRoom: playerRecords(table),
    myCards: groupsRecord(table, dealt ? seat.groups : []),
    tossData: table.phase === 'waiting' ? null : tossRecord(table),
    wildCard: cardRecord(table, table.wild),
    currentTurnPlayerID: table.turn?.id ?? '',
    turnTimerMaxTime: table.turnSeconds,
    gameInfo: infoRecord(table),
    currentTurnTimerSeconds: table.turn ? left : 0,
    waitingTimerCurrentSeconds: table.phase === 'waiting' ? Math.floor(table.patience.remaining) : 0,
    submitTimerCurrentSeconds: table.phase === 'submit' ? Math.floor(left) : 0,
    tossTimerCurrentSeconds: table.phase === 'toss' ? Math.floor(left) : 0,
    discardedCards: pileRecord(table).discardedCards,
    myOpenDeckPickCard: cardRecord(table, inTurn && !table.picked && table.open.at(-1)),
    myClosedDeckPickCard: cardRecord(table, inTurn && !table.picked && table.closed.at(-1)),
    declaredCard: cardRecord(table, table.declaredCard),
    cardPicked: inTurn && table.picked !== null,
    cardDiscarded: false,
    currentAutoplayChances: seat.missed ?? 0,
    maxAutoplayChances: table.chances,
    cardPickingDroppingEnabled: true,
    isDropped: seat.dropped === true,
    tossTimerStarted: table.phase === 'toss',
    isGameStarted: dealt,
    isTossStarted: table.phase !== 'waiting',
    turnCount: table.turnCount,
    cardDeclared: table.phase === 'submit',
    declaredCardPlayerName: table.declarer?.name ?? '',
    declaredCardPlayerID: table.declarer?.id ?? '',
    isCardSubmittedByMe: seat.submitted === true,
    gameMode: table.gameMode,
    rummyMode: table.rummyMode,
    gameModeIndex: table.gameModeIndex,
    gameMaxPlayerLimit: table.size,
    maxAutoPlayChances: table.chances,
    isConvertedContest: false,
    playerMaxGroupCount: table.maxGroups,
    gameEntryFee: String(table.fee),
    hintData: dealt ? table.judge.judge(seat.groups).hint : null,
    reshuffleCounter: table.reshuffles,
    myPickCard: cardRecord(table, inTurn && table.picked),
  };
}
