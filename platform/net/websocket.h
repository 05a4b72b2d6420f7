#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/network.h"

namespace mg {

// A plain WebSocket for text messages. It starts connecting at once and does not reconnect. Callbacks run inside
// Network::pump(), in order, and may close or destroy it.
class WebSocket {
public:
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string& message)> onMessage;
        // Once, when connecting fails or the connection ends, but not after close(). Empty for an orderly end.
        std::function<void(const std::string& error)> onClose;
    };

    // `url` is ws, wss, http or https. Anything else throws NetError.
    WebSocket(Network& network, const std::string& url, Handlers handlers, double connectTimeoutSeconds = 20);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();  // closes

    bool isOpen() const;
    void send(std::string message);  // waits, in order, until it is open
    void close();                    // what was sent while open still goes out

private:
    class Client;
    std::shared_ptr<Client> client_;
};

}  // namespace mg
