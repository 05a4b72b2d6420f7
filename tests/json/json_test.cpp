/*
 * Tests reading, writing and converting of JSON values, and the WireText that can be null. Most
 * tests parse a short text and then compare its dump or a converted value. Conversions that would
 * lose the meaning must throw JsonError, while a missing member can be read as null or throw,
 * depending on how it is asked for.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace mg {
namespace {

TEST(Json, PassesValuesThroughInOrderAndWithTheirDigits) {
    // 10.50 would lose its zero and 18446744073709551615 its last digits if numbers went through a
    // double, so they have to be kept as written.
    const std::string text = R"({"z":[1,10.50,-3e2,18446744073709551615],"a":{"t":"₹\n\"\\\u0001","n":null},"b":true})";
    EXPECT_EQ(Json::parse(text).dump(), text);
    EXPECT_EQ(Json::parse(R"( {"a":[1,{}],"b":[]} )").dump(2), "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": []\n}");
    // Equality ignores the order of members and the spelling of a number, so 1.0 equals 1, but the
    // text "1" is not the number 1.
    EXPECT_EQ(Json::parse(R"({"a":1.0,"b":"x"})"), Json::object({{"b", "x"}, {"a", 1}}));
    EXPECT_NE(Json::parse("[1]"), Json::array({"1"}));
}

TEST(Json, ConvertsBetweenTextsNumbersAndFlags) {
    EXPECT_EQ(Json::parse("4").asText(), "4");
    EXPECT_EQ(Json(true).asText(), "True");
    EXPECT_TRUE(Json().asText().isNull());
    EXPECT_FALSE(Json("").asText().isNull());
    EXPECT_EQ(Json(" -4 ").asInt(), -4);
    // A number loses its fraction here, whereas the text "4.5" is refused below.
    EXPECT_EQ(Json(2.5).asInt(), 2);
    // This is 2^53 + 1, the first whole number a double can't hold.
    EXPECT_EQ(Json("9007199254740993").asInt64(), 9007199254740993);
    EXPECT_EQ(Json("1.5").asFloat(), 1.5f);
    // Too small a number becomes zero, but one too large for a float, such as 1e39 below, throws.
    EXPECT_EQ(Json(1e-60).asFloat(), 0.f);
    EXPECT_TRUE(Json("TRUE").asBool());

    // 2147483648 is one more than the largest int.
    for (const char* text : {"null", "true", "\"four\"", "\"4.5\"", "\"\"", "[4]", "2147483648", "1e30"}) {
        EXPECT_THROW(Json::parse(text).asInt(), JsonError) << text;
    }
    for (const char* text : {"null", "\"nan\"", "\"inf\"", "\"1,5\"", "1e39"}) {
        EXPECT_THROW(Json::parse(text).asFloat(), JsonError) << text;
    }
    for (const char* text : {"null", "1", "\"yes\""}) EXPECT_THROW(Json::parse(text).asBool(), JsonError) << text;
    EXPECT_THROW(Json::array().asText(), JsonError);
}

TEST(Json, MissingMembersThrowOrReadAsNull) {
    Json json = Json::parse(R"({"a":{"b":[7]},"twice":1,"twice":2})");
    // Of two members with the same name, the last one counts.
    EXPECT_EQ(json["twice"], 2);
    EXPECT_TRUE(json["x"]["y"][3].isNull());
    EXPECT_THROW(json.at("x"), JsonError);
    EXPECT_THROW(json.at("a").at("b").at(1), JsonError);
    EXPECT_THROW(json.items(), JsonError);
    // The new value is a part of the old one, so it must survive the old one being replaced.
    json = json["a"];
    EXPECT_EQ(json["b"][0], 7);
}

TEST(Json, RefusesHostileInput) {
    // The text with a zero byte needs its length given, or it would end after the 1 and be valid.
    // The last input is two quotes longer than the limit.
    const std::string inputs[] = {"",
                                  "{",
                                  "{} x",
                                  "1e999",
                                  "\"\xff\"",
                                  "\"\\ud800\"",
                                  std::string("1\0x", 3),
                                  std::string(100000, '[') + std::string(100000, ']'),
                                  '"' + std::string(Json::kMaxBytes, 'a') + '"'};
    for (const std::string& input : inputs) EXPECT_FALSE(Json::tryParse(input)) << input.substr(0, 20);
    EXPECT_THROW(Json("\xc3").dump(), JsonError);
    EXPECT_THROW(Json(std::nanf("")), JsonError);
}

TEST(Json, FloatsAreShortAndReadBackBitForBit) {
    EXPECT_EQ(Json(0.1f).dump(), "0.1");
    // Negative zero, the smallest and the largest, and one that changes when it is read through a double.
    std::vector<std::uint32_t> patterns = {0x80000000, 0x00000001, 0x7f7fffff, 0x15ae43fd};
    // The seed is fixed, so a failure comes back on the next run.
    std::mt19937 random(1);
    while (patterns.size() < 20000) patterns.push_back(static_cast<std::uint32_t>(random()));
    for (const std::uint32_t bits : patterns) {
        const float value = std::bit_cast<float>(bits);
        // NaN and the infinities have no form in JSON.
        if (!std::isfinite(value)) continue;
        // The bits are compared because -0 and 0 are equal as floats.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(Json::parse(Json(value).dump()).asFloat()), bits);
    }
}

TEST(WireText, IsNullUntilItIsGivenAText) {
    WireText text;
    EXPECT_EQ(Json(text).dump(), "null");
    text += "a";
    // The width pads "a" to " a", and the sum "ab" must leave the text itself unchanged.
    EXPECT_EQ(fmt::format("{:>2}{}", text, text + "b"), " aab");
    EXPECT_TRUE(text == "a" && text == std::string("a") && text == WireText("a") && text != std::string_view("b"));
    text = "";
    EXPECT_EQ(Json(text).dump(), "\"\"");
    text = nullptr;
    EXPECT_EQ(text.valueOr("dummy"), "dummy");
}

}  // namespace
}  // namespace mg
