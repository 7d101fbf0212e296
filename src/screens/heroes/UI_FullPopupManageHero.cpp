/*
 * Builds the popup in which the player looks after heroes: a list of heroes beside the pages of
 * the selected one, with two detail views, for troops and for equipment, that take the same place
 * when opened. Opening it first sets the time dungeon globals, then builds the title bar, the tabs
 * and the body, in that order. The list owns the selection; taps and refreshes read the hero from
 * it and hand that hero to the pages and both detail views. Which view is on show is not stored
 * apart but read from the visibility of the detail views, and swapView shrinks one view before the
 * next grows. During the tutorial, the ends of some of these steps also drive the script.
 */
#include "screens/heroes/UI_FullPopupManageHero.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "model/items/OM_EquipmentRental.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/Script.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/heroes/UI_HeroList.h"
#include "screens/heroes/UI_HeroListUnit.h"
#include "screens/heroes/UI_ManageHeroContents.h"
#include "screens/heroes/UI_ManageHeroList.h"
#include "screens/heroes/UI_NewHeroEquip.h"
#include "screens/heroes/UI_NewHeroStatus.h"
#include "screens/heroes/UI_NewHeroTroop.h"
#include "screens/heroes/UI_SetEquipContents.h"
#include "screens/heroes/UI_SetTroopsContents.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/tabs/UI_ToggleMenu.h"
#include "widgets/time/UI_RemainTime.h"

#include <algorithm>

namespace {

using Popup = UI_FullPopupManageHero;

// Must equal the number of tabs made in addTabs, since clampedTab uses it as the limit for the
// opening page.
constexpr int kPageCount = 3;
constexpr int kHeroGuide = 4;
// Tutorial ids for the tabs start here: 20 is the first tab, 21 the second and 22 the third.
constexpr int kTutorialTabBase = 20;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kShrunk = 0.1f;
// Growing starts at 0.6 and not at the 0.1 where shrinking ends, so the new view appears at more
// than half its size and is full after a tenth of a second.
constexpr float kGrowFrom = 0.6f;
constexpr float kBadgeWidth = 160;
constexpr Color3B kVisitedNameColour{255, 232, 104};
constexpr int kFirstTutorialData = 200;
constexpr int kSecondTutorialData = 201;

// Brings a page number from a caller into range: -1 becomes 0 and 5 becomes 2.
int clampedTab(int tab) {
    return std::clamp(tab, 0, kPageCount - 1);
}

} // namespace

// The badge of the city on screen takes the title bar's left column when the kingdom has a second city.
bool UI_FullPopupManageHero::showsCityBadge() {
    // A visited country's city gets no badge, even when the player has two cities.
    if (!g_Country || isVisiting() || !cityOnScreen())
        return false;
    // The record of the second city can exist without a city behind it; an id of -1 marks that
    // case.
    const OM_City* second = g_Country->getCityByCityType(CityType{1});
    return second && second->id != -1;
}

// --- Creators ---

Popup* UI_FullPopupManageHero::allocUI_FullPopupManageHero(HeroPopupMode mode, int supervisorIndex,
                                                           OM_BuildingOfCity* building, int firstTab,
                                                           OM_HeroOfCity* hero, Node* target, MenuHandler back,
                                                           MenuHandler appoint, MenuHandler dismiss) {
    // The values fill Opening by position: mode, supervisor index, building, first tab, hero,
    // battle tab. A field added in the middle of Opening would shift them in all four creators.
    return makeInit(&Popup::initUI_FullPopupManageHero, {mode, supervisorIndex, building, firstTab, hero, {}}, target,
                    std::move(back), {.appoint = std::move(appoint), .dismiss = std::move(dismiss)});
}

// Opens the popup with the fire action alone. There is no building, so getBuildingOfCity returns
// null for as long as this popup is open.
Popup* UI_FullPopupManageHero::allocUI_FullPopupManageHeroFire(HeroPopupMode mode, int firstTab, OM_HeroOfCity* hero,
                                                               Node* target, MenuHandler back, MenuHandler fire) {
    return makeInit(&Popup::initUI_FullPopupManageHero, {mode, 0, nullptr, firstTab, hero, {}}, target, std::move(back),
                    {.fire = std::move(fire)});
}

// Opens on the troops page, and is the one creator that passes a battle tab; the others leave it
// at its default value.
Popup* UI_FullPopupManageHero::allocUI_FullPopupManageHeroDispatch(HeroPopupMode mode, BattlePage battleTab,
                                                                   OM_HeroOfCity* hero, Node* target, MenuHandler back,
                                                                   MenuHandler dispatch) {
    return makeInit(&Popup::initUI_FullPopupManageHero, {mode, 0, nullptr, kTroopsPage, hero, battleTab}, target,
                    std::move(back), {.dispatch = std::move(dispatch)});
}

// Opens on the status page with no list actions, so the target has nothing to be called for except
// through the back handler.
Popup* UI_FullPopupManageHero::allocUI_FullPopupManageHeroBack(HeroPopupMode mode, OM_BuildingOfCity* building,
                                                               OM_HeroOfCity* hero, Node* target, MenuHandler back) {
    return makeInit(&Popup::initUI_FullPopupManageHero, {mode, 0, building, kStatusPage, hero, {}}, target,
                    std::move(back), {});
}

