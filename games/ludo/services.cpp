/*
 * Gives the scene shared helpers over the params, avatars and analytics. The map of avatars ties
 * two of them together: PlayerImageDownLoad overwrites a player's entry, and showAvatar reads it
 * later.
 */
#include "games/ludo/services.h"

#include "kit/host/host_bridge.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

Services::Services(Node& root)
    : Component(root),
      params(engine().shared<GlobalParams>()),
      log(engine(), {.isOn = [this] { return params.isLoggerEnabled; }}) {}

void Services::PlayerImageDownLoad(const std::string& playerID, const std::string& url, Image& reference) {
    PlayerProfileImages[playerID] = url;
    avatars_.show(reference, url);
}

void Services::showAvatar(Image& image, const std::string& playerID, const std::string& fallback) {
    // try_emplace stores the fallback for a player not yet known, so a later call with another
    // fallback still shows the first one, until PlayerImageDownLoad replaces it.
    avatars_.show(image, PlayerProfileImages.try_emplace(playerID, fallback).first->second);
}

void Services::showMoneyIcon(Image& icon, Color rupeeColor) const {
    icon.setSprite(params.IsCoin ? "glyphs/coin" : "icons/rupee");
    icon.setColor(params.IsCoin ? kWhite : rupeeColor);
}

void Services::track(std::string_view eventName, const Json& data) {
    engine().shared<kit::HostBridge>().SendClevertapToAndroid(eventName, data, params.Gameid);
}

}  // namespace mg::ludo
