/*
 * Lays out the equipment page, with the hero's worn gear on the left and the inventory list on the
 * right, and handles the taps that put pieces on or take them off. A tap on a piece opens an
 * information popup held in info_, and the equip and unequip handlers read the piece from it, so
 * it has to be open when they run. Single pieces go out as a "hero.equip" request and the rented
 * set through sendRentalEquipHero. heroHoldsRental decides between the two ways, and refresh
 * rebuilds both sides for the hero it is given.
 */
#include "screens/heroes/UI_SetEquipContents.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentRental.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/Script.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_EquipmentOfHero.h"
#include "screens/heroes/UI_NewHeroEquip.h"
#include "screens/quests/QuestDoor.h"
#include "screens/shared/gear/UI_BlacksmithInvenListContents.h"
#include "screens/shared/gear/UI_EquipmentBoxes.h"
#include "screens/shared/popups/UI_EquipmentInfoPopup.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/icons/UI_EquipmentIcon.h"

namespace {

using Page = UI_SetEquipContents;

constexpr float kPageWidth = 894;
constexpr float kInfoOverlap = 60;
constexpr float kScreenMargin = 16;
constexpr int kErrorHeroLevel = 27;
constexpr int kErrorInventoryFull = 25;
constexpr int kGuideSeen = 12;
constexpr int kGuideOffered = 11;
constexpr int kFocusKind = 3;

// Time left on the set is enough to keep the offer, even when the best hero's level has passed the
// range that isRentalOffered checks.
bool rentalOffered() {
    return g_Country && isOn(Setting::EquipmentRental) && g_Country->isValidEquipmentRental() &&
           (g_Country->getRemainTimeForEquipExperience() > 0 || UI_SetEquipContents::isRentalOffered());
}

} // namespace

// The level of the kingdom's best hero opens the offer and, past a point, closes it again.
bool UI_SetEquipContents::isRentalOffered() {
    if (!g_Country)
        return false;
    const int level = g_Country->maxHeroLevel;
    // The start level is included and the end level is not: with 10 and 20, the levels 10 to 19
    // qualify. Within the range, either a rental status other than None or the unlock is still
    // needed.
    return level >= setting(Setting::RentalStartHeroLevel) && level < setting(Setting::RentalGuideEndHeroLevel) &&
           (g_Country->getEquipmentRentalStatus() != RentalStatus::None || isUnlockEquipExperience());
}

// --- The hero side ---

UI_SetEquipContents_Hero* UI_SetEquipContents_Hero::allocUI_SetEquipContents_Hero(OM_HeroOfCity* hero, Size size,
                                                                                  Node* target,
                                                                                  MenuHandler itemSelector,
                                                                                  MenuHandler emptySlotSelector) {
    return makeInit(&UI_SetEquipContents_Hero::initUI_SetEquipContents_Hero, hero, size, target,
                    std::move(itemSelector), std::move(emptySlotSelector));
}

void UI_SetEquipContents_Hero::initUI_SetEquipContents_Hero(OM_HeroOfCity* hero, Size size, Node* target,
                                                            MenuHandler itemSelector, MenuHandler emptySlotSelector) {
    // Stored before refresh, which hands the target and both handlers to the equipment view each
    // time it is built.
    target_ = target;
    itemSelector_ = std::move(itemSelector);
    emptySlotSelector_ = std::move(emptySlotSelector);
    setContentSize(size);
    refresh(hero);
}

void UI_SetEquipContents_Hero::refresh(OM_HeroOfCity* hero) {
    hero_ = hero;
    const Size size = contentSize();
    // The cast leaves view_ null when setEquipPage returns some other kind of node.
    view_ = dynamic_cast<UI_EquipmentOfHero*>(UI_NewHeroEquip::setEquipPage(
        hero, &nameLabel_, size.width, size.height, this, target_.get(), itemSelector_, emptySlotSelector_));
}

