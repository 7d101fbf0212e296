// One resource of a gold and resource transfer: how much of it to move, with a slider and a number field, and what
// each city would then hold.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"

#include <functional>

class ColorLayer;
class CountControl;
class OM_City;
class UI_NewResourceUnitWithCapa;

class UI_ResourceUnitForTransfer final : public Node {
public:
    static constexpr float kWidth = 886;

    // The rows of one list share the host of their number fields.
    static UI_ResourceUnitForTransfer* allocUI_ResourceUnitForTransfer(bool withDivider, int resourceType,
                                                                       ColorLayer* inputHost);

    // What may move: the source's stock, within the target's room; nothing without two cities.
    static int maximumFor(const OM_City* from, const OM_City* to, int resourceType);

    int getResourceType() const { return resourceType_; }
    int getMaximum() const { return maximum_; }
    // The amount chosen, within the maximum.
    void setInitCount(int count);
    // Applies what is typed and not yet taken, and gives the amount chosen.
    int getValue();
    int getInputValue() const;
    // The tutorial's amount, within the maximum like any other.
    void setCountForNewTutorial(int count);
    ColorLayer* getUIView() const;
    void setListPosition(Node* owner, std::function<void(Point)> handler, Point position);

private:
    void initUI_ResourceUnitForTransfer(bool withDivider, int resourceType, ColorLayer* inputHost);

    Weak<CountControl> control_;
    int maximum_ = 0;
    int chosen_ = 0;
    int resourceType_ = 0;
    Weak<UI_NewResourceUnitWithCapa> fromUnit_;
    Weak<UI_NewResourceUnitWithCapa> toUnit_;
    int fromStock_ = 0;
    int toStock_ = 0;
};