// Shared by the four creators. The globals come first because the list and the pages built further
// down depend on them, and the frame must exist before anything is placed on it.
void UI_FullPopupManageHero::initUI_FullPopupManageHero(const Opening& opening, Node* target, MenuHandler back,
                                                        const HeroListActions& actions) {
    mode_ = opening.mode;
    // The time dungeon's state, which the list, its page and the scene read while the popup is open.
    OM_BuildingOfCity* building = opening.building;
    if (mode_ == HeroPopupMode::TimeDungeon && building) {
        const OM_City* city = cityOnScreen();
        // No city or no training record leaves this null, which counts as an idle dungeon.
        const OM_HeroTrainingOfCity* training = city ? city->getHeroTrainingInfo(building->id) : nullptr;
        // Completion is asked before progress, so a training that is over shows as finished
        // whatever the progress test says. A record that is neither finished nor running counts as
        // idle.
        g_nTimeDungeonMode = !training                         ? TimeDungeonMode::Idle
                             : training->isTrainingCompleted() ? TimeDungeonMode::Finished
                             : training->isTrainingProgress()  ? TimeDungeonMode::Training
                                                               : TimeDungeonMode::Idle;
        g_nTimeDungeonBuildingID = building->id;
        g_nTimeDungeonBuildingType = static_cast<int>(building->type);
        // The building's level gives the range of hero levels: ability 0 is the lower end and
        // ability 1 the upper.
        g_nTimeDungeonMinLevel = baseTable().getBuildingLevelAbility(building->type, building->level, 0);
        g_nTimeDungeonMaxLevel = baseTable().getBuildingLevelAbility(building->type, building->level, 1);
    } else if (mode_ == HeroPopupMode::TimeDungeon) {
        // The building went before the popup came: a dungeon with nobody in it.
        g_nTimeDungeonMode = TimeDungeonMode::Idle;
        g_nTimeDungeonBuildingID = -1;
        g_nTimeDungeonBuildingType = -1;
    } else {
        // Opening the popup in another mode also clears what an earlier time dungeon left in the
        // globals, so that its building id is not taken for a current one.
        g_nTimeDungeonMode = TimeDungeonMode::Closed;
        g_nTimeDungeonBuildingID = -1;
        g_nTimeDungeonBuildingType = -1;
    }

    initUI_FullPopup("", std::move(back));
    // The base class makes the frame and the title bar. Without either there is nothing to build
    // on, and the members for tabs, list and pages stay empty.
    if (!frameNode() || !titleBar())
        return;
    addCityBadge();
    // Must come before addAllianceMarker, which takes its position and height from the tabs.
    addTabs();
    addAllianceMarker();
    if (mode_ != HeroPopupMode::TimeDungeon && !isVisiting())
        refreshEquipExperienceUI();
    // Clamped once and used for both the highlighted tab and the page in the body, so the two
    // cannot start out different.
    const int tab = clampedTab(opening.firstTab);
    callIf(tabs_, &UI_ToggleMenu::setSectedMenu, tab);
    // Keeps the id and not the pointer, so that getBuildingOfCity looks the building up afresh and
    // gets the object the city holds at that time.
    buildingId_ = building ? building->id : -1;
    supervisorIndex_ = opening.supervisorIndex;
    battleTab_ = opening.battleTab;
    // A copy, because the opening came in as const and its first tab has to be replaced by the
    // clamped one.
    Opening body = opening;
    body.firstTab = tab;
    addBody(body, target, actions);
    // The first-visit guide is for the plain hero popup; with a time dungeon, idle or not, it
    // stays out.
    if (g_nTimeDungeonMode == TimeDungeonMode::Closed)
        startFirstScreenGuide(kHeroGuide);
}

// Which of the player's cities the heroes belong to, where there is more than one.
void UI_FullPopupManageHero::addCityBadge() {
    const OM_City* city = cityOnScreen();
    if (!showsCityBadge() || !city)
        return;
    UI_FullPopupTitleBar* bar = titleBar();
    const float middle = bar->getButtonCY();
    // Starts 10 to the left of the usual button edge, and the name box then slides 16 under its
    // right side.
    Sprite* icon =
        UI_Common::addCityTypeIcon(bar, city->cityType, kAnchorLeft, {bar->getButtonX_LeftAlign() - 10, middle}, 0.8f);
    Node* box = UI_Common::makeHorizonBox("black_resource_result_smallsize", kBadgeWidth, kMirrored);
    place(bar, box, kAnchorLeft, {rightOf(icon) - 16, middle});
    UI_Common::addLabel(box, city->name, kAnchorCentre, box->contentSize().centre(),
                        {.size = 14, .colour = kYellow, .width = 148, .align = Align::Centre, .shrinkToFit = true});
    // The icon is placed before the box, so it has to be raised to stay on top where the two
    // overlap.
    if (icon)
        icon->setZOrder(2);
}

