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

}  // namespace mg::kit
