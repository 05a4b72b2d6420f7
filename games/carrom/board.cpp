/*
 * Keeps the carrom pieces in line with the server's records and plays shots on them. makeCoins()
 * creates pieces and syncCoins() places them; play() hands the current layout to a Shot, which
 * update() advances in fixed steps. A piece's isInShot flag decides whether the running shot may
 * still move, draw or sound it. RunSimulation() steps a separate Shot to predict an outcome
 * without touching the pieces shown.
 */
#include "games/carrom/board.h"

#include "platform/base/numbers.h"
#include "platform/motion/tween.h"
#include "platform/scene/engine.h"
#include "platform/ui/particles.h"

namespace mg::carrom {
namespace {

constexpr size_t kMostPieces = 40;
constexpr int kStepsToCatchUp = 5;
constexpr float kLoudestImpact = 10;  // units a second
constexpr float kSinkSeconds = 0.35f;

}  // namespace

Board::Board(Node& node, Emitter& emitter)
    : Widget(node), maxIterations(parseInt(node.data("maxIterations"))), emitter(emitter) {}

// The server's word

void Board::setCoin(const std::vector<CoinData>& coinData) {
    makeCoins(coinData);
    // Dropping the shot first keeps syncCoins() from stepping it further, so a full reset causes
    // no late falls or sounds.
    stop();
    syncCoins(coinData);
}

void Board::makeCoins(const std::vector<CoinData>& coinData) {
    if (coinData.size() > kMostPieces) throw std::length_error("more pieces than a board holds");
    for (const CoinData& data : coinData) {
        // Skipping known pieces lets the same list be sent again without making duplicates.
        if (data.cid == kStrikerId || coinsDic.contains(data.cid)) continue;
        if (data.cid < 0 || coinsDic.size() == kMostPieces) throw std::out_of_range("no place for this piece");
        Coin& made = coinParent.instantiate("coinPrefab").add<Coin>(data);
        // A piece made after turnView() has to match the turned camera too.
        made.node().setRotation(scene().camera().rotation);
        // A new piece counts as pocketed until syncCoins() or putBack() gives it a place on the
        // board.
        made.pocket({});
        coinsDic[data.cid] = &made;
        coinTempData.push_back(&made);
    }
}

void Board::syncCoins(const std::vector<CoinData>& coinData) {
    isLeftByOwnShot = false;
    // A replay is often a frame behind the news of its end; what is about to fall should be seen to.
    for (int i = 0; shot_ && i < kStepsToCatchUp; ++i) stepShot();
    // Whatever the catch-up steps did not finish is dropped here, since the server's places now
    // take over.
    stop();
    for (const CoinData& data : coinData) {
        if (data.cid == kStrikerId) continue;
        if (data.isPocketed) {
            coin(data.cid).pocket(placeOf(data));
        } else {
            coin(data.cid).setCoinPosition(onBoard(placeOf(data)));
        }
    }
}

void Board::putBack(int cid, Vec2 place) {
    Coin& piece = coin(cid);
    piece.setCoinPosition(onBoard(place));
    if (shot_) {
        // The running shot must know of the piece as well, or the others would pass through it.
        // The flag then lets the shot move and draw it.
        shot_->put(cid, place);
        piece.isInShot = true;
    }
    piece.PlaySound("coinHitCoinSound", 0.5f);
    // A scale tween still running would fight with the one started below.
    killTweens(piece.node());
    piece.node().setScale(2);
    tweenScale(piece.node(), 1, kSinkSeconds).ease(Ease::OutBounce);
}

// A piece that the running shot still carries towards its pocket goes on there unseen, so that what it strikes on
// the way moves as on the other screens; it is neither drawn nor heard, and its fall is not reported again.
void Board::takeOff(int cid, Vec2 place) {
    Coin& piece = coin(cid);
    piece.pocket(place);
    piece.isInShot = false;
}

void Board::withdrawStriker() {
    // Unlike takeOff(), this removes the piece from the simulation itself, so nothing can strike
    // it any more.
    if (shot_) shot_->withdraw(kStrikerId);
    strikers.isInShot = false;
}

Coin& Board::coin(int cid) const {
    // The striker is not in this map, so callers that may hold its ID must deal with it first.
    const auto found = coinsDic.find(cid);
    if (found == coinsDic.end()) throw std::out_of_range(fmt::format("there is no piece {}", cid));
    return *found->second;
}

std::vector<CoinData> Board::records() const {
    std::vector<CoinData> all;
    for (const Coin* piece : coinTempData) all.push_back(piece->data());
    return all;
}

Layout Board::layout() const {
    Layout places{{kStrikerId, strikers.position()}};
    for (const auto& [cid, piece] : coinsDic) {
        // Pocketed pieces are left out, so a shot started from this layout cannot strike them.
        if (!piece->data().isPocketed) places[cid] = piece->position();
    }
    return places;
}

bool Board::isStrikerOnAPiece() const {
    return std::ranges::any_of(coinTempData, [this](const Coin* piece) {
        return !piece->data().isPocketed &&
               distance(piece->position(), strikers.position()) < kCoinRadius + kStrikerRadius;
    });
}

// The pictures turn with the camera, so that their light still comes from above.
void Board::turnView() {
    scene().setCamera({scene().camera().size, 180});
    node().find("surface").setRotation(180);
    for (Coin* piece : coinTempData) piece->node().setRotation(180);
}

// Shots

PreTempData Board::RunSimulation(Vec2 force) const {
    const auto predicted = [this](const Shot::Piece& piece) {
        // data is a copy, so the prediction leaves the real piece's record alone.
        CoinData data = (piece.cid == kStrikerId ? strikers : coin(piece.cid)).data();
        data.positionX = piece.position.x;
        data.positionY = piece.position.y;
        data.isPocketed = piece.hasFallen();
        return data;
    };

    PreTempData outcome{.coins = records()};
    Shot trial(layout(), force);
    // If the pieces are still moving after maxIterations steps, the outcome holds their places at
    // that moment.
    for (int i = 0; i < maxIterations; ++i) {
        for (const Shot::Piece& piece : trial.step().fallen) outcome.PreTempPottingCoins.push_back(predicted(piece));
        if (!trial.isAtRest()) continue;
        engine().log().info(fmt::format("Simulation end at {}", i));
        break;
    }
    // Pieces pocketed before the shot are not in the trial and keep the record they started with.
    for (CoinData& data : outcome.coins) {
        const auto piece = std::ranges::find(trial.pieces(), data.cid, &Shot::Piece::cid);
        if (piece != trial.pieces().end()) data = predicted(*piece);
    }
    engine().log().info(fmt::format("PreTempEmit {}", coinTempData.size() + 1));
    return outcome;
}

void Board::play(Vec2 force) {
    isLeftByOwnShot = false;
    shot_.emplace(layout(), force);
    // update() adds up time even when no shot runs; without this reset a new shot would begin with
    // a burst of steps.
    unstepped_ = 0;
    strikers.isInShot = true;
    for (Coin* piece : coinTempData) piece->isInShot = !piece->data().isPocketed;
}

void Board::stop() {
    if (!shot_) return;
    for (const Shot::Piece& piece : shot_->pieces()) {
        // update() draws pieces between two steps, so each one still in the shot is set back on
        // its own position. The isInShot flags stay as they are, and play() sets them anew.
        if (Coin* shown = moving(piece.cid)) shown->moveTo(shown->position());
    }
    shot_.reset();
}

void Board::update(float elapsed) {
    // The shot is tested before each step because a step can end it. Were the step 0.02 seconds, a
    // frame of 0.05 would run two steps and carry 0.01 over, and the pieces would be drawn halfway
    // between their last two places.
    for (unstepped_ += elapsed; shot_ && unstepped_ >= kFixedStep; unstepped_ -= kFixedStep) stepShot();
    if (!shot_) return;
    // Frames fall between steps, so the pieces are drawn between them too.
    for (const Shot::Piece& piece : shot_->pieces()) {
        if (Coin* shown = moving(piece.cid)) {
            shown->node().setLocalPosition(lerp(piece.previous, piece.position, unstepped_ / kFixedStep));
        }
    }
}

// Null for an edge, and for a piece that has fallen or that the server has put back meanwhile.
Coin* Board::moving(int cid) const {
    if (cid == Shot::kEdgeId) return nullptr;
    Coin& piece = cid == kStrikerId ? strikers : coin(cid);
    return piece.isInShot ? &piece : nullptr;
}

void Board::stepShot() {
    const Shot::Events& events = shot_->step();
    // Hits are sounded before falls are handled, because fall() clears isInShot and would silence
    // a piece's last strike.
    for (const Shot::Hit& hit : events.hits) SoundControll(hit);
    for (const Shot::Piece& piece : shot_->pieces()) {
        if (Coin* shown = moving(piece.cid)) shown->moveTo(piece.position);
    }
    for (const Shot::Piece& piece : events.fallen) {
        if (Coin* shown = moving(piece.cid)) fall(*shown, piece);
    }
    if (!shot_->isAtRest()) return;
    // The shot is cleared before onRest() is called, so a handler that starts a new shot does not
    // have it stopped here.
    stop();
    onRest();
}

// A piece that has been taken off is not heard, nor is what strikes it.
void Board::SoundControll(const Shot::Hit& hit) {
    for (const int cid : {hit.first, hit.second}) {
        if (cid != Shot::kEdgeId && !moving(cid)) return;
    }
    const auto involves = [&hit](int cid) { return hit.first == cid || hit.second == cid; };
    // The edge is tested first, so a striker that hits the edge gets the edge's clip.
    const auto clip = involves(Shot::kEdgeId) ? "strikerHitEdgeSound"
                      : involves(kStrikerId)  ? "strikerHitCoinSound"
                                              : "coinHitCoinSound";
    for (const int cid : {hit.first, hit.second}) {
        // A hit at 5 units a second plays at half volume, and from 10 upwards at full. The edge
        // has no piece to play a sound, while two colliding pieces each play one.
        if (Coin* piece = moving(cid)) piece->PlaySound(clip, std::min(hit.speed / kLoudestImpact, 1.0f));
    }
}

void Board::fall(Coin& coin, const Shot::Piece& piece) {
    coin.pocket(piece.position);
    // From here on the shot no longer draws this piece; the pocket's own sinking picture takes
    // over.
    coin.isInShot = false;
    emitter.PottingEmit(piece.position, piece.cid);
    onFall(piece.cid);
    coin.PlaySound("pottingSound", 1);

    Node& Corner = Pockets_obj.child(piece.pocket);
    Particles& copies = Corner.bind("effect");
    // The sprite has to be set before play() so that the effect shows the piece that fell.
    copies.style.sprite = coin.picture().sprite();
    copies.play();
    Corner.find<Particles>("sparks").play();

    Node& sinking = Corner.find("sinking");
    // Each pocket has one sinking picture. A second fall within 0.35 seconds takes it over, so the
    // old tweens must end and the size, scale and alpha be set afresh.
    killTweens(sinking);
    sinking.get<Image>().setSprite(coin.picture().sprite());
    sinking.setSize(coin.picture().node().size());
    // It starts where the piece was one step earlier and reaches the pocket's origin in half the
    // time, then goes on shrinking and fading there.
    sinking.setWorldPosition(piece.previous);
    sinking.setScale(1);
    sinking.setAlpha(1);
    tweenLocalPosition(sinking, {}, kSinkSeconds / 2);
    tweenScale(sinking, 0.6f, kSinkSeconds);
    tweenAlpha(sinking, 0, kSinkSeconds).ease(Ease::InQuad);
}

}  // namespace mg::carrom
