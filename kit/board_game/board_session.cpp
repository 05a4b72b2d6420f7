/*
 * Turns server events into screen changes around a match: the constructor ties each event to a
 * handler, and the handlers pick the visible panel, fill the search or result widgets and update
 * the flags in the table's shared params. Those flags link the handlers, since leaving, the back
 * key and a repeated room message are all decided by them. Latency takes its own path, from Pong
 * through the sample window to the ping readouts and the low-internet panel.
 */
#include "kit/board_game/board_session.h"

#include <fmt/core.h>

#include "kit/ui/clicks.h"
#include "kit/ui/clock_label.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/scene/engine.h"

namespace mg::kit {
namespace {

constexpr int kLongestServerMessage = 400;  // characters; what the popup has room for

}  // namespace

// matchMaking is made on the Searching node, so Searching has to stay declared before it in the
// class: members are initialised in the order of their declaration, not of this list.
BoardSession::BoardSession(Node& root, TableServices& table, GameOver& gameOver, BoardRules rules)
    : TableSession(root, table, rules.session),
      matchMaking(Searching.add<MatchMaking>(table, rules.searchCoinGap, rules.searchCountdownStays)),
      holdsPingText_(rules.holdsPingText),
      searchCountdownStays_(rules.searchCountdownStays),
      gameOver_(gameOver) {
    logsJoinEmit = true;
    for (Node* clock : root.findAll("clockText")) clock->add<ClockLabel>();
    closable(serverMessage);
    table.askToLeave = [this] { settings.OnClickLeaveGame(); };
    settings.onLeave.add([this] {
        settings.closeAll();
        // The constructor's parameter `table` hides the member of the same name, and these lambdas
        // run after the constructor has returned, so they reach the member through `this`.
        const auto home = [this] { this->table.BackToHome(); };
        // Without a match to give up the way home is immediate, and LeaveGameEmit runs first
        // unless the game has ended. With one, both steps are handed to leaveMatch as its
        // callback.
        if (!params.holdsMatch()) {
            if (!params.hasEnded()) LeaveGameEmit();
            return home();
        }
        leaveMatch([this, home] {
            LeaveGameEmit();
            home();
        });
    });
    engine().onBackKey.add(*this, [this] {
        // Without a match to lose there is nothing to confirm.
        if (!params.hasLaunched || params.hasEnded()) return this->table.BackToHome();
        if (!isLeaving()) settings.OnClickLeaveGame();
    });

    const ErrorCodes& codes = table.codes;
    // These are pointers to virtual members, so an event reaches the game's override even though
    // the base class registers it.
    connection.on(event::RoomJoined, codes.RoomJoinedErrorCode, this, &BoardSession::RoomJoined);
    connection.on(event::GameOver, codes.GameOverErrorCode, this, &BoardSession::GameEnd);
    connection.on(event::GameAlreadyCompleted, codes.GameAlreadyCompletedErrorCode, this,
                  &BoardSession::GameAlreadyCompleted);
    connection.on(event::GameLeave, codes.GameLeaveErrorCode, this, &BoardSession::GameLeaveStatus);
    connection.onNotice(event::PlayerLeftTheGame, codes.PlayerLeftTheGameErrorCode, [this] { PlayerLeftTheGame(); });
    connection.onPlain(event::ServerMessage, codes.ServerMessageErrorCode, [this](auto& text) { ServerMessage(text); });
}

// Screens are compared by address, so a node that is none of these four would hide them all.
void BoardSession::showScreen(Node& screen) {
    for (Node* each : {&Splash, &Searching, &GamePanel, &GameOverPanel}) each->setActive(each == &screen);
}

// A server may tell the room again in mid-match, as it answers a return or as another player comes back. The search
// is over by then: the board, its turn and its countdown stay where they are, and the seats take the names and
// pictures that the room gives its players. Who has left is told by its own news, not by a room that leaves them out.
void BoardSession::RoomJoined(const RoomJoinedData& room) {
    if (isOverAlready(event::RoomJoined)) return;
    if (params.hasTable) {
        table.log.MyLog("roomJoined after the start, the board stays");
        for (const RoomPlayer& player : room.playersInRoomArray) {
            // seatOf is empty until a game sets it, and calling an empty std::function throws. A
            // player without a seat gives null and is passed over.
            if (Seat* seat = seatOf ? seatOf(player.playerID) : nullptr) {
                seat->rename(player.playerName, player.playerAvatarImgName);
            }
        }
        return;
    }
    params.IsRoomJoined = true;
    showScreen(Searching);
    matchMaking.SetData(room);
    Reconnecting.hide();
    onCountdownOver();
}

void BoardSession::GameEnd(const std::vector<GameOverData>& results) {
    showScreen(GameOverPanel);
    gameOver_.SetGameOverData(results);
    // Pong draws nothing while this is set, so a late sample cannot bring LowInternetPanel back
    // after it is hidden below.
    params.gameOver = true;
    params.IsReconnected = params.IsRoomJoined = params.IsStart = params.IsGameStarted = false;
    table.popups.DisableAllPopups();
    LowInternetPanel.hide();
    onCountdownOver();
    table.report("Game Over", toJson(results));
}

void BoardSession::GameAlreadyCompleted(const GameOverData& result) {
    gameAlreadyCompleted.SetData(result);
    params.turnedAway = true;
    // The popup is filled in either case, but it is not opened over results that are already on
    // the screen.
    if (!GameOverPanel.isActive()) table.popups.EnablePopup(gameAlreadyCompleted.node());
    // The `|=` keeps a game that is already over as over, even where the rules do not let a
    // refusal end it.
    params.gameOver |= rules().refusalEndsGame;
    params.IsReconnected = params.IsGameStarted = false;
    stopPing();
    onCountdownOver();
}

void BoardSession::GameLeaveStatus(const PlayerAndRoomData& leaver) {
    table.log.MyLog("Player Left Id : " + leaver.playerID);
    onCountdownOver();
    params.IsReconnected = params.IsStart = params.IsGameStarted = false;
}

void BoardSession::PlayerLeftTheGame() {
    onCountdownOver();
    params.IsReconnected = params.IsStart = false;
}

void BoardSession::ServerMessage(const std::string& text) {
    // The log takes the whole text, the popup no more than its first kLongestServerMessage
    // characters.
    table.log.MyLog("ServerMessage =>" + text);
    serverMessage.find<Text>("message").setLiteral(firstCharacters(text, kLongestServerMessage));
    table.popups.EnablePopup(serverMessage);
    params.IsReconnected = false;
}

void BoardSession::onConnected() {
    for (Node* readout : pingTexts_) readout->show();
}

void BoardSession::onDisconnected() {
    GamePanel.hide();
    // A countdown that stays, spent or not, stays while the line is down too.
    if (!searchCountdownStays_) matchMaking.hideCountdown();
    for (Node* readout : pingTexts_) {
        readout->hide();
        // Emptied as well as hidden, so that onConnected does not show the figure from before the
        // break; it stays empty until CheckAveragePing writes a new one.
        readout->get<Text>().setText("");
    }
}

void BoardSession::Pong(const std::string&, float milliseconds) {
    // The sample is kept even when nothing is drawn, so the window is up to date when drawing
    // resumes.
    latency_.Enqueue(milliseconds);
    if (!params.gameOver && params.connectedToServer) CheckAveragePing();
}

void BoardSession::CheckAveragePing() {
    for (Node* readout : pingTexts_) {
        Text& text = readout->get<Text>();
        text.setColor(colorOf(latency_.band()));
        // The colour follows every sample drawn, while the text can be held at its last value. A
        // sample of 87.9 reads "87MS".
        if (mayWritePingText()) text.setText(fmt::format("{}MS", truncateToInt(latency_.newest())));
    }
    // Only the newest sample counts, and one equal to maxPingValue is already unstable. A single
    // lower sample therefore closes the panel again.
    params.internetUnstable = latency_.newest() >= params.ping.maxPingValue && params.connectedToInternet;
    LowInternetPanel.setActive(params.internetUnstable);
}

// Needs at least one sample, because the search starts at begin() + 1; Pong adds one before it
// gets here. With limits of 500 and 300, the samples 200, 450, 400 hold the text, since the 200 is
// the oldest and does not count, while 200, 250, 400 let it be written.
bool BoardSession::mayWritePingText() const {
    if (!holdsPingText_) return true;
    const auto& samples = latency_.samples();
    return latency_.newest() < params.ping.maxPingValue &&
           std::any_of(samples.begin() + 1, samples.end(),
                       [&](float ms) { return ms < params.restrictPlayerPingValue; });
}

}  // namespace mg::kit
