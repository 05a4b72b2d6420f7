#include "platform/net/hub.h"

#include <algorithm>
#include <future>
#include <utility>

namespace mg::net {
namespace {

// While no frames run, a server could otherwise fill the memory. In messages of the largest size.
constexpr std::size_t kInboxMessages = 16;
// What a message takes in the queue besides its bytes, so that a flood of tiny ones is bounded too.
constexpr std::size_t kBytesPerMessage = 256;

}  // namespace

Hub::Hub(Log& log, NetworkOptions given)
    : options(std::move(given)),
      log_(&log),
      random_(options.seed != 0 ? options.seed : std::random_device()()),
      dialer_(options.caFile, options.maxMessageBytes) {}

void Hub::startThreads() {
    if (loop_) return;
    http_ = std::make_unique<HttpWorker>(options.caFile);
    loop_ = std::make_unique<IoLoop>();
}

void Hub::shutDown() {
    log_ = nullptr;
    if (loop_) {
        std::promise<void> ended;
        auto allEnded = ended.get_future();
        loop_->post([&] {
            for (const auto& link : std::set(links_)) link->close();
            if (links_.empty()) return ended.set_value();
            onLastLinkEnded_ = [&] { ended.set_value(); };
        });
        allEnded.wait();
        http_.reset();  // first, since it posts to the loop
        loop_.reset();
    }
    inbox_.clear();
    admitted_.clear();
}

void Hub::pump(double now) {
    {
        const std::lock_guard lock(mutex_);
        // In one hold of the lock with the admission, so that what is admitted now was handed over before this look,
        // and what comes later is counted from it.
        if (!lockstep_) admitLocked();
        lookLocked(now);
    }
    stamp(admitted_, now, !lockstep_);
    isDelivering_ = true;
    for (const Arrival& arrival : std::exchange(admitted_, {})) {
        arrivedAt_ = *arrival.at;
        if (log_) call(arrival.callback);
    }
    isDelivering_ = false;
    arrivedAt_ = now;
    // By index: a tick may add tickers.
    for (std::size_t i = 0; log_ && i < tickers_.size(); ++i) {
        if (const auto ticker = tickers_[i].lock()) ticker->tick(now);
    }
    std::erase_if(tickers_, [](const auto& ticker) { return ticker.expired(); });
}

// What waits keeps its place in the queue, and so its share of the bound.
void Hub::noteArrivals(double now) {
    stamp(admitted_, now, false);
    const std::lock_guard lock(mutex_);
    stamp(inbox_, now, false);
    // What comes after this is counted from here, and so never reads as before what this frame has stamped.
    lookLocked(now);
}

// A hand-over is never later than the pump that delivers it: the steady clock may run ahead of a module's clock that
// a host holds back. It is never before the look it is counted from, since the steady clock does not go back.
void Hub::stamp(std::vector<Arrival>& arrivals, double now, bool asHandedOver) {
    for (Arrival& arrival : arrivals) {
        if (!arrival.at) arrival.at = asHandedOver && arrival.handedAt ? std::min(*arrival.handedAt, now) : now;
    }
}

void Hub::lookLocked(double now) {
    lastLook_ = Look{now, SteadyClock::now()};
}

std::optional<double> Hub::handedAtLocked() const {
    if (!lastLook_) return std::nullopt;
    const std::chrono::duration<double> since = SteadyClock::now() - lastLook_->at;
    return lastLook_->now + std::max(0.0, since.count());
}

void Hub::admit() {
    const std::lock_guard lock(mutex_);
    admitLocked();
}

void Hub::admitLocked() {
    for (auto& arrival : inbox_) admitted_.push_back(std::move(arrival));
    inbox_.clear();
    inboxBytes_ = 0;
}

void Hub::deliver(std::function<void()> callback) {
    const std::lock_guard lock(mutex_);
    inbox_.push_back({std::move(callback), std::nullopt, handedAtLocked()});
    ++activity_;
}

bool Hub::deliverMessage(std::function<void()> callback, std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    const std::size_t cost = bytes + kBytesPerMessage;
    if (inboxBytes_ + cost > kInboxMessages * options.maxMessageBytes) return false;
    inboxBytes_ += cost;
    inbox_.push_back({std::move(callback), std::nullopt, handedAtLocked()});
    ++activity_;
    return true;
}

void Hub::call(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        if (log_) log_->write(LogLevel::Exception, error.what());
    } catch (...) {
        if (log_) log_->write(LogLevel::Exception, "a network callback threw");
    }
}

void Hub::warn(std::string_view text) {
    if (log_) log_->warning(text);
}

double Hub::random() {
    return std::uniform_real_distribution<>()(random_);
}

void Hub::post(std::function<void()> task) {
    if (!log_) return;
    startThreads();
    ++activity_;
    loop_->post(std::move(task));
}

void Hub::open(std::shared_ptr<Link> link) {
    post([this, link = std::move(link)] {
        links_.insert(link);
        link->start();
    });
}

void Hub::remove(const std::shared_ptr<Link>& link) {
    links_.erase(link);
    if (links_.empty() && onLastLinkEnded_) std::exchange(onLastLinkEnded_, {})();
}

std::shared_ptr<WebChannel> Hub::dial(const Address& address, WebChannel::Handlers handlers) {
    return dialer_.dial(*loop_, address, std::move(handlers));
}

void Hub::startRequest(std::shared_ptr<HttpJob> job) {
    startThreads();
    job->onDone = [this, onDone = std::move(job->onDone)](HttpResult result) {
        deliver([onDone, result = std::move(result)]() mutable { onDone(std::move(result)); });
        --requests_;
    };
    ++requests_;
    ++activity_;
    http_->start(std::move(job));
}

void Hub::cancelRequest(HttpJob& job) {
    ++activity_;
    if (http_) http_->cancel(job);
}

NetworkTraffic Hub::traffic() {
    NetworkTraffic traffic;
    if (!loop_) return traffic;
    const auto filled = std::make_shared<std::promise<void>>();
    auto ready = filled->get_future();
    loop_->post([&, filled] {
        traffic.requests = requests_;
        for (const auto& link : links_) link->report(traffic);
        filled->set_value();
    });
    ready.wait();
    return traffic;
}

}  // namespace mg::net
