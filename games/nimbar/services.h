#pragma once

#include "games/nimbar/values.h"
#include "kit/session/connection.h"
#include "kit/ui/money.h"
#include "kit/ui/sound_manager.h"

namespace mg::nimbar {

// What lies under every part of the game. It knows none of them.
class Services : public Component {
public:
    explicit Services(Node& root);

    kit::Currency currency() const { return {.isCoins = values.Platform == Values::ShowCoins, .coinGap = ""}; }
    void report(std::string_view eventName, const Json& data);
    void reportPlayer(std::string_view eventName);

    // `slot` is FIRSTBETKEY or SECONDBETKEY.
    bool hasStake(std::string_view slot) const;
    void storeStake(std::string_view slot, int stake);
    void clearStakes();

    // Both close the connection, call the host and quit.
    void OnBackClick();
    void OnAddCoin();

    Values& values;
    const kit::GameLog log;
    kit::Connection& connection;
    kit::SoundManager& sound;

private:
    void Disconnect();

    Node& iosApplicationQuitImageGO = bind("iosApplicationQuitImageGO");
};

}  // namespace mg::nimbar
