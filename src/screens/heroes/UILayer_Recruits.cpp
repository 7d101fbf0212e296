// The hall of heroes' hiring popup and the sale of premium heroes, held in the HUD's slot for full popups.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_FullPopupRecruitHero.h"
#include "screens/heroes/UI_FullPopupSellPremiumHero.h"
#include "screens/hud/UILayer.h"

namespace {

using Recruits = UI_FullPopupRecruitHero;
using Sale = UI_FullPopupSellPremiumHero;

int premiumHeroCount() {
    const OM_City* city = currentCity();
    // No city and no list of heroes both count as none, so the sale does not open in either case.
    return city && city->heroes ? city->heroes->getOwnedPremiumHeroCount() : 0;
}

} // namespace

void UILayer::showFullPopupRecruitHero(int mode) {
    Node* scene = gameSceneNode();
    if (!scene)
        return;
    // The scene and the mode are captured by value, so the lambda does not depend on this call's
    // variables.
    showFullPopup(FullPopupKind::RecruitHero, [scene, mode] {
        return Recruits::allocUI_FullPopupRecruitHero(scene, mode, withGameScene(&selectorBack),
                                                      withGameScene(&selectorRefreshRecruit),
                                                      withGameScene(&selectorShowConfirmHire));
    });
}

void UILayer::refreshAllRecruitHero() {
    callIf(dynamic_cast<Recruits*>(fullPopup_.get()), &Recruits::refreshAllRecruitHero);
}

// Switches an open popup to the list, or opens it there.
static void showRecruitsIn(UILayer& hud, UI_FullPopup* held, int mode) {
    // An empty slot and a slot with some other popup both fail the cast and lead to a fresh
    // opening.
    if (auto* recruits = dynamic_cast<Recruits*>(held)) {
        // The mode is set first, because the refresh is not told which list to show.
        recruits->setRecruitHeroMode(mode);
        recruits->refreshAllRecruitHero();
    } else {
        hud.showFullPopupRecruitHero(mode);
    }
}

void UILayer::refreshRecruitHeroForNormalMode() {
    // The slot's popup is passed along because the helper is no member and cannot reach fullPopup_
    // itself.
    showRecruitsIn(*this, fullPopup_.get(), Recruits::kNormalMode);
}

void UILayer::refreshRecruitHeroForBuyHero() {
    showRecruitsIn(*this, fullPopup_.get(), Recruits::kPremiumMode);
}

void UILayer::refreshRecruitHero(int recruitIndex) {
    // Refreshes the one offer with this index; the index is not checked here.
    callIf(dynamic_cast<Recruits*>(fullPopup_.get()), &Recruits::refreshRecruitHero, recruitIndex);
}

void UILayer::refreshHeroLimitOfRecruitHeroPopup() {
    callIf(dynamic_cast<Recruits*>(fullPopup_.get()), &Recruits::refreshHeroLimitOfRecruitHeroPopup);
}

void UILayer::refreshPemiumPointInfo() {
    // Either popup may be in the slot, so both kinds are tried, and the cast that does not fit
    // gives null.
    callIf(dynamic_cast<Recruits*>(fullPopup_.get()), &Recruits::refreshPemiumPointInfo);
    callIf(dynamic_cast<Sale*>(fullPopup_.get()), &Sale::refreshPemiumPointInfo);
}

void UILayer::showFullPopupSellPremiumHero(int mode) {
    Node* scene = gameSceneNode();
    // With no premium hero to sell the popup stays shut, and whatever is in the slot remains.
    if (!scene || premiumHeroCount() <= 0)
        return;
    showFullPopup(FullPopupKind::SellPremiumHero, [scene, mode] {
        return Sale::allocUI_FullPopupSellPremiumHero(scene, mode, withGameScene(&selectorBack));
    });
}

// After a sale: the list without the hero, or, once none is left, the premium offers.
void UILayer::refreshFullPopupSellPremiumHero() {
    // May be null, for the player can have left the sale before this is called. The count below
    // decides first, and only then does it matter whether the popup is still up.
    auto* sale = dynamic_cast<Sale*>(fullPopup_.get());
    // The count comes from the city, so the sold hero must already be gone from it. Of two heroes
    // one is then left and the list is refreshed; of one, none, and the code goes on to close the
    // sale.
    if (premiumHeroCount() > 0) {
        if (sale)
            sale->refreshSellPremiumHero();
        else
            showFullPopupSellPremiumHero(Sale::kFromMenu);
        return;
    }
    // The sale closes, and the answer to the premium heroes' request opens their list.
    if (g_GameScene) {
        ::hideFullPopupSellPremiumHero();
        ::requestHeroInfoBuy(MsgFlags::Busy);
    }
}

void UILayer::refreshPremiumHeroCostJewelColor() {
    callIf(dynamic_cast<Recruits*>(fullPopup_.get()), &Recruits::refreshCostJewelColor);
}

Point UILayer::getFocusRecruitButton1Position() {
    // Without the recruit popup the answer is a default Point, which does not tell the caller that
    // the button is missing.
    const auto* recruits = dynamic_cast<Recruits*>(fullPopup_.get());
    return recruits ? recruits->getFocusRecruitButton1Position() : Point{};
}

Point UILayer::getFocusRecruitButton2Position() {
    const auto* recruits = dynamic_cast<Recruits*>(fullPopup_.get());
    return recruits ? recruits->getFocusRecruitButton2Position() : Point{};
}

Point UILayer::getFocusRecruitButton3Position() {
    const auto* recruits = dynamic_cast<Recruits*>(fullPopup_.get());
    return recruits ? recruits->getFocusRecruitButton3Position() : Point{};
}

Size UILayer::getFocusRecruitButtonSize() {
    // One size serves all three recruit buttons, while each has a position of its own.
    const auto* recruits = dynamic_cast<Recruits*>(fullPopup_.get());
    return recruits ? recruits->getFocusRecruitButtonSize() : Size{};
}

// The refresh button sits at the right end of the title bar.
Point UILayer::getFocusRecruitRefreshButtonPosition() {
    const auto* recruits = dynamic_cast<Recruits*>(fullPopup_.get());
    // The popup may be absent, and so may its bar; both are tested before the bar is used.
    UI_FullPopupTitleBar* bar = recruits ? recruits->titleBar() : nullptr;
    // The bar gives the button's place in its own coordinates, so the bar must also do the
    // conversion to the world's.
    return bar ? bar->toWorld({bar->getButtonX_RightAlignOrigin(), bar->getButtonTY()}) : Point{};
}
