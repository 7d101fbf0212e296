/*
 * Draws through a Cairo context, with a current path and a current source that later calls share.
 * Shape methods replace the path, source methods set the colour or gradient, and filling, stroking
 * and clipping keep the path, so one outline can be painted several times in a chain.
 * Transformations and clips add up until a Saved scope ends, and that scope restores the source
 * and line width as well, but not the path.
 */
#include "paint/Pen.h"

#include <charconv>
#include <stdexcept>

namespace pack {

Pen::Pen(const Image& image) : cairo_(cairo_create(image.surface())) {
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
}

Pen& Pen::rect(Box box, double radius) {
    cairo_new_path(cairo_);
    // A radius beyond half the shorter side would make the corners overlap, so it is cut to that
    // half. A large radius thus gives a pill, or a circle in a square box.
    const double r = std::min(radius, box.side() / 2);
    if (r <= 0) {
        cairo_rectangle(cairo_, box.x, box.y, box.w, box.h);
        return *this;
    }
    const Box centres = box.inset(r);
    int quarter = 0;
    // The corners go from bottom right by bottom left and top left to top right, matching quarter
    // turns from angle 0 with y downwards. Cairo joins one arc to the next with a straight side.
    for (const Point centre : {centres.at(1, 1), centres.at(0, 1), centres.at(0, 0), centres.at(1, 0)}) {
        cairo_arc(cairo_, centre.x, centre.y, r, kTurn * quarter / 4, kTurn * (quarter + 1) / 4);
        ++quarter;
    }
    cairo_close_path(cairo_);
    return *this;
}

Pen& Pen::oval(Box box) {
    cairo_new_path(cairo_);
    // Scaling by zero would put the Cairo context into an error state, after which it draws
    // nothing more.
    if (box.side() <= 0)
        return *this;
    // The scale that turns the circle into an oval is undone on return, so a stroke has the same
    // width all round.
    const Saved saved(*this);
    cairo_translate(cairo_, box.centre().x, box.centre().y);
    cairo_scale(cairo_, box.w / 2, box.h / 2);
    cairo_arc(cairo_, 0, 0, 1, 0, kTurn);
    cairo_close_path(cairo_);
    return *this;
}

Pen& Pen::line(const std::vector<Point>& points) {
    cairo_new_path(cairo_);
    // Without a current point, the first cairo_line_to acts as a move.
    for (const Point point : points)
        cairo_line_to(cairo_, point.x, point.y);
    return *this;
}

Pen& Pen::polygon(const std::vector<Point>& points) {
    line(points);
    cairo_close_path(cairo_);
    return *this;
}

Pen& Pen::star(Box box, int points, double innerShare) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate, and the quarter turn back puts the first one at the
        // top. Five points make ten corners, 36 degrees apart.
        const Point unit = polar(i % 2 ? innerShare / 2 : 0.5, kTurn * i / (2 * points) - kTurn / 4);
        corners.push_back(box.at(0.5 + unit.x, 0.5 + unit.y));
    }
    return polygon(corners);
}

Pen& Pen::path(std::string_view outline, Box box) {
    const char* next = outline.data();
    const char* const end = next + outline.size();
    const auto more = [&] {
        while (next != end && (*next == ' ' || *next == ','))
            ++next;
        return next != end;
    };
    const auto number = [&] {
        double value = 0;
        // std::from_chars does not skip leading spaces, so separators are passed first. At the end
        // of the text it finds no number, and the error below is thrown.
        more();
        const auto result = std::from_chars(next, end, value);
        if (result.ec != std::errc{})
            throw std::invalid_argument("bad path \"" + std::string(outline) + "\"");
        next = result.ptr;
        return value / 100;
    };
    const auto point = [&] {
        // The first number is read in its own statement because C++ leaves the order in which
        // arguments are evaluated open, and x and y could be swapped.
        const double u = number();
        return box.at(u, number());
    };

    cairo_new_path(cairo_);
    char command = 'L';
    for (Point at; more();) {
        // Bare numbers continue the last command: after M or L they make lines, because the
        // command is set back to L below, and after Q or C they make another curve, because that
        // branch skips the reset.
        if (std::string_view("MLQCZ").find(*next) != std::string_view::npos)
            command = *next++;
        if (command == 'Q' || command == 'C') {
            const Point from = at, first = point(), second = command == 'C' ? point() : first;
            at = point();
            // Cairo has only cubic curves, so the control point of a quadratic one is split in
            // two, each two thirds of the way from an end. From 0 to 60 with the control at 30,
            // they lie at 20 and 40.
            const double pull = command == 'C' ? 1 : 2.0 / 3;
            const Point a = from + (first - from) * pull, b = at + (second - at) * pull;
            cairo_curve_to(cairo_, a.x, a.y, b.x, b.y, at.x, at.y);
            continue;
        }
        if (command == 'Z') {
            cairo_close_path(cairo_);
        } else {
            at = point();
            (command == 'M' ? cairo_move_to : cairo_line_to)(cairo_, at.x, at.y);
        }
        command = 'L';
    }
    return *this;
}

