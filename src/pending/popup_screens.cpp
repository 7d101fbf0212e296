// The full popups that the player can ask for, and the answers and intros that would open them.
#include "core/NotBuiltYet.h"
#include "model/OM_Country.h"
#include "screens/hud/UILayer.h"

void UILayer::showFullPopupTransferHeroes(TransferOrigin, int64_t, int64_t) {
    screenNotBuiltYet();
}

void UILayer::showFullPopupTransferEquipment(TransferOrigin, int64_t, int64_t) {
    screenNotBuiltYet();
}

void UILayer::showFullPopupTransferHumanSoldiers(TransferOrigin, int64_t, int64_t) {
    screenNotBuiltYet();
}

void UILayer::showFullPopupTransferMonsterSoldiers(TransferOrigin, int64_t, int64_t) {
    screenNotBuiltYet();
}

void UILayer::showFullPopupTransferGoldNResources(TransferOrigin, int64_t, int64_t) {
    screenNotBuiltYet();
}

void UILayer::showFullPopupSelectFlag(int) {
    screenNotBuiltYet();
}

void UILayer::showNewFacebookPopup() {
    screenNotBuiltYet();
}

void UILayer::refreshFullPopupSelectFlag(int) {
    screenNotBuiltYet();
}

void UILayer::goBackManageHero(HeroPopupMode, int, int, OM_BuildingOfCity*, OM_HeroOfCity*) {
    notBuiltYet();
}
