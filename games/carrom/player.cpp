/*
 * Draws the two seats and the profile cards behind them from the server's records. Seats builds
 * both pairs at construction, and sit only stores a player's record in a seat; Player::setData
 * draws the record and hands it on to the card. Later news goes through the smaller setters, which
 * redraw their own part. The turn ring works on fractions of a turn, and giveTurnTo keeps it lit
 * on one seat at a time.
 */
#include "games/carrom/player.h"

#include "kit/chat/chat_panel.h"
#include "kit/ui/clicks.h"
#include "platform/scene/scene.h"

namespace mg::carrom {
namespace {

constexpr int kRecentGames = 5;
constexpr int kMostMarkers = 10;
constexpr float kEmojiSeconds = 2;
constexpr float kHurry = 0.25f;  // of the turn

}  // namespace

PlayerProfiles::PlayerProfiles(Node& node, kit::Avatars& avatars) : Widget(node), avatars(avatars) {
    kit::closable(node);
}

void PlayerProfiles::setData(const PlayerDetails& playerDetail) {
    const PlayerProfile& profile = playerDetail.playerProfile;
    avatars.show(profileImage, playerDetail.playerAvatarImgName);
    playerName.setLiteral(playerDetail.playerName);
    job.setLiteral(profile.doj);
    totalGame.setText(std::to_string(profile.TotalGames));
    skils.setLiteral(profile.winingPercetage);
    // The chips are built once: a repeated call refreshes the picture and texts above but leaves
    // the row alone. An empty first list leaves it open for a later call.
    if (parent.childCount() > 0) return;
    for (const WireText& status : profile.lastFiveGameStatus) {
        if (parent.childCount() == kRecentGames) break;
        Node& chip = parent.instantiate("preObj");
        chip.find<Text>("status").setLiteral(status);
        chip.get<Image>().setColor(scene().color(status == "W" ? "wonChip" : "lostChip"));
    }
}

Player::Player(Node& node, const GlobalParam& params, kit::Avatars& avatars, PlayerProfiles& playerProfiles)
    : Widget(node), params(params), avatars(avatars), playerProfiles(playerProfiles) {
    kit::onClick(node, "profileButton", [this] { activeProfile(); });
}

void Player::setData(const PlayerDetails& userDetails) {
    // Stored first because SetCoinData, called below, reads the colour from playerDetails.
    playerDetails = userDetails;
    avatars.show(ProfilePic, userDetails.playerAvatarImgName);
    playerProfiles.setData(userDetails);
    playerNametxt.setLiteral(userDetails.playerName);
    // The markers must exist before MissChance colours them, and the check keeps a second call
    // from doubling the row.
    if (chanceParent.childCount() == 0) setAutoChance();
    MissChance(userDetails.skipChances);
    SetCoinData(userDetails.collectedCoinsCount);
}

void Player::setAutoChance() {
    for (int i = 0; i < std::min(params.autoplayChances, kMostMarkers); ++i) chanceParent.instantiate("chancePrefB");
}

void Player::MissChance(int value) {
    for (Node* chance : chanceParent.children()) {
        // The value is a total, not a step: with 3 markers and a value of 2, indexes 0 and 1 turn
        // missed and index 2 stays left.
        chance->get<Image>().setColor(scene().color(chance->index() < value ? "chanceMissed" : "chanceLeft"));
    }
}

void Player::SetCoinData(std::string_view value) {
    // Any colour but "White", an empty one too, takes sprite 1.
    const int glyph = playerDetails.color == "White" ? 0 : 1;
    coinCollecttxt.setText(fmt::format("<sprite={}>{}/{}", glyph, literal(value), params.CoinsCount));
}

void Player::SetPlayerLeft() {
    // Only the look changes; playerDetails keeps the ID, so Seats::find still returns this seat.
    avatars.show(ProfilePic, "playerleft");
    playerNametxt.setText("Player Left");
}

void Player::RecevideEmoji(int value) {
    showEmoji.setSprite(kit::emojiSprite(scene(), value));
    emojiBubble.showFor(kEmojiSeconds);
}

void Player::showTimeLeft(float fraction) {
    timerImage.setFillAmount(fraction);
    // At exactly 0.25 the ring keeps its own colour; at 0.2 it shows danger.
    timerImage.setColor(fraction < kHurry ? scene().color("danger") : ringColor);
    turnGlow.setActive(fraction > 0);
}

Seats::Seats(Node& root, const GlobalParam& params, kit::Avatars& avatars) : Component(root), params(params) {
    for (size_t i = 0; i < players.size(); ++i) {
        auto& card = root.find(fmt::format("profile{}", i)).add<PlayerProfiles>(avatars);
        players[i] = &root.find(fmt::format("seat{}", i)).add<Player>(params, avatars, card);
    }
}

void Seats::sit(const PlayerDetails& details) {
    // Everyone but the local player lands in seat 1, so params.PlayerID must be set before this
    // runs.
    players[details.playerID == params.PlayerID ? 0 : 1]->playerDetails = details;
}

bool Seats::areTaken() const {
    return std::ranges::none_of(players, [](const Player* seat) { return seat->playerDetails.playerID.empty(); });
}

Player* Seats::find(const std::string& playerID) const {
    for (Player* seat : players) {
        // Without the empty check, an empty ID would match a seat nobody has taken yet.
        if (!playerID.empty() && seat->playerDetails.playerID == playerID) return seat;
    }
    return nullptr;
}

Player& Seats::at(const std::string& playerID) const {
    if (Player* seat = find(playerID)) return *seat;
    throw std::out_of_range("no seat has this player");
}

void Seats::clearQueen() {
    for (Player* seat : players) seat->SetQueenEnable(false);
}

void Seats::giveTurnTo(Player& seat) {
    // Both rings go out first, so the same seat can also be given the turn again.
    for (Player* other : players) other->stopturn();
    seat.showTimeLeft(1);
    selectPlayer = &seat;
}

}  // namespace mg::carrom
