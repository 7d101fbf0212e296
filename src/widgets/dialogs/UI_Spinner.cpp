/*
 * Lays a modal layer and switches the host's loading indicator. One weak reference, shared by all
 * spinners, names the newest, and creating or showing a spinner moves it.
 */
#include "widgets/dialogs/UI_Spinner.h"

#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "host/HostCalls.h"

namespace {
// The spinner that the host's indicator and the count of waiting requests belong to.
Weak<UI_Spinner> newestSpinner;
const GlobalReset reset(newestSpinner);
} // namespace

UI_Spinner* UI_Spinner::allocUI_Spinner(Opacity opacity) {
    return makeInit(&UI_Spinner::initUI_Spinner, opacity);
}

void UI_Spinner::initUI_Spinner(Opacity opacity) {
    initModal(withAlpha(kBlack, opacity), TouchPriority::Dialog);
    newestSpinner = this;
}

void UI_Spinner::showSpinnerIndicator() {
    newestSpinner = this;
    setLoadingProgressJNI(1);
}

void UI_Spinner::hideSpinnerIndicator() {
    newestSpinner.reset();
    g_nShowSpinnerCount = 0;
    setLoadingProgressJNI(0);
}

void UI_Spinner::onExit() {
    ExLayer::onExit();
    // An older spinner that leaves late must not clear the count or the indicator of a newer one.
    if (newestSpinner == this)
        hideSpinnerIndicator();
}
