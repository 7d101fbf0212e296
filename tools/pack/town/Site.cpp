/*
 * Draws buildings and their parts on a tile of 100 by 100, where u and v run along the ground and
 * z goes up. A site works in one pass at a time: castShadow() acts in the Shadow pass, onGround()
 * in the Ground pass, and sketch(), facet(), roofSlope() and beam() in the Body pass. The other
 * shapes are put together from these, so they need no test of their own. Nothing is sorted by
 * depth, so whatever is drawn later covers what came before, and callers have to work from back to
 * front. Helpers share the one pen and often its current path, which makes the order of calls
 * matter.
 */
#include "town/Site.h"

namespace pack {
namespace {

// How far roofs reach out over the walls.
constexpr double kEaves = 3.5;
// The light comes from the left: left faces are lightened by the first value and right faces
// darkened by the second.
constexpr double kSunny = 0.1, kShady = 0.3;

Colour lit(Colour colour, Side side) {
    return side == Side::Left ? colour.lighter(kSunny) : colour.darker(kShady);
}

// The tones go from left to right across a round wall, with the brightest near the left and the
// darkest at the right edge.
Colours rounded(Colour colour) {
    return {colour, colour.lighter(0.2), colour.lighter(0.04), colour.darker(0.18), colour.darker(0.4)};
}

Spot between(Spot a, Spot b, double share) {
    return {std::lerp(a.u, b.u, share), std::lerp(a.v, b.v, share), std::lerp(a.z, b.z, share)};
}

// Draws on a wall whose lower left corner is the origin, with negative y upwards. Stones run past
// the end and the top, and the clip set by block() cuts them off.
void paintMasonry(Pen& pen, double length, double height, Colour colour) {
    constexpr double kCourse = 6.5, kStoneLength = 10;
    // The seed comes from the wall's size, so a wall keeps its stones from one drawing to the
    // next. A wall of 40 by 30 gives 310.
    Dice dice(static_cast<uint64_t>(length * 7 + height));
    for (int row = 0; row * kCourse < height; ++row)
        for (double x = row % 2 ? -kStoneLength / 2 : 0; x < length; x += kStoneLength) {
            pen.rect({x, -(row + 1) * kCourse, kStoneLength, kCourse});
            // About 40% of the stones get a tint, half of them lighter and half darker.
            if (dice.chance(0.4))
                pen.fill(dice.chance(0.5) ? kWhite.faded(0.16) : colour.darker(0.6).faded(0.16));
            pen.stroke(colour.darker(0.6).faded(0.22), 0.6);
        }
}

void paintTexture(Pen& pen, double length, double height, Wall wall, Side side) {
    const Colour seam = wall.colour.darker(0.65).faded(0.45);
    switch (wall.texture) {
    case Texture::Masonry: paintMasonry(pen, length, height, wall.colour); break;
    case Texture::Planks:
        for (double x = 4.5; x < length; x += 4.5)
            pen.line({{x, 0}, {x, -height}}).stroke(seam, 0.7);
        break;
    case Texture::Logs:
        for (double y = 0; y < height; y += 5) {
            pen.line({{0, -y}, {length, -y}}).stroke(seam, 1.1);
            pen.line({{0, 1.4 - y}, {length, 1.4 - y}}).stroke(kWhite.faded(0.14), 1);
        }
        break;
    case Texture::Timbered: {
        // A wall 40 long gets 3 bays and so 2 posts between the corners. The minimum of 1 leaves a
        // short wall with its frame only.
        const int bays = std::max(1, static_cast<int>(length / 13));
        // The frame is centred on the wall's edge and the clip of block() removes the outer half,
        // so 1.7 of the 3.4 shows.
        pen.use(lit(kWood, side)).rect({0, -height, length, height}).stroke(3.4);
        for (int i = 1; i < bays; ++i)
            pen.line({{length * i / bays, 0}, {length * i / bays, -height}}).stroke(1.6);
        if (height > 30)
            pen.line({{0, -height / 2}, {length, -height / 2}}).stroke(1.8);
        break;
    }
    case Texture::Plain: break;
    }
}

// Only sets the path and leaves fill and stroke to the caller. The height includes the round top:
// for a width of 8 and a height of 12, the sides are 8 high and the half circle adds 4. The height
// should therefore be at least half the width.
Pen& arch(Pen& pen, double middle, double foot, double width, double height) {
    pen.line({{middle - width / 2, foot}});
    cairo_arc(pen, middle, foot - height + width / 2, width / 2, kTurn / 2, kTurn);
    cairo_line_to(pen, middle + width / 2, foot);
    cairo_close_path(pen);
    return pen;
}

// The near half of a level circle, from right to left, added to the path.
void nearArc(Pen& pen, Point centre, double radius) {
    // The flattening is undone on return while the path stays, since Cairo keeps the path out of
    // its saved state. A later stroke thus has an even width instead of being squashed along with
    // the arc.
    const Pen::Saved saved(pen);
    pen.place(centre, 1);
    cairo_scale(pen, 1, kRoundness);
    cairo_arc(pen, 0, 0, radius, 0, kTurn / 2);
}

} // namespace

// Depends on fill() keeping the path, so that the stroke follows the same outline.
void Site::ink(Pen& pen, Colour colour) {
    pen.fill(colour).stroke(colour.darker(0.68), 0.9);
}

// Puts the pen's origin on the projected spot, so draw() works in flat picture units with negative
// y upwards. The scale applies to line widths too.
void Site::sketch(Spot origin, double scale, const std::function<void(Pen&)>& draw) {
    if (pass_ != Pass::Body)
        return;
    const Pen::Saved saved(pen_);
    pen_.place(project(origin), scale);
    draw(pen_);
}

void Site::onGround(const std::function<void()>& draw) {
    if (pass_ != Pass::Ground)
        return;
    const Pen::Saved saved(pen_);
    // Turns (u, v) into x = u - v and y = 0.75 * (u + v) - 150. The back corner (0, 0) lands on
    // (0, -150), (100, 0) on (100, -75), and the front corner (100, 100) on the origin.
    const cairo_matrix_t ground{1, 0.75, -1, 0.75, 0, -150};
    cairo_transform(pen_, &ground);
    draw();
}

// Gives draw() a flat wall with its origin at the lower left and its length as argument: b.w for
// the left face, b.d for the right. The slant of 0.75 goes down along the left face and up along
// the right, because they meet at the near corner.
void Site::onWall(Block b, Side side, const std::function<void(double)>& draw) {
    const bool left = side == Side::Left;
    sketch({left ? b.u : b.u + b.w, b.v + b.d, b.z}, 1, [&](Pen& pen) {
        const cairo_matrix_t wall{1, left ? 0.75 : -0.75, 0, 1, 0, 0};
        cairo_transform(pen, &wall);
        draw(left ? b.w : b.d);
    });
}

// Leaves its polygon as the current path, which roofSlope() then clips to.
void Site::facet(const std::vector<Spot>& corners, Colour colour) {
    if (pass_ != Pass::Body)
        return;
    std::vector<Point> points;
    points.reserve(corners.size());
    for (const Spot corner : corners)
        points.push_back(project(corner));
    ink(pen_.polygon(points), colour);
}

void Site::castShadow(Block b) {
    // Parts that start more than 8 above the ground cast none, so storeys and roofs stacked on a
    // building don't add shadows of their own.
    if (pass_ != Pass::Shadow || b.z > 8)
        return;
    // The reach grows with the height up to 40, where both limits apply: 20 high gives (11, 2),
    // and 40 or more gives (22, 4).
    const Point reach{std::min(b.h * 0.55, 22.0), std::min(b.h * 0.1, 4.0)};
    const Point left = project({b.u - 1, b.v + b.d + 1}), front = project({b.u + b.w + 1, b.v + b.d + 1});
    const Point right = project({b.u + b.w, b.v}), back = project({b.u, b.v});
    // Joins the footprint and its shifted copy into one outline, so the shadow stays attached to
    // the walls.
    pen_.polygon({left, front, front + reach, right + reach, back + reach, back}).fill(kBlack);
}

void Site::castShadow(Spot foot, double radius, double height) {
    const double reach = std::min(height * 0.22, 10.0);
    if (pass_ == Pass::Shadow && foot.z <= 8)
        pen_.oval(project({foot.u, foot.v}) + Point{reach, 1}, radius + reach, radius * kRoundness + 1.5).fill(kBlack);
}

void Site::yard(Colour colour, double margin) {
    onGround([&] {
        const Box area = Box{0, 0, 100, 100}.inset(margin);
        pen_.rect(area, 14).fill(colour.darker(0.12).faded(0.55));
        pen_.rect(area.inset(2.5), 13).fill(colour);
        // A fixed seed gives all yards the same speckles, so a yard doesn't flicker between
        // drawings.
        Dice dice(3);
        for (int i = 0; i < 46; ++i) {
            const double u = dice.between(0.08, 0.92), v = dice.between(0.08, 0.92);
            pen_.circle(area.at(u, v), dice.between(0.8, 3)).fill(i % 2 ? colour.darker(0.08) : colour.lighter(0.12));
        }
    });
}

void Site::paving(Colour colour, double margin, int slabs) {
    onGround([&] {
        const Box area = Box{0, 0, 100, 100}.inset(margin);
        pen_.rect(area, 4).fill(colour.darker(0.22)).stroke(colour.darker(0.4), 1);
        // Leaves a border of 1 round the slabs. With a margin of 4 and 4 slabs, each is (92 - 2) /
        // 4 = 22.5 wide, and the darker ground shows between them. The number of slabs has to be
        // above 0.
        const double size = (area.w - 2) / slabs;
        Dice dice(5);
        for (int row = 0; row < slabs; ++row)
            for (int column = 0; column < slabs; ++column) {
                const Box slab{area.x + 1 + column * size, area.y + 1 + row * size, size, size};
                pen_.rect(slab.inset(size / 26), size / 8).fill(colour.lighter(dice.between(0, 0.2)));
            }
    });
}

// Uses only the footprint of area; its height and z are ignored.
void Site::patch(Block area, Colour colour, double rounding) {
    onGround([&] { pen_.rect({area.u, area.v, area.w, area.d}, rounding).fill(colour).stroke(colour.darker(0.2), 1); });
}

void Site::pool(Spot centre, double radius, Colour colour) {
    onGround([&] {
        const Box box = Box::around({centre.u, centre.v}, 2 * radius, 2 * radius);
        // A negative inset enlarges the oval, which leaves a dark rim round the water painted over
        // it.
        pen_.oval(box.inset(-2)).fill(colour.darker(0.55));
        pen_.oval(box).radial(box, {colour.lighter(0.35), colour, colour.darker(0.2)}).fill();
    });
}

void Site::block(Block b, Wall wall) {
    castShadow(b);
    for (const Side side : {Side::Left, Side::Right})
        onWall(b, side, [&](double length) {
            const Box face{0, -b.h, length, b.h};
            const Colour colour = lit(wall.colour, side);
            {
                // The clip keeps the texture within the face and has to end before the outline
                // below, or it would cut off the outer half of that line.
                const Pen::Saved saved(pen_);
                pen_.rect(face).downwards(face, {colour, colour, colour.darker(b.h > 12 ? 0.14 : 0)}).fill().clip();
                paintTexture(pen_, length, b.h, wall, side);
            }
            pen_.rect(face).stroke(wall.colour.darker(0.7), 0.8);
        });
    // The top comes after both faces, so its outline covers their upper edges.
    const double z = b.z + b.h;
    facet({{b.u, b.v, z}, {b.u + b.w, b.v, z}, {b.u + b.w, b.v + b.d, z}, {b.u, b.v + b.d, z}},
          wall.colour.lighter(0.28));
}

// Rows of shingles from the eaves up.
void Site::roofSlope(Spot ridgeA, Spot ridgeB, Spot eaveB, Spot eaveA, Colour colour) {
    if (pass_ != Pass::Body)
        return;
    // A strip 2.2 deep hangs from the eaves and gives the roof its thickness. The slope has to
    // come second, because the clip below takes the path that it leaves.
    facet({eaveA, eaveB, eaveB.up(-2.2), eaveA.up(-2.2)}, colour.darker(0.35));
    facet({ridgeA, ridgeB, eaveB, eaveA}, colour);
    const Pen::Saved saved(pen_);
    pen_.clip();
    const auto distance = [](Spot a, Spot b) { return std::hypot(a.u - b.u, a.v - b.v, a.z - b.z); };
    // Rows are counted along the middle of the slope, so 30 from ridge to eaves gives 5. At least
    // 2 rows and 2 columns keep the divisions in at() valid.
    const int rows =
        std::max(2, static_cast<int>(distance(between(ridgeA, ridgeB, 0.5), between(eaveA, eaveB, 0.5)) / 5.5));
    const int columns = std::max(2, static_cast<int>(distance(eaveA, eaveB) / 6.5));
    // Row 0 is the ridge and the last row the eaves. If both ends of the ridge are the same spot,
    // as on the ends of a hip roof, the columns narrow to that point and the slope becomes a
    // triangle.
    const auto at = [&](double row, double column) {
        return project(
            between(between(ridgeA, eaveA, row / rows), between(ridgeB, eaveB, row / rows), column / columns));
    };
    Dice dice(rows * 31 + columns);
    for (int row = 0; row < rows; ++row) {
        // Odd rows start half a shingle before the edge, which staggers the joints; the clip
        // removes what sticks out.
        for (double column = row % 2 * -0.5; column < columns; ++column)
            if (dice.chance(0.45))
                pen_.polygon({at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column)})
                    .fill(dice.chance(0.55) ? kCream.faded(0.15) : kInk.faded(0.1));
        pen_.line({at(row + 1, 0), at(row + 1, columns)}).stroke(colour.darker(0.6).faded(0.4), 0.8);
    }
    // The clip is still in force, so each slope paints only its own half of the ridge line.
    pen_.line({project(ridgeA), project(ridgeB)}).stroke(colour.lighter(0.35), 2.6);
}

