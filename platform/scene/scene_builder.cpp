/*
 * Turns the element tree of a scene file into live nodes. buildScene reads the file through the
 * scene's SceneFile, applies the settings of the top element and then builds its children under
 * the root, while buildNode does the same for one element at run time. Both end up in build, which
 * fills a node's state from its attributes, goes down into the children and adds the widgets last.
 * One Attributes object serves all the readers of an element, and its finish has to come after the
 * last of them.
 */
#include "platform/scene/scene_builder.h"

#include "platform/content/bundle.h"
#include "platform/scene/attributes.h"
#include "platform/scene/node_state.h"
#include "platform/scene/scene_state.h"

namespace mg {
namespace {

// Accepts a named side, a named stretch, or two or four numbers. A name also sets the pivot, while
// numbers leave it as it was.
void readAnchors(Attributes& attributes, NodeValues& values) {
    struct Stretch {
        std::string_view name;
        Rect anchors;
    };
    static constexpr Stretch kStretches[] = {{"fill", {{0, 0}, {1, 1}}},        {"fill-top", {{0, 1}, {1, 1}}},
                                             {"fill-bottom", {{0, 0}, {1, 0}}}, {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
                                             {"fill-left", {{0, 0}, {0, 1}}},   {"fill-right", {{1, 0}, {1, 1}}},
                                             {"fill-y", {{0.5f, 0}, {0.5f, 1}}}};
    if (const auto name = attributes.text("anchor")) {
        if (const std::optional<Vec2> side = sideNamed(*name)) {
            values.anchors = {*side, *side};
            values.pivot = *side;
        } else if (const auto* found = std::ranges::find(kStretches, *name, &Stretch::name);
                   found != std::end(kStretches)) {
            values.anchors = found->anchors;
            values.pivot = found->anchors.center();
        } else {
            const std::vector<float> given = attributes.numbers("anchor");
            if (given.size() != 2 && given.size() != 4) attributes.reject("anchor");
            // With two numbers both corners are the same point: "0.2 0.8" gives {0.2, 0.8} twice.
            // With four, the last two are the far corner.
            values.anchors = {{given[0], given[1]}, {given[given.size() - 2], given.back()}};
        }
    }
    // Read last, so that an explicit pivot wins over the one that came with the anchor's name.
    values.pivot = attributes.side("pivot", values.pivot);
}

void readPlace(const Element& element, Attributes& attributes, NodeState& state) {
    readAnchors(attributes, state);
    state.position = attributes.pair("pos");
    Vec2 size = attributes.pair("size");
    // A node without a size takes that of its sprite, except along a stretched axis, where the
    // size is only a difference from the anchors' span and 0 means no difference.
    if (element.name != "particles" && !attributes.has("size")) {
        if (const Sprite sprite = attributes.sprite("sprite")) {
            size = {state.stretchesX() ? 0 : sprite->size().x, state.stretchesY() ? 0 : sprite->size().y};
        }
    }
    const Insets inset = attributes.insets("inset");
    // Insets become a size difference and a shift of the pivot. Left 20 and right 40 with a pivot
    // of 0.5 take 60 off size.x and add 20 - 30 = -10 to position.x. Along an axis that does not
    // stretch they change nothing.
    if (state.stretchesX()) {
        size.x -= inset.left + inset.right;
        state.position.x += inset.left - (inset.left + inset.right) * state.pivot.x;
    }
    if (state.stretchesY()) {
        size.y -= inset.bottom + inset.top;
        state.position.y += inset.bottom - (inset.bottom + inset.top) * state.pivot.y;
    }
    state.sizeDelta = state.askedSize = size;
    state.scale = attributes.pair("scale", {1, 1});
    state.rotation = attributes.number("rotation", 0);
    state.heading = headingOf(state.rotation);
    state.worldSpace = attributes.choice("space", false, {{"world", true}});

    // "true" contains without setting a limit, a number also sets zoomLimit, and "false" is the
    // same as leaving it out.
    if (const auto contain = attributes.text("contain"); contain && contain != "false") {
        state.zoom = NodeValues::Zoom::Contain;
        if (contain != "true") state.zoomLimit = attributes.number("contain", 0);
    }
    // Comes after contain, so cover wins when both are given.
    if (attributes.flag("cover")) state.zoom = NodeValues::Zoom::Cover;
}

void readFit(const Element& element, Attributes& attributes, NodeState& state) {
    enum class Fit { Unsaid, None, Width, Height, Both };
    const Fit fit = attributes.choice(
        "fit", Fit::Unsaid, {{"none", Fit::None}, {"width", Fit::Width}, {"height", Fit::Height}, {"both", Fit::Both}});
    // "both" skips a stretched axis, whereas "width" and "height" are taken at their word even
    // there.
    state.fitsWidth = fit == Fit::Width || (fit == Fit::Both && !state.stretchesX());
    state.fitsHeight = fit == Fit::Height || (fit == Fit::Both && !state.stretchesY());
    // Texts and nodes with a layout also fit along each unstretched axis whose size is 0, unless
    // fit is "none". A text of size "300 0" without a fit attribute keeps its width and fits its
    // height. fitsForWantOfSize records that the file did not ask for this itself.
    if (fit != Fit::None && (element.name == "text" || attributes.has("layout"))) {
        state.fitsWidth |= !state.stretchesX() && state.askedSize.x == 0;
        state.fitsHeight |= !state.stretchesY() && state.askedSize.y == 0;
        state.fitsForWantOfSize = fit == Fit::Unsaid;
    }
    state.maxWidth = attributes.number("max-width", 0);
    state.grow = attributes.number("grow", 0);
    state.floats = attributes.flag("float");
}

void readLook(Attributes& attributes, NodeState& state) {
    using enum Look::Entrance;
    // Takes up to two numbers. A lone one leaves the second at 1, and a missing attribute gives
    // the default Swing.
    const auto swing = [&attributes](std::string_view name) -> Look::Swing {
        const std::vector<float> given = attributes.numbers(name);
        if (given.size() > 2) attributes.reject(name);
        return given.empty() ? Look::Swing{} : Look::Swing{given[0], given.size() == 2 ? given[1] : 1};
    };
    const Look look{
        .spin = attributes.number("spin", 0),
        .pulse = swing("pulse"),
        .bob = swing("bob"),
        .blink = swing("blink"),
        .entrance = attributes.choice("appear", None,
                                      {{"none", None}, {"pop", Pop}, {"fade", Fade}, {"rise", Rise}, {"drop", Drop}})};
    // The look is stored only if something in it moves, so a plain node keeps state.look
    // untouched.
    if (look.spin != 0 || look.pulse.period + look.bob.period + look.blink.period > 0 || look.entrance != None) {
        state.look = look;
    }
}

void buildChildren(const Element& element, Node& node);

void build(const Element& element, Node& node) {
    NodeState& state = node.internals();
    Attributes attributes(element, &node.scene());
    state.id = attributes.text("id").value_or("");
    state.data = attributes.withPrefix("data-");
    state.active = attributes.flag("active", true);
    state.touchable = attributes.flag("touchable", true);
    state.clips = attributes.flag("clip");
    state.blocks = attributes.flag("blocks");
    state.order = attributes.integer("order", 0);
    node.setAlpha(attributes.number("alpha", 1));
    readPlace(element, attributes, state);
    readFit(element, attributes, state);
    readLook(attributes, state);
    // From here on refreshView resizes this node too whenever the screen, the scaling or the
    // camera changes.
    if (state.worldSpace) node.scene().internals().addWorldNode(node);
    refreshSize(node);

    // The children come first because widgets may look for them. addWidgets reads from the same
    // attributes, so finish has to wait for it, and finishWidgets runs once the whole element has
    // been accepted.
    buildChildren(element, node);
    addWidgets(element, attributes, node);
    attributes.finish();
    finishWidgets(node);
}

// Animators wait for a second pass, so that every child node exists by then, wherever the animator
// stands in the file.
void buildChildren(const Element& element, Node& node) {
    for (const Element& child : element.children) {
        if (child.name != "animator") build(child, addUnfinishedChild(node));
    }
    for (const Element& child : element.children) {
        if (child.name == "animator") addAnimator(child, node);
    }
}

// Settings that are left out keep the state's present scaling and camera. The reference and the
// camera size must be above zero because refreshView divides by them.
void readSettings(const Element& element, Scene& scene) {
    SceneState& state = scene.internals();
    Attributes attributes(element, &scene);
    const Vec2 reference = attributes.pair("reference", state.scaling.reference);
    if (reference.x <= 0 || reference.y <= 0) attributes.reject("reference");
    state.scaling.reference = reference;
    if (attributes.has("match")) state.scaling.match = attributes.number("match", 0);
    state.camera.size = attributes.number("camera", state.camera.size);
    if (state.camera.size <= 0) attributes.reject("camera");
    state.background = attributes.color("background", kBlack);
    state.glyphs = attributes.sprites("glyphs");
    state.orientation =
        attributes.choice("orientation", reference.x > reference.y ? Orientation::Landscape : Orientation::Portrait,
                          {{"portrait", Orientation::Portrait}, {"landscape", Orientation::Landscape}});
    attributes.finish();
    // Runs before any child is built, so that the nodes get their sizes from the new canvas.
    state.refreshView();
}

}  // namespace

void buildScene(Scene& scene, std::string_view xml) {
    SceneState& state = scene.internals();
    // Included files come from the scene's own bundle first and from the shared one only when they
    // are not found there.
    const Element element = state.file.read(state.name + ".xml", xml, [&state](const std::string& file) {
        const auto own = state.bundle ? state.bundle->file("scenes/" + file) : std::nullopt;
        return own || !state.sharedBundle ? own : state.sharedBundle->file("scenes/" + file);
    });
    readSettings(element, scene);
    // The root stays hidden while the tree grows, so the nodes come into view together once all of
    // them are built.
    scene.root().hide();
    buildChildren(element, scene.root());
    scene.root().show();
}

Node& buildNode(const Element& element, Node& parent) {
    Node& node = addUnfinishedChild(parent);
    try {
        build(element, node);
    } catch (...) {
        // Takes the half-built node out of the parent again before the caller sees the error.
        node.destroy();
        throw;
    }
    // Left until the node is complete, since addUnfinishedChild hands it over before it has any
    // content.
    refreshShown(node);
    return node;
}

}  // namespace mg
