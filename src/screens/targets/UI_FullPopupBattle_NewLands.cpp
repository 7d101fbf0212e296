// The new-land page of the battle popup: the lands on a carousel, and under it the panel of the land in front, from
// which the player opens, enters or attacks it, or goes over to the 6th land.
#include "core/UiScale.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/hud/HudDoor.h"
#include "screens/newlands/LandInfo.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/targets/TargetDoor.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/input/Touch.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/items/OM_Item.h"
#include "model/reports/BattleKind.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "screens/help/NewGuides.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/menus/ExEllipseLoopingMenu.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/time/UI_RemainTime.h"

#include <cmath>

namespace {

using Popup = UI_FullPopupBattle;

// Upper limit for the carousel, and also its size when the tables or the setting give none.
constexpr int kMostLands = 6;
// Lands count from 0, so the 6th is number 5.
constexpr int kSixthLand = 5;
// Used both as half a turn and as the angle at which the front item stands.
constexpr int kFront = 180;
constexpr int kFullTurn = 360;
constexpr Color4B kPageDim{0, 0, 0, 175};
constexpr Opacity kCoverOpacity = 125;
constexpr float kCentreRise = 140;
constexpr float kHalfAxisA = 360;
constexpr float kHalfAxisB = 180;
constexpr double kLoopingSpeed = 0.05;
constexpr int kPanelZ = 3;
constexpr int kNewTutorialLand = 1;

// The unlock and 6th-land panels.
constexpr float kPanelWidth = 890;
constexpr float kMargin = 8;
constexpr float kPanelBase = 166;
constexpr float kPanelBottom = 80 + kMargin;
constexpr float kCostHeight = 36;
constexpr float kButtonWidth = 186;
constexpr float kItemIconScale = 0.78f;

constexpr int kRegenNone = -1;
constexpr double kRegenTick = 0.5;
constexpr int kLastWave = 80;
constexpr int kWaveStep = 20;
constexpr Color3B kRegenWarning{255, 0, 0};

// A setting of 4 gives four items, 9 is cut to six, and 0 or less gives six.
int landCount() {
    if (!g_BaseTable)
        return kMostLands;
    const int count = setting(Setting::LandCarouselCount);
    return count > 0 ? std::min(count, kMostLands) : kMostLands;
}

// Without the tables the last item is the 6th land too.
bool lastItemIsSixthLand() {
    return !g_BaseTable || setting(Setting::SixthLandUnlocked) < 1;
}

// Null when the player has no city of that type; showSelectedLandUI takes this as a land still to
// be unlocked.
OM_City* cityOfLand(int land) {
    return g_Country ? g_Country->getCityByCityType(static_cast<CityType>(land)) : nullptr;
}

// The land's map that a carousel item shows.
Node* mapOf(const MenuItem* item) {
    const auto* sprite = dynamic_cast<const ExMenuItemSprite*>(item);
    return sprite ? sprite->normalImage() : nullptr;
}

} // namespace

// Items are numbered by position, and the last one may stand for the 6th land. With four items the
// indexes 0, 1, 2 and 3 then mean lands 0, 1, 2 and 5; otherwise index and land are the same.
int UI_FullPopupBattle::landOfCarouselIndex(int index, int count) {
    return lastItemIsSixthLand() && index == count - 1 ? kSixthLand : index;
}

// The way back, found by trying the indexes, so that both directions follow one rule. A land that
// is not on the carousel gives the first item: among lands 0, 1, 2 and 5, land 3 returns 0.
int UI_FullPopupBattle::carouselIndexOfLand(int land, int count) {
    for (int index = 0; index < count; ++index)
        if (landOfCarouselIndex(index, count) == land)
            return index;
    return 0;
}

