/*
 * Builds the list of heroes and the pane around it, which adds the title, the count and the
 * buttons for the selected hero. The list remakes its rows in setPage, settles there which hero is
 * selected, and ends in its own setSelectedEffect, which stores the choice in a slot and marks the
 * rows. The pane's setSelectedEffect switches the buttons and then calls the list's, so a new
 * selection has to enter through the pane to keep both in step. On a refresh the list rebuilds
 * first, and the pane then reads back which hero came out selected.
 */
#include "screens/heroes/UI_ManageHeroList.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleInfo.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/ScreenModes.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_HeroList.h"
#include "screens/heroes/UI_HeroListUnit.h"
#include "screens/shared/popups/UI_ConfirmInputPopup.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>

namespace {

// Taken off the row width; as the rows are centred, 4 stay free on each side.
constexpr float kRowInset = 8;
constexpr float kListBottomInset = 16;
// Height kept from the list in the bare layout: 8 below it and 48 above it for the title.
constexpr float kButtonStrip = 56;
constexpr float kButtonWidth = 186;
constexpr float kTitleLine = 30;

bool isMode(int mode, HeroPopupMode which) {
    return mode == static_cast<int>(which);
}

// These three modes share the dispatch button and differ from the others in having no fire or sell
// button.
bool isDispatchMode(int mode) {
    return isMode(mode, HeroPopupMode::Dispatch) || isMode(mode, HeroPopupMode::DispatchFromReport) ||
           isMode(mode, HeroPopupMode::Revenge);
}

} // namespace

// --- The list ---

UI_HeroList* UI_HeroList::allocUI_HeroList(float height, int mode, int supervisorIndex, OM_BuildingOfCity* building,
                                           OM_HeroOfCity* hero, Node* target, MenuHandler selector) {
    return makeInit(&UI_HeroList::initUI_HeroList, height, mode, supervisorIndex, building, hero, target,
                    std::move(selector));
}

// With a building but no hero, the city is asked for the hero who manages that building. If that
// gives none, setPage goes by the row index. The fields are set before setPage because the rows
// are made from them.
void UI_HeroList::initUI_HeroList(float height, int mode, int supervisorIndex, OM_BuildingOfCity* building,
                                  OM_HeroOfCity* hero, Node* target, MenuHandler selector) {
    mode_ = mode;
    supervisorIndex_ = supervisorIndex;
    buildingId_ = building ? building->id : -1;
    target_ = target;
    selector_ = std::move(selector);
    toSelect_ = hero;
    if (!hero && building)
        toSelect_ = callIf(cityOnScreen(), &OM_City::getManagedHero, building->id, supervisorIndex);
    setContentSize({kWidth, height});
    setPage(true);
}

// Only the id is kept, and the building is looked up at each call; -1 means that the list was
// opened without one.
OM_BuildingOfCity* UI_HeroList::getSelectedBuildingOfCity() const {
    return buildingId_ == -1 ? nullptr : callIf(cityOnScreen(), &OM_City::getBuildingOfCity, buildingId_);
}

