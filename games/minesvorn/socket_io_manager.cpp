/*
 * Keeps the game's session with the server. The constructor binds the events, StartSocketWithAuth
 * prepares the stake amounts and opens the connection, and each new connection sends the
 * authentication. Its answer opens the home screen the first time and restores the game after a
 * loss. Events of a round go to RoundFlow with a reader that decrypts and parses when called. A
 * lost connection is opened again at once, and Auth and isReconnecting tell the next answer which
 * case it meets.
 */
#include "games/minesvorn/socket_io_manager.h"

#include "platform/base/numbers.h"
#include "platform/cipher/cipher.h"

namespace mg::minesvorn {
namespace {

constexpr float connectionTimeout = 10;  // seconds
constexpr float kPingSeconds = 1;

}  // namespace

SocketIoManager::SocketIoManager(Node& root, GlobalParam& params, const Screens& screens, kit::Connection& connection,
                                 Emitter& emitter, RoundFlow& round)
    : Component(root), Screens(screens), params(params), connection(connection), emitter(emitter), round(round) {
    // Bound before StartSocketWithAuth can open the connection, so that its first events find
    // their handlers.
    EventSubscirber();
}

// Nothing is decrypted until the handler calls the reader, which throws on a bad payload, so the
// handler can act first. The reader refers to the payload and must not be kept after the handler
// returns. The warning is held as a view, so pass a literal.
template <class Record>
void SocketIoManager::on(std::string_view event, std::string_view emptyWarning,
                         std::function<void(const Payload<Record>&)> handler, std::function<void()> onEmpty) {
    connection.onAny(
        event, "",
        [this, emptyWarning, handler = std::move(handler), onEmpty = std::move(onEmpty)](const std::string& payload) {
            if (!warnsOfEmpty(payload, emptyWarning)) {
                handler([this, &payload] { return parseRecord<Record>(Decryptdata(payload)); });
            } else if (onEmpty) {
                onEmpty();
            }
        });
}

void SocketIoManager::EventSubscirber() {
    // The authentication is the join here: it names the player, and the contest is in every request.
    connection.opensWith({.joins = {event::AuthPlayer}, .beforeJoin = {event::Ping}});
    connection.onConnect.add(*this, [this] { OnConnectedServer(); });
    connection.onError.add(*this, [this](const std::string&) { watchdog_.stop(); });
    connection.onDisconnect.add(*this, [this] { OnDisconnected(); });

    connection.onAny(event::AuthStatus, "", [this](const std::string& payload) { AuthplayerResponse(payload); });
    connection.onAny(event::Pong, "", [this](const std::string& payload) { PongResp(payload); });
    on<BetData>(event::WalletDetails, "PlayButtonRespo", [this](auto& read) { round.PlayButtonResponse(read); });
    // An empty answer to a pick must still reach the round; the other events bound this way stop
    // at the warning.
    on<MyData>(
        event::MultiplierDetails, "Multiplaier Respo", [this](auto& read) { round.multiplierDetails(read); },
        [this] { round.emptyAnswer(); });
    on<BetData>(event::CashoutWalletDetails, "CashoutResp", [this](auto& read) { round.CashOutResponse(read); });
    on<GameOverData>(event::GameOver, "GameOverResponse", [this](auto& read) { round.GameOverFun(read); });
    // This event comes as plain JSON: it is not decrypted, and an empty payload goes to BetError
    // without a warning.
    connection.onAny(event::ErrorBetPlace, "", [this](const std::string& json) {
        round.BetError([&] { return parseRecord<ErrorResponse>(json); });
    });
}

bool SocketIoManager::warnsOfEmpty(const std::string& payload, std::string_view warning) {
    if (payload.empty()) ui.ShowWarning(warning);
    return payload.empty();
}

std::string SocketIoManager::Decryptdata(const std::string& payload) const {
    auto text = connection.cipher.Decrypt(payload);
    if (!text) throw CipherError("the payload does not decrypt");
    return *std::move(text);
}

// The bet bounds must be in params by now. Bounds of 10 and 110 give buttons of 10, 40, 70 and
// 110. The labels are drawn from bidButtons, so it is filled first.
void SocketIoManager::StartSocketWithAuth() {
    const auto lowest = static_cast<float>(params.minbetAmount);
    const auto range = static_cast<float>(params.maxbetAmount - params.minbetAmount);
    params.defaultAmount = params.minbetAmount;
    params.bidButtons = {lowest, lowest + 0.3f * range, lowest + 0.6f * range, static_cast<float>(params.maxbetAmount)};
    stake.BidButtonDataSet();
    SocketConnectionn();
}

void SocketIoManager::SocketConnectionn() {
    connection.open(params.serverURL);
    // An earlier attempt's timer must not cut this one short. Once a connection has succeeded,
    // isConnected stays true and later attempts are not timed.
    watchdog_.stop();
    if (!isConnected) watchdog_ = after(connectionTimeout, [this] { giveUp(); });
}

void SocketIoManager::giveUp() {
    engine().log().info("Connection attempt timed out.");
    connection.drop();
    ui.LeaveButtonFun();
}

void SocketIoManager::endSession() {
    stopRoutines();
    connection.drop();
    isReconnecting = params.isSocketConnected = false;
    // Assigns only the SessionFlags part of params; the fields that GlobalParam adds to it keep
    // their values.
    static_cast<SessionFlags&>(params) = {};
    round.mainMenu();
    ui.showSplash();
}

void SocketIoManager::OnConnectedServer() {
    watchdog_.stop();
    isConnected = params.socketConected = true;
    sound.adSource.setMuted(false);
    ui.showContest();
    game.setSixesLeft(params.diamonds);
    teams.setBatsmanAndBowlerCount();
    emitter.AuthEMit();
    // The ping loop outlives a lost connection and skips its turns while socketConected is false,
    // so a reconnection must not start a second one.
    if (pingCo.running()) return;
    // Every second whatever the server answers; a pong is timed from the latest ping, for it does not say which one it
    // answers, and on the clock that keeps going, so that one that comes over a long frame reads as slow as it was.
    pingCo = every(kPingSeconds, [this] {
        if (!params.socketConected) return;
        emitter.ping();
        roundTrip_.sent();
    });
}

void SocketIoManager::OnDisconnected() {
    params.socketConected = params.isSocketConnected = false;
    // isReconnecting stays set until the authentication is answered for a known user, however many
    // attempts that takes.
    params.Pause = isReconnecting = true;
    ui.reconecting.show();
    SocketConnectionn();
    sound.adSource.setMuted(false);
}

void SocketIoManager::AuthplayerResponse(const std::string& payload) {
    if (warnsOfEmpty(payload, "AuthRespo")) return;
    params.gameStart = true;
    const std::string json = Decryptdata(payload);
    engine().log().info("Auth Response " + json);
    const auto user = parseRecord<UserData>(json);
    // Returns before Auth and isReconnecting change, so a later answer still counts as the first.
    if (!user.isUserExist) return ui.showError("We could not find your account. Please sign in again.");

    game.setWallet(user.walletAmount);
    emitter.report("Game Play");
    ui.loadingComplete = params.isSocketConnected = true;
    ui.errorPanel.hide();
    const bool isFirst = !std::exchange(params.Auth, true);
    const bool wasStaked = isFirst && round.hasOpenStake();
    const bool wasReconnecting = std::exchange(isReconnecting, false);
    if (isFirst) {
        enterHome();
        // A connection lost before the first answer held no round of this run.
        if (wasReconnecting) {
            params.Pause = false;
            ui.reconecting.hide();
        }
        // An earlier run staked a round and saw no result: the server is asked for it, while Play stays free for a
        // server that has no more to say.
        if (!user.reconnectStatus && round.hasOpenStake()) round.askForStakedRound();
    } else if (wasReconnecting) {
        game.ReconnectionPanel();
        engine().log().info("Reconnetion done");
    }
    // Here reconnectStatus means that no round is in play, which is why a first answer that sets
    // it does not ask for the staked round above.
    if (user.reconnectStatus) {
        params.isBackground = params.Pause = false;
        round.noRoundInPlay(wasStaked);
    }
}

void SocketIoManager::enterHome() {
    ui.splashScreen.hide();
    ui.gamePlayPanel.hide();
    ui.gameplay.show();
    ui.home.show();
    // Until it is first changed, the stake is in coins on this platform too.
    stake.setAmount(params.defaultAmount,
                    {.isCoins = params.isCoins() || params.plateform == "quorvel", .coinGap = ""});
}

void SocketIoManager::PongResp(const std::string& payload) {
    if (warnsOfEmpty(payload, "GamePING")) return;
    // The label drops the fraction and onPing keeps it: 0.0428 seconds shows as 42ms and is
    // signalled as 42.8.
    const double milliseconds = roundTrip_.seconds() * 1000;
    ui.pingMs.setText(std::to_string(truncateToInt(milliseconds)) + "ms");
    params.isPingStable = true;
    onPing(static_cast<float>(milliseconds));
}

void SocketIoManager::WinHistory(const std::string& payload) {
    if (warnsOfEmpty(payload, "winHistory")) return;
    const std::string json = Decryptdata(payload);
    engine().log().info("WinHistory" + json);
    ticker.WinListPrint(parseRecord<WinPlayerData>(json));
}

}  // namespace mg::minesvorn
