// Turns a node over like a card: edge-on in one half, face-on again in the other.
#pragma once

#include "engine/Actions.h"

#include <functional>

struct CardFlip {
    std::function<void()> atEdge{}; // when the card is edge-on: the moment to change its face
    std::function<void()> done{};
    float halfSeconds = 0.15f;
    FlipAxis axis = FlipAxis::Vertical;
};

void flipCard(Node* card, CardFlip flip = {});
