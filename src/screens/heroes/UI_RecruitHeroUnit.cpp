/*
 * Builds one row of the hiring popup, a scaled hero card with its price line and hire button, and
 * carries a premium hire from the tap to the request. An ordinary offer passes its taps to the
 * handler it was given, while a premium one opens a naming dialog inside a confirmation whose Yes
 * sends the command. The row keeps no pointer to the offer: buttons carry the offer's index as
 * their tag, and the premium handlers look it up again in g_Country. The card, button, price and
 * dialog are weak references, and refresh replaces the first three together.
 */
#include "screens/heroes/UI_RecruitHeroUnit.h"

#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_ChangePremiumHeroName.h"
#include "screens/heroes/UI_FullPopupRecruitHero.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostGold.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/menus/ExMenuItemSprite.h"

#include <algorithm>

namespace {

constexpr float kMargin = 8;
constexpr float kButtonWidth = 144;
constexpr float kPhoneButtonScale = 0.7f;
constexpr float kPhoneExtra = 26;
constexpr Opacity kWellOpacity = 200;
constexpr Color3B kShortRed{255, 25, 25};
constexpr Color3B kPointsYellow{255, 255, 0};

// The room that a phone's card keeps below its information box; a tablet's row has its price under the card.
float phoneExtra() {
    return gbIPad ? 0 : kPhoneExtra;
}

} // namespace

UI_RecruitHeroUnit* UI_RecruitHeroUnit::allocUI_RecruitHeroUnit(OM_RecruitHeroOfCity* recruit, int mode, bool lastRow,
                                                                float rowHeight, Node* target, MenuHandler hire) {
    // The fields are filled before setPage runs, because it reads the mode, the row height and the
    // hire handler while it builds.
    auto* row = make<UI_RecruitHeroUnit>();
    row->mode_ = mode;
    row->lastRow_ = lastRow;
    row->rowHeight_ = rowHeight;
    row->target_ = target;
    row->hire_ = std::move(hire);
    row->setPage(recruit);
    return row;
}

void UI_RecruitHeroUnit::refresh(OM_RecruitHeroOfCity* recruit) {
    // Mode, row height and handler survive a refresh. The price is set back to 0 because only a
    // premium offer writes it again, and namingDialog_ is left alone, so a confirmation already
    // open can still be answered.
    removeAllChildren();
    hireButton_ = nullptr;
    cost_ = nullptr;
    card_ = nullptr;
    jewelCost_ = 0;
    setPage(recruit);
}

// The mode is not among the values, so it must be set beforehand. This adds to what the row
// already holds; only refresh clears the old children.
void UI_RecruitHeroUnit::setPage(OM_RecruitHeroOfCity* recruit, uint8_t lastRow, double rowHeight, Node* target,
                                 MenuHandler hire) {
    lastRow_ = lastRow != 0;
    rowHeight_ = static_cast<float>(rowHeight);
    target_ = target;
    hire_ = std::move(hire);
    setPage(recruit);
}

