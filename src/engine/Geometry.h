// Points, sizes, rectangles and affine transforms. Scene space has its origin bottom left and y up.
#pragma once

#include <type_traits>

// Layout code mixes int, float and double freely; the types below take any of them and keep floats.
template <class T>
concept Coordinate = std::is_arithmetic_v<T>;

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Coordinate auto px, Coordinate auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    float length() const;
    float distanceTo(Point other) const { return (*this - other).length(); }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Coordinate auto w, Coordinate auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool isZero() const { return width == 0 && height == 0; }
    // The point at these fractions of the size: at(kAnchorTop) is the middle of the top edge.
    constexpr Point at(Point fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Point centre() const { return {width / 2, height / 2}; }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
};

// Edges count as inside, and a negative size is taken as it stands.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Coordinate auto left, Coordinate auto bottom, Coordinate auto w, Coordinate auto h)
        : x(static_cast<float>(left)), y(static_cast<float>(bottom)), width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    constexpr Rect(Point origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point centre() const { return origin() + size().centre(); }
    constexpr bool isZero() const { return *this == Rect(); }

    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return !(right() < other.x || other.right() < x || top() < other.y || other.top() < y);
    }
    // The shared area; of size zero when there is none.
    Rect intersection(const Rect& other) const;

    constexpr Rect operator*(float factor) const { return {origin() * factor, size() * factor}; }
    constexpr Rect operator/(float divisor) const { return {origin() / divisor, size() / divisor}; }
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Point kAnchorBottomLeft{0, 0};
inline constexpr Point kAnchorBottom{0.5, 0};
inline constexpr Point kAnchorBottomRight{1, 0};
inline constexpr Point kAnchorLeft{0, 0.5};
inline constexpr Point kAnchorCentre{0.5, 0.5};
inline constexpr Point kAnchorRight{1, 0.5};
inline constexpr Point kAnchorTopLeft{0, 1};
inline constexpr Point kAnchorTop{0.5, 1};
inline constexpr Point kAnchorTopRight{1, 1};

float toRadians(float degrees);

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Transform translation(Point by) { return {.tx = by.x, .ty = by.y}; }
    static constexpr Transform scaling(float x, float y) { return {.a = x, .d = y}; }
    static Transform rotation(float clockwiseDegrees);

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    // Of a transform that collapses the plane, one that sends every point far outside any node.
    Transform inverse() const;

    // (outer * inner) applies inner first.
    Transform operator*(const Transform& inner) const;
    constexpr bool operator==(const Transform&) const = default;
};
