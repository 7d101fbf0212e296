#include "realm/rules/CityBattles.h"

#include "realm/rules/CompetitionRules.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/Rows.h"
#include "realm/state/Counts.h"
#include "realm/state/Soldiers.h"

#include <algorithm>
#include <array>

namespace realm {

namespace {

constexpr int kBattleScoreCap = 105; // the most war medals one battle moves
constexpr int kHighestHeroLevel = 73;
constexpr int kNoTrapSlot = -1;
constexpr int kAttackerWon = 0;

// The columns of the report's rows that a submit carries.
enum class TroopCol { Hero, Line, SoldierType, Count, Wounded, Dead };
enum class HeroCol { Id, Name, LevelBefore, LevelAfter };
enum class HeaderCol { DefenderMedalsAfter = 11, Winner = 14, Time = 15, AttackerMedalsAfter = 17 };
enum class TrapCol { Slot, Exploded };
enum class FlyerCol { SoldierType, Left };

SFSDataWrapper towerRow(const City& city) {
    const Building* tower = towerOf(city);
    return tower ? SFSDataWrapper(SFSArray{Long(tower->id), Short(tower->type), Byte(tower->level)}) : Null();
}

// The trap in the tower's first slot, known by its slot.
SFSDataWrapper trapRow(const City& city) {
    if (city.installedTraps.empty() || !towerOf(city))
        return Null();
    return SFSArray{Long(0), Int(city.installedTraps.front())};
}

SFSDataWrapper magicFlyerRow(const City& city) {
    const MagicFlyers& flyers = city.magicFlyers;
    if (flyers.soldierType == MagicFlyers::kNone || flyers.count <= 0 || !towerOf(city))
        return Null();
    return SFSArray{Int(flyers.soldierType), Int(flyers.count)};
}

// How much of a beaten city's stock can be carried off at most, by its total.
int lootable(const Tables& tables, const City& city) {
    std::int64_t total = 0;
    for (const auto& [type, amount] : city.resources)
        total += std::max(0, amount);
    const std::optional<content::Record> rule = bandHolding(tables["B_PvP_Resource"].records(), total);
    return rule ? static_cast<int>(std::min<std::int64_t>(total * (*rule)["percent"] / 100, (*rule)["cap"])) : 0;
}

// The looted rows as the realm allows them: nothing from a lost battle, no more of a type than the city holds, and
// no more in all than its share.
SFSArray takeLoot(const Tables& tables, City& from, City& to, Rows claimed, bool won) {
    SFSArray looted;
    int left = won ? lootable(tables, from) : 0;
    for (const Row row : claimed) {
        const int type = row.getUnsignedByte(0);
        const int taken = std::clamp(row.getInt(1), 0, std::min(left, std::max(0, from.resources[type])));
        left -= taken;
        from.resources[type] -= taken;
        addUpToTheLargest(to.resources[type], taken);
        looted.add(SFSArray{Byte(type), Int(taken)});
    }
    return looted;
}

// What events, skills and effects add to a won battle's loot, as the realm's run counted it: paid to the attacker on
// top of the loot and taken from no one. The rows are the paid ones, of the types there are. A type's bonus grows with
// its loot, so it is bounded as the loot is: where the city held less than the run carried off, by the same share.
SFSArray payBonus(City& to, Rows bonus, Rows claimed, Rows looted, bool won) {
    SFSArray paid;
    if (!won)
        return paid;
    // What the run carried off and what the city gave of each type, added up once.
    struct Type {
        int type = 0;
        std::int64_t carried = 0;
        std::int64_t taken = 0;
    };
    std::vector<Type> types;
    const auto typeOf = [&](int type) -> Type& {
        for (Type& known : types)
            if (known.type == type)
                return known;
        return types.emplace_back(Type{.type = type});
    };
    for (const Row row : claimed)
        typeOf(row.getUnsignedByte(0)).carried += std::max(0, row.getInt(1));
    for (const Row row : looted)
        typeOf(row.getUnsignedByte(0)).taken += std::max(0, row.getInt(1));
    for (const Row row : bonus) {
        const int type = row.getUnsignedByte(0);
        int amount = std::max(0, row.getInt(1));
        if (const Type& sums = typeOf(type); sums.taken < sums.carried)
            amount = static_cast<int>(amount * sums.taken / sums.carried);
        addUpToTheLargest(to.resources[type], amount);
        paid.add(SFSArray{Byte(type), Int(amount)});
    }
    return paid;
}

// The war medals that a battle moves from the loser to the winner: the score that the attacker computed, bounded by
// the realm's own cap and counted from the medals the realm holds.
// Either side's claim tells the score, since a loser without medals keeps none to lose.
void moveMedals(const Tables& tables, Kingdom& attacker, Kingdom& defender, Row header, bool won) {
    const auto moved = [](int after, int before) { return std::abs(static_cast<std::int64_t>(after) - before); };
    const std::int64_t claimed = std::max(moved(header.getInt(HeaderCol::AttackerMedalsAfter), attacker.warMedals),
                                          moved(header.getInt(HeaderCol::DefenderMedalsAfter), defender.warMedals));
    const int score =
        static_cast<int>(std::clamp<std::int64_t>(claimed, 0, std::max(1, tables.setting(kBattleScoreCap))));
    Kingdom& winner = won ? attacker : defender;
    Kingdom& loser = won ? defender : attacker;
    addUpToTheLargest(winner.warMedals, score);
    loser.warMedals = std::max(0, loser.warMedals - score);
}

// A trap that went off is spent; the flyers that fell leave the tower.
void takeDefenseOutcome(City& target, Row submit) {
    const Row trap = submit.getRow(submit::Trap);
    if (trap.getLong(TrapCol::Slot) != kNoTrapSlot && trap.getInt(TrapCol::Exploded) != 0 &&
        !target.installedTraps.empty())
        target.installedTraps.erase(target.installedTraps.begin());
    MagicFlyers& flyers = target.magicFlyers;
    if (const Row left = submit.getRow(submit::MagicFlies); left && flyers.count > 0) {
        flyers.count = std::clamp(left.getInt(FlyerCol::Left), 0, flyers.count);
        if (flyers.count == 0)
            flyers.soldierType = MagicFlyers::kNone;
    }
}

} // namespace

bool attackerWon(Row header) {
    return header && header.getInt(HeaderCol::Winner) == kAttackerWon;
}

std::string certificationOf(std::int64_t seed) {
    return std::string(kCertification) + ":" + std::to_string(seed);
}

SFSArray heroRowOf(const City& city, const Hero& hero) {
    const Hero* held = findBy(city.heroes, &Hero::id, hero.id);
    return held ? heroRow(*held) : SFSArray{};
}

SFSArray targetCityRow(const Kingdom& kingdom, const City& city) {
    return {Long(kingdom.id), Long(city.id), Utf(city.name), Int(city.type),
            Int(0),           Int(0),        timeText(0),    Int(scoreOf(city))};
}

bool hasTroops(const Hero& hero) {
    return std::ranges::any_of(hero.troops, [](const TroopLine& line) { return line.count > 0; });
}

Hero* defenderOf(City& city) {
    Hero* best = nullptr;
    int most = -1;
    for (Hero& hero : city.heroes) {
        int soldiers = 0;
        for (const TroopLine& line : hero.troops)
            soldiers += line.count;
        if (soldiers > most) {
            best = &hero;
            most = soldiers;
        }
    }
    return best;
}

SFSDataWrapper cityQueryBody(const World& world, const Tables& tables, Time now, const Kingdom& attacker,
                             const City& city, const Hero& hero, const Kingdom& defender, City& target) {
    const Hero* holder = defenderOf(target);
    const auto worn = [&](const City& of, const Hero* wearer) {
        return wearer ? SFSDataWrapper(wornRows(tables, of, wearer->id)) : Null();
    };
    const auto wornBonuses = [](const City& of, const Hero* wearer) {
        return wearer ? SFSDataWrapper(wornBonusRows(of, wearer->id)) : Null();
    };
    return bodyOf(timeText(now), countryRow(world, defender), targetCityRow(defender, target), towerRow(target),
                  holder ? SFSDataWrapper(heroRowOf(target, *holder)) : Null(), SFSArray{},
                  holder ? troopRows(*holder) : SFSArray{}, worn(target, holder), wornBonuses(target, holder),
                  trapRow(target), researchRows(defender), resourceRows(target), countryRow(world, attacker),
                  targetCityRow(attacker, city), heroRowOf(city, hero), troopRows(hero), resourceRows(city),
                  heroSkillRows(hero), worn(city, &hero), wornBonuses(city, &hero), Utf(kCertification), Null(),
                  buffRows(target), Int(0), magicFlyerRow(target));
}

std::string battleTime(Row submit, int element, Time now) {
    const std::string time = submit.getUtfString(element);
    const bool digits =
        time.size() == mailTime(now).size() && std::ranges::all_of(time, [](char c) { return c >= '0' && c <= '9'; });
    return digits && time <= mailTime(now) ? time : mailTime(now);
}

BattleMail battleMail(Row submit, Time now, BattleMail::Kind kind, int time, std::span<const int> elements, int log) {
    BattleMail battle{.kind = kind, .time = battleTime(submit, time, now)};
    for (int element : elements)
        battle.report.add(submit.at(element));
    if (SFSArray* header = battle.report.at(0).isNull() ? nullptr : battle.report.getWrappedElementAt(0)->array()) {
        header->set(HeaderCol::Time, Utf(battle.time));
        battle.attackerWon = attackerWon(*header);
    }
    if (const SFSArray* rows = submit.getSFSArray(log))
        battle.log = *rows;
    return battle;
}

void takeFallen(const Tables& tables, City* hospital, Hero& hero, Rows troops) {
    for (const Row row : troops) {
        if (row.getLong(TroopCol::Hero) != hero.id)
            continue;
        TroopLine* line = findBy(hero.troops, &TroopLine::line, row.getInt(TroopCol::Line));
        if (!line || line->soldierType != row.getUnsignedByte(TroopCol::SoldierType))
            continue;
        // Each count within what the line held, before they are added up.
        const int wounded = std::clamp(row.getInt(TroopCol::Wounded), 0, line->count);
        const int dead = std::clamp(row.getInt(TroopCol::Dead), 0, line->count - wounded);
        line->count -= wounded + dead;
        if (hospital && wounded > 0)
            addWounded(*hospital, line->soldierType, wounded, hospitalBeds(tables, *hospital));
    }
    std::erase_if(hero.troops, [](const TroopLine& line) { return line.count == 0; });
}

bool takeOutcome(const Tables& tables, City* hospital, Hero& hero, Row heroRow, Rows troops, int experience) {
    if (heroRow.getLong(HeroCol::Id) != hero.id)
        return false;
    takeFallen(tables, hospital, hero, troops);
    const int level = heroRow.getUnsignedByte(HeroCol::LevelAfter);
    const int highest = tables.setting(kHighestHeroLevel);
    if (level >= hero.level && level <= std::max(hero.level, highest))
        raiseToLevel(tables, hero, level);
    hero.experience = std::max(0, experience);
    return true;
}

namespace {

// The submit taken into both sides, its mails not yet made.
std::optional<TakenBattle> takeIntoSides(const CityBattle& battle, Row submit) {
    const Row header = submit.getRow(submit::Header);
    const bool won = attackerWon(header);
    if (!takeOutcome(battle.tables, &battle.city, battle.hero, submit.getRow(submit::Attacker),
                     submit.getRows(submit::AttackerTroops), submit.getInt(submit::Exp0)))
        return std::nullopt;
    if (Hero* defender = findBy(battle.target.heroes, &Hero::id, submit.getRow(submit::Defender).getLong(HeroCol::Id)))
        takeFallen(battle.tables, &battle.target, *defender, submit.getRows(submit::DefenderTroops));
    TakenBattle taken{.attackerWon = won};
    taken.looted = takeLoot(battle.tables, battle.target, battle.city, submit.getRows(submit::Looted), won);
    taken.bonus =
        payBonus(battle.city, submit.getRows(submit::Bonus), submit.getRows(submit::Looted), taken.looted, won);
    moveMedals(battle.tables, battle.attacker, battle.defender, header, won);
    taken.attackerMedals = battle.attacker.warMedals;
    taken.defenderMedals = battle.defender.warMedals;
    takeDefenseOutcome(battle.target, submit);
    // What the winner took from the loser, and what each side's kills earned, as the run counted them.
    using submit::CompetitionItems;
    countItemsForCompetition(battle.world, battle.tables, battle.attacker, sideItemsAt(submit, CompetitionItems),
                             battle.now);
    countItemsForCompetition(battle.world, battle.tables, battle.defender, sideItemsAt(submit, CompetitionItems + 2),
                             battle.now);
    // Who attacks gives up the protection of a new or rebuilt city.
    battle.city.protectedUntil = std::min(battle.city.protectedUntil, battle.now);
    return taken;
}

// The report that both sides' mails carry: the run's, with the medals, loot and bonus as the realm took them.
constexpr std::array<int, 6> kReport{submit::Header,   submit::Attacker,       submit::AttackerTroops,
                                     submit::Defender, submit::DefenderTroops, submit::Skills};
constexpr int kReportLooted = kReport.size() + 1; // after the surviving load
constexpr int kReportBonus = kReport.size() + 3;  // after the items

BattleMail cityBattleMail(Row submit, Time now, const TakenBattle& taken) {
    using namespace submit;
    BattleMail mail = battleMail(submit, now, BattleMail::Kind::City, ActionTime, kReport, Log);
    if (SFSArray* kept = mail.report.at(0).isNull() ? nullptr : mail.report.getWrappedElementAt(0)->array()) {
        kept->set(HeaderCol::AttackerMedalsAfter, Int(taken.attackerMedals));
        kept->set(HeaderCol::DefenderMedalsAfter, Int(taken.defenderMedals));
    }
    mail.report.addInt(submit.getInt(SurvivingLoad));
    mail.report.add(taken.looted);
    mail.report.add(submit.at(Items));
    mail.report.add(taken.attackerWon ? SFSDataWrapper(taken.bonus) : submit.at(Bonus));
    if (const SFSArray* brief = submit.getSFSArray(MailBrief))
        mail.brief = *brief;
    return mail;
}

} // namespace

std::optional<TakenBattle> takeCityBattle(const CityBattle& battle, Row submit) {
    std::optional<TakenBattle> taken = takeIntoSides(battle, submit);
    if (taken)
        taken->report =
            deliverBattle(battle.world, &battle.attacker, &battle.defender, cityBattleMail(submit, battle.now, *taken));
    return taken;
}

const SealedBattle* TakenMails::find(const SharedSubmit& run, Time now, const TakenBattle& taken) const {
    // The loot and the bonus as the report holds them, which the run alone gave the rest of.
    const auto holds = [](const SealedBattle& mail, int element, const SFSArray& rows) {
        const SFSArray& report = *mail.report;
        const SFSArray* held = element < report.size() ? report.at(element).array() : nullptr;
        return held && *held == rows;
    };
    for (const Made& made : made_)
        if (made.run == run && made.now == now && made.attackerMedals == taken.attackerMedals &&
            made.defenderMedals == taken.defenderMedals && holds(made.mail, kReportLooted, taken.looted) &&
            (!taken.attackerWon || holds(made.mail, kReportBonus, taken.bonus)))
            return &made.mail;
    return nullptr;
}

const SealedBattle& TakenMails::keep(SharedSubmit run, Time now, const TakenBattle& taken, SealedBattle mail) {
    if (made_.size() == kMostKept)
        made_.erase(made_.begin());
    return made_
        .emplace_back(Made{.run = std::move(run),
                           .now = now,
                           .attackerMedals = taken.attackerMedals,
                           .defenderMedals = taken.defenderMedals,
                           .mail = std::move(mail)})
        .mail;
}

std::optional<TakenBattle> takeCityBattle(const CityBattle& battle, const SharedSubmit& run, TakenMails& made) {
    const Row submit(*run);
    std::optional<TakenBattle> taken = takeIntoSides(battle, submit);
    if (!taken)
        return taken;
    const SealedBattle* mail = made.find(run, battle.now, *taken);
    if (!mail)
        mail = &made.keep(run, battle.now, *taken, sealedBattle(cityBattleMail(submit, battle.now, *taken)));
    taken->report = deliverSealedBattle(battle.world, &battle.attacker, &battle.defender, *mail);
    return taken;
}

} // namespace realm
