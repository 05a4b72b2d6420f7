/*
 * Checks where nodes end up on the screen, how they are found, cloned and painted, and when
 * triggers fire. Most expectations are pixels on the 1000 by 1000 screen that Stage sets up, where
 * positions count upwards from the anchor while screen coordinates count downwards. Canvas is a
 * probe component that notes its node's id and the painter's state whenever it is drawn, so its
 * fields mean something only after engine.paint().
 */
#include "platform/render/painter.h"
#include "platform/scene/inspect.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "platform/ui/trigger.h"
#include "stage.h"

namespace mg::test {
namespace {

using Nodes = Stage;

struct Canvas : Component {
    Canvas(Node& node, Events& events) : Component(node), events(events) {}
    void draw(Painter& painter) override {
        events.push_back(node().id());
        toScreen = painter.toScreen();
        alpha = painter.alpha();
    }
    Events& events;
    Transform toScreen;
    float alpha = 0;
};

TEST_F(Nodes, AnchorsPlaceThem) {
    // Without an anchor a node sits in the middle, so 100 by 50 spans 450 to 550 and 475 to 525.
    // Insets run left, top, right, bottom. Containing 2000 by 1000 halves it to fit the width,
    // while covering keeps its scale of 1 and lets the sides stick out by 500.
    const std::pair<std::string, Rect> cases[] = {
        {"size='100 50'", {{450, 475}, {550, 525}}},
        {"anchor='top-left' pos='10 -20' size='100'", {{10, 20}, {110, 120}}},
        {"anchor='fill' inset='1 2 3 4'", {{1, 2}, {997, 996}}},
        {"anchor='fill-bottom' size='0 80' inset='30 5'", {{30, 920}, {970, 1000}}},
        {"anchor='fill' pivot='0 1' inset='10 20 30 40'", {{10, 20}, {970, 960}}},
        {"anchor='0.25 0.75' size='100'", {{200, 200}, {300, 300}}},
        {"size='200 100' rotation='90' scale='2'", {{400, 300}, {600, 700}}},
        {"size='2000 1000' contain='true'", {{0, 250}, {1000, 750}}},
        {"size='100' contain='2'", {{400, 400}, {600, 600}}},
        {"size='200 100' cover='true'", {{-500, 0}, {1500, 1000}}},
    };
    for (const auto& [attributes, expected] : cases) {
        const Rect bounds = open("<node id='n' " + attributes + "/>").find("n").screenBounds();
        EXPECT_THAT(bounds.min, Near(expected.min.x, expected.min.y)) << attributes;
        EXPECT_THAT(bounds.max, Near(expected.max.x, expected.max.y)) << attributes;
    }
}

TEST_F(Nodes, PlacesAreCurrentWithoutAFrame) {
    open(
        "<node id='a' anchor='fill-top' size='0 100'><node id='b' anchor='fill'><node id='c' anchor='bottom-right'/>"
        "</node></node>");
    engine.resize({1000, 500});
    // The height of 500 halves the scale for a reference of 1000, so the canvas becomes 2000 units
    // wide.
    EXPECT_THAT(node("b").size(), Near(2000, 100));
    node("a").setSizeDelta({-1000, 400});
    // The strip is now 2000 - 1000 = 1000 wide and centred, so its right edge is at 1500 units, or
    // 750 pixels, and its bottom at 400 units, or 200 pixels.
    EXPECT_THAT(node("c").toScreen().origin, Near(750, 200));
    scene().setScaling({.reference = {1000, 1000}, .match = 0});
    EXPECT_THAT(scene().root().size(), Near(1000, 500));
}

TEST_F(Nodes, TheCameraTurnsTheWorldButNotTheCanvas) {
    open("<node space='world'><node id='coin' pos='1.3 0'/></node><node id='hud' pos='130 0'/>");
    EXPECT_THAT(node("hud").worldPosition(), Near(1.3, 0));
    scene().setCamera({.size = 2.5f, .rotation = 90});
    EXPECT_EQ(node("coin").worldPosition(), (Vec2{1.3f, 0}));
    // A size of 2.5 gives 200 pixels to a world unit, so 1.3 becomes 260 pixels, turned from the
    // right of the centre to below it.
    EXPECT_THAT(node("coin").toScreen().origin, Near(500, 760));
    EXPECT_THAT(node("hud").toScreen().origin, Near(630, 500));
    EXPECT_THAT(scene().screenToWorld({500, 760}), Near(1.3, 0));
    node("hud").setWorldPosition(node("coin").worldPosition());
    EXPECT_THAT(node("hud").toScreen().origin, Near(500, 760));
}

TEST_F(Nodes, ReparentingCanKeepThePlace) {
    open(
        "<node size='300 200' pos='50' rotation='30' scale='2'><node id='card' anchor='fill' inset='20'/></node>"
        "<node space='world'><node id='table' pos='1 2' rotation='-45' size='3'/></node>");
    scene().setCamera({.rotation = 180});
    Node& card = node("card");
    const Vec2 corner = card.toScreen()(card.rect().max);
    // Rotation, scale, camera and anchoring all differ between the two parents, so the corner
    // stays put only if the card's own values are worked out anew.
    card.setParentKeepingPlace(node("table"));
    EXPECT_THAT(card.toScreen()(card.rect().max), Near(corner.x, corner.y));
    EXPECT_THAT(card.size(), Near(260, 160));
    // The card is already inside the table, so this would close a loop of parents.
    EXPECT_THROW(node("table").setParent(card), SceneError);
}

TEST_F(Nodes, FindTakesTheNearestAndClonesTakeWidgetsButNotListeners) {
    open(
        "<node id='a'><node><node id='name' data-n='deep'/></node></node>"
        "<toggle id='b' on='true' interactable='false'><text id='name' text='Asha' data-n='near'/><node "
        "id='on'/></toggle>");
    // This one lies two levels below the root and the other three, so depth decides and not
    // document order.
    EXPECT_EQ(node("name").data("n"), "near");
    EXPECT_EQ(node("a/name").data("n"), "deep");
    get<Toggle>("b").onClick.add(note("click"));
    // The copy goes inside its own original, so it must not take itself along as a third child.
    Node& copy = node("b").clone(node("b"));
    EXPECT_EQ(copy.childCount(), 2);
    EXPECT_EQ(copy.find<Text>("name").text(), "Asha");
    EXPECT_TRUE(copy.find("on").isShown());
    EXPECT_FALSE(copy.get<Toggle>().isInteractable());
    EXPECT_TRUE(copy.get<Toggle>().onClick.empty());
}

TEST_F(Nodes, PaintingFollowsOrderAndSkipsWhatCannotBeSeen) {
    open(
        "<node id='raised' order='1'><node id='child'/><node id='sunk' order='-1'/></node><node id='plain'/>"
        "<node alpha='0'><node id='clear'/></node><node clip='true' size='9' pos='5000'><node id='cut'/></node>"
        "<node id='lost'/>");
    // Every probe shares one list, so the order of its entries is the order of painting.
    for (const ShownNode& shown : shownNodes(scene())) shown.node->add<Canvas>(events);
    node("lost").setPosition({NAN, INFINITY});
    Painter painter;
    engine.paint(painter);
    // Drops the entries of nodes that have no id.
    std::erase(events, "");
    // The sunk node is painted before the plain one although its parent comes after, while the
    // child without an order stays with its parent.
    EXPECT_THAT(events, ElementsAre("sunk", "plain", "raised", "child"));
}

TEST_F(Nodes, IdleMotionAndEntrancesChangeOnlyTheDrawing) {
    open("<button id='b' size='100' appear='fade' bob='300 1'/>");
    const Canvas& canvas = node("b").add<Canvas>(events);
    Painter painter;
    run(3);
    engine.paint(painter);
    EXPECT_LT(canvas.alpha, 0.9f);
    run(27);
    engine.paint(painter);
    EXPECT_EQ(canvas.alpha, 1);
    // Half a second in, the bob has lifted the drawing by 300 pixels; clicks and position() still
    // use the place at rest.
    EXPECT_THAT(canvas.toScreen.origin, Near(500, 200));
    EXPECT_EQ(scene().hitTest({500, 500}), &node("b"));
    EXPECT_EQ(node("b").position(), Vec2{});
}

TEST_F(Nodes, TriggersReportEnterStayAndLeave) {
    open(
        "<node id='card' trigger='card' size='100' pos='90 90'/><node id='pile' trigger='pile' size='100' "
        "rotation='45'/>");
    Trigger& card = get<Trigger>("card");
    card.onEnter.add([&](Trigger& other) { events.push_back("enter " + other.tag); });
    card.onStay.add(note("stay"));
    card.onLeave.add(note("leave"));
    // The turned pile is a diamond reaching 70.7 from its centre along the axes. The card's
    // nearest corner is at 40, 40, and 40 + 40 is more than 70.7.
    engine.frame(kFixedStep);
    EXPECT_THAT(events, IsEmpty()) << "only their upright bounds overlap";
    card.node().setPosition({110, 0});
    // The card's left edge at 60 is now within 70.7. The first fixed step reports the entry and
    // the second the stay.
    engine.frame(2 * kFixedStep);
    // Hiding counts as leaving, reported once although two more steps follow.
    node("pile").hide();
    engine.frame(2 * kFixedStep);
    EXPECT_THAT(events, ElementsAre("enter pile", "stay", "leave"));
}

}  // namespace
}  // namespace mg::test
