/*
 * Carries on after an announcement or effect closes: it opens the battle page, reports what an
 * upgrade or synthesis brought, or resumes the tutorial script. The handlers first take down the
 * announcement that called them, because the message they show next goes into the same slot.
 * Results wait in g_Country->improvementResult or in the SynthesisOutcome slot, and are cleared
 * once handled so that they are reported a single time.
 */
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/items/OM_Equipment.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/help/NewGuides.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/hud/HudDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/targets/TargetDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/HeroColumns.h"

namespace {

using Improvement = OM_Country::ImprovementResult;

enum class SynthesisOutcome { None = -1, Failed = 0, Succeeded = 1 };

constexpr int kSuccessColour = 0xFFFF00;
constexpr int kFailureColour = 0xFF0000;
constexpr double kResultSeconds = 3;
constexpr double kScriptDelayAfterIntro = 0.2;
constexpr double kScriptDelayAfterUnlock = 2.5;

// Only a higher step counts as success: 3 to 4 succeeds, while 3 to 3 and 3 to 2 both fail.
bool succeeded(const Improvement& result) {
    return result.stepAfter > result.stepBefore;
}

std::string successText(const Improvement& result) {
    const int category = baseTable().getEquipmentTypeInfo(result.equipmentType).getInt(EquipmentTypeCol::Category);
    // At the highest step of the equipment's category the text names the equipment type; below it,
    // the text gives the step reached.
    if (result.stepAfter == baseTable().getMaxIntensificationStep(category))
        return formatText(getStringForIPhone("tConfirmMsg_IntensifySuccess_Max"),
                          baseTable().getEquipmentTypeText(result.equipmentType));
    return formatText(getStringForIPhone("tConfirmMsg_IntensifySuccess"), result.stepAfter);
}

std::string textNaming(std::string_view key, ItemId item) {
    return formatText(getStringForIPhone(key), baseTable().getItemText(item, TextCol::Name));
}

std::string failureText(const Improvement& result) {
    // The order matters when both flags are set: safe wins over stepKept.
    if (result.safe)
        return textNaming("tFormatMsg_Fail_SafeIntensify", ItemId::IntensifyStone);
    if (result.stepKept)
        return textNaming("tFormatMsg_Fail_BlessedIntensify", ItemId::Bless);
    return textNaming("tConfirmMsg_IntensifyFail", ItemId::IntensifyStone);
}

// False when a later tutorial runs. Either tutorial's script goes on once the page is open.
bool openBattlePage(BattlePage page) {
    if (!g_GameScene)
        return false;
    ::showFullPopupBattle(page);
    if (g_bNewTutorial || g_bTutorial)
        doNextScriptWithDelay(kScriptDelayAfterIntro);
    return !g_bNewTutorial;
}

} // namespace

void UILayer::hideSystemNotice() {
    hideSystemAnimation();
    ::showSystemNotice();
}

// Hiding comes first, since the script may put up an announcement of its own, which a later hide
// would take down.
void UILayer::doNextScriptNHideAnimation() {
    hideAnimation();
    doNextScript();
}

// --- After the battle intros ---

void UILayer::showPVPBattle() {
    hideAnimation();
    openBattlePage(BattlePage::Kingdoms);
}

void UILayer::showDungeonBattle() {
    hideAnimation();
    if (openBattlePage(BattlePage::Dungeons))
        showNewGuide(NewGuideId::Dungeons);
}

void UILayer::showNewLand() {
    hideAnimation();
    // The page opens whatever the other conditions say, because it is tested first. The message
    // naming the current city follows only outside the later tutorial and when the country has
    // more than one city.
    if (openBattlePage(BattlePage::NewLands) && currentCity() && g_Country->getCityCount() > 1)
        showSimpleAnimationMessage(
            formatText(getStringForIPhone("tStringSimpleInfoMessage_NewLandAttack_WhereRU"), currentCity()->name),
            ToastStyle::FromRight);
}

