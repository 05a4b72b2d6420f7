/*
 * Checks how marked-up text becomes styled characters, at a base size of 40. The tests look either
 * at the characters from parse(), with the size, weight, colour or sprite in force at each, or at
 * the bare text from plainText(). The final test joins random pieces under a fixed seed.
 */
#include "platform/text/rich_text.h"

#include <gtest/gtest.h>

#include "platform/base/random.h"

namespace mg {
namespace {

std::vector<RichChar> parse(std::string_view text) {
    std::vector<RichChar> chars;
    parseRichText(text, 40, chars);
    return chars;
}

TEST(RichText, ReadsEveryFormOfColour) {
    // A closing tag may repeat its value, and a second </color> with nothing left to close is
    // dropped without a trace.
    const std::pair<const char*, Color> cases[] = {
        {"<color=#ED6259>a</color>b", Color::hex(0xED6259)},
        {"<color #FFCA41>a</color #FFCA41>b", Color::hex(0xFFCA41)},
        {"<COLOR=white>a</COLOR>b", kWhite},
        {"<color=\"red\">a</color></color>b", kRed},
    };
    for (const auto& [text, color] : cases) {
        const auto chars = parse(text);
        ASSERT_EQ(chars.size(), 2u) << text;
        EXPECT_EQ(chars[0].color, color) << text;
        EXPECT_FALSE(chars[1].color) << text;
    }
}

TEST(RichText, TagsNestAndHoldUntilClosed) {
    // A percentage counts from the base size, not the enclosing tag: 250% inside size 27 gives 40
    // * 2.5 = 100. Closing goes back one level, so "f" is red again after white ends.
    const auto chars = parse("<size=27>a<b><size=250%>b</size>c</size></b>d<color=red><color=white>e</color>f");
    ASSERT_EQ(chars.size(), 6u);
    const float sizes[] = {27, 100, 27, 40};
    const bool bold[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(chars[i].size, sizes[i]) << i;
        EXPECT_EQ(chars[i].bold, bold[i]) << i;
    }
    EXPECT_EQ(chars[4].color, kWhite);
    EXPECT_EQ(chars[5].color, kRed);
}

TEST(RichText, ASpriteIsTintedOnlyByItsOwnTag) {
    const auto chars = parse("<color=red><sprite=1><sprite=0 color=#16B817>");
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].sprite, 1);
    EXPECT_FALSE(chars[0].color);
    EXPECT_EQ(chars[1].sprite, 0);
    EXPECT_EQ(chars[1].color, Color::hex(0x16B817));
}

TEST(RichText, WhatIsNotUnderstoodIsText) {
    // One bad part turns the whole tag into text: a negative size, an unknown unit, a number too
    // large for an int or an unknown attribute.
    for (const char* text : {"a < b > c", "<", "<>", "<b", "<blink>", "<color=nope>", "<size=-4>", "<size=nan>",
                             "<size=3em>", "<sprite=x>", "<sprite=99999999999>", "<sprite=0 tint=1>", "I <3 you"}) {
        EXPECT_EQ(plainText(text), text);
    }
    EXPECT_EQ(plainText("<<b>a<BR>b"), "<a\nb");
}

TEST(RichText, LiteralTextShowsAsItIs) {
    EXPECT_EQ(literal("Asha & राम > 3"), "Asha & राम > 3");
    for (const std::string name : {"<size=900%>Big", "</color><b>", "<lt>", "<<br>", "a<"}) {
        // The name "a<" ends up as "a<b>" once </color> is taken out, and that must not be read as
        // a tag.
        EXPECT_EQ(plainText("<color=red>" + literal(name) + "</color>b>"), name + "b>");
    }
}

TEST(RichText, BadBytesBecomeReplacementCharacters) {
    // The two bytes at the end begin a three-byte character that never finishes; together they
    // give one replacement.
    EXPECT_EQ(plainText("a\xFF<b>z\xE2\x82"), "a\uFFFDz\uFFFD");
    EXPECT_EQ(parse(std::string(kMaxRichChars * 2, '<')).size(), kMaxRichChars);
}

TEST(RichText, SurvivesAnyMixOfPieces) {
    const char* pieces[] = {
        "<",    ">", "/", "color", "size", "sprite",       "=",           " ",        "#",    "%",
        "1e38", "0", "b", "\"",    "<b>",  "<size=9999%>", "<color=red>", "\xF0\x9F", "\x80", "\xED\xA0\x80",
        "₹"};
    Random random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = random.below(120); i > 0; --i) text += pieces[random.below(std::size(pieces))];
        // 9999% of 40 is 3999.6, just within the bound. A NaN size fails too, as it compares false
        // with everything.
        for (const RichChar& c : parse(text)) ASSERT_TRUE(c.size >= 0 && c.size <= 4000) << text;
    }
}

}  // namespace
}  // namespace mg
