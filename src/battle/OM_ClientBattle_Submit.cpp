// The bodies of the submits: the result, the report and the log, and the figures by which the server checks the
// battle. Element by element as the server reads them.
#include "battle/OM_ClientBattle.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_ResourceOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroSkill.h"
#include "model/heroes/OM_HeroTroop.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentBonus.h"
#include "model/lands/OM_C6Dungeon.h"
#include "model/lands/OM_NewCity.h"

namespace {

// Report elements that the submits carry.
enum ReportElement {
    // The enumerators are positions in the report, counted from 0, so their order is part of the
    // format: a new one in the middle would shift those after it, such as MedalClass at 11.
    Header,
    AttackerHero,
    AttackerTroops,
    Element3,
    DefenderTroops,
    Element5,
    Element6,
    Element7,
    Element8,
    Element9,
    MedalClassBonus,
    MedalClass
};

// An unset text still takes up its place as NULL, so the elements after it keep their positions.
SFSDataWrapper textOrNull(const std::optional<std::string>& text) {
    return text ? Utf(*text) : Null();
}

// The s3 and s4 commands share layout 3, and a command that is not listed here falls back to
// layout 1.
int versionOfCitySubmit(std::string_view command) {
    if (command == "attack.city.s2")
        return 2;
    return command == "attack.city.s3" || command == "attack.city.s4" ? 3 : 1;
}

// Only the ending counts, so the entry commands and the others share one rule.
int versionOfDungeonSubmit(std::string_view command) {
    if (command.ends_with(".s3"))
        return 3;
    return command.ends_with(".s2") ? 2 : 1;
}

} // namespace

// A targetId of -1 stands for no target: the city submit then sends 0 revenge medals.
void OM_ClientBattle::setMailConfig(std::int64_t targetId, int folder, int preference, int switchId) {
    mailTargetId = targetId;
    mailFolder = folder;
    mailPreference = preference;
    msgSwitch = switchId;
}

// The report's element as it stands; NULL outside the report.
static SFSDataWrapper reportAt(const OM_ClientBattle& battle, int element) {
    return battle.report ? battle.report->at(element) : Null();
}

// A battle without a log sends an empty array here, not NULL.
static SFSDataWrapper logOf(const OM_ClientBattle& battle) {
    return Nested(battle.battleLog.value_or(SFSArray()));
}

// The attacker's country, city and hero start every body.
static SFSArray bodyStart(const OM_ClientBattle& battle) {
    const OM_Country* country = battle.country[0];
    const OM_City* city = battle.city[0];
    return {Long(country ? country->id : -1), Long(city ? city->id : -1),
            Long(battle.hero[0] ? battle.hero[0]->id : -1)};
}

