#pragma once

#include <gst/gst.h>

#include <functional>
#include <memory>
#include <string>

namespace mg::voice {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};
template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;

// Mono, at VoiceDevices::kSampleRate.
inline constexpr const char* kRawSound = "audio/x-raw,format=S16LE,layout=interleaved,channels=1,rate=48000";

// A pipeline that needs no main loop.
class Pipeline {
public:
    // Throws for a description that cannot be built. Its time counts from `epoch` on the system clock. `onError` is
    // called on any thread.
    Pipeline(const std::string& description, GstClockTime epoch, std::function<void(std::string)> onError);
    ~Pipeline();

    GstElement* operator[](const char* name) const;  // lives as long as the pipeline
    void setState(GstState state);                   // throws

private:
    static GstBusSyncReply onMessage(GstBus*, GstMessage* message, gpointer self);

    std::function<void(std::string)> onError_;
    Owned<GstElement> pipeline_;
};

}  // namespace mg::voice
