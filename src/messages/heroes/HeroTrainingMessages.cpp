// Heroes in the time dungeon: sent in for a while to gain experience, brought out early, finished for jewels, and
// collected.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "messages/Notices.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/Shortages.h"
#include "model/OM_City.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/map/MapDoor.h"

namespace {

// The error answers that carry the current training rows.
enum Error { BuildingChanged = 1, TrainingsDiffer = 2 };

// Shared by the four requests below, which call it after the model and g_nTimeDungeonMode have
// been brought up to date, so that the popup is redrawn from the new state.
void refreshPopup() {
    refreshFullPopupManageHeroForTimeDungeon();
}

// The answer is a refusal, yet its body still holds the training rows, so they are applied before
// the alert is shown. This is why the doBodyAction methods below store their rows first and test
// succeeded() before they change the mode.
void showSomethingWrong(const Answer& answer) {
    answer.applyBody();
    showAlert(getStringForIPhone("tError_SomethingWrong_TimeDungeon"));
}

// The popup belongs to a building that is no longer as the client has it, so it is closed before
// the error asks for the building to be refreshed. BuildingChanged is passed as a constant because
// callers reach this for that code alone.
void closeForChangedBuilding() {
    hideFullPopupManageHero();
    showError(Show::RefreshBuilding, BuildingChanged);
}

// The two errors that every step of a training may meet.
bool handleTrainingError(int code, const Answer& answer) {
    // Suits requests whose own errors stop at 2. Start and Speed give further codes a meaning and
    // therefore have a switch of their own.
    if (code == TrainingsDiffer)
        showSomethingWrong(answer);
    else if (code == BuildingChanged)
        closeForChangedBuilding();
    // True tells the caller that the error has been dealt with. Code 2 gives true, while code 3
    // shows nothing here and gives false.
    return code == TrainingsDiffer || code == BuildingChanged;
}

// The training's own building, when it is in the selected city.
OM_BuildingOfCity* trainingBuilding(const Answer& answer) {
    // The building number comes from the echo, so a request may use this only if it lists
    // "building" there, as MsgHeroTrainComplete does. The result is null when no city is selected.
    OM_City* city = currentCity();
    return city ? city->getBuildingOfCity(answer.echoInt("building")) : nullptr;
}

// Takes null, so the result of trainingBuilding can be handed over without a test.
void resetBalloon(OM_BuildingOfCity* building) {
    if (!building)
        return;
    // The running highlight is ended first, and the balloon is then set up afresh from the
    // building's present state.
    building->stopHighlightActionForBuildingStatus();
    initBallonType(building);
}

class MsgHeroTrainStart final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.train.start",
                                     .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"),
                                              Long("hero"), Int("option"), Int("jewels")},
                                     .echo = {"country", "city", "jewels"},
                                     .guard = Guard::OwnCity};
    // Codes above 2 differ from request to request: 3 is a second kind of differing training here,
    // but a shortage of jewels in MsgHeroTrainSpeed.
    enum ItsErrors { OtherTrainingsDiffer = 3, LevelTooLow = 4, ShortOfCosts = 5 };

    static int doBodyAction(const Answer& answer) {
        // Stored before the success test, so a refused answer that carries its rows corrects the
        // client's training as well.
        currentCity()->updateHeroTrainingOfCity(answer.row(0));
        if (answer.succeeded())
            g_nTimeDungeonMode = TimeDungeonMode::Training;
        refreshPopup();
        // Without a game scene the model and the mode are still updated, and only the follow-up
        // requests are left out.
        if (g_GameScene) {
            requestCityInfoResource();
            if (answer.paidJewels())
                requestCountryInfoRefresh();
        }
        return 0;
    }

    static bool handleError(int code, const Answer& answer) {
        switch (code) {
        case LevelTooLow: showAlert(getStringForIPhone("tError_ViolateLevelLimit_TimeDungeon")); return true;
        case TrainingsDiffer:
        case OtherTrainingsDiffer: showSomethingWrong(answer); return true;
        // The costs did not suffice by the server's count, so resources and items are asked for
        // anew before the player is told to check them.
        case ShortOfCosts:
            if (g_GameScene) {
                requestCityInfoResource();
                requestCountryInfoItem();
            }
            showError(Show::CheckInfo, code);
            return true;
        case BuildingChanged: closeForChangedBuilding(); return true;
        default: return false;
        }
    }
};

