// The kingdoms that the selected city may attack, and the lists that use the same rows: the members and applicants
// of the alliance, invitations and the target of a revenge. The war-medal list widens its own search until it has
// enough kingdoms.
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "messages/Routes.h"
#include "messages/TutorialHero.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_AllianceMember.h"
#include "model/city/RowForms.h"
#include "model/country/OM_CountryHeader.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/local/Histories.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/targets/TargetDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"

#include <algorithm>

namespace {

// Shared by all the target messages, which read as many of these entries as they need. Only the
// list by war-medal class reads the enemy alliances.
enum Body { Countries, Cities, Resources, Items, EnemyAlliances };

// By default the city's list is emptied first. With clear off the new rows join those already
// listed, which a single unfolded kingdom needs. Only the war-medal list filters.
void takeKingdoms(const Answer& answer, bool clear = true, bool filter = false) {
    currentCity()->setKingdomArrayOfCity(answer.rows(Countries), answer.rows(Cities), CountryForm::Listed,
                                         CityRowForm::Listed, clear, filter);
}

// Every caller runs takeKingdoms first, so the resources meet the kingdoms they belong to. The
// returned count decides in two of the lists whether to search again. Without enemies an empty set
// of rows is passed.
int takeResources(const Answer& answer, bool withEnemies = false) {
    return currentCity()->setKingdomResourceInfoForNewPvpList(answer.rows(Resources), answer.rows(Items),
                                                              withEnemies ? answer.rows(EnemyAlliances) : Rows{});
}

// Must run after takeKingdoms and before the list is drawn. A kingdom that is not in the list is
// passed over without an error.
void unfold(std::int64_t countryId) {
    const OM_City* city = currentCity();
    if (OM_Country* kingdom = city && city->kingdoms ? city->kingdoms->getCountry(countryId) : nullptr)
        kingdom->citiesExpanded = true;
}

// Clears both the attack history and the selected city's own blind history; the first is cleared
// even when no city is selected.
void forgetHistories() {
    resetPvpAttackHistory();
    if (OM_City* city = currentCity())
        city->resetBlindHistory();
}

void showList(const Answer& answer) {
    if (!g_GameScene)
        return;
    // The flag travels with the request, also through askAgain, so a list that needed several
    // requests still opens the way the first one was meant to. Otherwise the list is refreshed
    // where it is, with -1 for no particular kingdom.
    if (answer.has(MsgFlags::AfterReport))
        showFullPopupBattle(BattlePage::Kingdoms);
    else
        ::refreshKingdomListFullPopupBattle(-1, false);
}

// Asks again as the answer was asked for: a request on a switch on a new one, to which the waiting announcement moves,
// and one on none on none, since a switch taken and never tied to the request would stay started for good. False
// when it cannot ask.
bool askAgain(std::string_view command, const Answer& answer, const SFSArray& parameters) {
    if (!g_GameScene)
        return false;
    if (!answer.has(MsgFlags::Switch)) {
        // The flags of the first request are passed on unchanged, as the next answer chooses its
        // screen by them.
        send(command, answer.flags(), parameters);
        return true;
    }
    const int switchId = g_Country->getEmptyMsgSwitch();
    // With no switch free nothing is sent, and the caller must show what it has, or the player
    // would wait for an answer that never comes.
    if (switchId == kNoMsgSwitch)
        return false;
    ::resetAnimationMsgSwitch(switchId);
    send(command, answer.flags(), parameters, switchId);
    return true;
}

// Asks at most twice. The repeat value is not sent but echoed with the answer, so the second
// answer knows that it is the second.
class MsgBattleInfoTarget final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "battle.info.target",
        .body = {Long("country"), Long("city"), Int("filter"), Int("unused"), Unsent(Int("repeat"))},
        .echo = {"country", "city", "filter", "unused", "repeat"},
        .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        constexpr int kTooFew = 3;
        takeKingdoms(answer);
        const int count = takeResources(answer);
        // Four kingdoms are enough; three or fewer lead to a second request.
        if (count > kTooFew) {
            showList(answer);
            return 0;
        }
        // Too few: ask once more for any kingdom, then take what there is.
        if (answer.echoInt("repeat") < 1) {
            // The values follow the order of the request's body, the unsent one included. The
            // filter stays the same; only repeat changes, and its 1 is what ends the asking.
            const SFSArray again{Long(answer.echoLong("country")), Long(answer.echoLong("city")),
                                 Int(answer.echoInt("filter")), Int(answer.echoInt("unused")), Int(1)};
            if (askAgain(request.command, answer, again))
                return 0;
        }
        // Reached when the second answer is still short or no second request could be made. The
        // histories are cleared before whatever there is gets shown.
        forgetHistories();
        showList(answer);
        return 0;
    }

    // The first tutorial's only kingdom, and the hero to attack it with.
    static std::optional<SFSArray> makeResponseBody(const Outgoing&) {
        OM_City* city = currentCity();
        if (!g_Country || !city)
            return std::nullopt;
        // The hero is given together with the list, so he is ready before the player can choose
        // the attack, whose tutorial answer needs him in the city.
        giveTutorialHero(*city);

        // The same rule as in the tutorial's report, own id plus one. Both must change together,
        // or the report would name a kingdom that was never listed.
        const std::int64_t target = g_Country->id + 1;
        const std::string earlier = getServerDateString(serverNow() - 1000);
        const SFSArray country{Long(target), Utf(getStringForIPhone("tTutorial_Target_CountryName")),
                               Byte(3),      Byte(5),
                               Long(0),      Int(0),
                               Int(0),       Int(30),
                               Int(100000),  Int(0),
                               Long(-1),     Utf(""),
                               Long(target), Utf(getStringForIPhone("tTutorial_Target_AllianceName")),
                               Int(87000),   Utf(earlier),
                               Int(54000),   Int(1),
                               Int(25),      Int(25)};
        const SFSArray targetCity{Long(target), Long(target), Utf(getStringForIPhone("tTutorial_Target_CityName")),
                                  Int(0),       Int(100),     Byte(0),
                                  Utf(earlier), Int(100000),  Utf(earlier)};
        SFSArray resources;
        // Each of the eight quantities is drawn between 5000 and 14999.
        for (int resource = 0; resource < kTutorialResources; ++resource)
            resources.add(SFSArray{Long(target), Byte(resource), Int(5000 + lrand48() % 10000)});
        // The kingdom and the city are each wrapped twice, since the answer holds lists of rows
        // and here each list has a single one.
        return SFSArray{Nested(SFSArray{Nested(country)}), Nested(SFSArray{Nested(targetCity)}), Nested(resources)};
    }

