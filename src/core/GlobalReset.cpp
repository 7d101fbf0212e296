#include "core/GlobalReset.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

GlobalReset::GlobalReset(std::function<void()> reset) {
    enrol(std::move(reset));
}

void GlobalReset::enrol(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetAllGlobals() {
    // An object that goes in the first pass may write to a global that was reset before it.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < resets().size(); ++i) // NOLINT(modernize-loop-convert): the list may grow
            resets()[i]();
}
