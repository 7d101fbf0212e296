// The scene's part of the quests' road: a reward claimed, the progress that the client has counted, and the quest
// popup's redraws.
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/quests/UI_FullPopupNewQuest.h"

// --- Requests ---

void GameScene::sendQuestReward(OM_Quest* quest) {
    if (quest && quest->daily)
        sendForCity("quest.daily.reward", MsgFlags::Busy, {Int(quest->id)});
    else if (quest)
        sendForCity("quest.mission.reward", MsgFlags::Busy, withTutorialProgress({Int(quest->id)}));
}

void GameScene::sendQuestAchievement(Rows daily, Rows mission) {
    if (!daily.empty())
        sendForCountry("quest.daily.achieve", MsgFlags::None, {Nested(*daily.array())});
    if (!mission.empty())
        sendForCountry("quest.mission.achieve", MsgFlags::None, {Nested(*mission.array())});
}

// --- The quest popup ---

void GameScene::refreshQuestInfo(int category) {
    callIf(hud_, &UILayer::refreshQuestInfo, category);
}

void GameScene::checkCanAttackNewLandType(int itemId) {
    callIf(getUIFullPopup(), &UI_FullPopupNewQuest::checkCanAttackNewLandType, itemId);
}

void GameScene::setRewardedQuestForSpecialOffer(int questId) {
    callIf(getUIFullPopup(), &UI_FullPopupNewQuest::setRewardedQuestForSpecialOffer, questId);
}
