// A city's soldiers: those at home, the wounded, and the jobs of the slots in which buildings train and heal them.
// Whatever changes soldier counts (battles, transfers, rewards) goes through the functions below.
#pragma once

#include <cstdint>

namespace realm {

struct City;

// One slot of a barracks, monster tower or hospital. A slot without a job and without an activation is not kept.
struct FactorySlot {
    int building = 0;
    int slot = 0;
    int soldierType = 255; // none
    int count = 0;
    std::int64_t jobStart = 0;
    std::int64_t jobEnd = 0;
    std::int64_t activationStart = 0; // a slot that an item opened for a time
    std::int64_t activationEnd = 0;

    bool hasJob() const { return soldierType != 255; }

    void fields(auto& field) {
        field("building", building);
        field("slot", slot);
        field("soldierType", soldierType);
        field("count", count);
        field("jobStart", jobStart);
        field("jobEnd", jobEnd);
        field("activationStart", activationStart);
        field("activationEnd", activationEnd);
    }
    bool operator==(const FactorySlot&) const = default;
};

int standingSoldiers(const City& city, int type);
int woundedSoldiers(const City& city, int type);

void addSoldiers(City& city, int type, int count);
// Takes up to `count` of the soldiers at home; gives how many it took.
int removeSoldiers(City& city, int type, int count);
// Soldiers who come back hurt lie in the hospital while it has beds (hospitalBeds from Rules.h); the others are lost.
// Gives how many were laid down.
int addWounded(City& city, int type, int count, int beds);
// Soldiers at home who are hurt where they stand: taken from those at home, then laid down as addWounded does.
int woundSoldiers(City& city, int type, int count, int beds);
// Takes up to `count` of the wounded (to be healed, or lost); gives how many it took.
int removeWounded(City& city, int type, int count);
int totalWounded(const City& city);

} // namespace realm