void Site::gableRoof(Block under, double rise, Ridge ridge, Colour roof, Wall gable) {
    // In the roof's own terms: a runs along the ridge, c across it.
    const bool alongU = ridge == Ridge::AlongU;
    const double length = alongU ? under.w : under.d, span = alongU ? under.d : under.w, z = under.z + under.h;
    const auto at = [&](double a, double c, double up) {
        return alongU ? Spot{under.u + a, under.v + c, z + up} : Spot{under.u + c, under.v + a, z + up};
    };
    const Side end = alongU ? Side::Right : Side::Left;
    // Only the end towards the viewer is filled; the other one is hidden by the roof.
    facet({at(length, 0, 0), at(length, span, 0), at(length, span / 2, rise)}, lit(gable.colour, end));
    // The window is 8 high and starts 1.5 up, so a gable needs more than 13 to hold it. The block
    // passed has no height and merely tells onWall() where the gable's foot is.
    if (rise > 13)
        window({under.u, under.v, under.w, under.d, 0, z}, end, 0.5, 1.5, kNavy);

    // The eaves drop by 3.5 * rise / span: with a rise of 28 and a span of 50 that is 1.96 below
    // the walls' top. This is half of what the slope itself would lose, so the roof flattens out
    // at its edge.
    const double from = -kEaves * 0.7, to = length + kEaves * 0.7, drop = -kEaves * rise / span;
    const Spot ridgeA = at(from, span / 2, rise + 1), ridgeB = at(to, span / 2, rise + 1);
    // This is the slope on the far side; the near one follows and covers it where they overlap.
    roofSlope(ridgeA, ridgeB, at(to, -kEaves, drop), at(from, -kEaves, drop),
              alongU ? roof.darker(0.3) : roof.lighter(0.16));
    roofSlope(ridgeA, ridgeB, at(to, span + kEaves, drop), at(from, span + kEaves, drop),
              alongU ? roof.lighter(0.08) : roof.darker(0.2));
    for (const double c : {-kEaves, span + kEaves})
        beam(ridgeB.up(-1), at(to, c, drop - 1), 1.6, roof.darker(0.25));
}

