#include "games/ludovorn/net_work_manager.h"

#include "kit/launch/launch_record.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::ludovorn {
namespace {

constexpr float kCheckSeconds = 2;  // between reachability requests, and the longest each may take
constexpr float kPingSeconds = 2;
constexpr float kRejoinSeconds = 2;
constexpr int kRollsToPassOver = 2;  // after a cash-out, with no answer to it
constexpr double kSecondsToPassOver = 3 * kPingSeconds;

// A clock that the news sets and that counts down by whole frames starts with the part of this frame that went by
// before the news, which the frame's update takes from it again. One the news says has run out stays so.
float fromTheNews(Engine& engine, float seconds) {
    return seconds > 0 ? seconds + engine.beforeTheNews() : seconds;
}

}  // namespace

NetWorkManager::NetWorkManager(Node& root, GlobalParams& params, const Screens& screens, kit::Connection& connection,
                               Emitter& emitter)
    : Component(root), Screens(screens), params(params), connection(connection), emitter(emitter) {
    reachability_.timeoutSeconds = kCheckSeconds;
    reachability_.onResult.add(*this, [this](bool answered) { onReachability(answered); });
    SocketEventSubscriber();
}

void NetWorkManager::onEncrypted(std::string_view event, void (NetWorkManager::*handler)(const std::string&)) {
    connection.onText(event, "", [this, handler](const std::string& json) { (this->*handler)(json); });
}

void NetWorkManager::onPlainText(std::string_view event, void (NetWorkManager::*handler)(const std::string&)) {
    connection.onPlain(event, "", [this, handler](const std::string& text) { (this->*handler)(text); });
}

void NetWorkManager::SocketEventSubscriber() {
    connection.opensWith({.joins = {event::JoinGame}, .beforeJoin = {event::AuthPlayer, event::Ping}});
    connection.onConnect.add(*this, [this] { OnConnectedToServer(); });
    connection.onDisconnect.add(*this, [this] { OnDisconnected(); });
    // These two are kept apart, so that a bad one is only logged: the next join brings everything again.
    connection.onPlain(event::AuthStatus, "", [this](const std::string& payload) {
        guarded([&] { authStatus(connection.cipher.Decrypt(payload).value_or("")); });
    });
    connection.onPlain(event::GameJoined, "", [this](const std::string& payload) {
        guarded([&] { gameJoined(connection.cipher.Decrypt(payload).value_or("")); });
    });
    connection.onAny(event::Pong, "", [this](const std::string&) { pong(); });
    onEncrypted(event::MultiplierList, &NetWorkManager::multiplierList);
    onEncrypted(event::DiceValueList, &NetWorkManager::diceValueList);
    onEncrypted(event::PlayerList, &NetWorkManager::playerList);
    onPlainText(event::GameTimer, &NetWorkManager::gameTimer);
    onPlainText(event::RollDiceTimer, &NetWorkManager::rollDiceTimer);
    onEncrypted(event::DiceDetails, &NetWorkManager::diceValue);
    onEncrypted(event::TokenMovement, &NetWorkManager::tokenMovement);
    onEncrypted(event::WalletDetails, &NetWorkManager::walletDetails);
    connection.onAny(event::GameOver, "", [this](const std::string& text) { GameOver(text); });
    onPlainText(event::PreviousGameMultiplierDetails, &NetWorkManager::previousGameMultiplierDetails);
    onPlainText(event::ErrorBetPlace, &NetWorkManager::errorBetPlace);
    onPlainText(event::ErrorCashout, &NetWorkManager::errorCashout);
    onPlainText(event::GameErrorStatus, &NetWorkManager::gameErrorStatus);
    onPlainText(event::ErrorStatus, &NetWorkManager::gameErrorStatus);
}

void NetWorkManager::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        engine().log().error(std::string("AuthStatus Error ") + engine().log().masked(error.what()));
    }
}

// Connecting

void NetWorkManager::StartCall() {
    CheckInternet = true;
    repeatChecks();
}

