// The targets that can be attacked: kingdoms, monster dungeons and new lands, one page for the popup's lifetime.
// Choosing a target stores it on the selected city and hands over to the hero popup; the popup sends nothing itself.
#pragma once

#include "scene/ScreenModes.h"
#include "screens/targets/UI_MonsterMapForBattle.h"
#include "widgets/popups/UI_FullPopup.h"

class OM_City;
class OM_Country;
class OM_EventDaily;
class UI_KingdomListForBattle;

class UI_FullPopupBattle : public UI_FullPopup {
public:
    static UI_FullPopupBattle* allocUI_FullPopupBattle(Node* target, double scroll, BattlePage page,
                                                       MenuHandler close = {});
    static std::string getTitleText(BattlePage page);

    BattlePage getCurrentPage() const;

    // --- The kingdom page: refreshes that answers bring, and the selection ---
    void refreshKingdomListFullPopupBattle(std::int64_t countryId, bool unfold);
    void refreshFullPopupPvpListFromSortByMenu();
    const OM_EventDaily* resetEventTitle();
    void selectCityForPvpList(OM_Country* country, OM_City* city);
    void resetSelectForPvpList();
    // Closes the question that the page asked.
    void goBack();

    void moveClippingRect(Point offset) override;

    // --- The dungeon page ---
    void selChanged_MonsterMap(int slot, bool locked);
    bool isAnimatingSelectDungeon() const;
    void initDungeonSelect();
    void refreshCostJewelColor();
    void refreshDungeonCompetitionInfoWithDungeonType(int dungeonType);
    void refreshDungeonSpeedupStatus();
    void selectorAttackDungeon();
    void goAhead();
    int getSelectedDungeon() const { return selectedDungeon_; }
    UI_MonsterMapForBattle* getMonsterMap() const;

    // --- The new-land page ---
    void refreshNewLandThreatGage(int cityType);
    // The city type of the land in front on the new-land page.
    int getSelectedNewLandType() const;
    void goAheadAttackNewLand(int cityType);
    void refreshNewLandMonsterInfo(int cityType);

    // --- Where the tutorials point; zero without the element ---
    Point getFocusAttackCityButtonPosition() const;
    Size getFocusAttackCityButtonSize() const;
    Point getFocusScoutCityButtonPosition() const;
    Size getFocusScoutCityButtonSize() const;
    Point getFocusBattlePvpRefreshButtonPosition() const;
    Size getFocusBattlePvpRefreshButtonSize() const;
    Point getFocusBattlePvpFilter2Position() const;
    Point getFocusEnterDungeonButtonPosition() const;
    Size getFocusEnterDungeonButtonSize() const;

    void onCleanUp() override;

private:
    void initUI_FullPopupBattle(Node* target, double scroll, BattlePage page, MenuHandler close);
    void initUI_FullPopupNewLand(Node* target, int mode, MenuHandler close);
    void setupPage(BattlePage page, double scroll);
    void announceEvent(const OM_EventDaily& event) const;
    UI_KingdomListForBattle* kingdomList() const;
    void clearLandHelp();

    BattlePage page_ = BattlePage::Kingdoms;
    Weak<Node> pageContent_;
    Size areaSize_;
    Point areaOrigin_;
    Weak<Node> listBackground_;
    // The selected city's dungeons, by the spot they stand at.
    std::vector<DungeonSpot> cityDungeons_;
    int selectedDungeon_ = -1;
    Weak<OM_Country> selectedCountry_;
    Weak<OM_City> selectedCity_;
    Weak<Node> regenHelpButton_;
    Weak<Node> levelHelpButton_;
};
