/*
 * Records a battle's kind and target: the longer setters store the kind through the one-argument
 * setData, then their target; none touches the hero.
 */
#include "model/reports/OM_BattleInfo.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"

void OM_BattleInfo::setData(IdOf<BattleKind> battleKind) {
    kind = battleKind.named();
}

void OM_BattleInfo::setData(IdOf<BattleKind> battleKind, int target) {
    setData(battleKind);
    targetValue = target;
}

void OM_BattleInfo::setData(IdOf<BattleKind> battleKind, OM_Country* country, OM_City* city) {
    setData(battleKind);
    targetCountry = country;
    targetCity = city;
}
