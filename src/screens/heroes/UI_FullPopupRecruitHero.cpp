/*
 * Fills a popup with three slots for hero offers, read from the city's own list or from the
 * kingdom's, depending on the mode. Init builds the title bar, then a row for each slot, then the
 * warnings, and ends in refreshUI, which shows the controls that belong to the mode and hides the
 * others. Later refreshes look the offers up again through recruitAt and hand them to the rows
 * already there, so a change of mode or page creates no rows. The tab and button handlers mostly
 * start requests or open other dialogs.
 */
#include "screens/heroes/UI_FullPopupRecruitHero.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/PremiumPointLine.h"
#include "screens/heroes/UI_RecruitHeroUnit.h"
#include "tables/Catalogues.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/tabs/UI_ToggleMenu.h"
#include "widgets/time/UI_RefreshTime.h"

namespace {

using Popup = UI_FullPopupRecruitHero;

constexpr float kColumnWidth = 302;
constexpr float kCountdownWidth = 190;
constexpr float kCountBoxWidth = 180;
constexpr float kCountButtonX = 200;
constexpr float kCountScale = 0.9f;
constexpr float kTabShift = 30;
constexpr float kWarningInset = 64;
constexpr Color3B kWarningColour{201, 201, 201};
constexpr int kNormalNewMark = 5900;
constexpr int kPremiumNewMark = 5901;
constexpr float kNewMarkScale = 0.8f;
constexpr int kRecruitGuide = 14;
constexpr float kPointLineScale = 0.6f;
// Taken off both the height and the top of the rows in addRows, so their lower edge does not move.
// With 500 units under the title bar the rows are 476 high and start 24 lower. Changing only one
// of the two uses would shift that edge.
constexpr float kPointLineRoom = 24;

// Looks the offer up anew on each call, so the popup itself keeps no pointer to an offer between
// refreshes. Without a country or a city the result is null, which callers treat as a slot with no
// offer.
OM_RecruitHeroOfCity* recruitAt(int mode, int slot) {
    if (mode == Popup::kPremiumMode)
        return g_Country ? g_Country->getRecruitHeroWithDisplayIndex(slot) : nullptr;
    const OM_City* city = currentCity();
    return city ? city->getRecruitHeroOfCityWithDisplayIndex(slot) : nullptr;
}

} // namespace

Popup* UI_FullPopupRecruitHero::allocUI_FullPopupRecruitHero(Node* target, int mode, MenuHandler back,
                                                             const MenuHandler& refresh, const MenuHandler& hire) {
    // The back handler has a single user and is moved on. The refresh handler serves two buttons
    // and the hire handler goes to each row that has an offer, so these two stay references.
    return makeInit(&UI_FullPopupRecruitHero::initUI_FullPopupRecruitHero, target, mode, std::move(back), refresh,
                    hire);
}

void UI_FullPopupRecruitHero::initUI_FullPopupRecruitHero(Node* target, int mode, MenuHandler back,
                                                          const MenuHandler& refresh, const MenuHandler& hire) {
    initUI_FullPopup(getStringForIPhone("tTitleTextHire"), std::move(back));
    // Has to be set before the title bar and the rows are built, because both read it to pick the
    // selected tab and the list of offers.
    mode_ = mode;
    // Returning here leaves the weak members of this class empty, which is why the refresh methods
    // test them before use.
    if (!expect(frameNode() != nullptr) || !g_Country)
        return;
    addTitleBarButtons(refresh);
    addRows(target, hire);

    const Size body = frameNode()->contentSize();
    const float bodyHeight = popupHeight();
    const auto warning = [&](std::string_view key) {
        return UI_Common::addLabel(frameNode(), getStringForIPhone(key), kAnchorCentre,
                                   {body.width / 2, bodyHeight / 2},
                                   {.size = 26, .colour = kWarningColour, .width = body.width - kWarningInset});
    };
    // Both warnings lie on the same spot, so no more than one may be visible. The refreshUI call
    // at the end of init settles which, from the mode and the length of its list.
    premiumWarning_ = warning("tWarningMsg_NoRecruitHero_ForPremium");
    normalWarning_ = warning("tWarningMsg_NoRecruitHero_ForNormal");
    premiumWarning_->setVisible(false);
    normalWarning_->setVisible(!recruitAt(mode_, 0));

    if (mode_ == kNormalMode)
        startFirstScreenGuide(kRecruitGuide);
    refreshUI();
}

