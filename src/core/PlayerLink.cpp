/*
 * Keeps the current link as a plain pointer; while it is null, callers share one default object.
 */
#include "core/PlayerLink.h"

#include <utility>

namespace {

PlayerLink* currentLink = nullptr;

} // namespace

PlayerLink& playerLink() {
    static PlayerLink nobody;
    return currentLink ? *currentLink : nobody;
}

// The link is not owned, so it must outlive its time as the current one.
PlayerLink* setPlayerLink(PlayerLink* link) {
    return std::exchange(currentLink, link);
}
