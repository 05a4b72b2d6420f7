#pragma once

#include "games/rummy/state/global_params.h"
#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace mg::rummy {

namespace sound {
inline constexpr std::string_view ButtonClick = "ButtonClickSound";
inline constexpr std::string_view CardAnimation = "CardAnimationSound";
inline constexpr std::string_view GroupCreation = "GroupCreationSound";
inline constexpr std::string_view CardSelect = "CardSelect";
inline constexpr std::string_view CardPick = "CardPick";
inline constexpr std::string_view CardDiscard = "CardDiscard";
inline constexpr std::string_view Timer = "Timer";
inline constexpr std::string_view Alarm = "Alarm";
inline constexpr std::string_view ErrorNotification = "ErrorNotification";
}  // namespace sound

// Plays the sounds that the scene lists as its node's children. A name that is not listed does nothing.
class AudioManager : public Component {
public:
    explicit AudioManager(Node& node);

    void Play(std::string_view soundName);
    void Stop(std::string_view soundName);
    void ChangePitch(std::string_view soundName, float pitch);  // until it is next played

private:
    struct Sound {
        std::string soundName;
        SoundSource audioSource;
        float pitch;
    };

    Sound* find(std::string_view soundName);

    const GlobalParams& params_;
    std::vector<Sound> sounds;
};

}  // namespace mg::rummy
