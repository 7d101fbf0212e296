/*
 * Checks when counted objects die and that weak references to them then read as null.
 */
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Thing : RefObject {
    Ref<Thing> child;
};

TEST(Ref, AnUnownedObjectLivesToTheEndOfTheFrame) {
    const Weak<Thing> loose = make<Thing>();
    Ref<Thing> owner = make<Thing>();
    const Weak<Thing> child = (owner->child = make<Thing>()).get();
    EXPECT_TRUE(loose);

    releaseFrameObjects();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(child);

    // Destroying the owner drops its `child`, the last reference to the inner object.
    owner = nullptr;
    EXPECT_FALSE(child);
}

TEST(Weak, CopiesComeAndGoInAnyOrder) {
    Ref<Thing> first = make<Thing>();
    const Ref<Thing> second = make<Thing>();
    // Drops the frame's hold, so that first.reset() below really destroys the object.
    releaseFrameObjects();

    std::vector<Weak<Thing>> watchers(20, first.get());
    // Shifts later watchers down and destroys six, leaving 14.
    watchers.erase(watchers.begin() + 3, watchers.begin() + 9);
    watchers[5] = second.get();
    first.reset();

    for (std::size_t i = 0; i < watchers.size(); ++i)
        EXPECT_EQ(watchers[i].get(), i == 5 ? second.get() : nullptr) << i;
}

} // namespace
