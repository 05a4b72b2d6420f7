// The kit's launch-record reader, as Call Break uses it.
#include <gmock/gmock.h>

#include "moves.h"

namespace mg::test {

TEST(Launch, ARecordThatCannotBeReadShowsWhyLeadsBackAndConnectsNobody) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "Fetch Data Catch Error #cb_001"},  // the record lacks a key
        {"{\"match_id\":", "ActivityData is null"},
        {"", "Fetch IOS_Data is Null/Emplty #cb_001"},
    };
    for (const auto& [iosRecord, shown] : cases) {
        SCOPED_TRACE(shown);
        MatchOptions options{.game = "callbreak"};
        if (!iosRecord) options.without = {"cb_rounds"};
        Match match(options);
        Player& me = match.player();
        if (iosRecord) {
            // The second record is delivered only once the session is connected, so the zero
            // connections expected below prove that the connection was closed again.
            me.waitUntil([&] { return match.server.connections() == 1; });
            me.message("FetchDataForIosApp", iosRecord);
        }
        me.waitForText("ErrorMsg", shown);
        // Seven seconds leave time for a delayed reconnection to show itself before the count is
        // taken.
        me.run(7);
        EXPECT_EQ(match.server.connections(), 0);
        me.tap("SomethingWentWrong/homeButton");
        EXPECT_EQ(me.hostCalls().back(), "halvoBack");
    }
}

// Unlike an unreadable record, an empty room id does not stop the launch: the code is shown, and
// joinGame still reaches the server.
TEST(Launch, AnEmptyRoomIdShowsTheCodeAndTheSessionGoesOn) {
    Match match({.game = "callbreak", .overrides = Json::object({{"room_id", ""}})});
    match.player().waitForText("ErrorMsg", "#cb_001");
    match.waitForReceived("joinGame");
}

}  // namespace mg::test