void Site::hipRoof(Block under, double rise, Colour roof) {
    const Block b = under.above(0, kEaves);
    // The ridge is as long as the difference between the sides. A block of 58 by 54 grows to 65 by
    // 61 with its eaves, half is 30.5, and a ridge of 4 is left. On a square, far and near
    // coincide and the roof is a pyramid.
    const double half = std::min(b.w, b.d) / 2;
    const Spot back{b.u, b.v, b.z}, right{b.u + b.w, b.v, b.z}, front{b.u + b.w, b.v + b.d, b.z},
        left{b.u, b.v + b.d, b.z};
    const Spot far{b.u + half, b.v + half, b.z + rise}, near{b.u + b.w - half, b.v + b.d - half, b.z + rise};
    const bool alongU = b.w >= b.d;
    // The two slopes at the back come first and the two in front cover them. Along the longer
    // sides a slope gets the whole ridge, at the shorter ends the same spot twice.
    roofSlope(far, alongU ? far : near, left, back, roof.lighter(0.15));
    roofSlope(far, alongU ? near : far, right, back, roof.darker(0.35));
    roofSlope(alongU ? near : far, near, front, right, roof.darker(0.25));
    roofSlope(alongU ? far : near, near, front, left, roof.lighter(0.08));
}

void Site::battlements(Block under, Wall wall) {
    const Block deck = under.above(3, 1.2);
    block(deck, {wall.colour});
    const double size = 4.2, z = deck.z + deck.h;
    const auto row = [&](double length, const std::function<Block(double)>& merlon) {
        // Merlons are spread evenly with one on each corner. A deck 50 long gives 45.8 / 7.5, so 6
        // gaps and 7 merlons.
        const int gaps = std::max(1, static_cast<int>((length - size) / 7.5));
        for (int i = 0; i <= gaps; ++i)
            block(merlon((length - size) * i / gaps), {wall.colour});
    };
    // Share 0 takes the two back edges and 1 the two front ones, so the front merlons are drawn
    // over those behind.
    for (const double share : {0.0, 1.0}) {
        row(deck.w,
            [&](double along) { return Block{deck.u + along, deck.v + share * (deck.d - size), size, size, 4.5, z}; });
        row(deck.d,
            [&](double along) { return Block{deck.u + share * (deck.w - size), deck.v + along, size, size, 4.5, z}; });
    }
}

