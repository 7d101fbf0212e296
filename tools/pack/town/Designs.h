// What stands on each kind of site.
#pragma once

#include "town/Site.h"

#include <map>
#include <string>

namespace pack {

struct Design {
    // The picture level counts from 1.
    std::function<void(Site&, int level)> building;
    // What is laid over the building while it works; the phase runs from 0 towards 1.
    std::function<void(Site&, int level, int layer, double phase)> motion;
};

using Designs = std::map<std::string, Design>;

void addWorkDesigns(Designs& designs);
void addHallDesigns(Designs& designs);
void addLairDesigns(Designs& designs);
void addOrnamentDesigns(Designs& designs);

constexpr Colour kEarth = rgb(0xc9a468), kFlagstone = rgb(0xcfc3a8), kThatch = rgb(0xdcae4e), kTile = rgb(0xcf5438),
                 kRoyal = rgb(0x3d74c9), kMarble = rgb(0xf1ead8), kBasalt = rgb(0x5a5468), kPlaster = rgb(0xf6e6bf),
                 kWater = rgb(0x55b8e6);

constexpr Wall kLogWall{kTimber, Texture::Logs}, kPlankWall{kTimber, Texture::Planks},
    kTimberedWall{kPlaster, Texture::Timbered}, kStoneWall{rgb(0xc4bfb4), Texture::Masonry},
    kMarbleWall{kMarble, Texture::Masonry}, kDarkWall{kBasalt, Texture::Masonry};

// From logs to dressed stone as a town prospers.
constexpr Wall wallOf(int level) {
    return level <= 1 ? kLogWall : level == 2 ? kTimberedWall : level == 3 ? kStoneWall : kMarbleWall;
}

// Beaten earth at first, paved later.
inline void groundOf(Site& site, int level) {
    level < 3 ? site.yard(kEarth) : site.paving(kFlagstone);
}

// Runs from 0 to 1 and back within a phase.
inline double swell(double phase) {
    return 0.5 - 0.5 * std::cos(phase * kTurn);
}

// Motes of light that rise from a spot.
void motes(Site& site, Spot from, double spread, double rise, Colour colour, double phase);
// A stone figure on a plinth.
void statue(Site& site, Spot foot, double height, Colour colour);
void fountain(Site& site, Spot centre, double radius);

} // namespace pack
