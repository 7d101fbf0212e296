/*
 * Draws one figure from layered outlines in fixed coordinates, with the feet at y 0 and the head
 * at negative y. figurePainter fills a Figure from a brush's arguments, while paintFigure takes
 * one ready made; both go through paintPart, which scales the figure into the box and has an
 * Artist paint it from back to front. The Artist hands itself to the gear functions, which are
 * looked up by name in two tables. Later layers hide the seams of earlier ones, so the order of
 * the calls is part of the drawing.
 */
#include "paint/Figure.h"

#include "paint/Brush.h"

namespace pack {
namespace {

// The figure is drawn with its feet at the origin, within this box.
constexpr Box kExtent{-66, -156, 132, 160};
// Head and shoulders, from y -146 down to -54. Like kExtent it is centred on x 0, the line that
// the body is mirrored about.
constexpr Box kBust{-43, -146, 86, 92};
// On the left of the picture. Weapons turn about this point, and its mirror image at x 33 is the
// shield hand.
constexpr Point kWeaponHand{-33, -46};
constexpr Colour kLeather = rgb(0x6b4428), kSteel = rgb(0xdfe7ef);

// Holds references only, so the pen and the figure must outlive it. The drawing helpers are public
// because the gear functions draw with them.
class Artist {
public:
    Artist(Pen& pen, const Figure& figure) : pen_(pen), f_(figure) {}

    void paint();

    // Fills the current path with light from the left, a band of shade on the right and a dark line.
    void shade(Colour colour) {
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_path_extents(pen_, &left, &top, &right, &bottom);
        // The outline is needed again after cairo_clip, which empties the path, so a copy is kept
        // here.
        const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> outline(cairo_copy_path(pen_),
                                                                                   cairo_path_destroy);
        // The whole shape goes dark first; the lighter copy below leaves a strip of this
        // uncovered.
        pen_.fill(colour.darker(0.24));
        {
            const Pen::Saved saved(pen_);
            cairo_clip(pen_);
            // Moves the lit copy up and to the left, and the clip cuts off what sticks out. A
            // shape 30 by 30 moves by the caps of 4 and 2.2, one 10 by 10 by only 2 and 1.4, so
            // that shade does not swallow small shapes.
            cairo_translate(pen_, -std::min(4.0, (right - left) * 0.2), -std::min(2.2, (bottom - top) * 0.14));
            cairo_append_path(pen_, outline.get());
            pen_.gradient({left, top}, {right, bottom}, {colour.lighter(0.28), colour, colour.darker(0.05)}).fill();
        }
        // The end of the block gives back the clip and the position, but a path is not part of
        // cairo's saved state, so the shifted outline has to be cleared.
        cairo_new_path(pen_);
        cairo_append_path(pen_, outline.get());
        pen_.stroke(colour.darker(0.8), 1.3);
    }
    void shape(std::string_view outline, Colour colour) {
        pen_.path(outline);
        shade(colour);
    }
    void ball(Point centre, double radius, Colour colour) {
        pen_.circle(centre, radius);
        shade(colour);
    }
    // Strokes the same line twice, first dark and 2.4 wider, so that an edge of 1.2 shows on each
    // side. Even a string of width 0.3 comes out 2.7 wide.
    void rod(std::string_view line, double width, Colour colour) {
        pen_.path(line).stroke(colour.darker(0.8), width + 2.4).stroke(colour, width);
    }
    void gleam(std::string_view line) { pen_.path(line).stroke(kWhite.faded(0.7), 2); }
    void shine(Point centre, double radius, Colour colour) {
        const Box box = Box::around(centre, 2 * radius, 2 * radius);
        pen_.oval(box).radial(box, {colour.lighter(0.6), colour.faded(0.4), kClear}).fill();
    }
    // Draws something and its mirror image.
    void pair(const std::function<void()>& draw) {
        // The mirror is the line x = 0 of the current position: the middle of the body, or the
        // shaft once the pen is at the hand. The shading is mirrored too, so the second copy has
        // its light on the right.
        draw();
        const Pen::Saved saved(pen_);
        cairo_scale(pen_, -1, 1);
        draw();
    }
    const Figure& figure() const { return f_; }

private:
    void backHair();
    void body();
    void arms();
    void face();
    void frontHair();

