/*
 * Shows how a game ended, in two forms: GameOver fills the player's own result and then a table of
 * all players, and GameStatus fills a popup from a single record. In both, a tie replaces the part
 * about winning or losing with the tie details. SetGameOverData settles first whether the game was
 * tied, since that decides the layout of each row.
 */
#include "games/callbreak/game_over.h"

#include <fmt/core.h>

#include "games/callbreak/global_params.h"
#include "platform/base/numbers.h"
#include "platform/scene/scene.h"

namespace mg::callbreak {

void GameOver::SetGameOverData(const std::vector<GameOverData>& results) {
    table.log.MyLog("SetGameOverData");
    const auto own = std::ranges::find_if(results, [&](const auto& result) { return table.isLocal(result.playerID); });
    // Without an entry for the local player, the left side keeps what it showed before.
    if (own != results.end()) showOwnResult(*own);
    // A server may mark only the leaders of a tie, but every row of the table is laid out as its header is.
    const bool tied = own != results.end() ? own->isGameTied : std::ranges::any_of(results, &GameOverData::isGameTied);
    // Rows follow the order of results, not the rank. With four rows and three results the fourth
    // row is hidden; results beyond the last row are not shown.
    for (size_t i = 0; i < playerDetailsGameOvers.size(); ++i) {
        playerDetailsGameOvers[i]->setActive(i < results.size());
        if (i < results.size()) fillRow(*playerDetailsGameOvers[i], results[i], tied);
    }
}

void GameOver::showOwnResult(const GameOverData& own) {
    const bool tied = own.isGameTied;
    // A tie overrides isWon, so a tied leader gets neither the win logo nor the lost one.
    const bool won = !tied && own.isWon;
    _headingTxt.setText(tied ? "MATCH TIED" : won ? "CONGRATULATIONS" : "YOU HAVE LOST THE GAME!");
    table.avatars.show(_playerImg, own.playerAvatarImgName);
    _rays.setColor(scene().color(won ? "winRays" : "LostTieRays"));
    for (Node* part : {&WonAmoutObj, &Particles, &_winLogo}) part->setActive(won);
    _lostLogo.setActive(!tied && !won);
    TieDetailsObj.setActive(tied);
    RankObj.setActive(!tied);
    HeaderPoints.setActive(!tied);
    HeaderPrize.setText(tied ? "Points" : "Prize");
    _wonLostTxt.setActive(!tied);
    // The sound is played in there too, so a tie ends without one.
    if (!tied) showOutcome(own);
}

void GameOver::showOutcome(const GameOverData& own) {
    _wonLostTxt.setLiteral(own.isWon ? "YOU'VE WON! ₹" + own.playerWonAmount
                                     : "YOU'VE LOST ₹" + table.params.GameEntryFee);
    _wonLostTxt.setColor(table.currency().isCoins ? kWhite : own.isWon ? kGreen : kRed);
    _rankTxt.setText(fmt::format("YOUR RANK {}", own.rank));
    table.sound.PlaySound(own.isWon ? Sounds::won : Sounds::lost);
}

void GameOver::fillRow(Node& row, const GameOverData& result, bool tied) {
    row.find<Text>("_rankTxt").setText(std::to_string(result.rank));
    row.find<Text>("_nameTxt").setLiteral(table.shortName(result.playerName));
    table.avatars.show(row.find<Image>("_playerImg"), result.playerAvatarImgName);
    for (const char* mark : {"LeftIcon", "LeftText", "playerLeftPfofileIcon"}) {
        row.find(mark).setActive(result.isPlayerLeft);
    }
    row.find("PlayerPfolileIcon").setActive(!result.isPlayerLeft);

    Text& _myScore = row.find<Text>("_myScore");
    const kit::MoneyLabel prize{row.bind("_prizeText"), row.bind("_prizeCoinText")};
    _myScore.setText(formatNumber(result.myScore));
    _myScore.setActive(!tied);
    if (tied) {
        // In a tie this column holds points, so the rupee label is chosen whatever the table's
        // currency, and it repeats the score whose own label was just hidden.
        prize.choose({.isCoins = false});
        prize.rupees.setText(_myScore.text());
    } else {
        prize.show(table.currency(), result.playerWonAmount);
        colorRow(row, result);
    }
}

void GameOver::colorRow(Node& row, const GameOverData& result) {
    const bool mine = table.isLocal(result.playerID);
    const bool first = result.rank == 1;
    // First place goes before ownership: the player's own row gets WonBgColor at rank 1 and
    // MyBgColor at rank 3. The badge below follows the same order.
    row.get<Image>().setColor(scene().color(first ? "WonBgColor" : mine ? "MyBgColor" : "DefaultBgColor"));
    row.find<Image>("RankBG").setSprite(first  ? "table/FirstRangImg"
                                        : mine ? "table/MyRankImg"
                                               : "table/DefaultRankImg");
    // Unlike the background, the ink follows isWon: a winner at rank 2 still gets WinTextColor. At
    // rank 1 without isWon, only the player's own row does.
    const char* ink = result.isWon || (mine && first) ? "WinTextColor" : mine ? "ink" : "LostTextColor";
    for (const char* text : {"_prizeText", "_prizeCoinText"}) row.find<Text>(text).setColor(scene().color(ink));
}

void GameStatus::SetData(const GameOverData& result) {
    TieDetailsObj.setActive(result.isGameTied);
    RankHolderObj.setActive(!result.isGameTied);
    WonlostObj.setActive(!result.isGameTied);
    WonLostStatusHeading.setText(result.isGameTied ? "MATCH TIED" : "THE GAME HAS ALREADY ENDED");
    // Both amounts come from the record itself, as this popup has no table services to ask.
    WonLostStatus.setLiteral(result.isWon ? "YOU'VE WON! ₹" + result.gamePrizeAmount
                                          : "You have lost! ₹" + result.gameEntryFee);
    WonLostStatus.setColor(result.isWon ? kGreen : kRed);
    RankText.setText(fmt::format("YOUR RANK {}", result.rank));
}

}  // namespace mg::callbreak
