#pragma once

#include <map>

#include "games/ludo/global_params.h"
#include "games/ludo/sound_manager.h"
#include "kit/host/game_log.h"
#include "kit/ui/avatars.h"

namespace mg::ludo {

// What every part of the scene leans on: the parameters, the log, sounds, avatars and analytics.
class Services : public Component {
public:
    explicit Services(Node& root);

    // Shows the avatar, an address or a packed name, and remembers it as this player's.
    void PlayerImageDownLoad(const std::string& playerID, const std::string& url, Image& reference);
    // Shows the avatar that is remembered for the player, or else `fallback`.
    void showAvatar(Image& image, const std::string& playerID, const std::string& fallback = "dummy");
    void showPackedAvatar(Image& image, const std::string& name) { avatars_.show(image, name); }

    // A coin or a rupee, as the platform has it. Only the rupee takes the colour.
    void showMoneyIcon(Image& icon, Color rupeeColor = kWhite) const;

    void track(std::string_view eventName, const Json& data = {});

    GlobalParams& params;
    const kit::GameLog log;
    SoundManager& sound = node().add<SoundManager>();

private:
    kit::Avatars& avatars_ = node().add<kit::Avatars>();
    std::map<std::string, std::string> PlayerProfileImages;
};

}  // namespace mg::ludo
