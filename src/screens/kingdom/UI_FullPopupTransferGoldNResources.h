// Moves gold and resources from one of the player's cities to another: one row a resource, gold at the top.
#pragma once

#include "screens/kingdom/TransferPopup.h"

#include <array>

class UI_ResourceUnitForTransfer;
enum class Resource;

class UI_FullPopupTransferGoldNResources final : public TransferPopup {
public:
    static constexpr int kResources = 8;

    static UI_FullPopupTransferGoldNResources* allocUI_FullPopupTransferGoldNResources(int backMode, MenuHandler back);

    // From the top of the list: gold, then the resources in the order of the resource bar.
    static int getResourceType(int index);
    // -1 for a type the list does not show.
    static int getResourceIndexForNewTutorial(int type);

    // The chosen amounts, from the bottom of the list up: the resource type and amount of each above 0.
    TransferRows getAddParams();
    void selectorTransfer() override;

    // The tutorial chooses gold and three resources one after the other, then goes on.
    void setInitTransferQtyForNewTutorial();
    void actionForNewTutorialStep1();
    void actionForNewTutorialStep2();
    void actionForNewTutorialStep3();
    void actionForNewTutorialStep4();
    Point getFocusTransferBtnPopupPosition() const;
    Size getFocusTransferBtnPopupSize() const;

private:
    void initUI_FullPopupTransferGoldNResources(int backMode, MenuHandler back);
    void setPage(bool create) override;
    // False when the tutorial has ended for want of the row.
    bool chooseForNewTutorial(Resource type);

    std::array<Weak<UI_ResourceUnitForTransfer>, kResources> rows_{};
};
