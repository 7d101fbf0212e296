// The stretched background of a building popup, kept in one node behind its rows.
#pragma once

#include "engine/Node.h"

class UI_BuildingPopupBgBox final : public Node {
public:
    // As high as the popup; the width is the picture's.
    static UI_BuildingPopupBgBox* allocUI_BuildingPopupBgBox(float height);

private:
    void initUI_BuildingPopupBgBox(float height);
};
