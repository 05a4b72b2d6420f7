/*
 * Turns typed text, keys and clicks into edits of one UTF-8 string, with the caret kept as a byte
 * offset. Edits by the user go through change(), which reports a difference to onChange, while
 * setText() goes straight to moveCaret(). That is the common end of both: it pushes the string to
 * the label, switches the placeholder and restarts the blink. Focus belongs to the scene: focus()
 * asks for it, and the flag falls only in focusLost(), where onEndEdit fires too.
 */
#include "platform/ui/input_field.h"

#include <utf8.h>

#include "platform/base/strings.h"
#include "platform/scene/engine.h"

namespace mg {
namespace {

constexpr double kBlinkSeconds = 1.06;
constexpr size_t kMaxBytes = 4096;  // bounds a paste into a field without a limit

// Continuation bytes have the form 10xxxxxx. In the two bytes C3 A9 of one letter, C3 masks to C0
// and counts, A9 masks to 80 and does not.
bool startsCodePoint(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) != 0x80;
}

bool isControl(char byte) {
    return static_cast<uint8_t>(byte) < 0x20 || byte == 0x7F;
}

}  // namespace

InputField::InputField(Node& node)
    : Touchable(node), label_(node.find<Text>("text")), placeholder_(node.tryFind("placeholder")) {
    setText(plainText(label_->text()));
}

void InputField::setText(std::string_view text) {
    text_ = text;
    moveCaret(text_.size());
}

void InputField::focus() {
    if (focused_ || !isInteractable() || !isShown()) return;
    scene().setKeyboardFocus(this, this);
    // The flag is set only once the scene confirms the focus, so a request that was not granted
    // leaves the field unfocused.
    if (scene().keyboardFocus() != this) return;
    focused_ = true;
    moveCaret(text_.size());
    onFocusGained();
}

void InputField::endEdit() {
    if (focused_) scene().setKeyboardFocus(nullptr, nullptr);
}

void InputField::focusLost() {
    if (!std::exchange(focused_, false)) return;
    moveCaret(text_.size());
    onEndEdit(std::string(text_));
}

bool InputField::accepts(std::string_view text) const {
    if (text.size() > kMaxBytes || (characterLimit > 0 && countCharacters(text) > characterLimit)) return false;
    if (content == Content::Any) return true;
    return text.find_first_not_of(content == Content::Digits ? "0123456789" : "0123456789.") == text.npos &&
           std::ranges::count(text, '.') <= 1;
}

// Tries one code point at a time against the whole resulting text, so a paste keeps what fits:
// under Digits, "12a3" types 123. The accepted pieces land in a single change().
void InputField::typeText(std::string_view typed) {
    std::string text = selectsAll_ ? "" : text_;
    size_t caret = selectsAll_ ? 0 : caret_;
    bool added = false;
    for (typed = typed.substr(0, kMaxBytes); !typed.empty();) {
        // Searching from the second byte makes every round consume something, even if the input
        // opens with a continuation byte. Such a piece, or a character split by the byte limit,
        // fails the validity check below.
        const size_t length = std::find_if(typed.begin() + 1, typed.end(), startsCodePoint) - typed.begin();
        std::string_view piece = typed.substr(0, length);
        typed.remove_prefix(length);
        if (piece == "\n" || piece == "\t") piece = " ";
        if (isControl(piece[0]) || !utf8::is_valid(piece.begin(), piece.end())) continue;

        if (accepts(text.insert(caret, piece))) {
            caret += piece.size();
            added = true;
        } else {
            text.erase(caret, piece.size());
        }
    }
    // If no piece was accepted, a selected text survives the refused key.
    if (added) change(std::move(text), caret);
}

void InputField::pressKey(Key key) {
    switch (key) {
        case Key::Backspace: return erase(characterBefore(caret_), caret_);
        case Key::Delete: return erase(caret_, characterAfter(caret_));
        case Key::Left: return moveCaret(selectsAll_ ? 0 : characterBefore(caret_));
        case Key::Right: return moveCaret(selectsAll_ ? text_.size() : characterAfter(caret_));
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(text_.size());
        case Key::Paste: return typeText(engine().host().clipboard());
        case Key::Back: return endEdit();
        case Key::SelectAll: selectsAll_ = !text_.empty(); return refresh();
        case Key::Enter: {
            // Copied before endEdit(), since an onEndEdit listener may replace text_; onSubmit
            // still reports what Enter was pressed on.
            const std::string submitted = text_;
            endEdit();
            return onSubmit(submitted);
        }
    }
}

size_t InputField::characterBefore(size_t offset) const {
    const std::string_view before = std::string_view(text_).substr(0, offset);
    return firstCharacters(before, std::max(countCharacters(before) - 1, 0)).size();
}

size_t InputField::characterAfter(size_t offset) const {
    return offset + firstCharacters(std::string_view(text_).substr(offset), 1).size();
}

void InputField::erase(size_t from, size_t to) {
    if (selectsAll_) return change("", 0);
    change(std::string(text_).erase(from, to - from), from);
}

// Listeners get a copy, since they may well set the text.
void InputField::change(std::string text, size_t caret) {
    const bool changed = text != text_;
    text_ = text;
    // The caret and label are settled before onChange, so a listener that calls setText() has the
    // last word.
    moveCaret(caret);
    if (changed) onChange(text);
}

void InputField::moveCaret(size_t offset) {
    caret_ = std::min(offset, text_.size());
    selectsAll_ = false;
    caretMovedAt_ = engine().clock().realTime;
    if (label_) label_->setLiteral(text_);
    if (placeholder_) placeholder_->setActive(text_.empty());
    refresh();
}

void InputField::refresh() {
    if (!label_) return;
    if (!focused_) return label_->setCaret({});
    // The label counts code points, caret_ counts bytes: after a one-byte and a two-byte letter,
    // offset 3 becomes index 2.
    const auto index = std::count_if(text_.begin(), text_.begin() + caret_, startsCodePoint);
    const bool lit = std::fmod(engine().clock().realTime - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
    label_->setCaret(Text::Caret{static_cast<int>(index), lit, selectsAll_});
}

void InputField::update(float) {
    if (focused_) refresh();
}

void InputField::handleClick() {
    if (!focused_ || !label_) return focus();
    size_t offset = 0;
    for (int index = label_->caretIndexAt(pressedAt_); index > 0 && offset < text_.size();) {
        const size_t next = characterAfter(offset);
        // A character may hold several code points. Walking by whole characters keeps the caret
        // from landing inside one: index 1 in a character of two ends up after it.
        index -= std::max<int>(std::count_if(text_.begin() + offset, text_.begin() + next, startsCodePoint), 1);
        offset = next;
    }
    moveCaret(offset);
}

void InputField::handleInteractable() {
    if (!isInteractable()) endEdit();
}

void InputField::copyTo(Node& clone) const {
    InputField& copy = clone.add<InputField>();
    copySettingsTo(copy);
    copy.characterLimit = characterLimit;
    copy.content = content;
    copy.setText(text_);
}

}  // namespace mg
