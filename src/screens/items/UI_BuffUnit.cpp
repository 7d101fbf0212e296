#include "screens/items/UI_BuffUnit.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "scene/OrrimundLayer.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/CommonColumns.h"

namespace {

// The battle boosts: the same four effects in each of three strengths.
constexpr int kFirstBoost = static_cast<int>(BuffType::Attack1);
constexpr int kLastBoost = static_cast<int>(BuffType::Speed3);
constexpr int kBoostEffects = 4;

bool isBoost(int buffType) {
    return buffType >= kFirstBoost && buffType <= kLastBoost;
}

const OM_BuffOfCity* runningBuff(int buffType) {
    const OM_City* city = currentCity();
    const OM_BuffOfCity* buff = city ? city->getBuffOfCity(buffType) : nullptr;
    return buff && buff->getRemainTime() > 0 ? buff : nullptr;
}

} // namespace

std::string UI_BuffUnit::getBuffName(int buffType) {
    const std::string name = baseTable().getBuffTypeText(buffType, TextCol::Name);
    const OM_BuffOfCity* buff =
        isBoost(buffType) && isOn(Setting::BuffNamesWithValue) ? runningBuff(buffType) : nullptr;
    return buff ? formatText("%s%d%%", name, buff->value) : name;
}

bool UI_BuffUnit::checkBuffApplyOK(int buffType) {
    if (!isBoost(buffType))
        return true;
    const int weakest = kFirstBoost + (buffType - kFirstBoost) % kBoostEffects;
    for (int other = weakest; other <= kLastBoost; other += kBoostEffects) {
        if (other == buffType || !runningBuff(other))
            continue;
        if (g_CurrentScene)
            g_CurrentScene->showAlert(getStringForIPhone_DBFirst("tErrorMsg_SameTypeBuffExist"));
        return false;
    }
    return true;
}
