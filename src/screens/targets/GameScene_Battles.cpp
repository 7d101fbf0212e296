// The scene's part of the battles' road: the battle popup, and the requests that start or continue a battle. A query
// (".q") brings the opponent, whom the client then fights; with the others the server fights. Both find the target and
// the hero in the city's battle information.
#include "core/Format.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/country/OM_NotEnoughCost.h"
#include "model/events/OM_Competition.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleInfo.h"
#include "model/reports/OM_BattleTroop.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/targets/TargetDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/TamperCheck.h"
#include "tables/columns/BattleColumns.h"

namespace {

// As dungeonNo, this makes sendMsg_BattleWithMonster send the hero's own troops and leave the
// number itself out of the body; dispatchHero_Real passes it as a plain -1.
constexpr int kEnterDungeon = -1;
// With this healChoice the body ends in the report mail preference; with another value it ends in
// the choice and its jewels.
constexpr int kNoHealing = -1;

// Null unless a hero has been dispatched.
const OM_BattleInfo* preparedBattle() {
    const OM_City* city = currentCity();
    // BattleBody reads hero without a check, so each body in this file is built from a battle that
    // has passed this test.
    return city && city->battleInfo && city->battleInfo->hero ? city->battleInfo.get() : nullptr;
}

// Every body begins with the country, the city and the hero.
class BattleBody {
public:
    // Keeps a reference to the battle, which must therefore outlive the body. The values carry no
    // keys, so the order of the add calls is the order that the server reads.
    explicit BattleBody(const OM_BattleInfo& battle) : battle_(battle), values_(cityBody({Long(battle.hero->id)})) {}

    BattleBody& add(std::initializer_list<SFSDataWrapper> values) {
        for (const auto& value : values)
            values_.add(value);
        return *this;
    }

    // The counts are those the hero sets out with, for a battle that begins; addSurvivors takes
    // over once a fight has been reported.
    BattleBody& addOwnTroops() {
        return addLines([this](int line) { return battle_.hero->getTroop(line); }, &OM_HeroTroop::count);
    }

    // Reads the attacker's side of the country's current report. Without a report, an attacker or
    // troops, each line still goes out, as None with a count of 0.
    BattleBody& addSurvivors() {
        const OM_Report* report = g_Country->report.get();
        const OM_BattleTroopHeader* troops = report && report->attacker ? report->attacker->troops.get() : nullptr;
        return addLines([troops](int line) { return troops ? troops->getTroop(line) : nullptr; },
                        &OM_BattleTroop::survivors);
    }

    // A missing country or city goes as -1, so that the values added after it keep their places.
    BattleBody& addTargetCity() {
        return add({Long(battle_.targetCountry ? battle_.targetCountry->id : -1),
                    Long(battle_.targetCity ? battle_.targetCity->id : -1)});
    }

    BattleBody& addTargetLand() {
        // Here targetValue is a city type, looked up among the player's own cities. If none has
        // that type the id is -1, and the type that follows still names the land.
        const OM_City* land = g_Country->getCityByCityType(battle_.targetValue);
        return add({Long(g_Country->id), Long(land ? land->id : -1), Int(battle_.targetValue)});
    }

    BattleBody& addPreference(Preference slot) { return add({Int(getPreferenceConfig(slot))}); }

    // The reference points into this object. A temporary body lives until the end of the full
    // expression, which is long enough for a send call that takes it directly, but a body kept for
    // later must be copied.
    operator const SFSArray&() const { return values_; }

private:
    template <class TroopOfLine, class CountOfTroop>
    BattleBody& addLines(TroopOfLine troopOf, CountOfTroop countOf) {
        SFSArray types;
        SFSArray counts;
        for (int line = 0; line < kBattleLineCount; ++line) {
            const auto* troop = troopOf(line);
            // An empty line is written too, because skipping it would move the later lines
            // forward.
            types.add(Byte(troop ? troop->soldierType : SoldierType::None));
            counts.addInt(troop ? std::invoke(countOf, troop) : 0);
        }
        return add({Nested(std::move(types)), Nested(std::move(counts))});
    }

    const OM_BattleInfo& battle_;
    SFSArray values_;
};

std::string newestDungeonQuery(const std::string& command) {
    // The newer setting wins when both are on: "attack.dungeon.e.q" becomes "attack.dungeon.e.q3",
    // with DungeonQuery2 alone "attack.dungeon.e.q2", and with neither it stays as it is.
    return command + (isOn(Setting::DungeonQuery3) ? "3" : isOn(Setting::DungeonQuery2) ? "2" : "");
}

bool isRevenge() {
    return getTSlotValue(TSlot::Revenge) != 0;
}

} // namespace

// --- The battle popup ---

void GameScene::showFullPopupBattle(BattlePage page, bool useStoredTarget) {
    ::showFullPopupBattle(page, useStoredTarget);
}