// The order of the tabs must follow the page numbers, because the handlers pass kStatusPage,
// kEquipmentPage and kTroopsPage straight to setSectedMenu as tab indices.
void UI_FullPopupManageHero::addTabs() {
    UI_FullPopupTitleBar* bar = titleBar();
    const bool dungeon = mode_ == HeroPopupMode::TimeDungeon;
    std::vector<ToggleTab> tabs{{getStringForIPhone(dungeon ? "tTabTitle_TimeDungeon" : "tTabTitleStatus"),
                                 dungeon ? MenuHandler{this, &Popup::selectorGotoHeroStatus}
                                         : MenuHandler{this, &Popup::selectorGotoTimeDungeon}},
                                {getStringForIPhone("tTabTitleEquipment"), {this, &Popup::selectorGotoHeroEquipment}},
                                {getStringForIPhone("tTabTitleTroops"), {this, &Popup::selectorGotoHeroTroops}}};
    ToggleOptions options;
    // While visiting, the selected tab has its own picture, to go with the marker of
    // addAllianceMarker.
    if (!dungeon && isVisiting())
        options.selectedImage = "toggle_menu_heroAlliance_selected.png";
    tabs_ = place(bar, UI_ToggleMenu::allocUI_ToggleMenu(tabs, options), kAnchorCentre,
                  {bar->contentWidth() / 2, bar->getButtonCY()}, 1);
}

// Shows above the tabs whose heroes are being looked at. It needs a visited country, the tabs to
// stand on, and a mode other than the time dungeon.
void UI_FullPopupManageHero::addAllianceMarker() {
    const OM_Country* visited = g_Country ? g_Country->visitedCountry.get() : nullptr;
    UI_ToggleMenu* tabs = tabs_.get();
    if (mode_ == HeroPopupMode::TimeDungeon || !isVisiting() || !visited || !tabs)
        return;
    Node* marker = makeNode();
    Sprite* picture = addScaledSprite(marker, "ui_basic_heroAlliance.png", 0.4f, kAnchorBottomLeft, {});
    const float height = heightOf(picture);
    const Node* name = UI_Common::addLabel(marker, visited->name, kAnchorLeft, {rightOf(picture) + 8, height / 2},
                                           {.size = 20, .colour = kVisitedNameColour});
    // Set once the name is in, since the width depends on it; without it the marker could not be
    // centred over the tabs.
    marker->setContentSize({rightOf(name), height});
    // The tabs are placed by their centre, so half their height is added to reach their top edge.
    // Tabs at y = 30 and 40 high put the marker's foot at 30 + 20 + 8 = 58.
    place(titleBar(), marker, kAnchorBottom, {tabs->position().x, tabs->position().y + heightOf(tabs) / 2 + 8}, 2);
}

// Builds the list first, then the pages, then the two detail views, because the later ones need
// the hero the list has selected and the width of the pages. List and pages share one container,
// so that they can be hidden and scaled as one view.
void UI_FullPopupManageHero::addBody(const Opening& opening, Node* target, const HeroListActions& actions) {
    Node* body = frameNode();
    const Size size = body->contentSize();
    const float height = popupHeight();
    // The body hangs from the title bar downwards. A frame 960 high with a title bar of 60 and a
    // popup height of 800 leaves its lower edge at 100.
    const float bottom = size.height - titleBarHeight() - height;

    Node* background = makeNode();
    const Size listBackground = UI_Common::addFullPopupListBG(background, height);
    background->setContentSize(listBackground);
    place(body, background, kAnchorBottom, {size.width / 2, bottom});

    Node* container = makeNode(listBackground);
    container_ = place(body, container, kAnchorCentre, {size.width / 2, bottom + height / 2}, 1);
    // The container is placed by its centre, so half its size is taken off to get its lower left
    // corner, from which the list's offset is counted.
    const Point containerOrigin = container->position() - Point{listBackground.width / 2, listBackground.height / 2};

    OM_BuildingOfCity* building = opening.building;
    auto* list = UI_ManageHeroList::allocUI_ManageHeroList(height, static_cast<int>(mode_), opening.supervisorIndex,
                                                           building, opening.hero, target, actions, this,
                                                           {this, &Popup::selectorChangeHeroList});
    list_ = place(container, list, kAnchorBottomLeft, {4, 0});
    // Adds up the steps from the frame's parent down to the list: the frame, the container's
    // corner and the list's inset of 4. If the list is placed elsewhere in the container, this sum
    // must change with it, or its clipping no longer matches its place.
    const Point listOffset = containerOrigin + Point{4, 0} + body->position();
    list->moveClippingRect(listOffset);

    auto* divider = UI_Common::addFullPopupVerticalDivider(container, height);
    divider->setPosition({rightOf(list), 0});
    const float contentsX = rightOf(divider);
    // Asked of the list and not taken from the opening, so that pages and detail views start with
    // the hero the list really shows as selected, which may be null.
    OM_HeroOfCity* selected = list->getSelectedHeroInfo();
    // The pages get the width left over to the right of the list and the divider.
    auto* contents = UI_ManageHeroContents::allocUI_ManageHeroContents(
        height, listBackground.width - contentsX, static_cast<int>(mode_), selected, opening.firstTab);
    contents_ = place(container, contents, kAnchorBottomLeft, {contentsX, 0});

    const Point bodyOffset = body->position();
    auto* equip = UI_SetEquipContents::allocUI_SetEquipContents(height, contents->getInfoTabWidth(), selected);
    // Placed on the frame and not in the container, at a higher level, because the container is
    // hidden while a detail view is open.
    setEquip_ = place(body, equip, kAnchorCentre, container->position(), 2);
    equip->moveClippingRect(container->position() - Point{widthOf(equip) / 2, heightOf(equip) / 2} + bodyOffset);
    // Hidden from the start, which also makes isSetEquipMode false and the container the view on
    // show.
    equip->setVisible(false);

    auto* troops = UI_SetTroopsContents::allocUI_SetTroopsContents(height, contents->getInfoTabWidth(), selected, 0);
    // Remembered because hideTroopDetail moves the view aside; the methods that show it again put
    // it back here.
    setTroopsPosition_ = container->position();
    setTroops_ = place(body, troops, kAnchorCentre, setTroopsPosition_, 2);
    // Worked out for the place where the view is shown, so it must come before hideTroopDetail
    // moves the view away.
    troops->moveClippingRect(setTroopsPosition_ - Point{widthOf(troops) / 2, heightOf(troops) / 2} + body->position());
    hideTroopDetail();
}

