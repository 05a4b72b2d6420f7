/*
 * Tests how structs listed with MG_RECORD are written as JSON and read back. Seat holds one member
 * of each supported kind, including nested records, lists, a map and raw JSON, and the tests
 * compare the written text because it shows order and spelling too. Reading is lenient about what
 * may be absent but names the member where a value can't be used.
 */
#include "platform/json/record.h"

#include <gmock/gmock.h>

namespace mg {
namespace {

enum class Suit { Spades, Hearts };

struct Card {
    Suit suit = Suit::Spades;
    std::uint8_t rank = 1;
};
MG_RECORD(Card, suit, rank)

struct Seat {
    WireText name;
    std::string room;
    // default is a keyword, so the member carries an underscore, which the JSON name leaves out.
    bool default_ = false;
    float x = 0;
    std::int64_t time = 0;
    Card last;
    std::optional<Card> picked;
    std::vector<std::vector<Card>> groups;
    std::vector<bool> marks;
    std::map<std::string, double> scores;
    Json prizes;
};
MG_RECORD(Seat, name, room, default_, x, time, last, picked, groups, marks, scores, prizes)

struct Nothing {};
MG_RECORD(Nothing)

struct Wide {
    // With 64 members the last one has index 63, which the test below uses to see that the macro
    // reaches the end of a long list.
    int m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22, m23,
        m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39, m40, m41, m42, m43, m44, m45,
        m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58, m59, m60, m61, m62, m63;
};
MG_RECORD(Wide, m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22,
          m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39, m40, m41, m42, m43, m44,
          m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58, m59, m60, m61, m62, m63)

TEST(Record, WritesEveryMemberInOrder) {
    // A suit is written as its number, a rank as a number and not as a character, and an empty
    // optional as null.
    EXPECT_EQ(writeRecord(Seat{}),
              R"({"name":null,"room":"","default":false,"x":0,"time":0,"last":{"suit":0,"rank":1},)"
              R"("picked":null,"groups":[],"marks":[],"scores":{},"prizes":null})");
    EXPECT_EQ(writeRecord(Nothing{}), "{}");
    EXPECT_EQ(toJson(Wide{.m63 = 5}).members().at(63).value, 5);
}

TEST(Record, ReadsBackWhatItWrote) {
    const std::string text =
        R"([{"name":"","room":"r","default":true,"x":0.1,"time":1700000000000,"last":{"suit":1,"rank":2},)"
        R"("picked":{"suit":0,"rank":3},"groups":[[],[{"suit":1,"rank":4}]],"marks":[true,false],)"
        R"("scores":{"a":1.25},"prizes":[{"price":10.50}]}])";
    EXPECT_EQ(writeRecord(parseRecord<std::vector<Seat>>(text)), text);
}

TEST(Record, ToleratesAbsentUnknownNullAndRetypedValues) {
    // Null leaves a text, a record or a list at its default; the number 12 becomes a text and the
    // text "2.5" a number.
    const auto seat = parseRecord<Seat>(R"({"other":[1],"name":12,"room":null,"x":"2.5","last":null,"groups":null})");
    EXPECT_EQ(writeRecord(seat), writeRecord(Seat{.name = "12", .x = 2.5f}));
}

TEST(Record, ErrorsNameTheMember) {
    // A null is not accepted for the number x, although it is for the members above.
    for (const char* text : {"", "null", "[]", "3", R"({"x":null})", R"({"groups":{}})", R"({"name":[]})"}) {
        EXPECT_THROW(parseRecord<Seat>(text), JsonError) << text;
    }
    // A rank has eight bits and ends at 255. The message gives the path from the outer member to
    // the inner one.
    EXPECT_THAT([] { parseRecord<Seat>(R"({"last":{"rank":256}})"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("last: rank: ")));
}

}  // namespace
}  // namespace mg
