// Dialogs and popups are window-sized and lie on the scene's origin.
#pragma once

#include "engine/Node.h"

// Passes null through, as a creator may give it.
template <class T>
T* atOrigin(T* node) {
    if (node) {
        node->setAnchor(kAnchorBottomLeft);
        node->setPosition({});
    }
    return node;
}
