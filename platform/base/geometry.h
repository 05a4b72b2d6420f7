#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mg {

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

// X runs right and y runs up, except in screen pixels, which count from the top left.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec2 v) {
    return std::sqrt(dot(v, v));
}
inline float distance(Vec2 a, Vec2 b) {
    return length(b - a);
}
inline Vec2 normalized(Vec2 v) {
    return length(v) > 0 ? v / length(v) : Vec2{};
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
// Degrees counter-clockwise from the x axis.
inline float angleOf(Vec2 v) {
    return toDegrees(std::atan2(v.y, v.x));
}
inline Vec2 direction(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}
// Lands exactly on the target once it is within one step.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
    return distance(from, to) <= step ? to : from + normalized(to - from) * step;
}
constexpr Vec2 cubicBezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    friend constexpr bool operator==(Rect, Rect) = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr bool overlaps(Rect other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Where the x axis, the y axis and the origin of one space lie in another.
struct Transform {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    constexpr Vec2 operator()(Vec2 point) const { return turn(point) + origin; }
    constexpr Vec2 turn(Vec2 vector) const { return x * vector.x + y * vector.y; }
    // First `inner`, then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.x), turn(inner.y), (*this)(inner.origin)};
    }
    // A transform that is scaled to nothing maps everything back to the origin.
    constexpr Transform inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        if (determinant == 0) return {{}, {}, {}};
        const Transform linear{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
        return {linear.x, linear.y, -linear.turn(origin)};
    }
};

}  // namespace mg
