/*
 * Holds the card's bound widgets; a caller fills it with one player's details, then shows or hides
 * it as a whole.
 */
#pragma once

#include "games/ludo/records.h"
#include "games/ludo/services.h"
#include "platform/ui/text.h"

namespace mg::ludo {

// The card that a tap on a seat's avatar opens.
class ProfilePlayer : public Widget {
public:
    ProfilePlayer(Node& node, Services& services);

    void fill(const UserDetails& player);
    void closeBtn() { hide(); }

private:
    // Kept for fill(), which shows the avatar through it.
    Services& services_;
    Text& PlayerName = bind("PlayerName");
    Text& Doj = bind("Doj");
    Text& totalGames = bind("totalGames");
    Text& winPrecent = bind("winPrecent");
    Text& lastgameText = bind("lastgameText");
    Image& image = bind("image");
    Node& parent = bind("parent");
};

}  // namespace mg::ludo
