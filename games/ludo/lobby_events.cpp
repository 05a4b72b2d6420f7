#include "games/ludo/lobby_events.h"

#include "kit/ui/seating.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

namespace {

// A clock that the news sets and that counts down by whole frames starts with the part of this frame that went by
// before the news, which the frame's update takes from it again. One the news says has run out stays so.
float fromTheNews(Engine& engine, float seconds) {
    return seconds > 0 ? seconds + engine.beforeTheNews() : seconds;
}

// Seconds added to the server's figures.
constexpr float kWaitingGrace = 1;
constexpr float kTurnGrace = 1.5f;
constexpr float kBackdropSeconds = 0.5f;
// How long a snapshot on the line that carried the player's roll or move holds the dice or the tokens back: twice the
// slowest round trip the game reads (a ping unanswered within a second reads 2000 ms). An answer later than that is
// given up.
constexpr float kHeldMoveSeconds = 4;

bool saysTrue(std::string_view text) {
    return lowerCase(text) == "true";
}

}  // namespace

LobbyEvents::LobbyEvents(Node& node, Services& services, kit::Connection& connection, NetworkManager& network,
                         Screens screens)
    : Component(node),
      services_(services),
      connection_(connection),
      network_(network),
      ui_(screens.ui),
      search_(screens.search),
      board_(screens.board),
      bar_(screens.bar),
      ping_(screens.ping) {
    connection.on("roomJoined", "RoomJoined", this, &LobbyEvents::RoomJoined);
    connection.on("startGame", "", this, &LobbyEvents::StartGame);
    connection.on("currentGameState", "CurrentGameState", this, &LobbyEvents::CurrentGameState);
    connection.on("waitingReconnection", "", this, &LobbyEvents::WaitingReconnection);
    connection.on("reconnection", "Reconnection", this, &LobbyEvents::Reconnection);

    connection.onAny("playersNotMatched", "PlayerNotMatched",
                     unlessDecided("playersNotMatched", true, [this](auto&) { refuse(ui_.NoPlayerAvaiblePanel); }));
    connection.onAny("playerCannotJoin", "MatchNotExist",
                     unlessDecided("playerCannotJoin", true, [this](auto&) { refuse(ui_.Matchnotexist); }));
    connection.onAny("waitForGameOver", "waitForGameOver",
                     unlessDecided("waitForGameOver", false, [this](auto&) { waitForResult(); }));
    connection.onAny("waitForNoMatchFound", "waitForNoMatchFound",
                     unlessDecided("waitForNoMatchFound", false, [this](auto&) { waitForResult(); }));
    // A cancellation or an error may be the server's later word on a match that was played: its panel opens over the
    // result, and its own way back takes the player home.
    connection.onAny("contestCancelled", "", [this](auto&) { ContestCancelled(); });
    connection.onAny("someThingWentWrong", "", [this](auto& text) { someThingWentWrong(text); });
    connection.onAny("gameAlreadyStarted", "GameAlreadyStarted",
                     [this](auto&) { services_.log.MyLog("GameAlreadyStarted"); });
    connection.onAny("tournamentNotCancelStatus", "", [this](auto&) { params.istournmantCancelVerified = true; });
    connection.onPlain("serverDateTime", "serverDateTime", [this](const std::string& text) {
        const auto time = parseRecord<TimeData>(text);
        ui_.Time_text.setLiteral(time.hour + ":" + time.minute);
    });
}

// The lobby's news may come after the game has begun, even after a snapshot of it: then the board stays in view.
// Without its countdown the lobby counts down the waiting time already known.
void LobbyEvents::RoomJoined(const UsersDetails& room) {
    // A later connection leaves the ping to the snapshot that answers its join. A server that lost the first
    // connection before it took the join answers the next one as the first, with the lobby: the ping starts then.
    if (!ping_.isRunning() && !params.gameOver) ping_.restart();
    if (params.IsStart) return search_.showSlots(required(room.playersInRoomList));
    const bool isTold = !room.waitingTimerTime.isNull();
    const float waitingSeconds = isTold ? parseFloat(room.waitingTimerTime) : params.waitingTimerTime;
    search_.showRoom(required(room.playersInRoomList), waitingSeconds, isTold ? engine().beforeTheNews() : 0);
}

