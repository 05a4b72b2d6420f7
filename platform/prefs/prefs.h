#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace mg {

class Log;

// The player's preferences. Every change is stored at once and atomically; a damaged file gives the defaults.
class Prefs {
public:
    Prefs(std::string file, Log& log);

    bool has(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setText(std::string_view key, std::string_view value);
    void remove(std::string_view key);

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void load(std::string_view bytes);
    void save() const;

    std::string file_;
    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace mg