private:
    static constexpr int kTutorialResources = 8;

    // The hero whom the tutorial hired, raised for a battle that he must win.
    static void giveTutorialHero(OM_City& city) {
        // The id is fixed, so asking for the list again writes the same hero once more, with full
        // troops, and does not add a second one.
        constexpr std::int64_t kHero = kTutorialHeroId;
        const SFSArray hero{Long(kHero), Byte(0),  Int(1),   Utf(getStringForIPhone("tTutorial_HeroName")),
                            Int(80),     Int(0),   Int(3),   Int(-1),
                            Int(4000),   Int(320), Int(160), Int(78),
                            Int(270),    Int(140), Int(0)};
        const SFSArray skills{Nested(SFSArray{Long(kHero), Byte(0), Short(30), Int(50000), Byte(0)}),
                              Nested(SFSArray{Long(kHero), Byte(1), Short(32), Int(50000), Byte(0)})};
        constexpr int kTypes[] = {12, 1, 11, 6};
        constexpr int kCounts[] = {400, 900, 200, 300};
        SFSArray troops;
        for (int line = 0; line < 4; ++line)
            troops.add(SFSArray{Long(kHero), Byte(line), Byte(kTypes[line]), Int(kCounts[line])});
        city.updateHeroOfCity(hero, skills, troops, HeroRowForm::Plain);
    }
};

// The list by war-medal class.
class MsgBattleInfoTarget1 final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "battle.info.target1",
        .body = {Long("country"), Long("city"), Int("lowestMedals"), Int("highestMedals"), Unsent(Int("lowestClass")),
                 Unsent(Int("highestClass")), Unsent(Int("reset"))},
        .echo = {"country", "city", "lowestClass", "highestClass", "lowestMedals", "highestMedals", "reset"},
        .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        takeKingdoms(answer, true, true);
        const int count = takeResources(answer, true);
        const int full = setting(Setting::TargetListSize);
        const int enough = setting(Setting::TargetListEnough);
        std::optional<int> outcome;
        // With a full size of 10 and 5 as enough, 10 kingdoms count as full, 7 as enough, and 3
        // widen the search. If enough is set below 1, only an exactly full list ends the search
        // here.
        if (count == full)
            outcome = kFull;
        else if (count >= enough && enough >= 1)
            outcome = kEnough;
        if (outcome) {
            // An unchanged outcome leaves the time and the fetch count alone. After a widened
            // search a full list usually finds its value already noted, since kSearching and kFull
            // are both 1, and keeps the time that askWithin set.
            if (*outcome != getPreferenceConfig(Preference::PvpListOutcome))
                noteOutcome(*outcome);
            showList(answer);
            return 0;
        }
        widen(answer);
        return 0;
    }

