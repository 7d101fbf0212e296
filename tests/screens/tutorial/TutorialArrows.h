// Where the tutorial's arrows point: at the button that holds a caption or a picture, from the side that each stands
// on.
#pragma once

#include "engine/Node.h"
#include "scene/GameScene.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "widgets/menus/UI_Button.h"

#include <vector>

namespace tutorial_arrows {

// The button that holds a picture or a caption, or the node itself when it is on none.
inline Rect buttonBoxOf(const Node* node) {
    for (const Node* up = node; up; up = up->parent())
        if (dynamic_cast<const UI_Button*>(up))
            return up->worldBox();
    return node->worldBox();
}

// An arrow that stands on the side of its angle and points back at the box: across, it passes through the box; along,
// its tip is at the box's edge, or away from it by no more than its swing.
inline bool pointsAt(const Node& arrow, const Rect& box) {
    const float length = arrow.contentWidth();
    const float swing = length / 3;
    const float slack = 2;
    const Point at = arrow.position();
    const auto across = [&](float value, float low, float high) {
        return value >= low - slack && value <= high + slack;
    };
    const auto along = [&](float gap) { return gap >= -slack && gap <= swing + slack; };
    switch (static_cast<int>(arrow.rotation())) {
    case 0: return across(at.y, box.y, box.y + box.height) && along(at.x - length / 2 - (box.x + box.width));
    case 90: return across(at.x, box.x, box.x + box.width) && along(box.y - (at.y + length / 2));
    case 180: return across(at.y, box.y, box.y + box.height) && along(box.x - (at.x + length / 2));
    case 270: return across(at.x, box.x, box.x + box.width) && along(at.y - length / 2 - (box.y + box.height));
    default: return false;
    }
}

// Where the overlay lets taps through to the game: its touch buttons.
inline std::vector<Rect> touchButtonBoxes() {
    std::vector<Rect> boxes;
    for (Node* child : g_GameScene->children())
        if (auto* overlay = dynamic_cast<Tutorial_Text*>(child))
            for (Node* button : overlay->children())
                if (dynamic_cast<UI_Button*>(button))
                    boxes.push_back(button->worldBox());
    return boxes;
}

inline Tutorial_FocusLayer* focusLayer() {
    for (Node* child : g_GameScene->children())
        if (auto* layer = dynamic_cast<Tutorial_FocusLayer*>(child))
            return layer;
    return nullptr;
}

} // namespace tutorial_arrows
