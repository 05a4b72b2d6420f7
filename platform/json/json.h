#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/wire_text.h"

namespace mg {

// Bad syntax, a missing key, or a value that cannot be converted.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any JSON value. Objects keep the order of their keys, and fractions the digits they were written with.
class Json {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };
    struct Member;  // {key, value}

    static constexpr std::size_t kMaxBytes = 8 << 20;
    static constexpr std::size_t kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(const WireText& text);
    // Written in the shortest form that reads back bit for bit. Infinity and NaN throw.
    Json(float number);
    Json(double number);
    template <std::integral T>
    Json(T value) : Json() {
        if constexpr (std::same_as<T, bool>) {
            setBool(value);
        } else {
            setInteger(static_cast<std::int64_t>(value));
        }
    }
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    static Json object();
    static Json object(std::initializer_list<Member> members);  // Json::object({{"a", 1}, {"b", "two"}})
    static Json array();
    static Json array(std::initializer_list<Json> items);
    static Json array(std::vector<Json> items);

    static Json parse(std::string_view text);
    static std::optional<Json> tryParse(std::string_view text);
    // On one line, or indented by that many blanks a level. Throws on text that is not UTF-8.
    std::string dump(int indent = 0) const;

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    // A number gives its digits, a flag "True" or "False", null a null text. Arrays and objects throw.
    WireText asText() const;
    // These take a number, or a text that holds one. Anything else throws, as does a value out of range.
    // For an integer, a number with a fraction is rounded (half to even); a text must hold a whole number.
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    // A flag, or "true" or "false" in any letter case.
    bool asBool() const;

    // Looking up. at() throws where there is no such member or item; find() gives no pointer; [] gives a null value.
    const Json& at(std::string_view key) const;
    Json& at(std::string_view key);
    const Json& at(std::size_t index) const;
    Json& at(std::size_t index);
    const Json* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    // Items of an array or members of an object; 0 for anything else.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // These throw on a value of another kind: `for (const Json& item : array)`, `for (auto& [key, value] : members())`.
    const std::vector<Json>& items() const;
    const std::vector<Member>& members() const;
    const Json* begin() const { return items().data(); }
    const Json* end() const { return items().data() + items_.size(); }

    // Changing. A null value becomes an object or an array as needed. Each returns this value.
    Json& set(std::string_view key, Json value);
    Json& erase(std::string_view key);
    Json& push(Json item);

    // Numbers compare by value, objects whatever the order of their keys.
    friend bool operator==(const Json& a, const Json& b);
    friend std::ostream& operator<<(std::ostream& out, const Json& json);

private:
    class Builder;

    void setBool(bool value);
    void setInteger(std::int64_t value);
    void write(std::string& out, int indent, int depth) const;
    [[noreturn]] void failAs(std::string_view wanted) const;

    Kind kind_ = Kind::Null;
    std::string text_;  // a text's content, or how a number or flag is written
    std::vector<Json> items_;
    std::vector<Member> members_;
};

struct Json::Member {
    std::string key;
    Json value;
};

// For test frameworks, which would otherwise print a value as a container.
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json;
}

}  // namespace mg
