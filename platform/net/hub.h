#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "platform/net/http_worker.h"
#include "platform/net/io_loop.h"
#include "platform/net/network.h"
#include "platform/net/web_channel.h"

namespace mg::net {

// A span on the module's clock. It is counted from the next pump, since the clock may have leapt since the last one.
class Countdown {
public:
    void start(double seconds) {
        seconds_ = seconds;
        since_.reset();
    }
    void stop() { seconds_.reset(); }
    bool running() const { return seconds_.has_value(); }

    // True once, when the time is up.
    bool expired(double now) {
        if (!seconds_) return false;
        if (!since_) since_ = now;
        if (now - *since_ < *seconds_) return false;
        stop();
        return true;
    }

private:
    std::optional<double> seconds_;
    std::optional<double> since_;
};

// On the main thread: something that looks at the clock on each pump.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void tick(double now) = 0;
};

// On the I/O thread: a connection. The hub keeps it until it has ended, however long ago its owner let go.
class Link {
public:
    virtual ~Link() = default;
    virtual void start() = 0;
    virtual void close() = 0;  // ends within flushSeconds
    virtual void report(NetworkTraffic&) const {}
};

// Where the main thread and the I/O threads meet. Sockets and requests share it with their Network, and so may outlive
// that; after shutDown() it does nothing.
class Hub {
public:
    Hub(Log& log, NetworkOptions options);

    const NetworkOptions options;

    // Main thread.
    void pump(double now);
    void shutDown();
    void add(std::weak_ptr<Ticker> ticker) { tickers_.push_back(std::move(ticker)); }
    void open(std::shared_ptr<Link> link);
    void post(std::function<void()> task);
    void startRequest(std::shared_ptr<HttpJob> job);  // its onDone runs in a pump
    void cancelRequest(HttpJob& job);
    void call(const std::function<void()>& callback);  // logs what it throws
    void warn(std::string_view text);
    double random();  // 0 to 1
    // While no frames run: what has come in since the last look arrived by now.
    void noteArrivals(double now);
    // In a callback of pump(): when what it handles came in. Out of lockstep that is when the I/O thread handed it
    // over, read on a steady clock from the last look and kept within that look and this pump, so that a frame the
    // phone spent busy does not count as time on the line. In lockstep, the pump's clock, so that nothing depends on
    // how fast the threads are. Elsewhere: the last pump's clock.
    double arrivedAt() const { return arrivedAt_; }
    bool isDelivering() const { return isDelivering_; }  // in a callback of pump() for what came in
    void setLockstep(bool on) { lockstep_ = tagsHandshakes_ = on; }
    bool tagsHandshakes() const { return tagsHandshakes_; }  // any thread
    void admit();
    NetworkTraffic traffic();
    std::uint64_t activity() const { return activity_; }

    // Has the I/O thread call a link's method, if the link has not ended by then.
    template <class T, class... Params, class... Args>
    void tell(std::weak_ptr<T> link, void (T::*method)(Params...), Args... args) {
        post([link = std::move(link), method, ... args = std::move(args)]() mutable {
            if (const auto alive = link.lock()) (*alive.*method)(std::move(args)...);
        });
    }

    // Any thread. What a connection says of itself, and HTTP results, always go.
    void deliver(std::function<void()> callback);
    // Any thread. A message from a server: false, and nothing queued, where too much already waits for a pump.
    bool deliverMessage(std::function<void()> callback, std::size_t bytes);

    // I/O thread.
    IoLoop& loop() { return *loop_; }
    HttpWorker& http() { return *http_; }
    std::shared_ptr<WebChannel> dial(const Address& address, WebChannel::Handlers handlers);
    void remove(const std::shared_ptr<Link>& link);

private:
    using SteadyClock = std::chrono::steady_clock;
    struct Arrival {
        std::function<void()> callback;
        std::optional<double> at;        // on the module's clock, once a pump or a paused frame has seen it
        std::optional<double> handedAt;  // on the module's clock as the I/O thread reckons it; none before any look
    };
    // The module's clock at a pump or a paused frame, and the steady clock then.
    struct Look {
        double now;
        SteadyClock::time_point at;
    };
    static void stamp(std::vector<Arrival>& arrivals, double now, bool asHandedOver);
    void lookLocked(double now);
    std::optional<double> handedAtLocked() const;
    void admitLocked();
    void startThreads();

    Log* log_;  // null once shut down
    std::minstd_rand random_;
    std::vector<std::weak_ptr<Ticker>> tickers_;
    std::vector<Arrival> admitted_;
    double arrivedAt_ = 0;
    bool isDelivering_ = false;
    bool lockstep_ = false;
    std::atomic<bool> tagsHandshakes_ = false;

    std::mutex mutex_;
    std::optional<Look> lastLook_;
    std::vector<Arrival> inbox_;
    std::size_t inboxBytes_ = 0;
    std::atomic<std::uint64_t> activity_ = 0;
    std::atomic<int> requests_ = 0;

    WebDialer dialer_;
    std::set<std::shared_ptr<Link>> links_;
    std::function<void()> onLastLinkEnded_;

    std::unique_ptr<IoLoop> loop_;
    std::unique_ptr<HttpWorker> http_;
};

// A callback that does nothing once its object is gone, and keeps the object alive while it runs.
template <class T, class... Params>
std::function<void(Params...)> weakCall(T* object, void (T::*method)(Params...)) {
    return [weak = object->weak_from_this(), method](Params... args) {
        if (const auto alive = weak.lock()) (*alive.*method)(std::move(args)...);
    };
}

}  // namespace mg::net