class MsgHeroTrainCancel final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "hero.train.cancel",
        .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"), Long("hero")},
        .echo = {"country", "city", "hero"},
        .guard = Guard::OwnCity};

    static int doBodyAction(const Answer& answer) {
        OM_City* city = currentCity();
        // The returned record is used further down to find what to delete, so the update has to
        // come before the success test and the deletion.
        const OM_HeroTrainingOfCity* training = city->updateHeroTrainingOfCity(answer.row(0));
        const OM_HeroOfCity* hero = city->getHeroOfCity(answer.echoLong("hero"));
        if (!answer.succeeded()) {
            refreshPopup();
            return 0;
        }

        g_nTimeDungeonMode = TimeDungeonMode::Idle;
        // The name is copied while the hero is at hand. A hero who is not in the city gives no
        // name, and then the message is left out but the cancelling still goes through.
        const std::optional<std::string> name = hero ? std::optional(hero->getName()) : std::nullopt;
        // The record goes by its building's number, which is read from it just before. Nothing
        // after this step may use training.
        if (training && city->heroTrainings)
            city->heroTrainings->deleteHeroTrainingOfCity(training->buildingId);
        refreshPopup();
        if (name)
            showSimpleAnimationMessage(formatText(getStringForIPhone("tTimeDungeonCancelMsg"), *name),
                                       ToastStyle::FromRight);
        return 0;
    }

    static bool handleError(int code, const Answer& answer) { return handleTrainingError(code, answer); }
};

// Finishes a training at once, for jewels, and collects it.
class MsgHeroTrainSpeed final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.train.speed",
                                     .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"),
                                              Long("hero"), Int("jewels"), Int("fullCost")},
                                     .echo = {"country", "city", "hero"},
                                     .guard = Guard::OwnCity};
    enum ItsErrors { ShortOfJewels = 3 };

    // Row 0 is the training and row 1 the country's figures, and both are stored whether or not
    // the request succeeded.
    static int doBodyAction(const Answer& answer) {
        currentCity()->updateHeroTrainingOfCity(answer.row(0));
        g_Country->setRefreshDataForCountry(answer.row(1));
        if (answer.succeeded()) {
            // Finished, not Idle: the experience has still to be collected, and the mode goes to
            // Idle when MsgHeroTrainComplete succeeds.
            g_nTimeDungeonMode = TimeDungeonMode::Finished;
            refreshCountryInfoJewel();
        }
        refreshPopup();
        if (g_GameScene)
            completeHeroTrain(answer.echoLong("hero"));
        return 0;
    }

    static bool handleError(int code, const Answer& answer) {
        switch (code) {
        case TrainingsDiffer: showSomethingWrong(answer); return true;
        // The server's code 3 has its meaning in this request alone, so the alert is given the
        // general number for missing jewels instead.
        case ShortOfJewels: showError(Show::AlertWithCode, kNotEnoughJewels); return true;
        // The screen for using items may lie open over the hero popup here, so it is hidden first.
        // The shared handler does not do that.
        case BuildingChanged:
            if (g_GameScene)
                hideUseItem();
            closeForChangedBuilding();
            return true;
        default: return false;
        }
    }
};

// What a hero was before the training, to show what it brought.
struct Before {
    // Has three outcomes. The id -1 gives -1 throughout, meaning unknown; a hero the city does not
    // have gives zeros, so all that he has now counts as gain; a hero who is found gives his
    // present figures.
    static Before of(const OM_City& city, std::int64_t heroId) {
        constexpr Before kUnknown{-1, -1, -1};
        if (heroId == -1)
            return kUnknown;
        const OM_HeroOfCity* hero = city.getHeroOfCity(heroId);
        return hero ? Before{hero->getCMD(), hero->statPoints, hero->getDragonCommand()} : Before{};
    }

    int command = 0;
    int statPoints = 0;
    int dragonCommand = 0;
};