void GameScene::showFullPopupBattle_ForRevenge() {
    callIf(hud_, &UILayer::showFullPopupBattle_ForRevenge);
}

void GameScene::hideFullPopupBattle() {
    callIf(hud_, &UILayer::hideFullPopupBattle);
}

// The "::" picks the free function of TargetDoor.cpp; without it the name would find this method
// again and recurse without end.
void GameScene::refreshKingdomListFullPopupBattle(int64_t countryId, bool unfold) {
    ::refreshKingdomListFullPopupBattle(countryId, unfold);
}

void GameScene::refreshFullPopupPvpListFromSortByMenu() {
    callIf(hud_, &UILayer::refreshFullPopupPvpListFromSortByMenu);
}

void GameScene::selectorAttackDungeon() {
    callIf(hud_, &UILayer::selectorAttackDungeon);
}

bool GameScene::isAnimatingSelectDungeon() {
    // The cast gives null when no popup is open or another kind is, and the answer is then false.
    const auto* battle = dynamic_cast<UI_FullPopupBattle*>(getUIFullPopup());
    return battle && battle->getCurrentPage() == BattlePage::Dungeons && battle->isAnimatingSelectDungeon();
}

// --- Battle requests ---

// The battle senders' request and the replay that waits for its answer: the replay opens first, on the switch that
// the request then goes out on.
bool GameScene::sendWithReplay(std::string_view command, const SFSArray& body, MsgFlags flags, bool scouting) {
    // Asks again for the battle, since battleToFight also checks the tables; if it fails, no
    // replay opens and nothing is sent.
    OM_BattleInfo* battle = battleToFight();
    if (!battle)
        return false;
    // openBattleReplay runs while the arguments are evaluated, hence before sendBattle starts, and
    // its result is the switch that the request is sent on.
    sendBattle(command, body, flags, openBattleReplay(battle, scouting));
    // True says that the request was handed over, not that it was answered.
    // sendMsg_BattleWithMonster logs the entry's jewels on the strength of it.
    return true;
}

// --- Dungeons ---

void GameScene::sendMsg_AttackDungeonEQ() {
    if (const OM_BattleInfo* battle = preparedBattle())
        sendWithReplay(newestDungeonQuery("attack.dungeon.e.q"), BattleBody(*battle).add({Int(battle->targetValue)}));
}

void GameScene::sendMsg_AttackDungeonNQ(int dungeonNo) {
    // Without a competition the id goes as -1, in the same place.
    const OM_Competition* competition = currentCompetition();
    if (const OM_BattleInfo* battle = preparedBattle())
        sendWithReplay(newestDungeonQuery("attack.dungeon.n.q"),
                       BattleBody(*battle).add(
                           {Int(battle->targetValue), Int(dungeonNo), Int(competition ? competition->id : -1)}));
}

void GameScene::sendMsg_AttackDungeonExit(int dungeonNo) {
    // Leaving starts no fight, so this goes out by send, with no replay and no switch.
    if (const OM_BattleInfo* battle = preparedBattle())
        send("attack.dungeon.exit", MsgFlags::Busy,
             withTutorialProgress(BattleBody(*battle)
                                      .addSurvivors()
                                      .add({Int(battle->targetValue), Int(dungeonNo)})
                                      .addPreference(Preference::DungeonReportMail)));
}

void GameScene::sendMsg_BattleWithMonster(std::string_view command, int dungeonNo, bool withSwitch, int healChoice,
                                          int jewels) {
    const OM_BattleInfo* battle = preparedBattle();
    const bool heals = command == "attack.dungeon.heal";
    // A healing without a positive price is dropped here, before anything is built, sent or
    // logged.
    if (!battle || (heals && jewels <= 0))
        return;

    const int dungeon = battle->targetValue;
    BattleBody body(*battle);
    // Entry must be tested first: dispatchHero_Real passes -1 for dungeonNo and for healChoice
    // alike, and the second branch would send survivors for a battle not yet fought.
    if (dungeonNo == kEnterDungeon)
        body.addOwnTroops().add({Int(dungeon)}).addPreference(Preference::DungeonReportMail);
    else if (healChoice == kNoHealing)
        body.addSurvivors()
            .add({Int(dungeon), Int(dungeonNo), Int(withSwitch)})
            .addPreference(Preference::DungeonReportMail);
    else
        body.addSurvivors().add({Int(dungeon), Int(dungeonNo), Int(healChoice), Int(jewels)});

    if (withSwitch) {
        // The entry price comes from the dungeon's table row; the jewels argument is used for
        // healing only.
        const int entryPrice = baseTable().getDungeonInfo(dungeon).getInt(DungeonCol::Jewels);
        // The request goes first, and the log is written only if it went out. Dungeon 7 at a price
        // of 20 is logged as "attack.dungeon.enter.7" with 20 jewels.
        if (sendWithReplay(command, body) && command == "attack.dungeon.enter" && entryPrice > 0) {
            sendNewLog_UseJewel(formatText("%s.%d", command, dungeon), entryPrice, -1);
            sendIAPLog(dungeon, -1, entryPrice, -1, command);
        }
    } else if (verifyBaseTables()) {
        // This road doesn't pass through battleToFight, so the branch makes the table check
        // itself.
        send(command, MsgFlags::Busy, body);
        if (heals) {
            // Healing is logged with its stage as well: dungeon 7, stage 3 gives
            // "attack.dungeon.heal.7.3".
            sendNewLog_UseJewel(formatText("%s.%d.%d", command, dungeon, dungeonNo), jewels, -1);
            sendIAPLog(dungeon, dungeonNo, jewels, -1, command);
        }
    }
}

