// The player's country: loading it after the login, and refreshing parts of it.
#include "app/GameApplication.h"
#include "core/MsgTimers.h"
#include "core/Slots.h"
#include "messages/Routes.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_CityHeader.h"
#include "model/local/AccountRecords.h"
#include "model/local/Histories.h"
#include "model/quests/OM_Quest.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/login/LoginDoor.h"
#include "screens/mail/MailDoor.h"
#include "screens/social/SocialDoor.h"
#include "screens/worlds/WorldsDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/BuildingColumns.h"
#include "widgets/UI_Common.h"

namespace {

// Sends nothing while no country is loaded. Both startGame and showKingdom call it, so the score
// goes out at the session start and again when the kingdom screen opens.
void submitScore() {
    if (g_Country)
        submitScoreToGameCenter(g_Country->score, deployment().leaderboardId);
}

// Creates the country, and leads into the first tutorial or into the last city played.
class MsgCountryInfoGeneral : public SFSMsgArray {
public:
    static constexpr Request request{.command = "country.info.general",
                                     .body = {Long("country").orElse(-1)},
                                     .guard = Guard::Body,
                                     .errors = {{kAnyError, Show::ConnectionFail}}};
    // The values are positions in the answer, so their order is part of the protocol: Country is 0
    // and ItemSlots is 8. A name put in between would shift those after it. MsgCountryTutoEnd
    // reads its answer through the same list.
    enum Body {
        Country,
        Cities,
        Items,
        DungeonReport,
        DungeonTroops,
        Missions,
        DailyQuests,
        DungeonBonuses,
        ItemSlots
    };

    // MsgCountryTutoEnd declares a beforeAnswer of its own, which hides this one, so the Tessily
    // flag is saved on this message only.
    static void beforeAnswer(const Answer&) {
        if (g_User->worldFlag == World::Tessily)
            saveFoundTessilyId(true);
        stopConnectionTimer();
    }

    // Fills the country first, because the tutorial check, the quests and the choice of city all
    // read from it. The scene comes last, once the model is complete.
    static int doBodyAction(const Answer& answer) {
        // Tested before anything is cleaned: an answer without a country row or city rows leaves
        // the country already loaded as it was.
        if (!answer.row(Country) || !answer.rows(Cities))
            return kNoData;
        // After a second login the same object may still hold the earlier data, so it is emptied
        // before setData fills it again.
        if (g_Country)
            g_Country->clean();
        ensure(g_Country).setData(answer.row(Country), answer.rows(Cities), answer.rows(Items), true,
                                  CountryForm::Full);
        if (g_bIapInfoFirst)
            initIAPWithFirst();
        // With the tutorial unfinished, quests, item slots and the selected city are left alone.
        // They are loaded when the answer to country.tuto.end comes through this same method with
        // tutorialFinished set.
        if (!g_Country->tutorialFinished) {
            enterFirstTutorial();
            return 0;
        }

        g_Country->initMsgSwitch();
        g_Country->initAchievement();
        loadQuests(*g_Country, answer);
        g_Country->setItemSlotArray(answer.rows(ItemSlots));
        selectFirstCity(*g_Country, answer);
        // Without a scene the data is still loaded in full; only the start of the game and the
        // social account are left out.
        if (g_CurrentScene) {
            startGame();
            connectSocialAccount();
        }
        return 0;
    }

private:
    // On a device that has not played this zone before, no mission is marked as new.
    static void loadQuests(OM_Country& country, const Answer& answer) {
        // The daily list gets the DailyQuests rows. The other lists all get the same Missions
        // rows, and the list index passed along tells setQuest which one it is filling.
        for (int list = 0; list < kQuestListCount; ++list)
            country.setQuest(answer.rows(list == kDailyQuestList ? DailyQuests : Missions), list, true);
        // When no record of opened quests can be loaded, the preference is reset, so that the read
        // below takes this login as the first. Moving this after that read would leave the old
        // value in force.
        if (!loadOpenedReadDetailQuest())
            setPreferenceConfig(Preference::OpenedQuestsSetUp, false);
        loadCheckedFBTriggerQuest();

        const bool firstTime = getPreferenceConfig(Preference::OpenedQuestsSetUp) == 0;
        // A separate loop, since the flag firstTime is known only after the saved record was
        // tried. The daily list has no such marking.
        for (int list = 0; list < kQuestListCount; ++list)
            if (list != kDailyQuestList)
                country.setNewQuestInfo(list, firstTime);
        // Saved only after the lists were marked with firstTime, so that the next login finds a
        // record and marks new missions normally.
        if (firstTime) {
            saveOpenedReadDetailQuest();
            setPreferenceConfig(Preference::OpenedQuestsSetUp, true);
        }
    }

