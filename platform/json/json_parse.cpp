/*
 * Builds a Json straight from the library's parser events, without its own tree in between.
 * parse() checks the size and looks for NULs, then lets the library report what it reads to a
 * Builder. That keeps the containers still open on a stack: add() puts a finished value into the
 * innermost one, or into result when none is open, and close() hands on a finished container the
 * same way.
 */
#include <nlohmann/json.hpp>

#include "platform/json/json.h"

namespace mg {

// Receives the parser's events, whose names the library fixes.
class Json::Builder {
public:
    bool null() { return add(Json()); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(std::int64_t value) { return add(value); }
    // Kept as digits, since values from 2^63 up would turn negative in setInteger().
    bool number_unsigned(std::uint64_t value) { return addNumber(std::to_string(value)); }
    bool number_float(double, const std::string& digits) { return addNumber(digits); }
    bool string(std::string& text) { return add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    // Appends a member with a null value, which the next add() at this level fills in. A repeated
    // key is appended as well, and find() then takes the later.
    bool key(std::string& name) {
        std::vector<Member>& members = open_.back().members_;
        if (members.empty()) members.reserve(kUsualMembers);
        members.emplace_back().key = std::move(name);
        return true;
    }

    // The library's own message quotes the input, which may be a token or not text at all.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
        throw JsonError(fmt::format("invalid JSON at byte {}", position));
    }

    Json result;

private:
    static constexpr std::size_t kUsualMembers = 6;  // spares a small record three reallocations

    bool add(Json&& value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isArray()) {
            open_.back().items_.push_back(std::move(value));
        } else {
            open_.back().members_.back().value = std::move(value);
        }
        return true;
    }

    bool addNumber(std::string digits) {
        // Made as a text to take the digits over unchanged, then relabelled: 1.50 stays 1.50.
        Json number(std::move(digits));
        number.kind_ = Kind::Number;
        return add(std::move(number));
    }

    bool open(Json container) {
        if (open_.size() == kMaxDepth) throw JsonError("JSON is nested too deeply");
        open_.push_back(std::move(container));
        return true;
    }

    bool close() {
        // Taken off the stack before it is added, so that add() sees its parent on top.
        Json container = std::move(open_.back());
        open_.pop_back();
        return add(std::move(container));
    }

    std::vector<Json> open_;
};

Json Json::parse(std::string_view text) {
    if (text.size() > kMaxBytes) throw JsonError("JSON is too large");
    // The library would take a NUL for the end of the text.
    if (text.find('\0') != std::string_view::npos) throw JsonError("invalid JSON: it holds a NUL");
    Builder builder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    // A member of a local is not moved on return unless told to.
    return std::move(builder.result);
}

std::optional<Json> Json::tryParse(std::string_view text) {
    try {
        return parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace mg
