// The slots in which the selected city trains and heals soldiers.
#include "core/Assert.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/city/Completion.h"
#include "model/OM_City.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/map/MapDoor.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/troops/TroopDoor.h"
#include "tables/CostColumns.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"

namespace {

// Slots are numbered from 0 to 3, and slotRows walks through exactly these.
constexpr int kSlotCount = 4;
// The code 1 has the same meaning for every command here, which is why their own error codes start
// at 2 or higher.
constexpr int kUnknownBuilding = 1;

// The queue panel reads the jobs, so it rests while they change.
void applySlots(Rows slots) {
    stopActionQueueInfo(QueueKind::Training);
    // Handlers look up a slot after this call and not before it, so that they read the new jobs.
    currentCity()->setSoldierFactoryArrayOfCity(slots, false);
}

OM_BuildingOfCity* echoedBuilding(const Answer& answer) {
    // The tutorial's short answers can lack the building. Testing for a number first turns that
    // into a null pointer instead of a search for a wrong id.
    const bool named = answer.isForSelectedCity() && answer.echo("building").isNumber();
    return named ? currentCity()->getBuildingOfCity(answer.echoInt("building")) : nullptr;
}

OM_SoldierFactoryOfCity* echoedSlot(const Answer& answer) {
    // Makes no test of the city or of the echoed fields. Call it behind the command's guard, and
    // after echoedBuilding where the answer may be a short one.
    return currentCity()->getSoldierFactoryOfCity(answer.echoInt("building"), answer.echoInt("slot"));
}

void refreshTrainingScreen() {
    refreshSoldierFactory();
    refreshSoldierList();
    refreshQueueInfo(QueueKind::Training, true);
}

void checkAfterTrainingSpeedup() {
    refreshTrainingScreen();
    refreshCityInfoResource();
}

// The error that all of these commands share.
bool handleUnknownBuilding(int code) {
    // Says false to every other code, so a handler can try its own codes first and end with this
    // call.
    if (code != kUnknownBuilding)
        return false;
    // Both popups offer actions on the building that was refused, so they close before the error
    // is shown.
    hideUseItem();
    hideFullPopupTrainingSoldier();
    showError(Show::RefreshBuilding, code);
    return true;
}

// The first tutorial answers with the rows of the city as it stands, changed in one place.

struct Job {
    // The default values describe an empty slot: no soldier type, no count and no times.
    SoldierType type = SoldierType::None;
    int count = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

Job jobIn(const OM_SoldierFactoryOfCity* slot) {
    // A slot that is not known yields the same empty job, so callers need no test of their own.
    return slot ? Job{slot->soldierType, slot->count, slot->jobTime.start, slot->jobTime.end} : Job{};
}

Job askedJob(const Outgoing& asked) {
    return jobIn(currentCity()->getSoldierFactoryOfCity(asked.getInt("building"), asked.getInt("slot")));
}

SFSArray slotRows(const Outgoing& asked, const Job& changed) {
    // Taken once, so that every row of the answer carries the same moment.
    const std::string now = getServerDateString(serverNow());
    SFSArray rows;
    for (int index = 0; index < kSlotCount; ++index) {
        // A slot the city does not know gets no row, which keeps the answer from opening it by
        // accident.
        const OM_SoldierFactoryOfCity* slot = currentCity()->getSoldierFactoryOfCity(asked.getInt("building"), index);
        if (!slot)
            continue;
        // If slot 1 is asked for, row 1 is built from the changed job and the others repeat their
        // own. All rows are sent because the answer replaces the whole set.
        const Job job = index == asked.getInt("slot") ? changed : jobIn(slot);
        // The columns must keep the order in which setSoldierFactoryArrayOfCity reads them.
        rows.add(SFSArray{Int(slot->buildingId), Int(index), Byte(job.type), Int(job.count),
                          Utf(getServerDateString(job.start)), Utf(getServerDateString(job.end)),
                          Byte(slot->permanentlyOpen), Byte(0), Utf(now), Utf(now)});
    }
    return rows;
}

SFSDataWrapper soldierRows(SoldierType addedType = SoldierType::None, int added = 0) {
    const OM_SoldierOfCityHeader* soldiers = currentCity()->soldiers.get();
    SFSArray rows;
    // The list may be absent. The added soldiers join the row of their type: 40 standing and 10
    // added give 50, while the wounded stay as they are.
    if (soldiers)
        for (const OM_SoldierOfCity& soldier : *soldiers)
            rows.add(SFSArray{Int(soldier.type), Int(soldier.standing + (soldier.type == addedType ? added : 0)),
                              Int(soldier.wounded)});
    // The first soldiers of a type have no row to join, so they get one of their own with no
    // wounded.
    if (addedType != SoldierType::None && !(soldiers && soldiers->getSoldier(addedType)))
        rows.add(SFSArray{Int(addedType), Int(added), Int(0)});
    // With no soldiers at all the part is a null and not an empty list.
    return rows.empty() ? Null() : Nested(std::move(rows));
}

class MsgTrainingStart final : public SFSMsgArray {
public:
    // The building type is echoed because doBodyAction needs it to tell healing from training;
    // both use this command.
    static constexpr Request request{.command = "training.start",
                                     .body = {Long("country"), Long("city"), Int("building"), Int("slot"),
                                              Short("buildingType"), Byte("soldierType"), Int("count"), Int("timeCut"),
                                              Int("foodCut"), Int("tutorial"), Int("step"), Int("jewels")},
                                     .echo = {"city", "buildingType", "jewels"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};
    enum Body { Slots, Soldiers };
    // Refused is 3, SoldiersDiffer 4 and ShortOfCosts 5. Inserting a name would shift the codes
    // after it.
    enum Error { SlotsDiffer = 2, Refused, SoldiersDiffer, ShortOfCosts };

    static int doBodyAction(const Answer& answer) {
        applySlots(answer.rows(Slots));
        currentCity()->setSoldierArrayOfCity(answer.rows(Soldiers));
        const bool healing = IdOf<BuildingType>(answer.echoInt("buildingType")).is(BuildingType::Hospital);
        // Healing counts for its quest at the start and makes no sound here, while training plays
        // a sound and is not counted here.
        if (healing)
            countForQuests(MissionType::HealingStarted);
        else
            playEffect(SoundEffect::TrainingStart);
        if (!expect(g_GameScene))
            return 0;

        showSimpleAnimationMessage(getStringForIPhone(healing ? "tStringSimpleInfoMessage_StartHealing"
                                                              : "tStringSimpleInfoMessage_StartTraining"));
        // The price is not worked out here. Resources and items are requested again, and the
        // country as well if jewels were paid.
        requestCityInfoResource();
        requestCountryInfoItem();
        refreshTrainingScreen();
        refreshCityInfoSoldier();
        if (answer.paidJewels())
            requestCountryInfoRefresh();
        if (g_bNewTutorial)
            doNextScript();
        return 0;
    }

    static bool handleError(int code, const Answer& answer) {
        // These two errors bring the true rows along. Applying the body corrects the slots and
        // soldiers before the player is asked to check them.
        if (code == SlotsDiffer || code == SoldiersDiffer) {
            answer.applyBody();
        } else if (code == ShortOfCosts) {
            requestCityInfoRefresh();
            if (g_GameScene) {
                requestCountryInfoItem(MsgFlags::None);
                requestCountryInfoRefresh();
            }
        } else if (code != Refused) {
            // Refused changes nothing and goes straight to the message below. Any code not known
            // to this command ends here.
            return handleUnknownBuilding(code);
        }
        showError(Show::CheckInfo, code);
        return true;
    }

    static std::optional<SFSArray> makeResponseBody(const Outgoing& asked) {
        OM_City* city = currentCity();
        if (!city)
            return std::nullopt;
        const SoldierType type{asked.getInt("soldierType")};
        const int count = asked.getInt("count");
        const Row soldier = baseTable().getSoldierTypeInfo(type);
        // Relies on the cost columns lying side by side from gold to crystal. With a cost of 20
        // and a count of 5, 100 is taken from that resource; columns without a cost are passed
        // over.
        for (int column = SoldierCol::Gold; column <= SoldierCol::Crystal; ++column)
            if (const int cost = soldier.getInt(column) * count; cost > 0)
                city->addResourceQty(BaseSoldierType::getResourceTypeFromCostIndex(column), -cost);
        if (expect(g_GameScene))
            refreshCityInfoResource();

        const std::int64_t now = serverNow();
        // The soldiers are trained one after another, so the times add up: 5 soldiers at 30
        // seconds end 150 seconds from now. The soldier rows are unchanged, because nobody joins
        // until the slot is collected.
        return SFSArray{slotRows(asked, {type, count, now, now + soldier.getLong(SoldierCol::TrainSeconds) * count}),
                        soldierRows()};
    }

    static SFSArray makeResponsePS(const Outgoing& message) { return makeShortResponsePS(message, 2); }
};

// Collects the soldiers of a slot that has finished.
class MsgTrainingGet final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "training.get",
                                     .body = {Long("country"), Long("city"), Int("building"), Int("slot"),
                                              Short("buildingType"), Byte("soldierType"), Int("tutorial"), Int("step")},
                                     .echo = {"city", "building", "slot"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};
    enum Body { Slots, Soldiers, Heroes };
    enum Error { SlotsDiffer = 2 };

