/*
 * Builds the city's bar of seven main buttons and the four columns of entries that open above it.
 * A tap on a main button goes through selectorMenu to up2DepthMenu, which either toggles that
 * button's column and hides the others, or opens a screen and closes every column. A tap on an
 * entry comes back to one of the selector2Depth methods, which must pass beginEntryAction before
 * it navigates. The battle and build columns can be rebuilt later, because their entries depend on
 * the realm and the current city. This layer is also the backdrop that all the columns dim, so
 * whatever closes them resets its opacity too.
 */
#include "screens/city/menus/UI_Menu_MyCity.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/shared/TutorialSupport.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"

#include <algorithm>

namespace {

using Entry = UI_Menu_2Depth::Entry;

enum ManageEntry { Heroes, Equipment, Troops };
// These values are the entries' tags and are handed on unchanged to selectorMenu_MyCity_Item, so
// their order is a contract with it.
enum ItemEntry { MyItems, Shop };
enum BattleEntry { Emperors, Monsters, Pioneer, SixthLand };
// Tags, not places: without Expansion, Redesign stands at index 2 but keeps the tag 3.
enum BuildEntry { Buildings, Decorations, Expansion, Redesign };

// Must keep the order of CityMenu, because buttonOf uses the enum's value as the button's index:
// Mail is 3, and so is its picture.
constexpr std::array kButtonImages{"ui_basic_menu_1D_alliance", "ui_basic_menu_1D_item",   "ui_basic_menu_1D_quest",
                                   "ui_basic_menu_1D_mail",     "ui_basic_menu_1D_manage", "ui_basic_menu_1D_battle",
                                   "ui_basic_menu_1D_build"};
constexpr std::array kManageEntries{Entry{"ui_basic_menu_2D_herose", Heroes, MenuBadge::NewHeroes},
                                    Entry{"ui_basic_menu_2D_equip", Equipment},
                                    Entry{"ui_basic_menu_2D_troop", Troops}};
constexpr std::array kItemEntries{Entry{"ui_basic_menu_2D_myitems", MyItems},
                                  Entry{"ui_basic_menu_2D_shop", Shop, MenuBadge::DiscountSale}};

// The tutorial focus type under which selectorMenu lets a main button react.
constexpr int kMainMenuFocus = 0;

constexpr float kBarWidth = 736;
constexpr float kFirstButtonX = 40;
constexpr float kButtonGap = 16;

// Why the kingdom may not attack others yet.
std::optional<std::string> pvpRefusal() {
    // No refusal means the attack may go on, so a running tutorial or a missing country passes.
    if (g_bTutorial || !g_Country)
        return std::nullopt;
    // A setting of 0 or less turns the check off. With a minimum of 10, a best hero of level 9 is
    // refused and one of level 10 passes.
    if (const int level = setting(Setting::PvpMinHeroLevel); level > 0 && g_Country->maxHeroLevel < level)
        return formatText(getStringForIPhone_DBFirst("tWarningMsg_NeedCondition_ForPVP_Level"), level);
    if (const int score = setting(Setting::PvpMinScore); score > 0 && g_Country->score < score)
        return getStringForIPhone("tWarningMsg_NeedCondition_ForPVP");
    return std::nullopt;
}

} // namespace

UI_Menu_MyCity* UI_Menu_MyCity::allocUI_Menu_MyCity() {
    return makeInit(&UI_Menu_MyCity::initUI_Menu_MyCity);
}

// The order matters: the badges and columns are placed by the buttons' edges, so the bar and its
// buttons come first.
void UI_Menu_MyCity::initUI_Menu_MyCity() {
    initMenuBar(kBarWidth);
    // Each button starts 16 after the right edge of the one before, so pictures of different
    // widths keep an even gap.
    float x = kFirstButtonX;
    for (const char* image : kButtonImages)
        x = rightOf(addMenuButton(bar(), image, x, {this, &UI_Menu_MyCity::selectorMenu})) + kButtonGap;
    addBadges();

    // This already calls downAll2Depth while the other three columns are still empty, which is why
    // that method tests each pointer.
    rebuildBuildingMenu();
    manage_ = addColumn(CityMenu::Manage, kManageEntries, {this, &UI_Menu_MyCity::selector2DepthManage});
    rebuildBattleMenu();
    item_ = addColumn(CityMenu::Item, kItemEntries, {this, &UI_Menu_MyCity::selector2DepthItem});
}

void UI_Menu_MyCity::refreshLanguage() {
    if (refreshCaptions())
        for (UI_Menu_2Depth* column : columns())
            column->refreshLanguage();
}

// ---- The main buttons

bool UI_Menu_MyCity::onTouchBegan(const Touch& touch) {
    // The base class goes first, so a touch that it takes is not treated as a tap beside the menu.
    if (MenuBarLayer::onTouchBegan(touch))
        return true;
    // With no column dimming the city, the touch is left for whatever lies below.
    if (!isVisibleInTree() || std::ranges::none_of(columns(), &UI_Menu_2Depth::isDisableBG))
        return false;
    // A tap beside an open column only closes it. Claiming the touch keeps the same tap from also
    // acting on the city.
    downAll2Depth(true);
    return true;
}

