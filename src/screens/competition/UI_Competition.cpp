#include "screens/competition/UI_Competition.h"

#include "engine/Sprite.h"
#include "widgets/layout/Layout.h"

Sprite* UI_Competition::addProgressArrow(std::string_view frameName, Node* parent, Point anchor, Point position,
                                         float scale) {
    return addScaledSprite(parent, frameName, scale, anchor, position);
}

float UI_Competition::addHorizonDivider(float width, Node* parent, Point anchor, Point position) {
    Sprite* line = addSprite(parent, "line_eventpopup.png", anchor, position, 1);
    if (!line)
        return position.y;
    line->setScaleX(width / std::max(line->contentWidth(), 1.0f));
    return topOf(line);
}
