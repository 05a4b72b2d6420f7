#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/json.h"
#include "platform/net/network.h"

namespace mg {

struct SocketOptions {
    // Without limit, after a loss, a refusal or the server's own disconnect; never after close().
    bool reconnection = true;
    double reconnectionDelay = 1;  // seconds; doubles with each failed attempt
    double reconnectionDelayMax = 5;
    double randomizationFactor = 0.5;
    double connectTimeout = 20;  // seconds
    bool upgrade = true;         // from long-polling to WebSocket
};

// One Socket.IO connection, to the root namespace. It connects on open(), never by itself.
//
// Callbacks run inside Network::pump(), in order; several for one event run in the order they were added. Any of them
// may close or destroy the manager.
class SocketManager {
public:
    // The event's one argument: a text as it is, none or null as the empty text, anything else as its JSON.
    using EventHandler = std::function<void(const std::string& payload)>;

    // `url` is the server's base address: http, https, ws or wss. Anything else throws NetError.
    SocketManager(Network& network, const std::string& url, SocketOptions options = {});
    SocketManager(const SocketManager&) = delete;
    SocketManager& operator=(const SocketManager&) = delete;
    // Closes without any callback. What was emitted while connected still goes out.
    ~SocketManager();

    void open();
    // Sends what was emitted while connected, then leaves; nothing more is delivered. If it was connected, the
    // disconnect callbacks run inside this call.
    void close();

    // The back-off starts over: a manager waiting to try again tries after the shortest delay, as after a first loss.
    void hurry();

    bool connected() const;
    bool active() const;            // connected, connecting, or waiting to try again
    const std::string& id() const;  // the server's name for this socket; empty unless connected
    bool upgraded() const;          // on WebSocket by now

    void onConnect(std::function<void()> handler);  // after every reconnection too
    // The connection broke, the server sent it away, or close() ended it.
    void onDisconnect(std::function<void()> handler);
    // An attempt failed or was refused, or the connection broke (then the disconnect callbacks follow).
    void onError(std::function<void(const std::string& message)> handler);
    void on(std::string_view event, EventHandler handler);
    void off(std::string_view event);

    // The argument is a text or a number. Only a connection that is up takes an event: none waits for the next one,
    // where it would come before whatever that connection's connect callbacks send first. False when it was dropped.
    // Throws JsonError on bad UTF-8.
    bool emit(std::string_view event, const Json& argument);
    // Dropped, not kept, while there is no connection or earlier frames' events have not left yet.
    void emitVolatile(std::string_view event, const Json& argument);

private:
    class Client;
    std::shared_ptr<Client> client_;
};

}  // namespace mg
