/*
 * Turns the record of a finished game into the score board and opens its panel.
 * SetDetailsInScoreBoard fills one row per player, and each row draws the hand as strips of
 * grouped cards. Fields of the record are parsed while a row is being built, so one bad entry
 * costs its own row and not the whole board. Avatars come from the seats in PlayersManager where
 * the player is still known there.
 */
#include "games/rummy/screens/score_board.h"

#include <span>

#include "games/rummy/screens/card_face.h"
#include "games/rummy/state/names.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::rummy {

ScoreBoard::ScoreBoard(Node& node, Panels& panels, PlayersManager& players)
    : TableComponent(node), panels_(panels), players_(players) {
    onClick("roomIDCopyBtn", [this] { CopyRoomID(roomIDCopyText); });
}

void ScoreBoard::SetDetailsInScoreBoard(const GameOverObject& scoreBoardData) {
    // Only the first record counts. The flag is set before any drawing, so a record with faulty
    // rows is not drawn a second time either.
    if (std::exchange(params.isScoreBoardDataSet, true)) return;
    roomIDCopyText.setLiteral("GAME ID : " + scoreBoardData.roomNumberId);
    fillRows(scoreBoardContentParent, scoreBoardData);
    for (const PlayerWinDetailsJSON& player : scoreBoardData.scoreCardData) {
        // The best-hand mark and the celebration concern the local player alone; without an entry
        // for that player both stay as they were.
        if (!params.isMe(player.userID)) continue;
        scoreBoardBestDeclareCardsGO.setActive(player.isBestDeclareCards && !player.isDropped);
        celebration.setActive(player.rank == "1");
    }
    // The panel is the way back to the host, so nothing that is wrong with the record may keep it shut.
    panels_.OpenScoreBoardPanel();
    try {
        showFace(scoreBoardWildCardImage, scoreBoardData.wildCardObj.cardName, scoreBoardData.wildCardObj.suitName);
    } catch (const std::exception& error) {
        logFailure("SetDetailsInScoreBoard", error);
    }
}

void ScoreBoard::fillRows(Node& contentParent, const GameOverObject& game) {
    // Removes rows from an earlier filling, so that the new ones do not add to them.
    contentParent.destroyChildren();
    const auto& players = game.scoreCardData;
    // Entries beyond kMaxPlayers are left out, and a shorter list is taken whole.
    for (const PlayerWinDetailsJSON& player : std::span(players).first(std::min<size_t>(players.size(), kMaxPlayers))) {
        Node& row = contentParent.instantiate("ScoreRow");
        try {
            fillRow(row, player);
        } catch (const std::exception& error) {
            // A half-filled row must not stay visible. The loop then goes on with the next player.
            row.destroy();
            logFailure("SetDetailsInScoreBoard", error);
        }
    }
}

void ScoreBoard::fillRow(Node& row, const PlayerWinDetailsJSON& player) {
    const int rank = parseInt(player.rank);
    row.find<Text>("rank").setText(fmt::format("#{}", rank));
    for (const char* id : {"winnerHighlight", "crown"}) row.find(id).setActive(rank == 1);
    row.find<Text>("name").setText((rank == 1 ? "<sprite=0>" : "") +
                                   (params.isMe(player.userID) ? "You" : shownName(player.userName)));
    // The seat's avatar has priority; the one in the record serves players who are not in the
    // seating.
    const Player* seat = players_.find(player.userID);
    players_.avatars.show(row.find<Image>("avatar"), seat ? seat->PlayerAvatarImgName : player.userAvatarImgName.str());

    // Dropping out is checked first, so the cards of a dropped player are never drawn. A hand with
    // any other number of cards than eachPlayerCardCount gets the label instead.
    if (player.isDropped) {
        row.find(player.isInvalidDeclaration ? "invalidLabel" : "droppedLabel").show();
    } else if (player.myCards.size() == eachPlayerCardCount) {
        drawHand(row.find("strips"), player.myCards);
    } else {
        row.find("noHandLabel").show();
    }
    row.find<Text>("points").setLiteral(player.points);

    const double amount = parseDouble(player.playerWinningAmount);
    // Winners and others use different labels, of which only the chosen one is filled and shown. A
    // positive amount uses the text already formatted in the record.
    Text& money = row.find<Text>(amount > 0 ? "winnings" : "noWinnings");
    money.setLiteral("₹" + (amount > 0 ? player.playerWinningFormattedAmount.str() : formatNumber(amount)));
    money.show();
}

void ScoreBoard::drawHand(Node& root, const std::vector<CardWinDetailJSON>& cards) {
    Node* strip = nullptr;
    int previousGroup = 0;
    for (const CardWinDetailJSON& card : cards) {
        const int group = parseInt(card.groupNo);
        // Only neighbours are compared: groups 1, 1, 2, 2, 1 give three strips. The null check is
        // needed because a first card of group 0 equals the starting value of previousGroup.
        if (!strip || group != previousGroup) strip = &root.instantiate("ScoreStrip");
        previousGroup = group;
        showFace(strip->instantiate("ScoreCard"), card.cardName, card.suitName, parseBool(card.isWildCard));
    }
}

void ScoreBoard::CopyRoomID(const Text& roomText) {
    audio.Play(sound::ButtonClick);
    // The copied text is the label's whole line, including "GAME ID : ", after plainText has
    // processed it.
    engine().host().setClipboard(plainText(roomText.text()));
}

}  // namespace mg::rummy