void NetWorkManager::restart() {
    stopRoutines();
    IsInternet = CheckInternet = false;
    closeConnection();
}

void NetWorkManager::repeatChecks() {
    checks_.stop();
    checks_ = every(kCheckSeconds, 0, [this] { StartInternetChecking(); });
}

void NetWorkManager::update(float) {
    if (CheckInternet) CheckNetworkStatus();
}

void NetWorkManager::CheckNetworkStatus() {
    if (engine().host().isReachable()) {
        isOffline_ = false;
        if (params.connectedToServer || IsInternet) return;
        engine().log().info("Connected via Wi-Fi.");
        IsInternet = true;
        EstablishConnection();
        engine().log().info("internet Connected!");
        return;
    }
    if (!std::exchange(isOffline_, true)) engine().log().info("No internet connection.");
    IsInternet = false;
    ui.internetPanel.show();
    params.IsReconnection = true;
    if (connection.isActive()) closeConnection();
    params.connectedToServer = false;
    stopPing();
}

void NetWorkManager::StartInternetChecking() {
    if (!IsInternet || reachability_.isChecking()) return;
    reachability_.url = kit::reachabilityUrl(params.serverURL);
    reachability_.check();
}

void NetWorkManager::onReachability(bool answered) {
    engine().log().info(std::string("Internet123") + (answered ? "Success" : "Error"));
    if (!answered) {
        engine().log().info("Internet error");
        params.connectedToInternet = false;
        closeConnection();
        ui.internetPanel.show();
        return;
    }
    engine().log().info("internet Check");
    params.connectedToInternet = true;
    ui.internetPanel.hide();
    // Also after a failed request closed the connection while the network stayed.
    if (IsInternet && !params.connectedToServer && !connection.isActive()) EstablishConnection();
}

void NetWorkManager::EstablishConnection() {
    engine().log().info("Helooo Socket connect");
    engine().log().info("Socket url " + params.serverURL);
    try {
        connection.open(params.serverURL);
    } catch (const std::exception& error) {
        engine().log().warning(std::string("The server's address is unusable: ") + error.what());
    }
    engine().log().info("Helooo Socket connect1");
    engine().log().info("Helooo Socket connect2");  // the events were subscribed when the session was made
}

void NetWorkManager::closeConnection() {
    closing_ = true;
    connection.close();
    closing_ = false;
    params.isStakeOnConnection = false;
    params.connectedToServer = false;  // a client that closes in silence still leaves
    stopPing();
}

void NetWorkManager::OnConnectedToServer() {
    engine().log().info("Connected");
    params.connectedToServer = IsInternet = true;
    isAuthenticated_ = false;
    emitter.authPlayer();
    engine().log().info("AuthEmit");
    startPing();
}

void NetWorkManager::OnDisconnected() {
    engine().log().info("Disconnected");
    isAuthenticated_ = false;
    params.awaitedOnLostConnection = params.betAwaited || params.cashOutAwaited;
    params.isStakeOnConnection = false;
    if (IsInternet && !closing_) {
        ui.Reconnectionpanel.show();
        // One that the server ended will not come back by itself: the next reachability check, within two seconds,
        // opens a new one, so that a server that ends connections on purpose is not answered at once, over and over.
        if (!params.connectedToServer) EstablishConnection();
    }
    params.connectedToServer = false;
    stopPing();
}

void NetWorkManager::startPing() {
    stopPing();
    // Every two seconds whatever the server answers; a pong is timed from the latest ping, for it does not say which
    // one it answers, and on the clock that keeps going, so that one that comes over a long frame reads as slow as it
    // was.
    ping_ = every(kPingSeconds, [this] {
        roundTrip_.sent();
        emitter.PingEmit();
    });
}

void NetWorkManager::onPause(bool paused) {
    params.isGameInBackground = paused;
    if (paused) return checks_.stop();
    stopRoutines();
    reachability_.stop();
    screens.hideWinEffect();
    ui.SlidePanel.hide();
    IsInternet = false;
    if (connection.isActive()) closeConnection();
    engine().log().info("Background ");
    params.GamePlayTime = params.GameStartTime = 0;
    if (CheckInternet) repeatChecks();
}

