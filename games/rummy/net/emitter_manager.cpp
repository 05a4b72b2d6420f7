/*
 * Turns the player's moves into records for the game server. Messages that carry the hand, except
 * the one for leaving, ask GetCurrentPlayingCards for the list and pass it through holds(); a
 * wrong number of cards stops the message and forces a reconnection instead.
 * params.isCardPickedFromDeck says whether a grouping request expects an extra card, so the point
 * at which it is lowered matters. groupings is told of the grouping and declaration requests that
 * went out, and of each new connection.
 */
#include "games/rummy/net/emitter_manager.h"

#include "games/rummy/state/sent_records.h"

namespace mg::rummy {
namespace {

const char* flagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

EmitterManager::EmitterManager(Node& node, SocketConnectionManager& socket, HandSource hand)
    : TableComponent(node),
      socket_(socket),
      connection_(socket.connection),
      me_(params.myPlayer),
      GetCurrentPlayingCards(std::move(hand)) {
    socket.onConnected.add(*this, [this] { groupings.connected(); });
}

void EmitterManager::JoinGame() {
    // Counts such as the player limit travel as text, so they are converted here.
    const UserJSON user{
        .userName = me_.PlayerName,
        .userID = me_.PlayerID,
        .joinID = me_.JoinID,
        .contestID = me_.ContestID,
        .matchID = me_.MatchID,
        .isGroupContest = me_.IsGroupContest,
        .isTournament = me_.IsTournament,
        .gamePlatform = me_.GamePlatform,
        .isLive = me_.IsLive,
        .gameMode = me_.GameMode,
        .userAvatarImgName = me_.PlayerAvatarImgName,
        .gameContestID = me_.GameContestID,
        .gameEntryFee = me_.GameEntryFee,
        .gamePrizeAmount = me_.GamePrizeAmount,
        .gameMaxPlayerLimit = std::to_string(me_.GameMaxPlayerLimit),
        .noOfAutoPlayChances = std::to_string(me_.totalAutoplayChances),
        .points = "80",
        .waitingTimerInitialTime = std::to_string(me_.WaitingTimerInitialTime),
        .cardsDeclaredByMe = "false",
        .cardsSubmitted = "false",
        .isWinner = "false",
        .isDropped = "false",
        .rankWiseWinningAmount = me_.rankWiseWinningAmount,
        .isGameStarted = flagText(me_.isGameStarted),
        .isWaitingTimerStarted = flagText(me_.isWaitingTimerStarted),
        .authToken = me_.AuthToken,
        .pointValue = me_.PointValue,
        .hasBot = me_.HasBot,
        .rummyMode = me_.RummyMode,
        .adminCommission = me_.adminCommission,
        .gameModeIndex = me_.GameModeIndex,
    };
    connection_.emit("joinGame", user);
    params.isJoiningRequestSend = true;
    log.info("roomJoinID " + me_.GameContestID);
}

void EmitterManager::SendReconnectionRequest() {
    connection_.emit("sendRecoonection", ReconnectionDataSend{me_.PlayerID, me_.GameContestID, me_.AuthToken});
}

void EmitterManager::RequestDecryptionKey() {
    connection_.emit("playerPermark", ReconnectionDataSend{me_.PlayerID, me_.GameContestID, me_.AuthToken});
}

void EmitterManager::SendHeartBeat(const HeartBeatObject& heartBeatObj) {
    connection_.emitPlain("heartBeat", writeRecord(heartBeatObj));
}

void EmitterManager::PickCard(std::string_view pickedDeckName) {
    connection_.emit("cardPicked", CardPickedJSON{pickedDeckName, me_.GameContestID, me_.PlayerID, me_.AuthToken});
}

void EmitterManager::DiscardCard(const CardObject& card, int cappedPoints) {
    // The list must already lack the thrown card, since exactly eachPlayerCardCount cards are let
    // through.
    const auto cards = GetCurrentPlayingCards({});
    if (!holds(cards, eachPlayerCardCount, "DiscardCard")) return;
    // Lowered before the next call, which could otherwise expect one card more and force a
    // reconnection.
    params.isCardPickedFromDeck = false;
    SendGroupCardsData(false);

    // Just the face and its values: the group number, the place and the picked and discarded marks
    // stay at their defaults.
    const CardObject discarded{card.cardId,    card.cardName,           card.suitName,
                               card.cardValue, card.cardSortingOrderNo, card.isWildCard,
                               card.isAce,     card.isFacedJoker};
    connection_.emit("cardDiscarded",
                     CardDiscardEmitJSON{discarded, me_.GameContestID, me_.PlayerID, cards, points(), me_.AuthToken});
    log.info(fmt::format("discard card send {}", cappedPoints));
    // Cleared so that a later refresh does not send the same discard again.
    params.lastDiscardedCard.reset();
}

void EmitterManager::SendGroupCardsData(bool sendPickedDiscardCard) {
    const GroupCardsJSON groups{me_.GameContestID, me_.PlayerID,
                                GetCurrentPlayingCards({false, sendPickedDiscardCard, sendPickedDiscardCard}),
                                params.isCardPickedFromDeck, me_.AuthToken};
    // Once a card is declared no extra one is expected: the flag adds 1 to the count below as true
    // and 0 as false. The record above was built earlier and still carries the old value.
    if (params.cardsDeclared) params.isCardPickedFromDeck = false;
    if (!holds(groups.myCards, eachPlayerCardCount + params.isCardPickedFromDeck, "SendGroupCardsData")) return;
    // Only a request that went awaits an answer.
    if (connection_.emit("myCardsForGroup", groups)) groupings.grouped(groups.myCards);
}

void EmitterManager::DeclareCard() {
    // This query keeps every card in the list, the declared one too, hence the one more that
    // holds() asks for.
    const auto cards = GetCurrentPlayingCards({.declaration = true});
    if (!holds(cards, eachPlayerCardCount + 1, "DeclareCard")) return;
    // Noted only when the message went, since an unsent declaration has no answer to wait for.
    if (connection_.emit("cardDeclared", CardDeclaredJSON{cards, me_.PlayerID, me_.GameContestID, me_.PlayerName,
                                                          nullptr, points(), me_.AuthToken})) {
        groupings.declared();
    }
}

void EmitterManager::SubmitCardsToServer() {
    if (params.isDropped) return log.info("Cant submit player is dropped");
    if (params.cardsSubmitted) return log.info("Cards Already Submitted");
    const auto cards = GetCurrentPlayingCards({});
    // From here on a grouping request expects no extra card either.
    params.isCardPickedFromDeck = false;
    if (!holds(cards, eachPlayerCardCount, "SubmitCardsToServer")) return;
    connection_.emit("cardsSubmit",
                     SubmitCardJSON{cards, me_.PlayerID, me_.PlayerName, me_.GameContestID, points(), me_.AuthToken});
    log.info("card Submited");
}

void EmitterManager::LeaveGame() {
    if (!socket_.hasManager()) return log.info("socket is null");
    if (!params.isOnline()) {
        // Offline nothing is sent and GameClose() is not called; the signal alone tells of the
        // wish to leave.
        onLeaveWhileOffline();
        return log.info("socket is not connected");
    }
    // params.myCards goes out without a count, so a player can leave with a hand of any size, even
    // an empty one.
    connection_.emit("leaveGame",
                     GameLeaveJSON{params.myCards, me_.PlayerID, me_.GameContestID, points(), me_.AuthToken});
    params.gameOver = true;
    GameClose();
}

void EmitterManager::DropOtherPlayer() {
    // The fields not named here, the cards among them, go out at their defaults.
    connection_.emit("dropOtherPlayer", GameLeaveJSON{.playerID = me_.PlayerID, .gameContestID = me_.GameContestID});
}

void EmitterManager::GamePaused() {
    connection_.emitPlain("giveCurrentGameState", me_.GameContestID.str());
}

void EmitterManager::reportError(std::string_view methodName, std::string_view error) {
    // The error may quote the server's bytes, and JSON takes nothing but UTF-8.
    std::string text = log.masked(error);
    // The byte is taken as unsigned because a plain char may be signed and then never exceeds 127.
    // A two-byte letter turns into two question marks.
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte > 127; }, '?');
    connection_.emitPlain("HalvoError",
                          writeRecord(HalvoErrorObject{me_.GameContestID, me_.PlayerID, methodName, text}));
}

// With 13 expected, 14 cards stop the message. Callers must return on false, since the
// reconnection has already been asked for.
bool EmitterManager::holds(const std::vector<CardObject>& cards, int count, std::string_view sender) {
    if (std::ssize(cards) == count) return true;
    log.info(fmt::format("Forcesd reconnection from {}() {} {}", sender, cards.size(),
                         flagText(params.isCardPickedFromDeck)));
    socket_.ForcedReconnection();
    return false;
}

}  // namespace mg::rummy
