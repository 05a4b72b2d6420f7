/*
 * Gives tests a host made of plain fields. What a test sets beforehand, such as record, reachable
 * or permitted, decides the answers; what the host is asked to do is written into other fields, to
 * be read later. The setters keep only the last value, while calls, openedUrls and
 * requestedPermissions grow in order, and nothing here empties them.
 */
#pragma once

#include <set>

#include "platform/host/host.h"
#include "platform/json/json.h"

namespace mg::test {

struct HostCall {
    std::string method;
    Json arguments;  // an array
};

// A phone app that remembers all it was asked. A test reads and sets its members freely.
struct RecordingHost : Host {
    std::optional<std::string> extra(std::string_view name) override;
    // Goes through extra(), so with hasExtras off it throws as well, rather than answer false.
    bool hasExtra(std::string_view name) override { return extra(name).has_value(); }
    void call(std::string_view method, const std::vector<HostArgument>& arguments) override;

    bool isReachable() override { return reachable; }
    void vibrate() override { ++vibrations; }
    std::string clipboard() override { return clipboardText; }
    void setClipboard(std::string_view text) override { clipboardText = text; }
    void openUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void setKeyboardShown(bool shown) override { keyboardShown = shown; }
    void setOrientation(Orientation wanted) override { orientation = wanted; }
    void setFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    void showStatusBar() override { statusBarShown = true; }
    // One answer for every permission; requestPermission() notes the name but does not change it.
    bool hasPermission(std::string_view) override { return permitted; }
    void requestPermission(std::string_view name) override { requestedPermissions.emplace_back(name); }
    void setLoudspeaker(bool on) override { loudspeaker = on; }
    bool isLoudspeakerOn() override { return loudspeaker; }
    bool isHeadsetPluggedIn() override { return headset; }

    std::optional<std::string> record;  // the extra "data"
    bool hasExtras = true;              // false: there is no intent, as on iOS
    bool hasArguments = true;
    // The transparent std::less<> lets call() look up a string_view without making a string of it.
    std::set<std::string, std::less<>> failingCalls;  // recorded, and then they throw
    bool reachable = true;
    bool permitted = true;
    bool headset = false;

    std::vector<HostCall> calls;
    int vibrations = 0;
    std::string clipboardText;
    std::vector<std::string> openedUrls;
    std::vector<std::string> requestedPermissions;
    Orientation orientation = Orientation::Portrait;
    int frameRate = 0;
    bool keyboardShown = false;
    bool keptAwake = false;
    bool statusBarShown = false;
    bool loudspeaker = true;
};

}  // namespace mg::test