UI_EquipmentOfHero* UI_SetEquipContents_Hero::getEquipmentView() const {
    return view_.get();
}

void UI_SetEquipContents_Hero::refreshHeroName(std::int64_t heroId) {
    // News about another hero is ignored. The name is shown without its bars, so "Sir|Robin" reads
    // "SirRobin".
    if (hero_ && hero_->id == heroId && nameLabel_)
        nameLabel_->setText(replaceAll(hero_->getName(), "|", ""));
}

void UI_SetEquipContents_Hero::setSelectedEffect(Node* item) {
    callIf(view_, &UI_EquipmentOfHero::setSelectedEffect, item);
}

void UI_SetEquipContents_Hero::unselectedEffect() {
    callIf(view_, &UI_EquipmentOfHero::unselectedEffect);
}

// --- The page ---

Page* UI_SetEquipContents::allocUI_SetEquipContents(float height, float heroWidth, OM_HeroOfCity* hero) {
    return makeInit(&Page::initUI_SetEquipContents, height, heroWidth, hero);
}

void UI_SetEquipContents::initUI_SetEquipContents(float height, float heroWidth, OM_HeroOfCity* hero) {
    hero_ = hero;
    auto* side = UI_SetEquipContents_Hero::allocUI_SetEquipContents_Hero(hero, {heroWidth, height}, this,
                                                                         {this, &Page::selectEquipment}, {});
    // heroSide_ must be set before addEquipExperienceButton, which puts its button on that side
    // and does nothing without it.
    heroSide_ = place(this, side, kAnchorBottomLeft, {}, 0);
    addEquipExperienceButton();
    auto* divider = UI_Common::addFullPopupVerticalDivider(this, height);
    divider->setPosition({heroWidth, 0});
    // The list takes whatever the hero side and the divider leave: with a hero side of 400 and a
    // divider of 4, it starts at 404 and is 490 wide.
    const float x1 = heroWidth + widthOf(divider);
    auto* list = UI_BlacksmithInvenListContents::allocUI_BlacksmithInvenListContents(
        static_cast<unsigned>(height), kPageWidth - x1, UI_BlacksmithInvenListContents::Inventory,
        InvenOwner::HeroEquipment, {this, &Page::selectInventoryEquipment}, {this, &Page::removeEquipmentInfo}, hero);
    inventory_ = place(this, list, kAnchorBottomLeft, {x1, 0}, 0);
    setContentSize({kPageWidth, height});
}

void UI_SetEquipContents::refresh(OM_HeroOfCity* hero) {
    hero_ = hero;
    // The popup goes first, since its piece and handlers belong to what was shown before. The
    // rental button comes last, once the hero side has been rebuilt for the new hero.
    removeEquipmentInfo();
    callIf(inventory_, &UI_BlacksmithInvenListContents::refreshAll, hero);
    callIf(heroSide_, &UI_SetEquipContents_Hero::refresh, hero);
    addEquipExperienceButton();
}

void UI_SetEquipContents::refreshHeroName(std::int64_t heroId) {
    callIf(heroSide_, &UI_SetEquipContents_Hero::refreshHeroName, heroId);
}

// A hero is the rental's only while it runs; without a hero, nobody is.
bool UI_SetEquipContents::heroHoldsRental() const {
    return hero_ && UI_EquipmentOfHero::rentalHeroId() == hero_->id;
}

// --- Information ---

void UI_SetEquipContents::removeEquipmentInfo() {
    if (UI_EquipmentInfoPopup* info = info_.get()) {
        // The popup's own closing may already have detached it, so the parent is checked before it
        // is removed.
        info->selectCloseButton();
        if (info->parent())
            info->removeFromParent();
    }
    info_ = nullptr;
}

// Used as the popups' close handler: unlike removeEquipmentInfo alone, it also takes the selection
// mark off the hero side.
void UI_SetEquipContents::selectCloseEquipmentInfo() {
    removeEquipmentInfo();
    callIf(heroSide_, &UI_SetEquipContents_Hero::unselectedEffect);
}

