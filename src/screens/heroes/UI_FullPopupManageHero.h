// The city's heroes: the list on the left, the selected hero's card and tabs (status, equipment, troops) on the
// right, and the troop editor over both. Why it was opened decides the list's buttons and where Back leads: managing
// heroes, choosing a supervisor, the commander of a battle, or a hero for the time dungeon.
#pragma once

#include "engine/Weak.h"
#include "scene/ScreenModes.h"
#include "widgets/popups/UI_FullPopup.h"

class OM_BuildingOfCity;
class OM_HeroOfCity;
class UI_EquipmentIcon;
class UI_ManageHeroContents;
class UI_ManageHeroList;
class UI_RemainTime_HHMMSS;
class UI_SetEquipContents;
class UI_SetTroopsContents;
class UI_ToggleMenu;
struct HeroListActions;

class UI_FullPopupManageHero : public UI_FullPopup {
public:
    static constexpr int kStatusPage = 0;
    static constexpr int kEquipmentPage = 1;
    static constexpr int kTroopsPage = 2;

    struct Opening {
        HeroPopupMode mode = HeroPopupMode::List;
        int supervisorIndex = 0;
        OM_BuildingOfCity* building = nullptr;
        int firstTab = kStatusPage;
        OM_HeroOfCity* hero = nullptr;
        BattlePage battleTab{};
    };

    static UI_FullPopupManageHero* allocUI_FullPopupManageHero(HeroPopupMode mode, int supervisorIndex,
                                                               OM_BuildingOfCity* building, int firstTab,
                                                               OM_HeroOfCity* hero, Node* target, MenuHandler back,
                                                               MenuHandler appoint, MenuHandler dismiss);
    static UI_FullPopupManageHero* allocUI_FullPopupManageHeroFire(HeroPopupMode mode, int firstTab,
                                                                   OM_HeroOfCity* hero, Node* target, MenuHandler back,
                                                                   MenuHandler fire);
    static UI_FullPopupManageHero* allocUI_FullPopupManageHeroDispatch(HeroPopupMode mode, BattlePage battleTab,
                                                                       OM_HeroOfCity* hero, Node* target,
                                                                       MenuHandler back, MenuHandler dispatch);
    static UI_FullPopupManageHero* allocUI_FullPopupManageHeroBack(HeroPopupMode mode, OM_BuildingOfCity* building,
                                                                   OM_HeroOfCity* hero, Node* target, MenuHandler back);

    int getMode() const override { return static_cast<int>(mode_); }
    BattlePage getBattleTab() const { return battleTab_; }
    int getSupervisorIndex() const { return supervisorIndex_; }
    // Null when the building is gone.
    OM_BuildingOfCity* getBuildingOfCity() const;
    OM_HeroOfCity* getSelectedHeroOfCity() const;
    int getCurrentDisplayPage() const;
    int getDisplayPage() const { return getCurrentDisplayPage(); }
    bool isTroopMode() const { return getCurrentDisplayPage() == kTroopsPage; }
    bool isEquipMode() const { return getCurrentDisplayPage() == kEquipmentPage; }
    bool isSetTroopMode() const;
    bool isSetEquipMode() const;

    void selectorGotoHeroStatus();
    void selectorGotoTimeDungeon() { selectorGotoHeroStatus(); }
    void selectorGotoHeroEquipment();
    void selectorGotoHeroTroops();
    void selectorChangeHeroList(Node* item);

    void refreshHeroListOfManageHeroPopup(std::int64_t heroId);
    void refreshTroopStatus();
    void refreshEquipStatus();
    void refreshHeroBattleType();
    void refreshHeroSkillDescOnBuffTimeOver();
    void refreshHeroNameOfHeroCard(std::int64_t heroId);
    void refreshSoldierStatOnBuffTimeOver(int kind);
    // Only the time dungeon's page shows a price in jewels.
    void refreshCostJewelColor();
    void fixPositionForTextField();
    // Lines outside 0 to 4 are ignored.
    void setSelectedTroopSlot(int line);
    void showEquipmentInfoForSetEquip(Node* item, UI_EquipmentIcon* icon);
    // Whether the touch falls on something that the stat-factor help explains.
    bool checkDontHideHelp(const Touch& touch);
    void moveClippingRect(Point offset) override;

