/*
 * Steps 0 to 7 stretch height and width in turn, and steps 8 to 19 leave the node at its base
 * scale.
 */
#include "widgets/sprites/Pulse.h"

#include "engine/Node.h"

#include <array>

int applyPulseStep(Node& node, int step, double baseScale) {
    static constexpr std::array kStretches{1.2f, 1.15f, 1.1f, 1.05f};

    node.setScale(static_cast<float>(baseScale));
    // Step 5 is pair 2 and odd, so the width becomes 1.1 times the base.
    if (const auto pair = static_cast<std::size_t>(step / 2); pair < kStretches.size()) {
        const auto stretched = static_cast<float>(baseScale * kStretches[pair]);
        if (step % 2 == 0)
            node.setScaleY(stretched);
        else
            node.setScaleX(stretched);
    }
    return (step + 1) % kPulseSteps;
}
