/*
 * Shows one hero as a card on the left and one page to its right, chosen by tab number. A tab
 * change goes through setHeroInfoWithTab, which makes or refreshes the page asked for; a change of
 * hero goes through refresh, which passes it to the pages already made. Both end in showHero,
 * which updates the card, settles the equipment collection and switches between the hero and the
 * notice for none. A page that was not shown yet is an empty Weak, so code here has to allow for
 * missing pages. The equipment page at the end rebuilds its whole view at each refresh.
 */
#include "screens/heroes/UI_ManageHeroContents.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/ScreenModes.h"
#include "scene/Script.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_EquipmentOfHero.h"
#include "screens/heroes/UI_NewHeroEquip.h"
#include "screens/heroes/UI_NewHeroStatus.h"
#include "screens/heroes/UI_NewHeroTimeDungeon.h"
#include "screens/heroes/UI_NewHeroTroop.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentIcon.h"

namespace {

using Contents = UI_ManageHeroContents;

// Left margin of the card, added to the card's width to find where the page area starts.
constexpr float kCardInset = 10;
constexpr Color3B kNoticeGrey{201, 201, 201};

} // namespace

Contents* UI_ManageHeroContents::allocUI_ManageHeroContents(float height, float width, int mode, OM_HeroOfCity* hero,
                                                            int page) {
    return makeInit(&Contents::initUI_ManageHeroContents, height, width, mode, hero, page);
}

// mode_ and the two infoTab values must be set before setHeroInfoWithTab runs at the end, because
// it chooses and places the page by them.
void UI_ManageHeroContents::initUI_ManageHeroContents(float height, float width, int mode, OM_HeroOfCity* hero,
                                                      int page) {
    hero_ = hero;
    page_ = page;
    mode_ = mode;
    setContentSize({width, height});
    // Made even when there is a hero, and then hidden, so that showHero can bring it up once the
    // hero is gone.
    noHero_ = UI_Common::addLabel(
        this, formatText(getStringForIPhone("tWarningMsg_NoHero"), getBuildingTypeText(BuildingType::HallOfHeroes)),
        kAnchorCentre, {width / 2, height / 2}, {.size = 22, .colour = kNoticeGrey, .width = width - 50});
    // The page area starts right of where the card stands, whether or not there is a hero yet.
    const Size card = UI_HeroCardInfo::allocUI_HeroCardInfo(HeroCardMode::Manage, nullptr, -1)->contentSize();
    // The card made above serves only as a ruler and is not placed. A width of 300 gives 310, the
    // right edge of such a card standing at x 10.
    infoTabX_ = card.width + kCardInset;
    infoTabY_ = height / 2;
    if (hero) {
        noHero_->setVisible(false);
        heroCard(hero);
    }
    setHeroInfoWithTab(page, hero);
}

// Gives back an existing card as it is, whatever hero is passed, so a caller that changes the hero
// must also refresh the card.
UI_HeroCardInfo* UI_ManageHeroContents::heroCard(OM_HeroOfCity* hero) {
    if (UI_HeroCardInfo* card = card_.get())
        return card;
    const int collection = hero ? hero->resetCurrentEquipCollection(false) : -1;
    auto* card = UI_HeroCardInfo::allocUI_HeroCardInfo(HeroCardMode::Manage, hero ? &hero->info : nullptr, collection);
    // Centred in height: contents 500 high and a card 400 high put it at y 50.
    card_ = place(this, card, kAnchorBottomLeft, {kCardInset, (contentHeight() - heightOf(card)) / 2}, 1);
    return card;
}

float UI_ManageHeroContents::getInfoTabWidth() const {
    return contentWidth() - infoTabX_;
}

