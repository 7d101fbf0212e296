// What the player state has to tell, or ask of, the scene. The scene implements it; the model never includes the scene.
#pragma once

#include <string_view>

// Operations carry the names of the scene's own. Each does nothing by default, as when no scene is running.
class ModelListener {
public:
    virtual ~ModelListener() = default;

    // Whether the in-game scene exists, for the rules that go another way without it.
    virtual bool hasGameScene() const { return false; }

    // Country
    virtual void refreshBuffItemMark() {}
    virtual void refreshRecruitHeroForBuyHero() {}
    virtual void showMarketOpenTimer() {}

    // Quests
    virtual void refreshNewQuestBadge() {}
    virtual void endQuestGuide() {}
    virtual void initQuestGuideTimer() {}
    virtual void showQuickQuestGuide() {}

    // Account
    virtual void initWorldChatLangType() {}
    virtual void sendDebugCall(std::string_view /*page*/) {}

    // Cities, buildings and heroes
};

// Never null: a silent listener stands in while none is set.
ModelListener& modelListener();

// The listener is not owned; null restores the silent one.
void setModelListener(ModelListener* listener);