// --- What others read ---

OM_BuildingOfCity* UI_FullPopupManageHero::getBuildingOfCity() const {
    // Looks in the city on screen at the time of the call. An id of -1 means the popup was opened
    // without a building.
    return buildingId_ == -1 ? nullptr : callIf(cityOnScreen(), &OM_City::getBuildingOfCity, buildingId_);
}

OM_HeroOfCity* UI_FullPopupManageHero::getSelectedHeroOfCity() const {
    // The list is the one holder of the selection; the popup keeps no copy that could fall behind.
    return callIf(list_, &UI_ManageHeroList::getSelectedHeroInfo);
}

int UI_FullPopupManageHero::getCurrentDisplayPage() const {
    return callIf(contents_, &UI_ManageHeroContents::getCurrentDisplayPage);
}

bool UI_FullPopupManageHero::isSetTroopMode() const {
    // Stays true while the view shrinks, because it is hidden at the end of that animation and not
    // at its start.
    return setTroops_ && setTroops_->isVisible();
}

bool UI_FullPopupManageHero::isSetEquipMode() const {
    return setEquip_ && setEquip_->isVisible();
}

// --- Tabs and rows ---

void UI_FullPopupManageHero::selectorGotoHeroStatus() {
    UI_ManageHeroContents* contents = contents_.get();
    // Asks the page and not the highlighted tab, so a second tap on the same tab does nothing.
    if (!contents || contents->getCurrentDisplayPage() == kStatusPage)
        return;
    hideHelpSimpleDesc();
    contents->setHeroInfoWithTab(kStatusPage, getSelectedHeroOfCity());
    callIf(tabs_, &UI_ToggleMenu::setSectedMenu, kStatusPage);
    // Closes an open detail view. With list and pages already on show it returns at once, so it
    // can be called without asking first.
    changeViewModeForBasicHero();
}

void UI_FullPopupManageHero::selectorGotoHeroEquipment() {
    UI_ManageHeroContents* contents = contents_.get();
    if (contents && !isSetEquipMode() && contents->getCurrentDisplayPage() != kEquipmentPage) {
        hideHelpSimpleDesc();
        contents->setHeroInfoWithTab(kEquipmentPage, getSelectedHeroOfCity());
        callIf(tabs_, &UI_ToggleMenu::setSectedMenu, kEquipmentPage);
        // A player who was setting troops goes straight to setting equipment, without passing
        // through the list and pages. Otherwise the pages are already on show and the call below
        // changes nothing.
        if (isSetTroopMode())
            changeViewModeForSetEquip();
        else
            changeViewModeForBasicHero();
    }
    // Outside the condition on purpose of the script: a tutorial step that asks for this tab goes
    // on even if the page was already open. Without a tutorial the call does nothing.
    doNextScriptAfterShowComplete();
}

// The mirror of selectorGotoHeroEquipment: an open equipment view is exchanged for the troops
// view, and the script goes on in either case.
void UI_FullPopupManageHero::selectorGotoHeroTroops() {
    UI_ManageHeroContents* contents = contents_.get();
    if (contents && !isSetTroopMode() && contents->getCurrentDisplayPage() != kTroopsPage) {
        hideHelpSimpleDesc();
        contents->setHeroInfoWithTab(kTroopsPage, getSelectedHeroOfCity());
        callIf(tabs_, &UI_ToggleMenu::setSectedMenu, kTroopsPage);
        if (isSetEquipMode())
            changeViewModeForSetTroop();
        else
            changeViewModeForBasicHero();
    }
    doNextScriptAfterShowComplete();
}