// --- Other kingdoms' cities ---

void GameScene::sendMsg_AttackCityQ(std::string_view command, BattleKind) {
    const OM_BattleInfo* battle = preparedBattle();
    if (!battle)
        return;
    BattleBody body(*battle);
    body.addTargetCity();
    // These two commands carry two more values than the older queries. A new query name from
    // newestCityQuery must be matched here if its body has them.
    if (command == "attack.city.q31" || command == "attack.city.q4") {
        // The query value is sent only for a revenge whose mail is known; a mail id of -1 gives 0,
        // as an ordinary attack does.
        const bool fromMail = isRevenge() && getTSlot64Value(TSlot64::RevengeMail) != -1;
        body.add({Int(fromMail ? getTSlotValue(TSlot::RevengeQueryValue) : 0),
                  Int(battle->targetCountry && battle->targetCountry->inEnemyAlliance)});
    }
    sendWithReplay(command, body, MsgFlags::Busy);
}

void GameScene::sendMsg_BattleWithCity(std::string_view command, BattleKind kind) {
    const OM_BattleInfo* battle = preparedBattle();
    if (!battle)
        return;
    // The command always carries the revenge mail and its folder before the preference; a scout answers none.
    const bool revenge = kind == BattleKind::City && isRevenge();
    BattleBody body(*battle);
    // Outside a revenge, -1 and 0 hold the places of the mail and its folder.
    body.addOwnTroops().addTargetCity().add({Long(revenge ? getTSlot64Value(TSlot64::RevengeMail) : -1),
                                             Int(revenge ? getTSlotValue(TSlot::RevengeMailFolder) : 0)});
    sendWithReplay(command, body.addPreference(Preference::CityReportMail), MsgFlags::Switch,
                   kind == BattleKind::Scout);
}

// --- New lands and the 6th land ---

void GameScene::sendMsg_BattleWithNewLand(std::string_view command) {
    if (const OM_BattleInfo* battle = preparedBattle())
        sendWithReplay(command,
                       BattleBody(*battle).addOwnTroops().addTargetLand().addPreference(Preference::NewLandReportMail));
}

void GameScene::sendMsg_CityNewAttackQ() {
    const OM_BattleInfo* battle = preparedBattle();
    if (!battle)
        return;
    // Copied into an array of its own, because the temporary BattleBody is gone after this
    // statement and both branches below need the values.
    const SFSArray body = BattleBody(*battle).addTargetLand();
    // The third query goes by way of the purchase offer and opens no replay here. Its cost code is
    // the one already recorded; this method makes no cost check of its own.
    if (isOn(Setting::NewCityAttackQuery3))
        sendOrOfferPurchase("city.new.attack.q3", body, getErrorCodeForNotEnoughCost(), MsgFlags::Switch);
    else
        sendWithReplay("city.new.attack.q", body);
}

void GameScene::sendMsg_AttackC6Q() {
    const OM_BattleInfo* battle = preparedBattle();
    if (!battle)
        return;
    if (!isOn(Setting::SixthLand))
        return showAlert(getStringForIPhone_DBFirst("tST_20150318_001"),
                         {this, &GameScene::selectorMenu_goto_MyCountry});
    // Clearing comes before the check, so that the code passed on belongs to this attempt.
    cleanNotEnoughCost();
    const int costCode = checkMissingResourceFor6thDungeon();
    sendOrOfferPurchase("attack.c6.q", BattleBody(*battle).add({Int(battle->targetValue)}), costCode, MsgFlags::Switch);
}

// --- Requests about the dungeons ---

void GameScene::requestCityInfoDungeon() {
    if (const OM_City* city = currentCity(); city && isOn(Setting::CityDungeonInfo))
        sendForCity("city.info.dungeon", MsgFlags::Silent, {Int(city->cityType)});
}

void GameScene::sendMsg_AttackDungeonInfo(MsgFlags flags) {
    sendForCountry("attack.dungeon.info", flags);
}

void GameScene::requestDungeonInfoEquip() {
    // While the dungeon map is animating the request is dropped, not put off; a later call has to
    // ask again.
    if (const OM_City* city = currentCity(); city && !isAnimatingSelectDungeon())
        sendForCountry("dungeon.info.equip", MsgFlags::Busy, {Int(city->cityType)});
}
