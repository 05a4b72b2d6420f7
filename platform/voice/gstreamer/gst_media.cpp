/*
 * Captures and encodes the microphone in one pipeline and passes each Opus frame to the links of
 * all peers, which it also opens, replaces and closes. Requests come in through the Media methods,
 * while frames arrive in onFrame on the microphone pipeline's own thread, and mutex_ keeps the two
 * from using the map of links at once. Failures of either kind leave through options_.report.
 * startMedia has to succeed before makeMedia, since even the epoch is read from a GStreamer clock.
 */
#include <fmt/core.h>
#include <gst/app/app.h>

#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/voice/gstreamer/peer_link.h"

namespace mg::voice {
namespace {

// The microphone is encoded once, and every link sends the same frames.
class GstMedia : public Media {
public:
    // Without a working microphone the object is still made, so links can be opened and the peers
    // heard.
    explicit GstMedia(MediaOptions options) : options_(std::move(options)) {
        try {
            openMicrophone();
        } catch (const std::exception& error) {
            reportMicrophone(error.what());
        }
    }

    void open(LinkId id, const std::optional<std::string>& offer) override {
        // The old link goes first, so if the new one fails the peer has none, and later requests
        // for it do nothing until the next open.
        close(id.peer);
        try {
            auto link = std::make_unique<PeerLink>(id, options_, epoch_);
            offer ? link->answer(*offer) : link->offer();
            // Building and negotiating block, so they are done before the lock is taken; meanwhile
            // the other links keep getting frames. The new link gets its first frame once it is in
            // the map.
            const std::lock_guard lock(mutex_);
            links_[id.peer] = std::move(link);
        } catch (const std::exception& error) {
            options_.report({MediaEvent::Type::LinkFailed, id, error.what()});
        }
    }

    void takeAnswer(ConnectionId peer, const std::string& answer) override {
        PeerLink* link = find(peer);
        try {
            if (link) link->takeAnswer(answer);
        } catch (const std::exception& error) {
            // Only a link that was found can have thrown, so it is not null here.
            link->report(MediaEvent::Type::LinkFailed, error.what());
        }
    }

    void addCandidate(ConnectionId peer, const std::string& candidate) override {
        if (PeerLink* link = find(peer)) link->addCandidate(candidate);
    }

    void close(ConnectionId peer) override {
        std::unique_lock lock(mutex_);
        // The extracted node owns the link until the function returns, which puts the link's
        // destruction after the unlock. An unknown peer gives an empty node.
        const auto closing = links_.extract(peer);
        lock.unlock();  // stopping takes a while, and the others must go on hearing us
    }

    void setVolume(ConnectionId peer, float volume) override {
        if (PeerLink* link = find(peer)) link->setVolume(volume);
    }

    void setMuted(bool muted) override {
        // The gate sits ahead of the encoder, so muting silences the sound without stopping the
        // pipeline. There is no gate if the pipeline could not be built.
        if (microphone_) g_object_set((*microphone_)["gate"], "mute", static_cast<gboolean>(muted), nullptr);
    }

private:
    void openMicrophone() {
        microphone_.emplace(fmt::format("{} ! audioconvert ! audioresample ! {} ! volume name=gate mute=true "
                                        "! opusenc audio-type=voice bitrate=24000 inband-fec=true "
                                        "packet-loss-percentage=10 ! appsink name=frames sync=false",
                                        options_.devices.microphone, kRawSound),
                            epoch_, [this](std::string error) { reportMicrophone(std::move(error)); });
        // Set before the pipeline plays, so that the first frame already finds its callback.
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = onFrame;
        gst_app_sink_set_callbacks(GST_APP_SINK((*microphone_)["frames"]), &callbacks, this, nullptr);
        microphone_->setState(GST_STATE_PLAYING);
    }

    static GstFlowReturn onFrame(GstAppSink* sink, gpointer data) {
        const Owned<GstSample, gst_sample_unref> frame(gst_app_sink_pull_sample(sink));
        if (!frame) return GST_FLOW_FLUSHING;
        auto& self = *static_cast<GstMedia*>(data);
        // Held over the whole round, so close cannot take a link away while a frame is being sent
        // to it.
        const std::lock_guard lock(self.mutex_);
        for (const auto& [peer, link] : self.links_) link->send(frame.get());
        return GST_FLOW_OK;
    }

    void reportMicrophone(std::string error) const {
        options_.report({MediaEvent::Type::MicrophoneFailed, {}, std::move(error)});
    }

    // Reads the map without the lock, which relies on the links being changed only on the thread
    // that calls this.
    PeerLink* find(ConnectionId peer) const {
        const auto found = links_.find(peer);
        return found == links_.end() ? nullptr : found->second.get();
    }

    // Each PeerLink keeps a reference to these options, so they are declared before links_ and
    // outlive it.
    const MediaOptions options_;
    const GstClockTime epoch_ = gst_clock_get_time(Owned<GstClock>(gst_system_clock_obtain()).get());
    std::mutex mutex_;  // held to change the links, and by the microphone's thread to read them
    std::map<ConnectionId, std::unique_ptr<PeerLink>> links_;
    std::optional<Pipeline> microphone_;  // last, so that it stops first
};

}  // namespace

void startMedia() {
    gst_segtrap_set_enabled(FALSE);  // the process's signals belong to the host
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        throw std::runtime_error(error ? Owned<GError, g_error_free>(error)->message : "GStreamer did not start");
    }
    // Looking the elements up now turns a missing plugin into one clear error at the start. Some
    // of them, such as nicesrc and rtpbin, are named in no pipeline description because webrtcbin
    // creates them itself.
    for (const char* name : {"webrtcbin", "nicesrc", "dtlssrtpenc", "srtpenc", "rtpbin", "rtpopuspay", "opusenc",
                             "appsrc", "volume", "audioconvert", "audioresample"}) {
        if (!Owned<GstElementFactory>(gst_element_factory_find(name))) {
            throw std::runtime_error(fmt::format("GStreamer has no element \"{}\"", name));
        }
    }
}

std::unique_ptr<Media> makeMedia(MediaOptions options) {
    return std::make_unique<GstMedia>(std::move(options));
}

}  // namespace mg::voice
