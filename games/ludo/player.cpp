/*
 * Runs one seat from sitting down to leaving. seat() stores the details, rebuilds the path from
 * the cell ids and then deals tokens onto it; ReconnectionPlayer() later updates those same tokens
 * by id, and vacate() empties the seat again. In between, update() counts down the turn time. That
 * time is held in params and not in the seat, so two seats with IS_myturn set at once would drain
 * it twice as fast.
 */
#include "games/ludo/player.h"

#include "games/ludo/texts.h"
#include "kit/chat/chat_panel.h"
#include "kit/ui/clicks.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

namespace {

constexpr float kRingSeconds = 10;  // a full ring, however long the turn is
constexpr float kLastRollSeconds = 1.2f;
constexpr float kPointSeconds = 3;
constexpr float kEmojiSeconds = 2;
constexpr int kMostChances = 12;
constexpr float kUnlitHandicap = 0.6f;  // of a token's width

}  // namespace

Player::Player(Node& seat, Services& services, const Path& cells, float worldUnit, DiceBar* bar)
    : Component(seat), dice(seat.add<Dice>(services, bar)), services_(services), ComonPathsEntities(cells), bar_(bar) {
    for (Node* image : seat.findAll("seatColor")) colored_.push_back(&image->get<Image>());
    for (Node* token : seat.findAll("token")) {
        MyTokens.push_back(&token->add<TokenManger>(services, pathEntity, worldUnit));
        // MyTokens.back() is read when the handler is made, so each handler keeps its own token's
        // pointer.
        token->get<Touchable>().onClick.add([this, touched = MyTokens.back()] { TokenClick(*touched); });
    }
    kit::onClick(seat, "profileButton", [this] { Profileclick(); });
}

void Player::seat(const UserDetails& details, Color color) {
    PlayerDetails = details;
    node().show();
    Lugo.hide();
    for (Image* image : colored_) image->setColor(color);
    for (TokenManger* token : MyTokens) token->tokencolor = color;
    PlayerName_txt.setLiteral(shortName(details.playerName));
    services_.showAvatar(playerprofileimage, id(), details.playerImageID);
    profile_.fill(details);
    dice.DiceHide(false);
    CheckMode();
    // The path comes before the tokens, whose records hold an index into it.
    setPathEntity();
    addTokens();
    AddToken(params.noOfTokensPerPlayer);
}

void Player::vacate() {
    for (TokenManger* token : MyTokens) token->PlayerLeftTokenpos();
    // From here findToken() returns null for this seat, and the next seat() can deal without
    // doubling the list.
    dealt_.clear();
    dice.DiceStopanimation();
    IS_myturn = false;
    node().hide();
    Lugo.show();
}

void Player::ReconnectionPlayer(const UserDetails& details) {
    PlayerDetails = details;
    AddScore(std::to_string(details.score));
    // A player who has left gets the score, but no token or chance updates.
    if (details.isPlayerLeft) return playerLeft();
    for (const MyToken& record : details.myTokens) {
        // A record whose id was not dealt here is skipped.
        if (TokenManger* token = findToken(record.tokenID)) token->ActiveToken(record);
    }
    chanceMiss(details.currentAutoplayChances);
}

void Player::playerLeft() {
    PlayerDetails.isPlayerLeft = true;
    PlayerName_txt.setText("Player Left");
    services_.showPackedAvatar(playerprofileimage, "playerleft");
    for (TokenManger* token : MyTokens) token->PlayerLeftTokenpos();
    dice.remove();
}

TokenManger* Player::findToken(std::string_view tokenID) const {
    const auto found = std::ranges::find_if(
        dealt_, [&](const TokenManger* token) { return token->details().tokenID.str() == tokenID; });
    return found == dealt_.end() ? nullptr : *found;
}

void Player::ChangedTurn() {
    params.stoptimer = false;
    setRing(1);
}

void Player::chanceMiss(int value) {
    // Children from value on are recoloured: of three chances, a value of 1 marks the second and
    // third. A negative value marks them all, and one past the end marks none.
    for (int i = std::max(value, 0); i < chances_parent.childCount(); ++i) {
        chances_parent.child(i).get<Image>().setColor(scene().color("remaningColor"));
    }
}

