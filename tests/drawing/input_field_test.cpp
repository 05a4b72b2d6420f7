/*
 * Drives an input field through the engine, with taps, typed text and keys, and checks its text,
 * its events and what is drawn. The field is centred and 160 wide, so it spans pixels 20 to 180.
 * Focus comes first, by a tap or focus(), as text typed without it goes nowhere.
 */
#include "platform/ui/input_field.h"

#include "stage.h"

namespace mg::test {
namespace {

class Typing : public testing::Test {
protected:
    void type(std::string_view text, std::initializer_list<Key> keys = {}) {
        stage.engine.typeText(text);
        for (const Key key : keys) stage.engine.pressKey(key);
        stage.paint();
    }

    Stage stage{R"(<input id="field" size="160 40">
        <text id="text" anchor="fill" font="20" text-align="left"/><text id="placeholder" text="Say"/></input>)"};
    // Declared after stage, which must be built before the field can be looked up in it.
    InputField& field = stage.find<InputField>("field");
};

TEST_F(Typing, EditsWholeCharactersAndShowsThemLiterally) {
    stage.tap({100, 100});
    // The invalid byte and the control character are dropped. Backspace takes the Hindi syllable
    // whole and Left steps over the thumb with its skin tone; then x goes in before the thumb,
    // Delete removes the thumb, and Backspace at the start does nothing.
    type("<b>👍🏽कि\xFF\x07", {Key::Backspace, Key::Left});
    type("x", {Key::Delete, Key::Home, Key::Backspace});
    EXPECT_EQ(field.text(), "<b>x");
    EXPECT_EQ(plainText(stage.find<Text>("text").text()), "<b>x");
    EXPECT_FALSE(stage.find<Text>("placeholder").isShown());

    // The caret was left at the start; a tap to the right of the text puts it at the end.
    stage.tap({170, 100});
    type("!");
    EXPECT_EQ(field.text(), "<b>x!");
    type("", {Key::SelectAll, Key::Backspace});
    EXPECT_TRUE(stage.find<Text>("placeholder").isShown());
}

TEST_F(Typing, FiltersAndLimitsWhatIsPasted) {
    stage.clipboardText = "₹1,2.3.4 567";
    field.characterLimit = 5;
    field.focus();
    using enum InputField::Content;
    // Filtering comes before the limit: Digits leaves 1234567, cut to 12345. Decimal keeps only
    // the first point. The limit counts characters, not bytes, as ₹ takes three bytes.
    for (const auto& [content, expected] : {std::pair{Any, "₹1,2."}, {Digits, "12345"}, {Decimal, "12.34"}}) {
        field.content = content;
        type("", {Key::SelectAll, Key::Paste});
        EXPECT_EQ(field.text(), expected);
    }
}

TEST_F(Typing, TellsItsListenersInOrder) {
    std::string heard;
    field.onFocusGained.add([&] { heard += "focus "; });
    field.onChange.add([&](const std::string& text) { heard += "change:" + text + " "; });
    field.onEndEdit.add([&](const std::string& text) {
        // Clearing the field here must neither raise a change event nor alter the text that
        // onSubmit gets afterwards.
        field.setText("");
        heard += "end:" + text + " ";
    });
    field.onSubmit.add([&](const std::string& text) { heard += "submit:" + text + " "; });

    stage.tap({100, 100});
    type("hi", {Key::Enter});
    type("lost");
    stage.tap({100, 100});
    stage.tap({5, 5});
    EXPECT_EQ(heard, "focus change:hi end:hi submit:hi focus end: ");
}

TEST_F(Typing, ALongTextScrollsInsteadOfShrinking) {
    field.focus();
    type("a message that is a good deal wider than its field");
    const Rect ink = inkBounds(stage.shoot());
    EXPECT_EQ(stage.find<Text>("text").fittedFontSize(), 20);
    EXPECT_GE(ink.min.x, 18);
    // The caret is at the end, so the end of the text must be the part in view, against the right
    // edge.
    EXPECT_NEAR(ink.max.x, 180, 1);
}

}  // namespace
}  // namespace mg::test
