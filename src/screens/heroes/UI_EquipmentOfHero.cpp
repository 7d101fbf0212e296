/*
 * Draws a hero's five equipment slots over a back picture, filled with the hero's own pieces or
 * with the rented set. The init method stores the handlers and calls setPage, which clears the
 * node and builds the slots anew. In the player's own city a menu takes the taps to the stored
 * handlers; on a visit there is no menu, and pieces can get help buttons instead. The focus
 * getters at the end rely on the selection frame that setPage adds.
 */
#include "screens/heroes/UI_EquipmentOfHero.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentRental.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/shared/gear/EquipmentActions.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItemSprite.h"

namespace {

constexpr float kBackScale = 0.95f;
constexpr float kRowGap = 30;
constexpr float kTopGap = 8;
constexpr int kCategories = 5;
constexpr std::string_view kSlotFrame = "ui_Full_hero_equip_itemBox.png";

} // namespace

UI_EquipmentOfHero* UI_EquipmentOfHero::allocUI_EquipmentOfHero(OM_HeroOfCity* hero, Node* target,
                                                                MenuHandler itemSelector,
                                                                MenuHandler emptySlotSelector) {
    return makeInit(&UI_EquipmentOfHero::initUI_EquipmentOfHero, hero, target, std::move(itemSelector),
                    std::move(emptySlotSelector));
}

void UI_EquipmentOfHero::initUI_EquipmentOfHero(OM_HeroOfCity* hero, Node* target, MenuHandler itemSelector,
                                                MenuHandler emptySlotSelector) {
    // Kept as members because setPage makes its menu items from them at each rebuild.
    target_ = target;
    itemSelector_ = std::move(itemSelector);
    emptySlotSelector_ = std::move(emptySlotSelector);
    setPage(hero);
}

// Gives -1 when there is no rental or its time is over, so a heroId left in an ended rental does
// not count.
std::int64_t UI_EquipmentOfHero::rentalHeroId() {
    const OM_EquipmentRental* rental = g_Country ? g_Country->equipmentRental.get() : nullptr;
    return rental && rental->getRemainTime() > 0 ? rental->heroId : -1;
}

