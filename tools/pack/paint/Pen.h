// Drawing on an image: a Cairo context with the few strokes that the painters need. y grows downwards.
#pragma once

#include "paint/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace pack {

constexpr double kTurn = 2 * std::numbers::pi;

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

inline Point polar(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    Point at(double u, double v) const { return {x + w * u, y + h * v}; }
    Point centre() const { return at(0.5, 0.5); }
    double side() const { return std::min(w, h); }
    Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    static Box around(Point centre, double w, double h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }
};

// The same numbers on every machine, so that a picture depends on its recipe alone.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15 + 1) {}

    double between(double low, double high) {
        state_ = state_ * 6364136223846793005 + 1442695040888963407;
        return low + (high - low) * static_cast<double>(state_ >> 11) / 0x1p53;
    }
    bool chance(double share) { return between(0, 1) < share; }

private:
    uint64_t state_;
};

using Colours = std::vector<Colour>;

class Pen {
public:
    explicit Pen(const Image& image);
    ~Pen() { cairo_destroy(cairo_); }
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    operator cairo_t*() const { return cairo_; }

    // Undoes clips and transformations at the end of a scope.
    class Saved {
    public:
        explicit Saved(Pen& pen) : pen_(pen) { cairo_save(pen_); }
        ~Saved() { cairo_restore(pen_); }

    private:
        Pen& pen_;
    };

    // Each of these begins a new path, which stays until the next one.
    Pen& rect(Box box, double radius = 0);
    Pen& oval(Box box);
    Pen& oval(Point centre, double rx, double ry) { return oval(Box::around(centre, 2 * rx, 2 * ry)); }
    Pen& circle(Point centre, double radius) { return oval(centre, radius, radius); }
    Pen& line(const std::vector<Point>& points);
    Pen& polygon(const std::vector<Point>& points);
    Pen& star(Box box, int points, double innerShare);
    // M, L, Q, C and Z as in SVG, absolute. Within a box, its sides count as 100.
    Pen& path(std::string_view outline, Box box = {0, 0, 100, 100});

    Pen& use(Colour colour);
    Pen& gradient(Point from, Point to, const Colours& colours);
    Pen& downwards(Box box, const Colours& colours) { return gradient(box.at(0, 0), box.at(0, 1), colours); }
    Pen& across(Box box, const Colours& colours) { return gradient(box.at(0, 0), box.at(1, 0), colours); }
    Pen& radial(Box box, const Colours& colours);

    Pen& fill();
    Pen& fill(Colour colour) { return use(colour).fill(); }
    Pen& stroke(double width);
    Pen& stroke(Colour colour, double width) { return use(colour).stroke(width); }
    Pen& clip();
    // A band along the inside of the path.
    Pen& rim(double width);

    void place(Point origin, double scale, double angle = 0);
    void draw(const Image& image, double x, double y, double opacity = 1);
    // As large as fits, centred.
    void fit(const Image& image, Box box);

private:
    Pen& usePattern(cairo_pattern_t* pattern, const Colours& colours);

    cairo_t* cairo_;
};

} // namespace pack