void UI_Menu_MyCity::selectorMenu(Node* sender) {
    // During a tutorial a tap counts only while the script's focus is on the main menu; other taps
    // are dropped without a sound.
    if (isAnyTutorialRunning()) {
        if (!g_GameScene || getTutorialFocusType() != kMainMenuFocus)
            return;
        hideMenu();
    }
    up2DepthMenu(tagOf(sender), true);
}

void UI_Menu_MyCity::up2DepthMenu(IdOf<CityMenu> menu, bool animated) {
    if (!g_Country || !g_GameScene)
        return;
    playEffect(SoundEffect::MainMenu);
    deselectBuilding();

    if (UI_Menu_2Depth* own = columnOf(menu.named())) {
        // The shared backdrop is cleared before the toggle; clearing it afterwards would wipe out
        // the dimming of a column that has just opened.
        setOpacity(0);
        for (UI_Menu_2Depth* column : columns())
            if (column != own)
                column->hide(animated);
        own->toggle(animated);
        return;
    }
    switch (menu.named()) {
    case CityMenu::Alliance: selectorMenu_MyCity_Alliance(); break;
    case CityMenu::Quest: selectorMenu_MyCity_Quest(); break;
    case CityMenu::Mail: selectorMenu_MyCity_Mail(); break;
    // An unknown id leaves open columns as they are, though the sound and the deselection have
    // already happened.
    default: return;
    }
    downAll2Depth(animated);
}

// ---- The columns

UI_Menu_2Depth* UI_Menu_MyCity::columnOf(CityMenu menu) const {
    // Alliance, Quest and Mail have no column; null tells up2DepthMenu to open their screens
    // directly.
    switch (menu) {
    case CityMenu::Item: return item_;
    case CityMenu::Manage: return manage_;
    case CityMenu::Battle: return battle_;
    case CityMenu::Build: return build_;
    default: return nullptr;
    }
}

UI_Menu_2Depth* UI_Menu_MyCity::addColumn(CityMenu menu, std::span<const Entry> entries, const MenuHandler& handler) {
    const Node* button = buttonOf(menu);
    // Depth -1 puts the column behind the bar's ordinary children, and passing this layer makes it
    // the backdrop.
    auto* column = place(bar(), UI_Menu_2Depth::allocUI_Menu_2Depth(entries, this, handler), kAnchorBottom, {}, -1);
    // Centres the column on its button: one with left edge 200 and width 80 gives x = 240. The
    // button must therefore exist already.
    column->setOriginPos({leftOf(button) + widthOf(button) / 2, bar()->contentHeight() - 8});
    column->setVisible(false);
    return column;
}

void UI_Menu_MyCity::rebuildBattleMenu() {
    std::vector<Entry> entries{{"ui_basic_menu_2D_emperors", Emperors, MenuBadge::PvpEvent},
                               {"ui_basic_menu_2D_monster", Monsters, MenuBadge::DungeonEvent},
                               {"ui_basic_menu_2D_pioneer", Pioneer}};
    const bool withSixthLand = isSixthLandOffered();
    // Has to stay last: kSixthLandEntry expects it at index 3, after the three fixed entries.
    if (withSixthLand)
        entries.push_back({UI_Menu_2Depth::kSixthLandImage, SixthLand});

    // The old column leaves the bar before the handle is overwritten, or it would stay there
    // beside the new one with nothing here to reach it.
    bar()->removeChild(battle_);
    battle_ = addColumn(CityMenu::Battle, entries, {this, &UI_Menu_MyCity::selector2DepthBattle});
    if (withSixthLand) {
        battle_->setBattleMenu();
        battle_->regist6thLandTimeAction();
    } else {
        battle_->resetBattleMenu();
    }
    // The replaced column may have been open. This clears the dimming it would otherwise leave
    // behind.
    downAll2Depth(false);
}

void UI_Menu_MyCity::rebuildBuildingMenu() {
    std::vector<Entry> entries{{"ui_basic_menu_2D_buildings", Buildings},
                               {"ui_basic_menu_2D_decorations", Decorations}};
    // Only the home city offers Expansion. It goes in before Redesign, so Redesign is at index 3
    // there and at index 2 elsewhere.
    if (const OM_City* city = currentCity(); city && city->cityType == CityType::Home)
        entries.push_back({"ui_basic_menu_2D_incLand", Expansion});
    entries.push_back({"ui_basic_menu_2D_redesign", Redesign});

    bar()->removeChild(build_);
    build_ = addColumn(CityMenu::Build, entries, {this, &UI_Menu_MyCity::selector2DepthBuilding});
    downAll2Depth(false);
}

void UI_Menu_MyCity::downAll2Depth(bool animated) {
    for (UI_Menu_2Depth* column : columns())
        if (column)
            column->hide(animated);
    // Done even when no column was open, so the layer always ends undimmed.
    setOpacity(0);
}

bool UI_Menu_MyCity::is2DepthMenuStatus() const {
    return std::ranges::any_of(columns(), &Node::isVisible);
}

