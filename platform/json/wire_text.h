#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace mg {

// Text that can be null on the wire. It starts out null, and is otherwise used like any string: null reads as empty.
class WireText : public std::string {
public:
    WireText() = default;
    WireText(std::nullptr_t) {}
    WireText(std::string text) : std::string(std::move(text)), unset_(false) {}
    WireText(std::string_view text) : std::string(text), unset_(false) {}
    WireText(const char* text) : std::string(text), unset_(false) {}

    bool isNull() const { return unset_ && empty(); }
    const std::string& str() const { return *this; }
    // The fallback stands in for null only, not for the empty text.
    std::string valueOr(std::string_view fallback) const { return isNull() ? std::string(fallback) : str(); }

private:
    bool unset_ = true;
};

}  // namespace mg

template <>
struct fmt::formatter<mg::WireText> : fmt::formatter<fmt::string_view> {
    template <class Context>
    auto format(const mg::WireText& text, Context& context) const {
        return fmt::formatter<fmt::string_view>::format({text.data(), text.size()}, context);
    }
};