void UI_EquipmentOfHero::setPage(OM_HeroOfCity* hero) {
    // Comes before the country test, so without a country the node is left empty.
    removeAllChildren();
    if (!g_Country)
        return;
    Sprite* back = addScaledSprite(this, "ui_Full_hero_equip_back.png", kBackScale, kAnchorBottomLeft, {});
    const Size size{widthOf(back), heightOf(back)};
    setContentSize(size);
    // Serves only to measure a slot and is not added to the node; 74 by 74 is used when the frame
    // gives no sprite.
    Sprite* box = Sprite::fromFrame(kSlotFrame);
    const Size slot = box ? box->contentSize() : Size{74, 74};
    // Lower edges of the three rows, from the top down. A back 400 high with slots of 74 gives
    // 318, 214 and 110.
    const float r0 = size.height - slot.height - kTopGap;
    const float r1 = r0 - slot.height - kRowGap;
    const float r2 = r1 - slot.height - kRowGap;
    const float right = size.width - slot.width;
    // Indexed by category: 0 is top right, 1 middle left, 2 middle right, 3 top left and 4 bottom
    // left. Reordering the list moves pieces to other slots.
    const std::array<Point, kCategories> places{Point{right, r0}, Point{0, r1}, Point{right, r1}, Point{0, r0},
                                                Point{0, r2}};

    ExMenu* menu = nullptr;
    if (!isVisiting()) {
        menu = ExMenu::menuWithPriority(TouchPriority::Default);
        menu_ = menu;
    }
    // Adds nothing without a menu or a handler, so the loop below can call it on a visit too.
    const auto addItem = [&](Node* over, const MenuHandler& handler, int category, UI_EquipmentIcon* icon) {
        if (!menu || !handler)
            return;
        ExMenuItemSprite::addItemOver(menu, over, handler, category, icon);
    };

    const bool rental = hero && rentalHeroId() == hero->id;
    int frameIndex = -1;
    if (rental) {
        // The rented pieces show the collection that the set reaches, not what the hero's own would make.
        if (const OM_EquipmentRental* lent = g_Country->equipmentRental.get(); lent && lent->heroLevel >= 1)
            frameIndex = g_Country->getEquipCollectionFrameIndexForEquipExperience(lent->heroLevel);
    } else if (hero) {
        // Works the collection out again and stores it in the hero, so drawing the page also
        // changes the model. A negative result means no collection picture.
        const int collection = hero->resetCurrentEquipCollection(false);
        hero->setCurrentEquipCollection(collection);
        frameIndex = collection >= 0 ? OM_HeroOfCity::getCurrentEquipCollectionFrameIndex(collection) : -1;
    }
    for (int category = kCategories - 1; category >= 0; --category) {
        const Point at = places[category];
        // Icons are placed by their centre and empty slots by their corner. With slots of 74, a
        // corner at (0, 214) has its centre at (37, 251), so both cover the same place.
        const Point centre = at + Point{slot.width / 2, slot.height / 2};
        UI_EquipmentIcon* icon = nullptr;
        if (rental) {
            // When this gives null, the category is drawn as an empty slot.
            icon = rentalPieceIcon(category, hero, nullptr, kSlotFrame);
            if (icon)
                place(this, icon, kAnchorCentre, centre, 1);
        } else if (OM_Equipment* piece = hero ? UI_EquipmentCommon::getEquippedWithCategory(category, hero) : nullptr) {
            icon = UI_EquipmentCommon::addEquipmentIcon(this, piece, kSlotFrame, kAnchorCentre, centre);
        }
        if (icon) {
            if (frameIndex != -1)
                addSprite(icon, formatText("ani_scanresult%d.png", frameIndex), kAnchorCentre,
                          icon->contentSize().centre());
            addItem(icon, itemSelector_, category, icon);
            // In an ally's city the pieces only tell what they are.
            if (isVisiting() && rental)
                UI_Common::addHelpButtonOnNode(icon, withScene(showHelpForRentalEquipment),
                                               {.tag = category, .priority = TouchPriority::Default});
            else if (isVisiting() && icon->getEquipmentInfo() && icon->getEquipmentInfo()->id != -1)
                UI_Common::addHelpButtonOnNode(icon, withScene(showHelpForEquipment),
                                               {.info = icon, .priority = TouchPriority::Default});
        } else {
            Sprite* empty = addSprite(this, kSlotFrame, kAnchorBottomLeft, at, 1);
            if (empty && emptySlotSelector_)
                addItem(empty, emptySlotSelector_, category, nullptr);
        }
        // The label's top is 6 above the slot's lower edge, so the two overlap; 3 keeps the text
        // over the empty slots at 1 and the menu at 2.
        UI_Common::addLabel(this, baseTable().getEquipmentCategoryText(category), kAnchorTop,
                            {at.x + slot.width / 2, at.y + 6}, {.size = 18, .colour = kYellow})
            ->setZOrder(3);
    }
    selectedEffect_ = UI_EquipmentCommon::addEquipmentSelectedEffect(this);
    // The frame starts on category 3, the top left slot.
    if (selectedEffect_)
        selectedEffect_->setPosition(places[3] + Point{slot.width / 2, slot.height / 2});
    if (menu)
        place(this, menu, kAnchorBottomLeft, {}, 2);
    boxMenu_ = menu;
}

// Gives a zero size while there is no selection frame.
Size UI_EquipmentOfHero::getFocusEquipManageHeroButtonSize() const {
    return selectedEffect_ ? selectedEffect_->contentSize() : Size{};
}

// Although const, this makes the frame visible and records it in the tutorial's global, so call it
// only when the focus is to be shown. It returns the middle of the frame's top edge in world
// coordinates: for a frame of 80 by 80, its local point (40, 80). Without a frame it returns the
// zero point and changes nothing.
Point UI_EquipmentOfHero::getFocusEquipManageHeroButtonPosition() const {
    Sprite* frame = selectedEffect_.get();
    if (!frame)
        return {};
    frame->setVisible(true);
    g_uiFocusBtnForNewTutorial = frame;
    return frame->toWorld({frame->contentWidth() / 2, frame->contentHeight()});
}
