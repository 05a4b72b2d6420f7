/*
 * Runs one background thread for an asio context and gives it tasks, timers and host look-ups.
 * Tasks from any thread queue up in the context and run one at a time. A look-up that needs the
 * name service gets a detached thread, which may finish after the loop is gone, so it comes back
 * only through a shared Door whose pointer the destructor clears first.
 */
#include "platform/net/io_loop.h"

#include <netdb.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <mutex>
#include <thread>

namespace mg::net {
namespace {

namespace asio = boost::asio;

// How a thread that may outlive the loop reaches it.
struct Door {
    std::mutex mutex;
    IoLoop* loop = nullptr;
};

std::vector<std::string> lookUp(const std::string& host, int flags) {
    const addrinfo hints{.ai_flags = flags, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* list = nullptr;
    std::vector<std::string> addresses;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) return addresses;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text);
        }
    }
    freeaddrinfo(list);
    return addresses;
}

}  // namespace

struct IoLoop::State {
    asio::io_context context{1};
    // Without the guard, run() would return as soon as nothing was pending, and later tasks would
    // never run.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
    std::shared_ptr<Door> door = std::make_shared<Door>();
    std::thread thread;
};

IoLoop::IoLoop() : state_(std::make_unique<State>()) {
    state_->door->loop = this;
    state_->thread = std::thread([&context = state_->context] { context.run(); });
}

IoLoop::~IoLoop() {
    {
        // The lock waits out a look-up that is just posting; one that finishes later finds null
        // and drops its result. Because of the join below, the loop must not be destroyed from one
        // of its own tasks.
        const std::lock_guard lock(state_->door->mutex);
        state_->door->loop = nullptr;
    }
    state_->context.stop();
    state_->thread.join();
}

void IoLoop::post(std::function<void()> task) {
    asio::post(state_->context, std::move(task));
}

IoLoop::Timer IoLoop::after(double realSeconds, std::function<void()> task) {
    const auto delay =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(realSeconds));
    auto timer = std::make_shared<asio::steady_timer>(state_->context, delay);
    // A timer dropped after it expired but before this handler runs reports no error, so the weak
    // pointer is checked too. A strong one would keep the timer alive and defeat the cancelling.
    timer->async_wait([kept = std::weak_ptr(timer), task = std::move(task)](boost::system::error_code error) {
        if (!error && !kept.expired()) task();
    });
    return timer;
}

void IoLoop::resolve(const std::string& host, std::function<void(const std::vector<std::string>&)> done) {
    // A numeric host needs no thread, but its answer still goes through post(), so `done` never
    // runs inside this call.
    if (auto addresses = lookUp(host, AI_NUMERICHOST); !addresses.empty()) {
        return post([done = std::move(done), addresses = std::move(addresses)] { done(addresses); });
    }
    // A look-up cannot be cancelled and may take half a minute, so nobody ever waits for its thread.
    std::thread([door = state_->door, host, done = std::move(done)] {
        const auto addresses = lookUp(host, 0);
        const std::lock_guard lock(door->mutex);
        if (door->loop) door->loop->post([done, addresses] { done(addresses); });
    }).detach();
}

asio::io_context& IoLoop::context() {
    return state_->context;
}

}  // namespace mg::net
