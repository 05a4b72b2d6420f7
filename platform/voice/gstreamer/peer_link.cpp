/*
 * Runs one peer's WebRTC connection in a pipeline of its own, from negotiation to playback. After
 * the constructor has set up routes, codec and callbacks, either offer or answer makes the local
 * description, and takeAnswer completes an offer. These steps block until webrtcbin replies, and
 * they throw on failure. Candidates, connection changes and pipeline errors come on GStreamer's
 * threads instead and go out through report, tagged with the link's id so that news of an older
 * attempt can be told apart.
 */
#include "platform/voice/gstreamer/peer_link.h"

#define GST_USE_UNSTABLE_API
#include <fmt/core.h>
#include <gst/app/app.h>
#include <gst/webrtc/webrtc.h>

#include <stdexcept>

namespace mg::voice {
namespace {

using Type = MediaEvent::Type;
using Description = Owned<GstWebRTCSessionDescription, gst_webrtc_session_description_free>;

// Used both for the stream that is sent and for the codec preference, so that payload 111 means
// the same in each. Opus over RTP is declared with two channels even when the sound is mono.
constexpr const char* kOpusOverRtp =
    "application/x-rtp,media=audio,encoding-name=OPUS,clock-rate=48000,encoding-params=(string)2,payload=111";

// Nothing leaves until the connection is up, so the source keeps only the latest few frames.
std::string describePipeline(const VoiceDevices& devices) {
    // These are two separate chains. The first takes encoded frames to webrtcbin; the second
    // starts at rtpopusdepay and stays unconnected until onIncoming links it. The raw format is
    // fixed just before the volume element, so the probe behind it sees 16-bit mono whatever the
    // speaker wants.
    return fmt::format(
        "appsrc name=outgoing is-live=true format=time max-buffers=10 leaky-type=downstream "
        "! rtpopuspay ! {} ! webrtcbin name=webrtc bundle-policy=max-bundle latency=100 "
        "rtpopusdepay name=incoming ! opusdec plc=true use-inband-fec=true ! audioconvert ! audioresample ! {} "
        "! volume name=volume volume=0 ! audioconvert ! audioresample ! queue ! {}",
        kOpusOverRtp, kRawSound, devices.speaker);
}

// webrtcbin trusts a description more than a peer deserves.
bool isOneAudioStream(const GstSDPMessage* message) {
    if (gst_sdp_message_medias_len(message) != 1) return false;
    const GstSDPMedia* media = gst_sdp_message_get_media(message, 0);
    if (g_strcmp0(gst_sdp_media_get_media(media), "audio") != 0 || gst_sdp_media_formats_len(media) == 0) return false;
    // Only the attributes of the media section itself are searched, so one given just for the
    // whole session counts as absent. An empty value is refused like a missing one.
    for (const char* name : {"mid", "rtpmap", "ice-ufrag", "ice-pwd", "setup"}) {
        const char* value = gst_sdp_media_get_attribute_val(media, name);
        if (!value || !*value) return false;
    }
    return true;
}

}  // namespace

// The order of the members matters: the error callback needs id_ and options_, which therefore
// come before pipeline_, and the element pointers are looked up in the pipeline and so come after
// it.
PeerLink::PeerLink(LinkId id, const MediaOptions& options, GstClockTime epoch)
    : id_(id), options_(options), pipeline_(describePipeline(options.devices), epoch, [this](std::string error) {
          report(Type::LinkFailed, std::move(error));
      }) {
    configureRoutes();

    // Named beforehand, so that a player whose microphone gives nothing can still negotiate, and listen.
    GstWebRTCRTPTransceiver* transceiver = nullptr;
    // Transceiver 0 came into being when the description linked rtpopuspay to webrtcbin. The
    // signal hands over a reference, which Owned releases below.
    g_signal_emit_by_name(webrtc_, "get-transceiver", 0, &transceiver);
    const Owned<GstCaps, gst_caps_unref> codec(gst_caps_from_string(kOpusOverRtp));
    g_object_set(Owned<GstWebRTCRTPTransceiver>(transceiver).get(), "codec-preferences", codec.get(), nullptr);

    // The callbacks are connected before the pipeline plays, so that no early signal is missed.
    g_signal_connect(webrtc_, "on-ice-candidate", G_CALLBACK(onCandidate), this);
    g_signal_connect(webrtc_, "notify::connection-state", G_CALLBACK(onConnectionState), this);
    g_signal_connect(webrtc_, "pad-added", G_CALLBACK(onIncoming), this);
    if (options.devices.onPlayed) {
        // The probe sits behind the volume element, so onPlayed gets the sound at the peer's
        // current volume, which is silence at 0.
        const Owned<GstPad> played(gst_element_get_static_pad(volume_, "src"));
        gst_pad_add_probe(played.get(), GST_PAD_PROBE_TYPE_BUFFER, onPlayed, this, nullptr);
    }
    pipeline_.setState(GST_STATE_PLAYING);
}

PeerLink::~PeerLink() {
    // This runs before pipeline_ is destroyed, so the state changes of a stopping webrtcbin no
    // longer reach this object. Pipeline errors still can, and the members they need are still
    // there.
    g_signal_handlers_disconnect_by_data(webrtc_, this);
}

// Has to run before a local description is set, because that starts the gathering of candidates
// with whatever routes are configured by then.
void PeerLink::configureRoutes() {
    GObject* found = nullptr;
    // Each g_object_get returns a new reference, so both agents are wrapped to release it.
    g_object_get(webrtc_, "ice-agent", &found, nullptr);
    const Owned<GObject> ice(found);
    g_object_get(ice.get(), "agent", &found, nullptr);
    const Owned<GObject> nice(found);
    g_object_set(nice.get(), "upnp", FALSE, nullptr);  // a game has no business opening ports on the router

    gboolean added = FALSE;
    // libnice gathers no loopback address by itself, and once it is given an address gathers no other.
    if (options_.loopback) g_signal_emit_by_name(ice.get(), "add-local-ip-address", "127.0.0.1", &added);
    const std::string& server = options_.iceServer;
    if (!server.empty()) {
        g_object_set(webrtc_, server.starts_with("turn") ? "turn-server" : "stun-server", server.c_str(), nullptr);
    }
}

void PeerLink::offer() {
    describeLocal(Type::Offer);
}

void PeerLink::answer(const std::string& offer) {
    // The offer must be in place first, since an answer is made from the remote description.
    describeRemote(Type::Offer, offer);
    describeLocal(Type::Answer);
}

void PeerLink::takeAnswer(const std::string& answer) {
    describeRemote(Type::Answer, answer);
}

void PeerLink::describeLocal(Type type) {
    const auto promise = ask(type == Type::Offer ? "create-offer" : "create-answer", nullptr);
    // The reply belongs to the promise, which therefore has to stay alive while it is read. The
    // description taken out of it is a copy with its own owner.
    const GstStructure* reply = gst_promise_get_reply(promise.get());
    GstWebRTCSessionDescription* made = nullptr;
    const char* field = type == Type::Offer ? "offer" : "answer";
    if (reply) gst_structure_get(reply, field, GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &made, nullptr);
    if (!made) throw std::runtime_error("no session description was made");
    const Description description(made);
    // Reported first, because setting it starts the candidates, which must follow it.
    report(type, Owned<gchar, g_free>(gst_sdp_message_as_text(made->sdp)).get());
    ask("set-local-description", made);
}

void PeerLink::describeRemote(Type type, const std::string& sdp) {
    GstSDPMessage* message = nullptr;
    if (sdp.empty() || gst_sdp_message_new_from_text(sdp.c_str(), &message) != GST_SDP_OK) {
        throw std::runtime_error("the peer's session description cannot be read");
    }
    // The description takes over the message, so the message is freed along with it even when the
    // check below throws.
    const Description description(gst_webrtc_session_description_new(
        type == Type::Offer ? GST_WEBRTC_SDP_TYPE_OFFER : GST_WEBRTC_SDP_TYPE_ANSWER, message));
    if (!isOneAudioStream(message)) throw std::runtime_error("the peer does not describe one audio stream");
    ask("set-remote-description", description.get());
}

// Turns webrtcbin's asynchronous actions into blocking calls. It works on a thread of its own, so
// calling this from that thread would wait forever. The argument is null for the create actions
// and a description for the set actions.
Owned<GstPromise, gst_promise_unref> PeerLink::ask(const char* action, void* argument) {
    Owned<GstPromise, gst_promise_unref> promise(gst_promise_new());
    g_signal_emit_by_name(webrtc_, action, argument, promise.get());
    if (gst_promise_wait(promise.get()) != GST_PROMISE_RESULT_REPLIED) {
        throw std::runtime_error(fmt::format("{} got no reply", action));
    }
    const GstStructure* reply = gst_promise_get_reply(promise.get());
    GError* error = nullptr;
    // A promise counts as replied even when the action failed, so the error has to be looked for
    // in the reply. An action with nothing to return may reply with no structure at all.
    if (reply && gst_structure_get(reply, "error", G_TYPE_ERROR, &error, nullptr)) {
        throw std::runtime_error(fmt::format("{}: {}", action, Owned<GError, g_error_free>(error)->message));
    }
    return promise;
}

void PeerLink::addCandidate(const std::string& candidate) {
    // Text without the prefix is dropped silently. The index is 0 because a description with more
    // than one media section is refused.
    if (candidate.starts_with("candidate:")) g_signal_emit_by_name(webrtc_, "add-ice-candidate", 0, candidate.c_str());
}

void PeerLink::setVolume(float volume) {
    g_object_set(volume_, "volume", static_cast<double>(volume), nullptr);
}

void PeerLink::send(GstSample* frame) {
    // Pushing a sample, unlike pushing a buffer, leaves the caller's reference alone, so one frame
    // can go to several links. It also gives the source its caps, which the description leaves
    // out.
    gst_app_src_push_sample(GST_APP_SRC(outgoing_), frame);
}

void PeerLink::onCandidate(GstElement*, guint, const gchar* candidate, PeerLink* self) {
    if (candidate && *candidate) self->report(Type::Candidate, candidate);
}

// The notification carries no value, so the current state is read back. Other states are ignored;
// a disconnected link, for one, may still recover.
void PeerLink::onConnectionState(GstElement* webrtc, GParamSpec*, PeerLink* self) {
    GstWebRTCPeerConnectionState state{};
    g_object_get(webrtc, "connection-state", &state, nullptr);
    if (state == GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTED) self->report(Type::Connected);
    if (state == GST_WEBRTC_PEER_CONNECTION_STATE_FAILED) self->report(Type::LinkFailed, "no route to the peer");
}

void PeerLink::onIncoming(GstElement*, GstPad* pad, PeerLink* self) {
    // Sink pads are announced by the same signal, but only a source pad carries the peer's sound.
    if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC) return;
    gst_pad_link(pad, Owned<GstPad>(gst_element_get_static_pad(self->incoming_, "sink")).get());
}

GstPadProbeReturn PeerLink::onPlayed(GstPad*, GstPadProbeInfo* info, gpointer self) {
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    GstMapInfo map;
    if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        // The span points into the mapped buffer and is valid only during the call. The size is in
        // bytes: 1920 bytes make 960 samples, or 20 ms at 48000 per second.
        static_cast<PeerLink*>(self)->options_.devices.onPlayed(
            {reinterpret_cast<const std::int16_t*>(map.data), map.size / sizeof(std::int16_t)});
        gst_buffer_unmap(buffer, &map);
    }
    return GST_PAD_PROBE_OK;
}

}  // namespace mg::voice