Pen& Pen::use(Colour colour) {
    cairo_set_source_rgba(cairo_, colour.r, colour.g, colour.b, colour.a);
    return *this;
}

// Takes over the pattern: the context keeps its own reference, and the caller's is released here.
// At least two colours are needed, for the spacing of the stops and for a clear first stop's
// neighbour, so callers handle a single colour themselves.
Pen& Pen::usePattern(cairo_pattern_t* pattern, const Colours& colours) {
    for (size_t i = 0; i < colours.size(); ++i) {
        // A clear stop takes its neighbour's hue, or the fade would pass through grey.
        const Colour hue = colours[i].a > 0 ? colours[i] : colours[i > 0 ? i - 1 : 1];
        cairo_pattern_add_color_stop_rgba(pattern, i / (colours.size() - 1.0), hue.r, hue.g, hue.b, colours[i].a);
    }
    cairo_set_source(cairo_, pattern);
    cairo_pattern_destroy(pattern);
    return *this;
}

Pen& Pen::gradient(Point from, Point to, const Colours& colours) {
    if (colours.size() == 1)
        return use(colours.front());
    return usePattern(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colours);
}

Pen& Pen::radial(Box box, const Colours& colours) {
    if (colours.size() == 1 || box.side() <= 0)
        return use(colours.front());
    auto* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_matrix_t matrix;
    // A pattern's matrix leads from drawing coordinates to the pattern's own, so it is the inverse
    // of the wanted stretch: the box's centre goes to 0 and the middle of each side to distance 1,
    // where the last colour is reached.
    cairo_matrix_init_scale(&matrix, 2 / box.w, 2 / box.h);
    cairo_matrix_translate(&matrix, -box.centre().x, -box.centre().y);
    cairo_pattern_set_matrix(pattern, &matrix);
    return usePattern(pattern, colours);
}

Pen& Pen::fill() {
    cairo_fill_preserve(cairo_);
    return *this;
}

Pen& Pen::stroke(double width) {
    cairo_set_line_width(cairo_, width);
    cairo_stroke_preserve(cairo_);
    return *this;
}

Pen& Pen::clip() {
    cairo_clip_preserve(cairo_);
    return *this;
}

Pen& Pen::rim(double width) {
    const Saved saved(*this);
    // A stroke is centred on the path, so it is made twice as wide and the clip removes the outer
    // half. The saved state keeps that clip from limiting later drawing.
    return clip().stroke(2 * width);
}

// The angle is in radians and turns clockwise on screen, as y grows downwards. Nothing is restored
// here, so callers that draw on afterwards need a Saved scope around it.
void Pen::place(Point origin, double scale, double angle) {
    cairo_translate(cairo_, origin.x, origin.y);
    cairo_rotate(cairo_, angle);
    cairo_scale(cairo_, scale, scale);
}

// The image stays behind as the source, so a colour has to be set again before the next fill.
void Pen::draw(const Image& image, double x, double y, double opacity) {
    cairo_set_source_surface(cairo_, image.surface(), x, y);
    cairo_paint_with_alpha(cairo_, opacity);
}

void Pen::fit(const Image& image, Box box) {
    const double scale = std::min(box.w / image.width(), box.h / image.height());
    // An inset can leave a box with no size or a negative one, and nothing is drawn then.
    if (scale <= 0)
        return;
    const Saved saved(*this);
    place(box.centre(), scale);
    cairo_set_source_surface(cairo_, image.surface(), -image.width() / 2.0, -image.height() / 2.0);
    // The filter belongs to the source pattern, so it can be set only after the surface has become
    // the source.
    cairo_pattern_set_filter(cairo_get_source(cairo_), scale > 1 ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
    cairo_paint(cairo_);
}

} // namespace pack