// Joining

void NetWorkManager::authStatus(const std::string& json) {
    engine().log().info("authStatus " + json);
    const auto details = parseRecord<AuthDetails>(json);
    if (!details.isUserExist) {
        ui.showError(ui.authErrorPanel);
        return;
    }
    isAuthenticated_ = true;
    params.WalletAmt = details.walletAmount;
    engine().log().info("WalletAmt " + formatNumber(params.WalletAmt));
    ui.showWallet();
    emitter.JoinData();
}

void NetWorkManager::gameJoined(const std::string& json) {
    engine().log().info("gameJoined " + json);
    const auto joined = parseRecord<GameJoined>(json);
    // Within one connection the join goes before any tap, so an answer to a join of the same game says nothing of a
    // tap sent after it; that tap's own answer is still to come. A new game, or a tap whose connection was lost,
    // leaves nothing to wait for.
    if (joined.gameID != params.GameID || params.awaitedOnLostConnection) {
        params.betAwaited = params.cashOutAwaited = params.awaitedOnLostConnection = false;
    }
    if (joined.gameID != params.GameID) params.isStakeOnConnection = false;
    params.isStakeOnConnection = params.isStakeOnConnection || joined.isJoined;
    params.GameID = joined.gameID;
    params.isGameJoined = joined.isJoined;
    if (joined.betAmount > 0) params.betAmount = joined.betAmount;
    // The snapshot says that a stake rides, and need not say how much: one without the amount leaves the stake that
    // this device placed, which the cash-out must carry, also after the app was started again. With no word of that
    // either, the game's list of players has the player's own.
    if (joined.isJoined && joined.betAmount <= 0) {
        float known = emitter.placedStake(joined.gameID);
        if (known <= 0 && joined.activePlayerList) known = ownStake(*joined.activePlayerList);
        if (known > 0) params.betAmount = known;
    }
    params.isCashOut = joined.isCashOut;
    params.ContestID = joined.contestID;
    params.GameStartTime = fromTheNews(engine(), joined.serverTime);
    params.GamePlayTime = fromTheNews(engine(), joined.diceRollTimer);
    params.GamePlayHeadStart = params.GamePlayTime - joined.diceRollTimer;
    params.MaxGameStartTime = joined.maxServerTime;
    params.currentMultiplier = joined.currentMultiplier;
    // The play time says that the game plays; a game not yet begun may still be told with the last one's moves, and
    // with no countdown, between two games. Once the next game's countdown has been heard, a snapshot that says it
    // counts down no more and shows its moves says that it has played, though its play went by unheard, or its play
    // time is spent: its end is its own. One at its start, no move yet, cannot have ended: an end then is the last
    // one's said again.
    const bool hasMoved = joined.diceValue > 0 || joined.currentMove > 0 ||
                          (joined.previousDiceValues && !joined.previousDiceValues->empty());
    if (joined.diceRollTimer > 0 || (isCountdownSinceEnd_ && joined.serverTime <= 0 && hasMoved)) {
        isEndedBeforePlay_ = false;
    }
    if (joined.serverTime > 0) isCountdownSinceEnd_ = true;
    engine().log().info(std::string("GlobalParams.isGameJoined ") + (joined.isJoined ? "True" : "False"));

    if (params.GameStartTime > 0) screens.GametimerMethod();
    if (params.GamePlayTime > 0) screens.GamePlayMethod();
    if (joined.previousDiceValues) previousMoves.AddPrevoiuDiceValue(*joined.previousDiceValues);
    if (joined.diceValue > 0) dice.DiceReconnection(joined.diceValue);
    if (joined.previousMultiplierValue) {
        multiplierManager.addHistory(*joined.previousMultiplierValue);
        multiplierManager.addMulti(*joined.previousMultiplierValue);
    }
    if (joined.activePlayerList) onlinePlayerManager.AddPlayerLists(*joined.activePlayerList);
    token.ReConnection(joined.currentMove);
    if (joined.previousGamesMultiplierAverage) preiousMulitpiler.AddValue(*joined.previousGamesMultiplierAverage);
    board.reconnection();
    params.IsReconnection = false;
    ui.Reconnectionpanel.hide();
    ui.internetPanel.hide();
}

