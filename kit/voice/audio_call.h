#pragma once

#include <memory>
#include <set>
#include <string>

#include "kit/host/game_log.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/voice/call_types.h"

namespace mg {
class VoiceCall;
}

namespace mg::kit {

// The references are to the game's parameters, which outlive the scene.
struct AudioCallOptions {
    std::string& audioChatUrl;
    const bool& isAudio;
    const bool& gameOver;
    GameLog log;
    bool initsOnStart = false;  // else the game calls InitAudiocall() from its splash
    bool routesToEarpiece =
        true;  // false: joining leaves the routing alone, and a connection only turns the loudspeaker on
};

// The voice chat of one table. Add it to the scene's root. It binds `ChatPanel`, the buttons `micButton` and
// `speakerButton` with their icons `micImage` and `speakerImage`, `audioPremissionToast` and, where the scene has one,
// `speakerAnimation`; the templates VoicePanel and VoiceToast of voice.xml hold them all. It listens to both buttons
// and to the host's message "wiredHeadphone" by itself. A player joins muted, with the others silenced.
class AudioCall : public Component {
public:
    AudioCall(Node& node, AudioCallOptions options);
    ~AudioCall() override;

    void InitAudiocall();  // starts nothing unless isAudio is set
    void JoinRoom();       // set roommName and playerId first; waits for a facility that is still starting
    void ResetCall();      // also clears isConnected
    void ShutdownButtonPressed() { ResetCall(); }
    void wiredHeadphone(const std::string& message);

    void MuteButtonCallback();
    void LoudSpeakerCallback();
    void setVolumeCallback(float volume);  // of everyone else
    void OnMuteToggle(bool state);
    bool IsMute() const;  // true without a call
    void SetLoudspeakerStatus(bool on);
    bool GetLoudspeakerStatus() const;  // false without a call

    bool hasCall() const { return mCall != nullptr; }
    int connectionCount() const { return static_cast<int>(connections_.size()); }

    std::string roommName;
    std::string playerId;
    bool Ismute = true;
    bool isLoudSpeakeroff = false;  // despite the name, true while the others are audible
    bool isConnected = false;
    float previousVolume = 1;

    void onStart() override;
    void update(float elapsed) override;
    void onPause(bool paused) override;
    void onDestroy() override { CleanupCall(); }

private:
    enum class Facility { Unasked, Starting, Ready, Failed };

    void OnCallFactoryReady();
    void OnCallFactoryFailed(const std::string& error);
    void Call_CallEvent(const CallEvent& event);
    void OnNewCall(ConnectionId id);
    void EnsureLength();
    void CleanupCall();
    void setUpCall();
    void setMuted(bool muted);
    void setOthersAudible(bool audible);
    bool mayRecord() const;
    void showPermissionToast();

    AudioCallOptions options_;
    Node& ChatPanel;
    Image& micImage = bind("micImage");
    Image& speakerImage = bind("speakerImage");
    Node& audioPremissionToast = bind("audioPremissionToast");
    Node* speakerAnimation = node().tryFind("speakerAnimation");

    Facility facility_ = Facility::Unasked;
    bool joinWaits_ = false;
    CallConfig mNetConfig;
    std::unique_ptr<VoiceCall> mCall;
    std::set<ConnectionId> connections_;
    Task toastTimer_;
};

// https becomes wss and http becomes ws; host and path stay as they are.
std::string signallingUrl(const std::string& audioChatUrl);

}  // namespace mg::kit
