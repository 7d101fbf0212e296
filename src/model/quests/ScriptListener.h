// What the script interpreter asks of the game scene, which carries each command out on its tutorial layers, its map
// and its HUD. The operations carry the names of the scene's own; each does nothing by default, as without a scene.
#pragma once

#include "engine/Geometry.h"

#include <string>

class ScriptListener {
public:
    virtual ~ScriptListener() = default;

    // The run of a script
    virtual void endScript() {}
    virtual void exceptionTuto() {}
    virtual void sendTutoEnd() {}
    virtual void sendNewLog_FTE(int /*logId*/) {}

    // Input
    virtual void lockOn() {}
    virtual void lockOff() {}
    virtual void delayScript(int /*milliseconds*/) {}

    // Boxes, pictures and fills
    virtual void showBoxText(int /*first*/, int /*second*/, const std::string& /*key*/) {}
    virtual void showBoxFText(int /*first*/, int /*picture*/, const std::string& /*key*/) {}
    virtual void hideBoxText() {}
    virtual void showBG(int /*picture*/) {}
    virtual void hideBG() {}
    virtual void showBG2(int /*picture*/, bool /*withSkip*/, const std::string& /*folder*/) {}
    virtual void hideBG2() {}
    virtual void showBGText(int /*text*/, int /*holdMilliseconds*/) {}
    virtual void showBGText(int /*firstText*/, int /*secondText*/, int /*holdMilliseconds*/) {}
    virtual void goNextBGText() {}
    virtual void showLetterText(int /*text*/, int /*rgb*/) {}
    virtual void showImage(int /*picture*/, Point /*position*/) {}
    virtual void hideImage(int /*picture*/) {}
    virtual void setImageOpacity(int /*picture*/, int /*percent*/) {}
    virtual void fillOn(int /*rgb*/) {}
    virtual void fillOff() {}
    // The scripted battle of three reports, each a key of the table "Script".
    virtual void showBattleAniWithReportID(const std::string& /*first*/, const std::string& /*second*/,
                                           const std::string& /*third*/) {}

    // Focus and touch buttons
    virtual void showFocus(int /*kind*/, bool /*arrowOnly*/, int /*angle*/, int /*target*/,
                           const std::string& /*code*/) {}
    virtual void hideFocus() {}
    virtual void showMenu(int /*width*/, int /*height*/, int /*anchorType*/, bool /*blink*/) {}

    // What the game is asked to do or to watch
    virtual void setDataForNewTutorial(int /*value*/) {}
    virtual void ifConditionIsFullfillThenEndScript(int /*conditionType*/, int /*value*/) {}
    virtual void selectorHome() {}
    // After the pause, the arrow on the quest button, whose tap opens the quest of the current QUEST command.
    virtual void showFocusForQuestDetailAfter(double /*seconds*/) {}
    // Opens the quest's detail for the tutorial; false when there is no such quest to show.
    virtual bool showQuestDetailForNewTutorial(int /*questId*/) { return false; }
    virtual void showFullPopupManageHeroFromBattle() {}
    // Whether the report popup shows a scout report.
    virtual bool isScoutReportShown() const { return false; }
    // WAIT's poll of the check of its kind, every half second; a check that finds the job done, or nothing to watch,
    // stops the poll and moves the script on.
    virtual void startWaitPoll(int /*kind*/) {}
    virtual void stopWaitPoll() {}
    virtual void checkTrainCompleteForNewTutorial() {}
    virtual void checkConstructCompleteForNewTutorial() {}
};

// Never null: a silent listener stands in while none is set.
ScriptListener& scriptListener();

// The listener is not owned; null restores the silent one.
void setScriptListener(ScriptListener* listener);
