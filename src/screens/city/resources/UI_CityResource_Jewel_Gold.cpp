/*
 * Shows the jewels, the button that buys more, and the gold. A refresh reads the jewels from
 * g_Country and either writes them at once or rolls the label to them in timed steps, which share
 * the roll_ state; the gold unit refreshes itself. Separately, refreshBuyJewelBtn swaps the plain
 * button for the offer's button, depending on whether a bonus percentage can be worked out.
 */
#include "screens/city/resources/UI_CityResource_Jewel_Gold.h"

#include "engine/Engine.h"
#include "model/OM_Country.h"
#include "model/market/OM_IAP.h"
#include "scene/SceneRefs.h"
#include "screens/city/CityDoor.h"
#include "screens/city/resources/UI_CityResourceSwitch.h"
#include "screens/shared/costs/UI_NewResourceUnitWithCapa.h"
#include "screens/shared/costs/UI_ResourceDigitControl.h"
#include "screens/tutorial/TutorialDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExMenuItemSprite.h"

namespace {

constexpr float kRollStepSeconds = 0.05f;
constexpr int kAdvertisedProduct = 3; // among those of the offer's type
constexpr float kJewelIconX = 20;
constexpr float kJewelIconScale = 0.6f;
constexpr float kJewelNumberX = 40;
constexpr float kGoldBarWidth = 120;
constexpr float kEndMargin = 8;

int getDisplayDigit(std::int64_t amount) {
    // Clamped while still 64 bits wide, so a larger amount cannot overflow the int, and a negative
    // one counts as 0.
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, kMaxShownAmount));
}

std::optional<std::int64_t> specialOfferPercent() {
    // Without a country the type is 0, so the function returns before g_Country is used below.
    const int type = g_Country ? g_Country->getIapSpecailProductType() : 0;
    if (type <= 0)
        return std::nullopt;
    const OM_IAP* product = g_Country->getIAPInfo(type * OM_IAP::kIdsPerProductType + kAdvertisedProduct);
    // Also keeps the division below from dividing by zero.
    if (!product || product->jewels <= 0)
        return std::nullopt;
    // Widened before the multiplication, and rounded down: a bonus of 150 on 400 jewels gives
    // 15000 / 400 = 37, not 37.5.
    return std::int64_t{product->bonusJewels} * 100 / product->jewels;
}

} // namespace

UI_CityResource_Jewel_Gold* UI_CityResource_Jewel_Gold::allocUI_CityResource_Jewel_Gold(const MenuHandler& buyJewels) {
    return makeInit(&UI_CityResource_Jewel_Gold::initUI_CityResource_Jewel_Gold, buyJewels);
}

void UI_CityResource_Jewel_Gold::initUI_CityResource_Jewel_Gold(const MenuHandler& buyJewels) {
    constexpr float y = kResourceBarLine;
    addSprite(this, "ui_basic_infobox_juwelback.png", kAnchorLeft, {0, y});
    UI_Common::addResourceIcon(this, Resource::Jewel, kAnchorCentre, {kJewelIconX, y}, kJewelIconScale);
    // The first text reserves the room.
    jewelLabel_ = UI_Common::addNumberWithString(this, "0000000", kAnchorLeft, {kJewelNumberX, y});
    if (jewelLabel_)
        jewelLabel_->setScale(UI_NewResourceUnitWithCapa::kLabelScale);

    // Both buttons stand on the same spot, and refreshBuyJewelBtn shows one or the other.
    const Point buttonAt{rightOf(jewelLabel_), y};
    const ButtonOptions overMenu{.priority = TouchPriority::Overlay};
    buyButton_ = UI_Common::addButton(this, "ui_basic_infobox_moreBtn", buyJewels, kAnchorLeft, buttonAt, overMenu);
    offerButton_ =
        UI_Common::addButton(this, "ui_basic_infobox_moreBtn_special", buyJewels, kAnchorLeft, buttonAt, overMenu);
    offerButton_->setVisible(false);

    const Node* divider = addSprite(this, "ui_basic_infobox_divider.png", kAnchorLeft, {rightOf(buyButton_), y});
    auto* gold = UI_NewResourceUnitWithCapa::allocUI_NewResourceUnitWithCapaWithSelector(
        withScene(&selectorShowUseItemFromResourceBar), Resource::Gold, kMaxShownAmount, kGoldBarWidth);
    gold_ = place(this, gold, kAnchorLeft, {rightOf(divider) + kResourceBarMargin, y});
    setContentSize({rightOf(gold) + kEndMargin, kResourceBarHeight});
}

void UI_CityResource_Jewel_Gold::refresh(bool animate) {
    if (g_Country)
        changeCurrentJewelTo(g_Country->jewels, animate);
    gold_->refresh();
}

void UI_CityResource_Jewel_Gold::changeCurrentJewelTo(std::int64_t jewels, bool animate) {
    if (!jewelLabel_)
        return;
    // The steps of an earlier roll read roll_, so they must end before it is set anew.
    jewelLabel_->stopAllActions();
    // jewels_ takes the new amount at once, while the label may still be rolling. If 250 arrives
    // during a roll from 100 to 200, the next roll starts from 200, not from the number on show.
    roll_.setDigitAni(getDisplayDigit(std::exchange(jewels_, jewels)), getDisplayDigit(jewels));
    if (!animate || roll_.frameCount == 0) {
        // Writes the full amount, not the clamped one that the roll works with.
        UI_ResourceDigitControl::setCurrentResource(jewelLabel_, jewels);
        return;
    }
    const auto turnDigits = [this] {
        UI_ResourceDigitControl::setCurrentResource(jewelLabel_, UI_ResourceDigitControl::controlDigitAni(roll_));
    };
    std::vector<Action*> steps;
    // Each step waits before it changes the label, so ten frames take half a second and the first
    // change comes after 0.05 seconds.
    for (int step = 0; step < roll_.frameCount; ++step)
        steps.insert(steps.end(), {delay(kRollStepSeconds), call(this, turnDigits)});
    jewelLabel_->runAction(sequence(steps));
}

void UI_CityResource_Jewel_Gold::refreshBuyJewelBtn() {
    const auto percent = specialOfferPercent();
    // Checked anew on each call, so the plain button returns once there is no percentage to show.
    buyButton_->setVisible(!percent);
    offerButton_->setVisible(percent.has_value());
    if (!percent)
        return;
    showOfferPercent(*percent);
    startFocusMenuAnimation(offerButton_->getMenuItemSprite()->getSelectedImage());
}

void UI_CityResource_Jewel_Gold::showOfferPercent(std::int64_t percent) {
    // Number and sign are made once, on the first offer; later calls change only the text.
    if (offerPercent_) {
        offerPercent_->setText(std::to_string(percent));
        return;
    }
    // The number ends at this point and the sign begins just right of it, so more digits grow to
    // the left and the sign can stay where it is.
    const Point end = offerButton_->contentSize().centre() + Point{0, 1};
    offerPercent_ = UI_Common::addNumberWithValue(offerButton_, percent, kAnchorRight, end, kYellow);
    if (Sprite* sign = addSprite(offerButton_, "num_dragonlv_percent.png", kAnchorLeft, end + Point{1, -2}, 1)) {
        sign->setColor(kYellow);
        // Fits the sign to the number, 2 lower in height: for a number 20 high and a picture 24
        // high the scale is 18 / 24 = 0.75.
        sign->setScale((heightOf(offerPercent_) - 2) / sign->contentHeight());
    }
}