// Replaces the whole scroll layer. A hero in toSelect_ becomes the selection; with none there, the
// current row index is kept as far as it still exists.
void UI_HeroList::setPage(bool /*create*/) {
    if (Node* old = scroll_.get())
        old->removeFromParent();
    const Size size = contentSize();
    // Held at zero or above: a list 10 high would otherwise get a window of height -6.
    const Rect window{0, kListBottomInset, size.width, std::max(size.height - kListBottomInset, 0.0f)};
    Node* content = makeNode({size.width, 0});

    const OM_City* city = cityOnScreen();
    const OM_HeroOfCityHeader* heroes = city ? city->heroes.get() : nullptr;
    // The wish is read out and then cleared, so it counts for one rebuild only.
    OM_HeroOfCity* wanted = toSelect_.get();
    const bool named = static_cast<bool>(toSelect_);
    toSelect_ = nullptr;
    OM_HeroOfCity* chosen = nullptr;
    OM_HeroOfCity* top = nullptr;
    float focus = -1;
    float y = 0;

    if (heroes && heroes->count() > 0) {
        // While a training runs or waits, the dungeon's one hero is the list.
        int remaining = isTimeDungeonInUse() ? 1 : heroes->count();
        int chosenIndex = -1;
        for (OM_HeroOfCity& hero : *heroes) {
            if (remaining <= 0)
                break;
            // Skipped heroes do not use up remaining, so the search goes on until the hero of this
            // building is found, who then gets index 0.
            if (isTimeDungeonInUse() && hero.getTimeDungeonBuildingID() != buildingId_)
                continue;
            // The index counts down while y grows upwards, so the last hero stands at the top with
            // index 0. Three heroes get the indices 2, 1 and 0, from the bottom row to the top
            // one.
            const int index = --remaining;
            auto* row = UI_HeroListUnit::allocUI_HeroListUnit(size.width - kRowInset, supervisorIndex_, buildingId_,
                                                              &hero, target_.get(), selector_, index);
            place(content, row, {0.5f, 0}, {size.width / 2, y});
            if (index == 0)
                top = &hero;
            // A wanted hero is matched by identity, wherever its row is now. Without one the row
            // with the old index is taken, whichever hero stands there after the change.
            const bool isChosen = named ? &hero == wanted : index == selectedIndex_;
            if (isChosen && !chosen) {
                chosen = &hero;
                chosenIndex = index;
                focus = y + heightOf(row) / 2;
            }
            y += heightOf(row);
        }
        if (chosen) {
            selectedIndex_ = chosenIndex;
        } else {
            // A wanted hero who is not in the list leaves nobody selected. An index that no longer
            // exists, such as 4 with three heroes left, gives the top hero. In both cases focus
            // stays -1 and the list is not moved to a row.
            selectedIndex_ = 0;
            chosen = named ? nullptr : top;
        }
    } else {
        selectedIndex_ = 0;
    }

    content->setContentSize({size.width, y});
    auto* scroll = ExClippingScrollLayer::addList(this, content, window);
    // Brings the middle of the chosen row to the middle of the window. With a window 400 high at y
    // 16 and focus 250 the result is 200 - 250 + 16 = -34, and the row's middle then lies at 216,
    // which is 16 + 200.
    if (focus >= 0)
        scroll->setPosition({window.x, window.height / 2 - focus + window.y});
    scroll->fixPosition();
    scroll->setPrevPosition();
    // The new layer has not had the offsets that were passed to the old one, so their sum is
    // applied here.
    scroll->moveClippingRect(clipOffset_);
    scroll_ = scroll;
    // scroll_ must be set by now, since the rows are reached through it.
    setSelectedEffect(selectedIndex_, chosen);
}

void UI_HeroList::refresh(OM_HeroOfCity* hero) {
    toSelect_ = hero;
    setPage(false);
}

// A time dungeon has a slot of its own, so choosing a hero there leaves the ordinary choice alone;
// -1 is stored for no hero. Every row is told, not just the new one, so that the row selected
// before hears of the change.
void UI_HeroList::setSelectedEffect(int index, OM_HeroOfCity* hero) {
    selectedIndex_ = index;
    selected_ = hero;
    setTSlot64Value(g_nTimeDungeonMode != TimeDungeonMode::Closed ? TSlot64::TimeDungeonHero : TSlot64::SelectedHero,
                    hero ? hero->id : -1);
    if (ExClippingScrollLayer* scroll = scroll_.get())
        for (Node* content : scroll->children())
            for (Node* child : content->children())
                if (auto* row = dynamic_cast<UI_HeroListUnit*>(child))
                    row->setSelected(hero);
}

void UI_HeroList::refreshHeroNameOfHeroList(std::int64_t heroId) {
    if (ExClippingScrollLayer* scroll = scroll_.get())
        for (Node* content : scroll->children())
            for (Node* child : content->children())
                if (auto* row = dynamic_cast<UI_HeroListUnit*>(child))
                    row->refreshHeroNameOfHeroList(heroId);
}