void UI_FullPopupManageHero::selectorChangeHeroList(Node* item) {
    auto* row = buttonInfoOf<UI_HeroListUnit>(item);
    UI_ManageHeroList* list = list_.get();
    if (!row || !list || !item)
        return;
    OM_HeroOfCity* hero = row->getHero();
    // Tapping the selected row again would rebuild all the pages for the same hero, so it ends
    // here.
    if (hero == list->getSelectedHeroInfo())
        return;
    hideHelpSimpleDesc();
    // The selection moves before the rest is refreshed, because refreshHeroBattleType at the end
    // asks the list for the hero again.
    list->setSelectedEffect(item->tag(), hero);
    callIf(contents_, &UI_ManageHeroContents::refresh, hero);
    callIf(setEquip_, &UI_SetEquipContents::refresh, hero);
    callIf(setTroops_, &UI_SetTroopsContents::refresh, hero);
    refreshHeroBattleType();
}

// --- Answers ---

void UI_FullPopupManageHero::refreshHeroListOfManageHeroPopup(std::int64_t heroId) {
    UI_ManageHeroList* list = list_.get();
    if (!list)
        return;
    // The hero is looked up by id in the city on screen, so the list gets the object the city
    // holds now.
    list->refresh(callIf(cityOnScreen(), &OM_City::getHeroOfCity, heroId));
    // Read back after the refresh, as the list decides who is selected; the pages then follow the
    // list and not the id passed in.
    OM_HeroOfCity* hero = list->getSelectedHeroInfo();
    callIf(contents_, &UI_ManageHeroContents::refresh, hero);
    callIf(setEquip_, &UI_SetEquipContents::refresh, hero);
    callIf(setTroops_, &UI_SetTroopsContents::refresh, hero);
}

// Brings the three views that show the selected hero up to date after a change of troops. The list
// is left as it is, unlike in refreshEquipStatus.
void UI_FullPopupManageHero::refreshTroopStatus() {
    OM_HeroOfCity* hero = getSelectedHeroOfCity();
    if (!hero)
        return;
    callIf(setTroops_, &UI_SetTroopsContents::refresh, hero);
    callIf(contents_, &UI_ManageHeroContents::refresh, hero);
    callIf(setEquip_, &UI_SetEquipContents::refresh, hero);
}

// A change of equipment also refreshes the list. The equipment experience display is brought up to
// date even when no hero is selected.
void UI_FullPopupManageHero::refreshEquipStatus() {
    if (OM_HeroOfCity* hero = getSelectedHeroOfCity()) {
        callIf(setEquip_, &UI_SetEquipContents::refresh, hero);
        callIf(contents_, &UI_ManageHeroContents::refresh, hero);
        callIf(setTroops_, &UI_SetTroopsContents::refresh, hero);
        callIf(list_, &UI_ManageHeroList::refresh, hero);
    }
    refreshEquipExperienceUI();
}

// Updates just the battle type, without the full refresh that the other answers make. It relies on
// the list's selection being current.
void UI_FullPopupManageHero::refreshHeroBattleType() {
    OM_HeroOfCity* hero = getSelectedHeroOfCity();
    if (!hero)
        return;
    callIf(contents_, &UI_ManageHeroContents::refreshHeroBattleType, static_cast<int>(hero->battleType));
    callIf(setTroops_, &UI_SetTroopsContents::refreshHeroBattleType);
}

void UI_FullPopupManageHero::refreshHeroSkillDescOnBuffTimeOver() {
    callIf(contents_, &UI_ManageHeroContents::refreshHeroSkillDescOnBuffTimeOver);
}

void UI_FullPopupManageHero::refreshHeroNameOfHeroCard(std::int64_t heroId) {
    callIf(contents_, &UI_ManageHeroContents::refreshHeroNameOfHeroCard, heroId);
    callIf(list_, &UI_ManageHeroList::refreshHeroNameOfHeroList, heroId);
    callIf(setEquip_, &UI_SetEquipContents::refreshHeroName, heroId);
}

void UI_FullPopupManageHero::refreshSoldierStatOnBuffTimeOver(int kind) {
    callIf(setTroops_, &UI_SetTroopsContents::refreshSoldierStatOnBuffTimeOver, kind);
}

void UI_FullPopupManageHero::refreshCostJewelColor() {
    // The cost belongs to the time dungeon, so the call is dropped in the other modes.
    if (mode_ == HeroPopupMode::TimeDungeon)
        callIf(contents_, &UI_ManageHeroContents::refreshCostJewelColor);
}

void UI_FullPopupManageHero::fixPositionForTextField() {
    callIf(setTroops_, &UI_SetTroopsContents::fixPositionForTextField);
}

void UI_FullPopupManageHero::setSelectedTroopSlot(int line) {
    // A line outside 0 to kBattleLineCount - 1 is ignored and the selected slot stays as it was.
    if (line >= 0 && line < kBattleLineCount)
        callIf(setTroops_, &UI_SetTroopsContents::setSelectedTroopSlot, line);
}

void UI_FullPopupManageHero::showEquipmentInfoForSetEquip(Node* item, UI_EquipmentIcon* icon) {
    callIf(setEquip_, &UI_SetEquipContents::showEquipmentInfoForSetEquip, item, icon, true);
}