void UI_SetEquipContents::placeInfo(UI_EquipmentInfoPopup* info, bool overInventory) {
    if (!info)
        return;
    // The page is measured at scale 1, so that a distance in world coordinates can be used
    // directly as a shift in the page's own, and its real scale is put back at the end. The popup
    // is added before it is measured, because its world position depends on its parent.
    const float scale = this->scale();
    setScale(1);
    if (overInventory) {
        info->setAnchor({1, 0});
        info->setPosition({kPageWidth + kInfoOverlap, 0});
        addChild(info, 1);
        // With a window 1024 wide the limit is 1008, so a popup whose right edge falls at 1030
        // moves 22 to the left.
        const float right = info->toWorld({info->contentWidth(), 0}).x;
        const float limit = director().windowSize().width - kScreenMargin;
        if (right > limit)
            info->setPosition(info->position() - Point{right - limit, 0});
    } else {
        info->setAnchor({0, 0});
        info->setPosition({-kInfoOverlap, 0});
        addChild(info, 1);
        // The popup starts 60 outside the page; if that puts its left edge at -10 on the screen,
        // it moves 10 to the right.
        const float left = info->toWorld({0, 0}).x;
        if (left < 0)
            info->setPosition(info->position() + Point{-left, 0});
    }
    setScale(scale);
    info_ = info;
}

void UI_SetEquipContents::selectEquipment(Node* item) {
    if (item)
        showEquipmentInfoForSetEquip(item, buttonInfoOf<UI_EquipmentIcon>(item), false);
}

void UI_SetEquipContents::showEquipmentInfoForSetEquip(Node* item, UI_EquipmentIcon* icon, bool mark) {
    if (!item || !icon)
        return;
    // The earlier popup is removed first, so info_ never has to stand for two.
    removeEquipmentInfo();
    UI_EquipmentOfHero* view = callIf(heroSide_, &UI_SetEquipContents_Hero::getEquipmentView);
    if (mark || view)
        callIf(heroSide_, &UI_SetEquipContents_Hero::setSelectedEffect, item);
    UI_EquipmentInfoPopup* info = nullptr;
    // While the hero wears the rented set, the item's tag is the key into the rental table, and
    // the popup is built from that row instead of an OM_Equipment.
    if (heroHoldsRental()) {
        info = UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopupWithRentalEquip(
            baseTable().getBaseEquipmentRental(item->tag()), "tButtonTextUnequip",
            {this, &Page::selectUnequipEquipment}, {this, &Page::selectCloseEquipmentInfo}, view);
    } else {
        info = UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopup(
            icon->getEquipmentInfo(), "tButtonTextUnequip", {this, &Page::selectUnequipEquipment},
            {this, &Page::selectCloseEquipmentInfo}, view, hero_.get());
    }
    placeInfo(info, true);
}

void UI_SetEquipContents::selectInventoryEquipment(Node* item) {
    auto* icon = buttonInfoOf<UI_EquipmentIcon>(item);
    if (!item || !icon)
        return;
    // The hero side's mark is cleared before the inventory box gets its own, so that one selection
    // shows on the page.
    removeEquipmentInfo();
    callIf(heroSide_, &UI_SetEquipContents_Hero::unselectedEffect);
    callIf(dynamic_cast<UI_EquipmentBoxBase*>(icon->parent()), &UI_EquipmentBoxBase::setSelectedEffect, item);
    OM_Equipment* piece = icon->getEquipmentInfo();
    // A rented piece shows its information alone; its wearer must be the rental's, and there must be one.
    const OM_HeroOfCity* wearer = icon->getOwnerHeroInfo();
    const std::int64_t rentalHero = UI_EquipmentOfHero::rentalHeroId();
    UI_EquipmentInfoPopup* info = nullptr;
    if (wearer && rentalHero != -1 && wearer->id == rentalHero && !piece) {
        info = UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopupWithRentalEquip(
            baseTable().getBaseEquipmentRental(item->tag()), std::nullopt, {}, {this, &Page::selectCloseEquipmentInfo},
            nullptr);
    } else if (piece) {
        // A piece this hero already wears gets an empty equip handler; one worn by another hero
        // can still be taken over.
        const bool worn = hero_ && piece->wearerId == hero_->id;
        info = UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopup(
            piece, "tButtonTextEquip", worn ? MenuHandler{} : MenuHandler{this, &Page::selectEquipEquipment},
            {this, &Page::selectCloseEquipmentInfo}, nullptr, hero_.get());
    }
    // When neither case applied, info is null and placeInfo returns at once, leaving the page
    // without a popup.
    placeInfo(info, false);
}

