// What the table looks like on the wire. Most numbers and flags travel as text.
import { HOME, IN_BASE, isSafe } from './rules.js';

export const TURN_SECONDS = 15;

export function tokenRecord({ id, seat, index }) {
  const place = Math.max(index, 0);
  return {
    tokenID: id,
    playerID: seat.id,
    roomID: seat.room.id,
    tokenStatus: { [IN_BASE]: 'atBase', [HOME]: 'atHome' }[index] ?? 'atRunning',
    tokenPosition: place,
    currentIndex: place,
    isAtSafePosition: isSafe(index),
  };
}

export const seatRecord = (seat) => ({
  playerID: seat.id,
  playerName: seat.name,
  playerImageID: seat.avatar,
  myPath: seat.path,
  baseID: seat.base,
  isPlayerLeft: seat.left,
  currentAutoplayChances: seat.chances,
  rank: seat.rank,
  myTokens: seat.tokens.map(tokenRecord),
  roomID: seat.room.id,
  socketID: seat.player.client?.id ?? '',
  isWaitingTimerStarted: seat.room.phase === 'waiting',
  previousDiceVal: seat.lastRoll,
  score: seat.score,
  currentMovesLeft: seat.movesLeft,
  playerProfile: seat.profile,
});

export const roomJoinedRecord = (table) => ({
  playersInRoomList: table.seats.map(seatRecord),
  waitingTimerTime: String(table.waitingTimer.remaining),
});

export const termsRecord = ({ id, terms }) => ({
  roomID: id,
  gameMode: terms.mode,
  noOfTokensPerPlayer: String(terms.tokens),
  noOfMovesEachPlayerInitiallyHave: String(terms.moves),
  roomMaxAutoplayChances: String(terms.chances),
  timerModeTimerDuration: String(terms.seconds),
});

export const waitingRecord = (table, seat) => ({
  ...termsRecord(table),
  playerID: seat.id,
  currentWaitingTimerTime: String(table.waitingTimer.remaining),
  maxWaitingTimerTime: String(table.terms.waitingSeconds),
  isGameStarted: 'false',
  contestCancelled: 'false',
});

export const turnRecord = ({ turn, terms }) => ({
  turnPlayerID: turn.seat.id,
  turnPlayerName: turn.seat.name,
  turnTimerDuration: String(TURN_SECONDS),
  turnTimerCurrentSeconds: String(TURN_SECONDS),
  currentDiceValue: String(turn.roll),
  previosDiceVal: String(turn.seat.lastRoll),
  previousTurnId: turn.previousId,
  isDiceRolled: turn.step !== 'roll',
  currentAutoplayChances: String(turn.seat.chances),
  maxAutoplayChances: String(terms.chances),
  hasConsecutiveSixCount: String(turn.sixes),
  autoTokenMove: 'false',
  aretokenActive: 'true',
  isDiceActive: String(turn.step === 'roll'),
});

export function snapshotRecord(table, seat) {
  const { turn, terms } = table;
  const own = turn?.seat === seat;
  return {
    playersInRoom: table.seats.map(seatRecord),
    currentTurnPlayerID: turn?.seat.id ?? '',
    turnTimerMaxTime: String(TURN_SECONDS),
    currentTurnTimerSeconds: String(turn && turn.step !== 'done' ? turn.timeout.remaining : 0),
    waitingTimerCurrentSeconds: '0',
    currentAutoplayChances: String(seat.chances),
    maxAutoplayChances: String(terms.chances),
    diceRollingDisabled: 'false',
    isGameStarted: 'true',
    diceEnabled: String(own && turn.step === 'roll'),
    tokenEnabled: String(own && turn.step !== 'done'),
    autoTokenMove: 'false',
    currentDiceNo: String(turn?.roll ?? 0),
    turnPlayerPreviosDiceNo: String(turn?.seat.lastRoll ?? 0),
    gameMode: terms.mode,
    timerModeRemainingTime: String(table.secondsLeft),
    timerModeDuration: String(terms.seconds),
    contestCancelled: 'false',
    previousTurnId: turn?.previousId ?? '',
    isDiceRolled: turn !== null && turn.step !== 'roll',
  };
}

export function tournamentRecord({ terms: { tournament } }) {
  const next = Number(tournament?.round) + 1;
  return {
    isTournament: tournament !== null,
    tournamentID: tournament?.id ?? '',
    roundCount: tournament?.round ?? '',
    responseFromTournamentApi: tournament ? JSON.stringify({ tournament_id: tournament.id, round_count: next }) : '',
    tournamentNextRoundName: tournament ? `Round ${next}` : '',
  };
}

