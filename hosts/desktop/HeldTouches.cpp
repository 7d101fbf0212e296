#include "hosts/desktop/HeldTouches.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// A finger that rests on the glass before it is lifted still trembles, and the game hears it stop; a mouse held
// still says nothing until its release. One that rested this long is told as at rest, so that a list let go there
// stays there instead of gliding on with the last move.
constexpr std::chrono::milliseconds kAtRest{100};

} // namespace

void HeldTouches::begin(HostTouch touch) {
    // A begin for a touch still held means its end was lost: finish it first, as the game knows it.
    cancel(touch.id);
    held_.push_back({touch, clock_()});
    nativeTouchesBegin(std::array{touch});
}

void HeldTouches::move(HostTouch touch) {
    if (const auto held = find(touch.id); held != held_.end()) {
        *held = {touch, clock_()};
        nativeTouchesMove(std::array{touch});
    }
}

void HeldTouches::end(HostTouch touch) {
    if (const auto held = find(touch.id); held != held_.end()) {
        const bool rested = clock_() - held->moved >= kAtRest;
        held_.erase(held);
        if (rested)
            nativeTouchesMove(std::array{touch});
        nativeTouchesEnd(std::array{touch});
    }
}

void HeldTouches::cancel(int id) {
    if (const auto held = find(id); held != held_.end()) {
        const HostTouch last = held->touch;
        held_.erase(held);
        nativeTouchesCancel(std::array{last});
    }
}

void HeldTouches::cancelAll() {
    if (held_.empty())
        return;
    std::vector<HostTouch> last;
    for (const Held& held : std::exchange(held_, {}))
        last.push_back(held.touch);
    nativeTouchesCancel(last);
}

bool HeldTouches::isHeld(int id) const {
    return std::ranges::any_of(held_, [id](const Held& held) { return held.touch.id == id; });
}

std::vector<HeldTouches::Held>::iterator HeldTouches::find(int id) {
    return std::ranges::find(held_, id, [](const Held& held) { return held.touch.id; });
}
