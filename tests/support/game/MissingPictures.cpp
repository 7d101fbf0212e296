/*
 * Fails a gtest test in which a picture was missing, unless the test takes the names itself. A
 * listener, added before main runs, hooks into the engine at each test's start, and the hook fills
 * one shared list that is turned into failures at the end.
 */
#include "tests/support/game/MissingPictures.h"

#include "engine/Sprite.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

std::vector<std::string>& missing() {
    // Built on first use, so it is ready whenever it is first called.
    static std::vector<std::string> names;
    return names;
}

class MissingPictureWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        missing().clear();
        setMissingPictureHook([](std::string_view name) { missing().emplace_back(name); });
    }

    // Runs before the result is printed, while the failure still counts for the test.
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& name : std::exchange(missing(), {}))
            ADD_FAILURE() << "missing picture " << name;
        setMissingPictureHook({});
    }
};

[[maybe_unused]] const bool watching = [] {
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new MissingPictureWatch);
    return true;
}();

} // namespace

std::vector<std::string> takeMissingPictures() {
    // Leaves the list empty, so the names taken here no longer fail the test.
    return std::exchange(missing(), {});
}
