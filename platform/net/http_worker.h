#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/http.h"

namespace mg::net {

struct HttpResult {
    HttpFailure failure = HttpFailure::None;
    int status = 0;
    std::string error;
    std::string body;
};

struct HttpJob {
    std::string url;
    std::optional<std::string> postBody;
    std::string file;                        // where the body goes, if not into the result
    HttpOptions options;                     // the timeout is the caller's business
    std::function<void(HttpResult)> onDone;  // on the worker's thread; once, also after a cancel

    std::atomic<float> progress = 0;
    std::atomic<bool> cancelled = false;
};

// Runs HTTP transfers on a thread of its own, reusing connections. Destroying it abandons them without a word.
class HttpWorker {
public:
    explicit HttpWorker(std::string caFile);
    ~HttpWorker();

    // From any thread.
    void start(std::shared_ptr<HttpJob> job);
    void cancel(HttpJob& job);

private:
    void run();
    void wake();

    const std::string caFile_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<HttpJob>> waiting_;
    void* multi_ = nullptr;  // while the thread has one
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace mg::net