// Only the page asked for is made or refreshed; the others keep their earlier hero until their own
// turn or until refresh runs. page_ is set first because showHero decides by it which page is
// visible. An unknown number builds nothing and leaves every page hidden.
void UI_ManageHeroContents::setHeroInfoWithTab(int page, OM_HeroOfCity* hero) {
    page_ = page;
    const float width = getInfoTabWidth();
    const float height = contentHeight();
    const Point at{infoTabX_, infoTabY_};
    const bool dungeon = mode_ == static_cast<int>(HeroPopupMode::TimeDungeon);
    switch (page) {
    case kEquipmentPage:
        if (UI_NewHeroEquip* equipment = equipment_.get())
            equipment->refresh(hero);
        else
            equipment_ = place(this, UI_NewHeroEquip::allocUI_NewHeroEquip(hero, width, height), kAnchorLeft, at, 1);
        break;
    case kTroopsPage:
        if (UI_NewHeroTroop* troops = troops_.get())
            troops->refresh(hero);
        else
            troops_ = place(this, UI_NewHeroTroop::allocUI_NewHeroTroop(hero, width, height), kAnchorLeft, at, 1);
        break;
    case kStatusPage:
        // The status page and the dungeon page share one tab number, and showHeroInfoTab would
        // show both. The one that does not fit the mode is therefore removed and its reference
        // cleared.
        if (dungeon) {
            if (Node* status = status_.get())
                status->removeFromParent();
            status_ = nullptr;
            if (UI_NewHeroTimeDungeon* timeDungeon = timeDungeon_.get())
                timeDungeon->refresh(hero);
            else
                timeDungeon_ = place(this, UI_NewHeroTimeDungeon::allocUI_NewHeroTimeDungeon(hero, width, height),
                                     kAnchorLeft, at, 1);
        } else {
            if (Node* timeDungeon = timeDungeon_.get())
                timeDungeon->removeFromParent();
            timeDungeon_ = nullptr;
            if (UI_NewHeroStatus* status = status_.get())
                status->refresh(hero);
            else
                status_ = place(this, UI_NewHeroStatus::allocUI_NewHeroStatus(hero, width, height), kAnchorLeft, at, 1);
        }
        break;
    default: break;
    }
    // Comes last so that a page just made above gets its visibility too, and is hidden when there
    // is no hero.
    showHero(hero);
}

// Every page that exists follows the hero, also those that are hidden, so that none keeps one that is gone.
void UI_ManageHeroContents::refresh(OM_HeroOfCity* hero) {
    hero_ = hero;
    refreshInfoTab(hero);
    showHero(hero);
}

void UI_ManageHeroContents::showHero(OM_HeroOfCity* hero) {
    hero_ = hero;
    if (hero) {
        const int collection = hero->resetCurrentEquipCollection(false);
        UI_HeroCardInfo* card = heroCard(hero);
        // Needed because heroCard may have returned a card that still shows another hero.
        card->refresh(&hero->info, collection);
        card->setVisible(true);
        checkChangeEquipCollection(hero);
        showHeroInfoTab(true);
        callIf(noHero_, &Node::setVisible, false);
    } else {
        // Card and pages are hidden, not removed, so a later hero finds them ready.
        callIf(noHero_, &Node::setVisible, true);
        callIf(card_, &Node::setVisible, false);
        showHeroInfoTab(false);
    }
}

void UI_ManageHeroContents::refreshInfoTab(OM_HeroOfCity* hero) {
    callIf(equipment_, &UI_NewHeroEquip::refresh, hero);
    callIf(troops_, &UI_NewHeroTroop::refresh, hero);
    callIf(status_, &UI_NewHeroStatus::refresh, hero);
    callIf(timeDungeon_, &UI_NewHeroTimeDungeon::refresh, hero);
}

UI_NewHeroTimeDungeon* UI_ManageHeroContents::getTimeDungeonPage() const {
    return timeDungeon_.get();
}

void UI_ManageHeroContents::refreshCostJewelColor() {
    callIf(timeDungeon_, &UI_NewHeroTimeDungeon::refreshCostJewelColor);
}

// A page is visible only if show is true and its number equals page_. With page_ 1 and show true
// that is the equipment page alone.
void UI_ManageHeroContents::showHeroInfoTab(bool show) {
    callIf(timeDungeon_, &Node::setVisible, show && page_ == kStatusPage);
    callIf(status_, &Node::setVisible, show && page_ == kStatusPage);
    callIf(equipment_, &Node::setVisible, show && page_ == kEquipmentPage);
    callIf(troops_, &Node::setVisible, show && page_ == kTroopsPage);
}