    static int doBodyAction(const Answer& answer) {
        stopSoldierFactoryAction();
        applySlots(answer.rows(Slots));
        currentCity()->setSoldierArrayOfCity(answer.rows(Soldiers));
        // Comes after both lists have been set, so that it looks at the new slots and soldiers.
        currentCity()->monitoringSoldierFactoryOfCity(true);
        // Noted before checkHeroLevelup and checkStartNewTutorial, either of which can begin a
        // tutorial.
        const bool inChapter = g_bNewTutorial;
        checkHeroLevelup(answer.rows(Heroes));
        if (!g_GameScene)
            return 0;

        if (!g_bNewTutorial) {
            g_bCheckStartNewTutorial = true;
            checkStartNewTutorial(true, false);
        }
        if (OM_BuildingOfCity* building = echoedBuilding(answer))
            showCollected(*building, answer);
        refreshTrainingScreen();
        refreshCityInfoSoldier();
        // Both values are needed. A tutorial that began during this very answer must not have its
        // first step skipped, and one that has ended must not be moved on.
        if (inChapter && g_bNewTutorial) {
            selectorHome(false);
            doNextScriptWithDelay(1.0);
        }
        restartRefreshTimeForRegen();
        return 0;
    }

    static bool handleError(int code, const Answer& answer) {
        // The slot was not what the player saw. The body brings the true slots and is applied, and
        // then the player is told.
        if (code == SlotsDiffer) {
            answer.applyBody();
            showError(Show::CheckInfo, code);
            return true;
        }
        // The balloon returns to standby first, so that a failed collection can be tried again.
        if (OM_BuildingOfCity* building = echoedBuilding(answer))
            building->resetBuildingBallonToStandby(true);
        return handleUnknownBuilding(code);
    }