void UI_FullPopupRecruitHero::addTitleBarButtons(const MenuHandler& refresh) {
    UI_FullPopupTitleBar* bar = titleBar();
    // The refresh and next page buttons share one handler and are never visible together:
    // refreshUI shows the first in normal mode only and the second in premium mode only. The bar's
    // content width therefore grows by one button, after both are placed.
    refreshButton_ = UI_Common::addButton(bar, "ui_2Dpop_topBtn_refresh", refresh, kAnchorTopRight,
                                          bar->nextButtonCorner(), {.priority = TouchPriority::Default});
    nextPageButton_ = UI_Common::addButton(bar, "ui_recruit_refresh", refresh, kAnchorTopRight, bar->nextButtonCorner(),
                                           {.priority = TouchPriority::Default});
    nextPageButton_->setVisible(false);
    bar->addTitleBarContentWidth(widthOf(refreshButton_.get()));

    // The countdown and the sale button share the right end of the bar in the same way, the
    // countdown in normal mode and the sale button in premium mode. Only the countdown's width is
    // reserved for the pair.
    refreshTime_ = UI_RefreshTime::allocUI_RefreshTime(kCountdownWidth, false, true, recruitRefreshTime,
                                                       {this, &Popup::selectorRefreshTimeIn});
    place(bar, refreshTime_.get(), kAnchorRight, {bar->getButtonX_RightAlign(), bar->getButtonCY()}, 1);
    sellButton_ = UI_Common::addButtonForMainMenu(
        bar, "ui_topBtn_sell", {this, [] { selectorShowSellPremiumHeroFromRecruitHero(); }}, kAnchorTopRight,
        {bar->getButtonX_RightAlign(), bar->getButtonTY()}, {.priority = TouchPriority::Default});
    bar->addTitleBarContentWidth(kCountdownWidth);

    // The heroes the city has, against its room for them, and the button that buys more room.
    const float left = bar->getButtonX_LeftAlign();
    const float middle = bar->getButtonCY();
    Node* box = UI_Common::makeHorizonBox("black_resource_result_smallsize", kCountBoxWidth, kMirrored);
    place(bar, box, kAnchorLeft, {left - 4, middle});
    UI_Common::addLabel(bar, getStringForIPhone("tListTitle_Hero"), kAnchorLeft, {left, middle}, {.size = 16});
    addHeroLimitButton_ = UI_Common::addButton(bar, "ui_apply_Btn", {this, &Popup::selectorAddHeroLimit}, kAnchorRight,
                                               {left + kCountButtonX, middle}, {.priority = TouchPriority::Default});
    // The text is a placeholder until checkAddHeroBtnStatus fills it in below, and it stays if
    // there is no current city. Anchored by its right end beside the limit button, the number
    // grows to the left.
    heroCount_ =
        UI_Common::addNumberWithString(bar, "0/0", kAnchorRight, {leftOf(addHeroLimitButton_.get()) - 4, middle});
    heroCount_->setScale(kCountScale);
    checkAddHeroBtnStatus();

    // Below this grade no tabs are made and tabs_ stays null, so resetTitleBarSetting returns at
    // once and the title text is left in place.
    if (callIf(g_User, &OM_User::getUserGrade) >= setting(Setting::PremiumRecruitUserGrade)) {
        tabs_ = UI_ToggleMenu::allocUI_ToggleMenu(
            {{getStringForIPhone("tTitleText_Recruit_PremiumHero"), {this, &Popup::selectorGotoBuyHero}},
             {getStringForIPhone("tTitleText_Recruit_NormalHero"), {this, &Popup::selectorGotoBack}}});
        place(bar, tabs_.get(), kAnchorCentre, {widthOf(bar) / 2 - kTabShift, middle}, 1);
        const Size tab = tabs_->getFocusHeroTabButtonSize(0);
        const Size all = tabs_->contentSize();
        // The marks follow the order of the tabs, premium at the left end and normal at the right.
        // They are made once and found again by tag in resetTitleBarSetting, so the two tags must
        // differ.
        Sprite* normal = addSprite(tabs_.get(), "ui_basic_exclamationmark_new.png", kAnchorBottomRight,
                                   {all.width - 24, tab.height - 8}, 3);
        Sprite* premium =
            addSprite(tabs_.get(), "ui_basic_exclamationmark_new.png", kAnchorBottomLeft, {24, tab.height - 8}, 3);
        for (Sprite* mark : {normal, premium})
            if (mark)
                mark->setScale(kNewMarkScale);
        if (normal)
            normal->setTag(kNormalNewMark);
        if (premium)
            premium->setTag(kPremiumNewMark);
    }
    resetTitleBarSetting();
}

