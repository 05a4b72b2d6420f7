#pragma once

#include <optional>

namespace mg::kit {

// Times a keep-alive whose answers do not say which ping they answer. Only one ping is out at a time, so an answer
// belongs to the ping that is out, however late it comes. While none comes, each tick reads how long the line has been
// silent, counted from the moment the first unanswered ping left, whenever that reads slower than the last reading. A
// ping unanswered for kLostAfter seconds is taken as lost and the tick sends another, so that a server which left some
// pings unanswered is read right again as soon as it answers.
class PingClock {
public:
    static constexpr double kLostAfter = 4;

    struct Tick {
        bool sends = false;            // send a ping now
        std::optional<float> silence;  // milliseconds to read, while the line is silent
    };

    Tick tick(double now);                    // at each period of the ping, in seconds
    std::optional<float> answer(double now);  // the round trip in milliseconds; nothing while no ping is out
    void reset();                             // a new connection: nothing is out

private:
    std::optional<double> sentAt_;       // the ping that is out
    std::optional<double> silentSince_;  // when the first ping that is still unanswered left
    float reading_ = 0;
};

}  // namespace mg::kit