// A game

void NetWorkManager::pong() {
    pingmanger.PingValue(roundTrip_.seconds() * 1000);
}

void NetWorkManager::gameTimer(const std::string& text) {
    engine().log().info("gameTimer" + text);
    params.GameStartTime = fromTheNews(engine(), parseFloat(text));
    if (params.GameStartTime > 0) isCountdownSinceEnd_ = true;
    screens.GametimerMethod();
}

void NetWorkManager::rollDiceTimer(const std::string& json) {
    engine().log().info("rollDiceTimer");
    const auto timer = parseRecord<GamePlayTimer>(json);
    params.MaxGamePlayTime = timer.maxTimerValue;
    params.GamePlayTime = fromTheNews(engine(), timer.timer);
    params.GamePlayHeadStart = params.GamePlayTime - timer.timer;
    params.currentMultiplier = timer.currentMultiplier;
    isEndedBeforePlay_ = false;
    // Every cash-out is answered, but nothing bounds how late: the answer may come while the token walks on, or once
    // it stands on the next spot, and a server that rolls fast may make two rolls before a slow answer. Two rolls made
    // with no word of it, and three beats of the keep-alive, say that the server passed it over, and the stake, which
    // still rides, may be cashed out again; until then one stake has one cash-out on its way.
    if (params.cashOutAwaited && params.rollsSinceCashOut >= kRollsToPassOver &&
        engine().clock().realTime - params.cashOutSentAt >= kSecondsToPassOver) {
        engine().log().info("A cash-out passed over");
        params.cashOutAwaited = false;
    }
    screens.GamePlayMethod();
}

void NetWorkManager::diceValue(const std::string& json) {
    const auto dice = parseRecord<DiceData>(json);
    engine().log().info("diceValue " + json);
    isEndedBeforePlay_ = false;
    if (params.cashOutAwaited) ++params.rollsSinceCashOut;
    Screens::dice.DiceRoll(dice.diceValue);
    ui.PlayBetButton.hide();
    ui.parentPlayButton.hide();
    previousMoves.AddPrevoiuDiceValue(dice.latestDiceValues);
    ui.GameProgressPanel.setActive(!params.isCashOut);
    ui.WaitforNextPanel.setActive(params.isCashOut);
    ui.SlidePanel.hide();
}

void NetWorkManager::tokenMovement(const std::string& text) {
    const int target = parseInt(text);
    engine().log().info("tokenMovement " + std::to_string(target));
    isEndedBeforePlay_ = false;
    token.Movetoken(target);
}

void NetWorkManager::walletDetails(const std::string& json) {
    engine().log().info("walletDetails");
    const auto wallet = parseRecord<WalletDetails>(json);
    // An answer names no game: on a connection that knows of no stake in this one, it belongs to none of this game's
    // (a late one, from a game before), and only the balance, which it says as the server last knew it, still holds.
    // Otherwise it is this game's, asked for or not (a server may pay the riders at the finish), whatever was refused
    // meanwhile: a refusal names no tap either.
    if (!params.isStakeOnConnection) {
        engine().log().info("An answer for no stake of this game");
        params.WalletAmt = wallet.totalAmount;
        return ui.showWallet();
    }
    if (wallet.betAmount > 0) params.betAmount = static_cast<float>(wallet.betAmount);
    params.isGameJoined = wallet.isJoined;
    engine().log().info(std::string("GlobalParams.isGameJoined ") + (wallet.isJoined ? "True" : "False"));
    params.isCashOut = wallet.isCashOut;
    params.WalletAmt = wallet.totalAmount;
    if (wallet.isCashOut) {
        params.WinMultiplier = wallet.winMultiplier;
        params.CashoutAmount = wallet.cashoutAmount;
    }
    params.betAwaited = params.cashOutAwaited = false;
    screens.walletsMethod();
}