// Offsets add up: (5, 0) and then (3, 2) leave clipOffset_ at (8, 2), also while there is no
// scroll layer.
void UI_HeroList::moveClippingRect(Point offset) {
    clipOffset_ = clipOffset_ + offset;
    callIf(scroll_, &ExClippingScrollLayer::moveClippingRect, offset);
}

// --- The pane ---

UI_ManageHeroList* UI_ManageHeroList::allocUI_ManageHeroList(float height, int mode, int supervisorIndex,
                                                             OM_BuildingOfCity* building, OM_HeroOfCity* hero,
                                                             Node* buttonTarget, const HeroListActions& actions,
                                                             Node* rowTarget, MenuHandler rowSelector) {
    return makeInit(&UI_ManageHeroList::initUI_ManageHeroList, height, mode, supervisorIndex, building, hero,
                    buttonTarget, actions, rowTarget, std::move(rowSelector));
}

// The list comes first because the width of the pane is taken from it. The buttons must exist
// before setSelectedEffect at the end, which shows and hides them.
void UI_ManageHeroList::initUI_ManageHeroList(float height, int mode, int supervisorIndex, OM_BuildingOfCity* building,
                                              OM_HeroOfCity* hero, Node* /*buttonTarget*/,
                                              const HeroListActions& actions, Node* rowTarget,
                                              MenuHandler rowSelector) {
    mode_ = mode;
    buildingId_ = building ? building->id : -1;
    const bool bare = isMode(mode, HeroPopupMode::TimeDungeon) || isVisiting();
    // In a pane 600 high the bare list is 544 high and reaches from 8 to 552. With buttons it is
    // 480 high and reaches from 64 to 544, and the buttons hang from y 60.
    const float listHeight = height - (bare ? kButtonStrip : 120);
    const float listBottom = bare ? 8 : 64;
    auto* list = UI_HeroList::allocUI_HeroList(listHeight, mode, supervisorIndex, building, hero, rowTarget,
                                               std::move(rowSelector));
    list_ = place(this, list, kAnchorBottomLeft, {0, listBottom});
    const float listWidth = widthOf(list);
    const float listTop = listBottom + listHeight;
    if (!bare)
        UI_Common::addHorizonStretchingDivider(this, "ui_1Dpop_contentBox_divider.png", listWidth - 8, kAnchorTopLeft,
                                               {4, listTop});
    setContentSize({listWidth, height});

    // The title, with the heroes against the room for them.
    const float titleY = height - kTitleLine;
    Node* strip = UI_Common::makeHorizonBox("black_resource_result_smallsize", listWidth - 20);
    place(this, strip, kAnchorLeft, {4, titleY});
    UI_Common::addLabel(this, getStringForIPhone("tListTitle_Hero"), kAnchorLeft, {8, titleY}, {.size = 16});
    addButton_ = UI_Common::addButton(this, "ui_apply_Btn", {this, &UI_ManageHeroList::selectorAddHeroLimit},
                                      kAnchorRight, {listWidth, titleY});
    // Placed by the left edge of the add button, so that one is made first. The text is a start
    // value that checkAddHeroBtnStatus replaces if there is a city on screen.
    countLabel_ = UI_Common::addNumberWithString(this, "0/0", kAnchorRight, {leftOf(addButton_) - 4, titleY});
    if (countLabel_)
        countLabel_->setScale(0.9f);
    if (isVisiting() && addButton_)
        addButton_->setVisible(false);
    checkAddHeroBtnStatus();

    addButtons(listWidth, actions);
    if (list->getSelectedHeroInfo())
        setSelectedEffect(list->getSelectedHeroIndex(), list->getSelectedHeroInfo());
}

