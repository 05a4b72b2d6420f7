#include "kit/session/departure.h"

namespace mg::kit {

Departure::Departure(Node& node, Connection& connection, std::string event)
    : Component(node), connection_(connection), event_(std::move(event)) {
    connection.onJoined.add(*this, [this] {
        isAnswered_ = false;
        if (isLeaving() && mayGo()) goNow();
    });
    // The player waits for the leave only so long: a back-off grown to its longest could let a server that is back
    // within the wait go unseen to its end, so while the leave waits the line is tried at the shortest delay.
    connection.onError.add(*this, [this](const std::string&) {
        if (isLeaving()) connection_.hurry();
    });
}

void Departure::answered() {
    isAnswered_ = true;
    if (isLeaving() && mayGo()) goNow();
}

bool Departure::mayGo() const {
    return connection_.mayCarry(event_) && (!waitsForTheAnswer_ || isAnswered_);
}

void Departure::leave(std::function<void()> go, std::function<void()> home) {
    if (isLeaving()) return;
    if (mayGo()) return go();
    go_ = std::move(go);
    leavingNotice.show();
    connection_.hurry();
    waiting_ = after(kPatience, [this, home = std::move(home)] {
        // A join that has gone out but is still unanswered does not hold the leave back any longer: on one socket the
        // server meets the join before the leave, and the leave may yet count, where without it the player stays
        // seated.
        if (connection_.mayCarry(event_)) return goNow();
        leavingNotice.hide();
        home();
    });
}

void Departure::goNow() {
    waiting_.stop();
    leavingNotice.hide();
    std::exchange(go_, nullptr)();
}

}  // namespace mg::kit