void Site::cylinder(Spot base, double radius, double height, Wall wall, double taper) {
    castShadow(base, radius, height);
    sketch(base, 1, [&](Pen& pen) {
        const double top = radius * taper;
        // Sets the outline anew for each use, because the joints drawn in between replace the
        // path. It is left open at the top, where the oval drawn last closes the shape.
        const auto body = [&]() -> Pen& {
            pen.line({{top, -height}});
            nearArc(pen, {}, radius);
            cairo_line_to(pen, -top, -height);
            return pen;
        };
        body().across({-radius, 0, 2 * radius, 1}, rounded(wall.colour)).fill();
        // On a round wall each texture but Plain is drawn as the same courses and joints.
        if (wall.texture != Texture::Plain) {
            const Pen::Saved saved(pen);
            pen.clip().use(wall.colour.darker(0.6).faded(0.25));
            int row = 0;
            for (double y = 0; y < height; y += 6.5, ++row) {
                const double r = std::lerp(radius, top, y / height);
                cairo_new_path(pen);
                nearArc(pen, {0, -y}, r);
                pen.stroke(0.6);
                // A step of 10 / r radians is about 10 along the wall at any radius. With r at 20
                // the joints are 0.5 apart, and even rows start 0.25 later, which staggers them.
                for (double angle = row % 2 ? 0.2 : 0.2 + 5 / r; angle < kTurn / 2; angle += 10 / r) {
                    const Point joint{r * std::cos(angle), r * kRoundness * std::sin(angle) - y};
                    pen.line({joint, joint - Point{0, 6.5}}).stroke(0.6);
                }
            }
        }
        body().stroke(wall.colour.darker(0.7), 0.9);
        ink(pen.oval({0, -height}, top, top * kRoundness), wall.colour.lighter(0.25));
    });
}