void UI_FullPopupBattle::initUI_FullPopupNewLand(Node*, int page, const MenuHandler&) {
    initModal(kPageDim, TouchPriority::Default);
    // The page and the cleared references come before the carousel, whose callbacks and first
    // panel work with them.
    page_ = static_cast<BattlePage>(page);
    clearLandHelp();
    regenNode_ = nullptr;
    regenTimeLabel_ = nullptr;
    regenLandType_ = kRegenNone;
    regenWarningSeconds_ = 0;
    entranceFeeNode_ = nullptr;
    actionButton_ = nullptr;

    const Size window = windowSize();
    setContentSize(window);
    addHomeButton(window);

    // The preference keeps the land; the carousel is counted by its items.
    const int land = g_bNewTutorial ? kNewTutorialLand : getPreferenceConfig(Preference::NewLand);
    const int count = landCount();
    // A stored value outside the lands falls back to the first item.
    const int index = land >= 0 && land < kMostLands ? carouselIndexOfLand(land, count) : 0;
    ExEllipseLoopingMenu* menu =
        makeLoopingMenuForNewLand(this, {this, &Popup::selectorSelChangeLand}, {this, &Popup::hideSelectedLandUI},
                                  {this, &Popup::showSelectedLandUI}, 1, index);
    addChild(menu);
    loopingMenu_ = menu;
    // The panel is an empty node that is refilled for each land in front. Both it and loopingMenu_
    // must be set before showSelectedLandUI runs, which returns at once without them.
    landPanel_ = place(this, makeNode(), kAnchorBottomLeft, {}, kPanelZ);
    showSelectedLandUI(nullptr);
}

ExEllipseLoopingMenu* UI_FullPopupBattle::makeLoopingMenuForNewLand(Node* target, const MenuHandler& itemTapped,
                                                                    MenuHandler moveBegins, MenuHandler moveEnds,
                                                                    unsigned char mapMode, int selectedIndex) {
    const int count = landCount();
    // The index may come from a carousel of another length, so one that no longer fits becomes 0.
    if (selectedIndex >= count || selectedIndex < 0)
        selectedIndex = 0;

    std::vector<MenuItem*> items;
    for (int index = 0; index < count; ++index) {
        // The map is made for the land, but the item's tag holds the index. Code that reads the
        // tag of a carousel item has to pass it through landOfCarouselIndex, unlike the panel's
        // buttons, whose tags hold the land itself.
        Node* map = allocUI_NewLand(landOfCarouselIndex(index, count), mapMode);
        Sprite* cover = Sprite::fromFrame("ui_NewTTR_IslandCover.png");
        if (cover)
            cover->setOpacity(kCoverOpacity);
        ExMenuItemSprite* item = ExMenuItemSprite::itemFromNormalSprite(map, cover, itemTapped, index);
        item->setNormalAlwaysOn(true);
        item->setAnchor(kAnchorCentre);
        items.push_back(item);
    }
    ExEllipseLoopingMenu* menu = ExEllipseLoopingMenu::menuWithPriority(TouchPriority::PopupButton, items);
    for (int index = 0; index < count; ++index)
        items[index]->setTag(index);

    menu->setRing(scaled(kCentreRise), scaled(kHalfAxisA), scaled(kHalfAxisB),
                  ExEllipseLoopingMenu::spreadFrom(selectedIndex, count));
    menu->setElipseScaleLevel(1.2, 0.3, 0.2, 0.1);
    // With a target of another class, owner is null and the touch test answers false. The test
    // keeps the plain pointer, so the target must live at least as long as the menu.
    auto* owner = dynamic_cast<UI_FullPopupBattle*>(target);
    // The last function tells the menu whether a touch falls on one of the panel's two help
    // buttons.
    menu->setMoveActionInvoke(std::move(moveBegins), std::move(moveEnds),
                              [owner](const Touch& touch) { return owner && owner->checkMenuItem(touch) != nullptr; });
    menu->setSelectedItemWithLandType(selectedIndex);
    menu->placeItemsAtStart(selectedIndex);
    menu->setLoopingSpeed(kLoopingSpeed);
    return menu;
}

// --- Turning ---

