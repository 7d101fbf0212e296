#include "engine/Ref.h"

#include "engine/Immortal.h"

#include <vector>

namespace {

struct FrameObjects : std::vector<Ref<RefObject>> {};

} // namespace

void RefObject::dropOwner() noexcept {
    if (--owners_ > 0)
        return;
    expireWeakPointers();
    delete this;
}

void keepForFrame(RefObject* object) {
    immortal<FrameObjects>().emplace_back(object);
}

void releaseFrameObjects() {
    auto& objects = immortal<FrameObjects>();
    // A dying object may hand further ones to the frame.
    while (!objects.empty())
        std::exchange(objects, {});
}