void UI_RecruitHeroUnit::setPage(OM_RecruitHeroOfCity* recruit) {
    // A premium offer is never asked whether it is hired: it keeps its price and button either
    // way. An ordinary offer that is hired gets neither a tap area nor a button.
    const bool premium = mode_ == UI_FullPopupRecruitHero::kPremiumMode;
    MenuHandler onCard;
    if (recruit && (premium || !recruit->hired) && setting(Setting::DetailedSkillDesc) > 0)
        onCard = premium ? MenuHandler{this, &UI_RecruitHeroUnit::selectorShowConfirmHireForPremiumHero} : hire_;
    auto* card = UI_HeroCardInfo::allocUI_HeroCardInfo(HeroCardMode::Recruit, recruit ? &recruit->info : nullptr, -1,
                                                       {}, recruit ? recruit->index : -1, true, phoneExtra());
    // A card taller than the popup's body is shown smaller, with its price and button.
    const Size cardSize = card->contentSize();
    // In a row 400 high, a card of 500 is drawn at 0.8 and starts at y 0, while a card of 300
    // keeps its size and starts at y 100, so both touch the top of the row.
    const float scale = cardSize.height > rowHeight_ ? rowHeight_ / cardSize.height : 1.0f;
    card->setScale(scale);
    card_ = place(this, card, kAnchorBottomLeft, {0, rowHeight_ - cardSize.height * scale});
    setContentSize({cardSize.width * scale, rowHeight_});
    if (!recruit)
        return;
    if (onCard)
        UI_Common::addTapArea(card, onCard, {.tag = recruit->index, .priority = TouchPriority::Default});

    // The price line lies halfway down the room that the card leaves under it, raised by the phone's extra; the
    // card's own coordinates are those of its unscaled size.
    const float shownHeight = cardSize.height * scale;
    // On a tablet, a row of 400 with a card of 300 gives rowY 50 and y -50, which is below the
    // card's bottom edge. On a phone, a card of 500 shrunk to fill the 400 gives rowY 26, and
    // dividing by the scale of 0.8 makes y 32.5 inside the card.
    const float rowY = (rowHeight_ - shownHeight) / 2 + phoneExtra();
    const float y = (rowY - (rowHeight_ - shownHeight)) / scale;
    const Point buttonAt{cardSize.width - kMargin, y};
    if (premium) {
        hireButton_ = UI_Common::addNewButton(card, "tButtonTextHire", ButtonLook::SmallJewel, kButtonWidth,
                                              {this, &UI_RecruitHeroUnit::selectorShowConfirmHireForPremiumHero},
                                              kAnchorRight, buttonAt, {.tag = recruit->index});
        // Kept for refreshCostJewelColor, which can run again later without the offer. That call
        // also needs cost_, so the price is placed first.
        jewelCost_ = recruit->cost;
        CostWidget* cost =
            premiumPointsAllowed()
                ? static_cast<CostWidget*>(
                      UI_ProductionCostResource::allocUI_ProductionCostResourceWithPremiumPoint(recruit->cost))
                : UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, recruit->cost);
        cost_ = place(card, cost, kAnchorLeft, {kMargin, y}, 3);
        refreshCostJewelColor();
    } else if (!recruit->hired) {
        hireButton_ = UI_Common::addNewButton(card, "tButtonTextHire", ButtonLook::Small, kButtonWidth, hire_,
                                              kAnchorRight, buttonAt, {.tag = recruit->index});
        cost_ = place(card, UI_ProductionCostGold::allocUI_ProductionCostGold(recruit->cost, "ui_Full_black_gold.png"),
                      kAnchorLeft, {kMargin, y}, 3);
    } else {
        // On the same dark well as a price, which the card's light rim under it would otherwise swallow. The frame
        // of a recruit's card is drawn smaller than the card, so the well keeps its margin inside the frame.
        const Rect frame = card->portraitBounds();
        const float right = std::min(buttonAt.x, frame.right() - kMargin);
        Node* hired = UI_Common::addLabel(card, getErrorMsg(11), kAnchorRight, {right - kMargin / 2, y}, {.size = 22});
        hired->setZOrder(3);
        // The label ends half a margin before the well's right edge, and the width adds the same
        // on the left. With right at 292 and a label 80 wide, the text spans 208 to 288 and the
        // well 204 to 292. The label's higher z-order keeps it above the well.
        const float height = heightOf(hired) + 4;
        UI_Common::addBlackBoxWithWidth(card, {right - leftOf(hired) + kMargin / 2, height}, kWellOpacity, kAnchorRight,
                                        {right, y}, 2);
    }
    // Every hire button gets this scale, on tablets too.
    if (hireButton_)
        hireButton_->setScale(kPhoneButtonScale);
}

void UI_RecruitHeroUnit::refreshCostJewelColor() {
    if (!cost_ || !g_Country)
        return;
    // For a price of 100 with 80 jewels, 20 premium points turn the price yellow and 15 leave it
    // red. Where points are not allowed it is red at once, and with 100 jewels it is white.
    const std::int64_t jewels = g_Country->jewels;
    Color3B colour = kWhite;
    if (jewels < jewelCost_)
        colour = premiumPointsAllowed() && jewels + std::int64_t{g_Country->premiumPoints} >= jewelCost_ ? kPointsYellow
                                                                                                         : kShortRed;
    cost_->setCostColorWithColor(colour);
}

// --- Premium hires ---

