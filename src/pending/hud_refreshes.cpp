// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/hud/UILayer.h"

void UILayer::refreshFBGiftInfoForNewFacebookPopup() {
    notBuiltYet();
}

void UILayer::refreshThumbnailImageForNewFacebookPopup(const std::string&) {
    notBuiltYet();
}

void UILayer::refreshMonsterInfoFullPopupBattle() {
    notBuiltYet();
}
