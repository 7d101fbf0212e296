#include "engine/Ref.h"

#include <vector>

namespace {

std::vector<Ref<RefObject>> frameObjects;

} // namespace

void RefObject::dropOwner() noexcept {
    if (--owners_ > 0)
        return;
    expireWeakPointers();
    delete this;
}

void keepForFrame(RefObject* object) {
    frameObjects.emplace_back(object);
}

void releaseFrameObjects() {
    // A dying object may hand further ones to the frame.
    while (!frameObjects.empty())
        std::exchange(frameObjects, {});
}
