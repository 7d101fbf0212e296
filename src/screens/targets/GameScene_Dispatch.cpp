// Sending a hero into battle: what forbids it, what the player is warned of, and which request the target takes.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleInfo.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/heroes/HeroDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/layout/RowStack.h"

#include <algorithm>

namespace {

constexpr int kErrorNoTroops = 15;
// Used when the server fights; when the client does, the gap comes from the DungeonLevelGap
// setting.
constexpr int kServerBattleLevelGap = 3;
// The last two digits of a dungeon's level code are its highest level: 1520 % 100 gives 20.
constexpr int kLevelCodeFactor = 100;
// Lines are counted from 0.
constexpr int kThirdLine = 2;

constexpr float kAlertWidth = 640;
constexpr float kRowHeight = 40;

// Treats a troop without soldiers like a missing one, so callers need only test for null.
const OM_HeroTroop* filledLine(const OM_HeroOfCity& hero, int line) {
    const OM_HeroTroop* troop = hero.getTroop(line);
    return troop && troop->hasSoldiers() ? troop : nullptr;
}

bool hasOutgrown(const OM_HeroOfCity& hero, int dungeonType) {
    const Row dungeon = baseTable().getDungeonInfo(dungeonType);
    const int gap = OM_BaseTable::isClientBattleMode() ? setting(Setting::DungeonLevelGap) : kServerBattleLevelGap;
    // With a highest level of 20 and a gap of 3, a hero of level 22 passes without a warning and
    // one of level 23 gets it. A dungeon without a table row is never outgrown.
    return dungeon && hero.getLevel() >= dungeon.getInt(DungeonCol::MaxLevelCode) % kLevelCodeFactor + gap;
}

// --- The 6th land's rules ---

Node* makeForbiddenRow(int line, SoldierType type) {
    Node* row = makeNode({kAlertWidth / 2, kRowHeight});
    if (auto* icon = UI_Common::addSoldierIcon(row, type, kAnchorBottomLeft, {})) {
        // Fits the icon to the row whatever its own size: one 80 high is scaled by 0.5.
        icon->setScale(kRowHeight / icon->contentHeight());
        if (Sprite* badge = addSprite(icon, "ui_classnumber.png", kAnchorTopLeft, {0, icon->contentHeight()}, 2)) {
            badge->setScale(0.8f);
            callIf(UI_Common::addNumberWithValue(badge, line + 1, kAnchorCentre, badge->contentSize().centre()),
                   &Node::setScale, 1.3f);
        }
    }
    // Starts 8 beyond the square that the icon fills, at x 48, and is added even if no icon could
    // be made.
    UI_Common::addLabel(row, baseTable().getSoldierTypeText(type), kAnchorLeft, {kRowHeight + 8, kRowHeight / 2},
                        {.size = 20, .colour = kRed});
    return row;
}

// Null when every line may enter.
Node* makeForbiddenTroopList(const OM_HeroOfCity& hero, const RowList& allowed) {
    // Created only at the first forbidden line, since checkSixthLandEntry takes a null list as
    // leave to enter.
    RowStack* rows = nullptr;
    for (int line = 0; line < kBattleLineCount; ++line) {
        const OM_HeroTroop* troop = filledLine(hero, line);
        const auto isOfLine = [troop](Row soldier) {
            return soldier.get<SoldierType>(SoldierCol::Type) == troop->soldierType;
        };
        // The null test must stay first, because isOfLine reads the troop's type. Empty lines are
        // passed over and forbid nothing.
        if (!troop || std::ranges::any_of(allowed, isOfLine))
            continue;
        if (!rows) {
            rows = RowStack::create(kAlertWidth, 8);
            rows->addCentred(makeLabel(getStringForIPhone_DBFirst("tST_20140916_026"),
                                       {.size = 22, .width = kAlertWidth, .align = Align::Centre}));
        }
        rows->addCentred(makeForbiddenRow(line, troop->soldierType));
    }
    return rows;
}

// Returns true only if the hero may enter. Each refusal shows one alert, the first that applies,
// except that a dungeon type without a table row is refused without a word.
bool checkSixthLandEntry(OrrimundLayer& scene, const OM_City& city, const OM_HeroOfCity& hero, int dungeonType) {
    const Row dungeon = baseTable().getC6DungeonTypeInfo(dungeonType);
    if (!dungeon)
        return false;
    const int lowest = dungeon.getInt(C6DungeonCol::MinHeroLevel);
    const int highest = dungeon.getInt(C6DungeonCol::MaxHeroLevel);
    const RowList allowed = baseTable().getAvailableSoldierListFor6thDungeon(city.cityType);

    // Both bounds are included: for 20 to 30, heroes of level 20 and 30 pass, while 19 and 31 are
    // turned away.
    if (hero.getLevel() < lowest || hero.getLevel() > highest)
        scene.showAlert(formatText(getStringForIPhone_DBFirst("tST_20140916_027"), lowest, highest));
    else if (!allowed)
        scene.showAlert(getStringForIPhone_DBFirst("tST_20140916_026"));
    else if (Node* forbidden = makeForbiddenTroopList(hero, allowed))
        scene.showAlertWithContentNode(forbidden);
    else
        return true;
    return false;
}

// --- Warnings about the troops ---

// A young capital cannot yet train soldiers for every line.
bool canFillAllLines(const OM_City& city) {
    const OM_BuildingOfCity* barrack = city.getBuilding(BuildingType::Barrack);
    // Cities of other types pass at once; the home city needs a barrack of the set level, and
    // having none counts as too low.
    return city.cityType != CityType::Home ||
           (barrack && barrack->level >= setting(Setting::DispatchCheckBarrackLevel));
}

int64_t commandOfLine(const OM_HeroOfCity& hero, int line) {
    const OM_HeroTroop* troop = filledLine(hero, line);
    // The count is widened before the product, since 100000 soldiers at 30000 each would overflow
    // 32 bits. A negative stat counts as 0 and can't lower the total.
    return troop ? int64_t{troop->count} * std::max(baseTable().getSoldierStat(troop->soldierType, SoldierCol::LDS), 0)
                 : 0;
}

// Empty when there is nothing to warn of.
std::string troopWarning(const OM_City& city, const OM_HeroOfCity& hero) {
    if (!isOn(Setting::DispatchChecks))
        return {};

    int64_t total = 0;
    bool hasEmptyLine = false;
    for (int line = 0; line < kBattleLineCount; ++line) {
        total += commandOfLine(hero, line);
        // The siege line may stay empty without a warning, though its soldiers do count in the
        // total.
        hasEmptyLine |= line != kSiegeLine && !filledLine(hero, line);
    }
    const int command = hero.getCMD();
    const auto isBelow = [command](int64_t used, Setting percent) {
        // Whole percents, rounded down: 449 used of 500 gives 89, which is below a setting of 90.
        // A command of 0 is ruled out first, which avoids the division and means no warning.
        return command > 0 && used * 100 / command < setting(percent);
    };
    const bool checksLines = canFillAllLines(city);

    std::vector<std::string> warnings;
    if (checksLines && hasEmptyLine)
        warnings.push_back(getStringForIPhone_DBFirst("tST_20150407_001"));
    if (isBelow(total, Setting::DispatchCommandPercent))
        warnings.push_back(getStringForIPhone_DBFirst("tST_20150407_002"));
    // Warns of a third line that is filled but thin, and only while the country's highest hero
    // level is within the setting. An empty third line is no matter for this test.
    if (checksLines && filledLine(hero, kThirdLine) &&
        g_Country->maxHeroLevel <= setting(Setting::DispatchCheckMaxLevel) &&
        isBelow(commandOfLine(hero, kThirdLine), Setting::DispatchThirdLinePercent))
        warnings.push_back(getStringForIPhone_DBFirst("tST_20150407_003"));
    // Puts each warning on its own line and the closing text after a blank one. The empty string
    // tells dispatchHero to go on without asking.
    return warnings.empty() ? "" : join(warnings, "\n") + "\n\n" + getStringForIPhone_DBFirst("tST_20150407_004");
}

// Tests from the newest query to the oldest, so the first setting that holds decides.
// CityAttackQuery4 counts from 4 upwards, and an open 6th land also brings q4.
std::string_view newestCityQuery() {
    if (setting(Setting::CityAttackQuery4) > 3 || isOn(Setting::SixthLand))
        return "attack.city.q4";
    if (isOn(Setting::CityAttackQuery31))
        return "attack.city.q31";
    return isOn(Setting::CityAttackQuery2) ? "attack.city.q2" : "attack.city.q";
}

} // namespace