void UI_FullPopupBattle::selectorSelChangeLand(Node* item) {
    // Brings a tapped island to the front. Taps while the carousel still turns are dropped, and so
    // is a tap on the island already in front.
    ExEllipseLoopingMenu* menu = loopingMenu_.get();
    if (!menu || menu->isMovingMenu() || !item)
        return;
    MenuItem* front = menu->getSelectedItem();
    if (!front || front == item)
        return;
    // Tags are turned into angles on the ring, and their difference decides how far and which way
    // to turn.
    initLoopingMenuPosition(menu->getPositionByDegree(front->tag()), menu->getPositionByDegree(item->tag()));
}

void UI_FullPopupBattle::initLoopingMenuPosition(int frontAngle, int targetAngle) {
    clearLandHelp();
    ExEllipseLoopingMenu* menu = loopingMenu_.get();
    // The sign gives the direction: from 180 to 120 is 60, a move to the left by 60. From 300 to
    // 60 is 240, more than half a turn, so it goes right by 360 - 240 = 120. Exactly 180 keeps the
    // direct way.
    const int d = frontAngle - targetAngle;
    if (!menu || d == 0)
        return;
    const int n = std::abs(d);
    // The short way round: past half a turn, the other way by what is left of the turn.
    if (n <= kFront)
        d > 0 ? menu->moveItemsLeftBy(n) : menu->moveItemsRightBy(n);
    else
        d > 0 ? menu->moveItemsRightBy(kFullTurn - n) : menu->moveItemsLeftBy(kFullTurn - n);
}

// Runs when the carousel starts to move. The panel is hidden, not emptied; showSelectedLandUI
// rebuilds it and shows it again after the turn.
void UI_FullPopupBattle::hideSelectedLandUI(Node*) {
    hideHelpSimpleDesc();
    if (Node* panel = landPanel_.get())
        panel->setVisible(false);
    // The details are switched off on the whole carousel, so it does not matter which island was
    // in front.
    if (ExEllipseLoopingMenu* menu = loopingMenu_.get())
        for (Node* child : menu->children())
            showBaseLineInfoNode(mapOf(dynamic_cast<MenuItem*>(child)), false);
}

ExEllipseLoopingMenu* UI_FullPopupBattle::getLoopingMenu() const {
    return loopingMenu_.get();
}

// Gives the land and not the carousel index, or -1 when there is no carousel or nothing in front.
int UI_FullPopupBattle::getSelectedNewLandType() const {
    const ExEllipseLoopingMenu* menu = loopingMenu_.get();
    const MenuItem* front = menu ? menu->getSelectedItem() : nullptr;
    return front ? landOfCarouselIndex(front->tag(), landCount()) : -1;
}

void UI_FullPopupBattle::clearLandPanel() {
    // The countdown is stopped while regenTimeLabel_ still leads to the label; after the children
    // are removed and the reference is nulled it could not be reached this way.
    stopRefreshTimeForRegen();
    if (Node* panel = landPanel_.get())
        panel->removeAllChildren();
    actionButton_ = nullptr;
    entranceFeeNode_ = nullptr;
    regenNode_ = nullptr;
    regenTimeLabel_ = nullptr;
    regenLandType_ = kRegenNone;
    clearLandHelp();
    // Zeroed because the wave layout does not set them; the tutorial's pointers would otherwise
    // use the gauge of an earlier land.
    gaugeOrigin_ = {};
    troopScorePoint_ = {};
    gaugeWidth_ = 0;
}

// Builds the panel for the land in front. It runs on opening, after each turn of the carousel and
// on refreshes, and starts from an empty panel, so it can be called repeatedly.
void UI_FullPopupBattle::showSelectedLandUI(Node*) {
    hideHelpSimpleDesc();
    clearLandHelp();
    ExEllipseLoopingMenu* menu = loopingMenu_.get();
    MenuItem* front = menu ? menu->getSelectedItem() : nullptr;
    if (!front || !landPanel_)
        return;

    const int land = landOfCarouselIndex(front->tag(), landCount());
    // The panel for the 6th land needs the land to be on the carousel in that role, the tables,
    // and its setting switched on. Otherwise land 5 is treated like the rest and gets the attack
    // or the unlock panel.
    const bool sixthLandPanel = lastItemIsSixthLand() && land == kSixthLand && g_BaseTable && isOn(Setting::SixthLand);
    showBaseLineInfoNode(mapOf(front), true);

    // Must come before the three builders, which add to the panel without emptying it.
    clearLandPanel();
    if (sixthLandPanel)
        add6thLandUI(land);
    else if (OM_City* city = cityOfLand(land))
        addAttackLandUI(land, city);
    else
        addUnlockUI(land);

    landPanel_->setVisible(true);
    menu->resetMenuItemStatus();
    // The land is stored rather than the index, because the same index can mean another land when
    // the carousel's length changes.
    setPreferenceConfig(Preference::NewLand, land);
}