// Makes the buttons of one mode only. The references to the others stay empty, and the code that
// switches buttons has to allow for that.
void UI_ManageHeroList::addButtons(float listWidth, const HeroListActions& actions) {
    if (isMode(mode_, HeroPopupMode::TimeDungeon))
        return;
    UI_HeroList* list = list_.get();
    const Point at{listWidth / 2, 60};
    // The buttons carry the list and not a hero, so their info still holds when the selection
    // changes.
    const ButtonOptions options{.fontSize = 18, .info = list, .priority = TouchPriority::Default};
    if (isMode(mode_, HeroPopupMode::Supervisor)) {
        dismissButton_ = UI_Common::addNewButton(this, "tButtonTextDismiss", ButtonLook::Small, kButtonWidth,
                                                 actions.dismiss, kAnchorTop, at, options);
        appointButton_ = UI_Common::addNewButton(this, "tButtonTextAppoint", ButtonLook::Small, kButtonWidth,
                                                 actions.appoint, kAnchorTop, at, options);
        return;
    }
    if (isDispatchMode(mode_)) {
        const OM_City* city = currentCity();
        // The text is chosen once, when the pane is built; without a city or battle info it is the
        // one for an attack.
        const bool scouting = city && city->battleInfo && city->battleInfo->kind == BattleKind::Scout;
        dispatchButton_ =
            UI_Common::addNewButton(this, scouting ? "tButtonTextDispatch_Scout" : "tButtonTextDispatch_Attack",
                                    ButtonLook::Small, kButtonWidth, actions.dispatch, kAnchorTop, at, options);
        return;
    }
    // Fire and sell stand in the same place, and refreshFireSellButton shows one of them at a
    // time. It does nothing while visiting, so both then stay hidden as set here.
    fireButton_ = UI_Common::addRedButton(this, "tButtonTextFire", kButtonWidth, actions.fire, kAnchorTop, at, options);
    sellButton_ = UI_Common::addNewButton(this, "tButtonTextSellPremiumHeroForFullPopup", ButtonLook::Small,
                                          kButtonWidth, {this, &UI_ManageHeroList::selectorShowConfirmSellPremiumHero},
                                          kAnchorTop, at, options);
    if (sellButton_)
        sellButton_->setVisible(false);
    if (isVisiting() && fireButton_)
        fireButton_->setVisible(false);
}

void UI_ManageHeroList::refresh(OM_HeroOfCity* hero) {
    UI_HeroList* list = list_.get();
    if (!list)
        return;
    list->refresh(hero);
    checkAddHeroBtnStatus();
    // Read back from the list instead of using the hero passed in, because the rebuild may have
    // settled on another one or on none.
    setSelectedEffect(list->getSelectedHeroIndex(), list->getSelectedHeroInfo());
}

void UI_ManageHeroList::setSelectedEffect(int index, OM_HeroOfCity* hero) {
    if (isMode(mode_, HeroPopupMode::Supervisor)) {
        // Decides between the two buttons: in a pane for building 12, a hero who manages 12 gets
        // Dismiss, while one who manages 7, or no hero, gets Appoint. The test for -1 makes a pane
        // without a building show Appoint whatever the hero manages.
        const bool manages = hero && buildingId_ != -1 && hero->managedBuildingId == buildingId_;
        callIf(dismissButton_, &Node::setVisible, manages);
        callIf(appointButton_, &Node::setVisible, !manages);
    } else {
        refreshFireSellButton(hero);
    }
    callIf(list_, &UI_HeroList::setSelectedEffect, index, hero);
}

void UI_ManageHeroList::refreshFireSellButton(OM_HeroOfCity* hero) {
    if (isVisiting())
        return;
    const int grade = settingOrMinus1(Setting::PremiumPointUserGrade);
    // Selling takes the place of firing only in the plain list, for a user of high enough grade
    // and a hero with premium points. With the setting at 5, a user of grade 5 can sell such a
    // hero and one of grade 4 can only fire it. A setting of -1 turns selling off for everyone.
    const bool sale = isMode(mode_, HeroPopupMode::List) && grade != -1 &&
                      callIf(g_User, &OM_User::getUserGrade) >= grade && hero && hero->premiumPoints > 0;
    callIf(sellButton_, &Node::setVisible, sale);
    callIf(fireButton_, &Node::setVisible, !sale);
}

