#pragma once

// Records: plain structs whose members are their JSON keys.
//
//     struct SkipsData {
//         WireText playerID;
//         int skipChances = 0;
//     };
//     MG_RECORD(SkipsData, playerID, skipChances)
//
// MG_RECORD stands in the struct's own namespace and lists the members in the order they are written. A trailing
// underscore is not part of the key, so `default_` is "default". A member is a bool, an integer, an enum (as its
// number), float, double, std::string, WireText, Json (passed through), another record, or a std::optional,
// std::vector or std::map<std::string, T> of these.
//
// Reading ignores unknown keys, leaves a member at its default where its key is absent, and converts as Json::asInt()
// and its kin do. Null empties a text, list, map or optional and leaves a nested record at its default; for a number or
// a flag it is an error. Errors are JsonError and name the member.

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/json.h"

namespace mg {
namespace record {

// There are hundreds of records, so each costs only a list of these; the loops over them are compiled once.
struct Field {
    std::string_view name;
    void* member;
    Json (*write)(const void* member);
    void (*read)(const Json& json, void* member);
};

// One pass over a record's fields: from `source` where there is one, otherwise into `target`.
struct Pass {
    const Json* source = nullptr;
    Json target = Json::object();

    void operator()(std::initializer_list<Field> fields);
};

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;
template <class T>
constexpr bool kIsMap = false;
template <class T, class Order>
constexpr bool kIsMap<std::map<std::string, T, Order>> = true;
template <class T>
constexpr bool kIsScalar = std::is_arithmetic_v<T> || std::is_base_of_v<std::string, T> || std::is_same_v<T, Json>;

[[noreturn]] void failOutOfRange();

template <class T>
Json write(const void* member) {
    const T& value = *static_cast<const T*>(member);
    if constexpr (kIsScalar<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (kIsOptional<T>) {
        return value ? write<typename T::value_type>(&*value) : Json();
    } else if constexpr (kIsList<T>) {
        Json list = Json::array();
        for (const typename T::value_type& item : value) list.push(write<typename T::value_type>(&item));
        return list;
    } else if constexpr (kIsMap<T>) {
        Json map = Json::object();
        for (const auto& [key, item] : value) map.set(key, write<typename T::mapped_type>(&item));
        return map;
    } else {
        Pass pass;
        visitRecordFields(const_cast<T&>(value), pass);  // not found? The type lacks its MG_RECORD.
        return std::move(pass.target);
    }
}

template <class T>
void read(const Json& json, void* member) {
    T& value = *static_cast<T*>(member);
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_base_of_v<std::string, T>) {
        value = json.asText();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.asBool();
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.asFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = json.asDouble();
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t number = json.asInt64();
        if (!std::in_range<T>(number)) failOutOfRange();
        value = static_cast<T>(number);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        read<decltype(number)>(json, &number);
        value = static_cast<T>(number);
    } else if constexpr (kIsOptional<T>) {
        value.reset();
        if (!json.isNull()) read<typename T::value_type>(json, &value.emplace());
    } else if constexpr (kIsList<T>) {
        value.clear();
        if (json.isNull()) return;
        for (const Json& source : json) {
            typename T::value_type item{};
            read<typename T::value_type>(source, &item);
            value.push_back(std::move(item));
        }
    } else if constexpr (kIsMap<T>) {
        value.clear();
        if (json.isNull()) return;
        for (const auto& [key, source] : json.members()) read<typename T::mapped_type>(source, &value[key]);
    } else if (!json.isNull()) {
        Pass pass{&json};
        visitRecordFields(value, pass);
    }
}

// Throws where the text is no JSON, or is null: a payload must hold something.
Json parsePayload(std::string_view text);

}  // namespace record

// These four take a record, or anything else that can be a record's member, such as a list of records.
template <class T>
Json toJson(const T& value) {
    return record::write<T>(&value);
}

template <class T>
T fromJson(const Json& json) {
    T value{};
    record::read<T>(json, &value);
    return value;
}

template <class T>
std::string writeRecord(const T& value) {
    return toJson(value).dump();
}

template <class T>
T parseRecord(std::string_view text) {
    return fromJson<T>(record::parsePayload(text));
}

}  // namespace mg

#define MG_RECORD(Type, ...)                                                                                      \
    [[maybe_unused]] inline void visitRecordFields([[maybe_unused]] Type& mgRecord, ::mg::record::Pass& mgPass) { \
        mgPass({__VA_OPT__(MG_RECORD_RESCAN(MG_RECORD_FIELDS(__VA_ARGS__)))});                                    \
    }

// A macro cannot call itself, but each rescan lets it take one more member: some eighty in all.
#define MG_RECORD_FIELDS(name, ...)                                        \
    {#name, &mgRecord.name, &::mg::record::write<decltype(mgRecord.name)>, \
     &::mg::record::read<decltype(mgRecord.name)>},                        \
        __VA_OPT__(MG_RECORD_AGAIN MG_RECORD_CALL(__VA_ARGS__))
#define MG_RECORD_AGAIN() MG_RECORD_FIELDS
#define MG_RECORD_CALL ()
#define MG_RECORD_RESCAN(...) \
    MG_RECORD_RESCAN16(MG_RECORD_RESCAN16(MG_RECORD_RESCAN16(MG_RECORD_RESCAN16(__VA_ARGS__))))
#define MG_RECORD_RESCAN16(...) MG_RECORD_RESCAN4(MG_RECORD_RESCAN4(MG_RECORD_RESCAN4(MG_RECORD_RESCAN4(__VA_ARGS__))))
#define MG_RECORD_RESCAN4(...) MG_RECORD_RESCAN1(MG_RECORD_RESCAN1(MG_RECORD_RESCAN1(MG_RECORD_RESCAN1(__VA_ARGS__))))
#define MG_RECORD_RESCAN1(...) __VA_ARGS__