void LobbyEvents::StartGame(const StartGameModel& game) {
    services_.track("Game Play", toJson(game));
    connection_.attempt("startGame", "StartGame", [&] { seatPlayers(game); });
}

void LobbyEvents::seatPlayers(const StartGameModel& game) {
    takeTerms(game);
    board_.ADDRoomPlayer(required(game.playersInRoom));
    params.isWaitingTimerStarted = std::ssize(board_.PlayersData) != parseInt(params.GameMaxPlayerLimit);
    params.IsStart = true;
    if (params.gameMode == GAMEMODE_TIMER)
        params.timerModeRemainingTime = fromTheNews(engine(), params.timerModeTimerDuration);
    services_.sound.StartGame_Audio();
    ui_.StartGame();
    network_.AudioChatJoin();
}

template <class Record>
void LobbyEvents::takeTerms(const Record& terms) {
    // A term that the record leaves out keeps the value known from the launch: a quick game has no use for the moves
    // or the clock of the other modes.
    const int tokens = intOr(terms.noOfTokensPerPlayer, params.noOfTokensPerPlayer);
    const int moves =
        intOr(terms.noOfMovesEachPlayerInitiallyHave, truncateToInt(params.noOfMovesEachPlayerInitiallyHave));
    params.timerModeTimerDuration = floatOr(terms.timerModeTimerDuration, params.timerModeTimerDuration);
    params.noOfTokensPerPlayer = tokens;
    params.noOfMovesEachPlayerInitiallyHave = static_cast<float>(moves);
    params.gameMode = terms.gameMode;
    // The room is known from the join; a record that does not name it, or names it blank, leaves it as it is.
    takeRoom(terms.roomID);
    if (!terms.roomMaxAutoplayChances.isNull()) params.autoPlayChances = terms.roomMaxAutoplayChances;
    ui_.AddMoveTimerPanel();
    if (params.gameMode == GAMEMODE_MOVES) bar_.MovesLeft(moves);
}

void LobbyEvents::takeRoom(const WireText& roomID) {
    if (!roomID.isNull() && !roomID.empty()) params.effectiveRoomId() = roomID;
}

// The full snapshot names no room of its own. An app started anew knows only the contest of its launch, and the server
// routes by the room; the seats and their tokens carry it, the player's own seat first.
void LobbyEvents::takeRoomOf(const std::vector<UserDetails>& players) {
    const auto ordered = kit::localPlayerFirst(players, params.PlayerID);
    for (const UserDetails& seat : ordered.empty() ? players : ordered) {
        if (!seat.roomID.isNull() && !seat.roomID.empty()) return takeRoom(seat.roomID);
        for (const MyToken& token : seat.myTokens) {
            if (!token.roomID.isNull() && !token.roomID.empty()) return takeRoom(token.roomID);
        }
    }
}

// No opponent, no match and a wait for the result tell of a game that never was or has not ended: once a result is on
// the screen they cannot be true of it, and the result that the server gave stands, alone, with its way back. What
// ends the session still ends it.
kit::Connection::TextHandler LobbyEvents::unlessDecided(std::string_view event, bool ends,
                                                        kit::Connection::TextHandler handle) {
    return [this, event, ends, handle = std::move(handle)](const std::string& text) {
        if (!ui_.showsResult()) return handle(text);
        if (ends) network_.endGame();
        services_.log.MyLog(fmt::format("{} after the result, left alone", event));
    };
}

void LobbyEvents::refuse(Node& panel) {
    network_.endGame();
    ui_.ResetSearchPanel();
    panel.show();
    ui_.SearchPanel.show();
    ui_.BottomSearchpanel.hide();
    params.isWaitingTimerStarted = false;
}

void LobbyEvents::waitForResult() {
    ui_.ResetSearchPanel();
    ui_.ResultOut_Panel.show();
    ui_.BottomSearchpanel.hide();
    params.isWaitingTimerStarted = false;
}

