#pragma once

#include <memory>
#include <vector>

#include "platform/base/geometry.h"

namespace mg {

// Discs that slide on a flat table between walls, in world units. Nothing moves but in step().
//
// The same calls on a new world give the same result, bit for bit. A used world remembers its contacts, so putting its
// bodies back does not repeat a run: build another.
class PhysicsWorld {
public:
    using Body = int;  // counted from 0, in the order they were added

    // A disc does not spin, and never passes through anything, however fast it is.
    struct Disc {
        Vec2 position;
        float radius = 0.5f;
        float mass = 1;
        float restitution = 1;   // of two bodies that meet, the lower one holds
        float damping = 0;       // the share of its speed that it loses a second
        float deceleration = 0;  // the speed that it loses a second besides, which brings it to a real stop
    };

    struct Contact {
        Body first;
        Body second;
        float speed;  // of one relative to the other, as they met
    };

    PhysicsWorld();
    PhysicsWorld(PhysicsWorld&&) noexcept;
    ~PhysicsWorld();

    Body addDisc(const Disc& disc);
    Body addWall(Rect area, float restitution);
    // Takes the body out of play; it keeps its number and its last place.
    void remove(Body body);

    // Changes the velocity at once, by as much as the force would in that time.
    void addForce(Body body, Vec2 force, float seconds);
    // Gives the contacts that began; they are valid until the next step.
    const std::vector<Contact>& step(float seconds);

    Vec2 position(Body body) const;
    Vec2 velocity(Body body) const;
    bool isAsleep(Body body) const;  // it has lain still for half a second, or was removed

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace mg
