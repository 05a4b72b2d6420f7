#pragma once

#include "platform/ui/controls.h"

namespace mg {

// Edits the text of its child "text", always literally, and shows its child "placeholder" while that is empty.
class InputField : public Touchable {
public:
    enum class Content { Any, Digits, Decimal };

    explicit InputField(Node& node);

    const std::string& text() const;
    void setText(std::string_view text);  // unfiltered, and without onChange
    bool isFocused() const;
    void focus();
    void endEdit();

    int characterLimit = 0;  // 0 is none
    Content content = Content::Any;

    Signal<> onFocusGained;
    Signal<const std::string&> onChange;
    Signal<const std::string&> onEndEdit;  // Enter, or a touch elsewhere
    Signal<const std::string&> onSubmit;   // Enter only, after onEndEdit
};

}  // namespace mg
