#include "screens/heroes/UI_TroopsLineOfHero.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_SoldierOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "tables/Settings.h"

bool UI_TroopsLineOfHero::isShowDragonCommandUI(OM_HeroOfCity* hero) {
    if (!g_Country)
        return false;
    if (hero && hero->getSkillValue(HeroSkillType::DragonCommand) > 0)
        return true;
    if (const OM_City* city = currentCity(); city && city->soldiers && city->soldiers->haveDragonTypeSoldier())
        return true;
    return isOn(Setting::DragonCommandHeroLevel) && g_Country->maxHeroLevel >= setting(Setting::DragonCommandHeroLevel);
}
