// The targets that can be attacked: kingdoms, monster dungeons and new lands, one page for the popup's lifetime.
// Choosing a target stores it on the selected city and hands over to the hero popup; the popup sends nothing itself.
// Its new-land page is the new lands' as much as the targets', the reports draw its threat gauges, and other screens
// look into it: it stands where every screen may include it, and is built in screens/targets/.
#pragma once

#include "scene/ScreenModes.h"
#include "screens/shared/battles/DungeonSpot.h"
#include "widgets/popups/UI_FullPopup.h"
#include "wire/Row.h"

#include <cstdint>
#include <string>
#include <vector>

class ExEllipseLoopingMenu;
class OM_City;
class OM_Country;
class OM_EventDaily;
class SFSArray;
class Sprite;
struct Touch;
class UI_Button;
class UI_KingdomListForBattle;
class UI_MonsterMapForBattle;
class UI_RemainTime;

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

    // --- The new-land page: the lands on a carousel, and the panel of the one in front ---
    void refreshNewLandThreatGage(int cityType);
    // The city type of the land in front on the new-land page.
    int getSelectedNewLandType() const;
    void goAheadAttackNewLand(int cityType);
    // The land's monster information drawn anew, when it is the land whose regrowth the page counts down.
    void refreshNewLandMonsterInfo(int cityType);
    // The monsters of the page on show drawn anew: those of the land in front.
    void refreshMonsterInfoFullPopupBattle();
    void refreshNewLandMenuFullPopupBattle();
    void selBaseLineForNewLandUI(int index);
    ExEllipseLoopingMenu* getLoopingMenu() const;
    // The carousel's items show the lands; an item's tag is its place on the carousel.
    static ExEllipseLoopingMenu* makeLoopingMenuForNewLand(Node* target, const MenuHandler& itemTapped,
                                                           MenuHandler moveBegins, MenuHandler moveEnds,
                                                           unsigned char mapMode, int selectedIndex);
    // The land that a carousel item shows, by the rule of the last item.
    static int landOfCarouselIndex(int index, int count);
    static int carouselIndexOfLand(int land, int count);
    // The help areas that a drag over the carousel must leave alone; null elsewhere.
    Node* checkMenuItem(const Touch& touch) const;

    // The threat gauge of a land, with its helpers (UI_FullPopupBattle_ThreatGage.cpp).
    static void addMonsterThreatGage(Node* parent, std::uint8_t helpKind, int width, Point origin, int stage,
                                     const SFSArray* levelScores, std::uint8_t animate, OM_City* city,
                                     int warningSeconds, int step, int threat, int troopScore);
    static void addMonsterThreatGageFor6thDungeon(Node* parent, std::uint8_t helpKind, int width, Point origin,
                                                  std::uint8_t animate, int before, int after);
    static void addHighlightGageForNextRegenWarning(OM_City* city, Node* parent, Sprite* greenBar, int nextThreat,
                                                    double barWidth, int warningSeconds);
    // Whether the next regrowth raises the land's threat; threatOut then holds the threat after it.
    static bool getNextIncreaseStepInfo(const OM_City* city, int* threatOut);
    static void addBaseTroopsInfo(Node* parent, int troopScore, int colour, Point position, std::uint8_t compact);
    static int getNewLandBaseLine(int level);

    Point getFocusBattleNewLandEntranceFeePosition() const;
    Point getFocusBattleNewLandLevelTroopScorePosition() const;
    Point getFocusBattleNewLandTroopScorePosition() const;
    Point getFocusBattleNewLandMyScorePosition() const;
    Point getFocusBattleNewLandAttackButtonPosition() const;
    Point getFocusBattleNewLandThreatOfMonsterPosition() const;
    Point getFocusBattleNewLandRedRegionPosition() const;
    Size getFocusBattleNewLandAttackButtonSize() const;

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
    void initUI_FullPopupNewLand(Node* target, int page, const MenuHandler& close);
    void selectorSelChangeLand(Node* item);
    void initLoopingMenuPosition(int frontAngle, int targetAngle);
    void hideSelectedLandUI(Node* sender);
    void showSelectedLandUI(Node* sender);
    void clearLandPanel();
    void addUnlockUI(int land);
    void add6thLandUI(int land);
    void addAttackLandUI(int land, OM_City* city);
    void addWaveLandUI(int land, OM_City* city);
    void addClassicLandUI(int land, OM_City* city);
    void addEntranceFee(Node* panel, int land, Row wave, UI_Button* attack, bool bottomAligned);
    void selectorUnlock(Node* button);
    void selectorEnter(Node* button);
    void selectorAttackNewLand(Node* button);
    void selectorGoto6thLand(Node* button);
    void startRefreshTimeForRegen();
    void stopRefreshTimeForRegen();
    void refreshRemainTime(Node* sender);
    bool finishesRegen(const OM_City& city, Row row) const;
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

    // The new-land page; the widgets of the panel belong to landPanel_, and go with it.
    Weak<ExEllipseLoopingMenu> loopingMenu_;
    Weak<Node> landPanel_;
    Weak<UI_Button> actionButton_;
    Weak<Node> entranceFeeNode_;
    Point gaugeOrigin_;
    Point troopScorePoint_;
    double gaugeWidth_ = 0;
    Weak<Node> regenNode_;
    Weak<UI_RemainTime> regenTimeLabel_;
    int regenLandType_ = -1;
    int regenWarningSeconds_ = 0;
    bool regenFinished_ = false;
};
