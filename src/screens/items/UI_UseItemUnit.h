// One row of the use-item popup: one way to do what the popup is for, with its cost and its button.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "screens/items/ItemUse.h"
#include "tables/OM_BaseTable.h"
#include "wire/Row.h"

#include <optional>
#include <span>

class OM_BuildingOfCity;
class OM_Equipment;
class UI_Button;
class UI_ConfirmUseItem;
class UI_ProductionCostResource;

class UI_UseItemUnit final : public Node {
public:
    static constexpr float kWidth = 640;

    // The lowest row of a list has no divider.
    static UI_UseItemUnit* allocUI_UseItemUnit(bool lowest, Row item, UseItemType type, OM_BuildingOfCity* building,
                                               OM_Equipment* equipment);
    static UI_UseItemUnit* allocUI_InstantFinish(bool lowest, int jewelCost);
    static UI_UseItemUnit* allocUI_ExtendBuff(bool lowest, int buffType, Row buff);
    // The needs are the items' counts; the percentage raises the count.
    static UI_UseItemUnit* allocUI_UseItemUnitForHeroSynthesis(bool lowest, int synthesisValue,
                                                               UI_ConfirmUseItem* popup, Row item, int percent,
                                                               std::span<const OM_BaseTable::ItemCost> needs);
    static UI_UseItemUnit* allocUI_NormalIntensify(bool lowest, OM_Equipment* equipment);

    // A cost below 1 disables the instant finish for good.
    void setCostJewel(int cost);
    void refreshCostJewelColor();

    Size getInstantFinishButtonSize() const;
    Point getInstantFinishButtonPosition() const;

    void onExit() override;

private:
    // What the row's button does: with enough items, and when the missing ones have to be bought.
    struct Actions {
        MenuHandler use;
        MenuHandler buyAndUse;
    };

    void initUI_UseItemUnit(Row item, UseItemType type);
    void initUI_InstantFinish(int jewelCost);
    void initUI_ExtendBuff(int buffType, Row buff);
    void initUI_UseItemUnitForHeroSynthesis(int synthesisValue, Row item, int percent,
                                            std::span<const OM_BaseTable::ItemCost> needs);
    void initUI_NormalIntensify();

    int neededCount(Row item, UseItemType type) const;
    int priceOfMissing(int owned, int needed, int unitPrice);
    Actions actionsFor(UseItemType type);

    static UI_UseItemUnit* create(bool lowest);
    void addItemIntroduction(Row item);
    void addItemCost(int count);
    void addUseButton(MenuHandler handler, bool enabled);
    void addBuyAndUseButton(MenuHandler handler);
    void addJewelCostBesideButton();
    void addJewelCostAboveButton(int formerPrice);
    void addJewelOffer(const std::string& text, std::string_view buttonKey, float buttonWidth, bool smallBox,
                       MenuHandler handler);
    Point topRightCorner() const;

    // False when there is nothing to pay; short of jewels it also opens the shop.
    bool canPayJewels() const;
    // How the missing items are paid for; nothing when they cannot be.
    std::optional<PayKind> jewelPurchase() const;
    // Nothing, after telling the player, when the sale that the row shows has ended.
    std::optional<PayKind> purchaseKind() const;

    void selectorUse();
    void selectorBuyNUse();
    void selectorUseForUnlocckManager();
    void settleAfterOpening();
    void selectorInstantFinish();
    void selectorExtendBuff(int buffType);
    void selectorHeroSynthesis();
    void selectorHeroSynthesisBuyNUse();

    void selectorUseNormalIntensify();
    void selectorRareIntensifyUse();
    void selectorRareIntensifyBuyNUse();
    void selectorBlessUse();
    void selectorBlessBuyNUse();
    void selectorIdentifyUse();
    void selectorIdentifyBuyNUse();
    // The intensifications wait for their answer under a message switch; blessing and identifying under the spinner.
    void sendWithAnimation(std::string_view command, const SFSArray& values);
    void logJewelUse(std::string_view command, IdOf<ItemId> item, PayKind pay, int firstContext, int secondContext);
    void requestRareIntensify(PayKind pay);
    void requestIdentify(PayKind pay);
    void sendMsgEquipBless(PayKind pay);

    int itemId_ = -1;
    int jewelCost_ = 0;
    bool discounted_ = false;
    std::optional<int> ownedTowardsPurchase_; // set when only the missing items are bought
    int synthesisCount_ = 0;
    bool settled_ = true; // false while a tap may still be the second of the one that opened the popup
    Weak<OM_BuildingOfCity> building_;
    Weak<OM_Equipment> equipment_;
    Weak<UI_ConfirmUseItem> synthesisPopup_;
    Weak<UI_ProductionCostResource> jewelCostWidget_;
    Weak<UI_Button> button_;
};
