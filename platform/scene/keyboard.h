#pragma once

#include <string_view>

namespace mg {

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Paste, SelectAll, Back };

// What typing goes to; see Scene::setKeyboardFocus. Key::Back never arrives: it ends the focus.
class KeyboardTarget {
public:
    virtual void typeText(std::string_view text) = 0;
    virtual void pressKey(Key key) = 0;
    virtual void focusLost() = 0;

protected:
    ~KeyboardTarget() = default;
};

}  // namespace mg