bool UI_FullPopupManageHero::checkDontHideHelp(const Touch& touch) {
    const UI_ManageHeroContents* contents = contents_.get();
    // With the pages gone the answer is false.
    return contents && contents->checkDontHideHelp(touch);
}

void UI_FullPopupManageHero::moveClippingRect(Point offset) {
    // The offset is a step and not a position, so the steps are summed: 10 and then -4 leave 6.
    clipOffset_ = clipOffset_ + offset;
    callIf(contents_, &UI_ManageHeroContents::moveClippingRect, offset);
    callIf(list_, &UI_ManageHeroList::moveClippingRect, offset);
    // The detail views are moved even while hidden, so that their clipping is right when they are
    // next shown.
    callIf(setEquip_, &UI_SetEquipContents::moveClippingRect, offset);
    callIf(setTroops_, &UI_SetTroopsContents::moveClippingRect, offset);
}

// --- Views ---

void UI_FullPopupManageHero::showAnimated(Node* page, NodeCallback whenShown) {
    // Set before the view becomes visible, so that it does not flash up at the size the last
    // shrink left. The action ends at scale 1, which also undoes that shrink, and then calls
    // whenShown.
    page->setScale(kGrowFrom);
    page->setVisible(true);
    page->runAction(sequence(scaleTo(kGrowSeconds, 1), call(std::move(whenShown))));
}

void UI_FullPopupManageHero::hideTroopDetail() {
    if (UI_SetTroopsContents* troops = setTroops_.get()) {
        troops->setVisible(false);
        // Moved by its own full width to the left of zero as well as hidden. A view 600 wide has
        // its centre at -600 and its right edge at -300. Whoever shows it again must first restore
        // setTroopsPosition_.
        troops->setPosition({-widthOf(troops), troops->position().y});
    }
}

void UI_FullPopupManageHero::hideEquipDetail() {
    if (UI_SetEquipContents* equip = setEquip_.get()) {
        equip->setVisible(false);
        // Removes the open equipment details too, so that they are not still there the next time
        // the view is shown.
        equip->removeEquipmentInfo();
    }
}

void UI_FullPopupManageHero::hideBasicHero() {
    // Hides list and pages together, since both sit in this container.
    callIf(container_, &Node::setVisible, false);
}

void UI_FullPopupManageHero::hideDetail() {
    hideEquipDetail();
    hideTroopDetail();
}

// The view on show shrinks away before the next one grows.
void UI_FullPopupManageHero::swapView(NodeCallback then) {
    // The detail views are tested first; the container is what remains when neither is visible.
    Node* shown = isSetEquipMode()   ? static_cast<Node*>(setEquip_.get())
                  : isSetTroopMode() ? static_cast<Node*>(setTroops_.get())
                                     : container_.get();
    // With no view to shrink there is no animation, and the follow-up is not called.
    if (!shown)
        return;
    // Taken now and carried into the callback, so that the view hidden at the end is the one that
    // was shrunk.
    const bool equip = isSetEquipMode();
    const bool troops = isSetTroopMode();
    shown->runAction(sequence(scaleTo(kShrinkSeconds, kShrunk),
                              call(this, [this, equip, troops, then = std::move(then)](Node* sender) {
                                  // Neither flag is set when the container was shrunk. It is then
                                  // hidden by the follow-up, as the methods that show a detail
                                  // view begin with hideBasicHero.
                                  if (equip)
                                      hideEquipDetail();
                                  else if (troops)
                                      hideTroopDetail();
                                  // Runs after the old view is hidden, so the two views are not on
                                  // show together.
                                  then(sender);
                              })));
}

void UI_FullPopupManageHero::showSetTroopAni(Node* /*sender*/) {
    hideBasicHero();
    if (UI_SetTroopsContents* troops = setTroops_.get()) {
        // Undoes the shift of hideTroopDetail; without it the view would grow outside the popup.
        troops->setPosition(setTroopsPosition_);
        showAnimated(troops);
    }
}

// The same as showSetTroopAni, except that the script goes on once the view is at full size, so
// that the next step finds the view in its final place.
void UI_FullPopupManageHero::showSetTroopAni_DoNextScriptAfterShowComplete(Node* /*sender*/) {
    hideBasicHero();
    if (UI_SetTroopsContents* troops = setTroops_.get()) {
        troops->setPosition(setTroopsPosition_);
        showAnimated(troops, {this, &Popup::doNextScriptAfterShowComplete});
    }
}

// Needs no position of its own, because hiding the equipment view leaves it where it was.
void UI_FullPopupManageHero::showSetEquipAni(Node* /*sender*/) {
    hideBasicHero();
    if (UI_SetEquipContents* equip = setEquip_.get())
        showAnimated(equip);
}

void UI_FullPopupManageHero::showBasicHeroAni(Node* /*sender*/) {
    // Hides both detail views, whichever was open, before the list and pages grow back.
    hideDetail();
    if (Node* container = container_.get())
        showAnimated(container);
}

// Does nothing if the troops view is missing or already on show, so repeated taps do not restart
// the animation once it is there.
void UI_FullPopupManageHero::changeViewModeForSetTroop() {
    if (!setTroops_ || isSetTroopMode())
        return;
    swapView({this, &Popup::showSetTroopAni});
}

