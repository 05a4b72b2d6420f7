/*
 * Makes bad data in two ways: a fixed list of payloads, and copies of a valid value that each have
 * one place changed. For the copies, spoiled() gives the replacements of a value as a whole and
 * then the changes within it. Those come from spoiledInside(), which calls spoiled() for each
 * member or for the first item, and puts every result back into a copy of the parent. The path
 * grows on the way down, so a name tells both the place and the change.
 */
#include "tests/support/junk.h"

#include <fmt/core.h>

#include <climits>

#include "platform/base/numbers.h"

namespace mg::test {
namespace {

constexpr size_t kOverlong = 300;

// Text that parses as a number gets numeric replacements as well, still as text.
bool holdsNumber(const Json& text) {
    try {
        parseDouble(text.asText());
        return true;
    } catch (const ParseError&) {
        return false;
    }
}

// What to put in this value's place.
std::vector<Junk> replacementsFor(const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Null: return {{"an object", Json::object()}, {"a number", -1}};
        case Json::Kind::Bool: return {{"null", {}}, {"a word", "maybe"}, {"flipped", !value.asBool()}};
        case Json::Kind::Number:
            return {{"null", {}},       {"a word", "many"},   {"zero", 0},           {"negative", -1},
                    {"too high", 1000}, {"largest", INT_MAX}, {"smallest", INT_MIN}, {"huge", 1e30}};
        case Json::Kind::Text: {
            std::vector<Junk> all = {{"null", {}}, {"a list", Json::array({1})}, {"empty", ""}, {"unknown", "<b>../?"}};
            if (holdsNumber(value))
                all.insert(all.end(), {{"negative", "-1"}, {"largest", "2147483647"}, {"huge", "1e30"}});
            return all;
        }
        case Json::Kind::Array: {
            // Filled up with copies of the first item, so that only the length is wrong: 3 items
            // become 300 by 297 copies. An empty list gets zeros, and one that already has 300
            // stays as it is.
            Json overlong = value;
            while (overlong.size() < kOverlong) overlong.push(value.empty() ? Json(0) : value.at(0));
            return {{"null", {}}, {"a number", 7}, {"empty", Json::array()}, {"overlong", overlong}};
        }
        case Json::Kind::Object: return {{"null", {}}, {"a number", 7}, {"empty", Json::object()}};
    }
    return {};
}

// Declared ahead because the two functions call each other. The recursion ends at plain values and
// at empty lists and objects.
std::vector<Junk> spoiledInside(const Json& value, const std::string& path);

std::vector<Junk> spoiled(const Json& value, const std::string& path) {
    std::vector<Junk> all = replacementsFor(value);
    for (Junk& junk : all) junk.name = path + " " + junk.name;
    for (Junk& junk : spoiledInside(value, path)) all.push_back(std::move(junk));
    return all;
}

std::vector<Junk> spoiledInside(const Json& value, const std::string& path) {
    std::vector<Junk> all;
    if (value.isObject()) {
        for (const auto& [key, member] : value.members()) {
            // At the top "score" stays "score"; under "players[0]" it becomes "players[0].score".
            const std::string name = path.empty() ? key : fmt::format("{}.{}", path, key);
            // Json(value) is a fresh copy for each variant, so changes never add up. {"a": true}
            // gives four: "a left out", "a null", "a a word" and "a flipped".
            all.push_back({name + " left out", Json(value).erase(key)});
            for (const Junk& junk : spoiled(member, name)) all.push_back({junk.name, Json(value).set(key, junk.data)});
        }
    } else if (value.isArray() && !value.empty()) {
        for (const Junk& junk : spoiled(value.at(0), path + "[0]")) {
            all.push_back({junk.name, value});
            all.back().data.at(0) = junk.data;
        }
    }
    return all;
}

}  // namespace

std::vector<Junk> junkPayloads() {
    using enum Junk::Form;
    // Entries that name no form get the default, AsTheGameSends, so their data is the text before
    // sealing.
    return {
        {"null", {}, Raw},
        {"the empty text", "", Raw},
        {"not Base64", "%%% not Base64 %%%", Raw},
        {"Base64 of no cipher text", "AAECAwQFBgcICQoLDA0ODw==", Raw},
        {"a bare number", 42, Raw},
        {"a bare object", Json::object({{"data", Json::array({1, 2})}}), Raw},
        {"sealed nothing", ""},
        {"sealed words", "not JSON"},
        {"sealed JSON, cut short", R"({"playerID":"pla)"},
        {"sealed null", "null"},
        {"a sealed empty object", "{}"},
        {"a sealed empty list", "[]"},
        {"a sealed list of nulls", "[null,null]"},
        {"a sealed flag", "true"},
        {"a sealed JSON text", R"("text")"},
        {"a sealed negative number", "-1"},
        {"a sealed huge number", "99999999999999999999999999"},
        {"a sealed infinite number", "1e999"},
        {"sealed deep nesting", std::string(5000, '[')},
    };
}

std::vector<Junk> mutationsOf(const Json& record) {
    // An object is never replaced as a whole, only spoiled inside. Any other record also gets
    // replacements for itself, such as "the record null".
    return record.isObject() ? spoiledInside(record, "") : spoiled(record, "the record");
}

}  // namespace mg::test