// --- Taking off and putting on ---

bool UI_SetEquipContents::checkOverflowHeroLDS_AfterUnequip(std::int64_t equipmentId, const OM_HeroOfCity* hero) {
    // Compares the command the hero has without the piece with what the troops need: 900 against
    // 1000 is an overflow, 1000 against 1000 is not. Without a hero there is none.
    return hero && hero->getCMD(equipmentId) < hero->getSumOfTroopsCmd();
}

bool UI_SetEquipContents::checkOverflowDragonCommand_AfterUnequip(std::int64_t equipmentId, const OM_HeroOfCity* hero) {
    // The same test for dragon lines: 2 assignable without the piece and 3 assigned is an
    // overflow.
    return hero && hero->getDragonAssignableLineCount(equipmentId) < hero->getDragonAssignedLineCount();
}

// An id of -1 means no piece: (id, -1) takes off, (-1, id) puts on, and two ids swap. Outside the
// tutorial its id and step are sent as 0.
void UI_SetEquipContents::sendEquip(std::int64_t takeOff, std::int64_t putOn) {
    OM_HeroOfCity* hero = hero_.get();
    if (!hero)
        return;
    const bool tutorial = setting(Setting::NewTutorial) > 0;
    sendForCity("hero.equip", MsgFlags::Busy,
                {Long(takeOff), Long(putOn), Long(hero->id), Int(tutorial ? g_nCurrentTutorialID : 0),
                 Int(tutorial ? g_nCurrentTutorialStep : 0)});
}

void UI_SetEquipContents::selectUnequipEquipment(Node* /*item*/) {
    // Asked before the piece is read, because the rented set comes off as a whole and its popup
    // was built without an OM_Equipment.
    if (heroHoldsRental()) {
        showQuestion(getStringForIPhone("tConfirmMsgUnequipForExperienceSet"),
                     {this, &Page::goAheadUnequipExperienceSet});
        return;
    }
    const OM_Equipment* piece = info_ ? info_->getEquipmentInfo() : nullptr;
    const OM_City* city = cityOnScreen();
    if (!piece || !city)
        return;
    // The piece needs a free place in the inventory: 50 of 50 is refused, 49 of 50 passes.
    if (city->getInventoryEquipmentCount() >= city->equipmentCapacity)
        return showAlert(getErrorMsg(kErrorInventoryFull));
    if (checkOverflowHeroLDS_AfterUnequip(piece->id, hero_.get()))
        return showAlert(getStringForIPhone("tError_Unequip_LDS_Overflow"));
    if (checkOverflowDragonCommand_AfterUnequip(piece->id, hero_.get()))
        return showAlert(getStringForIPhone_DBFirst("tError_Unequip_DragonCommand_Overflow"));
    sendEquip(piece->id, -1);
}

