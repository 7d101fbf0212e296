// The heading of one side of a transfer: "From:" or "To:", and two arrows with room for the city's name between them.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

enum class TransferSide { From = 1, To = 2 };

class UI_TrasferFromToTitle final : public Node {
public:
    static UI_TrasferFromToTitle* allocUI_TrasferFromToTitle(TransferSide side, MenuHandler previous, MenuHandler next);

    // The top centre of the room for the name, and its width.
    Point getCityInfoPos() const { return cityInfoPosition_; }
    float getCityNameW() const { return kCityNameWidth; }

private:
    static constexpr float kCityNameWidth = 204;

    void initUI_TrasferFromToTitle(TransferSide side, MenuHandler previous, MenuHandler next);

    Point cityInfoPosition_;
};
