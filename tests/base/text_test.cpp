/*
 * Pins down the exact results of the number, string and colour helpers by feeding them literal
 * inputs. The cases cluster at the edges: type limits, rounding ties, negative zero, broken UTF-8
 * and empty text. The tests share no state and can run in any order.
 */
#include <gmock/gmock.h>

#include <climits>

#include "platform/base/color.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg {
namespace {

TEST(Numbers, ParsersTakeBlanksAndASignAndNothingElse) {
    EXPECT_EQ(parseInt(" +42\n"), 42);
    EXPECT_EQ(parseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(parseInt64("1700000000000"), 1700000000000);
    EXPECT_EQ(parseFloat("-.5"), -0.5f);
    EXPECT_EQ(parseDouble("1e3"), 1000);
    EXPECT_TRUE(parseBool(" TRUE "));
    EXPECT_FALSE(parseBool("False"));

    // The last text is one above INT_MAX, so it has to be refused rather than wrapped.
    for (const char* text : {"", " ", "+", "+-1", "1.0", "1 2", "0x10", "12a", "2147483648"}) {
        EXPECT_THROW(parseInt(text), ParseError) << text;
    }
    // 1e39 is well formed but beyond the largest float, about 3.4e38.
    for (const char* text : {"", "1,5", "nan", "inf", "-Infinity", "1e39", "1.5f"}) {
        EXPECT_THROW(parseFloat(text), ParseError) << text;
    }
    EXPECT_THROW(parseBool("1"), ParseError);
}

TEST(Numbers, FixedTextsRoundWhatIsWritten) {
    // Rounding follows the decimal text, not the binary value: 2.675f is stored slightly below
    // 2.675 and still gives 2.68. Ties go away from zero, a result of zero loses its minus, and
    // digits is the least number of digits before the point, sign not counted, so -3.25 becomes
    // -03.3.
    const struct {
        float value;
        int decimals, digits;
        const char* text;
    } cases[] = {{2.675f, 2, 1, "2.68"},    {0.5f, 0, 1, "1"},      {-2.5f, 0, 1, "-3"}, {-0.004f, 2, 1, "0.00"},
                 {99.995f, 2, 1, "100.00"}, {7, 1, 1, "7.0"},       {4.4f, 0, 2, "04"},  {9.6f, 0, 2, "10"},
                 {1e-20f, 2, 1, "0.00"},    {-3.25f, 1, 2, "-03.3"}};
    for (const auto& c : cases) EXPECT_EQ(formatFixed(c.value, c.decimals, c.digits), c.text);
    EXPECT_EQ(formatFixed(1.005, 2), "1.01");
    EXPECT_EQ(formatPadded(7, 2), "07");
    EXPECT_EQ(formatPadded(-7, 2), "-07");
    EXPECT_EQ(formatPadded(123, 2), "123");
}

TEST(Numbers, GeneralTextsAreShortAndReadBack) {
    EXPECT_EQ(formatNumber(2.0f), "2");
    EXPECT_EQ(formatNumber(0.1f), "0.1");
    EXPECT_EQ(formatNumber(100000.0), "100000");
    EXPECT_EQ(formatNumber(-0.0), "0");
    for (const double value : {5e-324, -1.7976931348623157e308}) EXPECT_EQ(parseDouble(formatNumber(value)), value);
}

TEST(Numbers, ConversionsToIntNeverOverflow) {
    // Ties go to the even neighbour here, unlike in formatFixed: 12.5 gives 12 and 37.5 gives 38.
    EXPECT_EQ(roundToInt(12.5), 12);
    EXPECT_EQ(roundToInt(37.5), 38);
    EXPECT_EQ(truncateToInt(-1.9), -1);
    EXPECT_EQ(roundToInt(1e30), INT_MAX);
    EXPECT_EQ(truncateToInt(-HUGE_VAL), INT_MIN);
    EXPECT_EQ(roundToInt(NAN), 0);
}

TEST(Strings, CuttingNeverSplitsACharacter) {
    // Each row holds three characters as a reader sees them, often of several code points. In the
    // last row a cut-off UTF-8 sequence counts as one character.
    const std::vector<std::vector<std::string>> names = {
        {"₹", "e\u0301", "x"}, {"प्रि", "यं", "का"},        {"👨\u200D👩\u200D👧", "👍🏽", "❤\uFE0F"},
        {"🇮🇳", "🇳🇵", "a"},     {"\xE2\x82", "a", "\xF0"},
    };
    for (const auto& parts : names) {
        const std::string name = parts[0] + parts[1] + parts[2];
        EXPECT_EQ(countCharacters(name), 3) << name;
        EXPECT_EQ(firstCharacters(name, -1), "");
        EXPECT_EQ(firstCharacters(name, 1), parts[0]);
        EXPECT_EQ(firstCharacters(name, 2), parts[0] + parts[1]);
        EXPECT_EQ(firstCharacters(name, 9), name);
    }
}

TEST(Strings, SplittingAndReplacingKeepTheEdges) {
    EXPECT_THAT(split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
    // Inserted text is not searched again, or this replacement would never end.
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(upperCase("zé"), "Zé");
}

TEST(Color, ReadsEveryForm) {
    EXPECT_EQ(Color::parse("#f80"), Color::hex(0xFF8800));
    EXPECT_EQ(Color::parse("#10203040"), Color::bytes(16, 32, 48, 64));
    EXPECT_EQ(Color::parse("RED"), kRed);
    EXPECT_EQ(Color::parse("#a1B2c3")->toHex(), "#A1B2C3");
    for (const char* text : {"", "#", "#12345", "#12345g", "#-12", "reddish"}) EXPECT_FALSE(Color::parse(text)) << text;
}

}  // namespace
}  // namespace mg
