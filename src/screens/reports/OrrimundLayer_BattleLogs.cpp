// The base layer's names for the log of a report's battle, which ReportDoor.h asks for.
#include "scene/OrrimundLayer.h"

#include "screens/reports/ReportDoor.h"

void OrrimundLayer::requestBattleLogForMail(OM_Report* report, MsgFlags flags) {
    askBattleLog(report, flags);
}

void OrrimundLayer::requestBattleLog() {
    askBattleLog(nullptr, MsgFlags::None);
}
