#pragma once

#include <array>
#include <map>

#include "platform/physics/physics_world.h"

namespace mg::carrom {

inline constexpr int kStrikerId = 100;

// The board, in world units from its centre. The scene and the art are drawn to these.
inline constexpr float kEdge = 3.3f;
inline constexpr float kCoinRadius = 0.19f;
inline constexpr float kStrikerRadius = 0.25f;
inline constexpr std::array<Vec2, 4> kPockets{{{-3.02f, 3.02f}, {3.02f, 3.02f}, {3.02f, -3.02f}, {-3.02f, -3.02f}}};

using Layout = std::map<int, Vec2>;  // where each piece lies, by cid, the striker among them

// One shot, from the strike until everything rests. Each has a world of its own, built in the order of the ids, and
// hears nothing from outside. That is why the prediction, the shot and the opponent's replay end in the same places.
class Shot {
public:
    static constexpr int kNoPocket = -1;
    static constexpr int kEdgeId = -1;

    struct Piece {
        int cid;
        Vec2 position;
        Vec2 previous;  // a step ago
        int pocket = kNoPocket;
        bool isWithdrawn = false;

        bool hasFallen() const { return pocket != kNoPocket; }
        bool isInPlay() const { return !hasFallen() && !isWithdrawn; }
    };
    struct Hit {
        int first, second;  // each a cid or kEdgeId
        float speed;
    };
    struct Events {
        std::vector<Hit> hits;
        std::vector<Piece> fallen;
    };

    Shot(const Layout& layout, Vec2 force);

    const Events& step();  // one fixed step; the events are valid until the next
    bool isAtRest() const;
    // The server's word, heard while the shot runs: a piece taken out of play, or put back on the board.
    void withdraw(int cid);
    void put(int cid, Vec2 position);
    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    void advance(float seconds);
    int idOf(PhysicsWorld::Body body) const;
    int count() const { return static_cast<int>(pieces_.size()); }

    PhysicsWorld world_;
    std::vector<Piece> pieces_;
    std::vector<PhysicsWorld::Body> bodies_;  // of each piece
    Events events_;
};

}  // namespace mg::carrom
