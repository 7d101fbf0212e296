// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/items/UI_AttendanceNode.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "screens/items/UI_SpinTargetUnit.h"
#include "screens/items/UI_UseItemUnit.h"

UI_AttendanceNode* UI_AttendanceNode::allocUI_AttendanceNode(bool) {
    notBuiltYet();
    return {};
}

void UI_AttendanceNode::hideHelpForAttendanceArrowReward() {
    notBuiltYet();
}

bool UI_AttendanceNode::isArrowRewardHelpShown() const {
    notBuiltYet();
    return {};
}

bool UI_AttendanceNode::isStampAnimationRunning() const {
    notBuiltYet();
    return {};
}

void UI_AttendanceNode::showHelpForAttendanceArrowReward(int) {
    notBuiltYet();
}

UI_ConfirmUseItem* UI_ConfirmUseItem::allocUI_ConfirmUseItemForHeroSynthesis(const std::string&, int, const SFSArray&,
                                                                             const RowList&, OM_HeroOfCity*,
                                                                             OM_HeroOfCity*, int*) {
    notBuiltYet();
    return {};
}

void UI_ConfirmUseItem::requestHeroSynthesis(int, int, int) {
    notBuiltYet();
}

RewardInfo UI_SpinTargetUnit::getReward() const {
    notBuiltYet();
    return {};
}
