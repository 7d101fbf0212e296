// The requests about the presents that allies left, and about the attendance chart.
#include "model/OM_Country.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"

void GameScene::requestCountryInfoPresent(MsgFlags flags) {
    sendForShownCountry("country.info.present", flags);
}

// --- Attendance ---

void GameScene::sendAttendInfo() {
    sendForCountry("attend.info", MsgFlags::Busy);
}

void GameScene::sendAttendReward() {
    if (!g_Country)
        return;
    const auto [year, month, day] = g_Country->attendanceDate;
    const auto [kind, id, quantity] = g_Country->chosenAttendanceReward;
    sendForCity("attend.reward", MsgFlags::Busy, {Int(year), Int(month), Int(day), Int(kind), Int(id), Int(quantity)});
}