void GameScene::selectorDispatchHero(Node* sender) {
    hideHelpSimpleDesc();
    UI_HeroList* list = heroListOf(sender);
    OM_HeroOfCity* hero = selectedHeroOf(list);
    if (!hero || !checkHeroOnTimeDungeon(hero, TimeDungeonAction::Dispatch))
        return;

    // The checks run from plain refusal to question. A hero who manages no building, marked by -1,
    // goes straight on; a manager needs the player's consent, and selectorDispatch then takes up
    // the same road.
    if (hero->isTroopEmpty())
        showAlert(getErrorMsg(kErrorNoTroops));
    else if (hero->isTroopEmptyForMonsterBattle())
        showAlert(getStringForIPhone_DBFirst("tErrorMsg_85"));
    else if (hero->managedBuildingId == -1)
        dispatchHero(hero, list);
    else if (currentCity() && checkManagerHeroOnWorking(hero, currentCity(), ManagerAction::Dispatch))
        showQuestion(formatText(getStringForIPhone("tConfirmMsg_Dispatch"), hero->getName()),
                     {this, &GameScene::selectorDispatch}, {.info = buttonInfoOfHeroList(list)});
}

void GameScene::selectorDispatch(Node* sender) {
    // The list is read from the tapped button before hideAlert closes the alert that the button
    // belongs to.
    UI_HeroList* list = heroListOf(sender);
    hideAlert();
    dispatchHero(selectedHeroOf(list), list);
}

