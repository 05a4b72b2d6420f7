/*
 * Checks launch record parsing, settings validation and the splash bar's coroutine, each against a
 * test player's engine. The record and cipher calls take that engine, whose settings hold the
 * keys, so two players can differ. The splash tests advance a simulated clock in 0.1 s frames, so
 * their expected times hold to about one frame.
 */
#include <gtest/gtest.h>

#include "kit/cipher/text_cipher.h"
#include "kit/launch/launch_reader.h"
#include "kit/launch/launch_record.h"
#include "kit/settings.h"
#include "tests/support/player.h"

namespace mg::kit {

TEST(LaunchRecord, ReadsTheSamePlainOrEncryptedAndConvertsLikeTheHost) {
    test::Player me;
    const std::string plain = R"( {"player_data":{"user_id":7,"avatar":null},"total_teams":"4","isLive":"true"} )";
    const std::string sealed = *dataCipher(me.engine()).Encrypt(plain);
    for (const std::string& text : {plain, sealed}) {
        // Values convert on reading: the number 7 comes back as text, and the strings "4" and
        // "true" as an integer and a flag. A null avatar gives "dummy" and a prize table the text
        // lacks gives null, but a missing text field throws.
        const LaunchRecord record(me.engine(), text);
        EXPECT_EQ(record.text("player_data.user_id"), "7");
        EXPECT_EQ(record.integer("total_teams"), 4);
        EXPECT_TRUE(record.flag("isLive"));
        EXPECT_EQ(record.avatar(), "dummy");
        EXPECT_TRUE(record.prizeTable().isNull());
        EXPECT_THROW(record.text("player_data.team_name"), JsonError);
    }
    EXPECT_THROW(LaunchRecord(me.engine(), sealed, LaunchRecord::Form::PlainOnly), JsonError);
    // Valid JSON is not enough: an array at the top level throws too.
    for (const char* text : {"", " [] ", "{broken}", "AAAA"}) EXPECT_THROW(LaunchRecord(me.engine(), text), JsonError);
}

TEST(Settings, AreTheOnlySourceOfKeysAndTokens) {
    test::Player me;
    const Json given = me.engine().shared<Settings>().all;
    for (const char* key : {"dataKey", "dataIv", "rummyKey", "apiKey", "apiIv"}) {
        // Each check edits a fresh copy, so exactly one key is wrong at a time.
        EXPECT_THROW(Settings::fromJson(Json(given).erase(key)), std::invalid_argument) << key;
        EXPECT_THROW(Settings::fromJson(Json(given).set(key, "short")), std::invalid_argument) << key;
    }
    EXPECT_EQ(Settings::fromJson(Json(given).erase("developerToken")).developerToken, "");

    test::Player other({.settings = Json::object({{"dataKey", "anotherdatakeyxy"}, {"apiKey", std::string(32, 'k')}})});
    EXPECT_NE(dataCipher(other.engine()).Encrypt("text"), dataCipher(me.engine()).Encrypt("text"));
    EXPECT_NE(EncryptApi(other.engine(), "text"), EncryptApi(me.engine(), "text"));
    EXPECT_EQ(DecryptAPI(other.engine(), EncryptApi(other.engine(), "text")), "text");
}

TEST(Splash, WaitsForInternetThenGivesUpOnTheServer) {
    bool internet = false;
    const bool server = false;
    test::Player me({.frameStep = 0.1f});
    me.step();
    auto& bar = me.scene().root().addChild().add<Slider>();
    const Task splash = bar.start(MoveSlider(bar, internet, server));

    me.run(2);
    EXPECT_FLOAT_EQ(bar.value(), 0.2f);
    // The running coroutine sees this change, so it reads the caller's flags by reference and they
    // must outlive it.
    internet = true;
    me.run(5.5f);
    EXPECT_FLOAT_EQ(bar.value(), 0.6f);
    // The server flag stays false: the bar is still at 0.6 when 5.5 s have passed since the
    // internet came, and full by 6 s, so the wait gives up in between.
    me.run(0.5f);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    EXPECT_TRUE(splash.done());
}

TEST(Splash, TakesItsStepsWhenTheFlagsAlreadyStandOrNeverCome) {
    const struct {
        bool connected;
        std::vector<std::pair<float, float>> changes;  // (seconds, bar)
    } cases[] = {
        {true, {{0.2f, 1}}},  // 0.2, 0.6 and 1 in one frame
        {false, {{0.2f, 0.2f}, {5.7f, 1}}},
    };
    for (const auto& [connected, changes] : cases) {
        test::Player me({.frameStep = 0.1f});
        me.step();
        auto& bar = me.scene().root().addChild().add<Slider>();
        const double start = me.engine().clock().time;
        const Task splash = bar.start(MoveSlider(bar, connected, connected));

        std::vector<std::pair<float, float>> seen;
        // The cap of 200 frames, 20 s, ends the loop if the task never finishes.
        for (int frame = 0; frame < 200 && !splash.done(); ++frame) {
            const float before = bar.value();
            me.step();
            if (bar.value() != before) seen.emplace_back(me.engine().clock().time - start, bar.value());
        }
        ASSERT_EQ(seen.size(), changes.size()) << connected;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].first, changes[i].first, 0.11f) << connected;
            EXPECT_FLOAT_EQ(seen[i].second, changes[i].second) << connected;
        }
        // Without a connection this is 5.7 + 0.2, about 5.9 s.
        EXPECT_NEAR(me.engine().clock().time - start, changes.back().first + 0.2f, 0.11f) << "ends 0.2 s later";
    }
}

}  // namespace mg::kit
