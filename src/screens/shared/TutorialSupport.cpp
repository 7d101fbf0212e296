/*
 * Answers from the global tutorial flags, script and country whether a tutorial holds the screen,
 * and records the picture that the tutorial is to blink.
 */
#include "screens/shared/TutorialSupport.h"

#include "core/Globals.h"
#include "model/OM_Country.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/menus/UI_Button.h"

bool isAnyTutorialRunning() {
    return g_bTutorial || g_bNewTutorial;
}

bool tutorialAwaits(std::string_view focusCode) {
    // A missing or paused script waits on nothing, even while a tutorial flag is set.
    return isAnyTutorialRunning() && g_ScriptHeader && !g_ScriptHeader->paused && g_ScriptHeader->awaits(focusCode);
}

bool isFreePlay() {
    return !isAnyTutorialRunning() && g_Country && g_Country->tutorialFinished;
}

Point takeTutorialFocus(const UI_Button* button, Point anchor) {
    if (!button)
        return {};
    g_uiFocusBtnForNewTutorial = button->getMenuItemSprite()->getSelectedImage();
    return button->toWorld(button->contentSize().at(anchor));
}

Size tutorialFocusSize(const UI_Button* button) {
    return button ? button->contentSize() : Size();
}
