/*
 * Keeps one socket at a time and puts each outgoing or incoming event through the checks, the
 * cipher and the log. Subscriptions outlive the socket: open() replays them on each new one, and
 * attempt() turns what a handler throws into onFailure. Outgoing events pass mayGo() first, which
 * depends on joined_; send() sets that flag when a join goes out, and connecting, disconnecting,
 * dropping or closing clears it.
 */
#include "kit/session/connection.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/strings.h"
#include "platform/cipher/cipher.h"
#include "platform/net/socket_manager.h"
#include "platform/scene/engine.h"

namespace mg::kit {
namespace {

// "roomJoined" is logged as "RoomJoined".
std::string logTag(std::string_view event) {
    // The test comes first because substr(1) throws on an empty name.
    return event.empty() ? "" : upperCase(event.substr(0, 1)).append(event.substr(1));
}

}  // namespace

Connection::Connection(Node& node, const GameLog& log) : Component(node), cipher(dataCipher(engine())), log_(log) {
    cipher.onFailure = [this](std::string_view error) { log_.MyLog(error); };
}

Connection::~Connection() = default;

void Connection::open(const std::string& url) {
    drop();
    socketManager = std::make_unique<SocketManager>(engine().network(), url);
    log_.MyLog("ConnectSocketURL => " + url);
    socketManager->onConnect([this] {
        // Cleared before the listeners run. A flag left over from the last connection would let
        // other events out ahead of the join, and would keep send() from firing onJoined.
        joined_ = false;
        onConnect();
    });
    socketManager->onDisconnect([this] {
        joined_ = false;
        stayDownIfEnded();
        onDisconnect();
    });
    socketManager->onError([this](const std::string& message) {
        stayDownIfEnded();
        onError(message);
    });
    // Handlers are attached before the socket opens, so that no early event finds them missing.
    for (const Subscription& subscription : subscriptions_) subscribe(subscription);
    socketManager->open();
}

void Connection::drop() {
    socketManager.reset();
    joined_ = false;
}

void Connection::stayDownIfEnded() {
    // The pointer is null while close() runs, since it has been moved out by the time the
    // disconnect callback comes.
    if (hasEnded && hasEnded() && socketManager) socketManager->close();
}

void Connection::close() {
    // Taken out first, so that a disconnect listener may open the next one.
    joined_ = false;
    // The local owner keeps the old socket alive through its own callbacks and destroys it when
    // this statement ends, without touching one that a listener has opened meanwhile.
    if (const auto closing = std::move(socketManager)) closing->close();
}

void Connection::hurry() {
    if (socketManager) socketManager->hurry();
}

bool Connection::isConnected() const {
    return socketManager && socketManager->connected();
}
bool Connection::isActive() const {
    return socketManager && socketManager->active();
}
std::string Connection::socketId() const {
    return socketManager ? socketManager->id() : "";
}

void Connection::onAny(std::string_view event, std::string_view code, TextHandler handler) {
    subscriptions_.push_back({std::string(event), std::string(code), std::move(handler)});
    // With a socket in place the handler takes effect at once; otherwise the next open() attaches
    // it.
    if (socketManager) subscribe(subscriptions_.back());
}

void Connection::onPlain(std::string_view event, std::string_view code, TextHandler handler) {
    onAny(event, code, [handler = std::move(handler)](const std::string& payload) {
        if (!payload.empty()) handler(payload);
    });
}

void Connection::onText(std::string_view event, std::string_view code, TextHandler handler) {
    onAny(event, code, [this, event = std::string(event), handler = std::move(handler)](const std::string& payload) {
        if (payload.empty()) {
            if (emptyEnvelopeFails) throw CipherError("the payload is empty");
            return;
        }
        const auto text = cipher.Decrypt(payload);
        if (!text) throw CipherError("the payload does not decrypt");
        logPayload(event, *text);
        handler(*text);
    });
}

void Connection::onNotice(std::string_view event, std::string_view code, std::function<void()> handler) {
    onPlain(event, code, [this, event = std::string(event), handler = std::move(handler)](const std::string& payload) {
        // A payload that does not decrypt is logged as empty text, and the handler still runs.
        if (log_.isWanted()) logPayload(event, cipher.Decrypt(payload).value_or(""));
        handler();
    });
}

void Connection::subscribe(const Subscription& subscription) {
    // The subscription is captured by copy: a later onAny() may make the vector reallocate, and a
    // reference into it would dangle.
    socketManager->on(subscription.event, [this, subscription](const std::string& payload) {
        attempt(subscription.event, subscription.code, [&] { subscription.handler(payload); });
    });
}

void Connection::attempt(std::string_view event, std::string_view code, const std::function<void()>& action,
                         std::string_view arrow) {
    try {
        action();
    } catch (const std::exception& exception) {
        const std::string error = engine().log().masked(exception.what());
        log_.MyLogError(fmt::format("{} Exception {}{}", logTag(event), arrow, error));
        // Failure holds views, and `error` is a local string, so a listener that keeps the text
        // past this call must copy it.
        onFailure({event, code, error});
    }
}

bool Connection::emitText(std::string_view event, std::string_view text) {
    if (!mayGo(event)) return false;
    const auto envelope = cipher.Encrypt(text);
    if (!envelope || !send(event, *envelope)) return false;
    logPayload(event, text);
    return true;
}

bool Connection::emitPlain(std::string_view event, const Json& argument) {
    return mayGo(event) && send(event, argument);
}

bool Connection::emitVolatile(std::string_view event, const Json& record) {
    if (!mayGo(event)) return false;
    const auto envelope = cipher.Encrypt(record.dump());
    if (!envelope) return false;
    // This goes round send(): a join sent this way would neither set joined_ nor fire onJoined,
    // and the payload is not logged.
    socketManager->emitVolatile(event, *envelope);
    return true;
}

bool Connection::mayGo(std::string_view event) const {
    if (!isConnected()) return false;
    const auto names = [event](const std::vector<std::string>& events) {
        return std::ranges::count(events, event) > 0;
    };
    // With joins {"join"} and beforeJoin {"auth"}, "auth" passes on a fresh connection and "move"
    // is refused until "join" has gone out. With no joins listed, a connected socket carries any
    // event.
    return joined_ || opening_.joins.empty() || names(opening_.joins) || names(opening_.beforeJoin);
}

bool Connection::send(std::string_view event, const Json& argument) {
    if (!socketManager->emit(event, argument)) return false;
    // Worked out before joined_ changes, so a second join on the same connection does not fire
    // onJoined again. The flag is set before the signal, because a listener such as Departure's
    // asks mayCarry() and may send its own event right there.
    const bool joins = !joined_ && std::ranges::count(opening_.joins, event) > 0;
    joined_ = joined_ || joins;
    if (joins) onJoined();
    return true;
}

void Connection::logPayload(std::string_view event, std::string_view text) const {
    if (log_.isWanted()) log_.MyLog(fmt::format("{} =>{}", logTag(event), text));
}

}  // namespace mg::kit