// For the tutorial: the script is advanced at the end of the growing, and not when this method
// returns.
void UI_FullPopupManageHero::changeViewModeForSetTroop_DoNextScriptAfterShowComplete() {
    if (!setTroops_ || isSetTroopMode())
        return;
    swapView({this, &Popup::showSetTroopAni_DoNextScriptAfterShowComplete});
}

void UI_FullPopupManageHero::changeViewModeForSetEquip() {
    if (!setEquip_ || isSetEquipMode())
        return;
    swapView({this, &Popup::showSetEquipAni});
}

void UI_FullPopupManageHero::changeViewModeForBasicHero() {
    // Neither detail view is open, so list and pages are already on show and must not be shrunk
    // and grown again.
    if (!isSetTroopMode() && !isSetEquipMode())
        return;
    // Comes before the swap, so that the equipment animation does not run on over the shrinking
    // view.
    hideAnimationForEquip();
    swapView({this, &Popup::showBasicHeroAni});
}

void UI_FullPopupManageHero::doNextScriptAfterShowComplete() {
    // Common end of the steps the script waits for. Outside the tutorial it does nothing, so the
    // ordinary tab handlers can call it too.
    if (g_bNewTutorial) {
        hideMenu();
        doNextScript();
    }
}

// --- The tutorial ---

void UI_FullPopupManageHero::startActionForNewTutorial_ForSetTroop() {
    UI_SetTroopsContents* troops = setTroops_.get();
    if (!g_bNewTutorial || !troops)
        return;
    // The second tutorial goes straight to the last step after a single setting. The other path
    // runs through steps 2, 3 and 4, each started by the callback of the one before.
    if (g_nDForNewTutorial == kSecondTutorialData)
        troops->setTroopsForNewTutorial(2, SoldierType{2}, 0, this,
                                        {this, &Popup::actionForNewTutorialStep4_ForSetTroop});
    else
        troops->setTroopsForNewTutorial(0, SoldierType{1}, 50, this,
                                        {this, &Popup::actionForNewTutorialStep2_ForSetTroop});
}

// The tutorial flag is asked again at each step of this chain, because the steps are apart in
// time; if the tutorial has ended meanwhile, the chain stops here.
void UI_FullPopupManageHero::actionForNewTutorialStep2_ForSetTroop() {
    if (g_bNewTutorial)
        callIf(setTroops_, &UI_SetTroopsContents::setTroopsForNewTutorial, 1, SoldierType{1}, 22, this,
               NodeCallback(this, &Popup::actionForNewTutorialStep3_ForSetTroop));
}

// With the first tutorial's data the three calls pass 50, 22 and 28, which add up to 100. With
// other data this last one passes 0.
void UI_FullPopupManageHero::actionForNewTutorialStep3_ForSetTroop() {
    if (g_bNewTutorial)
        callIf(setTroops_, &UI_SetTroopsContents::setTroopsForNewTutorial, 3, SoldierType{1},
               g_nDForNewTutorial == kFirstTutorialData ? 28 : 0, this,
               NodeCallback(this, &Popup::actionForNewTutorialStep4_ForSetTroop));
}

// Both paths of the troops tutorial end here and hand control back to the script.
void UI_FullPopupManageHero::actionForNewTutorialStep4_ForSetTroop() {
    if (g_bNewTutorial)
        doNextScript();
}

void UI_FullPopupManageHero::startActionForNewTutorial_ForSetEquip() {
    // Starts the equipment step and leaves the script waiting; the callback below moves it on.
    if (UI_SetEquipContents* equip = setEquip_.get(); equip && g_bNewTutorial)
        equip->selectEquipForNewTutorial(this, {this, &Popup::actionForNewTutorialStep2_ForSetEquip});
}

void UI_FullPopupManageHero::actionForNewTutorialStep2_ForSetEquip() {
    doNextScript();
}

// --- Focus points of the tutorial ---

Size UI_FullPopupManageHero::getFocusSetTroopManageHeroButtonSize() const {
    // The script reads these sizes and positions to point at a button. The button is on the troops
    // page and not in the troops view, and without that page the answer is zero.
    const UI_NewHeroTroop* page = callIf(contents_, &UI_ManageHeroContents::getTroopsPage);
    return page ? page->getFocusSetTroopManageHeroButtonSize() : Size{};
}

Point UI_FullPopupManageHero::getFocusSetTroopManageHeroButtonPosition() const {
    const UI_NewHeroTroop* page = callIf(contents_, &UI_ManageHeroContents::getTroopsPage);
    return page ? page->getFocusSetTroopManageHeroButtonPosition() : Point{};
}

Size UI_FullPopupManageHero::getFocusTroopSlotButtonSize() const {
    const UI_NewHeroTroop* page = callIf(contents_, &UI_ManageHeroContents::getTroopsPage);
    return page ? page->getFocusTroopSlotButtonSize() : Size{};
}

Point UI_FullPopupManageHero::getFocusTroopSlotButtonPosition() const {
    const UI_NewHeroTroop* page = callIf(contents_, &UI_ManageHeroContents::getTroopsPage);
    return page ? page->getFocusTroopSlotButtonPosition() : Point{};
}

