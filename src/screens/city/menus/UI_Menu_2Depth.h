// A second-level menu: a column of picture buttons that slides up from behind the main menu's bar.
#pragma once

#include "engine/Node.h"
#include "widgets/actions/Ticker.h"

#include <span>
#include <string>

class ExLayer;
class UI_Button;
class UI_RemainTime;

// The event badges have the numbers of their daily events.
enum class MenuBadge { None = -1, DiscountSale = 0, DungeonEvent = 1, PvpEvent = 2, NewHeroes = 99 };

class UI_Menu_2Depth : public Node {
public:
    struct Entry {
        std::string_view image;
        IntValue tag;
        MenuBadge badge = MenuBadge::None;
    };
    static constexpr int kMaxEntries = 4;
    static constexpr int kSixthLandEntry = 3;
    static constexpr std::string_view kSixthLandImage = "ui_basic_menu_2D_Island05";

    // The entries stand from the bottom up. The backdrop layer is dimmed while the column is open.
    static UI_Menu_2Depth* allocUI_Menu_2Depth(std::span<const Entry> entries, ExLayer* backdrop,
                                               const MenuHandler& handler);
    static std::string getMenuTextResourceName(std::string_view image);

    void setOriginPos(Point position);
    Point getOriginPos() const { return origin_; }
    void show(bool animated);
    void hide(bool animated);
    void toggle(bool animated);
    void setDisableBG(bool on);
    bool isDisableBG() const { return dimmed_; }

    void refreshEventBadge(MenuBadge event);
    void refreshNewHeroesBadge(bool visible);
    void refreshLanguage();

    // The 6th land opens on some days of the week; its entry counts down to the next change.
    void setBattleMenu();
    void resetBattleMenu();
    void regist6thLandTimeAction();
    bool isActiveFor6thLand() const { return sixthLandEntry_ && sixthLandOpen_; }

    Point getSubMenuPosition(int index) const;
    Point getFocusSubMenuPosition(int index) const;
    Size getFocusSubMenuSize(int index) const;

private:
    struct Slot {
        std::string image;
        Weak<UI_Button> button;
        MenuBadge badgeKind = MenuBadge::None;
        Weak<Node> badge;
    };

    void initUI_Menu_2Depth(std::span<const Entry> entries, ExLayer* backdrop, const MenuHandler& handler);
    void addEntry(const Entry& entry, float y, const MenuHandler& handler);
    UI_Button* buttonAt(int index) const;
    void setEntriesEnabled(bool enabled);
    void showBadges(MenuBadge kind, bool visible);
    void focusGuidedEntry();
    void selectorShowFinished();
    void selectorHideFinished();

    void refresh6thLandTime();
    void show6thLandCountdown(std::int64_t seconds);
    void show6thLandOpen(bool open);
    void stop6thLandCountdown();

    std::vector<Slot> slots_;
    Weak<ExLayer> backdrop_;
    Point origin_;
    bool shown_ = false;
    bool ready_ = true; // no slide runs
    bool dimmed_ = false;

    Weak<UI_Button> sixthLandEntry_;
    Weak<UI_RemainTime> sixthLandCountdown_;
    Ticker sixthLandTicker_;
    bool sixthLandOpen_ = true;
};

// Whether this realm has the 6th land at all.
bool isSixthLandOffered();