void GameScene::selectorDispatch_Real(Node* sender) {
    UI_HeroList* list = heroListOf(sender);
    hideAlert();
    // Goes past dispatchHero, whose checks have already led to this question and would ask it
    // again.
    dispatchHero_Real(selectedHeroOf(list));
}

void GameScene::dispatchHero(OM_HeroOfCity* hero, UI_HeroList* list) {
    const OM_City* city = currentCity();
    if (!hero || !list || !city || !city->battleInfo)
        return;
    const OM_BattleInfo& battle = *city->battleInfo;
    // A refusal ends here; checkSixthLandEntry has dealt with any alert.
    if (battle.kind == BattleKind::C6Dungeon && !checkSixthLandEntry(*this, *city, *hero, battle.targetValue))
        return;

    // Only one question is asked: for an outgrown dungeon it replaces the troop warnings, which
    // are then not worked out.
    const bool tooEasy = battle.kind == BattleKind::Dungeon && hasOutgrown(*hero, battle.targetValue);
    const auto warning = tooEasy ? getStringForIPhone("tConfirmMsg_EnterLowLevelDungeon") : troopWarning(*city, *hero);
    if (warning.empty())
        dispatchHero_Real(hero);
    else
        showQuestion(warning, {this, &GameScene::selectorDispatch_Real}, {.info = buttonInfoOfHeroList(list)});
}

void GameScene::dispatchHero_Real(OM_HeroOfCity* hero) {
    if (g_bTutorial || g_bNewTutorial)
        hideMenu();
    OM_BattleInfo* battle = currentCity() ? currentCity()->battleInfo.get() : nullptr;
    if (!hero || !battle)
        return;
    // The hero must be set before any request below, because preparedBattle gives null without one
    // and the senders would do nothing.
    battle->hero = hero;
    setPreference64Config(Preference64::DispatchedHero, hero->id);
    // The backup comes before the clearing, which would otherwise leave it nothing of the last
    // report.
    g_Country->backupReport();
    g_Country->clearReport(false);

    const bool clientFights = OM_BaseTable::isClientBattleMode();
    switch (battle->kind) {
    case BattleKind::Dungeon:
        // The arguments mean entry, with the replay's switch, no healing and no jewels.
        return clientFights ? sendMsg_AttackDungeonEQ()
                            : sendMsg_BattleWithMonster("attack.dungeon.enter", -1, true, -1, 0);
    case BattleKind::City:
        // In the tutorial that g_bTutorial marks, the server fights for a city even in client
        // mode; g_bNewTutorial doesn't change the choice.
        return clientFights && !g_bTutorial ? sendMsg_AttackCityQ(newestCityQuery(), BattleKind::City)
                                            : sendMsg_BattleWithCity("attack.city", BattleKind::City);
    case BattleKind::NewLand:
        return clientFights ? sendMsg_CityNewAttackQ() : sendMsg_BattleWithNewLand("city.new.attack");
    case BattleKind::C6Dungeon:
        // This kind has only a request for client battles, so in server mode nothing is sent.
        if (clientFights)
            sendMsg_AttackC6Q();
        return;
    // Other kinds, such as Scout, leave with the hero set and no request sent.
    default: return;
    }
}