private:
    static constexpr int kSearching = 1;
    static constexpr int kFull = 1;
    static constexpr int kEnough = 2;
    static constexpr int kMedalMargin = 100;

    static void noteOutcome(int outcome) {
        setPreferenceConfig(Preference::PvpListOutcome, outcome);
        setPreferenceConfig(Preference::PvpListsFetched, 0);
        setPreference64Config(Preference64::PvpRangeTime, serverNow());
    }

    // Each call either sends one wider request or shows the list. The range grows by one class
    // below and two above until it fills the limits, then starts over once.
    static void widen(const Answer& answer) {
        const OM_BaseTable::Range table = baseTable().getMinMaxWarMedalClassOfQtyNotationWM();
        const int own = getPreferenceConfig(Preference::PvpOwnMedalClass);
        // The limits are offsets from the player's own class, cut to what the table has. With own
        // class 10, offsets of -3 and 3 and a table from 1 to 30, the search stays within 7 to 13.
        const int floor = std::max(table.low, own + setting(Setting::TargetClassFloor));
        const int ceiling = std::min(table.high, own + setting(Setting::TargetClassCeiling));
        const int low = answer.echoBounded("lowestClass");
        const int high = answer.echoBounded("highestClass");

        int newLow = 0;
        int newHigh = 0;
        // Once the search has started over, every wider request says so; otherwise it could start over for ever.
        int reset = answer.echoInt("reset");
        if (high < ceiling || floor < low) {
            newLow = std::max(floor, low - 1);
            // Within limits of 7 to 13, a range of 9 to 11 becomes 8 to 13, then 7 to 13. Taking
            // the larger of newLow and high keeps the upper end above the lower when the last
            // range lay wholly below the floor.
            newHigh = std::min(ceiling, std::max(newLow, high) + 2);
        } else {
            // The range spans all it may: clear the histories and start over from the player's own class, once.
            resetPvpAttackHistoryExceptEnemyAlliance(answer.rows(EnemyAlliances));
            // Clearing goes in two steps: first the history without the enemy alliances, and all
            // of it only if too few kingdoms are visible even then.
            if (currentCity()->checkVisibleCountOnlyForNewPvpList() < setting(Setting::TargetListEnough))
                resetPvpAttackHistory();
            currentCity()->resetBlindHistory();
            // The second time the full range is used up, the search ends here. Without this the
            // range would shrink to its start and grow again without end.
            if (answer.echoInt("reset") != 0) {
                showList(answer);
                return;
            }
            ::initPvpTargetListConfig(baseTable().getBaseWarMedalClassFromQtyNotationWM(g_Country->warMedals));
            // Read only after initPvpTargetListConfig, which sets the starting range for the
            // current medals in these preferences.
            newLow = getPreferenceConfig(Preference::PvpLowerMedalClass);
            newHigh = getPreferenceConfig(Preference::PvpUpperMedalClass);
            reset = 1;
        }
        // A lower class of -1 is taken as no range to search, so the list is shown as it stands.
        // This must precede the limits below, which would turn -1 into a valid class.
        if (newLow == -1) {
            showList(answer);
            return;
        }
        // A widened range already lies within the limits; this matters for the starting range from
        // the preferences, which has not been held to them.
        askWithin(answer, std::max(newLow, floor), std::min(newHigh, ceiling), reset);
    }

    // Asks again for the targets between two war-medal classes; when it cannot, the list is shown as it is.
    static void askWithin(const Answer& answer, int newLow, int newHigh, int reset) {
        const Row lowRow = baseTable().getBaseQtyNotationWMWithWarMedalClass(newLow);
        const Row highRow = baseTable().getBaseQtyNotationWMWithWarMedalClass(newHigh);
        // A class without a row in the table falls back on the last request's medals, moved
        // outwards by the margin: a lowest of 2500 becomes 2400, and a highest of 3000 becomes
        // 3100.
        const int lowest = lowRow ? lowRow.getInt(BandCol::Low) : answer.echoBounded("lowestMedals") - kMedalMargin;
        const int highest =
            highRow ? highRow.getInt(BandCol::High) : answer.echoBounded("highestMedals") + kMedalMargin;

        // The order is that of the request's body. The classes and reset come back with the answer
        // and are where the next call of widen starts from.
        const SFSArray again{Long(answer.echoLong("country")),
                             Long(currentCity()->id),
                             Int(lowest),
                             Int(highest),
                             Int(newLow),
                             Int(newHigh),
                             Int(reset)};
        // The range and the state are noted before the request is sent, so they stay noted even
        // when it cannot be sent and the list is shown instead.
        setPreferenceConfig(Preference::PvpLowerMedalClass, newLow);
        setPreferenceConfig(Preference::PvpUpperMedalClass, newHigh);
        setPreferenceConfig(Preference::PvpListOutcome, kSearching);
        setPreferenceConfig(Preference::PvpListsFetched, 0);
        setPreference64Config(Preference64::PvpRangeTime, serverNow());
        // The search ends here if nothing can be sent. Clearing the histories first matches how
        // the plain list gives up.
        if (!askAgain(request.command, answer, again)) {
            forgetHistories();
            showList(answer);
        }
    }
};

