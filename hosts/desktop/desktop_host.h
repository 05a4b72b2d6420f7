#pragma once

#include "hosts/desktop/screen.h"
#include "platform/json/json.h"

namespace mg::desktop {

// Stdout carries nothing but these lines.
void printLine(const Json& line);

// Stands where the phone app would: it hands over the launch record, and prints every call that it gets.
class DesktopHost : public Host {
public:
    DesktopHost(std::string record, Screen& screen) : record_(std::move(record)), screen_(screen) {}

    std::optional<std::string> extra(std::string_view name) override;
    bool hasExtra(std::string_view name) override { return extra(name).has_value(); }
    void call(std::string_view method, const std::vector<HostArgument>& arguments) override;

    bool isReachable() override { return reachable; }
    std::string clipboard() override { return screen_.clipboard(); }
    void setClipboard(std::string_view text) override { screen_.setClipboard(std::string(text)); }
    void openUrl(std::string_view url) override;
    void setOrientation(Orientation orientation) override { screen_.setOrientation(orientation); }
    void setFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
    void setKeepAwake(bool awake) override { screen_.setKeepAwake(awake); }
    float refreshRate() override { return screen_.refreshRate(); }
    void setLoudspeaker(bool on) override { loudspeaker_ = on; }
    bool isLoudspeakerOn() override { return loudspeaker_; }

    float frameSeconds() const;

    bool reachable = true;

private:
    std::string record_;
    Screen& screen_;
    int frameRate_ = 0;  // none asked for
    bool loudspeaker_ = true;
};

}  // namespace mg::desktop
