// The jewel shop, special offers, the attendance chart and the rating prompt.
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "host/Deployment.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "scene/SceneRefs.h"
#include "screens/hud/HudDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/items/UI_AttendanceNode.h"
#include "screens/items/UI_BuyJewel.h"
#include "screens/items/UI_ConfirmRewardPopup.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "screens/items/UI_FullPopupScrollsNItems.h"
#include "screens/items/UI_SpecialOfferList.h"
#include "screens/items/UI_SpecialOfferNode.h"
#include "screens/quests/QuestDoor.h"
#include "screens/shared/animation/FrameNodeAni.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"

namespace {

constexpr int kOnHudZ = 5;
// One above kOnHudZ: a single offer lies over the attendance chart when both are on the UI layer.
constexpr int kOfferOnHudZ = 6;

constexpr auto kOfferSheet = "newUI_specialOffer.json";
constexpr auto kAttendanceSheet = "newUI_attendance_0.json";
constexpr int kArrowSetCount = 4;
constexpr float kAfterRewardDelay = 0.3f;

constexpr int kCollectionsBeforeRating = 100;
constexpr int kConstructionsBeforeRating = 10;

// Having chosen "never" or opened the store rules the prompt out before anything else is looked
// at. If the rating quest table exists, its flag alone decides and the counters are ignored.
// Otherwise one counter is enough: 99 collections with 10 constructions is due, 99 with 9 is not.
bool isRatingDue() {
    if (getPreferenceConfig(Preference::RatingNever) || getPreferenceConfig(Preference::RatingStoreOpened))
        return false;
    if (baseTable().isExistRatingQuestTable())
        return getPreferenceConfig(Preference::RatingQuestRewarded) == 1;
    return getPreferenceConfig(Preference::RatingCollections) >= kCollectionsBeforeRating ||
           getPreferenceConfig(Preference::RatingConstructions) >= kConstructionsBeforeRating;
}

} // namespace

void OrrimundLayer::hidePromotions() {
    hideAttendanceChart();
    hideSpecialOfferNode();
    hideNewLandGuide();
    hideIntensifyFail();
}

// --- Jewel shop and items ---

void OrrimundLayer::showBuyJewel() {
    endGuides();
    // Clears an older shop without recolouring any costs, as a new shop follows at once. It ends
    // by showing the text field's view again, so hideUIViewForTextField has to come after it, or
    // the field would stay visible with the shop open.
    hideBuyJewel(false);
    hideUIViewForTextField();
    if (buyJewel_.show(this, atOrigin(UI_BuyJewel::allocUI_BuyJewel()), SceneZ::kPopup))
        showFrameNodeAni(buyJewel_->getBGBoxNode());
}

void OrrimundLayer::hideBuyJewel(bool refresh) {
    buyJewel_.hide();
    // The jewel balance may have changed in the shop, so the costs that are still on screen are
    // coloured afresh. Pass false when the shop is only being replaced.
    if (refresh) {
        callIf(useItem_, &UI_ConfirmUseItem::refreshCostJewelColor);
        callIf(confirmation_, &UI_ConfirmWithTitle::refreshCostJewelColor);
        refresh6thDungeonInfoJewelColor();
        refreshCostJewelColor();
    }
    showUIViewForTextField();
}

void OrrimundLayer::selectorShowUseItemFromResourceBar(Node* sender) {
    if (!g_GameScene || g_bTutorial || g_bNewTutorial || getUIFullPopup())
        return;

    const IdOf<Resource> resource = tagOf(sender);
    // Supplies are not bought with items: they lead to the troops screen. The category is stored
    // before that screen opens, true for monsters and false for humans.
    if (resource.is(Resource::HumanSupply) || resource.is(Resource::MonsterSupply)) {
        setPreferenceConfig(Preference::TroopCategory, resource.is(Resource::MonsterSupply));
        selectorMenu_MyCity_Troops(true);
        return;
    }
    if (resource.is(Resource::None))
        return;

    const RowList items = baseTable().getBaseItemAryWithGroupForUseItem(ItemGroup::OneReward, resource, resource,
                                                                        callIf(g_User, &OM_User::getUserGrade));
    // Leaves before anything on screen changes: with no item to offer, the selected building and
    // the sub-window stay as they are.
    if (items.empty())
        return;
    showUseItem(getStringForIPhone("tStringBuyResources_ForProductionBuildingPopup"), items, UseItemType::Resources,
                resource, resource);
    deselectBuilding();
    hideSubWindow();
}