void LobbyEvents::ContestCancelled() {
    network_.endGame();
    ui_.GameCancelledPanel.show();
    ui_.BottomSearchpanel.hide();
    ui_.hideConnectionPanels();
    params.isWaitingTimerStarted = false;
}

void LobbyEvents::someThingWentWrong(const std::string& text) {
    network_.endGame();
    ui_.ResetSearchPanel();
    ui_.showError(text);
}

void LobbyEvents::CurrentGameState(const GameState& state) {
    params.waitingTimerTime = fromTheNews(engine(), parseFloat(state.currentWaitingTimerTime) + kWaitingGrace);
    params.isWaitingTimerStarted = true;
    params.turnTimerCurrentSeconds = fromTheNews(engine(), parseFloat(state.currentTurnTimerTime) + kTurnGrace);
    backdropTimer_.stop();
    backdropTimer_ = after(kBackdropSeconds, [this] { ui_.BackgroundPanel.hide(); });
}

// A snapshot answers the join: the line is back, and its panels come down even where the handler cannot read the rest.
template <class Step>
void LobbyEvents::resumingAnyway(Step step) {
    try {
        step();
    } catch (...) {
        resumePlay();
        throw;
    }
}

void LobbyEvents::WaitingReconnection(const WaitingReconnectionModel& snapshot) {
    network_.onInterrupted();
    network_.onAnswered();
    ui_.Chance_Notifiction_Panel.hide();
    if (saysTrue(snapshot.contestCancelled)) ContestCancelled();
    resumingAnyway([&] {
        params.isWaitingTimerStarted = true;
        params.waitingTimerTime = fromTheNews(engine(), parseFloat(snapshot.currentWaitingTimerTime) + kWaitingGrace);
        takeTerms(snapshot);
        params.IsStart = parseBool(snapshot.isGameStarted);
        ui_.EnableRoomID_panel();
        ping_.restart();
        resumePlay();
    });
}

void LobbyEvents::Reconnection(const ludo::Reconnection& snapshot) {
    resumingAnyway([&] { restoreGame(snapshot); });
    services_.track("Game On Foreground");
}

void LobbyEvents::restoreGame(const ludo::Reconnection& snapshot) {
    network_.onInterrupted();
    network_.onAnswered();
    params.stoptimer = true;
    ui_.Chance_Notifiction_Panel.hide();
    ping_.restart();
    if (saysTrue(snapshot.contestCancelled)) ContestCancelled();

    const auto& players = required(snapshot.playersInRoom);
    takeRoomOf(players);
    params.turnTimerCurrentSeconds = fromTheNews(engine(), parseFloat(snapshot.currentTurnTimerSeconds));
    params.turnTimerDuration = floatOr(snapshot.turnTimerMaxTime, params.turnTimerDuration);
    params.areTokensActive = parseBool(snapshot.tokenEnabled);
    params.isDiceActive = parseBool(snapshot.diceEnabled);
    params.IsStart = parseBool(snapshot.isGameStarted);
    // The face is the roll's, and matters to the player's own: without it the one known stands, and the dice stays off
    // where the player would roll it.
    const bool hasFace = !snapshot.currentDiceNo.isNull();
    if (hasFace) params.DiceValue = parseDiceValue(snapshot.currentDiceNo);
    const bool isFaceMissing = !hasFace && params.isDiceActive;
    if (isFaceMissing) params.isDiceActive = false;
    // A snapshot on the line that carried the player's roll or move may have been written before the server had it:
    // the roll and the move stay the turn's one roll and the roll's one move until their answer, a new turn, or an
    // offer without the token moved. A roll or a move that a server ignored is given back once its answer is overdue,
    // so that the snapshot's word still stands and the turn is not lost.
    holdBack(heldRollTimer_, params.isRollUnanswered, params.isDiceActive, params.rollsSent);
    if (params.isRollUnanswered) params.isDiceActive = false;
    const bool isMoveKept =
        holdBack(heldMoveTimer_, params.isMoveUnanswered, params.areTokensActive, params.movesSent, [this] {
            if (!params.isDiceActive) board_.restoreOffer(params.DiceValue);
        });
    // A roll still to come has nothing on offer yet, and another player's turn has nothing on offer for this one.
    if (params.isDiceActive || snapshot.currentTurnPlayerID != params.PlayerID) board_.withdrawMoves();
    ui_.showContest();
    ui_.AddMoveTimerPanel();
    if (params.IsStart) {
        ui_.SearchPanel.hide();
        ui_.SplashScreen.hide();
        ui_.gameScreenPingGO.show();
        network_.AudioChatJoin();
    } else {
        search_.showRoom(players, parseFloat(snapshot.waitingTimerCurrentSeconds), engine().beforeTheNews());
    }
    ui_.EnableRoomID_panel();

    if (board_.PlayersData.empty()) board_.ADDRoomPlayer(players);
    if (params.gameMode == GAMEMODE_TIMER) restoreClock(snapshot);
    restoreSeats(snapshot);
    // Nothing glows that a tap would not take.
    if (isMoveKept) board_.StoptokenHeiglight();
    resumePlay();
    // The snapshot is applied all the same: the roll waits for the server's face, which is no failure to report.
    if (isFaceMissing && snapshot.currentTurnPlayerID == params.PlayerID) network_.onFaceAwaited();
}

