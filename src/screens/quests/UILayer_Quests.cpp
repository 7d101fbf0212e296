// The HUD's quest popup, and what the quest answers and the quest detail refresh in it.
#include "scene/SceneRefs.h"
#include "screens/hud/UILayer.h"
#include "screens/quests/UI_FullPopupNewQuest.h"
#include "screens/social/SocialDoor.h"

namespace {

constexpr int kFirstCategory = 0;

} // namespace

void UILayer::showFullPopupQuest() {
    if (auto* held = dynamic_cast<UI_FullPopupNewQuest*>(fullPopup_.get()))
        return held->refresh(kFirstCategory);
    showFullPopup(FullPopupKind::Quest,
                  [] { return UI_FullPopupNewQuest::allocUI_FullPopupNewQuest(gameSceneNode()); });
    // A finished quest may have a moment to share.
    checkFacebookShareCondition();
}

void UILayer::refreshQuestInfo(int category) {
    if (auto* held = dynamic_cast<UI_FullPopupNewQuest*>(fullPopup_.get()))
        held->refresh(category);
}

void UILayer::refreshFullPopupNewQuestBadge(int category, int questId) {
    if (auto* held = dynamic_cast<UI_FullPopupNewQuest*>(fullPopup_.get()))
        held->refreshNewQuestBadge(category, questId);
}
