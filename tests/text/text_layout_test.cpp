/*
 * Checks shaping, measuring and fitting of text with the built-in fonts. Text has to go through
 * shape() before measure() or fit(), and the fixture's helpers do both steps. They share one
 * layout, so scale(), height() and isCut() afterwards describe the text that was fitted last.
 */
#include "platform/text/text_layout.h"

#include <gmock/gmock.h>

#include <limits>

#include "platform/base/random.h"

namespace mg {
namespace {

using testing::ElementsAre;

class Layout : public testing::Test {
protected:
    // A limit of 0 measures without wrapping.
    Vec2 measure(std::string_view text, float limit = 0) {
        layout.shape(fonts, text, {40});
        return layout.measure(limit);
    }

    // The lines of an ASCII text as they show, with "~" for an ellipsis.
    std::vector<std::string> fit(std::string_view text, TextLayout::Bounds bounds) {
        layout.shape(fonts, text, {40});
        layout.fit(fonts, bounds);
        std::vector<std::string> lines;
        for (const auto& line : layout.lines()) {
            std::string& shown = lines.emplace_back();
            // source is an offset into the text with its tags, so this lookup gives the right
            // letter only where a character is one byte.
            for (const auto& glyph : layout.glyphs(line)) shown += text[glyph.source];
            if (line.ellipsis) shown += '~';
        }
        return lines;
    }

    std::vector<TextLayout::Glyph> glyphs(std::string_view text) {
        layout.shape(fonts, text, {40});
        layout.fit(fonts, {});
        const auto all = layout.glyphs(layout.lines()[0]);
        // Copied out, because the next shape() reuses the layout.
        return {all.begin(), all.end()};
    }

