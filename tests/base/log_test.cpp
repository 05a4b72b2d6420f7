/*
 * Checks that a Log blanks tokens and registered secrets out of a text, and that a listener which
 * logs from inside its own callback sets off no endless chain.
 */
#include "platform/base/log.h"

#include <gtest/gtest.h>

namespace mg {

TEST(Log, MasksTokensUnderEveryNameAndKnownSecretsAnywhere) {
    Log log;
    log.addSecret("sixteen-char-key");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"auth_token": "abc.def","x":1})", R"({"auth_token": "***","x":1})"},
        {R"({"auth":"a","authToken":"b"})", R"({"auth":"***","authToken":"***"})"},
        {R"("{\"authToken\":\"abc\"}")", R"("{\"authToken\":\"***\"}")"},
        {R"(last read: '{"auth":"abc.de)", R"(last read: '{"auth":"***)"},
        {R"({"author":"me","auth":null})", R"({"author":"me","auth":null})"},
        {"bad key sixteen-char-key!", "bad key ***!"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(log.masked(text), expected);
}

TEST(Log, AListenerThatLogsIsNotToldOfItsOwnLine) {
    int written = 0;
    Log log([&](const LogLine&) { ++written; });
    // The listener is registered for the very event it causes. The sink still gets both lines,
    // "first" and "while reporting", so the count is 2.
    log.onLine.add([&](const LogLine&) { log.error("while reporting"); });
    log.error("first");
    EXPECT_EQ(written, 2);
}

}  // namespace mg
