// The scene's part of the troops' road: training, collecting and dismissing soldiers, and sending out scouts.
#include "app/GameApplication.h"
#include "core/Format.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/reports/OM_BattleInfo.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Reminders.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/popups/ConfirmationContent.h"
#include "screens/troops/UI_CountControlContentForTrainingSoldier.h"
#include "screens/troops/UI_DispatchScouterContent.h"
#include "screens/troops/UI_DispatchScouterContentNew.h"
#include "screens/troops/UI_TrainingSoldierInfoUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/menus/ButtonInfo.h"

namespace {

using TrainingCount = UI_CountControlContentForTrainingSoldier;

// Gathers every reason against the training into one text, and an empty text means that it may go
// ahead. The soldier's own message comes first and the one about the slots below it, since both
// can hold at once.
std::string trainingRefusal(const OM_City& city, const OM_BuildingOfCity& building, Row soldier) {
    std::string text = UI_TrainingSoldierInfoUnit::getTrainingErrorMessage(soldier, &building);
    // An index of -1 means that the building has no free slot; a hospital words this differently.
    if (city.getAvailableTrainingSlotIndex(&building) == -1) {
        const bool heals = building.type == BuildingType::Hospital;
        // The line break is added only after a first message, so a lone slot message does not
        // start with an empty line.
        text +=
            (text.empty() ? "" : "\n") + getStringForIPhone_DBFirst(heals ? "tST_20150519_003-1" : "tST_20150519_003");
    }
    return text;
}

} // namespace

// --- Training ---

void GameScene::showControlCountTrainingSoldier(Node* sender) {
    auto* unit = buttonInfoOf<UI_TrainingSoldierInfoUnit>(sender);
    const OM_BuildingOfCity* building = unit ? unit->getBuildingOfCity() : nullptr;
    if (!building || !currentCity())
        return;
    // The refusal is checked before the popup is made, so a player who cannot train sees the
    // reason instead of a count to choose.
    if (const auto refusal = trainingRefusal(*currentCity(), *building, unit->getSoldierTypeInfo()); !refusal.empty())
        return showAlert(refusal);

    // The popup takes the unit as its info, and selectorTraining gets back from it the unit, its
    // building and this content. Healing runs through the same popup and differs here only in the
    // title.
    TrainingCount* content = unit->makeCountControlContent(unit->getSoldierTypeInfo(), unit->getInitMax());
    const auto title = getStringForIPhone(unit->isHealingMode() ? "tButtonTextHeal" : "tButtonTextTrain");
    connectTextField(content, showConfirmWithTitle(title, content, {this, &GameScene::selectorTraining},
                                                   {this, &GameScene::selectorCloseConfirm}, {.info = unit}));
    advanceTutorial();
}

void GameScene::selectorTraining(Node* sender) {
    hideMenuInNewTutorial();
    const OM_City* city = currentCity();
    const auto* unit = buttonInfoOf<UI_TrainingSoldierInfoUnit>(sender);
    const OM_BuildingOfCity* building = unit ? unit->getBuildingOfCity() : nullptr;
    TrainingCount* count = unit ? unit->getContentNode() : nullptr;
    // All of these are looked up anew when the player confirms, so if the city, the building or
    // the content is gone by then, nothing is sent.
    if (!city || !building || !count)
        return;

    const Row soldier = unit->getSoldierTypeInfo();
    // The values are told apart by their position alone, so their order and widths have to stay as
    // they are. The slot is the one free at this moment, not one remembered from the opening of
    // the popup.
    const SFSArray order{Int(building->id),
                         Int(city->getAvailableTrainingSlotIndex(building)),
                         Short(building->type),
                         Byte(soldier.getInt(SoldierCol::Type)),
                         Int(count->getValue()),
                         Int(city->getTrainingDecreaseCostTimePercentage(building, soldier)),
                         Int(city->getTrainingDecreaseCostFoodPercentage(building, soldier))};
    sendOrOfferPurchase("training.start", cityBody(withTutorialProgress(order)), checkCostsOf(*count),
                        MsgFlags::Busy | MsgFlags::CloseConfirm);
}

// The stones show in two places, the open confirmation's content and the HUD. The confirmation
// needs a test of its own because its content is fetched before callIf gets anything to look at.
void GameScene::refreshOwnedMagicStone() {
    if (confirmation_)
        callIf(confirmation_->getContentNode(), &TrainingCount::refreshOwnedMagicStone);
    callIf(hud_, &UILayer::refreshOwnedMagicStone);
}

// The short form keeps the time check on, so a slot that is still training is left alone.
void GameScene::requestTrainingGet(OM_BuildingOfCity* building, int slot, MsgFlags flags) {
    requestTrainingGet(building, slot, true, flags);
}

