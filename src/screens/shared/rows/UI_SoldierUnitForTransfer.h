// A row of one soldier type with a count to choose: in troop management, how many standing soldiers to dismiss; in a
// soldier transfer, how many standing soldiers to move from one city to the other, within the other's free supply.
#pragma once

#include "engine/Node.h"
#include "wire/Row.h"

#include <array>
#include <functional>

class AtlasLabel;
class ColorLayer;
class CountControl;
class ExLabelTTF;
class UI_Button;

class UI_SoldierUnitForTransfer : public Node {
public:
    // The first row of a list makes the host view of the text inputs that the later rows share.
    static UI_SoldierUnitForTransfer* allocUI_SoldierUnitForManage(bool firstRow, Row soldier, int soldierType,
                                                                   ColorLayer* textLayer);
    // Between the country's transfer cities; the counts of each side come from the transfer's soldier rows.
    static UI_SoldierUnitForTransfer* allocUI_SoldierUnitForTransfer(bool firstRow, Row soldier, int soldierType,
                                                                     ColorLayer* textLayer);
    // The five counts of a type in the current city, captions on the left and numbers on the right.
    static Node* makeSoldierCountInfo(int soldierType, int soldierClass);

    int getSoldierType() const { return soldierType_; }
    int getSupplyWeight() const { return supplyWeight_; }
    int getInputValue();
    // Also closes the keypad.
    int getValue();
    ColorLayer* getUIView() const;
    // The popup that previews the supply as the count changes, and how it does.
    void setSenderForRefreshSoldierLimit(Node* sender, std::function<void(UI_SoldierUnitForTransfer*)> refresh) {
        sender_ = sender;
        refreshSoldierLimit_ = std::move(refresh);
    }
    void setListPosition(Node* owner, std::function<void(Point)> handler, Point position);
    void hideKeyPad(bool apply);
    void setInitCount(int count);
    // Shows the count in the slider and the field only: the count itself follows when the field is next applied.
    void resetInitCount(int count);
    // The transfer popups' new limit: the target's free supply of the row's side, less what the other rows take.
    void resetMax(int usedByOthers, bool human);
    void selectorDismiss(Node* sender);

private:
    void initUI_SoldierUnit(bool firstRow, bool manage, Row soldier, int soldierType, ColorLayer* textLayer);
    void changed(int count);

    Weak<CountControl> control_;
    int maximum_ = 0;
    int count_ = 0;
    int soldierType_ = 255;
    int fromStandby_ = 0;
    int toStandby_ = 0;
    int supplyWeight_ = 0;
    Weak<ExLabelTTF> fromStandbyLabel_;
    Weak<AtlasLabel> fromStandbyNumber_;
    Weak<ExLabelTTF> toStandbyLabel_;
    Weak<AtlasLabel> toStandbyNumber_;
    Weak<Node> sender_;
    std::function<void(UI_SoldierUnitForTransfer*)> refreshSoldierLimit_;
    Weak<UI_Button> dismiss_;
    bool notify_ = true;
};
