/*
 * Shows brief notices, which hide again after kSeconds, and a timer notice without such a limit.
 */
#pragma once

#include "kit/ui/notice.h"
#include "platform/ui/text.h"

namespace mg::ludo {

// The short notices over the board.
class Toast : public Component {
public:
    using Component::Component;

    void extraMovesMethod() { ExtraMoves.showFor(kSeconds); }
    void AutoplayMethod() { AutoplayPanel.showFor(kSeconds); }
    void homeReachedMethod(const std::string& points) {
        // Points of "56" read "+56POINTS".
        HomeReachedtext.setLiteral("+" + points + "POINTS");
        HomeReachedPanel.showFor(kSeconds);
    }
    // Plain show() sets no time, so this notice stays until something hides it.
    void TimertoastMethod() { Timertoast.show(); }

    void onPause(bool paused) override {
        if (paused) return;
        // On the return from a pause whatever notice was up is out of date, so the direct children
        // are hidden together.
        for (Node* notice : node().children()) notice->hide();
    }

private:
    static constexpr float kSeconds = 2;

    kit::Notice& ExtraMoves = node().find("ExtraMoves").add<kit::Notice>();
    kit::Notice& AutoplayPanel = node().find("AutoplayPanel").add<kit::Notice>();
    kit::Notice& HomeReachedPanel = node().find("HomeReachedPanel").add<kit::Notice>();
    Text& HomeReachedtext = bind("HomeReachedtext");
    Node& Timertoast = bind("Timertoast");
};

}  // namespace mg::ludo
