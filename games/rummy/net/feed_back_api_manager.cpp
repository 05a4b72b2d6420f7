#include "games/rummy/net/feed_back_api_manager.h"

#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace mg::rummy {

Routine FeedBackApiManager::PostRequestCoroutine(std::string body) {
    // The feedback server is a place of its own; a report is never sent anywhere else.
    if (params.feedBackApiURL.empty()) {
        log.info("Error: no feedback address is set");
        co_return events.ErrorInFeedBack();
    }
    HttpOptions options{.timeoutSeconds = 0};
    options.headers.emplace_back("Content-Type", "application/json");
    auto request = engine().network().post(params.feedBackApiURL, body, options);
    co_await request;
    if (request.ok() || (request.failure() == HttpFailure::Status && request.status() < 400)) {
        events.FeedBackSuccesfull();
        log.info("Response: " + request.body());
    } else {
        events.ErrorInFeedBack();
        log.info("Error: " + request.error());
    }
}

}  // namespace mg::rummy
