#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/support/player.h"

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

// Once the readout first reads `slowest` or more, it must keep doing so for `seconds`: against a server that answers
// every ping late, no reading may come out faster.
inline void expectEveryReadingSlow(Player& me, std::string_view readout, int slowest, float seconds = 6) {
    me.waitUntil([&] { return readingOf(me, readout) >= slowest; }, 6, "a slow reading");
    for (float waited = 0; waited < seconds; waited += 0.1f) {
        me.run(0.1f);
        ASSERT_GE(readingOf(me, readout), slowest) << me.text(readout) << " after " << waited << " s";
    }
}

}  // namespace mg::test