// --- The unlock and 6th-land panels ---

namespace {

// The frame of the two simple panels, with the land's description; returns the list box and the description.
std::pair<Node*, Node*> addSimplePanel(Node* panel, std::string_view title, MenuHandler help, int land) {
    Node* description = makeNode();
    ExLabelTTF* text =
        UI_Common::addLabel(description, baseTable().getCityTypeText(static_cast<CityType>(land), TextCol::Description),
                            kAnchorBottom, {scaled(kPanelWidth) / 2, scaled(kMargin)},
                            {.size = 20, .width = scaled(kPanelWidth - 2 * kMargin), .align = Align::Centre});
    // Full panel width whatever the text's length, and a margin above and below the text.
    description->setContentSize({scaled(kPanelWidth), (text ? heightOf(text) : 0) + 2 * scaled(kMargin)});

    // The panel grows with the description: a text 40 high makes 56 with its margins, and 166 + 56
    // = 222 before scaling. Rounding down keeps the height a whole number.
    const float height = std::floor(scaled(kPanelBase) + heightOf(description));
    UI_Common::addVerticalStretchingBox(panel, "ui_1Dpop_back", height);
    // Read after the stretched box is in, since bar and list are laid out from the panel's
    // resulting size.
    const Size box = panel->contentSize();
    UI_FullPopupTitleBar* bar = UI_FullPopupTitleBar::allocUI_FullPopupTitleBar(title, std::move(help), box.width);
    place(panel, bar, kAnchorTopLeft, {0, box.height});

    Node* list = makeNode();
    UI_Common::addFullPopupListBG(list, box.height - heightOf(bar) - 3 * scaled(kMargin));
    // Centred, with its top edge against the bottom of the title bar.
    place(panel, list, kAnchorBottomLeft,
          {(box.width - widthOf(list)) / 2, box.height - heightOf(bar) - heightOf(list)});
    // The description is returned without a parent. The caller must place it, as it stands above a
    // row or button whose height is known there.
    return {list, description};
}

} // namespace

void UI_FullPopupBattle::addUnlockUI(int land) {
    Node* panel = landPanel_.get();
    const OM_City* city = cityOfLand(land);
    // A city with a real id shows its own name, otherwise the table's name for the land.
    const std::string title =
        city && city->id != -1 ? city->name : baseTable().getCityTypeText(static_cast<CityType>(land), TextCol::Name);
    const auto [list, description] = addSimplePanel(panel, title, {this, &UI_FullPopup::selectorHelp}, land);

    Node* cost = makeNode();
    const Row design = baseTable().getBaseCityTypeInfo(static_cast<CityType>(land));
    // With -1 the land has no unlock item: the cost row stays empty, there is no Unlock button,
    // and the description moves down to the list's bottom edge.
    const int item = design ? design.getInt(CityTypeCol::UnlockItem) : -1;
    if (item != -1) {
        setTSlotValue(TSlot::UnlockCityType, land);
        setTSlotValue(TSlot::UnlockItem, item);
        const int need = design.getInt(CityTypeCol::UnlockItemCount);
        const int have = g_Country ? g_Country->getItemCount(item) : 0;
        const float middle = scaled(kCostHeight);
        Node* icon = UI_EquipmentCommon::addItemIcon(cost, item, kAnchorLeft, {0, middle}, kItemIconScale);
        const float iconRight = icon ? rightOf(icon) : 0;
        ExLabelTTF* label = UI_Common::addLabel(cost, formatText("%s: %d/%d", OM_Item::getItemName(item), have, need),
                                                kAnchorLeft, {iconRight + scaled(kMargin), middle}, {.size = 18});
        UI_Button* button = UI_Common::addNewButton(
            cost, "tButtonTextUnlock_NewLand", ButtonLook::Small, scaled(kButtonWidth), {this, &Popup::selectorUnlock},
            kAnchorLeft, {(label ? rightOf(label) : iconRight) + 3 * scaled(kMargin), middle},
            {.fontSize = 18, .tag = land});
        actionButton_ = button;
        if (button) {
            // Having exactly enough will do: with 5 needed, 5 enable the button and 4 leave it
            // disabled.
            button->setEnabled(have >= need);
            // The row ends at the button's right edge, so that it can be centred in the list.
            // Items are centred 36 up, so the row is 72 high before scaling.
            cost->setContentSize({rightOf(button), 2 * middle});
        }
    }
    place(list, cost, kAnchorBottom, {widthOf(list) / 2, 0});
    place(list, description, kAnchorBottom, {widthOf(list) / 2, heightOf(cost)});
    panel->setAnchor(kAnchorBottom);
    panel->setPosition({contentSize().width / 2, scaled(kPanelBottom)});
}