void NetWorkManager::playerList(const std::string& json) {
    engine().log().info("playerList" + json);
    const auto list = parseRecord<ludovorn::playerList>(json);
    // A stake that rides, of which nothing else has said how much.
    if (params.isGameJoined && params.betAmount <= 0) {
        // Cash out says at once what it will carry.
        if (const float own = ownStake(list); own > 0) {
            params.betAmount = own;
            screens.showCashOutAmount();
        }
    }
    onlinePlayerManager.AddPlayerLists(list);
}

float NetWorkManager::ownStake(const ludovorn::playerList& list) const {
    // The list names players by name alone: two of the player's name that disagree tell nothing.
    int stake = 0;
    for (const PlayersData& player : list.players) {
        if (player.name != params.PlayerName.str() || player.betAmount <= 0) continue;
        if (stake > 0 && stake != player.betAmount) return 0;
        stake = player.betAmount;
    }
    return static_cast<float>(stake);
}

void NetWorkManager::multiplierList(const std::string& json) {
    const auto list = parseRecord<StringArrayWrapper>("{\"array\":" + json + "}");
    multiplierManager.addHistory(list.array);
    multiplierManager.addMulti(list.array);
}

void NetWorkManager::diceValueList(const std::string& json) {
    previousMoves.DestoryObject();
    const auto list = parseRecord<StringArrayWrapper>("{\"array\":" + json + "}");
    engine().log().info("diceValueList " + std::to_string(list.array.size()));
    previousMoves.AddPrevoiuDiceValue(list.array);
}

void NetWorkManager::previousGameMultiplierDetails(const std::string& json) {
    engine().log().info("previousGameMultiplierDetails " + json);
    preiousMulitpiler.AddValue(parseRecord<ludovorn::previousGameMultiplierDetails>(json));
}

void NetWorkManager::GameOver(const std::string& text) {
    engine().log().info("gameOver");
    // An end names no game. A game cannot end before its play, so one that comes before any of the next game's play is
    // the last game's said again: it ends nothing more, and the stake that the player has placed since still rides.
    if (text == "gameOver" && isEndedBeforePlay_) return engine().log().info("An end said again is left alone");
    token.showImage(false);
    if (text != "gameOver") return;
    isEndedBeforePlay_ = true;
    isCountdownSinceEnd_ = false;
    params.IsGameOver = true;
    params.isGameJoined = params.isCashOut = false;
    // A game may end with its last move, before the walk has got there: it ends where the server moved the token.
    if (token.ISMove) {
        token.ReConnection(token.destination());
        token.showImage(false);
    }
    token.ISMove = false;
    screens.hideSlidePanel();
    if (token.CurrentspotIndexOnLudoBoard != kLastSpot) {
        token.ExplonEffect();
        sound.ExplodenSound();
    }
    sound.vibration();
    ui.ResetButton();
    rejoin_.stop();
    // A connection that is still authenticating joins by itself once it has.
    rejoin_ = after(kRejoinSeconds, [this] {
        if (isAuthenticated_) emitter.JoinData();
    });
}

// Complaints

void NetWorkManager::errorBetPlace(const std::string& text) {
    sound.vibration();
    engine().log().info("Error" + text);
    params.betAwaited = false;
    ui.PlayBetButton.setInteractable(true);
    ui.swipe.ActiveBetText(ui.SwipePanel.isShown());
    ui.showErrorToast(text);
}

void NetWorkManager::errorCashout(const std::string& text) {
    engine().log().info("Error" + text);
    params.cashOutAwaited = false;
    ui.CashoutButton.setInteractable(params.GamePlayTime > kLastTapSeconds);
    ui.showErrorToast(text);
}

void NetWorkManager::gameErrorStatus(const std::string& text) {
    sound.vibration();
    engine().log().info("Error" + text);
    ui.showError(ui.SomethingWentwrong);
}

}  // namespace mg::ludovorn