// With a hero but no card yet, heroCard makes one here. The troops page is told with or without a
// hero.
void UI_ManageHeroContents::refreshHeroBattleType(int battleType) {
    if (OM_HeroOfCity* hero = hero_.get())
        callIf(heroCard(hero), &UI_HeroCardInfo::refreshHeroBattleType, battleType);
    callIf(troops_, &UI_NewHeroTroop::refreshHeroBattleType, battleType);
}

void UI_ManageHeroContents::refreshHeroSkillDescOnBuffTimeOver() {
    callIf(card_, &UI_HeroCardInfo::refreshHeroSkillDescOnBuffTimeOver);
}

void UI_ManageHeroContents::refreshHeroNameOfHeroCard(std::int64_t heroId) {
    callIf(card_, &UI_HeroCardInfo::refreshHeroNameOfHeroCard, heroId);
    callIf(equipment_, &UI_NewHeroEquip::refreshHeroName, heroId);
}

// Records the hero's equipment collection and, if an earlier one was replaced, sends it and tells
// the player. From 3 to 5 does all of this; from 0 to 5 or from 5 to 5 only records. While
// visiting, or with the setting off, nothing is recorded.
void UI_ManageHeroContents::checkChangeEquipCollection(OM_HeroOfCity* hero) {
    if (isVisiting() || !isOn(Setting::EquipCollections) || !hero)
        return;
    // Taken before the calls on the hero below, so that the comparison is with the value from
    // before them.
    const int previous = hero->previousEquipCollection;
    const int current = hero->resetCurrentEquipCollection(false);
    hero->setCurrentEquipCollection(current);
    if (current == previous || previous <= 0)
        return;
    sendHeroEquipCollection(hero);
    const std::string name = baseTable().getEquipCollectionText(current, 1);
    // A collection whose text is empty gets the removal message, which names only the hero.
    showSimpleAnimationMessage(
        name.empty() ? formatText(getStringForIPhone("tMsgRemovedEquipCollection"), hero->getName())
                     : formatText(getStringForIPhone("tMsgChangedEquipCollection"), hero->getName(), name));
}

// Only the status page is asked, so the answer is false until that page exists, and on a time
// dungeon.
bool UI_ManageHeroContents::checkDontHideHelp(const Touch& touch) const {
    const UI_NewHeroStatus* status = status_.get();
    return status && status->checkDontHideHelp(touch);
}

void UI_ManageHeroContents::moveClippingRect(Point offset) {
    callIf(card_, &UI_HeroCardInfo::moveClippingRect, offset);
}

int UI_ManageHeroContents::getUsedStatPoints() const {
    return callIf(status_, &UI_NewHeroStatus::getUsedStatPoints);
}

// --- The equipment tab ---

UI_NewHeroEquip* UI_NewHeroEquip::allocUI_NewHeroEquip(OM_HeroOfCity* hero, float width, float height) {
    return makeInit(&UI_NewHeroEquip::initUI_NewHeroEquip, hero, width, height);
}

// width_ and height_ come before refresh, which lays out the page from them.
void UI_NewHeroEquip::initUI_NewHeroEquip(OM_HeroOfCity* hero, float width, float height) {
    width_ = width;
    height_ = height;
    setContentSize({width, height});
    refresh(hero);
}

// Filled and empty slots share the handler selectorEquip, which tells them apart by the sender.
void UI_NewHeroEquip::refresh(OM_HeroOfCity* hero) {
    hero_ = hero;
    view_ = setEquipPage(hero, &nameLabel_, width_, height_, this, this, {this, &UI_NewHeroEquip::selectorEquip},
                         {this, &UI_NewHeroEquip::selectorEquip});
}

// Changes the label without a rebuild, and only if the id belongs to the hero on this page.
void UI_NewHeroEquip::refreshHeroName(std::int64_t heroId) {
    if (hero_ && hero_->id == heroId && nameLabel_)
        nameLabel_->setText(hero_->getName());
}

