// The bar of big buttons at the bottom of the player's own city, and the host of its second-level menus.
#pragma once

#include "screens/city/menus/MenuBarLayer.h"
#include "screens/city/menus/UI_Menu_2Depth.h"
#include "tables/Catalogues.h"

#include <array>

class UI_OMBadge;

// From left to right.
enum class CityMenu { Alliance, Item, Quest, Mail, Manage, Battle, Build };

// The buttons, columns and badges are nodes placed on the bar, and this class keeps only weak
// handles to them. A rebuild replaces a column, so fetch it through columns() or columnOf each
// time instead of holding on to a pointer.
class UI_Menu_MyCity : public MenuBarLayer {
public:
    static UI_Menu_MyCity* allocUI_Menu_MyCity();

    // What a tap on that button does.
    void up2DepthMenu(IdOf<CityMenu> menu, bool animated);
    void downAll2Depth(bool animated);
    bool is2DepthMenuStatus() const;
    // Closes every column, not just the one it replaces; rebuildBuildingMenu does the same.
    void rebuildBattleMenu();
    void rebuildBuildingMenu();
    void refreshLanguage();
    bool onTouchBegan(const Touch& touch) override;

    // Badges (UI_Menu_MyCity_Notices.cpp)
    void refreshQuestButtonStatus(bool on);
    void refreshNewMailBadge();
    void refreshQuestBadge();
    void refreshWaitingListCountBadge();
    void refreshNewHeroesBadge() { refreshNewHeroesBadge(0.1); }
    // The delay, in seconds, applies only to the sparkle, and only when the mark goes from hidden
    // to shown.
    void refreshNewHeroesBadge(double particleDelay);
    void refreshNewQuestBadge(double /*delay*/ = 0) {} // the mark follows checkExistNewRecommendQuest alone
    void refreshOnDiscountSaleBadge(double /*delay*/ = 0) { checkOnDiscountSaleEvent(false); }
    // A silent refresh still marks the event as given, so a later call with announce set stays
    // quiet until the event has ended and another begins.
    void refreshOnDungeonEventBadge(double /*delay*/ = 0) { checkOnDungeonEvent(false); }
    void refreshOnPvpEventBadge(double /*delay*/ = 0) { checkOnPvpEvent(false); }

    // Each gives its notice once while the condition lasts, and is true when it just has.
    bool checkOn6thLand();
    bool checkExistNewRecommendQuest();
    // With announce false only the message is left out: the badge still appears and the result is
    // still true.
    bool checkOnPvpEvent(bool announce);
    bool checkOnDungeonEvent(bool announce);
    bool checkOnDiscountSaleEvent(bool announce);
    bool isActiveFor6thLand() const;

    float getMainMenuBarHeight() const;
    Point getMainMenuPosition(IdOf<CityMenu> menu) const;
    // Here entry is the place in the column, counted from 0 at the bottom, not the entry's tag.
    Point getSubMenuPosition(IdOf<CityMenu> menu, int entry) const;
    // The tutorial scripts count the buttons from 1, and number the entries through all the columns.
    Point getFocusMainMenuPosition(int number) const;
    Size getFocusMainMenuSize(int number) const;
    Point getFocusSubMenuPosition(int number) const;
    Size getFocusSubMenuSize(int number) const;

private:
    // One daily event's state. The badge is filled in by addBadges, and checkDailyEvent does the
    // rest for all three events.
    struct EventNotice {
        MenuBadge event;
        CityMenu menu;
        std::string_view startTextKey;
        Weak<Node> badge{};
        // Cleared when the event is gone or all but over, so that the next one is announced again.
        bool given = false;
    };
    struct FocusedEntry {
        UI_Menu_2Depth* column;
        int index;
    };

    void initUI_Menu_MyCity();
    void selectorMenu(Node* sender);
    // Relies on the buttons having been added in the order of CityMenu.
    UI_Button* buttonOf(CityMenu menu) const { return buttonAt(static_cast<int>(menu)); }

    // Built afresh on each call, so it holds the current columns; some are null while init is
    // still running.
    std::array<UI_Menu_2Depth*, 4> columns() const { return {manage_, build_, battle_, item_}; }
    UI_Menu_2Depth* columnOf(CityMenu menu) const;
    FocusedEntry focusedEntry(int number) const;
    UI_Menu_2Depth* addColumn(CityMenu menu, std::span<const UI_Menu_2Depth::Entry> entries,
                              const MenuHandler& handler);
    bool beginEntryAction(bool hideTutorialMenu);
    void selector2DepthItem(Node* sender);
    void selector2DepthManage(Node* sender);
    void selector2DepthBattle(Node* sender);
    void selector2DepthBuilding(Node* sender);
    void openSixthLand();

    void addBadges();
    UI_OMBadge* addCountBadge(CityMenu menu);
    Point markCorner(CityMenu menu) const;
    bool checkDailyEvent(EventNotice& notice, bool announce);
    void sparkleAt(const Node* mark);

    Weak<UI_Menu_2Depth> build_;
    Weak<UI_Menu_2Depth> battle_;
    Weak<UI_Menu_2Depth> manage_;
    Weak<UI_Menu_2Depth> item_;

    Weak<UI_OMBadge> mailBadge_;
    Weak<UI_OMBadge> questBadge_;
    Weak<UI_OMBadge> waitingListBadge_;
    Weak<Node> newQuestMark_;
    Weak<Node> newHeroesMark_;
    // The number last written into the badge. It is kept while the badge is hidden, because the
    // text is still there.
    int shownMailCount_ = 0;
    // Starts at -1, which no count can equal, and follows the count down to 0.
    int shownQuestCount_ = -1;

    EventNotice discountSale_{MenuBadge::DiscountSale, CityMenu::Item, "tNotiMsg_DiscountTimeStart"};
    EventNotice dungeonEvent_{MenuBadge::DungeonEvent, CityMenu::Battle, "tNotiMsg_DungeonEventStart"};
    EventNotice pvpEvent_{MenuBadge::PvpEvent, CityMenu::Battle, "tNotiMsg_PvpEventStart"};
    // Covers the short wait between the message and the mark, when the mark cannot yet show that
    // the notice was given.
    bool questNoticePending_ = false;
    // Whether the 6th land was open at the last completed check; only a change from closed to open
    // gives a notice.
    bool sixthLandNoticeGiven_ = false;
};
