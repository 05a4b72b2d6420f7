/*
 * Sends pointer, scroll and key input to small scenes written as text and compares the events that
 * come back, in order. Recording listeners append words such as "b.press" to the shared events
 * list, which taken() reads and empties between steps. Pointer calls are held until a frame runs,
 * so the helpers that press and move end with run(). An unplaced node sits around pixel 500 500;
 * pixel y grows downwards while node y grows upwards.
 */
#include "platform/scene/inspect.h"
#include "platform/ui/controls.h"
#include "stage.h"

namespace mg::test {
namespace {

class Input : public Stage {
protected:
    void listen(const std::string& id, bool drags = false) {
        Touchable& target = get<Touchable>(id);
        // The inner handler keeps its own copy of the text, since id and event are gone by the
        // time it is called. A trailing "!" marks a pointer that was cancelled, so "card.release!"
        // and "card.release" can be told apart.
        const auto record = [this, id](std::string event) {
            return [this, text = id + "." + event](const Pointer& at) {
                events.push_back(text + (at.cancelled ? "!" : ""));
            };
        };
        target.onPress.add(record("press"));
        target.onRelease.add(record("release"));
        target.onClick.add(note(id + ".click"));
        if (!drags) return;
        target.onDragStart.add(record("start"));
        target.onDrag.add(record("drag"));
        target.onDragEnd.add(record("end"));
    }
    void hold(Vec2 from, Vec2 to) {
        engine.pointerDown(from);
        engine.pointerMove(to);
        run();
    }
    void swipe(Vec2 from, Vec2 to) {
        engine.pointerDown(from);
        engine.pointerUp(to);
        run();
    }
    void tap(Vec2 pixel = {500, 500}) { swipe(pixel, pixel); }
};

TEST_F(Input, TheTopmostTakerGetsTheTouch) {
    // Pixel 500 500 is the middle of "under". The margin case spans 510 to 610 by itself, and its
    // 20 on the left bring it to 490. The bar at 60 60 has its centre about 85 away, within its
    // half length of 100, so at 45 degrees it covers the point; at -45 it passes 85 away, beyond
    // its half thickness of 10. The clipping parent starts 15 to the right, which cuts its large
    // button off from the point.
    const std::pair<std::string, std::string> cases[] = {
        {"<image size='100'/>", "under"},
        {"<node id='over' size='100' blocks='true' alpha='0'/>", "over"},
        {"<button id='over' size='100' interactable='false'/>", "over"},
        {"<button id='over' size='100' order='-1'/>", "under"},
        {"<button id='over' size='100' scale='0'/>", "under"},
        {"<button id='over' size='100' pos='60 0' margin='20 0 0 0'/>", "over"},
        {"<button id='over' size='200 20' pos='60 60' rotation='45'/>", "over"},
        {"<button id='over' size='200 20' pos='60 60' rotation='-45'/>", "under"},
        {"<touch id='over'><image size='100'/></touch>", "over"},
        {"<node touchable='false'><button id='over' size='100'/></node>", "under"},
        {"<node clip='true' size='50' pos='40'><button id='over' size='500'/></node>", "under"},
    };
    for (const auto& [xml, winner] : cases) {
        open("<button id='under' size='100'/>" + xml);
        EXPECT_EQ(scene().hitTest({500, 500}), &node(winner)) << xml;
        // An order below 0 puts the second child ahead of "under" in this list and moves "under"
        // from index 1 to 2.
        EXPECT_EQ(shownNodes(scene()).at(scene().root().child(1).sortingOrder() < 0 ? 2 : 1).tappable,
                  winner == "under")
            << xml;
    }
}

TEST_F(Input, AClickIsAPressAndReleaseOnTheSameControl) {
    open("<button id='b' size='200'/>");
    listen("b");
    engine.pointerDown({500, 500});
    // The button reaches from 400 to 600, so a release at 580 still clicks, while the one at 700
    // below does not.
    engine.pointerUp({580, 500});
    EXPECT_THAT(events, IsEmpty());
    run();
    EXPECT_THAT(taken(), ElementsAre("b.press", "b.release", "b.click"));
    swipe({500, 500}, {700, 500});
    EXPECT_THAT(taken(), ElementsAre("b.press", "b.release"));

    // Runs during the first click, so the second tap of that frame finds the button switched off
    // and records not even a press.
    get<Button>("b").onClick.add([&] { get<Button>("b").setInteractable(false); });
    engine.pointerDown({500, 500});
    engine.pointerUp({500, 500});
    tap();
    EXPECT_THAT(taken(), ElementsAre("b.press", "b.release", "b.click")) << "the second tap of the frame is too late";
}

TEST_F(Input, ADragStaysWithItsNode) {
    open("<touch id='card' size='200'/><node id='layer'/>");
    listen("card", true);
    // Ten pixels of travel still make a click; the 40 pixels below start a drag, which ends
    // without one.
    swipe({500, 500}, {510, 500});
    EXPECT_THAT(taken(), ElementsAre("card.press", "card.release", "card.click"));
    hold({500, 500}, {540, 500});
    node("card").setParent(node("layer"));
    node("card").setTouchable(false);
    // The release lies far outside the card, which by now has another parent and is untouchable,
    // yet its position still reaches the card as a last drag.
    engine.pointerUp({900, 900});
    run();
    EXPECT_THAT(taken(), ElementsAre("card.press", "card.start", "card.drag", "card.drag", "card.release", "card.end"));
}

TEST_F(Input, ADragIsCancelledWhenItsNodeGoesOrTheAppPauses) {
    const std::function<void()> interruptions[] = {[&] { node("card").hide(); }, [&] { node("card").destroy(); },
                                                   [&] { get<Touchable>("card").setInteractable(false); },
                                                   [&] { engine.setPaused(true); }};
    for (const auto& interrupt : interruptions) {
        open("<touch id='card' size='200'/>");
        listen("card", true);
        hold({500, 500}, {560, 500});
        taken();
        interrupt();
        run();
        engine.setPaused(false);
        // The cancel has already ended the press, so this late release must add nothing to the two
        // marked events.
        engine.pointerUp({500, 500});
        run();
        EXPECT_THAT(taken(), ElementsAre("card.release!", "card.end!"));
        EXPECT_FALSE(scene().isPointerDown());
    }
}

TEST_F(Input, AScrollViewTakesDragsFromItsButtonsCoastsAndSpringsBack) {
    open(
        "<scroll id='list' size='400'><node id='content' anchor='fill-top' size='0 4400'>"
        "<button id='b' anchor='fill'/></node></scroll>");
    listen("b");
    const ScrollView& list = get<ScrollView>("list");
    hold({500, 600}, {500, 500});
    EXPECT_THAT(taken(), ElementsAre("b.press", "b.release!"));
    // The content is 4400 high in a view of 400, which leaves 4000 to scroll: 100 pixels make
    // 0.025.
    EXPECT_FLOAT_EQ(list.scrolled(), 0.025f);
    engine.pointerUp({500, 480});
    run(300);
    // The finger covered 120 pixels, or 0.03, so a value above 0.05 must come from coasting after
    // the release.
    EXPECT_GT(list.scrolled(), 0.05f);

    engine.scroll({500, 500}, 100);
    hold({500, 400}, {500, 600});
    // The view's top is at 300. A pull of 200 pixels leaves the content 80 below it, and the
    // release brings it back.
    EXPECT_THAT(list.content().screenBounds().min, Near(300, 380));
    engine.pointerUp({500, 600});
    run(120);
    EXPECT_THAT(list.content().screenBounds().min, Near(300, 300));
}

TEST_F(Input, TogglesAndSlidersReportOnlyThePlayersChanges) {
    open(
        "<toggle id='t' size='100' pos='0 300'><node id='on'/><node id='off'/></toggle>"
        "<slider id='s' size='400 40' min='1' max='5' whole='true'><node id='fill' anchor='fill'/>"
        "<node id='handle' size='60'/></slider>");
    get<Toggle>("t").onChange.add(note("toggled"));
    get<Slider>("s").onChange.add([&](float value) { events.push_back(std::to_string(static_cast<int>(value))); });
    get<Toggle>("t").setOn(true);
    get<Slider>("s").setValue(99);
    tap({500, 200});
    // The value 99 leaves the handle at the right end, around x 700, so a press at 720 hits it
    // without changing the value. Releasing near 610 rounds to 4, three quarters of the way from 1
    // to 5: the fill is 300 of 400 wide and the handle stands at 300 - 200 = 100.
    swipe({720, 500}, {610, 900});
    EXPECT_THAT(events, ElementsAre("toggled", "4"));
    EXPECT_TRUE(node("off").isShown() && !node("on").isShown());
    EXPECT_THAT(node("fill").size(), Near(300, 40));
    EXPECT_THAT(node("handle").localPosition(), Near(100, 0));
}

TEST_F(Input, TheKeyboardFocusEndsOnAPressElsewhereHidingOrBack) {
    struct Editor : Component, KeyboardTarget {
        Editor(Node& node, Events& events) : Component(node), events(events) {}
        void typeText(std::string_view text) override { events.emplace_back(text); }
        void pressKey(Key) override {}
        void focusLost() override { events.push_back("lost"); }
        Events& events;
    };
    engine.onBackKey.add(note("back"));
    const std::function<void()> endings[] = {[&] {
                                                 tap({10, 10});
                                             },
                                             [&] { node("field").hide(); }, [&] { engine.pressKey(Key::Back); }};
    for (const auto& end : endings) {
        Editor& editor = open("<touch id='field' size='200'/>").find("field").add<Editor>(events);
        scene().setKeyboardFocus(&editor, &editor);
        engine.typeText("a");
        // A tap on the field itself must keep the focus and the keyboard.
        tap();
        EXPECT_TRUE(host.keyboardShown);
        end();
        // With the focus gone, "b" reaches nobody and Back goes to the engine's listener. In the
        // last case the first Back was used up by ending the focus, so "back" still appears once.
        engine.typeText("b");
        engine.pressKey(Key::Back);
        run();
        EXPECT_THAT(taken(), ElementsAre("a", "lost", "back"));
        EXPECT_FALSE(host.keyboardShown);
    }
}

}  // namespace
}  // namespace mg::test
