/*
 * Tells whether a tutorial is running and gives the tutorial's steps the place and size of the
 * button they point at.
 */
#include "screens/city/TutorialSupport.h"

#include "core/Globals.h"
#include "model/OM_Country.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/menus/UI_Button.h"

bool isAnyTutorialRunning() {
    return g_bTutorial || g_bNewTutorial;
}

// False as well while there is no country.
bool isFreePlay() {
    return !isAnyTutorialRunning() && g_Country && g_Country->tutorialFinished;
}

Point takeTutorialFocus(const UI_Button* button, Point anchor) {
    if (!button)
        return {};
    // Moves the tutorial's focus as a side effect; a null button returns earlier and leaves the
    // old focus in place.
    g_uiFocusBtnForNewTutorial = button->getMenuItemSprite()->getSelectedImage();
    return button->toWorld(button->contentSize().at(anchor));
}

Size tutorialFocusSize(const UI_Button* button) {
    return button ? button->contentSize() : Size();
}
