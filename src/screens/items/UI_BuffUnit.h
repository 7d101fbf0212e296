// One buff type in the buff list: its icon, name and description, and in a city's list the time it still runs, the
// items that grant it and the button that applies or extends it.
#pragma once

#include "screens/items/BuffCoolTimeRow.h"
#include "wire/Row.h"

#include <string>

class OM_BuffOfCity;
class UI_Button;

class UI_BuffUnit final : public BuffCoolTimeRow {
public:
    static constexpr float kWidth = 886;

    // The buff is the selected city's of this type, or null. The lowest row of a list has no divider.
    static UI_BuffUnit* allocUI_BuffUnit(bool lowest, Row buffType, OM_BuffOfCity* buff);
    // Without the city's state; grey when the alliance's grade gives nothing of it.
    static UI_BuffUnit* allocUI_BuffUnitForAllianceBuff(bool lowest, Row buffType, bool grey);

    int getBuffType() const { return buffType_; }

    // With its strength while it runs, for the battle boosts.
    static std::string getBuffName(int buffType);
    // False while the same effect runs in another strength.
    static bool checkBuffApplyOK(int buffType);

private:
    void initUI_BuffUnit(bool lowest, Row buffType, OM_BuffOfCity* buff);
    void initUI_BuffUnitForAllianceBuff(bool lowest, Row buffType, bool grey);
    // The icon and, beside it, the gauge while the buff runs, the description and the name.
    Node* addIconAndTexts(bool lowest, int buffType, bool grey, const std::string& name, OM_BuffOfCity* running);
    void addItemStrip(Node* icon);

    void selectorApply(Node* sender);
    void selectorFinish();
    void selectorTimeOver() override;

    Weak<UI_Button> button_;
    bool enableAtTimeOver_ = false;
    int buffType_ = 0;
};
