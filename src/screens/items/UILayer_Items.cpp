// The HUD's popups of items and buffs.
#include "model/OM_User.h"
#include "model/account/OM_NewGift.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/items/UI_FullPopupBuffList.h"
#include "screens/items/UI_FullPopupGiftList.h"
#include "screens/items/UI_FullPopupScrollsNItems.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/troops/TroopDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/ItemColumns.h"

namespace {

// Buff rows of this kind belong on the city tab; rows of any other kind go to the attack tab.
constexpr int kCityBuffKind = 0;

} // namespace

// --- Items ---

void UILayer::showFullPopupScrollsNItems(int category) {
    // An open popup of this class is switched to the category in place, so it is not built a
    // second time.
    if (auto* held = dynamic_cast<UI_FullPopupScrollsNItems*>(fullPopup_.get()))
        return held->refresh(category);
    // The category is captured by value, so the builder does not depend on this call's arguments
    // still being there when it runs.
    showFullPopup(FullPopupKind::ScrollsNItems, [category] {
        return UI_FullPopupScrollsNItems::allocUI_FullPopupScrollsNItems(category, backWithSound());
    });
}

void UILayer::refreshFullPopupScrollsNItems(int category) {
    if (auto* held = dynamic_cast<UI_FullPopupScrollsNItems*>(fullPopup_.get()))
        held->refresh(category);
}

// Only one full popup is held at a time, so the kinds are tried in turn and the first that fits
// takes the refresh. The trap helper reports by its result whether it did the work; the hero
// helper comes last and is called when none of the others matched.
void UILayer::refreshCostJewelColor() {
    if (auto* held = dynamic_cast<UI_FullPopupScrollsNItems*>(fullPopup_.get()))
        held->refreshCostJewelColor();
    else if (refreshTrapCostJewelColor(fullPopup_.get()))
        return;
    else if (auto* battle = dynamic_cast<UI_FullPopupBattle*>(fullPopup_.get()))
        battle->refreshCostJewelColor();
    else
        refreshCostJewelColorOfHeroPopup();
}

// --- Buffs ---

void UILayer::showFullPopupBuffList(int tab) {
    // The alliance list is an object of the same class, so the cast alone is not enough to tell
    // them apart. When the ordinary list is open it is refreshed as it stands, and the tab
    // argument goes unused.
    if (auto* held = dynamic_cast<UI_FullPopupBuffList*>(fullPopup_.get()); held && !held->isAllianceList())
        return held->refresh();
    showFullPopup(FullPopupKind::BuffList,
                  [tab] { return UI_FullPopupBuffList::allocUI_FullPopupBuffList(tab, backWithSound()); });
}

void UILayer::showFullPopupBuffListWithBuffType(int buffType) {
    // A buff type without a row falls to the city tab, as does one whose kind is 0; a row of kind
    // 1, say, leads to the attack tab.
    const Row design = baseTable().getBaseBuffType(buffType);
    const int tab = design && design.getInt(BuffCol::Kind) != kCityBuffKind ? UI_FullPopupBuffList::kAttackTab
                                                                            : UI_FullPopupBuffList::kCityTab;
    auto* held = dynamic_cast<UI_FullPopupBuffList*>(fullPopup_.get());
    // The open popup is kept only if it is the ordinary list on the wanted tab. With the attack
    // tab open and a city buff asked for, a new popup is built on the city tab.
    if (!held || held->isAllianceList() || held->getTab() != tab) {
        held = dynamic_cast<UI_FullPopupBuffList*>(showFullPopup(FullPopupKind::BuffList, [tab] {
            return UI_FullPopupBuffList::allocUI_FullPopupBuffList(tab, backWithSound());
        }));
    }
    // The cast gives null if showFullPopup did not return a buff list, so this check must stay
    // ahead of the two calls below.
    if (!held)
        return;
    held->setFromItemShopMode();
    held->setListPositionWithBuffType(buffType);
}

// A buff list of either sort that is already open is left as it is, without a refresh.
void UILayer::showFullPopupAllianceBuffList() {
    if (dynamic_cast<UI_FullPopupBuffList*>(fullPopup_.get()))
        return;
    showFullPopup(FullPopupKind::BuffList, [] { return UI_FullPopupBuffList::allocUI_FullPopupAllianceBuffList(); });
}

void UILayer::refreshFullPopupBuffList() {
    if (auto* held = dynamic_cast<UI_FullPopupBuffList*>(fullPopup_.get()))
        held->refresh();
}

void UILayer::refreshFullPopupBuffListWithBuffType(int buffType) {
    if (auto* held = dynamic_cast<UI_FullPopupBuffList*>(fullPopup_.get())) {
        // Refresh comes before positioning, so that the position is worked out on the refreshed
        // list.
        held->refresh();
        held->setListPositionWithBuffType(buffType);
    }
}

// --- Presents ---

void UILayer::showFullPopupGiftList() {
    // The arguments false, -1 and an empty list are a refresh that names no opened gift;
    // refreshFullPopupGiftList passes the real ones.
    if (auto* held = dynamic_cast<UI_FullPopupGiftList*>(fullPopup_.get()))
        return held->refresh(false, -1, {});
    showFullPopup(FullPopupKind::GiftList,
                  [] { return UI_FullPopupGiftList::allocUI_FullPopupGiftList(gameSceneNode(), {}); });
}

void UILayer::refreshFullPopupGiftList(bool opened, int64_t giftId, Rows rewards) {
    if (auto* held = dynamic_cast<UI_FullPopupGiftList*>(fullPopup_.get()))
        held->refresh(opened, giftId, rewards);
}