class MsgHeroTrainComplete final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "hero.train.complete",
        .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"), Long("hero")},
        .echo = {"country", "city", "building"},
        .guard = Guard::OwnCity};
    // The positions of the rows in the answer: the training is row 0 and the hero row 1.
    enum Body { Training, Hero };

    // The balloon that asked for the collection goes, however the answer went.
    static void beforeAnswer(const Answer& answer) {
        // trainingBuilding searches the selected city, so an answer for another country or city
        // must not get that far.
        if (answer.isForOwnCountry() && answer.isForSelectedCity())
            resetBalloon(trainingBuilding(answer));
    }

    static int doBodyAction(const Answer& answer) {
        OM_City* city = currentCity();
        const Row heroRow = answer.row(Hero);
        const std::int64_t heroId = heroRow.getLong(OM_HeroOfCity::Col::Id);
        // Has to be read before updateHeroOfCity below writes the new row over the old figures.
        // Read after it, every gain would come out as 0.
        const Before before = Before::of(*city, heroId);
        OM_HeroOfCity* hero = city->updateHeroOfCity(heroRow, {}, {}, HeroRowForm::Plain);
        const OM_HeroTrainingOfCity* training = city->updateHeroTrainingOfCity(answer.row(Training));
        if (!answer.succeeded()) {
            refreshPopup();
            return 0;
        }

        g_nTimeDungeonMode = TimeDungeonMode::Idle;
        refreshPopup();
        // The mode is already Idle and the popup refreshed by now. Without both records there is
        // nothing to announce, so the balloon and the quests are left alone too.
        if (!hero || !training)
            return 0;
        // The training remembers the level at which it began. A start at 12 with the hero now at
        // 14 is a level-up; 12 and 12 gives the plain message with the experience alone.
        const bool levelledUp = training->startLevel < hero->getLevel();
        if (levelledUp)
            announceLevelUp(*hero, *training, before);
        else
            announce(formatText(getStringForIPhone("tTimeDungeonCompleteMsg"), hero->getName(), training->experience));

        // Done a second time, since beforeAnswer did it before the new training row was stored and
        // the balloon may now have to look different.
        resetBalloon(trainingBuilding(answer));
        removeGetResourceUI(answer.echoInt("building"));
        if (levelledUp)
            checkQuests({MissionType::HeroLevel, MissionType::HeroesOfLevel});
        return 0;
    }

    static bool handleError(int code, const Answer& answer) { return handleTrainingError(code, answer); }

private:
    static void announce(const std::string& text) { showAnnouncement(text); }

    static void announceLevelUp(OM_HeroOfCity& hero, const OM_HeroTrainingOfCity& training, const Before& before) {
        // Comes ahead of the choice between text and animation, so the country's highest level is
        // noted even when there is no scene.
        g_Country->setMaxHeroLevelOfTheCountry(hero.getLevel());
        const std::string text = formatText(getStringForIPhone("tTimeDungeonCompleteMsg_LevelupCase"), hero.getName(),
                                            training.experience, hero.getLevel());
        // The value -1 comes from Before::of and means that no gain can be worked out, so the text
        // is shown without figures.
        if (before.command == -1 || before.statPoints == -1 || !g_GameScene) {
            announce(text);
            return;
        }
        // With command at 100 before and 108 now the gain is 8; stat points going from 3 to 5 give
        // 2.
        const int commandGain = hero.getCMD() - before.command;
        const int statPointGain = hero.statPoints - before.statPoints;
        // Where dragon command is not displayed for this hero, -1 stands for no gain to show and
        // keeps it from deciding the test below.
        const int dragonCommandGain =
            isShowDragonCommandUI(&hero) ? hero.getDragonCommand() - before.dragonCommand : -1;
        // One gain of 0 or more is enough for the animation, and the text is left for the case
        // that all three are negative. The gains are passed in the reverse of the order in which
        // they are worked out, and as all are int, a swap would compile unnoticed.
        if (commandGain >= 0 || statPointGain >= 0 || dragonCommandGain >= 0)
            ::showAnimationMessageForHeroLevelup(hero.id, training.startLevel, dragonCommandGain, statPointGain,
                                                 commandGain);
        else
            announce(text);
    }
};

} // namespace

void addHeroTrainingRoutes(Routes& routes) {
    // The options apply to the whole call, so the start, which alone has a setting here, is added
    // apart from the others.
    routes.add<MsgHeroTrainStart>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgHeroTrainCancel, MsgHeroTrainSpeed, MsgHeroTrainComplete>();
}
