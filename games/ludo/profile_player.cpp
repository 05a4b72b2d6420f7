#include "games/ludo/profile_player.h"

#include <ranges>

#include "kit/ui/clicks.h"

namespace mg::ludo {

namespace {

constexpr Color kWonColor = Color::bytes(7, 165, 70);
constexpr Color kLostColor = Color::bytes(220, 58, 64);
constexpr int kMostChips = 10;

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

    parent.destroyChildren();
    for (const WireText& status : profile.lastFiveGameStatus | std::views::take(kMostChips)) {
        Node& chip = parent.instantiate("WinDataProfile");
        chip.find<Text>("text").setLiteral(status);
        chip.get<Image>().setColor(status.str() == "W" ? kWonColor : kLostColor);
    }
    lastgameText.setText(parent.childCount() == 0 ? "--" : fmt::format("Last {} Games", parent.childCount()));
}

}  // namespace mg::ludo
