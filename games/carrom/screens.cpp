/*
 * Fills three carrom panels with text, pictures and sounds: the search for an opponent, the final
 * standings, and the outcome of a match that is already over. The player's own name, stake and
 * prize come from the shared params, while each result arrives as a PlayerWinData. CheckWinLoss
 * fills the rows for everyone first and then the headline for the player whose id is in params. A
 * result is not asked for a picture, so avatars are looked up through the seats by player id.
 */
#include "games/carrom/screens.h"

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::carrom {
namespace {

// A result without a won amount gives an empty string, so the label ends after the rupee sign and
// no missing price is read.
std::string amountOf(const PlayerWinData& result) {
    return result.playerWonAmount ? formatNumber(result.playerWonAmount->price) : "";
}

}  // namespace

void SearchOpponent::onStart() {
    tournmentText.setText("₹" + literal(params.GamePrizeAmount));
    bettext.setText("₹" + literal(params.GameEntryFee));
    playerName.setLiteral(params.playerName);
    avatars.show(userProfile, params.PlayerAvatarImgName);
}

void SearchOpponent::setOpponent(const PlayerDetails& playerDetails) {
    engine().log().info(fmt::format("setOpponent {} {}", playerDetails.playerID, playerDetails.playerAvatarImgName));
    avatars.show(otherProfile, playerDetails.playerAvatarImgName);
    otherPlayerName.setLiteral(playerDetails.playerName);
    otherPlayer.show();
    vacancy.hide();
}

void WinManager::CheckWinLoss(const std::vector<PlayerWinData>& playerWinDatas) {
    // Rows and results are paired by index: with four rows and two results, rows 0 and 1 are
    // filled and rows 2 and 3 are switched off. Results beyond the last row are not shown.
    for (size_t k = 0; k < playerRanks.size(); ++k) {
        playerRanks[k]->setActive(k < playerWinDatas.size());
        if (k < playerWinDatas.size()) showRow(*playerRanks[k], playerWinDatas[k]);
    }
    // Without a result for this player the headline stays as it was and no sound plays.
    const auto own = std::ranges::find(playerWinDatas, params.PlayerID, &PlayerWinData::playerID);
    if (own != playerWinDatas.end()) showOwn(*own);
}

void WinManager::showOwn(const PlayerWinData& result) {
    rank_Text.setText("YOUR RANK " + literal(result.rank));
    // A tie ends here, after the rank: heading, picture, crown and confetti keep what they already
    // show.
    if (result.isGameTied) return sound.PlaySound("draw");

    crownObj.setActive(result.isWon);
    confetti.setActive(result.isWon);
    sound.PlaySound(result.isWon ? "win" : "lose");
    if (result.isWon) {
        heading_Text.setText("Congratulations<br><size=70%><color=green>YOU’VE WON! ₹" + amountOf(result) +
                             "</color></size>");
        showAvatar(profileImag, result);
    } else {
        heading_Text.setText("<size=80%>You have lost the game!</size>");
        avatars.show(profileImag, "Loss");
    }
}

void WinManager::showRow(Node& row, const PlayerWinData& result) {
    // The flag is text, and only the exact word "true" counts as having left.
    const bool hasLeft = result.isPlayerLeft == "true";
    row.find<Text>("playerName")
        .setText(literal(result.playerName) + (hasLeft ? "<br><size=70%>Player Left</size>" : ""));
    Image& profileImage = row.bind("profileImage");
    hasLeft ? avatars.show(profileImage, "playerleft") : showAvatar(profileImage, result);
    row.find<Text>("rank").setLiteral(result.rank);
    row.find<Text>("winAmount").setText("₹ " + amountOf(result));
    if (!result.isWon && !result.isGameTied) row.find<Image>("outLine").setColor(scene().color("lossOutLine"));
}

void WinManager::showAvatar(Image& image, const PlayerWinData& result) {
    // When no seat has this id, the image keeps its present picture.
    if (const Player* seat = seats.find(result.playerID)) avatars.show(image, seat->playerDetails.playerAvatarImgName);
}

void AlreadyGameEndManager::CheckWinLossAfterGameEnd(const PlayerWinData& result) {
    // The tie is tested before the win, so a result marked as both reads as a tie.
    if (result.isGameTied) {
        heading_Text.setText("It’s a tie!");
        showOutcome("Avatars/tie", "gold", "YOUR SHARE ₹" + amountOf(result));
    } else if (result.isWon) {
        // A win sets no heading, so the text already in that label stays.
        showOutcome("pictures/trophy", "wonText", "YOU’VE WON! ₹" + amountOf(result));
    } else {
        heading_Text.setText("You have lost the game!");
        showOutcome("Avatars/Loss", "lostText", "YOU’VE LOST! ₹" + literal(params.GameEntryFee));
    }
    rank_Text.setText("YOUR RANK " + literal(result.rank));
}

void AlreadyGameEndManager::showOutcome(std::string_view picture, std::string_view color, const std::string& text) {
    profileImag.setSprite(picture);
    subHeading_Text.setColor(scene().color(color));
    subHeading_Text.setText(text);
}

}  // namespace mg::carrom