void Site::cone(Spot base, double radius, double height, Colour roof) {
    sketch(base, 1, [&](Pen& pen) {
        // The sides sweep inwards a little, as in a storybook.
        const auto outline = [&]() -> Pen& {
            pen.line({{0, -height}});
            cairo_curve_to(pen, radius * 0.2, -height * 0.62, radius * 0.55, -height * 0.28, radius, 0);
            nearArc(pen, {}, radius);
            cairo_curve_to(pen, -radius * 0.55, -height * 0.28, -radius * 0.2, -height * 0.62, 0, -height);
            return pen;
        };
        {
            const Pen::Saved saved(pen);
            outline().across({-radius * 0.8, 0, 1.6 * radius, 1}, rounded(roof)).fill().clip();
            // The courses are sized for a straight cone, so they are slightly wider than the
            // curved sides, and the clip trims them.
            for (double y = 5; y < height * 0.8; y += 5.5) {
                cairo_new_path(pen);
                nearArc(pen, {0, -y}, radius * (1 - y / height));
                pen.stroke(roof.darker(0.6).faded(0.35), 0.7);
            }
        }
        outline().stroke(roof.darker(0.7), 0.9);
        ink(pen.circle({0, -height}, 1.6), kGold);
    });
}

void Site::dome(Spot base, double radius, Colour roof) {
    castShadow(base, radius, radius);
    sketch(base, 1, [&](Pen& pen) {
        cairo_new_path(pen);
        // The half circle runs from left to right over the top, and the near arc then leads back
        // from right to left, so the two join without a gap.
        cairo_arc(pen, 0, 0, radius, kTurn / 2, kTurn);
        nearArc(pen, {}, radius);
        pen.radial(Box::around({-radius * 0.35, -radius * 0.5}, radius * 3, radius * 3),
                   {roof.lighter(0.5), roof, roof.darker(0.45)});
        pen.fill().stroke(roof.darker(0.7), 0.9);
        for (const double x : {-0.68, -0.25, 0.25, 0.68}) {
            pen.line({{0, -radius}});
            // Each rib ends on the near rim: at x = 0.68 the root gives 0.73, the height of that
            // point on a circle before it is flattened.
            cairo_curve_to(pen, x * radius * 0.7, -radius * 0.85, x * radius, -radius * 0.3, x * radius,
                           radius * kRoundness * std::sqrt(1 - x * x));
            pen.stroke(roof.darker(0.6).faded(0.35), 0.7);
        }
    });
}

