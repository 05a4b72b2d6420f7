/*
 * Starts the voice media on a worker, so that the caller does not wait, and creates calls once
 * that has worked. The state goes from Idle to Starting and then to Ready or Failed. Every call is
 * given the same worker that did the starting.
 */
#include "platform/voice/voice.h"

#include <atomic>

#include "platform/scene/engine.h"
#include "platform/voice/media.h"
#include "platform/voice/worker.h"

namespace mg {

struct Voice::Start {
    std::atomic<State> state = State::Starting;
    std::string error;  // written before the state
};

Voice::Voice(Engine& engine) : engine_(engine) {
    const bool silent = engine.options().audio != AudioOutput::Device;
    devices.microphone = silent ? "audiotestsrc is-live=true wave=silence" : "autoaudiosrc";
    devices.speaker = silent ? "fakesink async=false" : "autoaudiosink";
}

Voice::~Voice() = default;

void Voice::start() {
    // A second call does nothing, even after a failure, so Failed is final for this object.
    if (start_) return;
    start_ = std::make_unique<Start>();
    worker_ = std::make_shared<voice::Worker>();
    worker_->post([&start = *start_] {
        try {
            voice::startMedia();
            start.state = State::Ready;
        } catch (const std::exception& error) {
            start.error = error.what();
            start.state = State::Failed;
        }
    });
}

Voice::State Voice::state() const {
    return start_ ? start_->state.load() : State::Idle;
}

std::string Voice::error() const {
    // The text is read only once the atomic state says Failed, by which time the worker has
    // finished writing it.
    return state() == State::Failed ? start_->error : "";
}

std::unique_ptr<VoiceCall> Voice::createCall(CallConfig config) {
    if (state() != State::Ready) return nullptr;
    return std::make_unique<VoiceCall>(engine_.network(), engine_.log(), worker_, std::move(config), devices);
}

}  // namespace mg
