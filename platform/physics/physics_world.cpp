/*
 * Runs a Box2D world without gravity and hides it behind plain body numbers. A number is an index
 * into State::entries and is also stored in the Box2D body, so that BeginContact() can translate
 * back. step() empties the contact list, lets Box2D fill it through BeginContact(), and then takes
 * the constant deceleration off each moving body.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

namespace mg {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toBox(Vec2 v) {
    return {v.x, v.y};
}
Vec2 fromBox(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

// The world keeps a raw pointer to this object as its listener. It lives on the heap, so moving a
// PhysicsWorld leaves that address unchanged.
struct PhysicsWorld::State : b2ContactListener {
    struct Entry {
        b2Body* body;
        float deceleration;
    };

    Body add(b2BodyDef definition, const b2Shape& shape, float density, float restitution, float deceleration) {
        // The index that push_back() below is about to fill. Entries are never erased, so it stays
        // right.
        definition.userData.pointer = entries.size();
        b2FixtureDef fixture;
        // CreateFixture() copies the shape, so the caller's local one may go out of scope.
        fixture.shape = &shape;
        fixture.density = density;
        fixture.friction = 0;
        fixture.restitution = restitution;
        fixture.restitutionThreshold = 0;  // or a slow body would cling to what it meets
        entries.push_back({world.CreateBody(&definition), deceleration});
        entries.back().body->CreateFixture(&fixture);
        return static_cast<Body>(entries.size() - 1);
    }

    void BeginContact(b2Contact* contact) override {
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        // Box2D would take the higher of the two. Here a disc of 1 against a wall of 0.5 bounces
        // with 0.5.
        contact->SetRestitution(std::min(a.GetRestitution(), b.GetRestitution()));
        contacts.push_back({static_cast<Body>(a.GetBody()->GetUserData().pointer),
                            static_cast<Body>(b.GetBody()->GetUserData().pointer),
                            (a.GetBody()->GetLinearVelocity() - b.GetBody()->GetLinearVelocity()).Length()});
    }

    // at() throws for a number that was never given out, negative ones included.
    b2Body& operator[](Body body) const { return *entries.at(body).body; }

    b2World world{{0, 0}};
    std::vector<Entry> entries;
    std::vector<Contact> contacts;
};

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {
    state_->world.SetContactListener(state_.get());
}

PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld::Body PhysicsWorld::addDisc(const Disc& disc) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toBox(disc.position);
    definition.linearDamping = disc.damping;
    definition.fixedRotation = true;
    // Without this, Box2D checks fast discs continuously against walls but not against each other.
    definition.bullet = true;
    definition.awake = false;
    b2CircleShape circle;
    circle.m_radius = disc.radius;
    // Box2D derives the mass from density and area. Radius 0.5 and mass 1 give an area of 0.785
    // and a density of 1.273.
    const float density = disc.mass / (b2_pi * disc.radius * disc.radius);
    return state_->add(definition, circle, density, disc.restitution, disc.deceleration);
}

PhysicsWorld::Body PhysicsWorld::addWall(Rect area, float restitution) {
    b2BodyDef definition;
    definition.position = toBox(area.center());
    b2PolygonShape box;
    // SetAsBox() takes half sides: an area of 4 by 2 passes 2 and 1. The body type stays at its
    // default, static.
    box.SetAsBox(area.size().x / 2, area.size().y / 2);
    return state_->add(definition, box, 0, restitution, 0);
}

// The body is disabled rather than destroyed, which keeps its pointer in entries valid for
// position().
void PhysicsWorld::remove(Body body) {
    (*state_)[body].SetAwake(false);
    (*state_)[body].SetEnabled(false);
}

void PhysicsWorld::addForce(Body body, Vec2 force, float seconds) {
    (*state_)[body].ApplyLinearImpulseToCenter(toBox(force * seconds), true);
}

const std::vector<PhysicsWorld::Contact>& PhysicsWorld::step(float seconds) {
    state_->contacts.clear();
    state_->world.Step(seconds, kVelocityIterations, kPositionIterations);
    for (const auto& [body, deceleration] : state_->entries) {
        const Vec2 velocity = fromBox(body->GetLinearVelocity());
        // Damping takes a share and would never reach zero by itself. Setting a velocity other
        // than zero also restarts Box2D's sleep timer, so a disc must stop completely before it
        // can fall asleep.
        if (velocity != Vec2{}) body->SetLinearVelocity(toBox(moveTowards(velocity, {}, deceleration * seconds)));
    }
    return state_->contacts;
}

Vec2 PhysicsWorld::position(Body body) const {
    return fromBox((*state_)[body].GetPosition());
}

Vec2 PhysicsWorld::velocity(Body body) const {
    return fromBox((*state_)[body].GetLinearVelocity());
}

bool PhysicsWorld::isAsleep(Body body) const {
    // A force can still wake a removed body, hence the second test.
    return !(*state_)[body].IsAwake() || !(*state_)[body].IsEnabled();
}

}  // namespace mg
