// The base layer's names for the log of a report's battle, which ReportDoor.h asks for, and the tips on a city
// battle's report.
#include "scene/OrrimundLayer.h"

#include "screens/reports/ReportDoor.h"
#include "screens/reports/UI_Report_Resource.h"
#include "screens/shared/HelpText.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/menus/ButtonInfo.h"

void OrrimundLayer::requestBattleLogForMail(OM_Report* report, MsgFlags flags) {
    askBattleLog(report, flags);
}

void OrrimundLayer::requestBattleLog() {
    askBattleLog(nullptr, MsgFlags::None);
}

// --- A city battle's spoils ---

void OrrimundLayer::showHelpForEarnedItemOfPvp(Node* sender) {
    const auto* pane = buttonInfoOf<UI_Report_Resource>(sender);
    if (const auto position = aboveCornerOf(sender, sender ? sender->contentHeight() + kTipGap : 0); pane && position)
        showHelpForSimpleWithContentsNode(pane->makeDescForPvpEarnedItemInfo(), HelpBoxKind::Bubble, sender, "",
                                          kAnchorBottom, *position);
}

void OrrimundLayer::showHelpForWarMedalClassForPvpReport(Node* sender) {
    const auto* pane = buttonInfoOf<UI_Report_Resource>(sender);
    if (const auto position = aboveCornerOf(sender, sender ? sender->contentHeight() + kTipGap : 0); pane && position)
        showHelpForSimpleWithContentsNode(pane->makeDescForPvpWarMedalClass(), HelpBoxKind::Bubble, sender, "",
                                          kAnchorBottom, *position);
}
