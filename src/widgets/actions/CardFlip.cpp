/*
 * Runs two quarter turns in sequence, with the optional callbacks after each.
 */
#include "widgets/actions/CardFlip.h"

#include "engine/Node.h"

void flipCard(Node* card, CardFlip flip) {
    if (!card)
        return;
    const auto callIfSet = [card](std::function<void()>& function) {
        return function ? call(card, std::move(function)) : nullptr;
    };
    // The second quarter runs from 270 to 360, not 90 to 180, so the new face ends upright instead
    // of mirrored.
    card->runAction(sequence(orbit(flip.halfSeconds, 0, 90, flip.axis), callIfSet(flip.atEdge),
                             orbit(flip.halfSeconds, 270, 90, flip.axis), callIfSet(flip.done)));
}
