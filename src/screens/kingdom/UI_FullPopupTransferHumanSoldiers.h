// Moves standing soldiers from one of the player's cities to another, within the other's free supply: one row a
// soldier type that stands in the source. The human and the monster screens differ only in the soldiers they serve.
#pragma once

#include "screens/kingdom/TransferPopup.h"

#include <vector>

class UI_NewResourceUnitWithCapa;
class UI_SoldierUnitForTransfer;

class SoldierTransferPopup : public TransferPopup {
public:
    // A row's count has changed: each row may take what the others leave of the target's free supply.
    void resetFromToSoldierLimit();
    // True when the chosen soldiers do not fit the target's free supply.
    bool checkOverflow() const;
    // The soldier type and count of each row with a count, from the bottom row up.
    TransferRows getAddParams() const;
    void selectorTransfer() override;

protected:
    void initSoldierTransfer(bool monsters, int backMode, MenuHandler back);

private:
    void setPage(bool create) override;
    void refreshFrom() override;
    void refreshTo() override;
    void showSupply(int moving);
    std::vector<UI_SoldierUnitForTransfer*> rows() const;
    int freeSupply() const;

    bool monsters_ = false;
    Weak<UI_NewResourceUnitWithCapa> fromSupply_;
    Weak<UI_NewResourceUnitWithCapa> toSupply_;
};

class UI_FullPopupTransferHumanSoldiers final : public SoldierTransferPopup {
public:
    static UI_FullPopupTransferHumanSoldiers* allocUI_FullPopupTransferHumanSoldiers(int backMode, MenuHandler back);

private:
    void initUI_FullPopupTransferHumanSoldiers(int backMode, MenuHandler back);
};

class UI_FullPopupTransferMonsterSoldiers final : public SoldierTransferPopup {
public:
    static UI_FullPopupTransferMonsterSoldiers* allocUI_FullPopupTransferMonsterSoldiers(int backMode,
                                                                                         MenuHandler back);

private:
    void initUI_FullPopupTransferMonsterSoldiers(int backMode, MenuHandler back);
};
