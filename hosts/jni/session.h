#pragma once

#include <memory>

#include "hosts/jni/android_host.h"
#include "module/module.h"

namespace mg::jni {

// The native half of a GameModule.
class Session {
public:
    Session(JNIEnv* env, jobject gameModule, EngineOptions options, const std::string& settings);
    ~Session();

    // Nothing may be thrown into Java: what escapes `action` goes to the crash reporter, and the answer is false.
    bool guarded(const std::function<void(Engine&)>& action) noexcept;
    bool draw() noexcept;

private:
    class Surface;

    AndroidHost host_;
    Module module_;
    std::unique_ptr<Surface> surface_;  // from the first draw
    bool drawFailed_ = false;
};

}  // namespace mg::jni
