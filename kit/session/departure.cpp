#include "kit/session/departure.h"

namespace mg::kit {

Departure::Departure(Node& node, Connection& connection, std::string event)
    : Component(node), connection_(connection), event_(std::move(event)) {
    connection.onJoined.add(*this, [this] {
        isAnswered_ = false;
        if (isLeaving() && mayGo()) goNow();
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
    // The player waits for the leave only so long: a back-off grown to its longest could let a server that is back
    // late in the wait go unseen to its end. The back-off starts over at the tap, and once more a little before the
    // wait ends, so that the last seconds see a try or two at its shortest delay.
    connection_.hurry();
    lastLook_ = after(kPatience - kLastLookSeconds, [this] { connection_.hurry(); });
    waiting_ = after(kPatience, [this, home = std::move(home)] {
        // A join that has gone out but is still unanswered does not hold the leave back any longer: on one socket the
        // server meets the join before the leave, and the leave may yet count, where without it the player stays
        // seated.
        if (connection_.mayCarry(event_)) return goNow();
        lastLook_.stop();
        leavingNotice.hide();
        home();
    });
}

void Departure::goNow() {
    waiting_.stop();
    lastLook_.stop();
    leavingNotice.hide();
    std::exchange(go_, nullptr)();
}

}  // namespace mg::kit
