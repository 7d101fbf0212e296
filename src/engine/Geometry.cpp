/*
 * Does the arithmetic for lengths, overlaps and affine maps that is not inline in the header. The
 * transforms treat y as pointing up, which decides the signs in a clockwise rotation.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float Point::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that merely touch share no width or height and give size zero, although
    // intersects() counts them as meeting.
    const Size shared{std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
    return {{left, bottom}, shared.width > 0 && shared.height > 0 ? shared : Size()};
}

float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

// At 90 degrees, (1, 0) goes to (0, -1): right turns to down.
Transform Transform::rotation(float clockwiseDegrees) {
    const float cosine = std::cos(toRadians(clockwiseDegrees));
    const float sine = std::sin(toRadians(clockwiseDegrees));
    return {.a = cosine, .b = -sine, .c = sine, .d = cosine};
}

// Negative parts of the mapped edges pull the corner back. Turned 90 degrees clockwise, (0, 0, 4,
// 2) becomes (0, -4, 2, 4).
Rect Transform::apply(const Rect& rect) const {
    const Point origin = apply(rect.origin());
    const Point across{a * rect.width, b * rect.width};
    const Point up{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            origin.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    // Also catches subnormal, infinite and NaN determinants, not just zero.
    if (!std::isnormal(determinant))
        return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Transform Transform::operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}
