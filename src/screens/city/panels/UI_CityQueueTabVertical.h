// The tabs on the left edge that open the queue panel, with the numbers of running jobs.
#pragma once

#include "screens/shared/animation/SideTabHandle.h"

#include <array>

class UI_OMBadge;

class UI_CityQueueTabVertical : public SideTabHandle {
public:
    static UI_CityQueueTabVertical* allocUI_CityQueueTabVertical();

    void refreshBadge(QueueKind kind);

private:
    void initUI_CityQueueTabVertical();
    void openWindow(int tab) override;

    std::array<Weak<UI_OMBadge>, 2> badges_;
};
