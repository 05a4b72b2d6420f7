#include <gmock/gmock.h>

#include "kit/latency/latency_window.h"
#include "kit/latency/ping_loop.h"
#include "tests/support/player.h"

namespace mg::kit {

TEST(LatencyWindow, IsJudgedOnItsNewestSampleOnceItIsFull) {
    LatencyWindow window({});
    for (const auto& [sample, band] : {std::pair{100.0f, PingBand::Green},
                                       {100.5f, PingBand::Yellow},
                                       {200, PingBand::Red},
                                       {2000, PingBand::Red}}) {
        window.Enqueue(sample);
        EXPECT_EQ(window.band(), band) << sample;
        EXPECT_FALSE(window.isUnstable());
    }
    window.Enqueue(700);
    EXPECT_TRUE(window.isUnstable());
    window.Enqueue(699.9f);
    EXPECT_FALSE(window.isUnstable());
    EXPECT_EQ(window.Peek(), 100.5f);
    EXPECT_EQ(ColorToHex({0.5f, 0, 0, 1}, true), "#800000FF");
}

TEST(PingLoop, CountsALatePongAsLost) {
    std::vector<float> samples;
    test::Player me({.frameStep = 0.1f});
    me.step();
    auto& loop = me.scene().add<PingLoop>();
    loop.onSample.add([&](float milliseconds) { samples.push_back(milliseconds); });
    loop.restart();
    for (const float wait : {0.3f, 2.2f}) {
        me.run(wait);
        loop.pong();
    }
    me.run(1);
    EXPECT_THAT(samples, testing::ElementsAre(testing::FloatNear(300, 1), testing::FloatNear(2000, 1)));
}

// A pong answers the ping that is out: one late past the two seconds must not time the next ping, and a ping that no
// answer comes to reads about 2000 ms every two seconds until it is taken as lost and the next one goes.
TEST(PingLoop, TimesEachPongAgainstItsOwnPing) {
    test::Player me({.frameStep = 0.1f});
    me.step();
    auto& loop = me.scene().add<PingLoop>();
    std::vector<double> pings;
    std::vector<float> samples;
    loop.onPing.add([&] { pings.push_back(me.engine().clock().time); });
    loop.onSample.add([&](float milliseconds) { samples.push_back(milliseconds); });
    loop.restart();
    // Every ping is answered 2.5 s after it left.
    for (size_t answered = 0; me.engine().clock().time < 12; me.run(0.1f)) {
        if (answered < pings.size() && me.engine().clock().time >= pings[answered] + 2.45) {
            loop.pong();
            ++answered;
        }
    }
    ASSERT_THAT(samples, testing::SizeIs(testing::Ge(5u)));
    EXPECT_THAT(samples, testing::Each(testing::FloatNear(2000, 60)));

    // No answer at all.
    samples.clear();
    const size_t sent = pings.size();
    me.run(8.05f);
    EXPECT_THAT(samples, testing::AllOf(testing::SizeIs(testing::Ge(3u)), testing::Each(testing::FloatNear(2000, 60))));
    EXPECT_LT(pings.size() - sent, samples.size()) << "a ping is awaited past its first lost reading";
    loop.pong();
    me.run(1);
    EXPECT_THAT(samples.back(), testing::Lt(1000));
}

}  // namespace mg::kit
