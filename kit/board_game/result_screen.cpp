/*
 * Fills the two views of a finished match: the result screen, with the local player's outcome and
 * a row for each result, and the popup that tells a single result. SetGameOverData goes through
 * the list once for the local player's part and once for the rows. The local player is recognised
 * by ID, so a list without them leaves that part as it was. Amounts in both views follow the
 * table's currency.
 */
#include "kit/board_game/result_screen.h"

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"

namespace mg::kit {
namespace {

constexpr float kWinEffectSeconds = 1.7f;

}  // namespace

GameOver::GameOver(Node& screen, TableServices& table) : Widget(screen), table(table) {}

void GameOver::SetGameOverData(const std::vector<GameOverData>& results) {
    table.log.MyLog("SetGameOverData");
    for (const GameOverData& result : results) {
        if (table.isLocal(result.playerID)) showOwnResult(result);
    }
    // The loop runs over the rows of the scene: rows without a result are hidden, and results
    // beyond the last row are not shown.
    for (size_t i = 0; i < playerDetailsGameOvers.size(); ++i) {
        playerDetailsGameOvers[i]->setActive(i < results.size());
        if (i < results.size()) fillRow(*playerDetailsGameOvers[i], results[i]);
    }
    // Three results make the background 900 + 300 = 1200 high. Outside two to four it keeps its
    // present size.
    if (results.size() >= 2 && results.size() <= 4) BackGround.setSize({800, 900 + 100.0f * results.size()});
}

void GameOver::showOwnResult(const GameOverData& own) {
    // A tie outranks a win: a result with both flags gets the tie heading and logo.
    const bool tied = own.isGameTied;
    const bool won = !tied && own.isWon;
    _headingTxt.setText(tied ? "MATCH TIED" : won ? "CONGRATULATIONS" : "YOU HAVE LOST THE GAME!");
    TieLogo.setActive(tied);
    TieDetailsObj.setActive(tied);
    RankObj.setActive(!tied);
    _winLogo.setActive(won);
    _lostLogo.setActive(!tied && !won);
    WonAmoutObj.setActive(won);
    amountLine.setActive(!tied);
    Particles.setActive(won);
    if (own.isWon) GameOverWinEffect4p.showFor(kWinEffectSeconds);
    // A tie is done here: its rank block and amount line were hidden above, and it plays neither
    // sound.
    if (tied) return;

    showOwnAmount(own);
    table.avatars.show(_playerImg, own.playerAvatarImgName);
    // This rank brings its own word, so "Rank 1" becomes "YOUR RANK 1".
    _rankTxt.setLiteral("YOUR " + upperCase(own.playerWonAmount.rank));
    table.sound.PlaySound(won ? "win" : "lose");
}

void GameOver::showOwnAmount(const GameOverData& own) {
    const MoneyLabel amount{bind("_wonLostTxt"), bind("_wonLostTxtCoin")};
    amount.show(table.currency(), formatNumber(own.playerWonAmount.price),
                own.isWon ? "YOU'VE WON! " : "YOU'VE LOST! ");
}

void GameOver::fillRow(Node& row, const GameOverData& result) {
    row.find<Text>("_rankTxt").setLiteral(rankNumber(result.playerWonAmount.rank));
    row.find<Text>("_nameTxt").setLiteral(table.shortName(result.playerName));
    table.avatars.show(row.bind("_playerImg"), result.playerAvatarImgName);
    row.find("LeftIcon").setActive(result.isPlayerLeft);
    row.find("LeftText").setActive(result.isPlayerLeft);
    row.find("ownMark").setActive(table.isLocal(result.playerID));

    const MoneyLabel prize{row.bind("_prizeText"), row.bind("_prizeCoinText")};
    prize.show(table.currency(), formatNumber(result.playerWonAmount.price));
    // A tied or won result returns first, so the two colours below go to a lost row alone.
    if (result.isGameTied || result.isWon) return;
    row.find<Image>("_playerBgOutline").setColor(scene().color("LostPlayerBgFrame"));
    prize.rupees.setColor(scene().color("LostTextColor"));
}

// Commas count as spaces and empty pieces are dropped, so "Rank 2,3" splits into "Rank", "2" and
// "3" and gives "2". A lone "2" is clamped to index 0 and gives itself. The test for no pieces has
// to come first: size() - 1 would wrap round on an empty list, and the index would be 1.
std::string rankNumber(std::string_view rank) {
    std::vector<std::string> pieces = split(replaceAll(rank, ",", " "), ' ');
    std::erase(pieces, "");
    return pieces.empty() ? "" : pieces[std::min<size_t>(1, pieces.size() - 1)];
}

void GameStatus::SetData(const GameOverData& result) {
    TieIcon.setActive(result.isGameTied);
    TieDetailsObj.setActive(result.isGameTied);
    WonLostIcon.setActive(!result.isGameTied);
    RankHolderObj.setActive(!result.isGameTied);
    // A tie sets nothing but its heading; the amount, its symbol and the rank are filled for a win
    // or a loss.
    if (result.isGameTied) return WonLostStatusHeading.setText("Match Tied");

    const Color color = result.isWon ? kGreen : kRed;
    WonLostIcon.setSprite(result.isWon ? "pictures/trophy" : "pictures/sad");
    WonLostStatusHeading.setText(result.isWon ? "The game has already ended" : "You have lost the game!");
    WonLostStatus.setText(result.isWon ? "YOU'VE WON!" : "YOU'VE LOST!");
    WonLostStatus.setColor(color);
    WonLostAmount.setText(formatNumber(result.playerWonAmount.price));
    WonLostAmount.setColor(color);
    showAmountSymbol(AmtSymbol, table.currency(), color);
    // Unlike showOwnResult, this takes the result's own rank field and adds the word here.
    RankText.setLiteral("YOUR RANK " + result.rank);
}

void showAmountSymbol(Image& symbol, Currency currency, Color rupeeColor) {
    symbol.setSprite(currency.isCoins ? "glyphs/coin" : "glyphs/rupee");
    // The colour is set for a coin too, or the tint of an earlier rupee would stay on the image.
    symbol.setColor(currency.isCoins ? kWhite : rupeeColor);
}

}  // namespace mg::kit