void UI_FullPopupRecruitHero::addRows(Node* target, const MenuHandler& hire) {
    const Size body = frameNode()->contentSize();
    // A strip under the title bar keeps room for the premium points.
    const float rowHeight = popupHeight() - kPointLineRoom;
    // Centres the three columns as a block. In a body 960 wide they take 906, so they start at 27,
    // 329 and 631.
    const float firstColumn = (body.width - kRows * kColumnWidth) / 2;
    const float top = body.height - titleBarHeight() - kPointLineRoom;
    for (int slot = 0; slot < kRows; ++slot) {
        OM_RecruitHeroOfCity* recruit = recruitAt(mode_, slot);
        // A row counts as last when the next slot has no offer. With two offers, slot 0 is not
        // last, slot 1 is, and slot 2 becomes an empty row. For slot 2 the lookup asks for slot 3,
        // beyond the rows of this popup.
        const bool last = !recruitAt(mode_, slot + 1);
        // A slot with no offer still gets a row, without target or handler, so a later refresh has
        // something to fill.
        auto* row = recruit ? UI_RecruitHeroUnit::allocUI_RecruitHeroUnit(recruit, mode_, last, rowHeight, target, hire)
                            : UI_RecruitHeroUnit::allocUI_RecruitHeroUnit(nullptr, mode_, true, rowHeight, nullptr, {});
        rows_[slot] = place(frameNode(), row, kAnchorTopLeft, {firstColumn + slot * kColumnWidth, top}, 1);
    }
}

void UI_FullPopupRecruitHero::refreshUI() {
    const bool premium = mode_ == kPremiumMode;
    if (refreshButton_)
        refreshButton_->setVisible(!premium);
    // The countdown's actions are stopped while it is hidden in premium mode and registered again
    // on return to normal mode.
    if (refreshTime_) {
        refreshTime_->setVisible(!premium);
        if (premium)
            refreshTime_->stopAllActions();
        else
            refreshTime_->registAction();
    }
    const OM_RecruitHeroOfCityHeader* offers = g_Country ? g_Country->premiumRecruits.get() : nullptr;
    // Paging makes sense only when the kingdom has more offers than rows: with 3 the button stays
    // hidden, with 4 it appears.
    if (nextPageButton_)
        nextPageButton_->setVisible(premium && offers && offers->count() > kRows);
    // A missing list counts as an empty one, here and for the city below.
    if (premiumWarning_)
        premiumWarning_->setVisible(premium && (!offers || offers->count() == 0));
    const OM_City* city = currentCity();
    if (normalWarning_)
        normalWarning_->setVisible(!premium && (!city || !city->recruits || city->recruits->count() == 0));
    resetTitleBarSetting();
    refreshPemiumPointInfo();
    refreshHallOfHeroesBallonStatus();
}

// The call to make after setRecruitHeroMode, which only stores the number. The rows learn the new
// mode here, and refreshUI then brings the tabs, buttons and warnings in line with it.
void UI_FullPopupRecruitHero::refreshAllRecruitHero() {
    for (int slot = 0; slot < kRows; ++slot)
        refreshRecruitHeroWithDisplayIndex(slot);
    refreshUI();
}

// Turns an index in the list of offers into a slot on show and refreshes that row alone. In
// premium mode with an offset of 3, position 4 is slot 1, while positions 2 and 6 give -1 and 3
// and are ignored as off the page.
void UI_FullPopupRecruitHero::refreshRecruitHero(int recruitIndex) {
    int slot = -1;
    if (mode_ == kPremiumMode)
        slot = g_Country ? g_Country->getRecruitHeroDisplayIndex(recruitIndex) : -1;
    else if (const OM_City* city = currentCity())
        slot = city->getRecruitHeroDisplayIndex(recruitIndex);
    // The kingdom's position counts from the head of its list; the page on show starts at its offset.
    if (mode_ == kPremiumMode && g_Country && slot >= 0)
        slot -= g_Country->recruitDisplayOffset;
    if (slot >= 0 && slot < kRows)
        refreshRecruitHeroWithDisplayIndex(slot);
}

void UI_FullPopupRecruitHero::refreshRecruitHeroWithDisplayIndex(int slot) {
    if (slot < 0 || slot >= kRows || !rows_[slot])
        return;
    rows_[slot]->setRecruitHeroMode(mode_);
    // The offer may be null here, so the row's refresh has to cope with a slot that has become
    // empty.
    rows_[slot]->refresh(recruitAt(mode_, slot));
    checkAddHeroBtnStatus();
}

// Only the premium offers are priced in jewels, so in normal mode there is nothing to recolour.
void UI_FullPopupRecruitHero::refreshCostJewelColor() {
    if (mode_ != kPremiumMode)
        return;
    for (const Weak<UI_RecruitHeroUnit>& row : rows_)
        callIf(row, &UI_RecruitHeroUnit::refreshCostJewelColor);
}

void UI_FullPopupRecruitHero::checkAddHeroBtnStatus() {
    const OM_City* city = currentCity();
    if (!city)
        return;
    // The button goes dead once the bought slots reach the maximum: with a maximum of 10 it works
    // at 9 and not at 10.
    if (addHeroLimitButton_)
        addHeroLimitButton_->setEnabled(city->extraHeroSlots < setting(Setting::MaxExtraHeroSlots));
    if (heroCount_)
        heroCount_->setText(formatText("%d/%d", city->getHeroCount(), baseTable().getHeroLimitCount(nullptr, 1)));
}

