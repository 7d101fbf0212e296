/*
 * Spreads one answer row over a battle and the attacker's own kingdom and city. The defender's
 * part ends in a check that can fail, while the attacker's two parts return nothing. Both
 * versioned loaders must be given the same version, since it decides how the row is read.
 */
#include "messages/battle/CityAttackAnswer.h"

#include "battle/OM_ClientBattle.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"

using namespace CityAttackAnswer;

bool loadCityAttackDefender(OM_ClientBattle& battle, Row body, int version) {
    // Element 17 is the certification in version 2 but the hero's skills in version 3, so the
    // version has to pick the element; version 3 has its certification at 20.
    if (version >= 3) {
        battle.setDefenseMagicFly(body.getRow(MagicFlies));
        battle.setEnemyBuffArrayOfCity(body.getRows(TargetBuffs));
        battle.pvpItemBasis = body.getInt(WarItemBasis);
        battle.setCertificationString(body.getOptionalString(Certification3));
    } else if (version == 2) {
        battle.setCertificationString(body.getOptionalString(Certification));
    }
    battle.setActionTime(body.getOptionalString(ActionTime));
    battle.setTargetCountry(body.getRow(TargetCountry), CountryForm::Full,
                            version >= 3 ? body.getRows(TargetRentals) : Rows());
    battle.setTargetCity(body.getRow(TargetCity), CityRowForm::Target);
    battle.setTargetDefenseTower(body.getRow(Tower));
    battle.setTargetHero(body.getRow(TargetHero), body.getRows(TargetSkills), body.getRows(TargetTroops));
    battle.setEqupipmentHeaderOfTheTargetHero(body.getRows(TargetEquipment), body.getRows(TargetEquipmentBonuses));
    battle.setTrapInfo(body.getRow(Trap), body.getRows(TargetResearch));
    battle.setTargetResource(body.getRows(TargetResources));
    // Checked after loading, so a false result leaves a battle that is already partly filled.
    return battle.country[1] && battle.city[1];
}

void loadCityAttackerState(OM_Country& country, OM_City& city, Row body) {
    country.setDataForClientBattle(body.getRow(OwnCountry), CountryForm::Full);
    city.setData(body.getRow(OwnCity), CityRowForm::Target);
    city.setResourceArrayOfCity(body.getRows(OwnResources));
}

void loadCityAttacker(OM_ClientBattle& battle, OM_Country& country, OM_City& city, std::int64_t hero, Row body,
                      int version) {
    // Versions below 3 bring no skills or equipment for the hero, hence the shorter call.
    if (version >= 3)
        battle.setNewAttacker(&country, &city, hero, body.getRow(Hero), body.getRows(HeroTroops),
                              body.getRows(HeroSkills), body.getRows(HeroEquipment),
                              body.getRows(HeroEquipmentBonuses));
    else
        battle.setAttacker(&country, &city, hero, body.getRow(Hero), body.getRows(HeroTroops));
}
