#pragma once

#include "platform/scene/keyboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace mg {

// Edits the text of its child "text", always literally, and shows its child "placeholder" while that is empty.
class InputField : public Touchable, public KeyboardTarget {
public:
    enum class Content { Any, Digits, Decimal };

    explicit InputField(Node& node);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);  // unfiltered, and without onChange
    bool isFocused() const { return focused_; }
    void focus();
    void endEdit();

    int characterLimit = 0;  // 0 is none
    Content content = Content::Any;

    Signal<> onFocusGained;
    Signal<const std::string&> onChange;
    Signal<const std::string&> onEndEdit;  // Enter, or a touch elsewhere
    Signal<const std::string&> onSubmit;   // Enter only, after onEndEdit

    void typeText(std::string_view typed) override;
    void pressKey(Key key) override;
    void focusLost() override;
    void update(float elapsed) override;
    void copyTo(Node& clone) const override;

protected:
    void handlePress(const Pointer& pointer) override { pressedAt_ = pointer.screen; }
    void handleClick() override;
    void handleInteractable() override;

private:
    bool accepts(std::string_view text) const;
    size_t characterBefore(size_t offset) const;
    size_t characterAfter(size_t offset) const;
    void erase(size_t from, size_t to);
    void change(std::string text, size_t caret);
    void moveCaret(size_t offset);
    void refresh();

    Ref<Text> label_;
    Ref<Node> placeholder_;
    std::string text_;
    size_t caret_ = 0;  // bytes before it
    bool selectsAll_ = false;
    bool focused_ = false;
    double caretMovedAt_ = 0;
    Vec2 pressedAt_;
};

}  // namespace mg
