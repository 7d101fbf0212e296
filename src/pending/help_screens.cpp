// The help screens that the player can ask for.
#include "core/NotBuiltYet.h"
#include "screens/help/UI_CSForWebView.h"
#include "screens/help/UI_ForumForWebView.h"
#include "screens/help/UI_HelpForWebView.h"
#include "screens/help/UI_NewGuide.h"

UI_CSForWebView* UI_CSForWebView::allocUI_CSForWebView() {
    screenNotBuiltYet();
    return nullptr;
}

UI_ForumForWebView* UI_ForumForWebView::allocUI_ForumForWebView() {
    screenNotBuiltYet();
    return nullptr;
}

UI_HelpForWebView* UI_HelpForWebView::allocUI_HelpForWebView(int) {
    screenNotBuiltYet();
    return nullptr;
}

UI_NewGuide* UI_NewGuide::allocUI_NewGuideList() {
    screenNotBuiltYet();
    return nullptr;
}
#include "screens/help/UI_NewGuide.h"

UI_NewGuide* UI_NewGuide::allocUI_NewGuide(int) {
    notBuiltYet();
    return {};
}

int UI_NewGuide::getNewGuideID() const {
    notBuiltYet();
    return {};
}
