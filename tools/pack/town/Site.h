// A building site in isometric projection, and the kit of walls, roofs and props that is put up on it.
//
// The ground is a square of 100 by 100: u runs down to the right, v down to the left, z upwards. On the pen its
// bottom corner is at the origin and it is 200 wide and 150 deep. The sun stands on the left.
#pragma once

#include "paint/Pen.h"

#include <functional>

namespace pack {

struct Spot {
    double u = 0, v = 0, z = 0;

    Spot up(double by) const { return {u, v, z + by}; }
};

// A rectangular solid: its back corner, its extent along u and v, and its height.
struct Block {
    double u = 0, v = 0, w = 0, d = 0, h = 0, z = 0;

    Block above(double height, double growth = 0) const {
        return {u - growth, v - growth, w + 2 * growth, d + 2 * growth, height, z + h};
    }
    Spot top() const { return {u + w / 2, v + d / 2, z + h}; }
};

enum class Texture { Plain, Masonry, Planks, Logs, Timbered };

struct Wall {
    Colour colour;
    Texture texture = Texture::Plain;
};

// The two walls that can be seen.
enum class Side { Left, Right };
enum class Ridge { AlongU, AlongV };

// A building is described once and painted in three passes; each piece of the kit draws in those that concern it.
enum class Pass { Ground, Shadow, Body };

// Pieces are painted in the order of the calls: what is behind comes first.
class Site {
public:
    Site(Pen& pen, Pass pass) : pen_(pen), pass_(pass) {}

    static Point project(Spot spot) { return {spot.u - spot.v, (spot.u + spot.v) * 0.75 - 150 - spot.z}; }

    // The ground.
    void yard(Colour colour, double margin = 2);
    void paving(Colour colour, double margin = 2, int slabs = 8);
    void patch(Block area, Colour colour, double rounding = 5);
    void pool(Spot centre, double radius, Colour colour);

    // Walls and roofs.
    void block(Block block, Wall wall);
    void gableRoof(Block under, double rise, Ridge ridge, Colour roof, Wall gable);
    void hipRoof(Block under, double rise, Colour roof);
    void battlements(Block under, Wall wall);
    void cylinder(Spot base, double radius, double height, Wall wall, double taper = 1);
    void cone(Spot base, double radius, double height, Colour roof);
    void dome(Spot base, double radius, Colour roof);
    void crenellations(Spot base, double radius, Wall wall);
    void awning(Block area, Colour stripe);
    void steps(Block before, int count, Colour colour);

    // On a wall; `along` is a share of its length.
    void door(Block block, Side side, double along, double width = 11, Colour colour = kWood);
    void window(Block block, Side side, double along, double height, Colour glass = kYellow);
    void windows(Block block, Side side, int count, double height, Colour glass = kYellow);
    void hanging(Block block, Side side, double along, double height, Colour cloth);
    void slit(Spot base, double radius, double height, Colour glass = kYellow);

    // Whole parts.
    void house(Block block, Wall wall, Colour roof, Ridge ridge);
    void tower(Spot base, double radius, double height, Wall wall, Colour roof);
    void chimney(Spot top, double height, double width = 6);

    // Props.
    void flag(Spot foot, double height, Colour cloth);
    void tree(Spot foot, double size, Colour leaves = kGreen);
    void pine(Spot foot, double size, Colour needles = rgb(0x2f7a45), bool snow = false);
    void deadTree(Spot foot, double size, Colour bark = rgb(0x54423c));
    void bush(Spot foot, double size, Colour leaves = kGreen, Colour blossom = kClear);
    void rock(Spot foot, double size, Colour colour = kStone);
    void crystal(Spot foot, double size, Colour colour);
    void tusk(Spot foot, double size, double lean, Colour colour = kCream);
    void barrel(Spot foot);
    void crate(Spot corner, double size = 9, Colour colour = kTimber);
    void logs(Spot corner, int rows, double length = 24);
    void fence(Spot from, Spot to, Colour colour = kTimber, double height = 9);
    void beam(Spot from, Spot to, double width, Colour colour = kWood);
    void tent(Spot centre, double radius, Colour cloth);
    void flame(Spot foot, double size, Colour colour = kOrange, double lean = 0);
    void glow(Spot centre, double radius, Colour colour);
    void orb(Spot centre, double radius, Colour colour);
    void emblem(Spot foot, double size, const char* emoji);

    // Draws freely and upright, with the origin at a spot.
    void sketch(Spot origin, double scale, const std::function<void(Pen&)>& draw);
    // Fills the current path and edges it.
    static void ink(Pen& pen, Colour colour);

private:
    void facet(const std::vector<Spot>& corners, Colour colour);
    void roofSlope(Spot ridgeA, Spot ridgeB, Spot eaveB, Spot eaveA, Colour colour);
    void castShadow(Block block);
    void castShadow(Spot foot, double radius, double height);
    // The pen's x runs along the wall from its left end and its y downwards, from 0 at the foot.
    void onWall(Block block, Side side, const std::function<void(double length)>& draw);
    void onGround(const std::function<void()>& draw);

    Pen& pen_;
    Pass pass_;
};

// Circles are drawn flatter than the ground is, which keeps towers from looking as if seen from above.
constexpr double kRoundness = 0.55;

} // namespace pack
