// One piece of equipment as a wide row: its icon, name, grade, wearer or Identify button, stats and two bonus lines.
// In the blacksmith's workshop a tap selects the row, and the selected row opens into the intensify area with its
// Synthesis, Bless and Intensify buttons and the chance of success.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

class Gauge;
class OM_City;
class OM_Equipment;

class UI_EquipmentUnitForLocal : public Node {
public:
    enum Mode { Manage = 0, Workshop = 1, Market = 2 };
    static constexpr float kWidth = 886;

    static UI_EquipmentUnitForLocal* allocUI_EquipmentUnitForLocal(bool first, bool expanded, bool animate,
                                                                   OM_Equipment* piece, int mode);
    static UI_EquipmentUnitForLocal* allocUI_EquipmentUnitForLocal(bool first, bool expanded, OM_Equipment* piece,
                                                                   int mode) {
        return allocUI_EquipmentUnitForLocal(first, expanded, false, piece, mode);
    }

    // What the intensify area fills in for the animation of its gauge.
    struct GaugeState {
        int value = 0;
        float fullWidth = 0;
        int target = 0;
        int step = 0;
        Weak<Gauge> fill;

        // Shows the value and, short of the target, steps towards it and calls `again` a tick later.
        void tick(NodeCallback again);
    };
    struct IntensifyHandlers {
        MenuHandler intensify;
        MenuHandler synthesis;
        MenuHandler bless;
        NodeCallback startGauge;
    };
    // Shared with the intensify announcement, which gives handlers of its own.
    static void addExpandIntensifyUI(OM_Equipment* piece, const OM_City* city, Node* parent, Point captionPosition,
                                     Point maxLevelPosition, float buttonsRight, int priority,
                                     const IntensifyHandlers& handlers, bool animate, GaugeState& gauge);

    OM_Equipment* getEquipment() const;
    void setListPosition(float position) { listPosition_ = position; }
    float getListPosition() const { return listPosition_; }

    void selectorIntensify();
    void selectorBless();
    void selectorIdentify();
    void selectorSynthesis();
    void animationGauge();

protected:
    void initUI_EquipmentUnitForLocal(bool expanded, bool animate, OM_Equipment* piece, int mode);
    // The market's offer row adds its price here.
    virtual void addPriceInfoForMarket(Point) {}

private:
    void addWearer(const OM_Equipment& piece, bool expanded, float backgroundRight);
    void addBonusLines(const OM_Equipment& piece, bool expanded, int mode, Point start);

    Weak<OM_Equipment> piece_;
    GaugeState gauge_;
    float listPosition_ = 0;
};
