/*
 * Supplies the arithmetic for positions, sizes, rectangles, colours and blending. Everything is a
 * plain value: operations return new values and leave their operands alone. Rectangles are held as
 * two corners, and both emptiness and overlap follow from comparing those corners. The blending
 * functions pass their share through Clamp01, so a share outside 0 to 1 ends at the nearer limit.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Small value types. On the screen and inside every node, x grows to the right and y upward.
namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies axis by axis, as for scaling by a size; this is not a dot product.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;

    float Length() const { return std::hypot(x, y); }
};

struct Vec2i {
    int x = 0;
    int y = 0;

    friend constexpr Vec2i operator+(Vec2i a, Vec2i b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2i operator-(Vec2i a, Vec2i b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Vec2i, Vec2i) = default;

    constexpr Vec2 ToVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Hands each member to the visitor by reference with its name, so one listing serves visitors
    // that read and visitors that write.
    template <class Visit>
    void Fields(Visit& visit) {
        visit("x", x);
        visit("y", y);
    }
};

struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    // `sides` goes to left and right, `ends` to top and bottom.
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }
    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    // Centre (10, 10) and size (4, 2) give the corners (8, 9) and (12, 11).
    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    // A rectangle whose corners are crossed counts as empty too, not just one without area.
    // Overlaps depends on this.
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The lower edges belong to the rectangle and the upper ones do not, so of two neighbours that
    // share an edge only one contains a point on it.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Rectangles that lie apart give crossed corners: the x ranges 0 to 2 and 5 to 8 give min 5
    // and max 2. Check IsEmpty before using the width or height.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    // Touching is not overlapping: 0 to 2 and 2 to 4 meet in 2 to 2, which is empty.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
};

// Red, green, blue and alpha from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Grey(float level) { return {level, level, level, 1}; }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return Grey(0); }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Multiplies channel by channel, so white leaves the other colour as it is and grey darkens
    // it.
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    template <class Visit>
    void Fields(Visit& visit) {
        visit("r", r);
        visit("g", g);
        visit("b", b);
        visit("a", a);
    }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The point a share `t` of the way; `t` is kept within 0 and 1.
constexpr float Lerp(float from, float to, float t) {
    // From 10 to 20, a share of 0.25 gives 12.5 and a share of 3 gives 20.
    return from + (to - from) * Clamp01(t);
}

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Eases in and out, with no slope at either end: 0.25 gives 0.15625, 0.5 gives 0.5.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

// The nearest integer; halves go to the even neighbour.
inline int RoundToEven(float value) {
    // Relies on the default rounding mode of the floating-point environment: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<int>(std::lrint(value));
}

} // namespace engine