// With checkTime off, a slot is asked for even while time remains: at 12 left, the call returns
// with the check and sends without it. A missing city or building and an empty slot stop both
// kinds.
void GameScene::requestTrainingGet(OM_BuildingOfCity* building, int slot, bool checkTime, MsgFlags flags) {
    const auto* factory =
        building ? callIf(currentCity(), &OM_City::getSoldierFactoryOfCity, building->id, slot) : nullptr;
    if (!factory || factory->isEmpty() || (checkTime && factory->getRemainTime() > 0))
        return;
    // The answer empties the slot, and its announcement needs to know what was in it.
    setTSlotValue(TSlot::CollectedSoldierType + 2 * slot, factory->soldierType);
    // The step of 2 keeps the slots apart: slot 0 writes at the base, slot 1 at base + 2, slot 2
    // at base + 4, for the type and the quantity alike.
    setTSlotValue(TSlot::CollectedSoldierQuantity + 2 * slot, factory->count);
    sendForCity(
        "training.get", flags,
        withTutorialProgress({Int(building->id), Int(slot), Short(building->type), Byte(factory->soldierType)}));
}

// --- The reminders of a training's and a healing's end ---

void OrrimundLayer::registLocalNotification_Healing(OM_City* city, int /*buildingId*/, int /*slot*/, int soldierType,
                                                    int64_t seconds) {
    // Healing goes under the same preference and notification kind as training; only the text
    // differs. Nothing is announced during the tutorials.
    if (isOutsideTutorials())
        announceJob(Preference::NotifyTraining, NotificationKind::TrainingDone, "tNotification_Format_Healing", city,
                    baseTable().getSoldierTypeText(soldierType), seconds);
}

void OrrimundLayer::registLocalNotification_Training(OM_City* city, int /*buildingId*/, int /*slot*/, int soldierType,
                                                     int64_t seconds) {
    if (isOutsideTutorials())
        announceJob(Preference::NotifyTraining, NotificationKind::TrainingDone, "tNotification_Format_Training", city,
                    baseTable().getSoldierTypeText(soldierType), seconds);
}

// --- Dismissing ---

void GameScene::showConfirmSoldierDismiss(int soldierType, int count, Node* unit) {
    // The name fills the text's first place and the count its second, so translations have to keep
    // to these two arguments.
    const auto text = formatText(getStringForIPhone("tConfirmMsg_DismissSoldier"),
                                 baseTable().getSoldierTypeText(soldierType), std::to_string(count));
    // The type and the count are captured by value, so a yes dismisses exactly what the question
    // named, even if the list changes meanwhile.
    showQuestion(text, {this, [this, soldierType, count] { sendRequestSoldierDismiss(soldierType, count); }},
                 {.tag = soldierType, .info = unit});
}

void GameScene::sendRequestSoldierDismiss(int soldierType, int count) {
    // The question is closed first and in any case; a count of 0 or less then sends nothing.
    hideAlert();
    if (count > 0)
        sendForCity("soldier.dismiss", MsgFlags::Busy, {Byte(soldierType), Int(count)});
}

// --- Scouting ---

void GameScene::showConfirmDispatchScouter() {
    // Both contents share the base ScoutDispatchContent, so the setting matters only here and the
    // steps after it work with either.
    ScoutDispatchContent* content = nullptr;
    if (isOn(Setting::NewScoutDispatch))
        content = UI_DispatchScouterContentNew::allocUI_DispatchScouterContent();
    else
        content = UI_DispatchScouterContent::allocUI_DispatchScouterContent();
    // The selectors for yes and no take no sender, so the content is remembered here for them.
    scoutContent_ = content;
    connectTextField(content,
                     showConfirmYesNOWithTitle(getStringForIPhone("tStringConfirmTitleForDispatchScouter"), content,
                                               {this, &GameScene::selectorGoAheadDispatchScouter},
                                               {this, &GameScene::selectorCloseConfirmDispatchScouter}, content));
}

void GameScene::selectorGoAheadDispatchScouter() {
    hideMenuInNewTutorial();
    ScoutDispatchContent* content = scoutContent_.get();
    if (!g_Country || !content)
        return;
    const int standing = content->getDispatchScouterForStanding();
    const int trained = content->getDispatchScouterForTraining();
    // Scouts at home and newly trained ones count together: 0 standing and 3 trained go out, while
    // 0 and 0 bring the warning and end the tutorial step, with the popup left open.
    if (standing + trained <= 0) {
        showAlert(getStringForIPhone("tWarningMsg_NoScouterDispatch"));
        return abortNewTutorial();
    }

    selectorCloseConfirmDispatchScouter();
    // The backup has to come before the clearing, which would otherwise leave nothing of the last
    // report to keep.
    g_Country->backupReport();
    g_Country->clearReport(false);
    const OM_BattleInfo* battle = currentCity() ? currentCity()->battleInfo.get() : nullptr;
    if (!battle)
        return;
    // An id of -1 stands for a target country or city that is not set. The last value passes on
    // the player's choice about report mail.
    const SFSArray order{Int(standing), Int(trained), Long(battle->targetCountry ? battle->targetCountry->id : -1),
                         Long(battle->targetCity ? battle->targetCity->id : -1),
                         Int(getPreferenceConfig(Preference::CityReportMail))};
    sendOrOfferPurchase("scout.city2", cityBody(withTutorialProgress(order)), checkCostsOf(*content), MsgFlags::Switch);
}

// Serves both the refusal and the going ahead, so the remembered content never outlasts its popup
// in scoutContent_.
void GameScene::selectorCloseConfirmDispatchScouter() {
    scoutContent_.reset();
    hideConfirmWithTitle();
}
