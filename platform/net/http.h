#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mg {

namespace net {
struct HttpCall;
}

struct HttpOptions {
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 30;       // for the whole request, on the module's clock; 0 for none
    std::size_t maxBytes = 16 << 20;  // a longer body fails the request; a download is allowed 512 MiB or this
};

enum class HttpFailure {
    None,
    Connection,  // a bad address, no route, a refused certificate, a broken transfer
    Timeout,
    Status,  // the server answered, but not with 2xx
    TooLarge,
    File,  // a download could not be stored
    Cancelled,
};

// A request under way, from Network::get(), post() or download(). Dropping it cancels the request. It becomes done only
// inside Network::pump(), and never in the call that made it.
//
//     auto request = network.get(url, {.timeoutSeconds = 2});
//     co_await request;
//     if (request.ok()) use(request.body());
class HttpRequest {
public:
    HttpRequest();  // no request: done, and cancelled
    explicit HttpRequest(std::shared_ptr<net::HttpCall> call);
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool done() const;
    bool ok() const;  // done, with a 2xx status
    HttpFailure failure() const;
    int status() const;                // 0 where no answer came
    const std::string& error() const;  // for the log; empty when ok
    const std::string& body() const;   // also of an error status; empty for a download
    float progress() const;            // 0 to 1; stays 0 until done where the server names no length
    void cancel();

private:
    std::shared_ptr<net::HttpCall> call_;
};

}  // namespace mg
