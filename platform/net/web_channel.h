#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/address.h"
#include "platform/net/io_loop.h"

namespace mg::net {

// A WebSocket connection, on the I/O thread. No handler runs inside a call to it, and none after abort() or onClose.
class WebChannel {
public:
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(std::string message)> onMessage;  // binary messages are skipped
        std::function<void()> onWritten;                     // after each message sent
        std::function<void(std::string error)> onClose;      // empty for an orderly end
    };

    virtual ~WebChannel() = default;

    virtual void send(std::string message) = 0;  // queued until it is open
    // Sends what is queued; then, once the peer has read that, the last word if there is one; then closes.
    virtual void close(std::string lastWord) = 0;
    virtual void abort() = 0;
};

// Opens WebSocket connections, verifying certificate and host name. On the I/O thread.
class WebDialer {
public:
    WebDialer(std::string caFile, std::size_t maxMessageBytes);
    ~WebDialer();

    std::shared_ptr<WebChannel> dial(IoLoop& loop, const Address& address, WebChannel::Handlers handlers);

private:
    struct Tls;

    std::string caFile_;
    std::size_t maxMessageBytes_;
    std::unique_ptr<Tls> tls_;  // made on first use: reading the system's certificates is slow
};

}  // namespace mg::net
