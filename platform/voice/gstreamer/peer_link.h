#pragma once

#include "platform/voice/gstreamer/pipeline.h"
#include "platform/voice/media.h"

namespace mg::voice {

// The WebRTC connection to one peer: Opus frames in, that peer's voice out to the speaker. It is a pipeline of its own,
// so peers come and go without disturbing one another. What fails at once throws; the rest is reported.
class PeerLink {
public:
    PeerLink(LinkId id, const MediaOptions& options, GstClockTime epoch);
    ~PeerLink();

    void offer();
    void answer(const std::string& offer);
    void takeAnswer(const std::string& answer);
    void addCandidate(const std::string& candidate);
    void setVolume(float volume);
    void send(GstSample* frame);  // from any thread

    void report(MediaEvent::Type type, std::string text = {}) const { options_.report({type, id_, std::move(text)}); }

private:
    void configureRoutes();
    void describeLocal(MediaEvent::Type type);
    void describeRemote(MediaEvent::Type type, const std::string& sdp);
    Owned<GstPromise, gst_promise_unref> ask(const char* action, void* argument);

    static void onCandidate(GstElement*, guint, const gchar* candidate, PeerLink* self);
    static void onConnectionState(GstElement*, GParamSpec*, PeerLink* self);
    static void onIncoming(GstElement*, GstPad* pad, PeerLink* self);
    static GstPadProbeReturn onPlayed(GstPad*, GstPadProbeInfo* info, gpointer self);

    const LinkId id_;
    const MediaOptions& options_;
    Pipeline pipeline_;
    GstElement* const webrtc_ = pipeline_["webrtc"];
    GstElement* const outgoing_ = pipeline_["outgoing"];
    GstElement* const incoming_ = pipeline_["incoming"];
    GstElement* const volume_ = pipeline_["volume"];
};

}  // namespace mg::voice
