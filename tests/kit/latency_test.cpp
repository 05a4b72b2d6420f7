#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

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

// Each ping gives one sample: its pong's round trip within the first second, else about 2000 ms at the end of the
// second, and the next ping goes at once. A pong later than that is taken for the next ping's, for it says not which
// ping it answers.
TEST(PingLoop, TakesOneSampleForEachPingAndPingsAgainAtOnce) {
    struct Line {
        std::optional<double> lateness;  // of every pong; none: no pong comes
        std::vector<float> samples;      // the first few
        std::vector<double> gaps;        // between pings
    };
    for (const auto& [lateness, samples, gaps] :
         {Line{0.3, {300, 300, 300}, {1}}, Line{1.5, {2000, 2000, 2000}, {2}},
          Line{std::nullopt, {2000, 2000, 2000}, {2}}, Line{2.5, {2000, 500, 2000, 500}, {2, 1}}}) {
        SCOPED_TRACE(lateness.value_or(-1));
        test::Player me({.frameStep = 0.1f});
        me.step();
        auto& loop = me.scene().add<PingLoop>();
        std::vector<double> pings;
        std::vector<float> taken;
        loop.onPing.add([&] { pings.push_back(me.engine().clock().time); });
        loop.onSample.add([&](float milliseconds) { taken.push_back(milliseconds); });
        loop.restart();
        for (size_t answered = 0; me.engine().clock().time < 10; me.run(0.1f)) {
            if (lateness && answered < pings.size() && me.engine().clock().time >= pings[answered] + *lateness - 0.05) {
                loop.pong();
                ++answered;
            }
        }
        ASSERT_GE(taken.size(), samples.size());
        for (size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(taken[i], samples[i], 60) << "sample " << i;
        EXPECT_THAT(pings.size(), testing::AnyOf(taken.size(), taken.size() + 1)) << "one sample for each ping";
        for (size_t next = 1; next < pings.size(); ++next) {
            const double gap = pings[next] - pings[next - 1];
            EXPECT_TRUE(std::ranges::any_of(gaps, [&](double period) { return std::abs(gap - period) < 0.15; }))
                << "a ping " << gap << " s after the one before";
        }
    }
}

// A pong is timed on the clock that keeps going: one that comes over a long frame reads as late as it was, and one
// later than a second so as late as a lost one. The time in the background is no part of it. The pings keep the game
// clock's beat: one a second while each pong comes in the first wait.
TEST(PingLoop, TimesThePongOnTheClockThatKeepsGoing) {
    struct Case {
        std::string_view name;
        std::function<void(test::Player&)> meanwhile;  // between the ping and its pong
        float sample;
    };
    const Case cases[] = {
        {"a long frame", [](test::Player& me) { me.frame(0.6f); }, 800},
        {"a long frame past a second", [](test::Player& me) { me.frame(1); }, 2000},
        {"a long frame, and another after the pong", [](test::Player& me) { me.frame(0.6f); }, 800},
        {"the background",
         [](test::Player& me) {
             me.pause();
             me.frame(30);
             me.resume();
         },
         300},
    };
    for (const auto& [name, meanwhile, sample] : cases) {
        SCOPED_TRACE(name);
        test::Player me({.frameStep = 0.1f});
        me.step();
        auto& loop = me.scene().add<PingLoop>();
        std::vector<double> pings;
        std::vector<float> samples;
        loop.onPing.add([&] { pings.push_back(me.engine().clock().time); });
        loop.onSample.add([&](float milliseconds) { samples.push_back(milliseconds); });
        loop.restart();
        me.run(0.2f);
        meanwhile(me);
        loop.pong();
        if (name.ends_with("after the pong")) me.frame(1);
        me.run(1);
        ASSERT_EQ(pings.size(), 2u);
        EXPECT_NEAR(pings[1] - pings[0], 1, 0.11);
        EXPECT_THAT(samples, testing::ElementsAre(testing::FloatNear(sample, 20)));
    }
}

}  // namespace mg::kit