// The layouts build on each other: version 2 appends to version 1, and version 3 to version 2,
// with an early return at the end of each. The server reads by position, so a value added before
// one of these returns would move everything behind it in the longer layouts.
SFSArray OM_ClientBattle::makeSubmitBody_AttackCity(std::string_view command, const SubmitContext& context) const {
    const int version = versionOfCitySubmit(command);
    const OM_Country* attacker = country[0];
    const OM_Country* defender = country[1];
    const OM_City* target = city[1];
    const OM_ResourceOfCityHeader* stock = ownedTargetCity ? ownedTargetCity->resources.get() : nullptr;
    const int defenderA = defender ? defender->score : 0;

    SFSArray body = bodyStart(*this);
    for (SFSDataWrapper value : {Long(defender ? defender->id : -1), Long(target ? target->id : -1), Long(mailTargetId),
                                 Int(mailFolder), Int(mailPreference), textOrNull(actionTime)})
        body.add(std::move(value));
    // Element6 is not part of the city report; the dungeon and C6 submits carry it.
    for (int element :
         {Header, AttackerHero, AttackerTroops, Element3, DefenderTroops, Element5, Element7, Element8, Element9})
        body.add(reportAt(*this, element));
    body.add(SFSArray{Long(installedTrapId), Int(trapExploded ? 1 : 0)});
    body.add(logOf(*this));
    for (int value : {defenderA, stock ? stock->getInitLootableTotalResourceQty() : 0, lootedTotal, side[0].expAfter,
                      side[1].expAfter})
        body.addInt(value);
    if (version == 1)
        return body;

    body.add(textOrNull(certificationString));
    for (int value : {attacker ? attacker->score : 0, defenderA, side[0].startTotalLDS, side[1].startTotalLDS,
                      side[0].killPoints, side[1].killPoints})
        body.addInt(value);
    body.addByte(attacker ? attacker->maxHeroLevel : 0);
    body.addByte(defender ? defender->maxHeroLevel : 0);
    body.addInt(totalLoad);
    body.addInt(survivingLoad);
    if (version == 2)
        return body;

    body.addInt(mailTargetId != -1 ? context.revengeMedals : 0);
    addCertificateSkillAndEquipmentInfo(body);
    for (int value : {side[0].competitionTarget1Items, side[0].competitionTarget2Items, side[1].competitionTarget1Items,
                      side[1].competitionTarget2Items})
        body.addInt(value);
    // Sends what is left after the battle, while mailData below carries the full count: with 10
    // brought and 4 used, this says 6 and the mail says 10.
    body.add(SFSArray{Int(defMagicFlyType), Int(defMagicFlyCount - defMagicFlyUsed)});
    const int queryValue = defender && defender->inEnemyAlliance ? 1 : 0;
    SFSArray mailData{Byte(defMagicFlyType), Int(defMagicFlyCount)};
    mailData.addSFSArray(reportAt(*this, MedalClassBonus).array());
    mailData.addInt(reportAt(*this, MedalClass).toInt());
    mailData.addInt(queryValue);
    body.add(std::move(mailData));
    // The defender's alliance travels in the message's "ps" only.
    body.addLong(defender ? defender->allianceId : -1);
    body.addInt(queryValue);
    return body;
}

// Commands starting with "attack.dungeon.e." use a shorter body at each version: they leave out
// the stage and, in version 3, the competition id. Both omissions hang on the same entry flag, so
// the two forms must not be mixed.
SFSArray OM_ClientBattle::makeSubmitBody_AttackDungeon(std::string_view command, const SubmitContext& context) const {
    const int version = versionOfDungeonSubmit(command);
    const bool entry = command.starts_with("attack.dungeon.e.");
    SFSArray body = bodyStart(*this);
    body.addInt(dungeonId);
    if (!entry)
        body.addInt(dungeonStage - 1);
    body.addInt(dungeonStep);
    body.addInt(mailPreference);
    body.add(textOrNull(actionTime));
    for (int element : {Header, AttackerHero, AttackerTroops, Element3, DefenderTroops})
        body.add(reportAt(*this, element));
    // Travels as a plain int here, while the city submit passes the same element on as it stands.
    body.addInt(reportAt(*this, Element5).toInt());
    body.add(reportAt(*this, Element6));
    body.add(reportAt(*this, Element7));
    body.addSFSArray(lootArrayB ? &*lootArrayB : nullptr);
    body.add(logOf(*this));
    body.addInt(side[0].expAfter);
    if (version >= 2)
        body.add(textOrNull(certificationString));
    if (version < 3)
        return body;

    addCertificateSkillAndEquipmentInfo(body);
    body.addInt(side[0].competitionTarget1Items);
    body.addInt(side[0].competitionTarget2Items);
    if (!entry)
        body.addInt(context.competitionId);
    body.addInt(context.tutorialId);
    body.addInt(context.tutorialStep);
    return body;
}

// Without a land the ids become -1 and the before and after states empty arrays, so the body keeps
// its shape. Only the s3 command adds the certification part.
SFSArray OM_ClientBattle::makeSubmitBody_AttackNewLand(std::string_view command) const {
    const OM_NewCity* land = ownedNewCity.get();
    SFSArray body = bodyStart(*this);
    body.addLong(land ? land->cityId : -1);
    body.addLong(land ? land->ownerId : -1);
    body.addInt(newLandId);
    body.addInt(mailPreference);
    body.add(textOrNull(actionTime));
    for (int element : {Header, AttackerHero, AttackerTroops, Element3, DefenderTroops})
        body.add(reportAt(*this, element));
    body.add(logOf(*this));
    body.addInt(side[0].expAfter);
    body.addSFSArray(land ? land->makeBeforeNewCity() : SFSArray());
    body.addSFSArray(land ? land->makeAfterNewCity() : SFSArray());
    if (command != "city.new.attack.s3")
        return body;

    body.add(textOrNull(certificationString));
    addCertificateSkillAndEquipmentInfo(body);
    body.addInt(missingResourceJewels);
    return body;
}

