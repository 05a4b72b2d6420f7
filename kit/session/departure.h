#pragma once

#include "kit/session/connection.h"

namespace mg::kit {

// The player's leave of a match, in every state of the line. On a connection that can carry it, it goes at once.
// While the line is down, or a new connection has not joined again, the screen says that the player is leaving (the
// scene's "leavingNotice"), and the leave goes once the next connection has joined. The player's own way out does not
// wait on the network for ever: `kPatience` seconds after the tap they go home, with the leave if a connection that can
// carry it is up by then, and without it otherwise. The connection goes on trying meanwhile.
class Departure : public Component {
public:
    static constexpr float kPatience = 20;        // seconds
    static constexpr float kLastLookSeconds = 5;  // before the end of the patience, the back-off starts over

    Departure(Node& node, Connection& connection, std::string event);

    // `go` sends the leave and takes the player home, as the game does that; `home` takes them home without it.
    void leave(std::function<void()> go, std::function<void()> home);
    bool isLeaving() const { return waiting_.running(); }

    // For a game whose join carries the authentication, a join that has gone out is not enough: the server may not
    // have taken the player back yet. The leave then waits for `answered`, the server's first answer to that join, and
    // goes without it once the patience runs out.
    void waitsForTheAnswer() { waitsForTheAnswer_ = true; }
    void answered();

private:
    bool mayGo() const;
    void goNow();

    Connection& connection_;
    const std::string event_;
    Node& leavingNotice = bind("leavingNotice");
    std::function<void()> go_;
    Task waiting_;
    Task lastLook_;
    bool waitsForTheAnswer_ = false;
    bool isAnswered_ = false;  // the join on the connection that is up
};

}  // namespace mg::kit
