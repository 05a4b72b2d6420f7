/*
 * Keeps one seat's identity, colours and status text in step with its widgets.
 */
#include "games/rummy/screens/player.h"

#include "games/rummy/state/names.h"
#include "platform/base/numbers.h"

namespace mg::rummy {

Player::Player(Node& node) : Widget(node), opponentPlacementID(parseInt(node.data("placement"))) {}

void Player::SetOpponentPlayerDetails(const std::string& playerID, std::string_view playerName) {
    // A repeated update for the same player keeps the dropped or declared state; only a new id in
    // the seat resets it.
    if (playerID != PlayerID) {
        isDropped = cardsDeclaredByMe = false;
        playerStatusTextParentGO.hide();
    }
    PlayerID = playerID;
    PlayerName = CapitalizePlayerNameFirstLetter(playerName);
    playerNameText.setText(shownName(PlayerName));
    loaderImage.setFillAmount(0);
}

void Player::paint(Colors colors) {
    loaderImage.setColor(colors.loader);
    countDownText.setColor(colors.loader);
    profileForeGroundImage.setColor(colors.foreground);
}

void Player::stopClock() {
    loaderImage.setFillAmount(0);
    profileForeGroundImage.setColor(playerProfileDefaultForegroundColor);
}

void Player::showStatus(std::string_view status) {
    playerStatusText.setText(status);
    // An empty status hides the plate but still shows the parent, where the count-down can remain
    // visible.
    statusPlate.setActive(!status.empty());
    playerStatusTextParentGO.show();
}

void Player::showDeclared(bool isValid) {
    cardsDeclaredByMe = true;
    stopClock();
    playerStatusTextParentGO.show();
    countDownText.hide();
    // An invalid declaration also counts as declared and stops the clock, but leaves the status
    // text unchanged.
    if (isValid) showStatus("Declared");
}

}  // namespace mg::rummy
