/*
 * Shows a popup with one check row per language and turns the checked rows into a bit mask.
 * Opening it asks the chat panel for the current mask, remembers it and sets the rows from it.
 * Tapping a row changes only that row; nothing is stored until the OK button joins the rows' bits
 * and writes them to the preferences. The panel is refreshed only when the mask it then reports
 * differs from the remembered one. The player's own language can't be switched off by a tap, and
 * setCheck forces it on.
 */
#include "screens/chat/UI_LanguageFilter.h"

#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_User.h"
#include "model/chat/OM_Chat.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "screens/chat/UI_Chat.h"
#include "screens/options/OptionsDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

constexpr float kButtonArea = 58;
constexpr float kListInset = 10;
constexpr float kMargin = 8;
// 340 - 8 = 332. Centred in the popup at x 170, a row leaves 4 free on either side.
constexpr float kUnitWidth = UI_LanguageFilter::kWidth - kMargin;
constexpr int kOwnLanguageToastColour = 0xFF7F00;
constexpr double kToastSeconds = 1.0;

// While there is no g_User, no language counts as the player's own, so every row can be switched
// off.
bool isOwnLanguage(int languageType) {
    return g_User && g_User->getLanguageType() == languageType;
}

} // namespace

UI_LanguageFilter* UI_LanguageFilter::allocUI_LanguageFilter(UI_Chat* panel) {
    return makeInit(&UI_LanguageFilter::initUI_LanguageFilter, panel);
}

void UI_LanguageFilter::initUI_LanguageFilter(UI_Chat* panel) {
    initWithColor(kTransparent, TouchPriority::Overlay);
    setTouchEnabled(true);
    // Must come before setupPage, which ends in initCheck and reads the mask through panel_.
    panel_ = panel;
    UI_Common::addVerticalStretchingBox(this, "ui_chatting_subPop_back", kHeight, kMirrored);
    setContentSize({kWidth, kHeight});
    setupPage();
    UI_Common::addNewButton(this, "tButtonTextOK", ButtonLook::Small, 170, {this, &UI_LanguageFilter::selectorClose},
                            kAnchorCentre, {kWidth / 2, kButtonArea / 2}, {.priority = TouchPriority::Overlay});
}

void UI_LanguageFilter::setupPage() {
    // The list is made once. A later call keeps it and rebuilds only its rows.
    if (!list_) {
        auto* list = ExClippingScrollLayer::allocExClippingScrollLayer(TouchPriority::Dialog);
        list->setMenuScrollMode(true);
        list_ = place(this, list, kAnchorBottomLeft, {}, 1);
    }
    ExClippingScrollLayer* list = list_.get();
    list->removeAllChildren();
    float y = 0;
    // Rows are stacked from the bottom up, so counting down puts type 0 at the top.
    for (int type = g_nMaxLanguageTypeCount - 1; type >= 0; --type) {
        auto* unit = UI_LanguageFilterUnit::allocUI_LanguageFilterUnit(false, type, getLanguageTypeString(type));
        place(list, unit, kAnchorBottom, {kWidth / 2, y});
        y += heightOf(unit);
    }
    // The window starts at 58 + 10 = 68 and is 494 - 58 - 20 = 416 high, so it ends at 484, 10
    // short of the popup's height.
    const Rect window{0, kButtonArea + kListInset, kWidth, kHeight - kButtonArea - 2 * kListInset};
    list->setContentSize({kWidth, y});
    list->setBoundaryRect(window);
    list->followBoundary();
    list->scrollToStart();
    list->fixPosition();
    // The rows were made unchecked, so their state has to be set again after each rebuild.
    initCheck();
}

void UI_LanguageFilter::initCheck() {
    UI_Chat* panel = panel_.get();
    // With the panel gone the mask is 0, which leaves only the player's own language checked.
    maskAtOpening_ = panel ? panel->initWorldChatLangType() : 0;
    if (!list_)
        return;
    // Rows with a type of kLanguageCount or above are passed over and keep the state they have.
    for (Node* child : list_->children())
        if (auto* unit = dynamic_cast<UI_LanguageFilterUnit*>(child); unit && unit->getLanguageType() < kLanguageCount)
            unit->setCheck((maskAtOpening_ & OM_Chat::convertToChatLangFilterType(unit->getLanguageType())) != 0);
}

