// The notice of a running event.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_EventView : public ExLayer {
public:
    static UI_EventView* allocUI_EventView(int eventType, bool fromButton);

    static bool isNewEvent(int eventType, int index);
    bool isShowEventOK() const;
};
