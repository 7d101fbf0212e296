// A block of one colour, centred on its position whatever its anchor.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"

class UI_FillRect : public Node {
public:
    static UI_FillRect* allocUI_FillRect(Size size, Color3B colour, Opacity opacity);
};
