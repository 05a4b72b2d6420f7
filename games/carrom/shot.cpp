/*
 * Simulates one shot in a physics world of its own. The constructor places the discs, strikes the
 * striker and walls the board in; each step then moves the world on and gathers the hits and the
 * fallen pieces. pieces_ and bodies_ run in parallel, so an index must mean the same piece in
 * both, and entries are overwritten or appended but not erased. Withdrawing or putting back a
 * piece changes the world between steps.
 */
#include "games/carrom/shot.h"

#include "platform/scene/engine.h"

namespace mg::carrom {
namespace {

constexpr PhysicsWorld::Disc kCoin{
    .radius = kCoinRadius, .mass = 0.9f, .restitution = 0.92f, .damping = 0.9f, .deceleration = 1.5f};
constexpr PhysicsWorld::Disc kStriker{
    .radius = kStrikerRadius, .mass = 2, .restitution = 0.92f, .damping = 0.9f, .deceleration = 1.5f};
constexpr float kEdgeRestitution = 0.8f;
constexpr float kOuterEdge = kEdge + 2;

constexpr float stopingMag = 0.01f;  // units a second
// In world units; it is less than the striker's 0.25 reach to a pocket, the smaller of the two.
constexpr float kLongestStride = 0.2f;

int pocketUnder(int cid, Vec2 position) {
    // Measured between centres. A wall stops a coin's centre at 3.3 - 0.19 = 3.11 and the
    // striker's at 3.05, so both can get to a pocket's centre at 3.02.
    const float distance_pocket = cid == kStrikerId ? 0.25f : 0.3f;
    for (int pocket = 0; pocket < std::ssize(kPockets); ++pocket) {
        if (distance(position, kPockets[pocket]) <= distance_pocket) return pocket;
    }
    return Shot::kNoPocket;
}

}  // namespace

Shot::Shot(const Layout& layout, Vec2 force) {
    // The map runs in ascending cid, so equal layouts add their bodies in the same order.
    for (const auto& [cid, position] : layout) {
        PhysicsWorld::Disc disc = cid == kStrikerId ? kStriker : kCoin;
        disc.position = position;
        const PhysicsWorld::Body body = world_.addDisc(disc);
        if (cid == kStrikerId) world_.addForce(body, force, kFixedStep);
        pieces_.push_back({cid, position, position});
        bodies_.push_back(body);
    }
    // The walls reach from 3.3 out to 5.3 and overlap at the corners, which leaves no gap there.
    world_.addWall({{-kOuterEdge, kEdge}, {kOuterEdge, kOuterEdge}}, kEdgeRestitution);
    world_.addWall({{-kOuterEdge, -kOuterEdge}, {kOuterEdge, -kEdge}}, kEdgeRestitution);
    world_.addWall({{kEdge, -kOuterEdge}, {kOuterEdge, kOuterEdge}}, kEdgeRestitution);
    world_.addWall({{-kOuterEdge, -kOuterEdge}, {-kEdge, kOuterEdge}}, kEdgeRestitution);
}

const Shot::Events& Shot::step() {
    // Cleared here and not in advance, so that the events of every stride in the step add up.
    events_.hits.clear();
    events_.fallen.clear();
    float fastest = 0;
    for (int i = 0; i < count(); ++i) {
        pieces_[i].previous = pieces_[i].position;
        fastest = std::max(fastest, length(world_.velocity(bodies_[i])));
    }
    // In one long stride a fast piece would be in and out of the corner before the pocket saw it.
    const int strides = 1 + static_cast<int>(fastest * kFixedStep / kLongestStride);
    // If the fastest piece would cover 0.5 units in this step, 1 + int(2.5) gives 3 strides of
    // about 0.17 each; a board at rest takes one.
    for (int stride = 0; stride < strides; ++stride) advance(kFixedStep / static_cast<float>(strides));
    return events_;
}

void Shot::advance(float seconds) {
    for (const auto& contact : world_.step(seconds)) {
        events_.hits.push_back({idOf(contact.first), idOf(contact.second), contact.speed});
    }
    for (int i = 0; i < count(); ++i) {
        Piece& piece = pieces_[i];
        // Skipping pieces out of play reports each fall once and keeps a fallen piece at its
        // pocket.
        if (!piece.isInPlay()) continue;
        piece.position = world_.position(bodies_[i]);
        piece.pocket = pocketUnder(piece.cid, piece.position);
        if (!piece.hasFallen()) continue;
        world_.remove(bodies_[i]);
        // Moved to the pocket's centre before the copy is made, so the event carries that position
        // too.
        piece.position = kPockets[piece.pocket];
        events_.fallen.push_back(piece);
    }
}

bool Shot::isAtRest() const {
    for (const PhysicsWorld::Body body : bodies_) {
        if (!world_.isAsleep(body) || length(world_.velocity(body)) > stopingMag) return false;
    }
    return true;
}

void Shot::withdraw(int cid) {
    const auto piece = std::ranges::find(pieces_, cid, &Piece::cid);
    // An unknown cid or a piece already out of play is left alone, so no body is removed twice and
    // put can call this for any cid.
    if (piece == pieces_.end() || !piece->isInPlay()) return;
    piece->isWithdrawn = true;
    world_.remove(bodies_[piece - pieces_.begin()]);
}

// A new body, which the moving pieces meet from the next step on.
void Shot::put(int cid, Vec2 position) {
    // The old body goes first, or the piece would lie on the board twice.
    withdraw(cid);
    PhysicsWorld::Disc disc = cid == kStrikerId ? kStriker : kCoin;
    disc.position = position;
    const PhysicsWorld::Body body = world_.addDisc(disc);
    // A known piece keeps its index and starts afresh, with its pocket and withdrawn marks
    // cleared; an unknown one is appended to both lists.
    const auto piece = std::ranges::find(pieces_, cid, &Piece::cid);
    if (piece == pieces_.end()) {
        pieces_.push_back({cid, position, position});
        bodies_.push_back(body);
    } else {
        *piece = {cid, position, position};
        bodies_[piece - pieces_.begin()] = body;
    }
}

int Shot::idOf(PhysicsWorld::Body body) const {
    const auto found = std::ranges::find(bodies_, body);
    // Walls are not in bodies_, so a body not found there counts as the edge.
    return found == bodies_.end() ? kEdgeId : pieces_[found - bodies_.begin()].cid;
}

}  // namespace mg::carrom
