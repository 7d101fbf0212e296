/*
 * Turns soldier counts into room by the weights of each type. Products and sums are made in 64
 * bits and then clamped, so huge counts stop at the limit instead of wrapping.
 */
#include "model/city/Supply.h"

#include "core/Numbers.h"
#include "tables/OM_BaseTable.h"

Supply Supply::of(SoldierType type, int count) {
    const auto weight = baseTable().getSoldierSupplyWeight(type);
    return {clampToInt(std::int64_t{count} * weight.human), clampToInt(std::int64_t{count} * weight.monster)};
}

Supply& Supply::operator+=(Supply other) {
    human = clampToInt(std::int64_t{human} + other.human);
    monster = clampToInt(std::int64_t{monster} + other.monster);
    return *this;
}
