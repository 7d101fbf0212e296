// The tab on the left edge that opens the queue panel.
#pragma once

#include "engine/Node.h"
#include "scene/ScreenModes.h"

class UI_CityQueueTabVertical : public Node {
public:
    static UI_CityQueueTabVertical* allocUI_CityQueueTabVertical();

    void setOriginPos(Point position);
    void show();
    bool isAnimationProgress() const;
    void refreshBadge(QueueKind kind);
};
