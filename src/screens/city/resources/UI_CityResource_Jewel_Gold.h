// The left part of the resource bar: the kingdom's jewels, the button that buys more, and the city's gold.
#pragma once

#include "core/DigitAni.h"
#include "engine/Node.h"

class AtlasLabel;
class UI_Button;
class UI_NewResourceUnitWithCapa;

class UI_CityResource_Jewel_Gold : public Node {
public:
    static UI_CityResource_Jewel_Gold* allocUI_CityResource_Jewel_Gold(const MenuHandler& buyJewels);

    void refresh(bool animate);
    // While a special offer runs, the button shows its bonus and blinks.
    void refreshBuyJewelBtn();

private:
    void initUI_CityResource_Jewel_Gold(const MenuHandler& buyJewels);
    void changeCurrentJewelTo(std::int64_t jewels, bool animate);
    void showOfferPercent(std::int64_t percent);

    Weak<AtlasLabel> jewelLabel_;
    Weak<UI_Button> buyButton_;
    Weak<UI_Button> offerButton_;
    Weak<AtlasLabel> offerPercent_;
    Weak<UI_NewResourceUnitWithCapa> gold_;
    std::int64_t jewels_ = 0;
    DigitAni roll_;
};
