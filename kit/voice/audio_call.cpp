/*
 * Runs one voice call from frame updates and button clicks. InitAudiocall() starts the voice
 * facility, and update() polls it until it is ready or has failed; a JoinRoom() made meanwhile is
 * held in joinWaits_. setUpCall() then creates mCall and listens on the room's name, and update()
 * passes the call's events to Call_CallEvent(), which keeps connections_ in step. Errors, new
 * joins and the end of the component go through CleanupCall(), which drops the call and its
 * connections together.
 */
#include "kit/voice/audio_call.h"

#include <fmt/core.h>

#include "kit/settings.h"
#include "platform/scene/engine.h"
#include "platform/ui/controls.h"
#include "platform/voice/voice.h"

namespace mg::kit {
namespace {

constexpr std::string_view kRecordAudio = "android.permission.RECORD_AUDIO";
constexpr int kMaxRoomNameLength = 256;  // characters
constexpr int kMaxIceRestarts = 5;
constexpr float kToastSeconds = 3;

// Found from inside, because the text chat has a `ChatPanel` too.
Node& panelAround(Node& button) {
    for (Node* above = button.parent(); above; above = above->parent()) {
        if (above->id() == "ChatPanel") return *above;
    }
    // The ChatPanel member is a reference and needs a node, so a scene without the panel fails
    // while the component is being built.
    throw SceneError(button.scene().name() + ": \"micButton\" is in no \"ChatPanel\"");
}

}  // namespace

std::string signallingUrl(const std::string& audioChatUrl) {
    const bool isWeb = audioChatUrl.starts_with("http:") || audioChatUrl.starts_with("https:");
    return isWeb ? "ws" + audioChatUrl.substr(4) : audioChatUrl;
}

AudioCall::AudioCall(Node& node, AudioCallOptions options)
    : Component(node), options_(std::move(options)), ChatPanel(panelAround(node.find("micButton"))) {
    node.find<Button>("micButton").onClick.add(*this, [this] { MuteButtonCallback(); });
    node.find<Button>("speakerButton").onClick.add(*this, [this] { LoudSpeakerCallback(); });
    scene().onMessage("wiredHeadphone").add(*this, [this](const std::string& text) { wiredHeadphone(text); });
}

// The header only declares VoiceCall, and unique_ptr needs the whole type to delete it, so the
// destructor is defined here.
AudioCall::~AudioCall() = default;

void AudioCall::onStart() {
    if (options_.initsOnStart) options_.log.MyLog("AudioCall Start");
    if (!mayRecord()) engine().host().requestPermission(kRecordAudio);
    if (options_.initsOnStart) InitAudiocall();
}

void AudioCall::InitAudiocall() {
    // The facility is started at most once, and a failure is not retried. While isAudio is false
    // the state stays Unasked, so a later call can still start it.
    if (!options_.isAudio || facility_ != Facility::Unasked) return;
    facility_ = Facility::Starting;
    engine().shared<Voice>().start();
}

void AudioCall::update(float) {
    if (facility_ == Facility::Starting) {
        const Voice& voice = engine().shared<Voice>();
        const Voice::State state = voice.state();
        if (state == Voice::State::Ready) OnCallFactoryReady();
        if (state == Voice::State::Failed) OnCallFactoryFailed(voice.error());
    }
    // Comes after the polling, so a waiting join is set up in the same frame in which the facility
    // becomes ready. After a failure this only clears the wait and logs.
    if (joinWaits_ && facility_ != Facility::Starting) setUpCall();
    if (!mCall) return;
    for (const CallEvent& event : mCall->advance()) {
        // An event can end the call through ResetCall(); the rest of the batch is then skipped.
        if (mCall) Call_CallEvent(event);
    }
}

void AudioCall::OnCallFactoryReady() {
    facility_ = Facility::Ready;
    // The option is a reference, so the game's own parameter changes to the converted address too.
    options_.audioChatUrl = signallingUrl(options_.audioChatUrl);
    mNetConfig = {.signallingUrl = options_.audioChatUrl,
                  .iceServer = engine().shared<Settings>().text("iceServer"),
                  .maxIceRestarts = kMaxIceRestarts};
}

void AudioCall::OnCallFactoryFailed(const std::string& error) {
    facility_ = Facility::Failed;
    options_.log.MyLogError(" can't start. The voice facility failed to initialize with following error: " + error);
}

void AudioCall::JoinRoom() {
    EnsureLength();
    ChatPanel.show();
    CleanupCall();
    InitAudiocall();
    // Must follow CleanupCall(), which clears the flag. While the facility is starting, update()
    // finishes the join.
    joinWaits_ = true;
    if (facility_ != Facility::Starting) setUpCall();
}

void AudioCall::EnsureLength() {
    int characters = 0;
    for (size_t at = 0; at < roommName.size(); ++at) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted.
        // The cut falls where character 257 begins, so none is split: 300 characters of two bytes
        // each are cut to 512 bytes.
        const bool startsCharacter = (roommName[at] & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kMaxRoomNameLength) return roommName.resize(at);
    }
}