void UI_FullPopupBattle::add6thLandUI(int land) {
    Node* panel = landPanel_.get();
    const auto [list, description] = addSimplePanel(
        panel, baseTable().getCityTypeText(static_cast<CityType>(land), TextCol::Name), sixthLandTypeHelp(), land);
    UI_Button* enter = UI_Common::addNewButton(list, "tButtonTextEnter_NewLand", ButtonLook::Small,
                                               scaled(kButtonWidth), {this, &Popup::selectorGoto6thLand}, kAnchorBottom,
                                               {widthOf(list) / 2, 0}, {.fontSize = 18, .tag = land});
    // The description stands on the Enter button, or on the list's bottom edge if there is none.
    place(list, description, kAnchorBottom, {widthOf(list) / 2, enter ? heightOf(enter) : 0});
    panel->setAnchor(kAnchorBottom);
    panel->setPosition({contentSize().width / 2, scaled(kPanelBottom)});
}

// --- Actions ---

void UI_FullPopupBattle::selectorUnlock(Node* button) {
    GameScene* scene = g_GameScene;
    if (g_bNewTutorial && scene)
        hideMenu();
    const OM_City* current = currentCity();
    if (!g_Country || !current || !button)
        return;
    // With the tutorial setting off, both tutorial values go out as 0.
    const bool withTutorial = setting(Setting::NewTutorial) >= 1;
    // The values carry no names, so their order is the message: country, land to unlock, current
    // city, tutorial, tutorial step.
    const SFSArray body{Long(g_Country->id), Int(button->tag()), Long(current->id),
                        Int(withTutorial ? g_nCurrentTutorialID : 0), Int(withTutorial ? g_nCurrentTutorialStep : 0)};
    if (scene)
        send("city.new.unlock", MsgFlags::Busy, body);
}

void UI_FullPopupBattle::selectorEnter(Node* button) {
    // The tag is the land, and the city is looked up at the moment of the tap.
    OM_City* city = button ? cityOfLand(button->tag()) : nullptr;
    if (!city)
        return;
    const OM_City* current = currentCity();
    if (g_GameScene) {
        // The level check comes before the popup is left, so a refused visit changes nothing on
        // screen. The player's current city needs no check.
        if (city != current && !::checkVisitCityMaxHeroLevel(city))
            return;
        ::setMonsterRegeion();
        ::selectorHome(false);
    }
    // The player is in this city already, so going home was enough and no request is sent.
    if (city == current)
        return;
    ::checkLocalNotificationForDefenseTowerStatus();
    ::hideFullPopupBattle();
    sendForCountry("city.info.general", MsgFlags::Busy, {Long(city->id)});
}

