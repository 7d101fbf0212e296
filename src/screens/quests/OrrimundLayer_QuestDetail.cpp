// The quest's detail over the scene, from the quest list, the quick quest guide and the tutorial's script.
#include "core/Globals.h"
#include "model/OM_Country.h"
#include "model/quests/OM_Quest.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/CallIf.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "scene/SceneLayout.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/quests/UI_QuestDetailPopup.h"
#include "screens/tutorial/ScriptTurn.h"
#include "widgets/UI_Common.h"

namespace {

constexpr const char* kQuestIconSheet = "iconForQuest.json";
constexpr int kFromQuestGuide = 0;
constexpr int kFromTutorial = -1;
constexpr int kQuestButton = 3;

} // namespace

void OrrimundLayer::showQuestDetail(OM_Quest* quest, int category) {
    hideQuestDetail();
    if (!quest || !quest->isOpened() || quest->getQuestName().empty())
        return;
    UI_Common::loadPlist(kQuestIconSheet);
    UI_QuestDetailPopup* popup = UI_QuestDetailPopup::allocUI_QuestDetailPopup(quest, category);
    questDetail_.show(this, atOrigin(popup), SceneZ::kPopup);
    popup->showAni();
}

void OrrimundLayer::showRecommendQuestDetail() {
    showQuestDetail(g_Country ? g_Country->guideQuest.get() : nullptr, kFromQuestGuide);
    ::checkEndQuestGuide();
}

// The script goes on once the popup has popped in.
bool OrrimundLayer::showQuestDetailForNewTutorial(OM_Quest* quest) {
    hideQuestDetail();
    if (!quest || quest->getQuestName().empty())
        return false;
    UI_Common::loadPlist(kQuestIconSheet);
    UI_QuestDetailPopup* popup = UI_QuestDetailPopup::allocUI_QuestDetailPopup(quest, kFromTutorial);
    questDetail_.show(this, atOrigin(popup), SceneZ::kPopup);
    popup->showAni(withGameScene(&::doNextScript));
    return true;
}

// A chapter that fell due behind the quest's detail starts now.
void OrrimundLayer::refreshQuestDetailForReplacedDailyQuests() {
    const UI_QuestDetailPopup* shown = questDetail_.get();
    if (!shown || !shown->isDailyQuest() || !g_Country)
        return;
    if (OM_Quest* quest = g_Country->getDailyQuest(shown->getQuestID()); quest && quest->isOpened())
        showQuestDetail(quest, shown->getCategory());
    else
        hideQuestDetail();
}

void OrrimundLayer::hideQuestDetail() {
    if (!questDetail_.hide())
        return;
    UI_Common::freePlist(kQuestIconSheet);
    if (!g_bNewTutorial) {
        g_bCheckStartNewTutorial = true;
        ::checkStartNewTutorial(true, false);
    }
}

// --- The script's way to a quest ---

// The arrow taps the quest button; the quest opens only if the script is still where it asked for it.
void OrrimundLayer::showFocusForQuestDetail() {
    if (!g_GameScene)
        return;
    ::hideFocus();
    ::showAFocus(0, kQuestButton, {this, [this, turn = ScriptTurn::now()] {
                                       if (turn.isCurrent())
                                           doScriptForQuestDetail();
                                       else
                                           ::hideFocus();
                                   }});
}

void OrrimundLayer::doScriptForQuestDetail() {
    if (!g_GameScene)
        return;
    ::hideFocus();
    if (g_ScriptHeader)
        g_ScriptHeader->doScriptForQuestDetail();
    else
        ::exceptionTuto();
}
