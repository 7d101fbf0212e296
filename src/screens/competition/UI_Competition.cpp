#include "screens/competition/UI_Competition.h"

#include "widgets/layout/Layout.h"

Sprite* UI_Competition::addProgressArrow(std::string_view frameName, Node* parent, Point anchor, Point position,
                                         float scale) {
    return addScaledSprite(parent, frameName, scale, anchor, position);
}