void Site::crenellations(Spot base, double radius, Wall wall) {
    cylinder(base, radius + 2, 5, {wall.colour});
    sketch(base.up(5), 1, [&](Pen& pen) {
        pen.oval({}, radius - 2, (radius - 2) * kRoundness).fill(wall.colour.darker(0.25));
        const int count = std::max(7, static_cast<int>(radius * 0.62));
        // The far half goes first, so the merlons in front cover it.
        for (const bool near : {false, true})
            for (int i = 0; i < count; ++i) {
                const Point at = polar(radius, kTurn * (i + 0.3) / count);
                if ((at.y > 0) == near)
                    ink(pen.rect({at.x - 2.6, at.y * kRoundness - 4.6, 5.2, 5.6}, 0.6),
                        at.x < 0 ? wall.colour.lighter(0.2) : wall.colour.darker(at.x / radius * 0.3));
            }
    });
}

void Site::awning(Block area, Colour stripe) {
    castShadow(area);
    const double back = area.z + area.h + 6, front = area.z + area.h, far = area.v + area.d;
    for (const Spot foot : {Spot{area.u + area.w, area.v}, Spot{area.u, far}, Spot{area.u + area.w, far}})
        beam(foot.up(area.z), foot.up(front), 1.6);
    // The number is always odd, so both outer stripes have the awning's own colour: a width of 40
    // gives 4 * 2 + 1 = 9.
    const int stripes = static_cast<int>(area.w / 9) * 2 + 1;
    for (int i = 0; i < stripes; ++i) {
        const double from = area.u - 1 + (area.w + 2) * i / stripes, to = from + (area.w + 2) / stripes;
        const Colour colour = i % 2 ? kCream : stripe;
        facet({{from, area.v - 1, back},
               {to, area.v - 1, back},
               {to, far + 1, front},
               {to, far + 1, front - 2.5},
               {(from + to) / 2, far + 1, front - 4.5},
               {from, far + 1, front - 2.5},
               {from, far + 1, front}},
              colour.lighter(0.08));
    }
}

// Down towards the left.
void Site::steps(Block b, int count, Colour colour) {
    // Each step is a full block down to b.z, the tallest at the back. With a height of 9 and a
    // count of 3 they are 9, 6 and 3 high, and every lower one covers the foot of the one before.
    for (int i = 0; i < count; ++i)
        block({b.u, b.v + b.d * i / count, b.w, b.d / count, b.h * (count - i) / count, b.z}, {colour});
}

