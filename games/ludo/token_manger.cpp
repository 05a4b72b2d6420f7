/*
 * Moves one token between its base and the cells of its path. Public calls check the index and
 * take the record, then either place the token at once or start a motion through setOff.
 * fixedUpdate carries the motion on from spot to spot until standOn or standInBase ends it, while
 * update draws the pawn gliding behind the node. A token in motion belongs to no cell: it is a
 * child of tokenBaseParent, and its positions are measured there.
 */
#include "games/ludo/token_manger.h"

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::ludo {

namespace {

constexpr float kHomeEffectSeconds = 0.5f;
constexpr float kHopHeight = 0.36f;  // of the distance between two cells
constexpr int kRestingOrder = 1;
constexpr int kRaisedOrder = 2;

}  // namespace

TokenManger::TokenManger(Node& node, Services& services, const Path& path, float worldUnit)
    : Component(node), services_(services), commonMovingSpot(path), worldUnit_(worldUnit) {
    for (const std::string& index : split(node.data("BackValue"), ' ')) BackValue.push_back(parseInt(index));
}

void TokenManger::ActiveToken(const MyToken& details) {
    const bool isInBase = params.isClassic() && details.tokenStatus == "atBase";
    // Called for its range check alone: a bad index throws here, before the record or the token
    // has changed.
    if (!isInBase) cellAt(details.currentIndex);
    tokendetails = details;
    node().show();
    if (isInBase) return standInBase();
    standOn(details.currentIndex);
}

void TokenManger::Movetoken(const MyToken& details) {
    cellAt(details.currentIndex);
    tokendetails = details;
    Movetoken(details.currentIndex);
}

void TokenManger::Movetoken(int moveToIndex) {
    cellAt(moveToIndex);
    // A move can overtake the way back from a capture.
    if (motion_ == Motion::Back || motion_ == Motion::IntoBase) params.isClassic() ? standInBase() : standOn(0);
    // A lower index is not walked to, the token is put there at once. An equal one still sets off,
    // which is how a token in its base, whose index is 0, walks out to cell 0.
    if (moveToIndex < CurrentspotIndexOnLudoBoard) return standOn(moveToIndex);
    MoveIndex = moveToIndex;
    setOff(Motion::Forward);
}

void TokenManger::Tokenkill(const MyToken& details) {
    const Vec2 spot = spotOf(cellAt(CurrentspotIndexOnLudoBoard).node());
    tokendetails = details;
    // Picks the last corner at or before the token. With corners 0, 5 and 11, a token on 7 gets
    // index 1, corner 5, and so does one on 5. As the list starts with 0, the result is not
    // negative.
    BackIndex =
        static_cast<int>(std::ranges::upper_bound(BackValue, CurrentspotIndexOnLudoBoard) - BackValue.begin()) - 1;
    node().show();
    setOff(Motion::Back);
    // Must follow setOff, which sets drawnAt_ to where the token was. The way back starts from the
    // middle of the cell, even if the token was still walking towards it.
    node().setPosition(drawnAt_ = spot);
}

int TokenManger::place() const {
    switch (motion_) {
        case Motion::Forward: return MoveIndex;
        case Motion::Back: return params.isClassic() ? kInBase : 0;
        case Motion::IntoBase: return kInBase;
        case Motion::AtRest: break;
    }
    return cell_ ? CurrentspotIndexOnLudoBoard : kInBase;
}

void TokenManger::PlayerLeftTokenpos() {
    standInBase();
    HeiglightStop();
    node().hide();
}

void TokenManger::HeiglightStart() {
    Heiglight.show();
    node().setSortingOrder(kRaisedOrder);
}

void TokenManger::HeiglightStop() {
    Heiglight.hide();
    // A walking token stays raised, and stopWalking settles its order at the end.
    if (!isMoving()) node().setSortingOrder(kRestingOrder);
}

void TokenManger::fixedUpdate(float step) {
    if (params.isGameInBackground) return;
    if (motion_ == Motion::Forward) return stepForward(step);
    if (motion_ == Motion::Back) return stepBack(step);
    if (motion_ == Motion::IntoBase && stepTowards(basePosition, step)) standInBase();
}

// Fixed steps do not keep time with frames, so the pawn is drawn gliding behind them. On the track it hops.
void TokenManger::update(float elapsed) {
    if (!isMoving()) return;
    drawnAt_ = moveTowards(drawnAt_, node().position(), speed() * elapsed);
    float height = 0;
    // Cell 0 has no cell before it to hop from, so the way there is a plain glide.
    if (motion_ == Motion::Forward && CurrentspotIndexOnLudoBoard > 0) {
        const Vec2 from = spotOf(cellAt(CurrentspotIndexOnLudoBoard - 1).node());
        const Vec2 to = spotOf(cellAt(CurrentspotIndexOnLudoBoard).node());
        // At least 1, so that two cells on the same spot do not divide by zero.
        const float stride = std::max(distance(from, to), 1.0f);
        const float left = std::min(distance(drawnAt_, to) / stride, 1.0f);
        // A parabola over the stride: with left at 1 or 0 the pawn is on the ground, and at 0.5
        // the factor is 1, which gives the full kHopHeight.
        height = 4 * left * (1 - left) * kHopHeight * stride;
    }
    // The pawn is placed relative to the node, so the node's lead is taken off again.
    pawn_.setPosition(drawnAt_ - node().position() + Vec2{0, height});
}

// The snapshot that follows the return places it again.
void TokenManger::onPause(bool paused) {
    if (paused) stopWalking();
}

PathEntity& TokenManger::cellAt(int index) const {
    if (index < 0 || index >= std::ssize(commonMovingSpot)) {
        throw std::out_of_range("the path has no cell " + std::to_string(index));
    }
    return *commonMovingSpot[index];
}

Vec2 TokenManger::spotOf(const Node& other) const {
    return tokenBaseParent.toWorld().inverse()(other.worldPosition());
}

bool TokenManger::isLeavingBase() const {
    // The record can still say "atBase" during the whole walk, so the index limits the base speed
    // to the leg to cell 0.
    return tokendetails.tokenStatus == "atBase" && CurrentspotIndexOnLudoBoard == 0;
}

float TokenManger::speed() const {
    if (motion_ == Motion::Back) return KillTokenSpeed * worldUnit_;
    return (motion_ == Motion::IntoBase || isLeavingBase() ? baseTokenSpeed : MoveTokenSpeed) * worldUnit_;
}

bool TokenManger::stepTowards(Vec2 spot, float step) {
    node().setPosition(moveTowards(node().position(), spot, speed() * step));
    return distance(node().position(), spot) < 0.001f * worldUnit_;
}

void TokenManger::stepForward(float step) {
    PathEntity& next = cellAt(CurrentspotIndexOnLudoBoard);
    if (!stepTowards(spotOf(next.node()), step)) return;
    next.flash(tokencolor);
    services_.sound.TokenMove_Audio();
    // The index names the cell being walked towards. A move from 3 to 5 has legs to 3, 4 and 5,
    // where the first only brings the token to the middle of its own cell.
    if (CurrentspotIndexOnLudoBoard < MoveIndex) {
        ++CurrentspotIndexOnLudoBoard;
        return;
    }
    standOn(MoveIndex);
    if (tokendetails.tokenStatus == "atHome" && !params.gameOver) celebrate();
}

void TokenManger::stepBack(float step) {
    if (!stepTowards(spotOf(cellAt(BackValue[BackIndex]).node()), step)) return;
    services_.sound.TokenCut_Audio();
    // Goes from corner to corner down to the first. From there a classic game goes on into the
    // base, while in the others the token comes to rest on cell 0.
    if (BackIndex > 0) {
        --BackIndex;
    } else if (params.isClassic()) {
        motion_ = Motion::IntoBase;
    } else {
        tokendetails.tokenPosition = 0;
        standOn(0);
    }
}

void TokenManger::celebrate() {
    homeParticle.showFor(kHomeEffectSeconds);
    services_.sound.TokenReached_Audio();
}

void TokenManger::setOff(Motion motion) {
    leaveCell();
    motion_ = motion;
    // Read after leaveCell, when the position is measured in tokenBaseParent like the spots ahead.
    drawnAt_ = node().position();
    node().setSize(tokenSize);
    node().setSortingOrder(kRaisedOrder);
    setArtScale(1);
}

void TokenManger::stopWalking() {
    motion_ = Motion::AtRest;
    pawn_.setPosition({});
    node().setSortingOrder(isLit() ? kRaisedOrder : kRestingOrder);
}

void TokenManger::leaveCell() {
    if (!cell_) return;
    // Measured before the change of parent and set again after it, so the token stays where it is
    // on the board.
    const Vec2 spot = spotOf(node());
    node().setParent(tokenBaseParent);
    node().setPosition(spot);
    std::exchange(cell_, nullptr)->release(piece_);
}

void TokenManger::standOn(int index) {
    // Looked up first, so that an index off the path throws before the token has left its cell.
    PathEntity& cell = cellAt(index);
    stopWalking();
    leaveCell();
    setArtScale(1);
    CurrentspotIndexOnLudoBoard = index;
    piece_.playerID = tokendetails.playerID;
    cell_ = &cell;
    cell.admit(piece_);
}

void TokenManger::standInBase() {
    stopWalking();
    leaveCell();
    // The next walk then begins with the leg to cell 0.
    CurrentspotIndexOnLudoBoard = 0;
    node().setPosition(basePosition);
    node().setSize(tokenBaseSize);
    setArtScale(parseFloat(tokenBaseParent.data("baseScale")));
}

void TokenManger::setArtScale(float scale) {
    // Scales the art and not the node, whose own scale ResetSize sets.
    pawn_.setScale(scale);
    Heiglight.setScale(scale);
}

}  // namespace mg::ludo
