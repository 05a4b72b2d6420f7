/*
 * Plain data records for cards, groups, players and the heartbeat. Cards nest in GroupObject and
 * groups in AllGroupsObject, while UserJSON holds its cards as a flat list of CardWinDetailJSON.
 * Each struct is followed by an MG_RECORD line that lists its fields in declaration order, so a
 * field added to a struct has a second place to be added.
 */
#pragma once

#include "platform/json/record.h"

namespace mg::rummy {

// Cards and groups

struct CardObject {
    WireText cardId;  // its identity: two decks hold every face twice
    WireText cardName;
    WireText suitName;
    int cardValue = 0;
    int cardSortingOrderNo = 0;
    bool isWildCard = false;
    bool isAce = false;
    bool isFacedJoker = false;
    bool isDiscarded = false;
    int cardPlacementIndex = 0;  // within its group, from 0
    // Repeated on the card itself, so a flat list of cards still tells which group each belongs
    // to.
    int groupNo = 0;
    bool isPickedCard = false;
    bool isDeclaredCard = false;
};
MG_RECORD(CardObject, cardId, cardName, suitName, cardValue, cardSortingOrderNo, isWildCard, isAce, isFacedJoker,
          isDiscarded, cardPlacementIndex, groupNo, isPickedCard, isDeclaredCard)

struct GroupObject {
    int groupNo = 0;
    std::vector<CardObject> cards;
    WireText groupType;
    int totalCardsum = 0;
};
MG_RECORD(GroupObject, groupNo, cards, groupType, totalCardsum)

struct AllGroupsObject {
    int points = 0;
    std::vector<GroupObject> groupCardData;
};
MG_RECORD(AllGroupsObject, points, groupCardData)

struct CardWinDetailJSON {
    // Text in all five fields, where CardObject has a bool for isWildCard and ints for groupNo and
    // cardPlacementIndex: parse before comparing the two.
    WireText cardName, suitName, isWildCard, groupNo, cardPlacementIndex;
};
MG_RECORD(CardWinDetailJSON, cardName, suitName, isWildCard, groupNo, cardPlacementIndex)

// Players

struct UserJSON {
    WireText userName, userID, joinID, contestID, matchID;
    bool isGroupContest = false;
    bool isTournament = false;
    WireText gamePlatform;
    bool isLive = false;
    WireText gameMode, userAvatarImgName, gameContestID, gameEntryFee, gamePrizeAmount, gameMaxPlayerLimit, socketID;
    WireText noOfAutoPlayChances;
    std::vector<CardWinDetailJSON> myCards;
    WireText points, waitingTimerInitialTime, cardsDeclaredByMe, cardsSubmitted, isWinner, rank, isDropped;
    Json rankWiseWinningAmount;
    WireText isGameStarted, isWaitingTimerStarted, authToken, pointValue;
    bool hasBot = false;
    WireText rummyMode, adminCommission, gameModeIndex;
};
MG_RECORD(UserJSON, userName, userID, joinID, contestID, matchID, isGroupContest, isTournament, gamePlatform, isLive,
          gameMode, userAvatarImgName, gameContestID, gameEntryFee, gamePrizeAmount, gameMaxPlayerLimit, socketID,
          noOfAutoPlayChances, myCards, points, waitingTimerInitialTime, cardsDeclaredByMe, cardsSubmitted, isWinner,
          rank, isDropped, rankWiseWinningAmount, isGameStarted, isWaitingTimerStarted, authToken, pointValue, hasBot,
          rummyMode, adminCommission, gameModeIndex)

// Both ways, in the clear. The server echoes it unchanged.
struct HeartBeatObject {
    // PingManager accepts an echo only while this equals its current id, and then moves on to the
    // next id.
    int heartBeatID = 0;
    // PingManager finds the moment of sending by this value, to within 0.001 s.
    float emitTime = 0;  // seconds on the sender's clock
};
MG_RECORD(HeartBeatObject, heartBeatID, emitTime)

}  // namespace mg::rummy
