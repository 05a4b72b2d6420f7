/*
 * Keeps a list of live particles that update() ages, moves and drops, and that draw() turns into a
 * quad each. New ones come from emit(), which play() calls with the burst and update() with what
 * the rate has earned. Positions are in the node's space; the transform saved at birth matters
 * only to a style with trail. Enabling merely arms a flag, which the next update() turns into
 * play() under autoplay.
 */
#include "platform/ui/particles.h"

#include "platform/render/shapes.h"
#include "platform/scene/engine.h"

namespace mg {
namespace {

constexpr int kMaxParticles = 2000;
constexpr float kFadingShare = 0.35f;  // of a particle's life

}  // namespace

void Particles::play() {
    // Disarms autoplay, or a play() called before the first update would throw its burst twice.
    justShown_ = false;
    emitting_ = style.rate > 0;
    emit(style.burst);
}

void Particles::stop() {
    justShown_ = false;
    emitting_ = false;
}

void Particles::clear() {
    particles_.clear();
}

bool Particles::isPlaying() const {
    return emitting_ || !particles_.empty() || (justShown_ && style.autoplay);
}

// Playing waits for the first update, by which time the style is set and the node laid out.
void Particles::onEnable() {
    justShown_ = !isPlaying();
}

void Particles::onDisable() {
    stop();
    clear();
}

void Particles::update(float elapsed) {
    if (std::exchange(justShown_, false) && style.autoplay) play();
    for (Particle& particle : particles_) {
        particle.age += elapsed;
        particle.velocity += style.gravity * elapsed;
        particle.position += particle.velocity * elapsed;
        particle.rotation += particle.spin * elapsed;
    }
    // Negated so that a NaN age or life removes the particle as well.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });

    if (!emitting_ || !(style.rate > 0)) return;
    // Fractions carry over between frames: at 25 a second and frames of 0.02 s each earns 0.5, so
    // one particle leaves every second frame. The cap bounds the catch-up after a long frame.
    owed_ = std::min<float>(kMaxParticles, owed_ + style.rate * elapsed);
    emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
}

void Particles::emit(int wanted) {
    Random& random = engine().random();
    const auto pick = [&](Vec2 range) { return random.between(range.x, range.y); };
    const Rect area = node().rect();
    const Transform toWorld = node().toWorld();
    // At the cap the rest of the request is dropped, not postponed.
    for (; wanted > 0 && count() < kMaxParticles; --wanted) {
        const int colors = static_cast<int>(style.colors.size());
        particles_.push_back({.birthToWorld = toWorld,
                              .position = {pick({area.min.x, area.max.x}), pick({area.min.y, area.max.y})},
                              .velocity = direction(pick(style.angle)) * pick(style.speed),
                              .color = colors > 0 ? style.colors[random.below(colors)] : kWhite,
                              .size = pick(style.size),
                              .rotation = style.spin == Vec2{} ? 0 : pick({0, 360}),
                              .spin = pick(style.spin),
                              .life = pick(style.life)});
    }
}

void Particles::draw(Painter& painter) {
    if (particles_.empty()) return;
    const Transform placement = painter.toScreen();
    // Leads from the world through the node's present placement to the screen, so a trailing
    // particle keeps its place in the world while the node moves.
    const Transform worldToScreen = placement * node().toWorld().inverse();
    // Scaled so that the longer side is 1: a 64 by 32 sprite gives (1, 0.5), and a particle of
    // size 20 is drawn 20 by 10.
    const Vec2 shape =
        style.sprite ? style.sprite->size() / std::max(style.sprite->size().x, style.sprite->size().y) : Vec2{1, 1};
    // One picture serves all the particles, so it is requested at the largest size the present
    // style allows.
    const Vec2 largest = shape * painter.pixelsPerUnit() * std::max(style.size.x, style.size.y);
    const Region region = style.sprite ? painter.atlas().picture(style.sprite, largest * std::max(style.endScale, 1.0f))
                                       : painter.atlas().white();

    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const Vec2 half = shape * (particle.size * std::lerp(1.0f, style.endScale, progress) / 2);
        const Vec2 axis = direction(particle.rotation);
        // The right-hand transform maps the square from -1 to 1 onto the particle, turned and
        // sized; the left-hand one places it on the screen.
        const Transform toScreen = (style.trail ? worldToScreen * particle.birthToWorld : placement) *
                                   Transform{axis * half.x, Vec2{-axis.y, axis.x} * half.y, particle.position};
        // Stays 1 for the first 65% of the life, then falls evenly to 0: at progress 0.825 it is
        // 0.175 / 0.35 = 0.5.
        const float opacity = std::min((1 - progress) / kFadingShare, 1.0f);
        const Pixel ink = painter.ink(particle.color.withAlpha(particle.color.a * opacity), style.additive);
        const Vertex corners[] = {{toScreen({-1, 1}), region.at({0, 0}), ink},
                                  {toScreen({1, 1}), region.at({1, 0}), ink},
                                  {toScreen({1, -1}), region.at({1, 1}), ink},
                                  {toScreen({-1, -1}), region.at({0, 1}), ink}};
        addSmoothPolygon(painter, region.page, corners);
    }
}

void Particles::copyTo(Node& clone) const {
    // Only the style is copied; the clone starts with no particles in the air.
    clone.add<Particles>().style = style;
}

}  // namespace mg