void UI_SetEquipContents::selectEquipEquipment(Node* sender) {
    if (g_bNewTutorial)
        hideMenu();
    const OM_Equipment* piece = info_ ? info_->getEquipmentInfo() : nullptr;
    OM_HeroOfCity* hero = hero_.get();
    const OM_City* city = currentCity();
    bool sent = false;
    // The lambda gives every refusal a single way out, so that the tutorial's fallback below runs
    // whenever no request was sent. The question about the rented set counts as not sent too.
    [&] {
        if (!piece || !hero || !city)
            return;
        // An equal level is enough: a level 10 hero may wear a level 10 piece.
        if (hero->getLevel() < piece->getLevel())
            return showAlert(getErrorMsg(kErrorHeroLevel));
        if (piece->wearerId == hero->id)
            return removeEquipmentInfo();
        // Taking the piece from another hero lowers that hero's command, so the other hero's
        // troops and dragon lines are checked, not this one's.
        if (const OM_HeroOfCity* other = piece->isWorn() ? city->getHeroOfCity(piece->wearerId) : nullptr) {
            if (checkOverflowHeroLDS_AfterUnequip(piece->id, other))
                return showAlert(getStringForIPhone("tError_ChangeEquipe_LDS_Overflow"));
            if (checkOverflowDragonCommand_AfterUnequip(piece->id, other))
                return showAlert(getStringForIPhone_DBFirst("tError_ChangeEquip_DragonCommand_Overflow"));
        }
        // A piece of the same category has to come off and needs a free place in the inventory.
        // The overflow tests leave out only the old piece and do not count what the new one would
        // add.
        const OM_Equipment* worn = UI_EquipmentCommon::getEquippedWithCategory(piece->getEquipmentCategory(), hero);
        if (worn) {
            if (city->getInventoryEquipmentCount() >= city->equipmentCapacity)
                return showAlert(getErrorMsg(kErrorInventoryFull));
            if (checkOverflowHeroLDS_AfterUnequip(worn->id, hero))
                return showAlert(getStringForIPhone("tError_ChangeEquipe_LDS_Overflow"));
            if (checkOverflowDragonCommand_AfterUnequip(worn->id, hero))
                return showAlert(getStringForIPhone_DBFirst("tError_ChangeEquip_DragonCommand_Overflow"));
        }
        // A hero in the rented set must confirm first; goAheadEquipInsteadOfExperienceSet then
        // sends the request.
        if (!heroHoldsRental()) {
            sendEquip(worn ? worn->id : -1, piece->id);
            sent = true;
            return;
        }
        showQuestion(formatText(getStringForIPhone("tConfirmMsgEquipWhenHeroEquipExperienceSet"), hero->getName(),
                                piece->getEquipmentName()),
                     {this, &Page::goAheadEquipInsteadOfExperienceSet}, {.info = sender});
    }();
    if (!sent && g_bNewTutorial)
        exceptionTuto();
}

void UI_SetEquipContents::goAheadEquipInsteadOfExperienceSet(Node* /*sender*/) {
    hideAlert();
    // The piece is read again from the popup, which has stayed open under the question, so the
    // popup is removed only after the request. Nothing is named to take off, since the rented set
    // has no piece id here.
    const OM_Equipment* piece = info_ ? info_->getEquipmentInfo() : nullptr;
    if (piece && currentCity() && hero_)
        sendForCity("hero.equip", MsgFlags::Busy, {Long(-1), Long(piece->id), Long(hero_->id), Int(0), Int(0)});
    removeEquipmentInfo();
}

// --- The rented set ---

void UI_SetEquipContents::addEquipExperienceButton() {
    UI_SetEquipContents_Hero* side = heroSide_.get();
    if (!side || !hero_)
        return;
    // Removing the old button by its tag lets this run after each refresh without stacking
    // buttons, and takes the button away once the offer has ended.
    side->removeChildByTag(kRentalButtonTag);
    if (!rentalOffered())
        return;
    // Languages with longer texts get a wider button and a smaller font.
    const bool normal = g_bLanguageLengthStyleIsNormal;
    const float width = normal ? 186 : 200;
    const ButtonOptions options{.fontSize = normal ? 18 : 16, .tag = kRentalButtonTag};
    if (heroHoldsRental()) {
        UI_Common::addNewButton(side, "tButtonTextUnequip", ButtonLook::Small, width,
                                {this, &Page::selectorUpEquipExperience}, {1, 0}, {widthOf(side) - 32, 32}, options);
        return;
    }
    UI_Button* button =
        UI_Common::addNewButton(side, "tButtonTextEquipExperience", ButtonLook::Small, width,
                                {this, &Page::selectorShowEquipExperience}, {1, 0}, {widthOf(side) - 16, 32}, options);
    // The mark needs the level range as well as the unseen guide, so a button kept only by the
    // set's remaining time carries none.
    if (button && getPreferenceConfig(Preference::EquipmentGuide) == kGuideOffered && isRentalOffered())
        addNewQuestMark(button, kAnchorLeft, {-10, heightOf(button) - 6});
}