export const resultRecord = (seat) => ({
  isWon: seat.rank === 1 && !seat.room.isTied,
  isGameTied: seat.room.isTied,
  rank: seat.rank,
  playerWonAmount: { rank: String(seat.rank), image: '', price: seat.prize },
  playerID: seat.id,
  playerImageID: seat.avatar,
  playerName: seat.name,
  isPlayerLeft: seat.left,
  roomID: seat.room.id,
  score: String(seat.score),
  ...tournamentRecord(seat.room),
});

export function timeRecord(unixMs) {
  const now = new Date(unixMs);
  const parts = {
    date: now.getDate(),
    month: now.getMonth() + 1,
    year: now.getFullYear(),
    hour: now.getHours(),
    minute: now.getMinutes(),
    seconds: now.getSeconds(),
    milliSeconds: now.getMilliseconds(),
  };
  return Object.fromEntries(Object.entries(parts).map(([name, value]) => [name, String(value).padStart(2, '0')]));
}

// The keys that the client is not meant to read, by event, and in the seats and tokens of any record.
const UNREAD = {
  turn: ['turnPlayerName', 'turnTimerCurrentSeconds', 'maxAutoplayChances', 'hasConsecutiveSixCount'],
  sendMoveTokenData: ['isAutoPlayToken'],
  reconnection: ['currentAutoplayChances', 'maxAutoplayChances', 'diceRollingDisabled', 'gameMode', 'autoTokenMove'],
  waitingReconnection: ['playerID', 'maxWaitingTimerTime'],
  diceData: ['roomID', 'authToken'],
  autoplayDiceRoll: ['roomID', 'authToken'],
  chatData: ['roomID', 'timeStamp', 'authToken'],
  serverDateTime: ['date', 'month', 'year', 'seconds', 'milliSeconds'],
};
const UNREAD_IN_TOKENS = ['roomID', 'isAtSafePosition'];
const UNREAD_IN_SEATS = ['roomID', 'socketID'];

// The keys of a record that the client reads and may do without, for `seat`: the terms of another mode, and those it
// knows already from the launch; of a turn, the previous face, the chances left (a miss tells them anew), and the face of
// a turn that the seat does not roll in; of a snapshot, the previous face, the turn's length, and the face of another
// player's turn.
export function spareKeys(event, data, { seat, mode }) {
  const terms = [
    'noOfTokensPerPlayer', 'roomMaxAutoplayChances',
    ...(mode === 'moves' ? [] : ['noOfMovesEachPlayerInitiallyHave']),
    ...(mode === 'timer' ? [] : ['timerModeTimerDuration']),
  ];
  const own = data.turnPlayerID === seat?.id || data.currentTurnPlayerID === seat?.id;
  const keys = {
    startGame: terms,
    waitingReconnection: terms,
    turn: ['previosDiceVal', 'currentAutoplayChances', ...(own && data.isDiceActive === 'true' ? [] : ['currentDiceValue'])],
    reconnection: ['turnPlayerPreviosDiceNo', 'turnTimerMaxTime', ...(own ? [] : ['currentDiceNo'])],
  }[event] ?? [];
  return keys.filter((key) => key in data);
}

// A record as a server may send it that writes no key the client does without: those it does not read are absent
// (or null), and so is every number or flag that holds its default, 0 or false.
export function leaveOut(event, data, how) {
  const trimmed = structuredClone(data);
  const drop = (record, unread) => {
    for (const key of unread) {
      if (!(key in record)) continue;
      // Null stands in for a text only; a number or a flag is left out.
      if (how === 'null' && typeof record[key] === 'string') record[key] = null;
      else delete record[key];
    }
  };
  const walk = (value) => {
    if (Array.isArray(value)) return value.forEach(walk);
    if (value === null || typeof value !== 'object') return;
    for (const [key, inner] of Object.entries(value)) {
      if (inner === false || inner === 0) delete value[key];
      else walk(inner);
    }
    if ('tokenStatus' in value) drop(value, UNREAD_IN_TOKENS);
    if ('myPath' in value) drop(value, UNREAD_IN_SEATS);
  };
  walk(trimmed);
  drop(trimmed, UNREAD[event] ?? []);
  return trimmed;
}
