/*
 * Builds the market's popup in one of two forms, chosen by the NewMarket setting. The older form
 * shows an ability panel and wires the caller's trade handlers to its buttons. The newer form has
 * its own buy and sell buttons and a time row, which a ticker keeps current from the global market
 * settings. The row must exist before the ticker starts, because each refresh writes into it.
 */
#include "screens/buildings/popups/UI_BuildingPopup_Market.h"

#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/BuildingPopupStyle.h"
#include "screens/buildings/abilities/UI_MarketAbility.h"
#include "screens/market/MarketDoor.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

// The time row is refreshed twice a second.
constexpr float kTickSeconds = 0.5f;
constexpr float kTimeBoxWidth = 120;
constexpr float kSpaceBelowTimeRow = 4;

} // namespace

UI_BuildingPopup_Market* UI_BuildingPopup_Market::allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                        MenuHandler speedUp, MenuHandler upgrade,
                                                                        MenuHandler mySaleList,
                                                                        MenuHandler tradeEquipment,
                                                                        MenuHandler tradeResources) {
    return makeInit(&UI_BuildingPopup_Market::initUI_BuildingPopup_Market, building, std::move(help),
                    std::move(speedUp), std::move(upgrade), std::move(mySaleList), std::move(tradeEquipment),
                    std::move(tradeResources));
}

bool UI_BuildingPopup_Market::initUI_BuildingPopup_Market(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                                          MenuHandler upgrade, MenuHandler mySaleList,
                                                          MenuHandler tradeEquipment, MenuHandler tradeResources) {
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    // With NewMarket on, the upgrade and trade handlers from the caller are not attached, and a
    // busy market gets no rows or buttons from this method.
    if (!isOn(Setting::NewMarket)) {
        if (level_ > 0)
            addAbilityPanel(UI_MarketAbility::allocUI_MarketAbility(*building, false, false, kInnerWidth));
        // The level is not part of this test, so the three trade buttons depend on the busy state
        // alone.
        if (!busy_) {
            addPopupMenuButton("tButtonTextTradeEquipment", std::move(tradeEquipment));
            addPopupMenuButton("tButtonTextTradeResources", std::move(tradeResources));
            addPopupMenuButton("tButtonTextMySaleList", std::move(mySaleList));
        }
        addUpgradeButton(std::move(upgrade));
    } else if (!busy_) {
        // Added before the buttons, and skips itself when the market settings have not been
        // loaded.
        addRemainTimeNode();
        addPopupMenuButton("tST_20151019_001", {this, &UI_BuildingPopup_Market::selectorBuyEquip});
        addPopupMenuButton("tST_20151019_002", {this, &UI_BuildingPopup_Market::selectorSellEquip});
    }
    finish(std::move(help));
    return true;
}

void UI_BuildingPopup_Market::addRemainTimeNode() {
    // Returning here also keeps the ticker from starting, so no refresh runs without its labels.
    if (!g_pResourceMarketSettingHeader)
        return;
    Node* box = UI_Common::makeHorizonBox(kValueBox, kTimeBoxWidth, kMirrored);
    // The time starts at 0 and the label below starts empty; a refresh fills in both.
    remainTime_ = placeInside(box, UI_RemainTime::allocUI_RemainTime(0), kAnchorCentre, {}, 1);
    stateLabel_ = makeLabel("", {.size = popupTextSize()});

    RowStack* row = RowStack::create(kInnerWidth);
    row->addPair(stateLabel_, box);
    addRow(row, kRowGap);
    addContentsHeight(kSpaceBelowTimeRow);
    // Comes last because the refresh uses remainTime_ and stateLabel_ without testing them.
    registActionForMarketOpenTime();
}

void UI_BuildingPopup_Market::registActionForMarketOpenTime() {
    ticker_.start(this, kTickSeconds, [this] { refreshRemainTimeForMarketOpenTime(); });
}

void UI_BuildingPopup_Market::refreshRemainTimeForMarketOpenTime() {
    // Both globals are tested again at each tick, since they may have changed since the row was
    // made. The row then keeps its last text and time.
    if (!g_Country || !g_pResourceMarketSettingHeader)
        return;
    // With 600 left until opening, the row shows 600 and the closed text. With 0 until opening and
    // 1800 until closing, it shows 1800 and the open text. With 0 for both, it shows 0 and counts
    // as closed.
    const std::int64_t untilOpening = g_pResourceMarketSettingHeader->getRemainTimeNextOpen();
    const std::int64_t shown = untilOpening > 0 ? untilOpening : g_pResourceMarketSettingHeader->getRemainTimeClose();
    const bool open = untilOpening <= 0 && shown > 0;
    // shownOpen_ is empty at first and an empty optional differs from both true and false, so the
    // first refresh always sets the text. Later ones set it just when the state flips.
    if (shownOpen_ != open) {
        shownOpen_ = open;
        stateLabel_->setText(getStringForIPhone_DBFirst(open ? "tST_20151019_004" : "tST_20151019_003"));
    }
    remainTime_->setTime(shown);
}

void UI_BuildingPopup_Market::selectorSellEquip() {
    if (g_GameScene)
        askMarket();
}

// Sends the same request as selling, told apart by the true argument.
void UI_BuildingPopup_Market::selectorBuyEquip() {
    if (g_GameScene)
        askMarket(true);
}