    static std::optional<SFSArray> makeResponseBody(const Outgoing& asked) {
        if (!currentCity())
            return std::nullopt;
        // Read from the slot while it still holds the job, for the next lines describe it as
        // empty.
        const Job done = askedJob(asked);
        // The collected slot goes out with no type and no count but with its old times. If it held
        // 20 soldiers, those 20 are added to the standing ones of the type asked for.
        return SFSArray{slotRows(asked, {.start = done.start, .end = done.end}),
                        soldierRows(SoldierType{asked.getInt("soldierType")}, done.count)};
    }

private:
    // The slot is empty by now; the sender has noted what was in it.
    static void showCollected(OM_BuildingOfCity& building, const Answer& answer) {
        // Each slot has two neighbouring values, type and quantity, so slot 3 reads them 6 places
        // further on than slot 0.
        const int offset = 2 * answer.echo("slot").toUnsignedByte();
        const SFSArray collected{Int(RewardKind::Soldier), Int(getTSlotValue(TSlot::CollectedSoldierType + offset)),
                                 Int(getTSlotValue(TSlot::CollectedSoldierQuantity + offset))};
        startGetResourceAnimation(&building, SFSArray{Nested(collected)});
        building.resetBuildingBallonToStandby(false);
        if (answer.header().result == ResultCode::Success)
            refreshGetResourceUI(&building);
    }
};

// Finishes a slot's job at once, for jewels, and collects it.
class MsgTrainingSpeed final : public SFSMsgArray {
public:
    enum Error { ShortOfJewels = 2, AlreadyFinished };
    static constexpr Request request{
        .command = "training.speed",
        .body = {Long("country"), Long("city"), Int("building"), Int("slot"), Int("jewels")},
        .echo = {"city", "building", "slot"},
        .guard = Guard::SelectedCity,
        .errors = {{ShortOfJewels, Show::JewelShortage}, WithBody({AlreadyFinished, Show::Nothing})}};
    enum Body { Slots, Refresh };

