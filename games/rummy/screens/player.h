#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mg::rummy {

// A seat at the table: a portrait, a name, and the ring and number of the turn's time.
class Player : public Widget {
public:
    struct Colors {
        Color loader;
        Color foreground;
    };

    explicit Player(Node& node);

    void SetOpponentPlayerDetails(const std::string& playerID, std::string_view playerName);
    void paint(Colors colors);
    void stopClock();
    void showStatus(std::string_view status);  // the empty text leaves only the count-down
    void showDeclared(bool isValid);
    bool keepsStatus() const { return isDropped || cardsDeclaredByMe; }

    std::string PlayerID, PlayerName, PlayerAvatarImgName;
    bool isDropped = false;
    bool cardsDeclaredByMe = false;
    const int opponentPlacementID;  // 1 to 5 from right to left; 0 is the local seat

    Image& profileImage = bind("profileImage");
    Image& profileForeGroundImage = bind("profileForeGroundImage");
    Image& loaderImage = bind("loaderImage");
    Text& countDownText = bind("countDownText");
    Node& playerStatusTextParentGO = bind("playerStatusTextParentGO");
    Node& tossCardGO = bind("tossCardGO");
    const Color playerProfileDefaultForegroundColor = profileForeGroundImage.color();

private:
    Text& playerNameText = bind("playerNameText");
    Text& playerStatusText = bind("playerStatusText");
    Node& statusPlate = bind("statusPlate");
};

}  // namespace mg::rummy
