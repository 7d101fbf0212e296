// The tab on the right edge that opens the chat.
#pragma once

#include "engine/Node.h"

class UI_ChatTabVertical : public Node {
public:
    static UI_ChatTabVertical* allocUI_ChatTabVertical();

    void setOriginPos(Point position);
    void show();
    bool isAnimationProgress() const;
    void initAnimationProgress();
    void refreshBadge(int count);
    void refreshBadge_W(int count);
};