void LobbyEvents::restoreClock(const ludo::Reconnection& snapshot) {
    params.timerModeTimerDuration = parseFloat(snapshot.timerModeDuration);
    params.timerModeRemainingTime = fromTheNews(engine(), parseFloat(snapshot.timerModeRemainingTime));
    if (params.timerModeRemainingTime <= 0) services_.sound.TimerEndGameStop_Audio();
    bar_.showClock();
}

void LobbyEvents::restoreSeats(const ludo::Reconnection& snapshot) {
    board_.stopTurnTime();
    for (const UserDetails& details : *snapshot.playersInRoom) {
        Player* seat = board_.findSeat(details.playerID);
        if (!seat) continue;
        seat->ReconnectionPlayer(details);
        if (seat == &board_.myPlayerRef() && params.gameMode == GAMEMODE_MOVES)
            bar_.MovesLeft(details.currentMovesLeft);
    }

    Player* current = board_.findSeat(snapshot.currentTurnPlayerID);
    if (!current) return;
    current->PlayerDetails.previousDiceVal =
        intOr(snapshot.turnPlayerPreviosDiceNo, current->PlayerDetails.previousDiceVal);
    const bool isRolled = !params.isDiceActive || params.areTokensActive;
    if (isRolled && !snapshot.currentDiceNo.isNull()) current->dice.DiceNumberShow(params.DiceValue);
    board_.HideDice(snapshot.isDiceRolled.value_or(false), snapshot.currentTurnPlayerID, snapshot.previousTurnId);
    board_.giveTurnTo(*current);
    // Without the glow the player would not see that the move is still theirs to make. A snapshot names no token, so
    // with no offer of this roll the player's tap goes to the server, which judges it.
    if (current == &board_.myPlayerRef() && params.areTokensActive && !params.isDiceActive)
        board_.restoreOffer(params.DiceValue);
}

// Holds a roll or a move back while its answer may be on its way, and gives it back once that answer is overdue: only
// for the same request, while the turn is the player's.
bool LobbyEvents::holdBack(Task& timer, bool& isUnanswered, bool& isOn, const int& sent, std::function<void()> given) {
    timer.stop();
    if (!isUnanswered || !isOn) return false;
    isOn = false;
    timer = after(kHeldMoveSeconds, [this, &isUnanswered, &isOn, &sent, count = sent, given = std::move(given)] {
        if (!isUnanswered || sent != count || !params.IS_MyPlayerTurn) return;
        isUnanswered = false;
        isOn = true;
        if (given) given();
    });
    return true;
}

void LobbyEvents::resumePlay() {
    ui_.hideConnectionPanels();
    if (params.connectedToServer) ui_.NoInternetPanel.hide();
    bar_.DiceRingEnable();
}

}  // namespace mg::ludo
