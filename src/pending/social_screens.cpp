// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/social/UI_FacebookShareView.h"
#include "screens/social/UI_NewFacebookFriendIconUnit.h"

// Gives null, so a caller has to test the view before showing it.
UI_FacebookShareView* UI_FacebookShareView::allocUI_FacebookShareView(Row, int) {
    notBuiltYet();
    return {};
}

bool UI_FacebookShareView::isShowOK() const {
    notBuiltYet();
    return {};
}

// The flag is not stored, so selecting and then deselecting leaves the unit as it was.
void UI_NewFacebookFriendIconUnit::setSelected(bool) {
    notBuiltYet();
}
