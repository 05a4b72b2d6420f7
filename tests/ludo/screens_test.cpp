/*
 * Checks what the player reads and touches around the board: formatted amounts and times,
 * settings, chat, voice buttons, toasts and names. The text functions are called directly, while
 * most screens are driven on a ScriptedTable, where the test sends the server's messages and then
 * reads the scene. The names are tried in a match of four at several screen sizes.
 */
#include "games/ludo/audio_manager.h"
#include "games/ludo/texts.h"
#include "moves.h"
#include "platform/base/numbers.h"

namespace mg::test {

TEST(Texts, OfMoneyAndTime) {
    // An amount with a decimal point gets two places, and one without stays whole. 0.125 is exact
    // in binary, so it shows that a tie rounds up to 0.13, where rounding half to even would give
    // 0.12.
    const std::pair<const char*, const char*> amounts[] = {
        {"5.5", "5.50"}, {"20", "20"}, {"20.00", "20.00"}, {"0.125", "0.13"}, {"007", "7"}};
    for (const auto& [given, shown] : amounts) EXPECT_EQ(ludo::CheckAndFormatDecimal(given), shown);
    EXPECT_THROW(ludo::CheckAndFormatDecimal("free"), ParseError);
    // Part of a second is dropped, not rounded, so 59.9 does not become a minute.
    EXPECT_EQ(ludo::ConvertSectoMin(59.9f), "00:59");
    // Whole hours are dropped: 3725 seconds are 62 minutes and 5 seconds, and 62 - 60 leaves
    // 02:05.
    EXPECT_EQ(ludo::ConvertSectoMin(3725), "02:05");
}

TEST(Texts, OfMovesLeftWarnOfTheLastFive) {
    ScriptedTable table({.mode = "moves"});
    const Text& moves = table.me.node("Move_text").get<Text>();
    const Color usual = moves.color();
    // The warning comes first, so that the counts after it also prove that the usual colour
    // returns.
    for (const auto& [left, shown, isWarning] :
         {std::tuple{"5", "05", true}, {"12", "12", false}, {"9", "09", false}}) {
        table.send("sendPlayerRemainingMoves", Json::object({{"playerID", "player1"}, {"remainingMoves", left}}));
        table.step();
        EXPECT_EQ(moves.text(), shown);
        EXPECT_EQ(moves.color(), isWarning ? table.me.scene().color("remaningColor") : usual);
    }
}

TEST(Settings, AreKeptAndAStoredThemeOutOfRangeGivesTheFirst) {
    ScriptedTable table({.prepare = [](Engine& engine) {
        // Writes the 9 only where no theme is stored. Otherwise a second run at the restart below
        // would overwrite the theme the player chose.
        if (!engine.prefs().has("ThemeNumber")) engine.prefs().setInt("ThemeNumber", 9);
    }});
    Player& me = table.me;
    const auto backdrop = [&] { return me.node("Background").get<Image>().color(); };
    EXPECT_EQ(backdrop(), me.scene().color("backdrop"));

    me.tap("themeButton");
    me.tap("themeCard[1]");
    me.run(0.5f);
    me.screenshot("ludo-themes");
    me.tap("nextButton");
    me.tap("settingsButton");
    me.tap("themeToggle[2]");
    me.tap("SoundToggle");
    me.run(0.5f);
    me.screenshot("ludo-settings");
    const Color chosen = backdrop();
    EXPECT_NE(chosen, me.scene().color("backdrop"));
    // The toggle in the settings comes after the theme card and replaces its choice of 1.
    EXPECT_EQ(me.prefs().getInt("ThemeNumber"), 2);

    me.restart();
    me.waitFor("Background");
    EXPECT_EQ(backdrop(), chosen);
    // The sound was switched off before the restart, so the silence has to come from the stored
    // settings.
    EXPECT_EQ(me.engine().audio().masterVolume(), 0);
}

TEST(Chat, ClosesOnSendingEvenNothing) {
    ScriptedTable table({.prepare = [](Engine& engine) { engine.prefs().setInt("ThemeNumber", 3); }});
    Player& me = table.me;
    me.tap("chatButton");
    me.tap("sendButton");
    EXPECT_FALSE(me.sees("ChatInput"));
    me.tap("chatButton");
    me.type("ChatInput", "Good luck, and may the best player win!");
    EXPECT_EQ(table.waitForReceived("chat").data["chatType"], "text");
    // One message in all: the empty one sent before closed the chat without reaching the server.
    EXPECT_EQ(table.server.received("chat").size(), 1u);

    me.tap("chatButton");
    table.send("chatData", json(R"({"chatType": "text", "playerName": "Maximiliana", "data": "You too"})"));
    // The sender's name is cut to its first eight characters, Maximiliana to Maximili.
    EXPECT_THAT(me.texts("backGround/Name"), ElementsAre("Asha", "Maximili"));
    me.run(0.5f);
    me.screenshot("ludo-chat");
    me.tap("closeButton[-1]");
    // The message arrived while the chat was open, so no notice of it may remain once the chat is
    // closed.
    EXPECT_FALSE(me.sees("Notifaction"));
}

// The host app's own voice buttons: the module only shows them and passes the taps on.
TEST(VoiceButtons, SwitchTheirPicturesAndCallTheHost) {
    ScriptedTable table;
    Player& me = table.me;
    auto& buttons = me.scene().root().get<ludo::AudioManager>();
    buttons.initialize();
    me.tap("MicBtn");
    me.tap("speakerBtn");
    me.tap("MicBtn");
    // Two taps bring the microphone back to its first picture, while one tap leaves the speaker
    // off.
    EXPECT_EQ(me.sprite("MicBtn/icon"), "icons/mic_on");
    EXPECT_EQ(me.sprite("speakerBtn/icon"), "icons/speaker_off");
    buttons.AndroidMethod("initializeSocket");
    buttons.AndroidMethodAudio("Speaker");
    // A name it does not know is refused with an exception, and the list below shows that nothing
    // of it reached the host.
    EXPECT_THROW(buttons.AndroidMethod("CleverTapEvent.fireCleverTapEvent"), std::invalid_argument);
    // initializeSocket is there twice, once from initialize and once from the direct call. Both
    // microphone taps send stopMic, and AndroidMethodAudio puts "AudioChat." before the name it is
    // given.
    EXPECT_THAT(me.hostCalls(),
                ElementsAre("setHalvoViewOrder", "initializeSocket", "AudioChat.stopMic", "AudioChat.Speaker",
                            "AudioChat.stopMic", "initializeSocket", "AudioChat.Speaker"));
}

TEST(Toasts, StayTwoSecondsAfterTheLatestCall) {
    ScriptedTable table({.mode = "moves"});
    Player& me = table.me;
    table.send("tokenReachedHome", "20");
    me.run(1.5f);
    table.send("tokenReachedHome", "50");
    table.send("extraMove", "");
    table.send("autoplayRunning", "");
    table.send("chatData", json(R"({"chatType": "emoji", "playerID": "bot1", "data": "4"})"));
    me.run(1.5f);
    me.screenshot("ludo-toasts");
    // By now 3 seconds have passed since the first call but 1.5 since the second, so the toast is
    // still up, with the newer points.
    EXPECT_EQ(me.text("HomeReachedtext"), "+50POINTS");
    // 1.5 + 0.6 = 2.1 seconds after the latest calls, just past the two that a toast stays.
    me.run(0.6f);
    for (const char* gone : {"HomeReachedPanel", "ExtraMoves", "AutoplayPanel", "EmojiObject"})
        EXPECT_FALSE(me.sees(gone));
}

// Seats cut names to eight characters; the profile card shows the whole name, on two lines where it must.
TEST(Names, LongDevanagariAndEmojiOnesFitTheSeatsAndTheProfileCard) {
    Match match({.game = "ludo", .players = 4, .serverOptions = withTryingNames()});
    Player& me = match.player();
    for (const char* seat : {"seat1", "seat2", "seat3"}) {
        me.tap(std::string(seat) + "/profileButton");
        me.waitFor("ProfilePlayer");
        // An ordinary phone, a taller one and a wider screen. The card stays open while the size
        // changes, so its text has to be fitted again each time.
        for (const Vec2 screen : {Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1440, 1920}}) {
            me.resize(screen);
            EXPECT_THAT(me.cutTexts(), IsEmpty()) << seat << " at " << screen.x << "x" << screen.y;
        }
        me.tap("closeBtn");
        // The card must be gone before the next seat is tapped, or the wait for ProfilePlayer
        // could be met by the old one.
        me.waitUntilGone("ProfilePlayer");
    }
}

}  // namespace mg::test
