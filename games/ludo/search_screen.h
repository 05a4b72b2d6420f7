#pragma once

#include "games/ludo/records.h"
#include "games/ludo/ui_manager.h"

namespace mg::ludo {

// The matchmaking screen: the stakes, who has come, and how long the others may take.
class SearchScreen : public Component {
public:
    SearchScreen(Node& node, Services& services, UiManager& ui) : Component(node), services_(services), ui_(ui) {}

    // Brings the screen up with the seats that are filled so far.
    // With the part of this frame before the news that told the waiting time: a countdown that runs gets it back from
    // the frame's update, one that waits shows the time as told.
    void showRoom(const std::vector<UserDetails>& players, float waitingSeconds, float beforeTheNews = 0);
    // Only the opponents' slots, which are behind the board once the game is on.
    void showSlots(const std::vector<UserDetails>& players);

    void onEnable() override;
    void update(float elapsed) override;

private:
    void addOpponent();
    void addOpponentdetails(const std::vector<UserDetails>& details);
    void showTime();

    Services& services_;
    GlobalParams& params = services_.params;
    UiManager& ui_;
    Text& WinAmountText = bind("WinAmountText");
    Text& GameFeesText = bind("GameFeesText");
    Image& PlayerProfile = bind("PlayerProfile");
    Text& UserNameText = bind("UserNameText");
    Text& TimerText = bind("TimerText");
    const std::vector<Node*> OpponentObject = node().findAll("OpponentObject");
    const std::string emptyName_ = OpponentObject.empty() ? "" : OpponentObject[0]->find<Text>("OpponentName").text();
};

}  // namespace mg::ludo
