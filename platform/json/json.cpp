/*
 * Writes JSON values out as text, and converts, searches, changes and compares them. A value has a
 * kind and three stores: text_ for a text's content or the spelling of a number or flag, items_
 * for an array, members_ for an object. Numbers stay digits until a conversion reads them through
 * readNumber(), so dump() can write them back unchanged. A conversion that does not fit ends in
 * failAs(), which throws JsonError.
 */
#include "platform/json/json.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace mg {
namespace {

// One shared null, so that operator[] has something to refer to where it finds nothing.
const Json& nullValue() {
    static const Json value;
    return value;
}

// T stays float for a float: 0.1f gives "0.1", where widening it first would give
// "0.10000000149011612".
template <class T>
std::string shortestForm(T number) {
    if (!std::isfinite(number)) throw JsonError("JSON cannot hold an infinite or undefined number");
    if (number == 0 && std::signbit(number)) return "-0.0";  // "-0" would be read as an integer, and lose its sign
    char digits[32];
    return {digits, std::to_chars(digits, digits + sizeof digits, number).ptr};
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Takes the text only as a whole: blanks around it and one leading plus are dropped, and anything
// left after the number gives no value. "+5" is 5, while "+-5", "5x" and "" are refused.
// from_chars also reads "inf" and "nan" as fractions, hence the check for a finite value.
template <class T>
std::optional<T> readNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

// Setting the bit 0x20 turns an ASCII capital into its small letter, so the second text must be in
// small letters.
bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
    return std::ranges::equal(text, lower, [](char a, char b) { return (a | 0x20) == b; });
}

void writeText(std::string& out, const std::string& text) {
    if (!utf8::is_valid(text.begin(), text.end())) throw JsonError("text is not valid UTF-8");
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Without the cast, a byte from 0x80 up would be negative where char is signed,
                // and be taken for a control character. Such bytes are parts of UTF-8 sequences
                // and go out as they are.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

// Defined here and not in the class, because members_ is a vector of Member, which is incomplete
// until after Json.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : kind_(Kind::Text), text_(text) {}
Json::Json(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Json::Json(std::string_view text) : kind_(Kind::Text), text_(text) {}
// A null text becomes a JSON null; an empty one that is not null stays a text.
Json::Json(const WireText& text) : kind_(text.isNull() ? Kind::Null : Kind::Text), text_(text) {}
Json::Json(float number) : kind_(Kind::Number), text_(shortestForm(number)) {}
Json::Json(double number) : kind_(Kind::Number), text_(shortestForm(number)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value can be replaced by one of its own parts.
Json& Json::operator=(Json other) noexcept {
    kind_ = other.kind_;
    text_.swap(other.text_);
    items_.swap(other.items_);
    members_.swap(other.members_);
    return *this;
}

void Json::setBool(bool value) {
    kind_ = Kind::Bool;
    text_ = value ? "true" : "false";
}

void Json::setInteger(std::int64_t value) {
    kind_ = Kind::Number;
    text_ = std::to_string(value);
}

Json Json::object() {
    Json json;
    json.kind_ = Kind::Object;
    return json;
}

Json Json::object(std::initializer_list<Member> members) {
    Json json = object();
    json.members_ = members;
    return json;
}

Json Json::array() {
    return array(std::vector<Json>());
}

Json Json::array(std::initializer_list<Json> items) {
    return array(std::vector<Json>(items));
}

Json Json::array(std::vector<Json> items) {
    Json json;
    json.kind_ = Kind::Array;
    json.items_ = std::move(items);
    return json;
}

// Names the kind and never the content, which may be a token.
void Json::failAs(std::string_view wanted) const {
    // In the order of Kind, whose value is the index.
    static constexpr const char* kNames[] = {"null", "a flag", "this number", "this text", "an array", "an object"};
    throw JsonError(fmt::format("cannot read {} as {}", kNames[static_cast<int>(kind_)], wanted));
}

WireText Json::asText() const {
    if (isNull()) return nullptr;
    if (isBool()) return asBool() ? "True" : "False";
    if (isArray() || isObject()) failAs("text");
    return text_;
}

int Json::asInt() const {
    const std::int64_t value = asInt64();
    if (!std::in_range<int>(value)) failAs("a 32-bit integer");
    return static_cast<int>(value);
}

// Whole digits are read directly, as a double would lose the last ones of large values. Other
// numbers go through a double: 2.5 gives 2, 3.5 gives 4 and 1e3 gives 1000.
std::int64_t Json::asInt64() const {
    if (const auto whole = readNumber<std::int64_t>(text_)) return *whole;
    if (isNumber()) {
        const double rounded = std::nearbyint(asDouble());
        // 2^63 itself does not fit, and casting it would be undefined.
        if (std::abs(rounded) < 0x1p63) return static_cast<std::int64_t>(rounded);
    }
    failAs("an integer");
}

float Json::asFloat() const {
    // Straight from the digits: rounding to a double first can end one bit off.
    if (const auto value = readNumber<float>(text_)) return *value;
    const double wide = asDouble();
    // readNumber() fails on numbers too small for a float as well as on those too large. 1e-50 may
    // become 0 here, but 1e50 throws.
    if (std::abs(wide) > 1) failAs("a 32-bit fraction");
    return static_cast<float>(wide);
}

double Json::asDouble() const {
    if (const auto value = readNumber<double>(text_)) return *value;
    failAs("a number");
}

bool Json::asBool() const {
    if (equalsIgnoringCase(trimmed(text_), "true")) return true;
    if (equalsIgnoringCase(trimmed(text_), "false")) return false;
    failAs("a flag");
}

// Only an object has members, so another kind gives no pointer instead of throwing. The pointer
// holds only until the members change.
const Json* Json::find(std::string_view key) const {
    // From the back: of two members with one key, the later holds.
    const auto found = std::find_if(members_.rbegin(), members_.rend(), [&](const Member& m) { return m.key == key; });
    return found == members_.rend() ? nullptr : &found->value;
}

const Json& Json::at(std::string_view key) const {
    if (const Json* value = find(key)) return *value;
    throw JsonError(fmt::format("missing key \"{}\"", key));
}

const Json& Json::at(std::size_t index) const {
    if (index >= items().size()) throw JsonError(fmt::format("no item {} in an array of {}", index, items_.size()));
    return items_[index];
}

Json& Json::at(std::string_view key) {
    return const_cast<Json&>(std::as_const(*this).at(key));
}

Json& Json::at(std::size_t index) {
    return const_cast<Json&>(std::as_const(*this).at(index));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = find(key);
    return value ? *value : nullValue();
}

const Json& Json::operator[](std::size_t index) const {
    return index < items_.size() ? items_[index] : nullValue();
}

std::size_t Json::size() const {
    return items_.size() + members_.size();
}

const std::vector<Json>& Json::items() const {
    if (!isArray()) failAs("an array");
    return items_;
}

const std::vector<Json::Member>& Json::members() const {
    if (!isObject()) failAs("an object");
    return members_;
}

// A known key keeps its place and gets the new value. Taking that by value lets a caller pass a
// part of this same object, which a growing vector would otherwise move away.
Json& Json::set(std::string_view key, Json value) {
    if (isNull()) kind_ = Kind::Object;
    if (!isObject()) failAs("an object");
    if (contains(key)) {
        at(key) = std::move(value);
    } else {
        members_.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

Json& Json::erase(std::string_view key) {
    // The key is copied because it may be a view of a member's own key, which erase_if overwrites
    // as it closes the gaps. Repeated keys go together.
    std::erase_if(members_, [key = std::string(key)](const Member& member) { return member.key == key; });
    return *this;
}

Json& Json::push(Json item) {
    if (isNull()) kind_ = Kind::Array;
    if (!isArray()) failAs("an array");
    items_.push_back(std::move(item));
    return *this;
}

std::string Json::dump(int indent) const {
    std::string out;
    write(out, indent, 0);
    return out;
}

// The depth is the container's own level: its children are indented one level more, and its
// closing bracket stands at the depth itself.
void Json::write(std::string& out, int indent, int depth) const {
    const auto newLine = [&](int level) {
        if (indent > 0) out.append("\n").append(static_cast<std::size_t>(indent) * level, ' ');
    };
    switch (kind_) {
        case Kind::Null: out += "null"; return;
        case Kind::Bool:
        case Kind::Number: out += text_; return;
        case Kind::Text: writeText(out, text_); return;
        case Kind::Array:
        case Kind::Object: break;
    }
    out += isArray() ? '[' : '{';
    for (std::size_t i = 0; i < size(); ++i) {
        if (i > 0) out += ',';
        newLine(depth + 1);
        if (isObject()) {
            writeText(out, members_[i].key);
            out += indent > 0 ? ": " : ":";
        }
        (isObject() ? members_[i].value : items_[i]).write(out, indent, depth + 1);
    }
    // An empty container stays [] or {} even when indented.
    if (!empty()) newLine(depth);
    out += isArray() ? ']' : '}';
}

bool operator==(const Json& a, const Json& b) {
    if (a.kind_ != b.kind_ || a.size() != b.size()) return false;
    // By value, so 1, 1.0 and 1e0 are equal though their texts differ.
    if (a.isNumber()) return readNumber<long double>(a.text_) == readNumber<long double>(b.text_);
    if (a.isArray()) return a.items_ == b.items_;
    // Nulls, flags and texts are decided by text_ and have no members to check. For an object
    // text_ is empty, and each member is looked up by its key.
    return a.text_ == b.text_ && std::ranges::all_of(a.members_, [&](const Json::Member& member) {
               const Json* other = b.find(member.key);
               return other && *other == member.value;
           });
}

std::ostream& operator<<(std::ostream& out, const Json& json) {
    return out << json.dump();
}

}  // namespace mg
