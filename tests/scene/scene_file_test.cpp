/*
 * Checks how scene text becomes nodes: templates, repeats, palettes and includes are expanded
 * first, and any fault surfaces as a SceneError with its place. Opening a faulty scene keeps the
 * one already open, and a template that fails halfway leaves nothing behind. Most tests go through
 * the engine, while the include test reads elements directly with a callback in place of files.
 */
#include "platform/scene/scene_file.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stage.h"

namespace mg::test {
namespace {

using SceneFiles = Stage;

// Seat has no parameter called tint, so the attribute passes to its root, Panel, which does. The
// child written inside a Seat likewise ends up in Panel's slot, after the text.
TEST_F(SceneFiles, TemplatesTakeParametersAttributesAndChildren) {
    open(R"(
      <palette primary="#000000" accent="@primary/0.5"/>
      <template name="Panel" tint="@primary" icon="">
        <image color="{tint}" sprite="{icon}" size="300 120"><node id="body"><slot/></node><node id="frame"/></image>
      </template>
      <template name="Seat" who="nobody" label="{who}!">
        <Panel id="seat" pos="1 2"><text id="name" text="{label} {{x}"/></Panel>
      </template>
      <repeat count="2" from="1" var="n">
        <Seat id="seat{n}" who="P{n}" tint="@accent" pos="{(n-2)*320} {floor(7/2) % 2 - -n}"><node id="extra{n}"/></Seat>
      </repeat>
      <palette primary="#FF0000"/>)");
    // For n = 1 the first part is (1-2)*320 = -320, and the second is 3 % 2 - -1 = 2.
    EXPECT_EQ(node("seat1").position(), (Vec2{-320, 2}));
    // The doubled brace stands for a single literal one, so {x} is not looked up as a parameter.
    EXPECT_EQ(get<Text>("seat2/body/name").text(), "P2! {x}");
    // The accent follows the later palette, since colours are resolved after all palettes are
    // read.
    EXPECT_EQ(get<Image>("seat2").color(), kRed.withAlpha(0.5f));
    EXPECT_EQ(node("seat2/body").child(1).id(), "extra2");

    Node& made = node("seat1").instantiate("Seat");
    EXPECT_EQ(made.find<Text>("name").text(), "nobody! {x}");
    EXPECT_EQ(made.get<Image>().color(), scene().color("primary"));
    EXPECT_TRUE(made.find("frame").isShown());
}

TEST_F(SceneFiles, EachLibraryIsPastedOnce) {
    SceneFile file;
    const Element root = file.read(
        "main.xml", "<scene><include file='a'/><Key/><include file='a'/></scene>",
        [](auto&) { return "<library><include file='a'/><node/><template name='Key'><button/></template></library>"; });
    // One plain node from the library and one button from the use of Key.
    ASSERT_EQ(root.children.size(), 2);
    EXPECT_EQ(root.children[1].name, "button");
}

TEST_F(SceneFiles, FaultsNameTheLineAndLeaveTheOpenScene) {
    const std::pair<std::string, std::string> cases[] = {
        {"<nod/>", "unknown element <nod>"},
        {"<node colour='red'/>", "no attribute colour"},
        {"<node pos='1 2 3'/>", "pos=\"1 2 3\""},
        {"<node anchor='middle'/>", "anchor=\"middle\""},
        {"<node pos='{1/0}'/>", "cannot work out {1/0}"},
        {"<node id='{who}'/>", "no parameter \"who\""},
        {"<image color='@none'/>", "@none"},
        {"<image sprite='none'/>", "no sprite \"none\""},
        {"<include file='none.xml'/>", "no file \"none.xml\""},
        {"<scroll/>", "needs a child \"content\""},
        {"<text>hello</text>", "text attribute"},
        {"<node></image>", "mismatch"},
        {"<template name='A'><node><A/></node></template><A/>", "uses itself"},
        {"<repeat count='9999'><repeat count='9999'><repeat count='0'/></repeat></repeat>", "too many"},
        {"<node><animator initial='idle'/></node>", "no state \"idle\""},
    };
    const Scene* before = &open();
    for (const auto& [xml, problem] : cases) {
        const std::string file = "\n<button/>\n" + xml;  // a lambda may not capture a structured binding everywhere
        EXPECT_THAT([&] { open(file); },
                    testing::ThrowsMessage<SceneError>(testing::AllOf(HasSubstr("text.xml:3: "), HasSubstr(problem))));
    }
    EXPECT_EQ(engine.scene(), before);
}

TEST_F(SceneFiles, AFaultyTemplateLeavesNoHalfMadeNode) {
    // The unknown element goes unnoticed here, because a template's body is only built when it is
    // used.
    Node& root = open("<template name='Bad'><node><button/><nod/></node></template>").root();
    EXPECT_THROW(root.instantiate("Bad"), SceneError);
    EXPECT_THROW(root.instantiate("Unknown"), SceneError);
    EXPECT_EQ(root.childCount(), 0);
}

}  // namespace
}  // namespace mg::test
