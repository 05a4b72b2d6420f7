#include "kit/session/reachability.h"

#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace mg::kit {

void Reachability::check() {
    request_.stop();
    onCheck();
    request_ = start(CheckInternetConnection());
}

void Reachability::repeat(float everySeconds, float firstAfter) {
    // A slow network must get the time to answer, or it would look like none at all.
    if (!isRepeating())
        schedule_ = every(everySeconds, firstAfter, [this] {
            if (!isChecking()) check();
        });
}

Routine Reachability::CheckInternetConnection() {
    auto request = engine().network().get(url, {.timeoutSeconds = timeoutSeconds});
    co_await request;
    onResult(request.ok());
}

}  // namespace mg::kit
