/*
 * Records that the table fills in to report a player's moves, a reconnection, an error or a
 * problem. The seven for play and reconnection carry authToken next to the room and the player;
 * HalvoErrorObject and FeedBackObject have no token. Moves that concern the whole hand take it as
 * a flat vector of CardObject, whose groupNo and cardPlacementIndex keep the grouping.
 */
#pragma once

#include "games/rummy/state/records.h"

namespace mg::rummy {

struct ReconnectionDataSend {
    WireText playerID, gameContestID, authToken;
};
MG_RECORD(ReconnectionDataSend, playerID, gameContestID, authToken)

struct CardPickedJSON {
    WireText cardPickDeck, gameContestID, playerID, authToken;
};
MG_RECORD(CardPickedJSON, cardPickDeck, gameContestID, playerID, authToken)

struct CardDiscardEmitJSON {
    // A full CardObject of its own, apart from the hand in myCards, so the discarded card is
    // identified by its cardId even where two cards show the same face.
    CardObject discardedCard;
    WireText gameContestID, playerID;
    std::vector<CardObject> myCards;
    WireText myPoints, authToken;
};
MG_RECORD(CardDiscardEmitJSON, discardedCard, gameContestID, playerID, myCards, myPoints, authToken)

struct GroupCardsJSON {
    WireText gameContestID, playerID;
    std::vector<CardObject> myCards;
    bool isCardPicked = false;
    WireText authToken;
};
MG_RECORD(GroupCardsJSON, gameContestID, playerID, myCards, isCardPicked, authToken)

struct CardDeclaredJSON {
    std::vector<CardObject> myCards;
    // The player goes under turnPlayerID here, not playerID as in the other move records.
    WireText turnPlayerID, gameContestID, playerName, currentSubmitTimerSeconds, points, authToken;
};
MG_RECORD(CardDeclaredJSON, myCards, turnPlayerID, gameContestID, playerName, currentSubmitTimerSeconds, points,
          authToken)

struct SubmitCardJSON {
    std::vector<CardObject> submittedCards;
    WireText playerID, playerName, gameContestID, points, authToken;
};
MG_RECORD(SubmitCardJSON, submittedCards, playerID, playerName, gameContestID, points, authToken)

struct GameLeaveJSON {
    std::vector<CardObject> playerCards;
    WireText playerID, gameContestID, points, authToken;
};
MG_RECORD(GameLeaveJSON, playerCards, playerID, gameContestID, points, authToken)

struct HalvoErrorObject {
    WireText roomID, playerID, methodName, error;
};
MG_RECORD(HalvoErrorObject, roomID, playerID, methodName, error)

// The problem report, which goes by HTTP.
struct FeedBackObject {
    // Plain strings, unlike the WireText of the records above, and the room is spelt roomId.
    std::string roomId, contestId, logFileId, playerId, feedBackContent, rummyType, receivedErrorCode, gameMode;
    std::string buildType, buildVersion, gamePlatform, gameOS;
};
MG_RECORD(FeedBackObject, roomId, contestId, logFileId, playerId, feedBackContent, rummyType, receivedErrorCode,
          gameMode, buildType, buildVersion, gamePlatform, gameOS)

}  // namespace mg::rummy