    Fonts fonts{MINIGAMES_BUILTIN_DIR "/fonts"};
    TextLayout layout;
};

TEST_F(Layout, MeasuresWithKerningSizesAndLines) {
    // Kerning must pull the pair together by more than one unit.
    EXPECT_LT(measure("AV").x, measure("A").x + measure("V").x - 1);
    EXPECT_GT(measure("<b>Win</b>").x, measure("Win").x);
    EXPECT_FLOAT_EQ(measure("<size=200%>Win").x, measure("Win").x * 2);
    EXPECT_EQ(measure("Win  ").x, measure("Win").x);
    // A line is 1.25 times its font size high: 50 at size 40 and 100 at size 80. "\r\n" counts as
    // a single break.
    EXPECT_FLOAT_EQ(measure("a<br>b\r\n<size=80>c").y, 50 + 50 + 100);
    EXPECT_EQ(measure("<b></b>"), Vec2{});
}

TEST_F(Layout, WrapsAtBlanksAndBreaksOnlyWordsThatCannotFit) {
    // The extra 5 leaves room for "one two" but not for another word. The blank at the break stays
    // on its line, although trailing blanks add no width.
    const float width = measure("one two").x + 5;
    EXPECT_THAT(fit("one two three\n\nfour", {{width, 0}, true}), ElementsAre("one two ", "three", "", "four"));
    EXPECT_THAT(fit("mmmmmm", {{measure("mmmm").x, 0}, true}), ElementsAre("mmmm", "mm"));
    // The third bound is the smallest scale allowed. Six letters in the room of four need about
    // 0.67, so the word shrinks and stays whole.
    EXPECT_THAT(fit("mmmmmm", {{measure("mmmm").x, 0}, true, 0.5f}), ElementsAre("mmmmmm"));
}

TEST_F(Layout, FitsTheSizeThatItMeasured) {
    const char* text = "Missed <size=27>2/3</size> consecutive turns before being dropped";
    for (const float limit : {0.0f, 260.0f, 333.3f, 700.0f}) {
        const Vec2 size = measure(text, limit);
        // Bounds taken straight from measure() must suffice: a rounding error in either call would
        // shrink the text or wrap it differently.
        layout.fit(fonts, {size, limit > 0, 0.5f});
        EXPECT_EQ(layout.scale(), 1) << limit;
        EXPECT_FLOAT_EQ(layout.height(), size.y) << limit;
    }
}

TEST_F(Layout, ShrinksAndThenCuts) {
    const float width = measure("Congratulations").x;
    EXPECT_THAT(fit("Congratulations", {{width * 0.7f, 50}, false, 0.5f}), ElementsAre("Congratulations"));
    EXPECT_NEAR(layout.scale(), 0.7f, 0.01f);
    EXPECT_FALSE(layout.isCut());

    // Even at half size only 0.6 of the word would fit, so it is cut, and the ellipsis has to find
    // room within the bounds too.
    EXPECT_THAT(fit("Congratulations", {{width * 0.3f, 50}, false, 0.5f}), ElementsAre("Congra~"));
    EXPECT_TRUE(layout.isCut());
    // Two lines of 50 fill the height of 100; the third is lost, which the ellipsis on "b" shows.
    EXPECT_THAT(fit("a\nb\nc", {{100, 100}, true}), ElementsAre("a", "b~"));
    // Dropping an empty last line loses no text, so it does not count as a cut.
    EXPECT_THAT(fit("a\n", {{100, 40}, true}), ElementsAre("a"));
    EXPECT_FALSE(layout.isCut());
}

TEST_F(Layout, OneLineNeedsOnlyRoomForItsCapitals) {
    // A line at size 40 measures 50 high, yet a height of 30 must not shrink it.
    fit("PLAY", {{300, 30}, false, 0.5f});
    EXPECT_EQ(layout.scale(), 1);
}

TEST_F(Layout, FindsAFaceForEveryScript) {
    const std::pair<const char*, Face> cases[] = {
        {"₹", Face::Regular},     {"−", Face::Math},
        {"→", Face::Math},        {"…", Face::Regular},
        {"×", Face::Regular},     {"♠", Face::Symbols},
        {"♥", Face::Symbols},     {"♥\uFE0F", Face::Emoji},
        {"क्ष", Face::Devanagari}, {"<b>क", Face::DevanagariBold},
        {"😀", Face::Emoji},       {"👍🏽", Face::Emoji},
        {"🇮🇳", Face::Emoji},      {"👨\u200D👩\u200D👧", Face::Emoji},
    };
    for (const auto& [text, face] : cases) {
        auto shaped = glyphs(text);
        // Glyphs without an advance take no room. What remains must be one glyph, even for
        // sequences of several code points such as the joined family or the flag.
        std::erase_if(shaped, [](const auto& glyph) { return glyph.advance == 0; });
        ASSERT_EQ(shaped.size(), 1u) << text;
        EXPECT_EQ(shaped[0].face, face) << text;
        // Glyph 0 is a font's mark for a missing character.
        EXPECT_NE(shaped[0].id, 0) << text;
        Vec2 corner;
        EXPECT_FALSE(fonts.rasterise({face, shaped[0].id, 20}, corner).empty()) << text;
    }
}

TEST_F(Layout, NeverSpillsWhateverItIsGiven) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    const char* pieces[] = {"word",   " ",      "\n",          "कि",       "्",     "😀",
                            "\u200D", "\uFE0F", "<size=900%>", "<size=0>", "\xC3", "\t"};
    // 40 is listed twice so that ordinary lengths come up more often among the extreme ones.
    const float lengths[] = {40, 40, 120, 500, 1, 0.001f, 0, -5, 1e30f, kNan};
    Random random(3);
    const auto length = [&] { return lengths[random.below(std::size(lengths))]; };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = random.below(20); i > 0; --i) text += pieces[random.below(std::size(pieces))];
        const TextLayout::Bounds bounds{{length(), length()}, random.below(2) == 0, length() / 100};
        layout.shape(fonts, text, {length()});
        layout.fit(fonts, bounds);
        // The index may lie past the end of the text; the call only has to survive it.
        layout.caretOffset(random.below(30));
        // Written as a negation so that NaN is skipped as well; the check below could not hold for
        // it.
        if (!(bounds.size.x > 0)) continue;
        for (const auto& line : layout.lines()) ASSERT_LE(line.width * layout.scale(), bounds.size.x * 1.002f) << text;
    }
}

TEST(Fonts, AMissingFileIsAnErrorOnlyOnceItIsNeeded) {
    Fonts fonts("nowhere");
    EXPECT_THROW(TextLayout().shape(fonts, "a", {}), ContentError);
}

}  // namespace
}  // namespace mg
