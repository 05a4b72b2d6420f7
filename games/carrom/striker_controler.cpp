#include "games/carrom/striker_controler.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/scene/engine.h"

namespace mg::carrom {
namespace {

constexpr float forceMultiplier = 1000;  // for each world unit of pull
constexpr float minForce = 400;
constexpr float maxForce = 2800;
constexpr float kLeastShot = 700;  // letting go below this force takes the aim back
constexpr float kReach = 0.5f;     // how near to the striker a pull must begin
constexpr float kFullPowerScale = 1.5f;

constexpr float speed = 5;  // of the glide: the share of the remaining way a second
constexpr float kArrived = 0.01f;

// Seconds that must be left of the turn.
constexpr float kLastAim = 0.8f;
constexpr float kLastPlacement = 1;

constexpr float kIdleSliderAlpha = 0.35f;

constexpr float kSamePlace = 0.001f;  // what the wire's numbers leave of a place

}  // namespace

StrikerControler::StrikerControler(Node& node, GlobalParam& params, Emitter& emitter, Board& board, Slider& slider)
    : Component(node), params(params), emitter(emitter), board(board), slider(slider) {
    slider.onChange.add([this](float) { ValueChangeCheck(); });
    slider.onRelease.add([this](const Pointer&) { SliderEmit(); });
    scene().onPointerDown.add([this](const Pointer& pointer) { HandleInputDown(pointer); });
    scene().onPointerMove.add([this](const Pointer& pointer) { HandleInputDrag(pointer.world); });
    scene().onPointerUp.add([this](const Pointer& pointer) { HandleInputUp(pointer); });
    board.onRest.add([this] { EndTrunEmit(); });
    board.onFall.add([this](int cid) {
        if (cid != kStrikerId) shotClock.pocketed(this->emitter.turnId.str());
    });
    StopDraging();
}

void StrikerControler::rest(Vec2 place) {
    place = nearlyOnBoard(place);
    board.stop();
    placeAt(place);
}

void StrikerControler::beginTurn(Vec2 place) {
    placeAt(nearlyOnBoard(place));
    shotClock.newTurn();
    isShotStopped_ = false;
    slider.setValue(0);
    resumeTurn();
}

void StrikerControler::placeAt(Vec2 place) {
    board.withdrawStriker();
    StopDraging();
    params.IsStrikerMove = false;
    striker.setCoinPosition(place);
}

void StrikerControler::forgetShot() {
    isShotUnreported_ = isShotStopped_ = false;
    emitter.dropHeld();
}

// The places a server writes, to the tenth or the hundredth, or as they came: half its last digit on each axis.
float StrikerControler::placesPrecision(const std::vector<CoinData>& coins) {
    for (const float unit : {0.1f, 0.01f}) {
        const auto isWritten = [unit](float value) {
            const float steps = value / unit;
            return std::abs(steps - std::round(steps)) < 1e-3f;
        };
        const bool isAllWritten = std::ranges::all_of(coins, [&](const CoinData& coin) {
            return coin.isPocketed || (isWritten(coin.positionX) && isWritten(coin.positionY));
        });
        if (isAllWritten) return std::max(kSamePlace, unit * 0.5f * std::sqrt(2.0f) + kSamePlace);
    }
    return kSamePlace;
}

bool StrikerControler::beganFrom(const std::vector<CoinData>& coins, bool orAsTold, bool isRounded) const {
    // A server may write the places it holds rounded: a man is where it was to the precision that they are written.
    const float samePlace = isRounded ? placesPrecision(coins) : kSamePlace;
    const auto isAt = [&](const auto& known, const CoinData& coin) {
        const auto was = std::ranges::find(known, coin.cid, &CoinData::cid);
        return was != std::ranges::end(known) && was->isPocketed == coin.isPocketed &&
               (coin.isPocketed || distance(placeOf(*was), placeOf(coin)) < samePlace);
    };
    const auto isWhereItWas = [&](const CoinData& coin) {
        if (coin.cid == kStrikerId) return true;
        // A man put back twice lies where the last word put it.
        if (orAsTold && (coin.isPocketed || isAt(putBack_ | std::views::reverse, coin))) return true;
        return isAt(shotFrom_, coin);
    };
    return !shotFrom_.empty() && std::ranges::all_of(coins, isWhereItWas);
}

// Only what is told while the shot rolls here, or before its end has gone, is of the shot: once the server has the
// end, what it puts back follows from its judgement, and a board that shows it has settled the shot.
void StrikerControler::putBack(int cid, Vec2 place) {
    if (!board.isRolling() && !isShotUnreported()) return;
    putBack_.push_back(CoinData{.positionX = place.x, .positionY = place.y, .cid = cid});
}

void StrikerControler::resumeTurn() {
    strikerData.roomID = params.RoomID;
    strikerData.playerID = params.PlayerID;
    strikerData.positionX = striker.position().x;
    strikerData.positionY = striker.position().y;
    setSliderInteractable(params.isLocalPlayerTurn);
    isPlacing_ = true;
    checkOverlap();
}

void StrikerControler::update(float elapsed) {
    if (isRemotePos) {
        striker.moveTo(lerp(striker.position(), targetValue, std::clamp(speed * elapsed, 0.0f, 1.0f)));
        isRemotePos = distance(striker.position(), targetValue) >= kArrived;
    }
    checkOverlap();
    readyRing.setActive(mayAim() && !params.isDraging && params.currentTurnTimer > kLastAim);
}

// The pause stops every piece where it stands (the board stops itself first), and so ends the local shot's roll. The
// board it is reported with is the one the server's snapshot sets on the return, once the new connection has joined:
// the one going down now would lose the report, and the server may have settled the shot meanwhile.
void StrikerControler::onPause(bool paused) {
    if (!paused) return;
    isShotStopped_ = params.IsStrikerMove && params.isLocalPlayerTurn && isShotUnreported_;
    params.IsStrikerMove = false;
}

void StrikerControler::reportStoppedShot() {
    if (!std::exchange(isShotStopped_, false)) return;
    emitter.EndtrunEmit(board.records(), striker.position());
    isShotUnreported_ = false;
    noteOwnRest();
}

// A shot that moved no man leaves the board as whoever told it last: a record of it from the opponent may be a copy.
void StrikerControler::noteOwnRest() {
    board.isLeftByOwnShot = isFromOwnRest_ || !beganFrom(board.records(), false, false);
}

// Placing

void StrikerControler::ValueChangeCheck() {
    setPostion(sliderPlace());
}

void StrikerControler::SliderEmit() {
    const bool inTime = params.currentTurnTimer > kLastPlacement;
    if (!inTime || !params.socketConnect || !params.isLocalPlayerTurn || !slider.isInteractable()) return;
    engine().log().info(fmt::format("hello {}", slider.value()));
    emitter.SliderEmit(sliderPlace());
}

float StrikerControler::sliderPlace() const {
    return params.isRotate ? -slider.value() : slider.value();
}

void StrikerControler::setPostion(float value) {
    strikerData.positionX = value;
    striker.moveTo({value, striker.position().y});
    checkOverlap();
}

void StrikerControler::setRemotePostion(float value) {
    if (!isPlacing_) return;
    targetValue = onBoard({value, striker.position().y});
    strikerData.positionX = value;
    isRemotePos = true;
}

void StrikerControler::setSliderInteractable(bool interactable) {
    slider.setInteractable(interactable);
    slider.node().setAlpha(interactable ? 1 : kIdleSliderAlpha);
}

void StrikerControler::checkOverlap() {
    if (!isPlacing_) return;
    params.isStriker = board.isStrikerOnAPiece();
    striker.picture().setColor(params.isStriker ? kRed : kWhite);
}

// Aiming

bool StrikerControler::mayAim() const {
    return !params.isStriker && params.socketConnect && params.isLocalPlayerTurn;
}

// The shot goes away from the finger.
StrikerControler::Aim StrikerControler::aimFrom(Vec2 finger) const {
    const Vec2 pull = dragStartPosition - finger;
    const float pulled = length(pull);
    return {pulled > 0.00001f ? pull / pulled : Vec2{}, std::clamp(pulled * forceMultiplier, minForce, maxForce)};
}

void StrikerControler::HandleInputDown(const Pointer& pointer) {
    if (!mayAim() || params.currentTurnTimer <= kLastAim || scene().hitTest(pointer.screen)) return;
    if (distance(pointer.world, striker.position()) > kReach) return;
    params.isDraging = true;
    dragStartPosition = pointer.world;
    engine().log().info("onBeginDrag");
    SpriteForceObj.show();
    HandleInputDrag(pointer.world);
}

void StrikerControler::HandleInputDrag(Vec2 position) {
    if (!params.isDraging || !mayAim()) return;
    const Aim aim = aimFrom(position);
    const float scale = aim.force / maxForce * kFullPowerScale;
    const float strength = (aim.force - kLeastShot) / (maxForce - kLeastShot);
    powerobj.node().setScale(scale);
    powerobj.setColor(strength < 0 ? scene().color("noShot")
                                   : lerp(scene().color("softShot"), scene().color("hardShot"), strength));
    WhiteLine.setLocalPosition({0, scale});
    WhiteLine.setActive(strength >= 0);
    node().setRotation(-toDegrees(std::atan2(aim.direction.x, aim.direction.y)));
}

void StrikerControler::HandleInputUp(const Pointer& pointer) {
    const bool letGo = params.isDraging && !pointer.cancelled && mayAim() && params.currentTurnTimer > kLastAim;
    HandleInputDrag(pointer.world);
    hideAim();
    const Aim aim = aimFrom(pointer.world);
    if (letGo && aim.force >= kLeastShot) shoot(aim.direction * aim.force);
}

void StrikerControler::hideAim() {
    params.isDraging = false;
    SpriteForceObj.hide();
}

// Ends the placing and the aiming, and the glide with them: it would drag a striker that has been shot.
void StrikerControler::StopDraging() {
    hideAim();
    setSliderInteractable(false);
    isPlacing_ = isRemotePos = false;
    params.isStriker = true;
    striker.picture().setColor(kWhite);
    readyRing.hide();
}

// Shooting

void StrikerControler::shoot(Vec2 force) {
    emitter.StrikerEmit(force, striker.position());
    PreTempData prediction = board.RunSimulation(force);
    prediction.strikerData = strikerData;
    emitter.PreTempEmit(prediction);
    launch(force);
    isShotUnreported_ = true;
}

// A turn has one shot. Replayed again, it would start over from pieces already on the move, and this client would
// report pocketings that the shot never made.
void StrikerControler::SetRemoteForce(const StrikerData& data) {
    const Vec2 force{data.forcex, data.forcey};
    if (!(length(force) <= 2 * maxForce)) throw std::out_of_range("a force that no player can give");
    if (!isPlacing_) return engine().log().info("strikerReleasedMovement after this turn's shot");
    engine().log().info("Physics Mode fixed step");
    rest(placeOf(data));
    launch(force);
    engine().log().info(fmt::format("Striker FOrce {} {}", force.x, force.y));
}

void StrikerControler::launch(Vec2 force) {
    StopDraging();
    shotFrom_ = board.records();
    isFromOwnRest_ = board.isLeftByOwnShot;
    putBack_.clear();
    isShotStopped_ = false;
    shotClock.shot(emitter.turnId.str(), params.currentTurnTimer, engine().clock().realTime, isClockRough,
                   params.roundTrip);
    isShotUnreported_ = false;
    params.IsStrikerMove = true;
    striker.PlaySound("flick", std::min(length(force) / maxForce, 1.0f));
    board.play(force);
}

// Only the turn's own shot is reported: one that a new turn overtook has come to rest in that turn. A report that
// cannot go now waits in the emitter for the connection to join again.
void StrikerControler::EndTrunEmit() {
    if (!params.IsStrikerMove) return;
    params.IsStrikerMove = false;
    if (!params.isLocalPlayerTurn) return;
    emitter.EndtrunEmit(board.records(), striker.position());
    isShotUnreported_ = false;
    noteOwnRest();
}

}  // namespace mg::carrom