Point UI_FullPopupManageHero::getFocusEquipButtonOfEquipDetailPosition() const {
    // From here the equipment view is asked, while the button that opens it is looked up on the
    // equipment page further down.
    return callIf(setEquip_, &UI_SetEquipContents::getFocusEquipButtonOfEquipDetailPosition);
}

Size UI_FullPopupManageHero::getFocusEquipButtonOfEquipDetailSize() const {
    return callIf(setEquip_, &UI_SetEquipContents::getFocusEquipButtonOfEquipDetailSize);
}

Point UI_FullPopupManageHero::getFocusEquipSlotPosition() const {
    return callIf(setEquip_, &UI_SetEquipContents::getFocusEquipSlotPosition);
}

Size UI_FullPopupManageHero::getFocusEquipSlotSize() const {
    return callIf(setEquip_, &UI_SetEquipContents::getFocusEquipSlotSize);
}

Size UI_FullPopupManageHero::getFocusEquipManageHeroButtonSize() const {
    // The way into the equipment view lies on the equipment page, so this goes through the pages
    // and gives zero when that page is missing.
    const UI_NewHeroEquip* page = callIf(contents_, &UI_ManageHeroContents::getEquipmentPage);
    return page ? page->getFocusEquipManageHeroButtonSize() : Size{};
}

Point UI_FullPopupManageHero::getFocusEquipManageHeroButtonPosition() const {
    const UI_NewHeroEquip* page = callIf(contents_, &UI_ManageHeroContents::getEquipmentPage);
    return page ? page->getFocusEquipManageHeroButtonPosition() : Point{};
}

Point UI_FullPopupManageHero::getFocusManageHeroButtonPosition() const {
    return callIf(list_, &UI_ManageHeroList::getFocusManageHeroButtonPosition);
}

Size UI_FullPopupManageHero::getFocusManageHeroButtonSize() const {
    return callIf(list_, &UI_ManageHeroList::getFocusManageHeroButtonSize);
}

Size UI_FullPopupManageHero::getFocusAssignTroopLDS_ButtonSize() const {
    return callIf(setTroops_, &UI_SetTroopsContents::getFocusAssignTroopLDS_ButtonSize);
}

Point UI_FullPopupManageHero::getFocusAssignTroopLDS_ButtonPosition() const {
    return callIf(setTroops_, &UI_SetTroopsContents::getFocusAssignTroopLDS_ButtonPosition);
}

Size UI_FullPopupManageHero::getFocusAssignTroopSlot_ButtonSize(int n) const {
    // The slot number is passed on unchanged, so its range is for the troops view to judge.
    return callIf(setTroops_, &UI_SetTroopsContents::getFocusAssignTroopSlot_ButtonSize, n);
}

Point UI_FullPopupManageHero::getFocusAssignTroopSlot_ButtonPosition(int n) const {
    return callIf(setTroops_, &UI_SetTroopsContents::getFocusAssignTroopSlot_ButtonPosition, n);
}

Point UI_FullPopupManageHero::getFocusSetTroopOKButtonPosition() const {
    return callIf(setTroops_, &UI_SetTroopsContents::getFocusSetTroopOKButtonPosition);
}

Size UI_FullPopupManageHero::getFocusSetTroopOKButtonSize() const {
    return callIf(setTroops_, &UI_SetTroopsContents::getFocusSetTroopOKButtonSize);
}

Size UI_FullPopupManageHero::getFocusCountControl_SetTroopButtonSize() const {
    return callIf(setTroops_, &UI_SetTroopsContents::getFocusCountControl_SetTroopButtonSize);
}

Point UI_FullPopupManageHero::getFocusCountControl_SetTroopButtonPosition() const {
    return callIf(setTroops_, &UI_SetTroopsContents::getFocusCountControl_SetTroopButtonPosition);
}

Point UI_FullPopupManageHero::getFocusCountControlMax_SetTroopButtonPosition() const {
    return callIf(setTroops_, &UI_SetTroopsContents::getFocusCountControlMax_SetTroopButtonPosition);
}

Size UI_FullPopupManageHero::getFocusCountControlMax_SetTroopButtonSize() const {
    return callIf(setTroops_, &UI_SetTroopsContents::getFocusCountControlMax_SetTroopButtonSize);
}

Point UI_FullPopupManageHero::getFocusHeroTabButtonPosition(int id) const {
    // Turns the tutorial's id into a tab index: 21 becomes 1, the equipment tab. An id below 20
    // gives a negative index.
    return callIf(tabs_, &UI_ToggleMenu::getFocusHeroTabButtonPosition, id - kTutorialTabBase);
}

Size UI_FullPopupManageHero::getFocusHeroTabButtonSize(int id) const {
    return callIf(tabs_, &UI_ToggleMenu::getFocusHeroTabButtonSize, id - kTutorialTabBase);
}

void UI_FullPopupManageHero::onCleanUp() {
    // The popup's own animation is ended first, while its nodes are still there, and then the base
    // class cleans up.
    hideAnimationForEquip();
    UI_FullPopup::onCleanUp();
}