void Player::AddPointMethod(std::string_view data) {
    PlayerPointtext.setLiteral(data);
    PlayerPointPanel.showFor(kPointSeconds);
}

void Player::EmojiShow(int value) {
    EmojiObject.node().get<Image>().setSprite(kit::emojiSprite(scene(), value));
    EmojiObject.showFor(kEmojiSeconds);
}

void Player::rankStatus(int val) {
    Rankimage.setSprite("pictures/medal" + std::to_string(val));
    dice.remove();
    Rankpanel.show();
}

void Player::VideoCall() {
    profileRawImage.show();
    playerprofileimage.hide();
}

// The server keeps the turn's clock too, so the ring counts every frame whole: a long one must not leave it behind.
void Player::update(float) {
    // Without a turn, without time left or with the timer stopped, the ring is empty. While
    // disconnected it keeps its last fill and the countdown waits.
    if (!IS_myturn || params.turnTimerCurrentSeconds <= 0 || params.stoptimer) return setRing(0);
    if (!params.connectedToServer) return;
    params.turnTimerCurrentSeconds -= engine().clock().frameTime;
    // Five seconds left fill half the ring.
    setRing(params.turnTimerCurrentSeconds / kRingSeconds);
    if (params.turnTimerCurrentSeconds < kLastRollSeconds) params.isDiceActive = false;
}

void Player::onPause(bool paused) {
    if (!paused) StopDealy();
}

// The yard holds the tokens, or else the score, or else an emblem.
void Player::CheckMode() {
    const bool isQuick = params.gameMode == GAMEMODE_QUICK;
    ScorePanel.setActive(!params.isClassic() && !isQuick);
    emblem_.setActive(isQuick);
}

void Player::setPathEntity() {
    pathEntity.clear();
    for (const int id : PlayerDetails.myPath) {
        const auto cell = std::ranges::find(ComonPathsEntities, id, &PathEntity::PathID);
        // Ids without a cell are skipped, and the path stops growing at kPathLength.
        if (cell != ComonPathsEntities.end() && pathEntity.size() < kPathLength) pathEntity.push_back(*cell);
    }
}

void Player::addTokens() {
    // Records and tokens are paired by position, and the shorter list sets how many are dealt.
    for (size_t i = 0; i < std::min(MyTokens.size(), PlayerDetails.myTokens.size()); ++i) {
        MyTokens[i]->ActiveToken(PlayerDetails.myTokens[i]);
        dealt_.push_back(MyTokens[i]);
    }
}

void Player::AddToken(int value) {
    addChance();
    int index = 0;
    // In classic mode a value of 2 shows the first two markers and hides the rest; in other modes
    // none show.
    for (Node* marker : node().findAll("MyTokens_base")) marker->setActive(params.isClassic() && index++ < value);
}

void Player::addChance() {
    // The setting is text, and is held between 0 and 12 before it decides how many children to
    // build.
    const int count = std::clamp(parseInt(params.autoPlayChances), 0, kMostChances);
    if (chances_parent.childCount() == count) return;
    chances_parent.destroyChildren();
    for (int i = 0; i < count; ++i) chances_parent.instantiate("Chance");
}

// A finger is wider than a token, so their touch areas overlap. The nearest is meant, and rather one that may move.
void Player::TokenClick(TokenManger& touched) {
    if (params.isGameInBackground) return;
    // A token 50 wide gives a handicap of 30, so a lit token 35 away beats an unlit one 10 away.
    const float handicap = kUnlitHandicap * touched.node().screenBounds().size().x;
    const auto remoteness = [&](const TokenManger* token) {
        return distance(token->node().screenBounds().center(), scene().pointer().screen) +
               (token->isLit() ? 0 : handicap);
    };
    // Starting from the touched token lets it win a tie, and gives a result even with nothing
    // dealt.
    TokenManger* meant = &touched;
    for (TokenManger* token : dealt_) {
        if (token->node().isShown() && remoteness(token) < remoteness(meant)) meant = token;
    }
    onTokenClick(*meant);
}

void Player::setRing(float amount) {
    timerImage.setFillAmount(amount);
    if (bar_) bar_->SecondtimerImage.setFillAmount(amount);
}

}  // namespace mg::ludo
