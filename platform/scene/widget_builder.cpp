/*
 * Turns one scene element into components on a node. addWidgets looks the element's name up in
 * kKinds, checks for the child that the row requires, and calls the row's function, which reads
 * attributes and adds the components. Layout and trigger are handled after that, on their own, so
 * they combine with any kind. Where a component or its style has a starting value of its own, that
 * value is often passed as the fallback, so the default is kept there and not here.
 */
#include <fmt/format.h>

#include "platform/scene/attributes.h"
#include "platform/scene/scene_builder.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/line.h"
#include "platform/ui/particles.h"
#include "platform/ui/text.h"
#include "platform/ui/trigger.h"

namespace mg {
namespace {

void addImage(Attributes& attributes, Node& node) {
    Image& image = node.add<Image>();
    image.setSprite(attributes.sprite("sprite"));
    image.setColor(attributes.color("color", kWhite));
    image.setFillAmount(attributes.number("amount", 1));
    Image::Style& style = image.style;
    // Written only when the attribute is present, so that the style otherwise keeps its initial
    // bottomColor and does not become white.
    if (attributes.has("bottom-color")) style.bottomColor = attributes.color("bottom-color", kWhite);
    style.fill = attributes.choice("fill", Fill::None,
                                   {{"left", Fill::Left},
                                    {"right", Fill::Right},
                                    {"bottom", Fill::Bottom},
                                    {"top", Fill::Top},
                                    {"clockwise", Fill::Clockwise},
                                    {"counter-clockwise", Fill::CounterClockwise}});
    style.keepAspect = attributes.flag("keep-aspect");
    style.round = attributes.flag("round");
    style.tiled = attributes.flag("tiled");
    style.additive = attributes.flag("additive");
    // The style's present value is the fallback, so an absent attribute changes nothing.
    style.sliceScale = attributes.number("slice-scale", style.sliceScale);
}

// The style is filled in apart from the component and handed over whole through setStyle, unlike
// addImage, which writes into the component's style directly.
void addText(Attributes& attributes, Node& node) {
    // Turns a fraction into an alignment: 0 gives Start, exactly 0.5 gives Center and 1 gives End.
    // A half is exact in a float, so the default of 0.5 does land on Center.
    const auto alignment = [](float fromStart) {
        return fromStart < 0.5f ? Text::Align::Start : fromStart > 0.5f ? Text::Align::End : Text::Align::Center;
    };
    Text::Style style;
    style.fontSize = attributes.number("font", style.fontSize);
    style.minFontSize = attributes.number("min-font", style.minFontSize);
    style.bold = attributes.flag("bold");
    style.wrap = attributes.flag("wrap");
    const Vec2 side = attributes.side("text-align", {0.5f, 0.5f});
    style.horizontal = alignment(side.x);
    // The vertical fraction runs the other way: a side.y of 1 becomes 0 and so Start, while 0
    // becomes 1 and so End.
    style.vertical = alignment(1 - side.y);
    style.lineSpacing = attributes.number("line-spacing", style.lineSpacing);
    style.shadow = attributes.color("shadow", style.shadow);
    style.outline = attributes.color("outline", style.outline);
    style.outlineWidth = attributes.number("outline-width", style.outlineWidth);
    style.firstGlyph = static_cast<int>(attributes.number("first-glyph", 0));
    Text& text = node.add<Text>();
    text.setStyle(style);
    text.setColor(attributes.color("color", kWhite));
    text.setText(attributes.text("text").value_or(""));
}

// Shared by the interactive kinds. Extra arguments go to the control's constructor, and the
// reference returned lets the caller set what only its own kind has.
template <class Control, class... Args>
Control& addControl(Attributes& attributes, Node& node, Args... args) {
    // Either attribute alone brings in an image. With neither there is no Image, and the other
    // image attributes, such as fill or tiled, are not read.
    if (attributes.has("sprite") || attributes.has("color")) addImage(attributes, node);
    Control& control = node.add<Control>(args...);
    control.setInteractable(attributes.flag("interactable", true));
    control.margin = attributes.insets("margin");
    return control;
}

void addSlider(Attributes& attributes, Node& node) {
    Slider& slider = addControl<Slider>(attributes, node);
    // The range has to be set before the value, because a slider without a value attribute starts
    // at the minimum that it reports.
    slider.setRange(attributes.number("min", 0), attributes.number("max", 1));
    slider.setWholeNumbers(attributes.flag("whole"));
    slider.setValue(attributes.number("value", slider.min()));
}

void addScrollView(Attributes& attributes, Node& node) {
    using enum ScrollView::Direction;
    // The direction is passed on as a constructor argument, as addControl makes the ScrollView
    // itself.
    addControl<ScrollView>(
        attributes, node,
        attributes.choice("direction", Vertical, {{"vertical", Vertical}, {"horizontal", Horizontal}}));
}

void addInputField(Attributes& attributes, Node& node) {
    using enum InputField::Content;
    InputField& field = addControl<InputField>(attributes, node);
    field.characterLimit = attributes.integer("limit", 0);
    field.content = attributes.choice("content", Any, {{"any", Any}, {"digits", Digits}, {"decimal", Decimal}});
}

void addLine(Attributes& attributes, Node& node) {
    Line& line = node.add<Line>();
    const std::vector<float> numbers = attributes.numbers("points");
    // The loop below takes numbers two at a time as x and y, so the count must be even: with five,
    // i = 4 would reach for a sixth. An empty list passes and adds no points.
    if (numbers.size() % 2 != 0) attributes.reject("points");
    for (size_t i = 0; i < numbers.size(); i += 2) line.points.push_back({numbers[i], numbers[i + 1]});
    // One attribute carries both widths, the start first. The line's own two are the fallback.
    const Vec2 widths = attributes.pair("width", {line.startWidth, line.endWidth});
    line.startWidth = widths.x;
    line.endWidth = widths.y;
    line.color = attributes.color("color", line.color);
    line.dash = attributes.number("dash", line.dash);
}

void addParticles(Attributes& attributes, Node& node) {
    Particles::Style& style = node.add<Particles>().style;
    style.sprite = attributes.sprite("sprite");
    // An empty list leaves the style's own colors in place.
    if (auto colors = attributes.colors("colors"); !colors.empty()) style.colors = std::move(colors);
    style.burst = attributes.integer("burst", style.burst);
    style.rate = attributes.number("rate", style.rate);
    style.life = attributes.pair("life", style.life);
    style.speed = attributes.pair("speed", style.speed);
    style.angle = attributes.pair("angle", style.angle);
    style.size = attributes.pair("particle-size", style.size);
    style.spin = attributes.pair("particle-spin", style.spin);
    style.gravity = attributes.pair("gravity", style.gravity);
    style.endScale = attributes.number("end-scale", style.endScale);
    style.additive = attributes.flag("additive", style.additive);
    style.trail = attributes.flag("trail", style.trail);
    style.autoplay = attributes.flag("autoplay", style.autoplay);
}

// Runs for an element of any kind that has a layout attribute. The fields for columns and cells
// are read whatever the kind of layout, and the style is complete before the component receives
// it.
void addLayout(Attributes& attributes, Node& node) {
    using enum Layout::Kind;
    Layout::Style style;
    style.kind = attributes.choice("layout", Row, {{"row", Row}, {"column", Column}, {"grid", Grid}});
    style.spacing = attributes.pair("spacing");
    style.padding = attributes.insets("padding");
    style.align = attributes.side("align", style.align);
    style.reverse = attributes.flag("reverse");
    style.stretch = attributes.flag("stretch");
    style.columns = attributes.integer("columns", style.columns);
    style.cellSize = attributes.pair("cell", style.cellSize);
    node.add<Layout>().setStyle(style);
}

// One row of the element table. The function is a plain pointer, so a lambda used here cannot
// capture anything.
struct Kind {
    std::string_view element;
    void (*add)(Attributes&, Node&);
    // Name of a child that must be found on the node before add runs. Empty asks for none.
    std::string_view requiredChild = {};
};

// A new element needs only a row here. The lambdas adapt addControl, whose return type does not
// match the pointer. The node row adds nothing by itself, yet such an element can still have a
// layout or a trigger.
constexpr Kind kKinds[] = {
    {"node", [](Attributes&, Node&) {}},
    {"image", addImage},
    {"text", addText},
    {"touch", [](Attributes& attributes, Node& node) { addControl<Touchable>(attributes, node); }},
    {"button", [](Attributes& attributes, Node& node) { addControl<Button>(attributes, node); }},
    {"toggle",
     [](Attributes& attributes, Node& node) { addControl<Toggle>(attributes, node).setOn(attributes.flag("on")); }},
    {"slider", addSlider},
    {"scroll", addScrollView, "content"},
    {"input", addInputField, "text"},
    {"line", addLine},
    {"particles", addParticles},
};

}  // namespace

void addWidgets(const Element& element, Attributes& attributes, Node& node) {
    const Kind* kind = std::ranges::find(kKinds, element.name, &Kind::element);
    // The search gives the end of the table for an unknown name. The code below dereferences kind,
    // so it depends on fail not returning.
    if (kind == std::end(kKinds)) element.fail(fmt::format("unknown element <{}>", element.name));
    // The child is looked up on the node, so children have to be in place before this call:
    // "content" for a scroll and "text" for an input.
    if (!kind->requiredChild.empty() && !node.tryFind(kind->requiredChild)) {
        element.fail(fmt::format("<{}> needs a child \"{}\"", element.name, kind->requiredChild));
    }
    kind->add(attributes, node);
    if (attributes.has("layout")) addLayout(attributes, node);
    if (const auto tag = attributes.text("trigger")) node.add<Trigger>().tag = *tag;
}

}  // namespace mg
