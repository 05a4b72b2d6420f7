#pragma once

#include <memory>

#include "platform/net/hub.h"

namespace mg::net {

// The main thread's side of an HttpRequest.
struct HttpCall final : Ticker, std::enable_shared_from_this<HttpCall> {
    static HttpRequest start(std::shared_ptr<Hub> hub, std::shared_ptr<HttpJob> job);

    void tick(double now) override;
    void finish(HttpResult outcome);
    void abandon(HttpFailure failure, std::string error);

    std::shared_ptr<Hub> hub;
    std::shared_ptr<HttpJob> job;  // until it is done
    Countdown timeout;
    HttpResult result;
};

}  // namespace mg::net
