/*
 * Checks where layouts put children, how sizes follow content, and how often layout work is done.
 * Scenes are opened from text, changed through nodes and components, then compared with positions
 * worked out by hand. Local positions count from the parent's centre with y upwards, and
 * layoutCount() shows whether a change caused another pass.
 */
#include "platform/ui/layout.h"

#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "stage.h"

namespace mg::test {
namespace {

using Layouts = Stage;

TEST_F(Layouts, PlaceChildren) {
    struct Case {
        std::string group, second;
        Vec2 firstAt, secondAt, secondSize;
    };
    // In the first case the row is 100 + 10 + 50 = 160 wide and starts at -80, so the centres are
    // at -30 and 55. With pivot 0 0 the position is the lower left corner, hence 150 -100 in the
    // bottom right case. The last grid centres the two cells it uses, 124 wide together, rather
    // than its three columns.
    const Case cases[] = {
        {"layout='row' spacing='10'", "", {-30, 0}, {55, 0}, {50, 20}},
        {"layout='row' spacing='-10' align='top-left' padding='5'", "", {-145, 75}, {-80, 85}, {50, 20}},
        {"layout='row' reverse='true' stretch='true'", "", {25, 0}, {-50, 0}, {50, 200}},
        {"layout='row'", "grow='1'", {-150, 0}, {50, 0}, {300, 20}},
        {"layout='row'", "float='true' pos='7'", {0, 0}, {7, 7}, {50, 20}},
        {"layout='column' align='bottom-right'", "pivot='0 0'", {150, -60}, {150, -100}, {50, 20}},
        {"layout='column' padding='10 0'", "anchor='fill-x' grow='1'", {0, 80}, {0, -20}, {380, 160}},
        {"layout='grid' cell='60 30' spacing='4' columns='1' align='top'", "", {0, 85}, {0, 51}, {60, 30}},
        {"layout='grid' cell='60 30' spacing='4' columns='3'", "", {-32, 0}, {32, 0}, {60, 30}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.group + " " + test.second);
        // The inactive node between the two must take up neither room nor spacing, or its 999
        // would upset the positions.
        open("<node size='400 200' " + test.group + "><node id='a' size='100 40'/><node size='999' active='false'/>" +
             "<node id='b' size='50 20' " + test.second + "/></node>");
        EXPECT_THAT(node("a").localPosition(), Near(test.firstAt.x, test.firstAt.y));
        EXPECT_THAT(node("b").localPosition(), Near(test.secondAt.x, test.secondAt.y));
        EXPECT_THAT(node("b").size(), Near(test.secondSize.x, test.secondSize.y));
    }
}

TEST_F(Layouts, RunOnlyAfterAChangeThatMatters) {
    open(
        "<node id='row' layout='row'><node id='a' size='100'/><node id='b' size='100'/></node>"
        "<text id='fixed' size='100'/><node id='other' layout='row'/>");
    const long count = scene().layoutCount();
    // Neither new text in a box of fixed size nor moving the whole row changes what a layout has
    // to work out.
    get<Text>("fixed").setText("12");
    node("row").setPosition({5, 5});
    run(3);
    EXPECT_EQ(scene().layoutCount(), count);

    node("a").setIndex(1);
    // Both changes share one pass. "b" now comes first, so the row spans -200 to 200 and "a" is
    // centred at -200 + 300 + 50 = 150.
    node("b").setSize({300, 50});
    run(3);
    EXPECT_EQ(scene().layoutCount(), count + 1);
    EXPECT_THAT(node("row").size(), Near(400, 100));
    EXPECT_THAT(node("a").localPosition(), Near(150, 0));

    get<Layout>("row").setEnabled(false);
    node("b").setParent(node("other"));
    run();
    // A disabled layout leaves "a" where it was, although its neighbour has gone; enabling it
    // again centres "a".
    EXPECT_THAT(node("a").localPosition(), Near(150, 0));
    EXPECT_THAT(node("other").size(), Near(300, 50));
    get<Layout>("row").setEnabled(true);
    run();
    EXPECT_THAT(node("a").localPosition(), Near(0, 0));
}

TEST_F(Layouts, WrappedTextSizesEverythingAroundItInOnePass) {
    open(R"(
      <template name="Message">
        <node layout="row" align="right" fit="height">
          <image id="bubble" layout="row" padding="20 10" fit="both">
            <text id="words" wrap="true" max-width="400" text="one two three four five six seven eight nine ten eleven"/>
          </image>
        </node>
      </template>
      <scroll id="chat" size="800 300">
        <node id="content" anchor="fill-top" layout="column" stretch="true" spacing="5" fit="height"/>
      </scroll>)");
    Node& content = node("content");
    for (int i = 0; i < 4; ++i) content.instantiate("Message");
    for (const float width : {800.0f, 300.0f, 800.0f}) {
        // No frame runs between the new width and the checks, so the sizes must be right as soon
        // as they are asked for. Returning to 800 shows that heights shrink again too.
        node("chat").setSize({width, 300});
        get<ScrollView>("chat").scrollTo(1);
        // The bubble's padding takes 40 of the width, so at 300 the text wraps at 260, while at
        // 800 its own limit of 400 applies.
        const Vec2 words = get<Text>("words").measure(std::min(400.0f, width - 40));
        EXPECT_GT(words.y, 1.5f * get<Text>("words").measure().y);
        EXPECT_THAT(node("bubble").size(), Near(words.x + 40, words.y + 20));
        // Four messages, each with 20 of padding, and three gaps of 5.
        EXPECT_THAT(content.size(), Near(width, 4 * (words.y + 20) + 15));
        EXPECT_THAT(content.child(3).find("bubble").screenBounds().max, Near(500 + width / 2, 650));
        const long count = scene().layoutCount();
        run();
        EXPECT_EQ(scene().layoutCount(), count);
    }
}

TEST_F(Layouts, InAShortRowTheLongestTextGivesWay) {
    open(
        "<node layout='row' size='400 60'><text id='name' text='A very long name that cannot fit in its row'/>"
        "<text id='score' text='42'/><node size='50'/></node>");
    const float score = get<Text>("score").measure().x;
    EXPECT_FLOAT_EQ(node("score").size().x, score);
    // The fixed node takes 50 of the 400 and the score keeps its full width; the name gets the
    // rest.
    EXPECT_NEAR(node("name").size().x, 350 - score, 0.01);
}

}  // namespace
}  // namespace mg::test