    // The rented set's line in the title bar: its time, and the button that makes it last.
    void refreshEquipExperienceUI();
    void refreshRemainTime();
    void selectorTimeOver();
    void selectorExtendEquipExperience();
    void registActionForRefreshEquipExperienceRemainTime();

    void changeViewModeForSetTroop();
    void changeViewModeForSetTroop_DoNextScriptAfterShowComplete();
    void changeViewModeForSetEquip();
    void changeViewModeForBasicHero();
    void doNextScriptAfterShowComplete();
    // The steps that the view changes chain, once the view on show has shrunk.
    void showSetTroopAni(Node* sender);
    void showSetTroopAni_DoNextScriptAfterShowComplete(Node* sender);
    void showSetEquipAni(Node* sender);
    void showBasicHeroAni(Node* sender);
    void hideBasicHero();
    // Both detail pages go.
    void hideDetail();

    void startActionForNewTutorial_ForSetTroop();
    void actionForNewTutorialStep2_ForSetTroop();
    void actionForNewTutorialStep3_ForSetTroop();
    void actionForNewTutorialStep4_ForSetTroop();
    void startActionForNewTutorial_ForSetEquip();
    void actionForNewTutorialStep2_ForSetEquip();

    Size getFocusSetTroopManageHeroButtonSize() const;
    Point getFocusSetTroopManageHeroButtonPosition() const;
    Size getFocusTroopSlotButtonSize() const;
    Point getFocusTroopSlotButtonPosition() const;
    Point getFocusEquipButtonOfEquipDetailPosition() const;
    Size getFocusEquipButtonOfEquipDetailSize() const;
    Point getFocusEquipSlotPosition() const;
    Size getFocusEquipSlotSize() const;
    Size getFocusEquipManageHeroButtonSize() const;
    Point getFocusEquipManageHeroButtonPosition() const;
    Point getFocusManageHeroButtonPosition() const;
    Size getFocusAssignTroopLDS_ButtonSize() const;
    Point getFocusAssignTroopLDS_ButtonPosition() const;
    Size getFocusAssignTroopSlot_ButtonSize(int n) const;
    Point getFocusAssignTroopSlot_ButtonPosition(int n) const;
    Point getFocusSetTroopOKButtonPosition() const;
    Size getFocusCountControl_SetTroopButtonSize() const;
    Point getFocusCountControl_SetTroopButtonPosition() const;
    Point getFocusCountControlMax_SetTroopButtonPosition() const;
    Point getFocusHeroTabButtonPosition(int id) const;
    Size getFocusHeroTabButtonSize(int id) const;
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusManageHeroButtonSize() const;
    Size getFocusSetTroopOKButtonSize() const;
    Size getFocusCountControlMax_SetTroopButtonSize() const;

    void onCleanUp() override;

private:
    void initUI_FullPopupManageHero(const Opening& opening, Node* target, MenuHandler back,
                                    const HeroListActions& actions);
    static bool showsCityBadge();
    void addCityBadge();
    void addTabs();
    void addAllianceMarker();
    void addBody(const Opening& opening, Node* target, const HeroListActions& actions);
    void showAnimated(Node* page, NodeCallback whenShown = {});
    void hideTroopDetail();
    void hideEquipDetail();
    // Shrinks whichever view shows and then runs the step.
    void swapView(NodeCallback then);

    HeroPopupMode mode_ = HeroPopupMode::List;
    int buildingId_ = -1; // looked up at use: the building may go while the popup is open
    int supervisorIndex_ = 0;
    BattlePage battleTab_{};
    Weak<UI_ManageHeroList> list_;
    Weak<UI_ManageHeroContents> contents_;
    Weak<Node> container_;
    Weak<UI_ToggleMenu> tabs_;
    Weak<UI_SetEquipContents> setEquip_;
    Weak<UI_SetTroopsContents> setTroops_;
    Weak<Node> rentalLine_;
    Weak<UI_RemainTime_HHMMSS> rentalTime_;
    bool rentalTimeOver_ = false;
    Point setTroopsPosition_{};
    Point clipOffset_{};
};
