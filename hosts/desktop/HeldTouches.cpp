#include "hosts/desktop/HeldTouches.h"

#include <algorithm>
#include <array>
#include <utility>

void HeldTouches::begin(HostTouch touch) {
    // A begin for a touch still held means its end was lost: finish it first, as the game knows it.
    cancel(touch.id);
    held_.push_back(touch);
    nativeTouchesBegin(std::array{touch});
}

void HeldTouches::move(HostTouch touch) {
    if (const auto held = find(touch.id); held != held_.end()) {
        *held = touch;
        nativeTouchesMove(std::array{touch});
    }
}

void HeldTouches::end(HostTouch touch) {
    if (const auto held = find(touch.id); held != held_.end()) {
        held_.erase(held);
        nativeTouchesEnd(std::array{touch});
    }
}

void HeldTouches::cancel(int id) {
    if (const auto held = find(id); held != held_.end()) {
        const HostTouch last = *held;
        held_.erase(held);
        nativeTouchesCancel(std::array{last});
    }
}

void HeldTouches::cancelAll() {
    if (held_.empty())
        return;
    const std::vector<HostTouch> last = std::exchange(held_, {});
    nativeTouchesCancel(last);
}

bool HeldTouches::isHeld(int id) const {
    return std::ranges::any_of(held_, [id](const HostTouch& touch) { return touch.id == id; });
}

std::vector<HostTouch>::iterator HeldTouches::find(int id) {
    return std::ranges::find(held_, id, &HostTouch::id);
}
