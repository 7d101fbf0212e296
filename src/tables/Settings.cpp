/*
 * Short forms of the base table's lookups, in which settingOr() and isOn() treat a value of zero
 * or less as not set.
 */
#include "tables/Settings.h"

#include "tables/OM_BaseTable.h"

int setting(Setting id) {
    return baseTable().getBaseSettingValue(id);
}

int settingOrMinus1(Setting id) {
    return baseTable().getBaseSettingValueIfNullReturnMinus1(id);
}

int settingOr(Setting id, int fallback) {
    const int value = setting(id);
    return value > 0 ? value : fallback;
}

bool isOn(Setting id) {
    return setting(id) > 0;
}

std::optional<std::string> baseString(BaseStringId id) {
    return baseTable().getBaseString(id);
}
