#pragma once

#include <chrono>

#include "hosts/jni/java.h"
#include "platform/host/host.h"

namespace mg::jni {

// The host app and Android itself, reached from the activity that a GameModule holds. Used only on the Java thread that
// made it, from inside a native method: that is also why FindClass sees the app's classes.
//
// The intent, call(), refreshRate() and showStatusBar() throw HostError. A device service that fails counts as absent.
class AndroidHost : public Host {
public:
    // `hostPackage` holds the helper classes: "com.example.app".
    AndroidHost(JNIEnv* env, jobject gameModule, std::string_view hostPackage);
    AndroidHost(const AndroidHost&) = delete;
    ~AndroidHost() override;

    std::optional<std::string> extra(std::string_view name) override;
    bool hasExtra(std::string_view name) override;
    void call(std::string_view method, const std::vector<HostArgument>& arguments) override;

    bool isReachable() override;
    void vibrate() override;
    std::string clipboard() override;
    void setClipboard(std::string_view text) override;
    void openUrl(std::string_view url) override;
    void setKeyboardShown(bool shown) override { Java(env_).setField(gameModule_, "keyboardShown", shown); }
    void setOrientation(Orientation orientation) override;
    void setFrameRate(int framesPerSecond) override { Java(env_).setField(gameModule_, "frameRate", framesPerSecond); }
    void setKeepAwake(bool awake) override { Java(env_).setField(gameModule_, "keepAwake", awake); }
    float refreshRate() override;
    void showStatusBar() override;

    bool hasPermission(std::string_view name) override;
    void requestPermission(std::string_view name) override;
    void setLoudspeaker(bool on) override;
    bool isLoudspeakerOn() override;
    bool isHeadsetPluggedIn() override;

private:
    jobject activity(Java& java) const { return java.field(gameModule_, "currentActivity"); }
    jobject intent(Java& java) const;
    jobject service(Java& java, std::string_view name) const;
    void attempt(const std::function<void(Java&)>& errand) const;

    JNIEnv* const env_;
    const jobject gameModule_;
    const std::string classPrefix_;
    bool reachable_ = true;
    std::chrono::steady_clock::time_point reachableUntil_;
};

}  // namespace mg::jni
