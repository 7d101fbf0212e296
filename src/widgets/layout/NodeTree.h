// Finding the nodes of a class below a node.
#pragma once

#include "engine/Node.h"

// Every T below the root, visible or not, in drawing order. It does not look inside the ones it finds.
template <class T>
std::vector<T*> outermostBelow(const Node* root) {
    std::vector<T*> found;
    for (Node* child : root->children()) {
        if (auto* match = dynamic_cast<T*>(child)) {
            found.push_back(match);
        } else {
            const auto deeper = outermostBelow<T>(child);
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
    }
    return found;
}

template <class... Kinds>
bool isAnyOf(const Node* node) {
    return (dynamic_cast<const Kinds*>(node) || ...);
}