void UI_FullPopupRecruitHero::refreshPemiumPointInfo() {
    // Hidden first, so that each early return below leaves it hidden. It comes back only once the
    // line of points has been placed.
    callIf(sellButton_, &Node::setVisible, false);
    if (!premiumPointsAllowed())
        return;
    // The old line has to go before a new one is made, or repeated refreshes would stack lines on
    // top of each other.
    if (premiumPointLine_)
        premiumPointLine_->removeFromParent();
    premiumPointLine_ = nullptr;
    if (mode_ != kPremiumMode)
        return;
    Node* line = makePremiumPointLine();
    if (!line)
        return;
    // In the strip under the title bar, at its right: the tabs leave no room beside the sale button.
    const Size body = frameNode()->contentSize();
    premiumPointLine_ =
        place(frameNode(), line, kAnchorTopRight, {body.width - 24, body.height - titleBarHeight() + 2}, 2);
    // The line hangs by its top right corner, so shrinking it keeps that corner in place.
    line->setScale(kPointLineScale);
    callIf(sellButton_, &Node::setVisible, true);
}

void UI_FullPopupRecruitHero::resetTitleBarSetting() {
    if (!tabs_)
        return;
    titleBar()->setVisibleTitleTextNode(false);
    // The tab order is the reverse of the mode numbers: premium is mode 1 but tab 0, normal is
    // mode 0 but tab 1.
    tabs_->setSectedMenu(mode_ == kPremiumMode ? 0 : 1);
    if (Node* mark = tabs_->childByTag(kPremiumNewMark))
        mark->setVisible(g_Country && g_Country->isExistNewRecruitHero(RecruitList::Premium));
    if (Node* mark = tabs_->childByTag(kNormalNewMark))
        mark->setVisible(g_Country && g_Country->isExistNewRecruitHero(RecruitList::Normal));
}

void UI_FullPopupRecruitHero::selectorGotoBuyHero() {
    requestHeroInfoBuy(MsgFlags::WarnIfNone | MsgFlags::Busy);
}

// Switches at once if the city already holds a first offer. Otherwise the offers are requested and
// the popup stays in its present mode for now.
void UI_FullPopupRecruitHero::selectorGotoBack() {
    const OM_City* city = currentCity();
    if (!city)
        return;
    if (city->getRecruitHeroOfCity(0))
        refreshRecruitHeroForNormalMode();
    else
        sendRequestCityInfoRecruit();
}

// Handler of the countdown. In the tutorial exceptionTuto runs first, and the confirmation is
// asked for after it as well.
void UI_FullPopupRecruitHero::selectorRefreshTimeIn() {
    if (g_bNewTutorial)
        exceptionTuto();
    showConfirmRefreshRecruitHeroList();
}

void UI_FullPopupRecruitHero::selectorAddHeroLimit() {
    if (!g_Country)
        return;
    // If the item table has no row for the capacity item, the tap does nothing.
    if (const Row item = baseTable().getBaseItemInfo(ItemId::HeroCapacity))
        showUseItem(getStringForIPhone("tStringAdditionalHeroCapacity"), RowList({item}));
}

void UI_FullPopupRecruitHero::moveClippingRect(Point offset) {
    for (const Weak<UI_RecruitHeroUnit>& row : rows_)
        callIf(row, &UI_RecruitHeroUnit::moveClippingRect, offset);
}

// The index is not checked, so callers must pass 0 to 2. The getters below do, with button 1
// standing for slot 0.
Point UI_FullPopupRecruitHero::focusOf(int row) const {
    return rows_[row] ? rows_[row]->getFocusRecruitButtonPosition() : Point{};
}

Point UI_FullPopupRecruitHero::getFocusRecruitButton1Position() const {
    return focusOf(0);
}

Point UI_FullPopupRecruitHero::getFocusRecruitButton2Position() const {
    return focusOf(1);
}

Point UI_FullPopupRecruitHero::getFocusRecruitButton3Position() const {
    return focusOf(2);
}

// The first row's button gives the size for all three.
Size UI_FullPopupRecruitHero::getFocusRecruitButtonSize() const {
    return rows_[0] ? rows_[0]->getFocusRecruitButtonSize() : Size{};
}

void UI_FullPopupRecruitHero::cleanHireFocusMenuForNewTutorial() {
    for (const Weak<UI_RecruitHeroUnit>& row : rows_)
        callIf(row, &UI_RecruitHeroUnit::cleanHireFocusMenuForNewTutorial);
}

// The hire animation is taken down before the base class cleans up the popup.
void UI_FullPopupRecruitHero::onCleanUp() {
    hideAnimationForHeroHire();
    UI_FullPopup::onCleanUp();
}