    // Needs the cities that setData has just stored, as the id may come from an earlier session.
    static bool mayEnter(const OM_Country& country, std::int64_t cityId) {
        const OM_City* city = country.getCityByID(cityId);
        // One return covers two cases: an unknown city is refused, and with the rule switched off
        // a known city is enough.
        if (!city || !isOn(Setting::CityHeroLevelRule))
            return city != nullptr;
        const Row cityType = baseTable().getBaseCityTypeInfo(city->cityType);
        // The level itself suffices: a city type that requires 10 opens at a highest hero level of
        // 10, not at 9.
        return cityType.getUnsignedByte(CityTypeCol::RequiredHeroLevel) <= country.maxHeroLevel;
    }

    // An unfinished dungeon run decides; otherwise the player returns to the city that was left.
    static void selectFirstCity(OM_Country& country, const Answer& answer) {
        // On this path the saved city is neither read nor changed, and the report is kept, whereas
        // the ordinary path ends by clearing it.
        if (answer.row(DungeonReport)) {
            country.setReportForAttackDungeon(BattleKind::Dungeon, answer.row(DungeonReport),
                                              answer.rows(DungeonTroops), answer.rows(DungeonBonuses));
            // The report and its brief may each be absent, in which case -1, meaning no city, is
            // selected. The country keeps ownership of the brief; this pointer only borrows it.
            const OM_BattleBrief* brief = country.report ? country.report->brief.get() : nullptr;
            country.setSelectedCity(brief ? brief->attackerCityId : -1);
            return;
        }
        std::int64_t cityId = getPreference64Config(Preference64::SelectedCity);
        // A city that is gone or needs a higher hero level is also wiped from the preferences, so
        // the next login does not try it again. A stored -1 skips the check and is passed on as it
        // is.
        if (cityId != -1 && !mayEnter(country, cityId)) {
            cityId = -1;
            setPreference64Config(Preference64::SelectedCity, cityId);
        }
        country.setSelectedCity(cityId);
        country.clearReport(true);
    }

    static void startGame() {
        constexpr int kSessionStart = 1;
        hideSelectGameServer(false);
        initIAP();
        // Relies on loadQuests having run earlier in the same answer, so that there are missions
        // to check the score against.
        if (g_Country)
            g_Country->checkQuestRecord(MissionType::CountryScore);
        hideSpinner();
        startConnectProgressbar();
        submitScore();
        sendNewLog_Session(g_User->getCredentialKey(), kSessionStart);
    }

    static void connectSocialAccount() {
        if (!UI_Common::isValidFacebookAccessToken() || !isEnableNewFacebookSystem())
            return;
        // Registers only when the id known for the user differs from the one on this device. The
        // cast puts both sides of the comparison in the same unsigned type. The request for the
        // account data follows in either case.
        if (g_User->getFBID() != static_cast<std::uint64_t>(g_uPlayerFBID))
            requestFB2ERegister(g_uPlayerFBID);
        application().requestFB2MyData();
    }
};

// Reports the end of the first tutorial; the answer is the country as it now begins.
class MsgCountryTutoEnd final : public MsgCountryInfoGeneral {
public:
    static constexpr Request request{.command = "country.tuto.end",
                                     .body = {Long("country"), Utf("account"), Int("zone"), Byte("platform"),
                                              Utf("deviceId"), Int("tutorial"), Int("step")},
                                     .guard = Guard::None,
                                     .errors = {{kAnyError, Show::ConnectionFail}}};

