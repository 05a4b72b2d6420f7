/*
 * Plain records for what the server reports about a table, from joining through toss, turns and
 * declaration to the results, with ReconnectionJSON holding the whole table at once. They have no
 * behaviour of their own. Each struct is followed by an MG_RECORD line that names all its fields
 * in the order of declaration, so a new field belongs in both places. Numbers and flags start at
 * zero or false, and std::optional marks what may be absent. WireText carries ids, but also many
 * amounts, times and flags, which need converting before they are calculated with or tested.
 */
#pragma once

#include "games/rummy/state/records.h"

namespace mg::rummy {

struct RoomJoinedJSON {
    std::vector<UserJSON> playersInRoomList;
    int waitingTimerTime = 0;
    WireText roomNumberId;
};
MG_RECORD(RoomJoinedJSON, playersInRoomList, waitingTimerTime, roomNumberId)

struct TossCard {
    WireText cardName, suitName;
    int cardSortingOrderNo = 0;
};
MG_RECORD(TossCard, cardName, suitName, cardSortingOrderNo)

struct TossCardJSON {
    WireText playerId;
    TossCard card;
    // A separate field from the one of the same name inside card; nothing here keeps the two
    // equal.
    int cardSortingOrderNo = 0;
    int placeIndex = 0;
    bool isTossWon = false;
};
MG_RECORD(TossCardJSON, playerId, card, cardSortingOrderNo, placeIndex, isTossWon)

struct TossJSON {
    std::vector<TossCardJSON> tossCards;
    std::vector<UserJSON> playersInRoom;
    float duration = 0;
    // From here on these are settings of the table, not of the toss. ReconnectionJSON repeats them
    // beside its own tossData, except for pointValue and adminComission.
    WireText gameMode, rummyMode;
    int gameMaxPlayerLimit = 0;
    int maxAutoPlayChances = 0;
    bool isConvertedContest = false;
    int playerMaxGroupCount = 0;
    // adminComission has a single m in the middle, unlike adminCommission in LocalPlayer, so a
    // search for one spelling misses the other.
    WireText gameEntryFee, pointValue, adminComission;
};
MG_RECORD(TossJSON, tossCards, playersInRoom, duration, gameMode, rummyMode, gameMaxPlayerLimit, maxAutoPlayChances,
          isConvertedContest, playerMaxGroupCount, gameEntryFee, pointValue, adminComission)

struct TurnJSON {
    WireText turnPlayerID;
    float timerMaxTime = 0;
    int turnCount = 0;
};
MG_RECORD(TurnJSON, turnPlayerID, timerMaxTime, turnCount)

struct MyTurnJSON {
    WireText turnPlayerID;
    int currentAutoplayChances = 0;
    int maxAutoplayChances = 0;
    bool cardPickingDroppingEnabled = false;
    bool closeDeckAnimation = false;
    bool openDeckAnimation = false;
    std::optional<CardObject> openDeckCard, closeDeckCard;  // what a pick from each pile will give
};
MG_RECORD(MyTurnJSON, turnPlayerID, currentAutoplayChances, maxAutoplayChances, cardPickingDroppingEnabled,
          closeDeckAnimation, openDeckAnimation, openDeckCard, closeDeckCard)

struct CurrentGameState {
    // The turn and submit times are text here while the waiting time is an int; ReconnectionJSON
    // has all three as numbers.
    WireText turnPlayerID, currentTurnTimerTime;
    std::vector<UserJSON> playersInRoom;
    int currentWaitingTimerTime = 0;
    WireText currentSubmitTimerTime;
};
MG_RECORD(CurrentGameState, turnPlayerID, currentTurnTimerTime, playersInRoom, currentWaitingTimerTime,
          currentSubmitTimerTime)

struct ReceivedCardPickedJSON {
    // Held by value, so unlike the optional cards of MyTurnJSON it cannot itself say that there is
    // no card.
    CardObject pickedCard;
    WireText pickedCardPlayerID, pickedCardDeck;
    bool closeDeckAnimation = false;
    bool openDeckAnimation = false;
};
MG_RECORD(ReceivedCardPickedJSON, pickedCard, pickedCardPlayerID, pickedCardDeck, closeDeckAnimation, openDeckAnimation)

struct CardDiscardReceiveJSON {
    CardObject discardedCard;
    // gameContestID is the room, the same id that LocalPlayer keeps as GameContestID.
    WireText gameContestID, playerID;
};
MG_RECORD(CardDiscardReceiveJSON, discardedCard, gameContestID, playerID)

struct ReshuffleDiscardedCardsObject {
    std::vector<CardObject> discardedCards;
    // UIManager::announceReshuffle acts only on a count above the stored one, so the same count
    // passed to it twice is announced once.
    int reshuffleCounter = 0;
};
MG_RECORD(ReshuffleDiscardedCardsObject, discardedCards, reshuffleCounter)

struct AutoPlayJSON {
    CardObject card;
    // The counts and the two flags are text, so isPlayerDropped and isCardPicked cannot be tested
    // like the bool fields of other records.
    WireText turnPlayerID, gameContestID, maxAutoPlayTurns, playerAutoPlayTurnLeft, isPlayerDropped, isCardPicked;
    WireText currentTimerTime;
};
MG_RECORD(AutoPlayJSON, card, turnPlayerID, gameContestID, maxAutoPlayTurns, playerAutoPlayTurnLeft, isPlayerDropped,
          isCardPicked, currentTimerTime)

struct ReceivedDeclaredCardJSON {
    CardObject card;
    WireText turnPlayerID, gameContestID, playerName, currentSubmitTimerSeconds;
    int points = 0;
    bool isValidDeclaration = false;
    WireText playerGroupCards;  // an AllGroupsObject under the declarer's own key
};
MG_RECORD(ReceivedDeclaredCardJSON, card, turnPlayerID, gameContestID, playerName, currentSubmitTimerSeconds, points,
          isValidDeclaration, playerGroupCards)

struct CardPickingEnabledJSON {
    // Text here, although MyTurnJSON and ReconnectionJSON have a bool of the same name.
    WireText cardPickingDroppingEnabled, currentTurnTimerTime;
};
MG_RECORD(CardPickingEnabledJSON, cardPickingDroppingEnabled, currentTurnTimerTime)

struct PlayerWinDetailsJSON {
    WireText userID, userAvatarImgName, userName, rank;
    std::vector<CardWinDetailJSON> myCards;
    WireText points;
    bool isDropped = false;
    bool cardsDeclaredByMe = false;
    WireText playerWinningAmount, playerWinningFormattedAmount;
    bool isBestDeclareCards = false;
    // Two separate flags, so a row can also have neither set, which the single flag of
    // ReceivedDeclaredCardJSON cannot express.
    bool isValidDeclaration = false;
    bool isInvalidDeclaration = false;
};
MG_RECORD(PlayerWinDetailsJSON, userID, userAvatarImgName, userName, rank, myCards, points, isDropped,
          cardsDeclaredByMe, playerWinningAmount, playerWinningFormattedAmount, isBestDeclareCards, isValidDeclaration,
          isInvalidDeclaration)

struct GameOverObject {
    // One record serves both the game just ended and the past games in HistoryObject, which lets
    // ScoreBoard::fillRows draw either.
    CardObject wildCardObj;
    WireText roomNumberId;
    std::vector<PlayerWinDetailsJSON> scoreCardData;
};
MG_RECORD(GameOverObject, wildCardObj, roomNumberId, scoreCardData)

struct GameAlreadyCompletedJSON {
    // The outcome alone, without cards or rows, so it cannot fill a score board as GameOverObject
    // does.
    WireText isWon, playerWinningAmount, playerWinningFormattedAmount, rank;
};
MG_RECORD(GameAlreadyCompletedJSON, isWon, playerWinningAmount, playerWinningFormattedAmount, rank)

struct HistoryObject {
    std::vector<GameOverObject> cash, practice, tournament;
};
MG_RECORD(HistoryObject, cash, practice, tournament)

struct GameInformation {
    // UIManager copies these texts to labels and adds the units itself: a platformFee of 10 is
    // shown as 10%, and printedJoker gets " per deck". The values must therefore come without
    // them.
    WireText gameID, gameType, gameVarient, entryFee, firstDropPoint, midDropPoint, fullDropPoint, noOfDecks;
    WireText printedJoker, noOfSeats, turnTime, autoPlayChances, platformFee, pointValue;
};
MG_RECORD(GameInformation, gameID, gameType, gameVarient, entryFee, firstDropPoint, midDropPoint, fullDropPoint,
          noOfDecks, printedJoker, noOfSeats, turnTime, autoPlayChances, platformFee, pointValue)

struct HintObject {
    bool pureSequence = false;
    bool sequence = false;
    bool sequenceOrSetOnes = false;
    bool sequenceOrSetTwo = false;
    int score = 0;
};
MG_RECORD(HintObject, pureSequence, sequence, sequenceOrSetOnes, sequenceOrSetTwo, score)

struct GameInitialDetailsObject {
    WireText rummyMode, gameModeIndex, gameMode;
};
MG_RECORD(GameInitialDetailsObject, rummyMode, gameModeIndex, gameMode)

struct TimeData {
    // UIManager::showServerTime joins hour and minute as they come: 09 and 05 give "Time 09:05",
    // so leading zeros have to be in the text already.
    WireText date, month, year, hour, minute, seconds, milliSeconds;
};
MG_RECORD(TimeData, date, month, year, hour, minute, seconds, milliSeconds)

// The whole table, as the server sees it.
struct ReconnectionJSON {
    std::vector<UserJSON> playersInRoom;
    AllGroupsObject myCards;
    TossJSON tossData;
    // Absent before the deal: no wild card has been drawn yet.
    std::optional<CardObject> wildCard;
    WireText currentTurnPlayerID;
    float turnTimerMaxTime = 0;
    GameInformation gameInfo;
    float currentTurnTimerSeconds = 0;
    int waitingTimerCurrentSeconds = 0;
    float submitTimerCurrentSeconds = 0;
    float tossTimerCurrentSeconds = 0;
    std::vector<CardObject> discardedCards;
    // Empty when there is no such card, so test each before reading it.
    std::optional<CardObject> myOpenDeckPickCard, myClosedDeckPickCard;
    // Not optional: it holds a card object even when nobody has declared, so check cardDeclared
    // before using it.
    CardObject declaredCard;
    bool cardPicked = false;
    bool cardDiscarded = false;
    int currentAutoplayChances = 0;
    // Differs from maxAutoPlayChances further down only in the case of one letter. They are two
    // fields, and mixing them up still compiles.
    int maxAutoplayChances = 0;
    bool cardPickingDroppingEnabled = false;
    bool isDropped = false;
    bool tossTimerStarted = false;
    bool isGameStarted = false;
    bool isTossStarted = false;
    int turnCount = 0;
    bool cardDeclared = false;
    WireText declaredCardPlayerName, declaredCardPlayerID;
    bool isCardSubmittedByMe = false;
    WireText gameMode, rummyMode, gameModeIndex;
    int gameMaxPlayerLimit = 0;
    int maxAutoPlayChances = 0;
    bool isConvertedContest = false;
    int playerMaxGroupCount = 0;
    WireText gameEntryFee;
    std::optional<HintObject> hintData;
    int reshuffleCounter = 0;
    std::optional<CardObject> myPickCard;
};
MG_RECORD(ReconnectionJSON, playersInRoom, myCards, tossData, wildCard, currentTurnPlayerID, turnTimerMaxTime, gameInfo,
          currentTurnTimerSeconds, waitingTimerCurrentSeconds, submitTimerCurrentSeconds, tossTimerCurrentSeconds,
          discardedCards, myOpenDeckPickCard, myClosedDeckPickCard, declaredCard, cardPicked, cardDiscarded,
          currentAutoplayChances, maxAutoplayChances, cardPickingDroppingEnabled, isDropped, tossTimerStarted,
          isGameStarted, isTossStarted, turnCount, cardDeclared, declaredCardPlayerName, declaredCardPlayerID,
          isCardSubmittedByMe, gameMode, rummyMode, gameModeIndex, gameMaxPlayerLimit, maxAutoPlayChances,
          isConvertedContest, playerMaxGroupCount, gameEntryFee, hintData, reshuffleCounter, myPickCard)

}  // namespace mg::rummy