void UI_FullPopupBattle::selectorAttackNewLand(Node* button) {
    GameScene* scene = g_GameScene;
    if (!scene || !button || !::checkHeroCountIsNonZero())
        return;
    const int land = button->tag();
    OM_City* city = cityOfLand(land);
    // The hero-level check is left out for the current city and for a land without a city.
    if (city && city != currentCity() && !::checkAttackNewLandMaxHeroLevel(city))
        return;
    // When the guide for this land is shown, the tap ends here and no attack begins.
    if (land == getDragonLandCityType() && showNewGuide(NewGuideId::DragonLandAttack))
        return;
    goAheadAttackNewLand(land);
}

// The land goes into slot 28 here too, so that the battle's answers never name the land of an earlier panel.
void UI_FullPopupBattle::goAheadAttackNewLand(int cityType) {
    // The battle is recorded on the city that attacks, the current one, and not on the city of the
    // attacked land.
    OM_City* current = currentCity();
    if (!g_Country || !current)
        return;
    current->setBattleInfoWithTargetSlot(BattleKind::NewLand, static_cast<CityType>(cityType));
    // The land's state is copied into slots before the hero popup opens, so it is in place for
    // whatever that popup leads to.
    const LandInfo info = getNewLandInfo(cityType);
    setTSlotValue(TSlot::NewLandLocked, info.locked);
    setTSlotValue(TSlot::NewLandCleared, info.cleared);
    setTSlotValue(TSlot::NewLandStage, info.areaLevel);
    setTSlotValue(TSlot::NewLandThreat, info.threat);
    setTSlotValue(TSlot::UnlockCityType, cityType);
    ::showFullPopupManageHeroFromBattle(static_cast<BattlePage>(current->battleTargetType));
}

// Sends the request and opens nothing itself.
void UI_FullPopupBattle::selectorGoto6thLand(Node*) {
    requestCountryInfoC6(MsgFlags::Busy);
}

// --- The regrowth countdown ---

void UI_FullPopupBattle::startRefreshTimeForRegen() {
    // Stops an earlier countdown first, so that two do not tick on one label.
    stopRefreshTimeForRegen();
    if (!g_BaseTable || setting(Setting::MonsterRegen) <= 0)
        return;
    // Reset on every start, since refreshRemainTime returns at once while the flag is set.
    regenFinished_ = false;
    // The action runs on the label itself, so it ends with the label when the panel is cleared.
    // The first refresh comes at once and then one each half second.
    if (UI_RemainTime* label = regenTimeLabel_.get())
        label->runAction(
            repeatForever(sequence(call(this, &Popup::refreshRemainTime), delay(static_cast<float>(kRegenTick)))));
}

void UI_FullPopupBattle::stopRefreshTimeForRegen() {
    if (UI_RemainTime* label = regenTimeLabel_.get())
        label->stopAllActions();
}

// True when the monsters have nothing more to regrow: the city outdoes the wave, or the last wave is full.
bool UI_FullPopupBattle::finishesRegen(const OM_City& city, Row row) const {
    if (!row)
        return false;
    const int score = city.land.score;
    // An equal score is enough: 300 in the table and 300 in the city count as finished.
    if (row.getInt(CityMonsterCol::Score) <= score)
        return true;
    const int full = row.getInt(CityMonsterCol::Line0Count) + row.getInt(CityMonsterCol::Line1Count) +
                     row.getInt(CityMonsterCol::Line1Count + CityMonsterCol::LineStride) +
                     row.getInt(CityMonsterCol::Line1Count + 2 * CityMonsterCol::LineStride);
    int lines = 0;
    for (int count : city.land.monsterCounts)
        lines += count;
    if (lines != full)
        return false;
    const int wave = city.land.monsterStage;
    if (wave == kLastWave)
        return true;
    // Reached when the lines are complete but a later wave remains. At stage 40 the row for 60 is
    // read, and regrowth is over if the city's score already reaches that wave's. A missing row
    // counts as not finished.
    const Row next = baseTable().getBaseCityMonsterInfo(city.cityType, wave + kWaveStep);
    return next && next.getInt(CityMonsterCol::Score) <= score;
}