    static int doBodyAction(const Answer& answer) {
        // Without slot rows nothing is applied, not even the balance.
        if (!answer.rows(Slots))
            return 0;
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        applySlots(answer.rows(Slots));
        if (!g_GameScene)
            return 0;
        checkAfterTrainingSpeedup();
        // The building is tested before the slot: echoedSlot reads the echoed fields unchecked,
        // and a short answer may lack them.
        if (OM_BuildingOfCity* building = echoedBuilding(answer); building && echoedSlot(answer)) {
            hideUseItem();
            // Finishing and collecting are two commands. The collection is requested here, so the
            // player does not have to tap the building as well.
            requestTrainingGet(building, answer.echoInt("slot"), false, MsgFlags::Busy);
        } else if (g_bTutorial) {
            // The tutorial's own answer names no slot, and leaves the soldiers to be collected; but the job is done,
            // and its speed-up popup, whose gauge keeps a copy of the old times, goes with it.
            hideUseItem();
        }
        return 0;
    }

    static bool handleError(int code, const Answer&) { return handleUnknownBuilding(code); }

    static std::optional<SFSArray> makeResponseBody(const Outgoing& asked) {
        if (!currentCity())
            return std::nullopt;
        Job job = askedJob(asked);
        // The job keeps its type and count and merely ends now, so there are still soldiers to
        // collect afterwards.
        job.end = serverNow();
        // The second part takes the place of the country's refresh row and holds the jewels alone:
        // 50 owned and 10 spent leave 40.
        return SFSArray{slotRows(asked, job), SFSArray{Int(g_Country->jewels - asked.getInt("jewels"))}};
    }

    // Names no slot: the tutorial has the player collect the soldiers.
    static SFSArray makeResponsePS(const Outgoing& message) { return makeShortResponsePS(message, 1); }
};

// The commands that spend an item on a slot.
class TrainingItemUse : public SFSMsgArray {
protected:
    enum Body { Slots, Refresh, Items };

