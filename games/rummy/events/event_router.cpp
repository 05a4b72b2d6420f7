/*
 * Passes each socket event to its handler and decides what happens when the key is missing or the
 * handler throws. receive() is the one way in, for live events and for those replayed from the
 * queue. The shared flag stopListningSocketEvents switches between handling and queueing.
 */
#include "games/rummy/events/event_router.h"

namespace mg::rummy {
namespace {

constexpr size_t kMaxWaiting = 64;

}  // namespace

EventRouter::EventRouter(Node& node, SocketConnectionManager& socket, EmitterManager& emitter)
    : TableComponent(node), keys(socket.connection.cipher, log), socket_(socket), emitter_(emitter) {
    // Urgent, since the key would otherwise wait for itself.
    on({"playerEncKey", "MyDecryptionKey", false, true}, [this](const std::string& key) { MyDecryptionKey(key); });
}

void EventRouter::on(Route route, Handler handler) {
    const Subscription& added = subscriptions_.emplace_back(Subscription{route, std::move(handler)});
    // The reference stays valid because a deque does not move its elements when one is added at
    // the end.
    socket_.connection.onAny(route.event, {}, [this, &added](const std::string& payload) { receive(added, payload); });
}

void EventRouter::receive(const Subscription& subscription, const std::string& payload) {
    const Route& route = subscription.route;
    if (route.needsMyKey) CheckIfMyDecryptionKeyExists();
    if (params.stopListningSocketEvents && !route.isUrgent) {
        // The 65th event sets the flag; from then on nothing is queued, and MyDecryptionKey()
        // forces a reconnection after the replay.
        overflowed_ |= waiting_.size() == kMaxWaiting;
        if (!overflowed_) waiting_.push_back({&subscription, payload});
        return;
    }
    try {
        subscription.handler(payload);
    } catch (const std::exception& error) {
        logFailure(route.handlerName, error);
        if (route.forcesReconnection) socket_.ForcedReconnection();
    }
}

void EventRouter::CheckIfMyDecryptionKeyExists() {
    if (keys.hasMyDecryptionKey() || params.stopListningSocketEvents) return;
    log.info("Decrypted data key not exists");
    params.stopListningSocketEvents = true;
    emitter_.RequestDecryptionKey();
}

void EventRouter::MyDecryptionKey(const std::string& key) {
    if (key.empty()) throw std::invalid_argument("the key is empty");
    keys.setMyDecryptionKey(key);
    // Cleared before the replay, or receive() would queue the same events again.
    params.stopListningSocketEvents = false;
    for (const Waiting& event : std::exchange(waiting_, {})) receive(*event.subscription, event.payload);
    if (std::exchange(overflowed_, false)) socket_.ForcedReconnection();
}

void EventRouter::forgetWaiting() {
    waiting_.clear();
    overflowed_ = false;
}

}  // namespace mg::rummy