void UI_FullPopupBattle::refreshRemainTime(Node*) {
    // The tick does nothing after regrowth has ended or when the panel shows no countdown.
    if (!g_Country || regenFinished_ || regenLandType_ == kRegenNone)
        return;
    const OM_City* city = cityOfLand(regenLandType_);
    if (!city || city->land.cleared || city->cityType == CityType::Home || city->cityType == CityType::Land6 ||
        !city->land.regenTime)
        return;
    const std::int64_t remaining = city->land.regenTime->getRemainTime(false, true);
    UI_RemainTime* label = regenTimeLabel_.get();
    if (label)
        label->setTime(remaining);

    const Row row = baseTable().getBaseCityMonsterInfo(city->cityType, city->land.monsterStage);
    if (finishesRegen(*city, row)) {
        // Set along with stopping the action, so that a direct call cannot bring the box back
        // either.
        regenFinished_ = true;
        stopRefreshTimeForRegen();
        // The help button sits in the box that is about to be hidden, so its focus sprite is taken
        // off first.
        if (auto* help = dynamic_cast<ExMenuItem*>(regenHelpButton_.get()))
            help->removeFocusSprite();
        if (Node* node = regenNode_.get())
            node->setVisible(false);
        return;
    }
    // Undoes an earlier hiding once the monsters grow again.
    if (Node* node = regenNode_.get())
        node->setVisible(true);
    if (!label)
        return;
    // With a warning time of 60, 61 seconds are white and 60 red. A warning time of 0 or less
    // turns the red off, and without a table row the colour stays as it was.
    if (regenWarningSeconds_ <= 0 || remaining > regenWarningSeconds_)
        label->setColor(kWhite);
    else if (row)
        label->setColor(kRegenWarning);
}

// --- Refreshes from outside ---

void UI_FullPopupBattle::refreshNewLandMenuFullPopupBattle() {
    // Replaces the carousel and keeps the same item in front. The index must be read before the
    // old carousel is removed.
    ExEllipseLoopingMenu* old = loopingMenu_.get();
    const MenuItem* front = old ? old->getSelectedItem() : nullptr;
    const int index = front ? front->tag() : 0;
    if (old)
        old->removeFromParent();
    ExEllipseLoopingMenu* menu =
        makeLoopingMenuForNewLand(this, {this, &Popup::selectorSelChangeLand}, {this, &Popup::hideSelectedLandUI},
                                  {this, &Popup::showSelectedLandUI}, 1, index);
    addChild(menu);
    loopingMenu_ = menu;
    // Turns by what separates the front angle from the item's place. If the item stands in front
    // already, the difference is 0 and nothing moves.
    initLoopingMenuPosition(kFront, menu->getPositionByDegree(index));
    showSelectedLandUI(nullptr);
}

void UI_FullPopupBattle::refreshNewLandMonsterInfo(int cityType) {
    // regenLandType_ is set along with a countdown, so news about a land other than the one
    // counting down changes nothing here.
    if (cityType == regenLandType_)
        refreshMonsterInfoFullPopupBattle();
}

// The dungeons' frames show only what the tables say; the lands' monsters change with every answer about them.
void UI_FullPopupBattle::refreshMonsterInfoFullPopupBattle() {
    if (page_ != BattlePage::NewLands || !landPanel_ || !g_Country)
        return;
    // Rebuilds the panel first, then brings the map of the island in front into line with the same
    // city.
    showSelectedLandUI(nullptr);
    ExEllipseLoopingMenu* menu = loopingMenu_.get();
    MenuItem* front = menu ? menu->getSelectedItem() : nullptr;
    Node* map = mapOf(front);
    const OM_City* city = front ? cityOfLand(landOfCarouselIndex(front->tag(), landCount())) : nullptr;
    if (!map || !city)
        return;
    // Limited in the same way as on the panel, so map and panel speak of the same threat: 130
    // counts as 100.
    const int threat = city->cityType == CityType::Home ? 0 : std::min(city->threat, 100);
    ::selBaseLineForNewLandUI(map, getBaseLineIndexForNewLandUI(threat));
}