void UI_RecruitHeroUnit::selectorShowConfirmHireForPremiumHero(Node* sender) {
    // Both the card's tap area and the hire button carry the offer's index, so either can be the
    // sender.
    OM_RecruitHeroOfCity* recruit = sender && g_Country ? g_Country->getRecruitHero(sender->tag()) : nullptr;
    if (!recruit)
        return;
    auto* dialog = UI_ChangePremiumHeroName::allocUI_ChangePremiumHeroName(recruit);
    // A setting of -1 means a hire without premium points; any other value picks the handler that
    // also sends the points.
    const MenuHandler yes = settingOrMinus1(Setting::PremiumPointUserGrade) == -1
                                ? MenuHandler{this, &UI_RecruitHeroUnit::selectorHirePremiumHero}
                                : MenuHandler{this, &UI_RecruitHeroUnit::selectorHirePremiumHeroWithPremiumPoint};
    UI_ConfirmWithTitle* confirmation =
        showConfirmWithTitle(getStringForIPhone("tStringConfirmTitleForHirePremiumHero"), dialog, yes,
                             {this, &UI_RecruitHeroUnit::selectorCloseConfirm});
    if (!confirmation)
        return;
    // The dialog is remembered only once a confirmation exists. The tag set on the Yes button is
    // how hirePremium learns which offer was meant.
    namingDialog_ = dialog;
    confirmation->setConfirmButtonTag(recruit->index);
    dialog->setViewControlTargetForTextField(confirmation);
    dialog->resetTextFieldPosition();
}

UI_ChangePremiumHeroName* UI_RecruitHeroUnit::namingDialog() const {
    return namingDialog_.get();
}

void UI_RecruitHeroUnit::selectorHirePremiumHero(Node* sender) {
    hirePremium(sender, false);
}

void UI_RecruitHeroUnit::selectorHirePremiumHeroWithPremiumPoint(Node* sender) {
    hirePremium(sender, true);
}

// What the dialog holds is read before the confirmation closes, for closing it removes the dialog.
void UI_RecruitHeroUnit::hirePremium(Node* sender, bool withPoints) {
    // A failed check here leaves the confirmation open. The offer is looked up again below,
    // because the list may have changed since the dialog opened.
    const UI_ChangePremiumHeroName* dialog = namingDialog();
    if (!dialog || !sender || !g_Country || checkHeroLimitCount())
        return;
    const int index = sender->tag();
    if (!g_Country->getRecruitHero(index))
        return;
    const std::string name = dialog->getHeroName();
    const int cost = dialog->getJewelCost();
    const int points =
        withPoints && settingOrMinus1(Setting::PremiumPointUserGrade) != -1 ? dialog->getUsePremiumPoint() : 0;
    // Points count like jewels: a price of 100 passes with 70 jewels and 30 points, but 20 points
    // lead to the jewel shop.
    const std::int64_t affordable = std::int64_t{g_Country->jewels} + points;
    if (cost > affordable)
        return showBuyJewel();
    if (name.empty())
        return;

    // Closed only after every check has passed, so a refusal keeps the name that was typed.
    hideConfirmWithTitle();
    // The second command takes the points as a third value, even when they are 0.
    const std::string_view command = withPoints ? "hero.exec.buy2" : "hero.exec.buy";
    SFSArray body{Int(index), Utf(name)};
    if (withPoints)
        body.add(Int(points));
    if (!sendForCity(command, MsgFlags::Busy, body) || cost < 1)
        return;
    // Logged only for a request that went out with a price of at least 1. The amount is the full
    // price, with no points taken off.
    sendNewLog_UseJewel(command, cost, -1);
    sendIAPLog(-1, -1, cost, -1, command);
}

void UI_RecruitHeroUnit::selectorCloseConfirm() {
    hideConfirmWithTitle();
    namingDialog_ = nullptr;
}

// --- Tutorial ---

Point UI_RecruitHeroUnit::getFocusRecruitButtonPosition() const {
    // Besides returning the top middle of the button in world coordinates, this stores the
    // button's normal image in the tutorial's global. Without a button the global keeps its old
    // value.
    UI_Button* button = hireButton_.get();
    if (!button)
        return {};
    g_uiFocusBtnForNewTutorial = button->getMenuItemSprite() ? button->getMenuItemSprite()->normalImage() : nullptr;
    return button->toWorld({widthOf(button) / 2, heightOf(button)});
}

Size UI_RecruitHeroUnit::getFocusRecruitButtonSize() const {
    UI_Button* button = hireButton_.get();
    // The button is drawn smaller than it is made, and the focus frames what is drawn.
    return button && button->isEnabled() ? button->scaledSize() : Size{};
}

void UI_RecruitHeroUnit::cleanHireFocusMenuForNewTutorial() {
    UI_Button* button = hireButton_.get();
    // Hides only the button's normal image and ends the actions running on it; the button itself
    // stays in place.
    Node* image = button && button->getMenuItemSprite() ? button->getMenuItemSprite()->normalImage() : nullptr;
    if (!image)
        return;
    image->setVisible(false);
    image->stopAllActions();
}

void UI_RecruitHeroUnit::moveClippingRect(Point offset) {
    callIf(card_, &UI_HeroCardInfo::moveClippingRect, offset);
}
