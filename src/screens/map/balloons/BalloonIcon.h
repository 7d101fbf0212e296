// Which sign a building's balloon carries.
#pragma once

#include "screens/map/balloons/UI_BuildingCompleteProduction.h"

#include <string>

class OM_City;

struct BalloonIcon {
    std::string frame; // empty when the building has nothing to show
    BalloonMode mode = BalloonMode::Framed;

    explicit operator bool() const { return !frame.empty(); }
    float scale() const;
};

BalloonIcon getBuildingStatusIconSpriteFrameName(const OM_BuildingOfCity& building, const OM_City& city);

bool isHealing(const OM_BuildingOfCity& hospital, const OM_City& city);
// Whether the wounded of any one soldier type take all the beds.
bool isHospitalFull(const OM_BuildingOfCity& hospital, const OM_City& city);