void UI_FullPopupBattle::selBaseLineForNewLandUI(int index) {
    ExEllipseLoopingMenu* menu = loopingMenu_.get();
    Node* map = mapOf(menu ? menu->getSelectedItem() : nullptr);
    // A map for which isAniControlTroop holds is left as it is.
    if (map && !isAniControlTroop(map))
        ::selBaseLineForNewLandUI(map, index);
}

// Returns the help button under the touch, or null. The carousel's touch test relies on it, so
// both references must be dropped whenever the panel goes, which clearLandHelp does.
Node* UI_FullPopupBattle::checkMenuItem(const Touch& touch) const {
    for (Node* button : {regenHelpButton_.get(), levelHelpButton_.get()})
        if (button && button->containsWorldPoint(touch.location))
            return button;
    return nullptr;
}

// --- Where the tutorial points ---

Point UI_FullPopupBattle::getFocusBattleNewLandEntranceFeePosition() const {
    const Node* fee = entranceFeeNode_.get();
    // The point is the fee's top centre. widthOf gives the scaled width while toWorld expects the
    // node's own units, so it is divided by the scale: 50 wide at 0.5 gives 50 / 2 / 0.5 = 50. The
    // lower bound avoids dividing by zero.
    return fee ? fee->toWorld({widthOf(fee) / 2 / std::max(0.01f, fee->scaleX()), fee->contentSize().height}) : Point{};
}

Point UI_FullPopupBattle::getFocusBattleNewLandLevelTroopScorePosition() const {
    const Node* panel = landPanel_.get();
    // Half of one fifth of the gauge, shifted by 60 scaled units: a width of 714 adds 71.4.
    return panel ? panel->toWorld({gaugeOrigin_.x + scaled(60) + static_cast<float>(gaugeWidth_) / 5 / 2,
                                   gaugeOrigin_.y - scaled(40)})
                 : Point{};
}

Point UI_FullPopupBattle::getFocusBattleNewLandTroopScorePosition() const {
    const Node* panel = landPanel_.get();
    // With no threat left the point is zero, and this gives the panel's lower left corner.
    return panel ? panel->toWorld(troopScorePoint_) : Point{};
}

Point UI_FullPopupBattle::getFocusBattleNewLandMyScorePosition() const {
    const Node* panel = landPanel_.get();
    return panel ? panel->toWorld({gaugeOrigin_.x + scaled(30), gaugeOrigin_.y}) : Point{};
}

Point UI_FullPopupBattle::getFocusBattleNewLandAttackButtonPosition() const {
    const UI_Button* button = actionButton_.get();
    if (!button)
        return {};
    // Besides giving the position, this stores the button's selected picture in the tutorial's
    // global, so the call has an effect even if its result is ignored.
    if (const ExMenuItemSprite* item = button->getMenuItemSprite())
        g_uiFocusBtnForNewTutorial = item->getSelectedImage();
    return button->toWorld({button->contentSize().width / 2, button->contentSize().height});
}

Point UI_FullPopupBattle::getFocusBattleNewLandThreatOfMonsterPosition() const {
    const Node* panel = landPanel_.get();
    // A little inside the gauge's right end, 30 scaled units from it.
    return panel ? panel->toWorld({gaugeOrigin_.x + static_cast<float>(gaugeWidth_) - scaled(30), gaugeOrigin_.y})
                 : Point{};
}

Point UI_FullPopupBattle::getFocusBattleNewLandRedRegionPosition() const {
    const ExEllipseLoopingMenu* menu = loopingMenu_.get();
    const MenuItem* front = menu ? menu->getSelectedItem() : nullptr;
    if (!front)
        return {};
    const Size size = front->contentSize();
    return front->toWorld({size.width - scaled(30), size.height / 2 + scaled(30)});
}

Size UI_FullPopupBattle::getFocusBattleNewLandAttackButtonSize() const {
    const UI_Button* button = actionButton_.get();
    // A disabled button counts as no button and gives an empty size, as when the fee cannot be
    // paid.
    return button && button->isEnabled() ? button->contentSize() : Size{};
}
