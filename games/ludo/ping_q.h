#pragma once

#include "games/ludo/dice.h"
#include "games/ludo/emitter.h"
#include "games/ludo/ui_manager.h"
#include "kit/latency/ping_loop.h"

namespace mg::ludo {

// Pings the server, shows the round trip, and covers the dice while the connection is unstable.
class PingQ : public Component {
public:
    PingQ(Node& root, Services& services, kit::Connection& connection, Emitter& emitter, UiManager& ui, DiceBar& bar);

    void restart();
    void stop();  // and forgets the samples
    bool isRunning() const { return loop_.isRunning(); }
    // The pings that have gone on this connection, and the pongs that have come back on it. A server answers a ping
    // once at most, in its own time: once more pongs have come than pings had gone at some moment, a ping sent after
    // that moment has been answered, and whatever the server sent before that answer has come.
    int pingsSent() const { return pingsSent_; }
    int pongsReceived() const { return pongsReceived_; }
    // The latest ping known to be answered although pings before it may never be: one whose pong came within the
    // loop's first second, as a prompt answer does. It is taken for that ping's only when no earlier ping can still be
    // answered that promptly, that is, when the ping before it went a second or more earlier or had its answer.
    int promptlyAnswered() const { return promptlyAnswered_; }
    Signal<> onPong;

private:
    void Enqueue(float milliseconds);
    void CheckAveragePing();
    void endForGood();

    GlobalParams& params;
    UiManager& ui_;
    DiceBar& bar_;
    kit::PingLoop& loop_ = node().add<kit::PingLoop>();
    kit::LatencyWindow window_{params.pingLimits};
    int pingsSent_ = 0;
    int pongsReceived_ = 0;
    int promptlyAnswered_ = 0;
    double latestPingTime_ = 0;
    bool isLatestPingPairable_ = false;
    Node& pingGO = bind("pingGO");
    Image& gameScreenWifiImage = bind("gameScreenWifiImage");
    Text& gameScreenPingText = bind("gameScreenPingText");
};

}  // namespace mg::ludo