// The add button is enabled while extra slots are left: with a maximum of 10 it works at 9 and is
// disabled at 10. Without a city, button and count stay as they were.
void UI_ManageHeroList::checkAddHeroBtnStatus() {
    const OM_City* city = cityOnScreen();
    if (!city)
        return;
    if (addButton_ && !isVisiting())
        addButton_->setEnabled(city->extraHeroSlots < setting(Setting::MaxExtraHeroSlots));
    if (countLabel_)
        countLabel_->setText(formatText("%d/%d", city->getHeroCount(), baseTable().getHeroLimitCount(nullptr, 1)));
}

void UI_ManageHeroList::refreshHeroNameOfHeroList(std::int64_t heroId) {
    callIf(list_, &UI_HeroList::refreshHeroNameOfHeroList, heroId);
}

void UI_ManageHeroList::moveClippingRect(Point offset) {
    callIf(list_, &UI_HeroList::moveClippingRect, offset);
}

OM_HeroOfCity* UI_ManageHeroList::getSelectedHeroInfo() const {
    return callIf(list_, &UI_HeroList::getSelectedHeroInfo);
}

int UI_ManageHeroList::getSelectedHeroIndex() const {
    return callIf(list_, &UI_HeroList::getSelectedHeroIndex);
}

// Opens the dialog for using the capacity item, with that item as its only row. Nothing opens if
// there is no country or the table has no such item.
void UI_ManageHeroList::selectorAddHeroLimit() {
    if (!g_Country)
        return;
    if (const Row item = baseTable().getBaseItemInfo(ItemId::HeroCapacity))
        showUseItem(getStringForIPhone("tStringAdditionalHeroCapacity"), RowList({item}));
}

// Selling takes two steps: this one checks the selected hero and asks, and selectorSellPremiumHero
// sends the request once the player agrees.
void UI_ManageHeroList::selectorShowConfirmSellPremiumHero() {
    OM_HeroOfCity* hero = getSelectedHeroInfo();
    if (!hero || !checkSellPreimiumHero(hero))
        return;
    auto* content = UI_ConfirmInputPopup::allocUI_ConfirmInputPopup(getConfirmMessageForSellPremiumHero(hero));
    auto* confirmation = showConfirmWithTitle("", content, {this, &UI_ManageHeroList::selectorSellPremiumHero},
                                              {this, &UI_ManageHeroList::hideConfirmWithTitle});
    // The lock needs the finished popup, so it comes after the call that shows it and is left out
    // if none was made.
    if (confirmation)
        content->lockButtonOf(confirmation);
}

// The hero is read from the list when the player confirms, not carried over from the question.
void UI_ManageHeroList::selectorSellPremiumHero() {
    ::hideConfirmWithTitle();
    sendSellPreimiumHero(getSelectedHeroInfo());
}

// The leading :: in the body is needed: without it the method would call itself without end, since
// it has the same name as the global function.
void UI_ManageHeroList::hideConfirmWithTitle() {
    ::hideConfirmWithTitle();
}

// Gives the middle of the button's top edge in world coordinates, and also records the button as
// the tutorial's focus. The button exists only in the dispatch modes; in the others the result is
// the origin and the recorded focus stays unchanged.
Point UI_ManageHeroList::getFocusManageHeroButtonPosition() const {
    UI_Button* button = dispatchButton_.get();
    if (!button)
        return {};
    g_uiFocusBtnForNewTutorial = button;
    return button->toWorld({button->contentWidth() / 2, button->contentHeight()});
}

Size UI_ManageHeroList::getFocusManageHeroButtonSize() const {
    return dispatchButton_ ? dispatchButton_->contentSize() : Size{};
}
