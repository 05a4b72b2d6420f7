#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace mg::voice {

// A thread that runs jobs in order. A job must not throw.
class Worker {
public:
    Worker();
    ~Worker();  // finishes what was posted

    void post(std::function<void()> job);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace mg::voice
