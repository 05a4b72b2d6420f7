/*
 * Formats the engine's clock in the device's time zone.
 */
#include "kit/host/local_time.h"

#include <array>
#include <ctime>

#include "platform/base/strings.h"
#include "platform/scene/engine.h"

namespace mg::kit {

std::string localTime(const Engine& engine, std::string_view format) {
    const auto now = static_cast<std::time_t>(engine.clock().unixTime);
    std::tm local{};
    localtime_r(&now, &local);
    // strftime's own %p depends on the locale, so it is replaced first.
    const std::string pattern = replaceAll(format, "%p", local.tm_hour < 12 ? "AM" : "PM");
    std::array<char, 96> text{};
    // When the result does not fit, strftime returns 0 and the text is empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern.c_str(), &local)};
}

}  // namespace mg::kit