// The battle column keeps the state, so this is also false when that column has no entry for the
// 6th land.
bool UI_Menu_MyCity::isActiveFor6thLand() const {
    return battle_->isActiveFor6thLand();
}

// ---- The entries

// False when the tap is to be ignored.
bool UI_Menu_MyCity::beginEntryAction(bool hideTutorialMenu) {
    // Tested before anything else, so an ignored tap makes no sound and leaves the column open.
    if (!g_GameScene || isAnimationHelp())
        return false;
    playEffect(SoundEffect::SubMenu);
    if (hideTutorialMenu)
        hideMenu();
    // No slide here, since the caller goes on to a screen or an alert at once.
    downAll2Depth(false);
    return true;
}

void UI_Menu_MyCity::selector2DepthItem(Node* sender) {
    if (beginEntryAction(false))
        selectorMenu_MyCity_Item(tagOf(sender));
}

void UI_Menu_MyCity::selector2DepthBuilding(Node* sender) {
    if (beginEntryAction(isAnyTutorialRunning()))
        selectorMenu_MyCity_Build(tagOf(sender));
}

void UI_Menu_MyCity::selector2DepthManage(Node* sender) {
    if (!beginEntryAction(g_bNewTutorial))
        return;
    switch (tagOf(sender)) {
    case Heroes: selectorMenu_MyCity_Hero(); break;
    case Equipment: selectorMenu_MyCity_Equipment(); break;
    case Troops: selectorMenu_MyCity_Troops(true); break;
    }
}

void UI_Menu_MyCity::selector2DepthBattle(Node* sender) {
    if (!beginEntryAction(isAnyTutorialRunning()))
        return;
    switch (tagOf(sender)) {
    case Emperors:
        // Asked only now, so the entry can always be tapped and the player is told the reason. The
        // column is already closed when the alert appears.
        if (const auto refusal = pvpRefusal())
            showAlert(*refusal);
        else
            selectorMenu_MyCity_Battle(BattlePage::Kingdoms);
        break;
    case Monsters:
        // The new tutorial goes straight to the dungeon page; otherwise the information is
        // requested first.
        if (g_bNewTutorial)
            selectorMenu_MyCity_Battle(BattlePage::Dungeons);
        else
            requestCompInfoDungeon1();
        break;
    case Pioneer: selectorMenu_MyCity_Battle(BattlePage::NewLands); break;
    case SixthLand: openSixthLand(); break;
    }
}

void UI_Menu_MyCity::openSixthLand() {
    // The new tutorial gets in on a closed day as well. If the text for a closed day is empty, the
    // tap shows nothing.
    if (g_bNewTutorial || isActiveFor6thLand())
        requestCountryInfoC6(MsgFlags::Busy);
    else if (const std::string closed = getStringForIPhone_DBFirst("tST_20140616_001"); !closed.empty())
        showAlert(closed);
}

// ---- Where things are

// The buttons and their badges stand well above the bar itself.
float UI_Menu_MyCity::getMainMenuBarHeight() const {
    return 2 * bar()->contentHeight();
}

Point UI_Menu_MyCity::getMainMenuPosition(IdOf<CityMenu> menu) const {
    const Node* button = buttonAt(menu);
    // The button's own origin in world coordinates, or the zero point when there is no such
    // button.
    return button ? button->toWorld({}) : Point();
}

Point UI_Menu_MyCity::getSubMenuPosition(IdOf<CityMenu> menu, int entry) const {
    const UI_Menu_2Depth* column = columnOf(menu.named());
    return column ? column->getSubMenuPosition(entry) : Point();
}

Point UI_Menu_MyCity::getFocusMainMenuPosition(int number) const {
    return takeTutorialFocus(buttonAt(number - 1), kAnchorTop);
}

Size UI_Menu_MyCity::getFocusMainMenuSize(int number) const {
    return tutorialFocusSize(buttonAt(number - 1));
}

UI_Menu_MyCity::FocusedEntry UI_Menu_MyCity::focusedEntry(int number) const {
    // The scripts' numbers run through three columns: 1 to 3 manage, 4 to 6 battle, 7 to 10 build.
    // The 6th land is the battle column's fourth entry, but 7 is already taken, so it has 11. It
    // must be tested first, or it would become index 4 of the build column. For example, 5 gives
    // battle index 1, Monsters.
    constexpr int kFirstManage = 1, kFirstBattle = 4, kFirstBuild = 7, kSixthLand = 11;
    if (number == kSixthLand)
        return {battle_, UI_Menu_2Depth::kSixthLandEntry};
    if (number >= kFirstManage && number < kFirstBattle)
        return {manage_, number - kFirstManage};
    if (number >= kFirstBattle && number < kFirstBuild)
        return {battle_, number - kFirstBattle};
    return {build_, number - kFirstBuild};
}

Point UI_Menu_MyCity::getFocusSubMenuPosition(int number) const {
    const auto [column, index] = focusedEntry(number);
    return column->getFocusSubMenuPosition(index);
}

Size UI_Menu_MyCity::getFocusSubMenuSize(int number) const {
    const auto [column, index] = focusedEntry(number);
    return column->getFocusSubMenuSize(index);
}
