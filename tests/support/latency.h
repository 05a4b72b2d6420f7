#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/match.h"

namespace mg::test {

// The milliseconds that a latency readout shows, whatever its unit or colour tags; -1 while it shows none.
inline int readingOf(const Player& me, std::string_view readout) {
    if (!me.sees(readout)) return -1;
    const std::string text = me.text(readout);
    const auto unit = text.find_last_of("0123456789");
    if (unit == std::string::npos) return -1;
    auto digits = unit;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
    return std::stoi(text.substr(digits, unit + 1 - digits));
}

// A server may take the ping as a sign of life, so the ping keeps its beat whatever the answers: over `seconds`, every
// gap between two pings that the server receives is one of `periods`.
inline void expectPingsEvery(Match& match, std::string_view ping, std::vector<double> periods, float seconds = 9) {
    match.server.forget();
    match.run(seconds);
    const std::vector<WireEvent> pings = match.server.received(ping);
    ASSERT_GE(pings.size() + 1, seconds / periods.back()) << "pings in " << seconds << " s";
    for (size_t next = 1; next < pings.size(); ++next) {
        const double gap = pings[next].time - pings[next - 1].time;
        EXPECT_TRUE(std::ranges::any_of(periods, [&](double period) { return std::abs(gap - period) < 0.1; }))
            << "a ping " << gap << " s after the one before, at " << pings[next].time << " s";
    }
}

// Until just after one frame of `seconds`, as on a phone busy with something else, that begins 0.1 s after the next
// ping: an answer due in it is handled at its end, when the game's clock has moved by a third of a second at most.
inline void stallOverTheNextPing(Match& match, std::string_view ping = "ping", float seconds = 1) {
    const size_t sent = match.server.received(ping).size();
    match.waitForReceived(ping, sent + 1);
    match.run(0.1f);
    match.stall(seconds);
}

// Against a server that answers no ping, and then one that answers each 2.5 s late, from where `ready` waits: the ping
// keeps its beat of `period` seconds, the silent line leaves the readout as it was, and the late one reads the time
// since the latest ping.
inline void expectBeatAndReadings(MatchOptions options, std::string_view readout, double period,
                                  const std::function<void(Player&)>& ready, std::string_view shots = {}) {
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "a silent line" : "a late line");
        MatchOptions line = options;
        line.serverOptions = options.serverOptions.isObject() ? options.serverOptions : Json::object();
        line.serverOptions.set(
            "choices", silent ? Json::object({{"any.neverPong", true}}) : Json::object({{"any.latePong", 2.5}}));
        Match match(line);
        Player& me = match.player();
        ready(me);
        const std::string before = me.text(readout);
        expectPingsEvery(match, "ping", {period});
        if (!shots.empty()) me.screenshot(fmt::format("{}-{}", shots, silent ? "silent" : "late"));
        if (silent)
            EXPECT_EQ(me.text(readout), before);
        else
            EXPECT_NEAR(readingOf(me, readout), 525, 60) << me.text(readout);
    }
}

}  // namespace mg::test