    static void apply(const Answer& answer) {
        // Balance and items are stored before the slots, so whatever the handlers draw afterwards
        // shows what is left.
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        applySlots(answer.rows(Slots));
    }
};

class MsgTrainingSpeedItem final : public TrainingItemUse {
public:
    enum Error { ShortOfItems = 2, ShortOfJewels, AlreadyFinished };
    static constexpr Request request{.command = "training.speed.item",
                                     .body = {Long("country"), Long("city"), Int("building"), Int("slot"), Int("item"),
                                              Int("jewels"), Int("ownedItems"), Int("ownedJewels")},
                                     .echo = {"city", "building", "slot", "item"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{ShortOfItems, Show::ItemShortage},
                                                {ShortOfJewels, Show::JewelShortage},
                                                WithBody({AlreadyFinished, Show::Nothing})}};

    static int doBodyAction(const Answer& answer) {
        apply(answer);
        // The slot is looked up after apply has replaced the jobs. Without a slot or a scene
        // nothing is drawn, but the item still counts as used below.
        if (const OM_SoldierFactoryOfCity* slot = echoedSlot(answer); slot && g_GameScene)
            showShortened(*slot, answer);
        countItemUse(answer.echoInt("item"));
        return 0;
    }

    static bool handleError(int code, const Answer&) { return handleUnknownBuilding(code); }

private:
    static void showShortened(const OM_SoldierFactoryOfCity& slot, const Answer& answer) {
        // Taken before any popup or panel is touched. Less than one second left counts as
        // finished, as it does for buildings.
        const bool finished = slot.getRemainTime() < 1;
        // Whether the slot is available is asked separately from whether its time has run out. An
        // unavailable slot keeps the popup open and gives it the new time.
        if (slot.isAvailable()) {
            checkAfterTrainingSpeedup();
        } else {
            refreshQueueInfo(QueueKind::Training, true);
            refreshCityInfoResource();
            refreshUseItem(&slot.jobTime);
        }
        // Time left over ends the matter here. A finished job closes the popup, which the branch
        // above may just have refreshed, and requests the collection.
        if (OM_BuildingOfCity* building = echoedBuilding(answer); building && finished) {
            hideUseItem();
            requestTrainingGet(building, answer.echoInt("slot"), MsgFlags::Busy);
        }
    }
};

// Opens a further slot for a time.
class MsgTrainingSlot final : public TrainingItemUse {
public:
    enum Error { ShortOfJewels = 3 };
    // Neither building nor slot is echoed, so the answer refreshes the training screen as a whole
    // and not one slot.
    static constexpr Request request{.command = "training.slot",
                                     .body = {Long("country"), Long("city"), Int("building"), Int("slot"),
                                              Short("buildingType"), Int("item"), Int("pay")},
                                     .echo = {"city", "item"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{ShortOfJewels, Show::JewelShortageText}}};

    static int doBodyAction(const Answer& answer) {
        apply(answer);
        if (g_GameScene) {
            checkAfterTrainingSpeedup();
            hideUseItem();
        }
        // Outside the test of the scene, so the use is counted wherever the player is.
        countItemUse(answer.echoInt("item"));
        return 0;
    }

    static bool handleError(int code, const Answer&) { return handleUnknownBuilding(code); }
};

} // namespace

void addTrainingRoutes(Routes& routes) {
    // The three commands that can make up their answers are routed so in the tutorial. Starting a
    // training stops the tutorial's timer and speeding it up resumes it; the speed-up also waits
    // 0.6 seconds before the next step, and the other two do not wait.
    routes.add<MsgTrainingStart>(
        {.tutorial = {.action = InTutorial::Answer, .timer = TutorialTimer::Stop, .nextScriptAfter = 0.0}});
    routes.add<MsgTrainingGet>({.tutorial = {.action = InTutorial::Answer, .nextScriptAfter = 0.0}});
    routes.add<MsgTrainingSpeed>(
        {.tutorial = {.action = InTutorial::Answer, .timer = TutorialTimer::Resume, .nextScriptAfter = 0.6}});
    // The commands that spend items have no made-up answer, and so get no tutorial options.
    routes.add<MsgTrainingSpeedItem, MsgTrainingSlot>();
}
