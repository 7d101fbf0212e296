// The people of the kingdom: one storybook figure, dressed and armed in many ways.
#pragma once

#include "paint/Pen.h"

#include <string>

namespace pack {

struct Figure {
    std::string headgear = "none";
    std::string weapon = "none";
    std::string hairstyle = "short";
    Colour cloth = kBlue;
    Colour metal = kSilver;
    Colour hair = rgb(0x7a4a26);
    Colour skin = rgb(0xf6c99c);
    Colour eyes = rgb(0x3a6ea8);
    Colour cape = kClear;
    Colour shield = kClear;
    bool armoured = false;
    bool robed = false;
    bool bearded = false;
    bool elven = false;
    bool stern = false;
};

// Whole and as large as fits, standing on the box's bottom. Throws std::invalid_argument for gear that it does not
// know.
void paintFigure(Pen& pen, Box box, const Figure& figure);

} // namespace pack
