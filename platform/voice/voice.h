#pragma once

#include <memory>
#include <string>

#include "platform/voice/voice_call.h"

namespace mg {

class Engine;

// The audio conference facility. Reached as engine.shared<Voice>(). It costs nothing until start(), and from then on
// does its work on a thread of its own: no call but the destructor waits for it. See docs/voice.md.
class Voice {
public:
    enum class State { Idle, Starting, Ready, Failed };

    explicit Voice(Engine& engine);
    ~Voice();

    void start();  // only the first call counts
    State state() const;
    std::string error() const;  // why it failed

    // None unless it is ready.
    std::unique_ptr<VoiceCall> createCall(CallConfig config);

    VoiceDevices devices;  // for the calls to come: the system's own, or silent ones where the engine has no sound

private:
    struct Start;

    Engine& engine_;
    std::unique_ptr<Start> start_;
    std::shared_ptr<voice::Worker> worker_;
};

}  // namespace mg