void Site::door(Block b, Side side, double along, double width, Colour colour) {
    onWall(b, side, [&](double length) {
        // Kept 3 below the wall's top: a door 8 wide would be 12 high, but in a wall of 10 it is
        // cut to 7.
        const double middle = length * along, height = std::min(width * 1.5, b.h - 3);
        ink(arch(pen_, middle, 0, width + 3, height + 1.5), lit(kStone, side));
        ink(arch(pen_, middle, 0, width, height), lit(colour, side));
        pen_.line({{middle, 0}, {middle, -height}}).stroke(colour.darker(0.6), 0.7);
    });
}

// A window is always 4.6 by 8, and height is that of its sill above the wall's foot. It doesn't
// look at b.h, so the caller has to make sure that it fits.
void Site::window(Block b, Side side, double along, double height, Colour glass) {
    onWall(b, side, [&](double length) {
        arch(pen_, length * along, -height, 4.6, 8)
            .fill(glass.darker(side == Side::Left ? 0 : 0.12))
            .stroke(kWood.darker(0.4), 1.2);
    });
}

// Each window sits in the middle of an equal share of the wall: two of them go to 0.25 and 0.75.
void Site::windows(Block b, Side side, int count, double height, Colour glass) {
    for (int i = 0; i < count; ++i)
        window(b, side, (i + 0.5) / count, height, glass);
}

void Site::hanging(Block b, Side side, double along, double height, Colour cloth) {
    onWall(b, side, [&](double length) {
        // The cloth hangs 19 down from height, so a lower value would let it reach below the
        // wall's foot.
        const Box box{length * along - 4, -height, 8, 19};
        ink(pen_.path("M0 0 100 0 100 80 50 100 0 80Z", box), lit(cloth, side));
        pen_.path("M50 22 80 44 50 66 20 44Z", box).fill(lit(kGold, side));
        pen_.line({box.at(-0.1, 0), box.at(1.1, 0)}).stroke(kGold, 1.3);
    });
}

void Site::slit(Spot base, double radius, double height, Colour glass) {
    sketch(base, 1, [&](Pen& pen) {
        arch(pen, -radius * 0.25, radius * kRoundness - height, 4.4, 9).fill(glass).stroke(kWood.darker(0.5), 1.2);
    });
}

void Site::house(Block b, Wall wall, Colour roof, Ridge ridge) {
    block(b, wall);
    const int left = std::max(1, static_cast<int>(b.w / 13)), right = std::max(1, static_cast<int>(b.d / 13));
    // Rows of windows start at 6 and need 10 above their sill. A wall of 40 gets rows at 6 and 26,
    // one of 30 only the first, and one of 16 or less has neither windows nor a door.
    for (double height = 6; height + 10 < b.h; height += std::max(16.0, b.h / 2)) {
        // In the first row the middle bay becomes the door, but only for a house on the ground; on
        // a raised block it would open into the air.
        for (int i = 0; i < left; ++i)
            if (height < 10 && i == left / 2 && b.z == 0)
                door(b, Side::Left, (i + 0.5) / left, 8);
            else
                window(b, Side::Left, (i + 0.5) / left, height);
        windows(b, Side::Right, right, height);
    }
    gableRoof(b, (ridge == Ridge::AlongU ? b.d : b.w) * 0.56, ridge, roof, wall);
}

// Without a roof's colour it gets battlements.
void Site::tower(Spot base, double radius, double height, Wall wall, Colour roof) {
    cylinder(base, radius, height, wall);
    // Slits go down from 19 below the top in steps of 26: a tower of 60 has them at 41 and 15.
    for (double up = height - 19; up > 6; up -= 26)
        slit(base, radius, up);
    if (roof.a == 0) {
        crenellations(base.up(height - 2), radius, wall);
        return;
    }
    cylinder(base.up(height - 4), radius + 1.5, 4, {wall.colour.darker(0.08)});
    cone(base.up(height), radius + 4, radius * 2.3 + 4, roof);
}

void Site::chimney(Spot top, double height, double width) {
    // The spot given is the middle of the finished top, and the shaft is measured down from it. It
    // stops 2 short, which the cap fills, so the dark opening drawn at top lies exactly on the
    // cap.
    const Block shaft{top.u - width / 2, top.v - width / 2, width, width, height - 2, top.z - height};
    block(shaft, {rgb(0xa8705a), Texture::Masonry});
    block(shaft.above(2, 0.8), {kStone});
    sketch(top, 1, [&](Pen& pen) { pen.oval({}, width * 0.5, width * 0.35).fill(kInk); });
}

} // namespace pack
