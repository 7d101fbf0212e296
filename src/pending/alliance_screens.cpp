// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/alliance/UI_FullPopupAllianceMember.h"

void UI_FullPopupAllianceMember::refresh(std::int64_t) {
    notBuiltYet();
}

void UI_FullPopupAllianceMember::refreshWaitingListCountBadge() {
    notBuiltYet();
}

void UI_FullPopupAllianceMember::setMode(int) {
    notBuiltYet();
}
