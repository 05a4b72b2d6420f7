/*
 * Fills the profile card from a player's details, replacing what the last fill left, and hides it
 * on the close button.
 */
#include "games/ludo/profile_player.h"

#include "kit/ui/clicks.h"

namespace mg::ludo {

namespace {

constexpr Color kWonColor = Color::bytes(7, 165, 70);
constexpr Color kLostColor = Color::bytes(220, 58, 64);
constexpr size_t kMostChips = 10;

}  // namespace

ProfilePlayer::ProfilePlayer(Node& node, Services& services) : Widget(node), services_(services) {
    kit::onClick(node, "closeBtn", [this] { closeBtn(); });
}

void ProfilePlayer::fill(const UserDetails& player) {
    const PlayerProfile& profile = player.playerProfile;
    PlayerName.setLiteral(player.playerName);
    Doj.setLiteral(profile.doj + " Joined");
    totalGames.setText(std::to_string(profile.TotalGames));
    winPrecent.setLiteral(profile.winingPercetage);
    services_.showAvatar(image, player.playerID, player.playerImageID);

    // Each seating fills the same card again, so the old chips go first.
    parent.destroyChildren();
    const auto& statuses = profile.lastFiveGameStatus;
    // Results past the tenth are dropped.
    for (size_t i = 0; i < std::min(statuses.size(), kMostChips); ++i) {
        Node& chip = parent.instantiate("WinDataProfile");
        chip.find<Text>("text").setLiteral(statuses[i]);
        // Anything but an exact "W" gets the lost colour.
        chip.get<Image>().setColor(statuses[i].str() == "W" ? kWonColor : kLostColor);
    }
    // The label counts the chips and not the records: twelve results read "Last 10 Games", and
    // none reads "--".
    lastgameText.setText(parent.childCount() == 0 ? "--" : fmt::format("Last {} Games", parent.childCount()));
}

}  // namespace mg::ludo