void OrrimundLayer::refreshUseItemForDiscountTimeOver() {
    // The alert and the item shop's current tab are dealt with only in the game scene. The
    // use-item popup below can be open in other scenes, so its refresh stands outside the test.
    if (g_GameScene) {
        hideAlert();
        callIf(getUIFullPopup(), &UI_FullPopupScrollsNItems::refresh, UI_FullPopupScrollsNItems::kCurrentTab);
    }
    callIf(useItem_, &UI_ConfirmUseItem::refresh, nullptr);
}

// --- Special offers. The node and the list share a slot. ---

void OrrimundLayer::showSpecialOfferNode(int level) {
    if (newLandGuide_)
        return;
    showSpinner();
    hideSpecialOfferNode();
    endQuestGuide();
    // The deferred method takes no argument, so the level waits in this field. A second call
    // before the action runs overwrites it, and the later level is the one shown.
    specialOfferLevel_ = level;
    registOnceAction(this, {this, &OrrimundLayer::showSpecialOfferNodeWithIndex});
}

void OrrimundLayer::showSpecialOfferNodeWithIndex() {
    // Tested when the action runs and not when it is registered, because a confirmation or an
    // alert may have opened in between.
    if (getuiLayer() && !confirmation_ && !alert_) {
        UI_Common::loadPlist(kOfferSheet);
        auto* offer = UI_SpecialOfferNode::allocUI_SpecialOfferNode(specialOfferLevel_);
        specialOffer_.show(getuiLayer(), atOrigin(offer), kOfferOnHudZ);
    }
    // The spinner was started in showSpecialOfferNode. If no offer came up, nothing else would end
    // it.
    if (!specialOffer_)
        hideSpinner();
}

void OrrimundLayer::showSpecialOfferList() {
    hideSpecialOfferList();
    // The targets are set up anew before they are counted, so the test below does not go by an old
    // list. The previous list is already gone by then, and with no target left nothing replaces
    // it.
    callIf(g_User, &OM_User::initSpecialOfferTarget);
    if (!getuiLayer() || callIf(g_User, &OM_User::getSpecialOfferTargetCount) < 1)
        return;
    UI_Common::loadPlist(kOfferSheet);
    specialOffer_.show(getuiLayer(), atOrigin(UI_SpecialOfferList::allocUI_SpecialOfferList()), kOnHudZ);
}

void OrrimundLayer::hideSpecialOfferNode() {
    // The sheet is released only if the slot really held something. This pairs each release with
    // the load made when the node or list was shown, and makes repeated hiding harmless.
    if (specialOffer_.hide())
        UI_Common::freePlist(kOfferSheet);
}

void OrrimundLayer::hideSpecialOfferList() {
    hideSpecialOfferNode();
}

// --- Notes ---

void OrrimundLayer::hideIntensifyFail() {
    intensifyFail_.hide();
}

// --- Attendance chart ---

void OrrimundLayer::showAttendanceChart(bool startMode) {
    showSpinner();
    hideAttendanceChart();
    endQuestGuide();
    // The work is deferred so that the spinner can appear first. The two modes differ in one
    // point: from the button the chart gives way to an open confirmation or alert, while at the
    // start of the game it is shown regardless.
    registOnceAction(this, {this, startMode ? &OrrimundLayer::showAttendanceChart_ForStartMode
                                            : &OrrimundLayer::showAttendanceChart_ForButtonMode});
}

void OrrimundLayer::showAttendanceChart_ForButtonMode() {
    if (confirmation_ || alert_)
        hideSpinner();
    else
        presentAttendanceChart(false);
}

void OrrimundLayer::showAttendanceChart_ForStartMode() {
    presentAttendanceChart(true);
}

