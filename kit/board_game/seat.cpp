/*
 * Shows one player at a seat and on the profile card that the seat makes for itself. The name and
 * picture go to both, the markers and chat bubbles to the seat, and the game figures to the card.
 * PlayerID tells whether the seat is taken: vacate empties it, and a tap on an empty seat opens no
 * card. Both kinds of bubble share one timer, so a new one replaces whichever is showing.
 */
#include "kit/board_game/seat.h"

#include <fmt/core.h>

#include "kit/chat/chat_panel.h"
#include "kit/ui/clicks.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"

namespace mg::kit {
namespace {

constexpr int kLongestPhrase = 80;  // characters; another player's client could send any text as one

}  // namespace

PlayerProfileInfo::PlayerProfileInfo(Node& card, TableServices& table, bool knowsTies)
    : Widget(card), table(table), knowsTies_(knowsTies) {
    closable(card);
}

void PlayerProfileInfo::fill(std::string_view name, const std::string& avatar,
                             const std::optional<PlayerProfileInfoData>& profile) {
    playerName.setLiteral(table.shortName(name));
    table.avatars.show(PlayerImg, avatar);
    if (!profile) return clearFigures();

    const auto& lastGames = profile->lastFiveGameStatus;
    joinedDate.setLiteral(profile->doj + " Joined");
    // The count is that of the entries received, so three of them read "Last 3 Games".
    gamesPlayedHeading.setText(fmt::format("Last {} Games", lastGames.size()));
    totalGamesPlayed.setText(std::to_string(profile->TotalGames));
    winnigPercentage.setLiteral(profile->winingPercetage);
    // The loop uses an entry's index for its marker, so a list longer than the markers must not
    // reach it. The markers are then left as they are.
    if (lastGames.size() > gameStatus.size()) return;
    for (size_t i = 0; i < lastGames.size(); ++i) showStatus(*gameStatus[i], lastGames[i]);
}

void PlayerProfileInfo::clearFigures() {
    joinedDate.setText("");
    gamesPlayedHeading.setText("");
    totalGamesPlayed.setText("-");  // as the scene has it before any profile
    winnigPercentage.setText("-");
    for (Node* status : gameStatus) status->hide();
}

// The order of the tests matters: an entry with a "W" is a win whatever else it holds. Without
// ties everything else becomes "L", even an entry of "T"; with them "T" gets its own letter and
// colour.
void PlayerProfileInfo::showStatus(Node& status, std::string_view entry) const {
    const auto show = [&](std::string_view letter, std::string_view color) {
        status.find<Text>("letter").setText(letter);
        status.get<Image>().setColor(scene().color(color));
    };
    status.show();
    if (contains(entry, "W")) return show("W", "gameWonStatusBG");
    if (contains(entry, "L") || !knowsTies_) return show("L", "gameLostStatusBG");
    if (contains(entry, "T")) show("T", "tieStatusBG");
}

Seat::Seat(Node& seat, TableServices& table, bool knowsTies)
    : Widget(seat),
      table(table),
      playerInfo(scene().find("profileCards").instantiate("ProfileCard").add<PlayerProfileInfo>(table, knowsTies)) {
    onClick(seat, "profileButton", [this] { OnClickPlayerProfile(); });
}

void Seat::showPlayer(const std::string& id, std::string_view name, const std::string& avatar) {
    PlayerID = id;
    rename(name, avatar);
}

// PlayerID is left alone, so a room told in mid-match can refresh the name and picture without
// changing who sits here.
void Seat::rename(std::string_view name, const std::string& avatar) {
    _nameTxt.setLiteral(table.shortName(name));
    table.avatars.show(_profileImg, avatar);
}

// The empty ID also keeps Seats::find from returning this seat, as it answers null for an empty
// ID.
void Seat::vacate() {
    showPlayer("", "", "");
    ActiveAutoPlayChances(0);
}

// Paints every marker green, hidden ones too, so it has to run before CurrentAutoPlayChances, as
// in seatPlayer; the other way round it would wipe out the red ones.
void Seat::ActiveAutoPlayChances(int count) {
    for (Node* marker : _skips.children()) {
        marker->setActive(marker->index() < count);
        marker->get<Image>().setColor(kGreen);
    }
}

// The text is parsed before any marker changes, so one that throws leaves them as they were. With
// three markers, "5" paints all three red and still returns 5. A lower count does not turn red
// markers green again.
int Seat::CurrentAutoPlayChances(std::string_view skipChances) {
    const int missed = parseInt(skipChances);
    for (int i = 0; i < std::min(missed, _skips.childCount()); ++i) _skips.child(i).get<Image>().setColor(kRed);
    return missed;
}

void Seat::OnClickPlayerProfile() {
    if (PlayerID.empty()) return;
    // The cards of all seats share one parent, so opening this one closes any other.
    for (Node* card : playerInfo.node().parent()->children()) card->setActive(card == &playerInfo.node());
}

void Seat::showEmoji(int index, float seconds) {
    EmojieObj.find<Image>("EnjeImage").setSprite(emojiSprite(scene(), index));
    showBubble(EmojieObj, seconds);
}

void Seat::showPhrase(std::string_view phrase, float seconds) {
    PreDefChatObj.find<Text>("PredefChatText").setLiteral(firstCharacters(phrase, kLongestPhrase));
    showBubble(PreDefChatObj, seconds);
}

void Seat::showBubble(Node& bubble, float seconds) {
    EmojieObj.hide();
    PreDefChatObj.hide();
    bubble.show();
    // The earlier timer has to be stopped, or it would hide the new bubble too soon: with phrases
    // of 3 seconds shown at 0 and at 2, the second would vanish at 3 instead of 5.
    bubble_.stop();
    bubble_ = after(seconds, [&bubble] { bubble.hide(); });
}

}  // namespace mg::kit
