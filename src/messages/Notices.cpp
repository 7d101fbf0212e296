/*
 * Turns text keys and error numbers into the toasts and alerts that the scene layer shows.
 */
#include "messages/Notices.h"
#include "messages/ErrorTexts.h"

#include "core/Texts.h"
#include "messages/SFSMsg.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"

void showToast(std::string_view textKey) {
    showSimpleAnimationMessage(getStringForIPhone(textKey));
}

void showLongToast(const std::string& text, int colour) {
    constexpr double kSeconds = 3.0;
    showSimpleAnimationMessage(text, colour, ToastStyle::FromTop, kSeconds);
}

void showAnnouncement(const std::string& text) {
    showAnimationMessage(text);
}

// The message comes first, then the return home, which follows whichever text was chosen, so no
// error leaves the player in the ally's country.
void endAlliedVisit(bool noLongerAllied, std::string_view otherKey) {
    if (noLongerAllied)
        showError(Show::AlertWithCode, kNoLongerAllied.number);
    else
        showAlert(getStringForIPhone(otherKey));
    selectorMenu_goto_MyCountry();
}
