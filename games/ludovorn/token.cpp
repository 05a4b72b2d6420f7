/*
 * Moves the token over the board, either walking it spot by spot in fixedUpdate or setting it down
 * at once. Movetoken only records a target and raises ISMove; the fixed steps do the walking until
 * MoveIndex is reached. During a walk CurrentspotIndexOnLudoBoard is the spot being approached,
 * not the one last left. Every way of settling goes through settleOn, which also ends the hop.
 */
#include "games/ludovorn/token.h"

#include "platform/scene/scene.h"

namespace mg::ludovorn {
namespace {

constexpr float kReached = 0.001f;  // world units
constexpr float kBlastSeconds = 1;

}  // namespace

Token::Token(Node& token, const GlobalParams& params, Board& board, SoundManager& sound, Color tokencolor)
    : Widget(token), params(params), board(board), sound(sound), tokencolor(tokencolor) {}

void Token::Movetoken(int moveToIndex) {
    PathHelight(moveToIndex);
    if (moveToIndex > board.lastSpot() || moveToIndex < 0) {
        engine().log().info("There is no spot " + std::to_string(moveToIndex) + " to walk to");
        return;
    }
    // Walking only counts upwards, so a target behind has to be a jump. A target equal to the
    // current spot passes on, and the walk ends once the token is on it.
    if (moveToIndex < CurrentspotIndexOnLudoBoard) return ReConnection(moveToIndex);
    MoveIndex = moveToIndex;
    engine().log().info("CurrentspotIndexOnLudoBoard " + std::to_string(CurrentspotIndexOnLudoBoard) + "  MoveIndex " +
                        std::to_string(MoveIndex));
    ISMove = true;
}

void Token::fixedUpdate(float step) {
    if (!ISMove) return;
    animator.setEnabled(true);
    if (animator.done()) animator.play("hop");
    PathEnitys& spot = board.spot(CurrentspotIndexOnLudoBoard);
    const Vec2 goal = spot.node.worldPosition();
    const Vec2 place = moveTowards(node().worldPosition(), goal, params.MoveTokenSpeed * step);
    node().setWorldPosition(place);
    spot.trail.setColor(tokencolor);
    // From spot 3 to target 5, the first step finds spot 3 already reached, ripples there and
    // moves the index to 4; arriving at 4 moves it to 5; arriving at 5 matches MoveIndex and
    // settles.
    if (distance(place, goal) >= kReached) return;

    spot.trail.node().setScale(1);
    spot.trailAnimation.play("ripple");
    sound.TokenMoveSound();
    if (CurrentspotIndexOnLudoBoard != MoveIndex) {
        ++CurrentspotIndexOnLudoBoard;
        return;
    }
    ISMove = false;
    settleOn(MoveIndex);
    spot.trailAnimation.stop();
    spot.trail.node().setScale(0);
}

void Token::rest() {
    // The animator is stopped before the scales go back to 1, so a hop cut short does not leave
    // its scale behind.
    animator.stop();
    animator.setEnabled(false);
    image.setScale(1);
    node().setScale(1);
}

// It stays in its own layer, over every spot, where the spot's own place is its place too.
void Token::settleOn(int spot) {
    rest();
    if (node().parent() != &baseParent) node().setParent(baseParent);
    node().setLocalPosition(board.spot(spot).node.localPosition());
}

void Token::resetPos() {
    CurrentspotIndexOnLudoBoard = MoveIndex = 0;
    ISMove = false;
    // Without paths there is no spot 0 to stand on. The indices are cleared before this check, so
    // the state is that of a new game either way.
    if (board.paths.empty()) return;
    board.spot(0).trail.node().setScale(0);
    settleOn(0);
    PathHelight(0);
}

void Token::ReConnection(int value) {
    ISMove = false;
    if (board.paths.empty()) return;
    // Unlike Movetoken, which logs a bad target and returns, this throws. Any walk has already
    // been halted by then.
    if (value < 0 || value > board.lastSpot()) throw std::out_of_range("there is no spot " + std::to_string(value));
    engine().log().info("reconnection token" + std::to_string(value));
    showImage(true);
    board.spot(value).trail.node().setScale(0);
    settleOn(value);
    CurrentspotIndexOnLudoBoard = MoveIndex = value;
    PathHelight(value);
}

void Token::ExplonEffect() {
    Node& blast = board.spot(CurrentspotIndexOnLudoBoard).explonObject;
    blast.show();
    explosion_.stop();
    // The lambda keeps the node it was given, so the blast that was shown is the one hidden, even
    // if the token has walked on within the second.
    explosion_ = after(kBlastSeconds, [&blast] { blast.hide(); });
}

void Token::onPause(bool paused) {
    if (!paused) return;
    // A pause drops the rest of the walk: destination() then reports the spot being approached,
    // and the token stays where it was until it is next moved or placed. The blast's timer is
    // stopped too, so the blast must be hidden by hand.
    ISMove = false;
    rest();
    explosion_.stop();
    if (!board.paths.empty()) board.spot(CurrentspotIndexOnLudoBoard).explonObject.hide();
    showImage(true);
}

}  // namespace mg::ludovorn
