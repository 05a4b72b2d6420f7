#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/signal.h"
#include "platform/net/http.h"

namespace mg {

namespace net {
class Hub;
}

// An address that no socket can be opened to.
class NetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct NetworkOptions {
    std::string caFile;                     // PEM certificates to trust in place of the system's
    double flushSeconds = 2;                // real time that a closed connection gets to send its last events
    std::size_t maxMessageBytes = 4 << 20;  // a larger incoming message ends its connection
    std::uint32_t seed = 0;                 // for the spread of reconnection delays; 0 picks one
};

// What is on the wire at one moment, for a harness that keeps a server in step with the module's clock.
struct NetworkTraffic {
    struct Session {
        std::string id;
        std::uint64_t sent = 0;  // packets
        std::uint64_t received = 0;
    };
    std::vector<Session> sessions;
    int requests = 0;  // HTTP requests and handshakes that wait for their answer
    // In lockstep, the tag of each handshake that waits for its answer. A server that holds one given up here has not
    // yet heard that it was, and a count of requests on each side could match while another is still on its way.
    std::vector<std::string> handshakes;
    bool changing = false;  // a session is upgrading, closing or still writing
};

// The module's way to the network; sockets and requests are made from it. Main thread only: the work is done on
// threads of its own, started on first use, and no call but the destructor waits for them. What is emitted is sent, and
// heartbeats are answered, whether or not frames run.
class Network : public Lifetime {
public:
    explicit Network(Log& log, NetworkOptions options = {});
    // Closes what is still open, and waits up to flushSeconds for the last events to leave.
    ~Network();

    // Once a frame, with the module's unscaled clock, which every timeout and reconnection delay reads. Runs the
    // callbacks for what has arrived, in order. One that throws is logged, and the rest still run.
    void pump(double nowSeconds);
    // On a frame that does not pump, as in the background: what has arrived so far is stamped with this clock.
    void noteArrivals(double nowSeconds);
    // Inside a callback of pump(): when what it handles arrived, which may be before the pump when no frames ran or a
    // frame ran long. In lockstep, the pump's own clock, unless a frame that did not pump saw it first.
    double arrivedAt() const;
    bool isDelivering() const;  // in a callback for what came in

    // Only http and https, also after a redirect. These never throw: a bad address is a failed request.
    [[nodiscard]] HttpRequest get(const std::string& url, HttpOptions options = {});
    [[nodiscard]] HttpRequest post(const std::string& url, std::string body, HttpOptions options = {});
    // The file appears, or is replaced, only once it is complete. Missing folders are made.
    [[nodiscard]] HttpRequest download(const std::string& url, const std::string& path, HttpOptions options = {});

    // For a harness. In lockstep, pump() delivers only what had arrived by the last admit(), so that no result depends
    // on how fast the threads are.
    void setLockstep(bool on);
    void admit();
    std::uint64_t activity() const;  // grows whenever traffic() may have changed
    NetworkTraffic traffic() const;  // waits for the I/O thread

private:
    friend class SocketManager;
    friend class WebSocket;

    std::shared_ptr<net::Hub> hub_;
};

}  // namespace mg
