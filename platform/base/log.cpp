/*
 * Masks each line, hands it to the sink and then announces it to the listeners of onLine. Both get
 * the same masked line, with a stack trace from Error upwards. Masking first replaces the
 * registered secrets wherever they occur, then the values of certain JSON members, whose content
 * need not be known beforehand.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <array>
#include <cstdio>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#endif

namespace mg {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::array<std::string_view, 6> kSecretMembers = {"auth_token", "authToken", "auth",
                                                            "AuthToken",  "encKey",    "playerEncKey"};
// Masking anything shorter would riddle ordinary text.
constexpr size_t kShortestSecret = 6;

// Masks the value in `"name": "value"`, also where that JSON is quoted inside other JSON or is cut short.
void maskMember(std::string& text, std::string_view name) {
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        // The name must stand right between quotes, so "auth" does not match inside "auth_token".
        if (at == 0 || text[at - 1] != '"') continue;
        // Skips the backslashes of JSON quoted in JSON, as in \"auth\":\"abc\".
        const size_t nameEnd = text.find_first_not_of('\\', at + name.size());
        if (nameEnd == std::string::npos || text[nameEnd] != '"') continue;
        const size_t colon = text.find_first_not_of(" \t\r\n", nameEnd + 1);
        if (colon == std::string::npos || text[colon] != ':') continue;
        const size_t quote = text.find_first_not_of(" \t\r\n\\", colon + 1);
        if (quote == std::string::npos || text[quote] != '"') continue;
        // Without a closing quote the value runs to the end of the text. Backslashes before the
        // closing quote belong to its escape and are kept, so the outer JSON stays intact.
        size_t end = std::min(text.find('"', quote + 1), text.size());
        while (end > quote + 1 && text[end - 1] == '\\') --end;
        if (end > quote + 1) text.replace(quote + 1, end - quote - 1, kMask);
    }
}

void writeToStderr(const LogLine& line) {
    constexpr std::array kPrefixes = {"", "warning: ", "error: ", "exception: "};
    // The prefixes are indexed by level and must keep the order of LogLevel.
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<size_t>(line.level)], line.text.c_str());
}

}  // namespace

std::string currentStack() {
    std::string trace;
#if __has_include(<execinfo.h>)
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols returns a single allocation that holds the strings too, so one free
    // releases it all. It may be null, which the loop checks.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    for (int i = 0; names && i < count; ++i) trace.append(names.get()[i]).push_back('\n');
#endif
    return trace;
}

Log::Log(Sink sink) : sink_(sink ? std::move(sink) : writeToStderr) {}

void Log::write(LogLevel level, std::string_view text) {
    const LogLine line{level, masked(text), level >= LogLevel::Error ? currentStack() : ""};
    sink_(line);
    // Set while listeners run: a line logged by one of them reaches the sink but returns here,
    // which prevents endless recursion.
    if (std::exchange(announcing_, true)) return;
    try {
        onLine(line);
    } catch (const std::exception& failure) {
        // Goes straight to the sink, so a failing listener is not called again about its own
        // failure.
        sink_({LogLevel::Exception, masked(failure.what()), ""});
    }
    announcing_ = false;
}

void Log::addSecret(std::string_view secret) {
    if (secret.size() < kShortestSecret || std::ranges::find(secrets_, secret) != secrets_.end()) return;
    secrets_.emplace_back(secret);
}

std::string Log::masked(std::string_view text) const {
    std::string result(text);
    for (const std::string& secret : secrets_) {
        // The search resumes behind the mask, so replaced text is not scanned again.
        for (size_t at = result.find(secret); at != std::string::npos; at = result.find(secret, at + kMask.size())) {
            result.replace(at, secret.size(), kMask);
        }
    }
    for (const std::string_view name : kSecretMembers) maskMember(result, name);
    return result;
}

}  // namespace mg