void UI_LanguageFilter::setCheckBtnStatus() {
    if (list_)
        for (Node* child : list_->children())
            if (auto* unit = dynamic_cast<UI_LanguageFilterUnit*>(child))
                unit->setCheckBtnStatus();
}

void UI_LanguageFilter::moveClippingRect(Point) {
    // The list follows its boundary itself.
}

void UI_LanguageFilter::selectorClose() {
    int mask = 0;
    if (list_)
        for (Node* child : list_->children())
            if (auto* unit = dynamic_cast<UI_LanguageFilterUnit*>(child))
                mask |= unit->getLanguageFilter();
    // Saved before the panel is looked at, so the choice is kept even if the panel has gone.
    setPreferenceConfig(Preference::WorldChatLanguages, mask);
    UI_Chat* panel = panel_.get();
    if (!panel)
        return;
    // Compares with the mask from opening, not with single taps: a row switched off and on again
    // causes no refresh.
    if (panel->initWorldChatLangType() != maskAtOpening_)
        panel->refresh_W();
    panel->hideLanguageFilter();
}

UI_LanguageFilterUnit* UI_LanguageFilterUnit::allocUI_LanguageFilterUnit(bool checked, int languageType,
                                                                         std::string_view name) {
    return makeInit(&UI_LanguageFilterUnit::initUI_LanguageFilterUnit, checked, languageType, name);
}

void UI_LanguageFilterUnit::initUI_LanguageFilterUnit(bool checked, int languageType, std::string_view name) {
    languageType_ = languageType;
    checked_ = checked;
    // A language without an icon gives no flag; its label then starts at the left margin.
    auto* flag = Sprite::fromFrame(formatText("icon_lang_%d.png", languageType), IfMissing::StayQuiet);
    auto* label = makeLabel(name, {.size = 20});
    UI_Button* button = UI_Common::addButton(this, "box_checkbg", {this, &UI_LanguageFilterUnit::selectorCheckLanguage},
                                             kAnchorRight, {}, {.priority = TouchPriority::Overlay});
    // The tallest part sets the height: parts of 30, 24 and 40 give 40 + 8 = 48.
    const float height = std::max({flag ? heightOf(flag) : 0.0f, heightOf(label), heightOf(button)}) + kMargin;
    float x = kMargin;
    if (flag) {
        place(this, flag, kAnchorLeft, {x, height / 2});
        x += widthOf(flag) + kMargin;
    }
    place(this, label, kAnchorLeft, {x, height / 2});
    // The button was added without a position because the row's height depends on the button's
    // own.
    button->setPosition({kUnitWidth - kMargin, height / 2});
    button_ = button;
    // A child of the button, so it moves with it; checking a row only shows or hides this sprite.
    check_ =
        addSprite(button, "box_checkbg_pressed.png", kAnchorCentre, {widthOf(button) / 2, heightOf(button) / 2}, 1);
    setContentSize({kUnitWidth, height});
    setCheckBoxVisible();
}

int UI_LanguageFilterUnit::getLanguageFilter() const {
    return checked_ ? OM_Chat::convertToChatLangFilterType(languageType_) : 0;
}

void UI_LanguageFilterUnit::setCheck(bool checked) {
    // For the player's own language even setCheck(false) ends up checked.
    checked_ = checked || isOwnLanguage(languageType_);
    setCheckBoxVisible();
}

void UI_LanguageFilterUnit::setCheckBoxVisible() {
    if (check_)
        check_->setVisible(checked_);
}

void UI_LanguageFilterUnit::setCheckBtnStatus() {
    if (isOwnLanguage(languageType_))
        setCheck(true);
    else if (button_)
        button_->setEnabled(true);
}

void UI_LanguageFilterUnit::selectorCheckLanguage() {
    // Returns before the toggle, so the player's own row stays as it was and only the message
    // appears.
    if (isOwnLanguage(languageType_)) {
        showSimpleAnimationMessage(getStringForIPhone("tStringYourLanguageCannotOff"), kOwnLanguageToastColour,
                                   ToastStyle::FromTop, kToastSeconds);
        return;
    }
    checked_ = !checked_;
    setCheckBoxVisible();
}