    // The end is told until the realm answers: a connection lost on the way tells it again at the next login.
    static void beforeAnswer(const Answer&) {
        stopConnectionTimer();
        setTSlotValue(TSlot::TutorialEnded, false);
    }

    // The background is put up first, because the inherited handler goes straight on to build the
    // country and may start the game before it returns.
    static int doBodyAction(const Answer& answer) {
        addLoginBG();
        return MsgCountryInfoGeneral::doBodyAction(answer);
    }
};

// The overview of all cities, for the kingdom screen.
class MsgCountryInfoGeneral2 final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "country.info.general2", .body = {Long("country").orElse(-1)}};
    enum Body { Country, Cities, Resources };

    static int doBodyAction(const Answer& answer) {
        // Only the country row is required; city and resource rows are handed on as they come.
        if (!answer.row(Country))
            return kNoData;
        g_Country->setDataWithACityType(answer.row(Country), answer.rows(Cities), CountryForm::Short,
                                        CityRowForm::Overview);
        g_Country->setResourceArrayOfCities(answer.rows(Resources));
        // A silent request wants the model updated and nothing more, so no buff request, list or
        // screen follows.
        if (answer.has(MsgFlags::Silent))
            return 0;

        if (g_CurrentScene && currentCity() && !currentCity()->isProtectionEnd())
            requestCityInfoBuff(false);
        // The slot is a one-time order: at 1 this answer rebuilds the city list instead of opening
        // the kingdom, and rebuildCityList clears it so that the next answer opens the kingdom
        // again.
        if (getTSlotValue(TSlot::RebuildCityList) == 1)
            rebuildCityList();
        else
            showKingdom();
        return 0;
    }

private:
    static void rebuildCityList() {
        setTSlotValue(TSlot::RebuildCityList, false);
        makeCityListView();
        refreshCountryPannel();
    }

    // The quest records are checked even without a game scene; the icon, the screen and the score
    // submission need one.
    static void showKingdom() {
        for (const MissionType type : {MissionType::WarMedals, MissionType::CountryScore})
            if (g_Country)
                g_Country->checkQuestRecord(type);
        if (g_GameScene) {
            refreshBuffIconOfTheMainUI();
            doActionSystemMenu(SystemScreen::KingdomInformation, SystemAction::Show);
            submitScore();
        }
    }
};

// A light update of the loaded country: the row is applied in any case, while the jewels and the
// mail badge are redrawn only in the game scene, the badge only if the mail count has changed.
class MsgCountryInfoRefresh final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "country.info.refresh", .body = {Long("country").orElse(-1)}};

    static int doBodyAction(const Answer& answer) {
        g_Country->setRefreshDataForCountry2(answer.row(0));
        if (!g_GameScene)
            return 0;
        refreshCountryInfoJewel();
        if (isChangeMailCount())
            refreshNewMailBadge();
        return 0;
    }
};

// Stores the item rows and redraws nothing; whoever needs them on screen has to refresh it
// separately.
class MsgCountryInfoItem final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "country.info.item", .body = {Long("country").orElse(-1)}};

    static int doBodyAction(const Answer& answer) {
        g_Country->setItem(answer.rows(0));
        return 0;
    }
};

} // namespace

// The message classes sit in an unnamed namespace, so this list is their one way out: a class
// added above must be named here as well. MsgCountryTutoEnd is listed beside its base because it
// has its own command.
void addCountryInfoRoutes(Routes& routes) {
    routes.add<MsgCountryInfoGeneral, MsgCountryTutoEnd, MsgCountryInfoGeneral2, MsgCountryInfoRefresh,
               MsgCountryInfoItem>();
}
