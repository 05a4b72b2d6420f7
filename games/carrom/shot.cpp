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
constexpr float kLongestStride = 0.2f;

int pocketUnder(int cid, Vec2 position) {
    const float distance_pocket = cid == kStrikerId ? 0.25f : 0.3f;
    for (int pocket = 0; pocket < std::ssize(kPockets); ++pocket) {
        if (distance(position, kPockets[pocket]) <= distance_pocket) return pocket;
    }
    return Shot::kNoPocket;
}

}  // namespace

Shot::Shot(const Layout& layout, Vec2 force) {
    for (const auto& [cid, position] : layout) {
        PhysicsWorld::Disc disc = cid == kStrikerId ? kStriker : kCoin;
        disc.position = position;
        const PhysicsWorld::Body body = world_.addDisc(disc);
        if (cid == kStrikerId) world_.addForce(body, force, kFixedStep);
        pieces_.push_back({cid, position, position});
    }
    world_.addWall({{-kOuterEdge, kEdge}, {kOuterEdge, kOuterEdge}}, kEdgeRestitution);
    world_.addWall({{-kOuterEdge, -kOuterEdge}, {kOuterEdge, -kEdge}}, kEdgeRestitution);
    world_.addWall({{kEdge, -kOuterEdge}, {kOuterEdge, kOuterEdge}}, kEdgeRestitution);
    world_.addWall({{-kOuterEdge, -kOuterEdge}, {-kEdge, kOuterEdge}}, kEdgeRestitution);
}

const Shot::Events& Shot::step() {
    events_.hits.clear();
    events_.fallen.clear();
    float fastest = 0;
    for (int body = 0; body < count(); ++body) {
        pieces_[body].previous = pieces_[body].position;
        fastest = std::max(fastest, length(world_.velocity(body)));
    }
    // In one long stride a fast piece would be in and out of the corner before the pocket saw it.
    const int strides = 1 + static_cast<int>(fastest * kFixedStep / kLongestStride);
    for (int stride = 0; stride < strides; ++stride) advance(kFixedStep / static_cast<float>(strides));
    return events_;
}

void Shot::advance(float seconds) {
    for (const auto& contact : world_.step(seconds)) {
        events_.hits.push_back({idOf(contact.first), idOf(contact.second), contact.speed});
    }
    for (int body = 0; body < count(); ++body) {
        Piece& piece = pieces_[body];
        if (piece.hasFallen()) continue;
        piece.position = world_.position(body);
        piece.pocket = pocketUnder(piece.cid, piece.position);
        if (!piece.hasFallen()) continue;
        world_.remove(body);
        piece.position = kPockets[piece.pocket];
        events_.fallen.push_back(piece);
    }
}

bool Shot::isAtRest() const {
    for (int body = 0; body < count(); ++body) {
        if (!world_.isAsleep(body) || length(world_.velocity(body)) > stopingMag) return false;
    }
    return true;
}

int Shot::idOf(PhysicsWorld::Body body) const {
    return body < count() ? pieces_[body].cid : kEdgeId;
}

}  // namespace mg::carrom
