/*
 * Holds the preferences in a map, reads the whole file once in the constructor and writes the
 * whole file again after each real change. save() joins the fields made by field() and puts their
 * checksum in front; load() takes them apart in the same order with takeField(). Errors in reading
 * or writing end in a log warning, not in an exception to the caller.
 */
#include "platform/prefs/prefs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/base/log.h"
#include "platform/base/numbers.h"

// The file is a row of fields, each "<length>:<bytes>\n": a checksum of all that follows, then kind, key and value of
// every preference.
namespace mg {
namespace {

// "int" becomes "3:int\n". As the length comes first, the bytes may themselves hold colons or line
// ends.
std::string field(std::string_view bytes) {
    return fmt::format("{}:{}\n", bytes.size(), bytes);
}

// Cuts the first field off `bytes` and returns a view into the same buffer: "3:int\n1:7\n" gives
// "int" and leaves "1:7\n".
std::string_view takeField(std::string_view& bytes) {
    const size_t colon = bytes.find(':');
    if (colon == std::string_view::npos) throw ParseError("a field has no length");
    const size_t size = parseInt(bytes.substr(0, colon));
    bytes.remove_prefix(colon + 1);
    // Equality fails too, since the line end must follow: "3:int" without it has 3 bytes left for
    // a size of 3.
    if (size >= bytes.size()) throw ParseError("a field is cut short");
    const std::string_view taken = bytes.substr(0, size);
    bytes.remove_prefix(size + 1);
    return taken;
}

std::string checksum(std::string_view bytes) {
    uint32_t hash = 2166136261u;  // FNV-1a
    // The unsigned type keeps bytes above 127 from being sign-extended, and the product is meant
    // to wrap at 32 bits.
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 16777619u;
    return fmt::format("{:08x}", hash);
}

// The old file stays whole until the new one is on the disk.
bool replaceFile(const std::string& path, std::string_view bytes) {
    // If the directory is missing after this, open() below fails and reports it.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const std::string draft = path + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    // The data must reach the disk before the rename, or a power cut could leave the real name on
    // an incomplete file. A short write counts as failure.
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fdatasync(file) == 0;
    // close() stands first so that the descriptor is released even when writing failed.
    return close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace

Prefs::Prefs(std::string file, Log& log) : file_(std::move(file)), log_(log) {
    std::ifstream stored(file_, std::ios::binary);
    // No file yet is normal and gives the defaults without a warning.
    if (!stored) return;
    try {
        load(std::string(std::istreambuf_iterator<char>(stored), {}));
    } catch (const std::exception&) {
        // load() fills the map as it goes, so a late error would leave some of the values behind.
        values_.clear();
        log_.warning("The preferences file is damaged; the defaults apply");
    }
}

template <class T>
const T* Prefs::find(std::string_view key) const {
    const auto found = values_.find(key);
    // A value of the other type gives null as well, so getInt() on a text returns its fallback
    // although has() is true.
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Prefs::has(std::string_view key) const {
    return values_.contains(key);
}

int Prefs::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

std::string Prefs::getText(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::setInt(std::string_view key, int value) {
    set(key, value);
}

void Prefs::setText(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Prefs::remove(std::string_view key) {
    if (values_.erase(std::string(key))) save();
}

void Prefs::set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // Saves a disk write. The type counts in the comparison: replacing the number 1 by the text
    // "1" is a change.
    if (found != values_.end() && found->second == value) return;
    values_[std::string(key)] = std::move(value);
    save();
}

void Prefs::load(std::string_view bytes) {
    const std::string_view expected = takeField(bytes);
    // takeField() has already moved `bytes` past the checksum, so what remains is just what it
    // covers.
    if (expected != checksum(bytes)) throw ParseError("the checksum differs");
    while (!bytes.empty()) {
        const bool isInt = takeField(bytes) == "int";
        // Copied, because the views point into a string that lives only as long as the
        // constructor's call.
        const std::string key(takeField(bytes));
        const std::string_view value = takeField(bytes);
        values_[key] = isInt ? Value(parseInt(value)) : Value(std::string(value));
    }
}

void Prefs::save() const {
    std::string body;
    for (const auto& [key, value] : values_) {
        const int* number = std::get_if<int>(&value);
        // The number 7 under "volume" is written as "3:int\n6:volume\n1:7\n".
        body += field(number ? "int" : "text") + field(key);
        body += field(number ? std::to_string(*number) : std::get<std::string>(value));
    }
    // On failure the new value still applies in memory for this run.
    if (!replaceFile(file_, field(checksum(body)) + body)) {
        log_.warning(fmt::format("The preferences cannot be stored in {}: {}", file_, std::strerror(errno)));
    }
}

}  // namespace mg
