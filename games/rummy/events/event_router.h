#pragma once

#include <deque>

#include "games/rummy/net/emitter_manager.h"
#include "games/rummy/net/encrypter_decrypter.h"

namespace mg::rummy {

// Brings the server's events to their handlers, and answers for what those throw. While the player's own key is
// awaited, events wait with it and are handled in order once it has come.
class EventRouter : public TableComponent {
public:
    using Handler = std::function<void(const std::string& payload)>;

    struct Route {
        std::string_view event;
        std::string_view handlerName;     // for the log
        bool forcesReconnection = false;  // on failure: the table can no longer be trusted
        bool isUrgent = false;            // does not wait for the key
        bool needsMyKey = false;
    };

    EventRouter(Node& node, SocketConnectionManager& socket, EmitterManager& emitter);

    void on(Route route, Handler handler);
    // What has waited is older than a snapshot, and must not be played over it.
    void forgetWaiting();

    EncrypterDecrypter keys;

private:
    struct Subscription {
        Route route;
        Handler handler;
    };
    struct Waiting {
        const Subscription* subscription;
        std::string payload;
    };

    void receive(const Subscription& subscription, const std::string& payload);
    void CheckIfMyDecryptionKeyExists();
    void MyDecryptionKey(const std::string& key);

    SocketConnectionManager& socket_;
    EmitterManager& emitter_;
    std::deque<Subscription> subscriptions_;
    std::vector<Waiting> waiting_;
    bool overflowed_ = false;
};

}  // namespace mg::rummy
