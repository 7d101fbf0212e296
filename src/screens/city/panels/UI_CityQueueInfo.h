// The panel that slides in from the left and lists the city's running construction and training jobs.
#pragma once

#include "scene/ScreenModes.h"
#include "widgets/layers/ExLayer_ForClip.h"

class UI_CityQueueInfo : public ExLayer_ForClip {
public:
    static UI_CityQueueInfo* allocUI_CityQueueInfo();

    void setOriginPos(Point position);
    void showCityQueueInfo(QueueKind kind);
    void hide();
    bool isShowed() const;
    bool isAnimationProgress() const;

    void refresh(QueueKind kind);
    int getQueueCount(QueueKind kind) const;
    void cleanAllQueueInfo();
    void stopActionQueueInfo(QueueKind kind);
    void stopActionQueueInfoAll();
};
