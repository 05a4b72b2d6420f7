#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mg {

struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using HostArgument = std::variant<int, std::string>;

enum class Orientation { Portrait, Landscape };

// The app that the module runs in, and the device under it. The defaults are those of a device that can do none of it.
class Host {
public:
    virtual ~Host() = default;

    // The extras of the intent that started the module. Both throw HostError when it has none at all.
    virtual std::optional<std::string> extra(std::string_view name) = 0;
    virtual bool hasExtra(std::string_view name) = 0;

    // "method" is one of the activity's, "Class.method" one of a helper class. Throws HostError when the call fails.
    virtual void call(std::string_view method, const std::vector<HostArgument>& arguments = {}) = 0;

    virtual bool isReachable() { return true; }
    virtual void vibrate() {}
    virtual std::string clipboard() { return {}; }
    virtual void setClipboard(std::string_view /*text*/) {}
    virtual void openUrl(std::string_view /*url*/) {}
    virtual void setKeyboardShown(bool /*shown*/) {}
    virtual void setOrientation(Orientation) {}
    virtual void setFrameRate(int /*framesPerSecond*/) {}
    virtual void setKeepAwake(bool /*awake*/) {}
    virtual float refreshRate() { return 60; }  // may throw HostError
    virtual void showStatusBar() {}

    virtual bool hasPermission(std::string_view /*name*/) { return true; }
    virtual void requestPermission(std::string_view /*name*/) {}
    virtual void setLoudspeaker(bool /*on*/) {}
    virtual bool isLoudspeakerOn() { return true; }
    virtual bool isHeadsetPluggedIn() { return false; }
};

}  // namespace mg
