/*
 * Declares the widgets that show the opponent search and the two kinds of match result. Each one
 * binds its nodes by name as it is constructed, then waits for a caller to pass in data, which it
 * writes straight into those nodes. Params, seats, avatars and sound are held by reference and
 * must outlive the widget.
 */
#pragma once

#include "games/carrom/player.h"
#include "kit/ui/sound_manager.h"

namespace mg::carrom {

// The matchmaking panel.
class SearchOpponent : public Widget {
public:
    SearchOpponent(Node& node, const GlobalParam& params, kit::Avatars& avatars)
        : Widget(node), params(params), avatars(avatars) {}

    // Reads params once, so they must be filled in before the start; later changes do not reach
    // the labels.
    void onStart() override;
    // Swaps the vacancy for the opponent's node; a further call replaces the name and asks for the
    // new avatar.
    void setOpponent(const PlayerDetails& playerDetails);

private:
    const GlobalParam& params;
    kit::Avatars& avatars;
    Text& tournmentText = bind("tournmentText");
    Text& bettext = bind("bettext");
    Text& playerName = bind("playerName");
    Image& userProfile = bind("userProfile");
    Image& otherProfile = bind("otherProfile");
    Text& otherPlayerName = bind("otherPlayerName");
    Node& otherPlayer = bind("otherPlayer");
    Node& vacancy = bind("vacancy");
};

// The result screen. As the scene has it, it tells of a tie.
class WinManager : public Widget {
public:
    WinManager(Node& node, const GlobalParam& params, const Seats& seats, kit::Avatars& avatars,
               kit::SoundManager& sound)
        : Widget(node), params(params), seats(seats), avatars(avatars), sound(sound) {}

    // Row k shows entry k as given: nothing is sorted by rank here, so the caller's order is the
    // order on screen.
    void CheckWinLoss(const std::vector<PlayerWinData>& playerWinDatas);

private:
    void showOwn(const PlayerWinData& result);
    void showRow(Node& row, const PlayerWinData& result);
    void showAvatar(Image& image, const PlayerWinData& result);

    const GlobalParam& params;
    const Seats& seats;
    kit::Avatars& avatars;
    kit::SoundManager& sound;
    Node& crownObj = bind("crownObj");
    Node& confetti = bind("confetti");
    Text& heading_Text = bind("heading_Text");
    Text& rank_Text = bind("rank_Text");
    Image& profileImag = bind("profileImag");
    // Collected once at construction, so its size caps how many results can be shown.
    std::vector<Node*> playerRanks = node().findAll("playerRank");
};

// For a player who comes back to a match that is over.
class AlreadyGameEndManager : public Widget {
public:
    AlreadyGameEndManager(Node& node, const GlobalParam& params) : Widget(node), params(params) {}

    void CheckWinLossAfterGameEnd(const PlayerWinData& result);

private:
    // Leaves the heading and the rank to the caller.
    void showOutcome(std::string_view picture, std::string_view color, const std::string& text);

    const GlobalParam& params;
    Text& heading_Text = bind("heading_Text");
    Text& subHeading_Text = bind("subHeading_Text");
    Text& rank_Text = bind("rank_Text");
    Image& profileImag = bind("profileImag");
};

}  // namespace mg::carrom
