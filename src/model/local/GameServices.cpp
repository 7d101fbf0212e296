/*
 * Hands sign-in and sign-out requests to the host; gsReLogin() and gsLogOut() first save the
 * wanted state as the last known one.
 */
#include "model/local/GameServices.h"

#include "core/CoreListener.h"
#include "core/Globals.h"
#include "host/HostCalls.h"
#include "model/local/AccountRecords.h"

void gsLogin() {
    g_bFromConnectionProcess = false;
    // While an event view is showing, no sign-in is started.
    if (!g_coreListener || !g_coreListener->isShowingEventView())
        gsLoginJNI();
}

bool gsIsLogin() {
    return gsIsLoginJNI();
}

void gsReLogin(bool fromOptions) {
    g_bGameCenterLoginMode_FromUI = fromOptions;
    saveLastLoginState(true);
    gsReLoginJNI();
}

void gsLogOut(bool fromOptions) {
    g_bGameCenterLoginMode_FromUI = fromOptions;
    saveLastLoginState(false);
    gsLogOutJNI();
}
