#pragma once

#include "games/rummy/state/deck.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace mg::rummy {

inline constexpr int eachPlayerCardCount = 13;
inline constexpr int minimumCardsToCreateGroup = 3;
inline constexpr int scoreMaxValue = 80;
inline constexpr int kMaxPlayers = 6;

// Seconds.
inline constexpr float cardPickDropDisableTime = 3;  // the end of a turn, in which no move may start
inline constexpr float cardPickingTime = 0.3f;
inline constexpr float cardDiscardingTime = 0.1f;

inline constexpr Vec2 cardInstantiationScale{0.9f, 0.9f};
inline constexpr Vec2 opponentCardInstantiationScale{0.3f, 0.4f};
inline constexpr Vec2 kDiscardingScale = cardInstantiationScale + Vec2{0.2f, 0.1f};
// Where a card lies on the open pile and on the finish slot.
inline constexpr Vec2 discardedCardImageUpdatedWidthHeight{71.5f, 93};
inline constexpr Vec2 discardedCardImageUpdatedPosition{-3, 0};

inline constexpr std::string_view kClosedDeck = "closedDeck";
inline constexpr std::string_view kOpenDeck = "openDeck";

inline constexpr std::string_view JOKER_PICK_FROM_DISCARDED_DECK_STRING = "You cannot pick the joker card*";
inline constexpr std::string_view WAIT_FOR_TURN_STRING = "Please wait for your chance*";
inline constexpr std::string_view DROPPED_STRING = "You can only spectate*";
inline constexpr std::string_view GAME_NOT_STARTED_STRING = "Game has not started yet*";
inline constexpr std::string_view MAXIMUM_CHARACTER_LIMIT_REACHED = "Maximum character limit reached";
inline constexpr std::string_view REPORT_ALREADY_SUBMITTED = "Report Already Submitted";
inline constexpr std::string_view OPEN_DECK_UPDATED = "Open Deck Updated";
inline constexpr std::string_view CARD_ALREADY_PICKED = "Card Already Picked";

inline constexpr std::string_view ANDROID_ACTIVITY_ERROR = "#HLVR001";
inline constexpr std::string_view NOT_RECEIVED_JOINING_REQUEST_ERROR = "#HLVR002";
inline constexpr std::string_view INTERNET_WORKING_BUT_NOT_CONNECTED_WITH_SERVER_REQUEST_ERROR = "#HLVR003";
inline constexpr std::string_view ERROR_IN_ESTABLISHING_CONNECTION = "#HLVR004";
inline constexpr std::string_view ERROR_IN_RECONNECTION = "#HLVR005";
// Raised by nothing: a payload that does not open fails its handler like any other that cannot be read.
inline constexpr std::string_view ERROR_IN_DECRYPTION = "#HLVR006";
inline constexpr std::string_view kNoErrorCode = "null";

// Who plays on this device, and at which table.
struct LocalPlayer {
    WireText AuthToken, PlayerID, PlayerName, PlayerAvatarImgName;
    WireText GameContestID;  // the room
    WireText JoinID, MatchID, ContestID, GamePlatform, GameMode, GameEntryFee, GamePrizeAmount;
    WireText RummyMode = "Cash";
    WireText PointValue = "1.0";
    WireText GameModeIndex = "1";
    WireText adminCommission = "1";
    bool HasBot = false;
    bool IsTournament = false;
    bool IsLive = false;
    bool IsGroupContest = false;
    int GameMaxPlayerLimit = 0;
    int WaitingTimerInitialTime = 0;
    int totalAutoplayChances = 0;
    Json rankWiseWinningAmount = Json::array();
    bool isGameStarted = false;
    bool isWaitingTimerStarted = false;
    std::optional<AllGroupsObject> myGroupsData;  // the hand, from when it is announced until it is dealt

    bool isPractice() const { return RummyMode == "Practice"; }
};

// What the parts of the table share. Reached as engine.shared<GlobalParams>(). Times are in seconds.
struct GlobalParams {
    bool isMe(std::string_view playerId) const { return playerId == myPlayer.PlayerID.str(); }
    bool isOnline() const { return connectedToServer && connectedToInternet; }
    bool hasTimeToMove() const { return currentLeftTurnTimerTime > cardPickDropDisableTime; }
    int64_t chancesLeft() const { return int64_t{maxMissedConsecutiveChances} - currentMissedConsecutiveChances; }

    LocalPlayer myPlayer;

    // The build
    bool isDeveloperMode = false;
    std::string buildType, buildVersion, gameOS, feedBackApiURL;
    bool dataFetchingFromDeviceDone = false;

    // The connection
    std::string socketServerUrl;
    bool connectedToServer = false;
    bool connectedToInternet = false;
    bool internetUnstable = false;
    bool isJoiningRequestSend = false;
    bool isJoiningRequestReceived = false;
    bool gameAlreadyJoined = false;
    bool stopListningSocketEvents = false;  // while the player's own key is awaited
    bool reconnectionDataSet = false;       // while a snapshot is applied
    int hearBeatID = 0;
    double backgroundStartingTime = 0;
    double backgroundEndingTime = 0;

    // The phases, in order
    bool splashScreenClosed = false;
    bool waitingTimerStarted = false;
    bool waitingTimerEnded = false;
    bool tossStarted = false;
    bool tossTimerStarted = false;
    bool gameStarted = false;
    bool initialCardAnimationOver = false;
    bool cardsDeclared = false;
    bool receivedServerResponseForDeclaredCard = false;
    bool cardsSubmitted = false;
    bool gameOver = false;
    bool isScoreBoardDataSet = false;
    bool isDropped = false;

    // The count-downs
    int waitingTimerCurrentSeconds = 0;
    float tossTimerDuration = 6;
    float playerTimerMaxValue = 20;
    float currentLeftTurnTimerTime = 0;
    float submitTimerCurrentSeconds = 0;
    bool timerIsRunning = false;  // the local turn's ticking

    // The turn
    std::string currentTurnPlayerID;
    int currentTurnCount = 1;
    int previosTurnCount = 1;
    bool isMyTurn = true;
    bool cardPickingDroppingEnabled = true;
    bool isCardPickedFromDeck = false;
    bool cardPickedThisTurn = false;  // by the player or for them, even if it has been let go of since
    bool isCardDiscarded = false;     // while the discard is in the air
    bool autoPlayEnabled = false;
    int currentMissedConsecutiveChances = 0;
    int maxMissedConsecutiveChances = 3;
    std::optional<CardObject> closedDeckPickedCard, openDeckPickedCard;

    // The cards
    Deck cardsDeck;
    std::optional<CardObject> wildCard, lastDiscardedCard, declaredCard;
    std::vector<CardObject> myCards;
    int myPoints = 0;
    int playerMaxGroupCount = 5;
    int selectedCardsCount = 0;
    int reshuffleCounter = 0;
    bool groupLayoutUpdated = true;
    bool isCardMoving = false;
    bool isCardCurrentlyPicking = false;
    bool cardDragging = false;
    std::string declareCardPlayerName;  // "You have", or "<name> has"

    // The screen
    bool anyPanelOpen = false;
    bool isDeclarePanelPanelOpen = false;
    bool isTurnMissedPanelOpen = false;
    bool isSoundOn = true;
    bool vibrationOn = true;
    bool reportSubmitted = false;
    std::string logFileText;  // the room's number
    std::string errorCode{kNoErrorCode};
};

}  // namespace mg::rummy