// A kingdom by name.
class MsgBattleInfoTarget2 final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "battle.info.target2",
                                     .body = {Long("country"), Long("city"), Utf("name"), Int("unused")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        takeKingdoms(answer);
        // The flag is for the invitation screen, which shows the kingdoms found by name. Without a
        // game scene the rows are still stored, but nothing is drawn.
        if (g_GameScene && answer.has(MsgFlags::TargetList))
            ::refreshInviteMembers();
        else
            showList(answer);
        return 0;
    }
};

// One kingdom by id, for whichever screen asked.
class MsgBattleInfoTarget3 final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "battle.info.target3",
                                     .body = {Long("country"), Long("city"), Long("target")},
                                     .echo = {"city", "target"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};

    static int doBodyAction(const Answer& answer) {
        const std::int64_t target = answer.echoLong("target");
        const bool inGame = g_GameScene != nullptr;
        // The order of these cases counts: a flag on the request decides before the tutorial does,
        // and the tutorial before the revenge slot, so a slot left over from a revenge cannot
        // divert a flagged request.
        if (answer.has(MsgFlags::Variant)) {
            // Applicants and members go into the alliance's own lists; the city's kingdoms are not
            // touched. The screen is refreshed even if the list is no longer there.
            if (OM_ApplicantHeader* applicants = g_Country->getApplicantList())
                applicants->addCountryData(answer.rows(Countries), answer.rows(Cities));
            refreshAllianceWaitingList(target);
        } else if (answer.has(MsgFlags::TargetList)) {
            if (OM_AllianceMemberHeader* members = g_Country->allianceMembers.get())
                members->addCountryData(answer.rows(Countries), answer.rows(Cities));
            refreshAllianceMembers(target);
        } else if (answer.has(MsgFlags::UnfoldTarget)) {
            // Keeps the kingdoms already listed, as the player has only unfolded one of them. The
            // other cases that call takeKingdoms replace the whole list.
            takeKingdoms(answer, false);
            if (inGame) {
                unfold(target);
                ::refreshKingdomListFullPopupBattle(target, true);
            }
        } else if (answer.has(MsgFlags::KingdomInformation)) {
            takeKingdoms(answer);
            ::showFullPopupKingdomInformationGeneral(1);
        } else if (g_bNewTutorial) {
            takeKingdoms(answer);
            // Of all the cases here only the tutorial's takes the resources too.
            takeResources(answer);
            ::refreshKingdomListFullPopupBattle(-1, false);
        } else if (getTSlotValue(TSlot::Revenge) != 0) {
            // Replaces the list with the one kingdom to be avenged, then unfolds it before the
            // window opens, so its cities are visible at once. Outside the game scene only the
            // rows are kept.
            takeKingdoms(answer);
            if (inGame) {
                unfold(target);
                ::showFullPopupBattle_ForRevenge();
            }
        } else {
            takeKingdoms(answer);
            showFullPopupBattle(BattlePage::Kingdoms, false);
        }
        return 0;
    }
};

// The attacker of a report, for a revenge.
class MsgBattleInfoTarget4 final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "battle.info.target4",
                                     .body = {Long("country"), Long("city"), Long("target"), Long("mail"),
                                              Int("mailValue"), Int("threatDifference")},
                                     .echo = {"city", "target"},
                                     .guard = Guard::SelectedCity};

    // Does the same as the revenge case above, but takes the resources as well and needs no slot
    // to be set.
    static int doBodyAction(const Answer& answer) {
        takeKingdoms(answer);
        takeResources(answer);
        if (g_GameScene) {
            // The target comes from the echo. The mail and its values are sent but not echoed, so
            // they cannot be read here.
            unfold(answer.echoLong("target"));
            ::showFullPopupBattle_ForRevenge();
        }
        return 0;
    }
};

} // namespace

void addTargetRoutes(Routes& routes) {
    // The plain list is the only one here with a makeResponseBody, so it alone is answered locally
    // in the first tutorial. Its flags are echoed there too, as showList and askAgain depend on
    // them.
    routes.add<MsgBattleInfoTarget>({.tutorial = {.action = InTutorial::Answer, .echoesFlags = true}});
    routes.add<MsgBattleInfoTarget1, MsgBattleInfoTarget2, MsgBattleInfoTarget3, MsgBattleInfoTarget4>();
}