void UILayer::refreshNewLand() {
    hideAnimation();
    if (!g_GameScene)
        return;
    if (const auto* targets = dynamic_cast<UI_FullPopupBattle*>(fullPopup_.get())) {
        const int land = targets->getSelectedNewLandType();
        // The guide is tried for the dragon land alone. When it does appear, it takes the place of
        // the unlock message; for other lands, or when it does not appear, the message is shown.
        const bool guideShown = land == getDragonLandCityType() && showNewGuide(NewGuideId::DragonLand);
        if (!guideShown)
            showAnimationMessage(formatText(getStringForIPhone("tStringBigInfoMessage_UnlockNewLand"),
                                            baseTable().getCityTypeText(land, TextCol::Name)),
                                 kNoMsgSwitch);
    }
    // The script goes on even when the open popup is not the battle page, so the tutorial does not
    // depend on the message above.
    if (g_bNewTutorial)
        doNextScriptWithDelay(kScriptDelayAfterUnlock);
}

void UILayer::goAheadAttackNewLand(int cityType) {
    callIf(fullPopup_, &UI_FullPopupBattle::goAheadAttackNewLand, cityType);
}

// --- After the upgrade effects ---

void UILayer::hideAnimationIntensify() {
    hideAnimation();
    if (!g_Country)
        return;
    if (g_BaseTable && g_GameScene)
        showIntensifyResult();
    g_Country->improvementResult = {};
}

void UILayer::showIntensifyResult() {
    const Improvement result = g_Country->improvementResult;
    const OM_City* city = currentCity();
    const bool hasResult = result.equipmentId != -1;
    // The page is refreshed with or without a result; an equipmentId of -1 means there is none,
    // and the page then gets a null equipment.
    refreshFullpopupBlaksmith(BlacksmithPage::Intensify,
                              city && hasResult ? city->getEquipmentWithID(result.equipmentId) : nullptr);
    if (!hasResult)
        return;

    const bool success = succeeded(result);
    // This does nothing when no equipment card is on show, while the message below appears
    // regardless.
    startAnimationForEquip(result.equipmentId, !success,
                           getStringForIPhone_DBFirst(success ? "tST_20150706_001" : "tST_20150706_002"));
    showSimpleAnimationMessage(success ? successText(result) : failureText(result),
                               success ? kSuccessColour : kFailureColour, ToastStyle::FromTop, kResultSeconds);
}

void UILayer::hideAnimationSynthesisEquip() {
    hideAnimation();
    refreshSynthesisEquip();
    if (!g_Country)
        return;
    // Taking and clearing the result in one step means that the early return below cannot leave it
    // behind for the next synthesis.
    const Improvement result = std::exchange(g_Country->improvementResult, {});
    if (!g_BaseTable || !g_GameScene || result.equipmentId == -1)
        return;
    if (succeeded(result))
        showAnimationMessage(successText(result), kNoMsgSwitch);
    else
        showAlert(textNaming("tConfirmMsg_SynthesisEquipFail", ItemId::IntensifyStone));
}

void UILayer::hideAnimationHeroSynthesis() {
    hideAnimation();
    // Any value other than Failed or Succeeded shows nothing, and the slot goes back to None in
    // every case.
    const auto outcome = static_cast<SynthesisOutcome>(getTSlotValue(TSlot::SynthesisOutcome));
    if (outcome == SynthesisOutcome::Failed) {
        showSimpleAnimationMessage(getStringForIPhone_DBFirst("tST_20141211_019"), kFailureColour,
                                   ToastStyle::FromRight, kResultSeconds);
        ::refreshHeroSynthesisFailResult();
    } else if (outcome == SynthesisOutcome::Succeeded) {
        showAnimationMessage(getStringForIPhone_DBFirst("tST_20141211_018"), kNoMsgSwitch);
        ::refreshHeroSynthesisSuccessResult();
    }
    setTSlotValue(TSlot::SynthesisOutcome, SynthesisOutcome::None);
}
