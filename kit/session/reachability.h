#pragma once

#include "platform/scene/component.h"

namespace mg::kit {

// Asks the game server whether it can be reached, once or again and again.
class Reachability : public Component {
public:
    using Component::Component;

    // A request that is still under way is dropped.
    void check();
    // Keeps the schedule that is already running, if there is one.
    void repeat(float everySeconds, float firstAfter);
    void stopRepeating() { schedule_.stop(); }
    void stop() { stopRoutines(); }
    bool isRepeating() const { return schedule_.running(); }
    bool isChecking() const { return request_.running(); }

    std::string url;
    double timeoutSeconds = 30;
    Signal<> onCheck;       // as each request starts, a repeated one too
    Signal<bool> onResult;  // true when it answered

private:
    Routine CheckInternetConnection();

    Task request_;
    Task schedule_;
};

}  // namespace mg::kit
