#include "games/snakesladders/token.h"

#include "games/snakesladders/global_params.h"
#include "platform/base/numbers.h"
#include "platform/scene/scene.h"

namespace mg::snakesladders {
namespace {

// World units, and world units a second.
constexpr float kReached = 0.001f;
constexpr float MoveTokenSpeed = 2.8f;
constexpr float MoveTokenSpeedOnHome = 8;

constexpr int kPickableOrder = 1;  // below the moving tokens and every notice over the board

}  // namespace

Token::Token(Node& token, kit::TableServices& table, BoardManager& board) : Widget(token), table(table), board(board) {
    setMovable(false);
}

void Token::setup(const TokensData& token) {
    const int position = parseInt(token.tokenPosition);
    const int previous = parseInt(token.tokenPreviosPosition);
    if (position == 0) {
        currentPathNo = 0;
        standIn(TokenBasePos);
    } else {
        SetTokenParent(board.indexOf(position));
    }
    snapshot_ = {.tokenID = token.tokenID,
                 .playerID = token.playerID,
                 .roomID = token.roomID,
                 .tokenStatus = token.tokenStatus,
                 .tokenPosition = std::to_string(position),
                 .tokenPreviosPosition = std::to_string(previous)};
    show();
}

void Token::putAway() {
    standIn(TokenBasePos);
    hide();
}

void Token::setMovable(bool movable) {
    _highlight.setActive(movable);
    // Taps pass through any other token, to the cell or to a neighbour whose margin it covers.
    const bool pickable = movable && table.isLocal(snapshot_.playerID);
    node().setTouchable(pickable);
    // Above every cell: in a crowded cell the outer tokens reach into the next, which would take their taps.
    node().setSortingOrder(pickable ? kPickableOrder : 0);
}

void Token::standIn(Node& place) {
    stop();
    node().setParent(place);
    node().setScale(1);
}

void Token::SetTokenParent(int index) {
    currentPathNo = index;
    standIn(currentCell().node());
}

void Token::stop() {
    motion_ = Motion::None;
    animator_.play("rest");
}

void Token::move(Motion motion, int cellNumber) {
    const int destination = board.indexOf(cellNumber);
    // A slide or a climb that overtakes the walk to the snake's head or the ladder's foot sets off from there, not
    // from a cell on the way, which has neither waypoints nor a ladder.
    const bool isJump = motion == Motion::Snake || motion == Motion::Ladder;
    if (isJump && isWalking()) currentPathNo = MoveIndex;
    MoveIndex = destination;
    Snake_pathNo = 0;
    stop();
    motion_ = motion;
    const bool hasNoWay = motion == Motion::Snake ? currentCell().Snakes.empty() : MoveIndex < currentPathNo;
    if (hasNoWay) return arrive();

    lift();
    if (motion == Motion::Snake) animator_.play("slide");
    if (motion == Motion::Ladder) animator_.play("climb");
}

void Token::lift() {
    scene().layOut();  // it may have been put into its cell in this very frame
    const Vec2 place = node().worldPosition();
    node().setParent(board.movingTokens);
    node().setSize(tokenMaxSize);
    node().setWorldPosition(place);
    board.arrangeTokens();
}

void Token::fixedUpdate(float step) {
    if (motion_ == Motion::None || table.params.InBackGround) return;
    const float speed = motion_ == Motion::Opening ? MoveTokenSpeedOnHome : MoveTokenSpeed;
    const Vec2 goal = target().worldPosition();
    const Vec2 place = moveTowards(node().worldPosition(), goal, speed * step);
    node().setWorldPosition(place);
    if (distance(place, goal) < kReached && !takeNextTarget()) arrive();
}

const Node& Token::target() const {
    return motion_ == Motion::Snake ? *currentCell().Snakes[Snake_pathNo] : currentCell().node();
}

bool Token::takeNextTarget() {
    if (motion_ == Motion::Snake) return ++Snake_pathNo < currentCell().Snakes.size();
    if (currentPathNo == MoveIndex) return false;

    currentPathNo = motion_ == Motion::Ladder ? MoveIndex : currentPathNo + 1;
    if (isWalking()) table.sound.PlaySound(sounds::MoveToken);
    if (motion_ == Motion::Walk) animator_.play("hop");
    return true;
}

void Token::arrive() {
    const Motion ended = motion_;
    SetTokenParent(MoveIndex);
    setMovable(false);
    onArrival(ended, MoveIndex + 1);
}

}  // namespace mg::snakesladders