    Pen& pen_;
    const Figure& f_;
};

using Gear = std::map<std::string_view, void (*)(Artist&)>;

// Shared by several helmets, which call it last so that it covers the roots of plume, horns and
// wings.
void skullcap(Artist& a) {
    a.shape("M-28 -103C-30 -140 30 -140 28 -103Q0 -111 -28 -103Z", a.figure().metal);
    a.gleam("M-19 -116Q-16 -124 -8 -127");
    a.shape("M-29 -101Q0 -110 29 -101L29 -108Q0 -117 -29 -108Z", kGold);
}

void plume(Artist& a) {
    a.shape("M-3 -128C-10 -158 30 -162 42 -128Q32 -138 26 -136Q32 -128 30 -120Q18 -140 4 -128Z",
            a.figure().cloth.lighter(0.1));
}

// The keys are the accepted values of Figure::headgear. Within an entry the pieces go from back to
// front. "none" has an entry of its own, so that the default passes the lookup in wear.
const Gear kHeadgear{
    {"none", [](Artist&) {}},
    {"helm",
     [](Artist& a) {
         plume(a);
         a.pair([&] { a.shape("M-29 -105 -20 -105Q-22 -90 -17 -78Q-30 -82 -29 -105Z", a.figure().metal); });
         skullcap(a);
     }},
    {"kettle",
     [](Artist& a) {
         a.shape("M-24 -110C-24 -140 24 -140 24 -110Z", a.figure().metal);
         a.shape("M-38 -103Q-30 -114 -22 -115Q0 -120 22 -115Q30 -114 38 -103Q0 -112 -38 -103Z", a.figure().metal);
         a.gleam("M-15 -121Q-12 -127 -6 -128");
     }},
    {"greathelm",
     [](Artist& a) {
         plume(a);
         a.shape("M-28 -100C-31 -140 31 -140 28 -100L27 -78Q0 -60 -27 -78Z", a.figure().metal);
         a.shape("M-22 -102 22 -102 21 -93 4 -91 3 -76 -3 -76 -4 -91 -21 -93Z", kInk);
         // The helmet has covered the face, so glows in the eye colour shine from the slit at
         // about the same place.
         a.pair([&] { a.shine({-11, -97}, 6, a.figure().eyes.lighter(0.4)); });
         a.shape("M-3 -131 3 -131 4 -104 0 -100 -4 -104Z", kGold);
         a.gleam("M-21 -112Q-18 -122 -10 -126");
     }},
    {"horned",
     [](Artist& a) {
         a.pair([&] { a.shape("M-22 -122Q-38 -124 -36 -148Q-54 -120 -26 -108Z", kCream); });
         skullcap(a);
     }},
    {"winged",
     [](Artist& a) {
         a.pair([&] {
             a.shape(
                 "M-24 -116Q-34 -128 -42 -148Q-50 -134 -44 -126L-50 -127Q-48 -116 -41 -114L-44 -110Q-34 -102 -26 -106Z",
                 kWhite);
         });
         skullcap(a);
     }},
    {"hood",
     [](Artist& a) {
         // One outline that runs down the outside and back along the inside, which leaves an
         // opening for the face.
         a.shape(
             "M0 -140C22 -134 40 -108 32 -80Q24 -66 8 -66Q26 -80 24 -98Q18 -114 0 -118Q-18 -114 -24 -98Q-26 -80 -8 -66"
             "Q-24 -66 -32 -80C-40 -108 -22 -134 0 -140Z",
             a.figure().cloth);
     }},
    {"wizard",
     [](Artist& a) {
         a.shape("M-46 -106Q0 -132 46 -106Q0 -104 0 -108Q-20 -106 -46 -106Z", a.figure().cloth.darker(0.1));
         a.shape("M-23 -115Q-16 -140 0 -152Q20 -158 32 -140Q20 -144 14 -140L23 -115Q0 -109 -23 -115Z",
                 a.figure().cloth);
         a.shape("M-23 -115 -21 -122Q0 -117 21 -122L23 -115Q0 -109 -23 -115Z", kGold);
     }},
    {"cap",
     [](Artist& a) {
         a.shape("M10 -122Q22 -150 42 -150Q38 -128 16 -117Z", kRed);
         a.shape("M-34 -106Q-18 -118 -10 -134Q16 -138 29 -108Q0 -116 -34 -106Z", a.figure().cloth);
     }},
    {"crown",
     [](Artist& a) {
         a.shape("M-21 -116 -26 -140 -12 -130 0 -146 12 -130 26 -140 21 -116Q0 -122 -21 -116Z", kGold);
         a.ball({0, -127}, 3.4, kRed);
     }},
    {"circlet",
     [](Artist& a) {
         a.rod("M-26 -109Q-10 -116 0 -110Q10 -116 26 -109", 2.4, kGold);
         a.shape("M0 -119 4 -111 0 -105 -4 -111Z", a.figure().cloth.lighter(0.4));
     }},
    {"band", [](Artist& a) {
         a.shape("M25 -108 40 -102 35 -94Z", a.figure().cloth);
         a.shape("M-27 -104Q0 -113 27 -104L26 -112Q0 -121 -26 -112Z", a.figure().cloth);
     }}};

// Each points upwards from the hand.
const Gear kWeapons{{"none", [](Artist&) {}},
                    {"sword",
                     [](Artist& a) {
                         // The hand is at the origin, so negative y is above the fist and positive
                         // y beneath it: this blade ends 74 up and the pommel sits 11 down.
                         a.shape("M-5 -9 -6 -62 0 -74 6 -62 5 -9Z", kSteel);
                         a.rod("M0 -6 0 9", 3, kLeather);
                         a.shape("M-13 -13Q0 -9 13 -13L12 -6Q0 -4 -12 -6Z", kGold);
                         a.ball({0, 11}, 3, kGold);
                     }},
                    {"dagger",
                     [](Artist& a) {
                         a.shape("M-4 -8Q-8 -26 2 -42Q3 -24 5 -8Z", kSteel);
                         a.rod("M-8 -7 8 -7", 2.6, kGold);
                     }},
                    {"spear",
                     [](Artist& a) {
                         // The butt at 42 stops just short of the ground, as the hand is 46 above
                         // the feet.
                         a.rod("M0 42 0 -76", 3, kTimber);
                         a.shape("M2 -72 22 -66 12 -62 20 -54 2 -58Z", a.figure().cloth);
                         a.shape("M0 -74 -7 -82 0 -104 7 -82Z", kSteel);
                     }},
                    {"lance",
                     [](Artist& a) {
                         a.rod("M0 24 0 0", 3.4, kLeather);
                         a.shape("M-11 -5Q-4 -14 -4 -26L0 -102 4 -26Q4 -14 11 -5Z", a.figure().metal);
                     }},
                    {"axe",
                     [](Artist& a) {
                         a.rod("M0 20 0 -66", 3.6, kTimber);
                         a.pair([&] { a.shape("M-2 -58Q-10 -58 -15 -69Q-28 -50 -15 -34Q-10 -46 -2 -46Z", kSteel); });
                     }},
                    {"hammer",
                     [](Artist& a) {
                         a.rod("M0 20 0 -56", 3.6, kTimber);
                         a.shape("M-17 -66 15 -66 15 -44 -17 -44Z", a.figure().metal);
                         a.shape("M-5 -68 4 -68 4 -42 -5 -42Z", kGold);
                     }},
                    {"bow",
                     [](Artist& a) {
                         // The string goes first, so that the wood lies over its ends.
                         a.rod("M13 -50 13 40", 0.3, kCream);
                         a.rod("M15 -54Q-2 -40 -2 -8L0 0Q-2 30 15 43", 3.6, kTimber);
                     }},
                    {"crossbow",
                     [](Artist& a) {
                         a.rod("M-20 -30 0 -16 20 -30", 0.3, kCream);
                         a.rod("M0 14 0 -44", 4.6, kTimber);
                         a.rod("M-21 -29Q0 -48 21 -29", 3, kSteel);
                     }},
                    {"staff",
                     [](Artist& a) {
                         // The glow goes behind the wood, and the ball, drawn last, sits between
                         // the prongs.
                         a.shine({0, -72}, 22, a.figure().eyes.lighter(0.3));
                         a.rod("M0 42 0 -58Q-13 -66 -9 -80M0 -58Q13 -66 9 -80", 3, kTimber);
                         a.ball({0, -73}, 7.5, a.figure().eyes.lighter(0.35));
                     }},
                    {"flask",
                     [](Artist& a) {
                         a.shine({0, -20}, 24, kLime);
                         a.shape("M-4 -38 4 -38 4 -28C20 -20 14 -3 0 -3C-14 -3 -20 -20 -4 -28Z", kLime);
                         a.shape("M-5 -43 5 -43 4 -37 -4 -37Z", kTimber);
                         a.gleam("M-8 -16Q-7 -21 -4 -23");
                     }},
                    {"spyglass",
                     [](Artist& a) {
                         a.shape("M-3 6 -5 -24 5 -24 3 6Z", kLeather);
                         a.shape("M-6 -22 -7 -40 7 -40 6 -22Z", kGold);
                     }},
                    {"banner", [](Artist& a) {
                         a.rod("M0 42 0 -98", 2.6, kTimber);
                         a.shape("M1 -98Q16 -104 36 -94L28 -86 36 -74Q16 -82 1 -74Z", a.figure().cloth);
                         a.ball({0, -100}, 3, kGold);
                     }}};

// An unknown name throws, and the message lists the known ones in alphabetical order, as the map
// sorts them. By then the figure is partly painted, since paint gets here after the hair.
void wear(Artist& artist, const Gear& gear, const std::string& name) {
    const auto found = gear.find(name);
    if (found != gear.end())
        return found->second(artist);
    std::string known;
    for (const auto& entry : gear)
        known += " " + std::string(entry.first);
    throw std::invalid_argument("\"" + name + "\" is none of:" + known);
}

// Also the check of the hairstyle: it runs before frontHair, whose last branch can therefore take
// whatever is left for long or tail. Short, spiky and bald have nothing behind the head.
void Artist::backHair() {
    if (f_.hairstyle == "long")
        shape("M-24 -116C-40 -98 -28 -80 -37 -58Q-22 -52 -14 -62L14 -62Q22 -52 37 -58C28 -80 40 -98 24 -116Z",
              f_.hair.darker(0.12));
    else if (f_.hairstyle == "tail")
        shape("M14 -124C44 -138 46 -100 40 -88Q38 -76 46 -68Q22 -72 26 -104Z", f_.hair.darker(0.08));
    else if (f_.hairstyle != "short" && f_.hairstyle != "spiky" && f_.hairstyle != "bald")
        throw std::invalid_argument("hair is short, spiky, long, tail or bald");
}

// Legs and boots come first, so that the tunic or robe hangs over their tops.
void Artist::body() {
    pair([&] {
        shape("M-16 -34 -3 -34 -4 -12 -15 -12Z", f_.armoured ? f_.metal.darker(0.15) : f_.cloth.darker(0.5));
        shape("M-17 -17 -3 -17 -3 0 -22 0Q-24 -7 -16 -9Z", f_.armoured ? f_.metal : kLeather);
    });
    if (f_.robed) {
        shape("M-16 -72 16 -72Q20 -40 28 -6Q0 2 -28 -6Q-20 -40 -16 -72Z", f_.cloth);
        shape("M-4 -70 4 -70 7 -2 -7 -2Z", kGold);
    } else {
        shape("M-17 -72 17 -72 17 -44 23 -25Q0 -19 -23 -25L-17 -44Z", f_.cloth);
        pen_.path("M-21 -28Q0 -22 21 -28").stroke(kGold, 1.8);
    }
    // Armour goes over either garment. Without it a tunic gets a strap across the chest, while a
    // robe stays plain.
    if (f_.armoured) {
        shape("M-18 -72 18 -72Q21 -54 14 -43L-14 -43Q-21 -54 -18 -72Z", f_.metal);
        shape("M0 -64 6 -56 0 -48 -6 -56Z", f_.cloth);
    } else if (!f_.robed) {
        rod("M14 -70 -14 -45", 3.4, kLeather);
    }
    // The belt spans y -45 to -38 and so covers the lower edge of the breastplate at -43.
    shape("M-18 -45 18 -45 19 -38 -19 -38Z", kLeather);
    shape("M-4 -46 4 -46 4 -37 -4 -37Z", kGold);
}

// The sleeves end close to kWeaponHand and its mirror image, where paint sets the hands later. A
// robe has the wider cuffs.
void Artist::arms() {
    pair([&] {
        shape(f_.robed ? "M-14 -71Q-28 -66 -38 -50L-24 -36 -15 -54Z" : "M-15 -71Q-27 -68 -36 -50L-28 -42 -15 -55Z",
              f_.cloth.darker(0.08));
    });
    if (f_.armoured)
        pair([&] {
            shape("M-12 -72Q-30 -80 -33 -59Q-20 -56 -13 -64Z", f_.metal);
            pen_.path("M-31 -60Q-20 -58 -14 -65").stroke(kGold, 1.8);
        });
}

void Artist::face() {
    // Ears first, so that the head covers their inner ends.
    pair([&] {
        shape(f_.elven ? "M-23 -100 -41 -107Q-36 -88 -23 -86Z" : "M-23 -99Q-32 -101 -30 -92Q-28 -86 -23 -87Z", f_.skin);
    });
    shape("M-25 -102C-26 -134 26 -134 25 -102C26 -80 14 -70 0 -70C-14 -70 -26 -80 -25 -102Z", f_.skin);
    // Decides three things below: the shape of the lid, the width of the brow and the colour of
    // the mouth.
    const bool lashes = !f_.bearded && (f_.hairstyle == "long" || f_.hairstyle == "tail");
    for (const double side : {-1.0, 1.0}) {
        // The eyes sit at x -11.5 and 9.5, not evenly about 0, which turns the face a little to
        // the left.
        const Point eye{side * 10.5 - 1, -93};
        pen_.oval(eye + Point{side * 5, 8.5}, 4.6, 2.6).fill(kRed.faded(0.2));
        pen_.oval(eye, 5, 5.4).fill(kWhite);
        pen_.oval(eye, 3.7, 5.2)
            .gradient(eye - Point{0, 5}, eye + Point{0, 5}, {f_.eyes.darker(0.6), f_.eyes.lighter(0.2)})
            .fill();
        pen_.oval(eye, 1.8, 2.8).fill(kInk).circle(eye + Point{-1.4, -2}, 1.4).fill(kWhite);
        // Paths drawn into a box count in hundredths of it, so a size of 100 keeps the units as
        // they are. The negative width for the left eye mirrors lid and brow, so that lashes point
        // outwards on both sides.
        const Box lid{eye.x, eye.y, side * 100, 100};
        pen_.path(lashes ? "M-5 -2Q0 -8 5 -3L7.5 -5" : "M-5 -2.5Q0 -7.5 5.4 -2.5", lid).stroke(kInk, 1.6);
        // A stern brow slopes from -6 near the nose up to -10 at the outside, which makes a frown.
        pen_.path(f_.stern ? "M-6 -6 6 -10" : "M-5 -9Q0 -11.5 6 -9", lid)
            .stroke(f_.hair.darker(0.45), lashes ? 1.3 : 2.3);
    }
    if (f_.bearded) {
        shape("M-25 -92Q-20 -82 -10 -84Q-1 -88 8 -84Q20 -82 25 -92C28 -70 14 -60 0 -50C-14 -60 -28 -70 -25 -92Z",
              f_.hair);
        pen_.path("M-6 -78Q-1 -75 4 -78").stroke(f_.hair.darker(0.75), 1.6);
    } else {
        pen_.path(f_.stern ? "M-5 -78Q-1 -79 4 -78.5" : "M-6 -80Q-1 -75 4 -80")
            .stroke(lashes ? kRed.darker(0.15) : f_.skin.darker(0.65), 1.5);
    }
    // After the beard, whose upper edge rises to about y -86 and would hide the tip of the nose.
    pen_.path("M-1 -88Q-3.5 -85 -0.5 -84.5").stroke(f_.skin.darker(0.4), 1.1);
}

void Artist::frontHair() {
    if (f_.hairstyle == "bald")
        return;
    // Spikes would poke through a hat.
    if (f_.hairstyle == "spiky" && (f_.headgear == "none" || f_.headgear == "band" || f_.headgear == "circlet"))
        shape("M-26 -96 -35 -112 -28 -114 -33 -130 -20 -127 -16 -142 -5 -133 6 -145 12 -132 27 -136 26 -122 36 -116 26 "
              "-96"
              " 20 -110 12 -105 6 -113 -4 -105 -9 -113 -19 -107Z",
              f_.hair);
    else if (f_.hairstyle == "short" || f_.hairstyle == "spiky")
        shape("M-26 -95C-36 -140 34 -142 26 -95Q22 -102 20 -110Q12 -104 4 -105L7 -112Q-6 -103 -16 -105L-14 -112Q-22 "
              "-106 -26 -95Z",
              f_.hair);
    else
        shape("M-26 -82C-42 -142 40 -144 26 -82Q24 -104 6 -116Q-2 -104 -20 -102Q-24 -94 -26 -82Z", f_.hair);
    pen_.path("M-17 -119Q-11 -125 -3 -125").stroke(f_.hair.lighter(0.5).faded(0.7), 2);
}

void Artist::paint() {
    // An alpha of 0, as in the default kClear, means no cape; the shield follows the same rule.
    if (f_.cape.a > 0)
        shape("M-18 -72 18 -72Q40 -50 50 -12Q34 -4 22 -10Q0 -2 -20 -9Q-30 -5 -38 -10Q-32 -48 -18 -72Z",
              f_.cape.darker(0.12));
    backHair();
    body();
    arms();
    face();
    frontHair();
    wear(*this, kHeadgear, f_.headgear);
    {
        const Pen::Saved saved(pen_);
        // Tilts the weapon by about 7 degrees, so that its top leans away from the body. The block
        // ends before the hands and the shield, which are placed in the figure's own units again.
        pen_.place(kWeaponHand, 1, -0.13);
        wear(*this, kWeapons, f_.weapon);
    }
    // After the weapon, so that the fist closes over the grip.
    pair([&] { ball(kWeaponHand, 5.8, f_.armoured ? kLeather.lighter(0.15) : f_.skin); });
    if (f_.shield.a > 0) {
        constexpr std::string_view kShield = "M50 0Q72 12 96 10C98 55 88 82 50 100C12 82 2 55 4 10Q28 12 50 0Z";
        // Covers the other hand at (33, -46), which is why the shield comes after the hands.
        const Box box{13, -65, 40, 48};
        pen_.path(kShield, box);
        shade(kGold);
        // The same outline again, 4 units further in, leaves a gold rim.
        pen_.path(kShield, box.inset(4));
        shade(f_.shield);
        pen_.star(Box::around(box.at(0.5, 0.46), 19, 22), 4, 0.4).fill(kCream);
    }
}

// Shows the given part of the figure in the box.
void paintPart(Pen& pen, Box box, const Figure& figure, Box part) {
    const Pen::Saved saved(pen);
    // The smaller scale lets the whole part fit: kExtent, 132 by 160, in a box of 264 by 160 gives
    // min(2, 1) = 1, with room left at the sides.
    pen.place(box.at(0.5, 1), std::min(box.w / part.w, box.h / part.h));
    // Brings the middle of the part's lower edge to the bottom of the box. For kExtent that edge
    // is y 4, so the feet stand 4 units above it.
    cairo_translate(pen, -part.centre().x, -part.y - part.h);
    Artist(pen, figure).paint();
}

// Each option falls back on the value that Figure starts with, so a default is changed there and
// not here. The names given for hat, hand and cut are not checked until the painting reaches them.
void figurePainter(Brush& brush) {
    auto& arguments = brush.arguments;
    Figure f;
    f.cloth = arguments.colour(f.cloth);
    f.headgear = arguments.option("hat").value_or(f.headgear);
    f.weapon = arguments.option("hand").value_or(f.weapon);
    f.hairstyle = arguments.option("cut").value_or(f.hairstyle);
    f.metal = arguments.option("metal", f.metal);
    f.hair = arguments.option("hair", f.hair);
    f.skin = arguments.option("skin", f.skin);
    f.eyes = arguments.option("eyes", f.eyes);
    f.cape = arguments.option("cape", f.cape);
    f.shield = arguments.option("shield", f.shield);
    f.armoured = arguments.flag("armour");
    f.robed = arguments.flag("robe");
    f.bearded = arguments.flag("beard");
    f.elven = arguments.flag("elf");
    f.stern = arguments.flag("stern");
    paintPart(brush.pen, brush.box, f, arguments.flag("bust") ? kBust : kExtent);
}

} // namespace

void paintFigure(Pen& pen, Box box, const Figure& figure) {
    paintPart(pen, box, figure, kExtent);
}

void addFigurePainters(Painters& painters) {
    painters["figure"] = figurePainter;
}

} // namespace pack