void UI_SetEquipContents::selectorShowEquipExperience() {
    if (!hero_)
        return;
    // Written before the badge is refreshed, so that the badge can already take the new state into
    // account.
    setPreferenceConfig(Preference::EquipmentGuide, kGuideSeen);
    refreshNewHeroesBadge();
    showConfirmForEquipRental(hero_.get());
}

void UI_SetEquipContents::selectorUpEquipExperience() {
    showQuestion(getStringForIPhone("tConfirmMsgUnequipForExperienceSet"), {this, &Page::goAheadUnequipExperienceSet});
}

// Answers the question from both the rental button and the popup's unequip button; a null hero
// stands for nobody wearing the set.
void UI_SetEquipContents::goAheadUnequipExperienceSet() {
    hideAlert();
    removeEquipmentInfo();
    sendRentalEquipHero(nullptr);
}

// --- The tutorial ---

void UI_SetEquipContents::selectEquipForNewTutorial(Node* target, NodeCallback done) {
    if (!g_bNewTutorial)
        return;
    // The callback is kept until the last step. The focus leads to step 1, which picks the first
    // inventory slot, and step 2 calls back after a further pause.
    tutorialTarget_ = target;
    tutorialDone_ = std::move(done);
    hideFocus();
    showAFocus(kFocusKind, std::string("F76"), {this, &Page::actionForNewTutorialStep1});
}

void UI_SetEquipContents::actionForNewTutorialStep1() {
    if (!g_bNewTutorial)
        return;
    hideFocus();
    callIf(inventory_, &UI_BlacksmithInvenListContents::selectEquipSlot, 0);
    // The pause comes between the slot's selection and the next step. Step 2 asks for the tutorial
    // again, as it may have ended in the meantime.
    runAction(sequence(delay(0.2f), call(this, &Page::actionForNewTutorialStep2)));
}

void UI_SetEquipContents::actionForNewTutorialStep2() {
    if (!g_bNewTutorial)
        return;
    hideFocus();
    // The callback runs 0.2 seconds after this step, so about 0.4 seconds after the slot was
    // selected.
    runAction(sequence(delay(0.2f), call(tutorialDone_)));
}

// --- Focus points and clipping ---

Point UI_SetEquipContents::getFocusEquipButtonOfEquipDetailPosition() const {
    return callIf(info_, &UI_EquipmentInfoPopup::getFocusEquipButtonOfEquipDetailPosition);
}

Size UI_SetEquipContents::getFocusEquipButtonOfEquipDetailSize() const {
    return callIf(info_, &UI_EquipmentInfoPopup::getFocusEquipButtonOfEquipDetailSize);
}

Point UI_SetEquipContents::getFocusEquipSlotPosition() const {
    return callIf(inventory_, &UI_BlacksmithInvenListContents::getFocusEquipSlotPosition);
}

Size UI_SetEquipContents::getFocusEquipSlotSize() const {
    return callIf(inventory_, &UI_BlacksmithInvenListContents::getFocusEquipSlotSize);
}

void UI_SetEquipContents::moveClippingRect(Point offset) {
    // Only the inventory list is told of the shift; the hero side gets nothing.
    callIf(inventory_, &UI_BlacksmithInvenListContents::moveClippingRect, offset);
}