// Stacks the slots and the bar with name and level in a container, from the bottom up, while the
// gauge goes straight into the parent. nameLabel may be null if the caller has no use for the
// label.
Node* UI_NewHeroEquip::setEquipPage(OM_HeroOfCity* hero, Weak<ExLabelTTF>* nameLabel, float width, float height,
                                    Node* parent, Node* target, MenuHandler itemSelector,
                                    MenuHandler emptySlotSelector) {
    // Takes away everything in the parent, the earlier gauge included, so the parent must hold
    // nothing that has to outlast a rebuild.
    parent->removeAllChildren();
    Node* container = makeNode();
    auto* view = UI_EquipmentOfHero::allocUI_EquipmentOfHero(hero, target, std::move(itemSelector),
                                                             std::move(emptySlotSelector));
    place(container, view, kAnchorBottomLeft, {});
    // A view 300 high puts the bar at y 308, and a bar 30 high then makes the container 338 high.
    const float y0 = heightOf(view) + 8;

    Node* bar = makeNode();
    const Size first = UI_Common::addHorizonStretchingBox(bar, "black_resource_result_smallsize", 180, kMirrored);
    if (hero) {
        auto* name = UI_Common::addLabel(bar, hero->getName(), kAnchorCentre, first.centre(),
                                         {.size = 16, .width = 172, .align = Align::Centre, .shrinkToFit = true});
        if (nameLabel)
            *nameLabel = name;
    }
    const Node* caption = UI_Common::addLabel(bar, getStringForIPhone("tTimeDungeon_AfterLevel_ForComplete"),
                                              kAnchorLeft, {first.width + 8, first.height / 2}, {.size = 16});
    const float x2 = rightOf(caption) + 4;
    Node* levelBox = UI_Common::makeHorizonBox("black_resource_result_smallsize", 60, kMirrored);
    place(bar, levelBox, kAnchorBottomLeft, {x2, 0});
    if (hero)
        UI_Common::addNumberWithValue(levelBox, hero->getLevel(), kAnchorCentre, levelBox->contentSize().centre());
    // The size is known only here, since the level box stands after a caption whose width depends
    // on its text.
    bar->setContentSize({x2 + widthOf(levelBox), heightOf(levelBox)});
    place(container, bar, kAnchorBottom, {widthOf(view) / 2, y0});
    container->setContentSize({widthOf(view), heightOf(bar) + y0});

    Node* gauge =
        UI_TroopsLineOfHero::addDragonCommandGage(hero, parent, kAnchorTopRight, {width - 48, height / 2 + 227});
    // With a gauge the container hangs 8 below it: a gauge with its bottom at 400 gives a top edge
    // at 392. Without one it is centred.
    if (gauge)
        place(parent, container, kAnchorTop, {width / 2, bottomOf(gauge) - 8}, 1);
    else
        place(parent, container, kAnchorCentre, {width / 2, height / 2}, 1);
    return view;
}

// The hero is held weakly and may be gone by the time of the tap; then nothing opens. A slot with
// an icon shows the item's info in addition to the popup, an empty slot only the popup.
void UI_NewHeroEquip::selectorEquip(Node* sender) {
    if (!hero_)
        return;
    if (auto* icon = buttonInfoOf<UI_EquipmentIcon>(sender))
        showEquipmentInfoForSetEquip(sender, icon);
    if (g_bNewTutorial)
        hideMenu();
    showFullPopupSetEquip(hero_.get());
    if (g_bNewTutorial)
        doNextScriptWithDelay(0.2);
}

// view_ is kept as a plain Node, so the cast is needed to ask the slots view; without a view the
// size is zero.
Size UI_NewHeroEquip::getFocusEquipManageHeroButtonSize() const {
    const auto* view = dynamic_cast<const UI_EquipmentOfHero*>(view_.get());
    return view ? view->getFocusEquipManageHeroButtonSize() : Size{};
}

Point UI_NewHeroEquip::getFocusEquipManageHeroButtonPosition() const {
    const auto* view = dynamic_cast<const UI_EquipmentOfHero*>(view_.get());
    return view ? view->getFocusEquipManageHeroButtonPosition() : Point{};
}