// The command is ignored because there is a single layout, which includes the certification part
// each time.
SFSArray OM_ClientBattle::makeSubmitBody_AttackC6(std::string_view) const {
    SFSArray body = bodyStart(*this);
    for (int value : {dungeonId, dungeonStage, dungeonStep, mailPreference})
        body.addInt(value);
    body.add(textOrNull(actionTime));
    for (int element : {Header, AttackerHero, AttackerTroops, Element3, DefenderTroops})
        body.add(reportAt(*this, element));
    body.addInt(reportAt(*this, Element5).toInt());
    for (int element : {Element6, Element7, Element8})
        body.add(reportAt(*this, element));
    body.add(logOf(*this));
    body.addInt(side[0].expAfter);
    body.add(textOrNull(certificationString));
    addCertificateSkillAndEquipmentInfo(body);

    // The turns fight with lines 0-3 only; the record knows the fifth line's monsters.
    const OM_C6Dungeon* record = g_Country ? g_Country->getC6Dungeon(dungeonId) : nullptr;
    // One count goes out for each slot, 0 where no monsters stand, so the number of elements does
    // not depend on the line-up.
    for (int line = 0; line < kBattleSlots; ++line) {
        const OM_HeroTroop* monsters = lineAt(1, line);
        int left = monsters ? monsters->living() : 0;
        if (line == kBattleSlots - 1 && record && record->hasFifthLine)
            left = record->currentCounts()[line];
        body.addInt(left);
    }
    body.addInt(missingResourceJewels);
    return body;
}

// Appends three arrays, skills, pieces and bonuses, even when they are empty, so the elements
// behind them stay in place. They describe the attacker alone.
void OM_ClientBattle::addCertificateSkillAndEquipmentInfo(SFSArray& body) const {
    const OM_HeroOfCity* attacker = hero[0].get();
    SFSArray skills;
    // The values come straight from the hero, not from the side's slots, so collection boosts and
    // magic scaling are not in them. Skills left out of the battle are listed too.
    if (attacker)
        for (int index = 0; index < attacker->getSkillCount(); ++index)
            if (const OM_HeroSkill* skill = attacker->getSkill(index))
                skills.add(SFSArray{Long(attacker->id), Byte(skill->slot), Short(skill->type), Int(skill->value),
                                    Byte(skill->grade)});

    SFSArray pieces;
    SFSArray bonuses;
    const OM_EquipmentHeader* worn = equipment[0];
    if (attacker && worn) {
        for (const OM_Equipment* piece : worn->wornBy(attacker->id)) {
            const HeroStats& stats = piece->baseStats;
            pieces.add(SFSArray{Long(piece->id), Short(piece->type), Long(piece->wearerId), Byte(piece->grade),
                                Int(stats.atk), Int(stats.def), Int(stats.mag), Int(stats.pol), Int(stats.spd),
                                Int(piece->step), Int(piece->identified ? 1 : 0)});
            // The bonuses of all pieces share one flat array, and each entry repeats the piece's
            // id to tie it to its piece. A piece without bonuses adds nothing there.
            if (!piece->bonuses)
                continue;
            for (int index = 0; index < piece->bonuses->count(); ++index)
                if (const OM_EquipmentBonus* bonus = piece->bonuses->at(index))
                    bonuses.add(SFSArray{Long(piece->id), Int(bonus->line), Byte(bonus->type), Int(bonus->value)});
        }
    }
    body.addSFSArray(std::move(skills));
    body.addSFSArray(std::move(pieces));
    body.addSFSArray(std::move(bonuses));
}