void AudioCall::setUpCall() {
    joinWaits_ = false;
    options_.log.MyLog("Audio call on " + mNetConfig.signallingUrl);
    if (facility_ != Facility::Ready) return;
    mCall = engine().shared<Voice>().createCall(mNetConfig);
    options_.log.MyLog("ConnectionId");
    // Without the permission the call exists but listens on no room, until another JoinRoom()
    // finds it granted.
    if (mayRecord()) {
        options_.log.MyLog("roommName " + roommName);
        mCall->listen(roommName);
    }
    if (options_.routesToEarpiece) SetLoudspeakerStatus(!engine().host().isHeadsetPluggedIn());
}

void AudioCall::Call_CallEvent(const CallEvent& event) {
    switch (event.type) {
        case CallEvent::Type::Accepted:
            options_.log.MyLog(fmt::format("CallAccepted {}", event.connection));
            OnNewCall(event.connection);
            break;
        case CallEvent::Type::Ended:
            options_.log.MyLog("UserLeft");
            connections_.erase(event.connection);
            break;
        case CallEvent::Type::ConnectionFailed:
        case CallEvent::Type::ListeningFailed:
            options_.log.MyLog(event.error);
            // One failed connection ends the whole call, for the other connections too.
            ResetCall();
            break;
    }
}

void AudioCall::OnNewCall(ConnectionId id) {
    options_.log.MyLog("Heloo1 ");
    // Has to come before setOthersAudible(), which sets the volume only on the connections in this
    // set.
    connections_.insert(id);
    ChatPanel.show();
    if (mayRecord()) {
        options_.log.MyLog("Heloo2 ");
        setOthersAudible(isLoudSpeakeroff);
        setMuted(Ismute);
        isConnected = true;
        const bool headset = engine().host().isHeadsetPluggedIn();
        if (!headset || options_.routesToEarpiece) SetLoudspeakerStatus(!headset);
    }
    options_.log.MyLog("Heloo3 ");
    options_.log.MyLog("Send data " +
                       Json::object({{"roomName", roommName}, {"playerId", playerId}, {"connectionId", id}}).dump());
}

void AudioCall::MuteButtonCallback() {
    options_.log.MyLog("Mic Click");
    if (mayRecord()) return setMuted(!Ismute);
    options_.log.MyLog("mic premission");
    showPermissionToast();
}

void AudioCall::LoudSpeakerCallback() {
    if (mayRecord()) return setOthersAudible(!isLoudSpeakeroff);
    showPermissionToast();
}

void AudioCall::setMuted(bool muted) {
    Ismute = muted;
    micImage.setSprite(muted ? "icons/mic_off" : "icons/mic_on");
    OnMuteToggle(muted);
}

void AudioCall::setOthersAudible(bool audible) {
    isLoudSpeakeroff = audible;
    speakerImage.setSprite(audible ? "icons/speaker_on" : "icons/speaker_off");
    // Silencing passes 0, which setVolumeCallback() does not remember. After a volume of 0.6,
    // switching off and on again brings back 0.6.
    setVolumeCallback(audible ? previousVolume : 0);
    if (audible && speakerAnimation) speakerAnimation->hide();
}

void AudioCall::setVolumeCallback(float volume) {
    if (volume > 0) previousVolume = volume;
    // Connections are added only by events of mCall and cleared along with it, so mCall is set
    // whenever this loop has something to do.
    for (const ConnectionId id : connections_) mCall->setVolume(id, volume);
}

void AudioCall::OnMuteToggle(bool state) {
    options_.log.MyLog(state ? "Ismute True" : "Ismute False");
    if (mCall) mCall->setMuted(state);
}

bool AudioCall::IsMute() const {
    return !mCall || mCall->isMuted();
}

void AudioCall::SetLoudspeakerStatus(bool on) {
    if (mCall) engine().host().setLoudspeaker(on);
}

bool AudioCall::GetLoudspeakerStatus() const {
    return mCall && engine().host().isLoudspeakerOn();
}

void AudioCall::wiredHeadphone(const std::string& message) {
    options_.log.MyLog(message);
    // Any message but "on" turns the loudspeaker on. Before a connection is accepted, the message
    // is only logged.
    if (isConnected) SetLoudspeakerStatus(message != "on");
}

bool AudioCall::mayRecord() const {
    return engine().host().hasPermission(kRecordAudio);
}

void AudioCall::showPermissionToast() {
    audioPremissionToast.show();
    // Stops the earlier timer, which would otherwise hide the toast too soon after a second tap.
    toastTimer_.stop();
    toastTimer_ = after(kToastSeconds, [this] { audioPremissionToast.hide(); });
}

void AudioCall::onPause(bool paused) {
    // Resuming restores nothing: the player stays muted and the others silent until the buttons
    // are used or the game sets them.
    if (!paused) return;
    setMuted(true);
    setOthersAudible(false);
    audioPremissionToast.hide();
    if (speakerAnimation) speakerAnimation->hide();
}

void AudioCall::ResetCall() {
    // Outside a finished game the panel stays as it is, and only the call goes.
    if (options_.gameOver) ChatPanel.hide();
    CleanupCall();
}

void AudioCall::CleanupCall() {
    joinWaits_ = false;
    isConnected = false;
    connections_.clear();
    if (!mCall) return;
    options_.log.MyLog("Destroying call!");
    mCall.reset();
    options_.log.MyLog("Call destroyed");
}

}  // namespace mg::kit