// The chart ends the spinner itself.
void OrrimundLayer::presentAttendanceChart(bool startMode) {
    // The chart is drawn from the country's attendance rewards, so without them no sheet is loaded
    // and the spinner is ended below.
    if (getuiLayer() && g_Country && g_Country->attendanceRewards) {
        UI_Common::loadPlist(kAttendanceSheet);
        attendanceChart_.show(getuiLayer(), atOrigin(UI_AttendanceNode::allocUI_AttendanceNode(startMode)), kOnHudZ);
    }
    if (!attendanceChart_)
        hideSpinner();
}

void OrrimundLayer::hideAttendanceChart() {
    removeNewHelpSqurareFocus();
    if (!attendanceChart_.hide())
        return;
    UI_Common::freePlist(kAttendanceSheet);
    // The arrow sheets, numbered 0 to 3, are released along with the chart's own. A further set
    // needs kArrowSetCount raised, or its sheet stays loaded.
    for (int set = 0; set < kArrowSetCount; ++set)
        UI_Common::freePlist(formatText("newUI_attendance_ArrowSet_%d.json", set));
}

void OrrimundLayer::selectorDoActionAfterAttendanceReward() {
    if (!g_GameScene)
        return;
    hideAnimation();
    runAfter(kAfterRewardDelay, {this, &OrrimundLayer::doActionAfterAttendanceReward});
}

void OrrimundLayer::doActionAfterAttendanceReward() {
    // The game scene is tested again because it may have gone during the 0.3 seconds of delay. The
    // check for the next event runs either way.
    if (g_GameScene)
        hideAttendanceChart();
    checkShowEvent();
}

// --- Rating prompt ---

bool OrrimundLayer::isReplayRunning() {
    return g_bOnAnimationAttack || callIf(getuiLayer(), &UILayer::isOnAnimationAttack);
}

void OrrimundLayer::showRating() {
    if (g_bNewTutorial || isReplayRunning() || alert_)
        return;
    // Only this way out restarts the quest guide's monitoring. The return above, for a tutorial, a
    // replay or an open alert, leaves it untouched.
    if (!isRatingDue()) {
        restartQuestGuideMonitoring();
        return;
    }
    requestCountryInfoRefresh();
    showAlert(getStringForIPhone_DBFirst("kMSG_MARKET_RATE"),
              AlertButtons::named({{"kButtonText_Rate_Go", {this, &OrrimundLayer::selectorGotoRating}},
                                   {"kButtonText_Rate_NotToday", {this, &OrrimundLayer::selectorNotToday}},
                                   {"kButtonText_Rate_Never", {this, &OrrimundLayer::selectorNever}}}));
}

void OrrimundLayer::selectorGotoRating() {
    hideAlert();
    // From now on isRatingDue returns false at its first test, so the prompt does not come back.
    setPreferenceConfig(Preference::RatingStoreOpened, true);
    setPreferenceConfig(Preference::RatingQuestRewarded, false);
    openURLJNI(storePageAddress());
}

void OrrimundLayer::selectorNotToday() {
    hideAlert();
    // Puts the prompt off without ending it. The counters start from 0, so another 100 collections
    // or 10 constructions are needed; where the rating quest decides, its flag has to be set
    // again.
    setPreferenceConfig(Preference::RatingCollections, 0);
    setPreferenceConfig(Preference::RatingConstructions, 0);
    setPreferenceConfig(Preference::RatingQuestRewarded, false);
}

void OrrimundLayer::selectorNever() {
    hideAlert();
    setPreferenceConfig(Preference::RatingNever, true);
    setPreferenceConfig(Preference::RatingQuestRewarded, false);
}

void OrrimundLayer::showConfirmReward(Rows rewards, int layout) {
    presentReward(UI_ConfirmRewardPopup::allocUI_ConfirmRewardPopup(rewards, layout));
}

void OrrimundLayer::showConfirmReward(Rows rewards, int layout, const std::string& title) {
    presentReward(UI_ConfirmRewardPopup::allocUI_ConfirmRewardPopup(rewards, layout, title));
}
