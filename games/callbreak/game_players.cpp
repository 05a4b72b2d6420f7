/*
 * Runs one seat: its player, its bid and tricks, and its hand. Cards enter myPlayerCards through
 * takeIntoHand and leave it through throwToMiddle or dropAllCards. The local seat spreads the
 * faces, while other seats show a fan of backs that gives only their number. A card the player has
 * sent remains in the hand as heldOut_ until throwToMiddle confirms it, markAllowed takes it back
 * or the hand is dropped.
 */
#include "games/callbreak/game_players.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/motion/tween.h"

namespace mg::callbreak {
namespace {

constexpr float kBidBubbleSeconds = 2;
constexpr float kFanStep = 10;  // degrees
constexpr float kOpenSeconds = 0.4f;
constexpr float kCloseUpSeconds = 0.2f;
constexpr float kWidestStep = 0.66f;  // between the cards of the hand, in card widths
constexpr Color kVacantTint{0.3f, 0.4f, 0.42f};

}  // namespace

GamePlayers::GamePlayers(Node& node, GlobalParams& params, kit::TableServices& table)
    : Widget(node),
      timer(node.add<TurnTimer>(params, table.sound, node.data("index") == "0")),
      table(table),
      PlayerIndex(parseInt(node.data("index"))) {}

// The player

void GamePlayers::sit(const PlayerData& player) {
    PlayerID = player.playerID;
    PlayerName = table.shortName(player.playerName);
    PlayerNameGameTxt.setLiteral(PlayerName);
    table.avatars.show(PlayerImage, player.playerAvatarImgName);
    // The flag arrives as text: "True" and "true" both count as left, anything else as present.
    setLeft(lowerCase(player.isPlayerLeft) == "true");
    show();
}

void GamePlayers::rename(const PlayerData& player) {
    PlayerName = table.shortName(player.playerName);
    PlayerNameGameTxt.setLiteral(PlayerName);
    table.avatars.show(PlayerImage, player.playerAvatarImgName);
}

void GamePlayers::vacate() {
    PlayerID.clear();
    table.avatars.show(PlayerImage, "");
    // Comes before the next two lines, which undo what it does for a present player: it shows the
    // name and bid and turns the picture white.
    setLeft(false);
    nameAndBidObj.hide();
    PlayerImage.setColor(kVacantTint);
}

void GamePlayers::leave() {
    setLeft(true);
    timer.ResetTurnTimer();
    // Needs hasLeft_ already set, as that is what hides the fan of backs.
    UpdateOpponentPlayerCard();
}

void GamePlayers::setLeft(bool left) {
    hasLeft_ = left;
    playerLeftObj.setActive(left);
    for (Node* part : {&nameAndBidObj, &CardThrownPos, &WinCardHolders}) part->setActive(!left);
    initialCardPos.setActive(!left && isLocal());  // an opponent's faces stay out of sight
    PlayerImage.setColor(kWhite);
}

// Bid and tricks

void GamePlayers::announceBid(int bid) {
    timer.ResetTurnTimer();
    setBid(bid, 0);
    BidProfileTxt.setText(fmt::format("BID {}", bid));
    BidObj.showFor(kBidBubbleSeconds);
}

void GamePlayers::setBid(int bid, int tricks) {
    BidValue = bid;
    setTricks(tricks);
}

void GamePlayers::setTricks(int tricks) {
    BidValueBGTxt.setText(fmt::format("{}/{}", tricks, BidValue));
    // With a bid of 3, two tricks keep the default background and the third changes it. A bid of 0
    // never counts as reached, though 0 >= 0.
    BidBG.setSprite(BidValue > 0 && tricks >= BidValue ? "table/UpdatedBidBG" : "table/DefaultBidBG");
}

void GamePlayers::ResetPlayerDetails() {
    setBid(0, 0);
    BidObj.hide();
    timer.ResetTurnTimer();
    CardHolderObj.hide();
}

// Cards

void GamePlayers::takeIntoHand(Card& card) {
    // The order of these calls is the order of the hand from left to right. Nothing is spread
    // until showHand.
    card.putUnder(initialCardPos);
    myPlayerCards.push_back(&card);
}

void GamePlayers::layInMiddle(Card& card) {
    // putUnder resets scale and rotation, so both are set after it.
    card.putUnder(CardThrownPos);
    card.node().setScale(kThrownScale);
    card.node().setRotation(thrownRotation());
}

void GamePlayers::throwToMiddle(Card& card) {
    std::erase(myPlayerCards, &card);
    if (isLocal()) heldOut_ = nullptr;
    card.isDragged = true;
    // Keeping its place lets the flight start from where the card lies, in the hand or already
    // held out.
    card.node().setParentKeepingPlace(CardThrownPos);
    // An opponent's card grows on its way, from 0.35 to 0.7.
    if (!isLocal()) card.node().setScale(kThrownScale / 2);
    card.flyTo(CardThrownPos, kThrowSeconds, kThrownScale);
    tweenRotation(card.node(), thrownRotation(), kThrowSeconds);
    arrangeHand(kCloseUpSeconds);
    UpdateOpponentPlayerCard();
}

void GamePlayers::holdOut(Card& card) {
    // Set before arrangeHand, which leaves this card out and closes the gap. It stays in
    // myPlayerCards because the server may still refuse it.
    heldOut_ = &card;
    card.isDragged = true;
    card.flyTo(CardThrownPos, kThrowSeconds, kThrownScale);
    arrangeHand(kCloseUpSeconds);
}

void GamePlayers::dropAllCards() {
    myPlayerCards.clear();
    heldOut_ = nullptr;
    CardHolderObj.hide();
}

Card* GamePlayers::findInHand(const CardData& card) const {
    const auto found = std::ranges::find_if(myPlayerCards, [&](const Card* held) { return held->is(card); });
    return found == myPlayerCards.end() ? nullptr : *found;
}

void GamePlayers::showHand() {
    arrangeHand(kOpenSeconds);
    UpdateOpponentPlayerCard();
}

bool GamePlayers::markAllowed(const std::vector<Cards>& canMoveCards) {
    // No offer changes nothing: marks and a held-out card stay as they are.
    if (canMoveCards.empty()) return false;
    bool anyMovable = false;
    // A card still held out here was not accepted, so arrangeHand below brings it back among the
    // others.
    heldOut_ = nullptr;
    for (Card* card : myPlayerCards) {
        if (std::ranges::none_of(canMoveCards, [&](const Cards& entry) { return card->is(entry); })) {
            card->forbid();
        } else if (myPlayerCards.size() > 1) {  // the server plays the last card itself
            card->allow();
            anyMovable = true;
        }
    }
    arrangeHand(kCloseUpSeconds);
    return anyMovable;
}

void GamePlayers::ResetMyPlayerCards() {
    for (Card* card : myPlayerCards) card->unmark();
    arrangeHand(kCloseUpSeconds);
}

void GamePlayers::arrangeHand(float seconds) {
    if (!isLocal() || myPlayerCards.empty()) return;
    // One gap fewer than the cards to be spread: 12 for a full hand of 13, 11 while one is held
    // out.
    const float gaps = static_cast<float>(myPlayerCards.size()) - (heldOut_ ? 2 : 1);
    const float cardWidth = myPlayerCards.front()->node().size().x;
    // In an area 700 wide with cards 100 wide, 13 cards get min(66, 600 / 12) = 50 and start at
    // -300; three cards get 66 and lie at -66, 0 and 66. The max avoids dividing by zero for a
    // single card.
    const float step = std::min(cardWidth * kWidestStep, (initialCardPos.size().x - cardWidth) / std::max(gaps, 1.0f));
    float x = -step * gaps / 2;
    for (Card* card : myPlayerCards) {
        if (card == heldOut_) continue;
        card->restAt(x, seconds);
        x += step;
    }
}

void GamePlayers::UpdateOpponentPlayerCard() {
    // Capped at the number of backs the fan has.
    const int count = std::min(static_cast<int>(myPlayerCards.size()), CardHolderObj.childCount());
    CardHolderObj.setActive(!isLocal() && !hasLeft_);
    for (Node* OpponentCard : CardHolderObj.children()) {
        // For five cards the backs turn by -20, -10, 0, 10 and 20 degrees; for four, by -20 to 10.
        const int fromMiddle = OpponentCard->index() - count / 2;
        OpponentCard->setActive(OpponentCard->index() < count);
        OpponentCard->setRotation(kFanStep * static_cast<float>(fromMiddle));
    }
}

}  // namespace mg::callbreak
