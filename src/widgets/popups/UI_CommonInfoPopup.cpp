/*
 * Stacks the optional action button, the content, the optional message and the title with a
 * running height y that starts at the bottom margin. Each part raises y for the next, so a missing
 * one leaves no gap. The close button and the background box come last because they need the final
 * y.
 */
#include "widgets/popups/UI_CommonInfoPopup.h"

#include "engine/Director.h"
#include "widgets/UI_Common.h"

namespace {

constexpr float kWidth = 488;
constexpr float kMargin = 16;
constexpr float kTitleBand = 50;

} // namespace

UI_CommonInfoPopup* UI_CommonInfoPopup::allocUI_CommonInfoPopup(std::string_view title, Node* content,
                                                                MenuHandler close, const InfoPopupOptions& options) {
    return makeInit(&UI_CommonInfoPopup::initUI_CommonInfoPopup, title, content, std::move(close), options);
}

// From the bottom upwards.
void UI_CommonInfoPopup::initUI_CommonInfoPopup(std::string_view title, Node* content, MenuHandler close,
                                                const InfoPopupOptions& options) {
    initModal(kTransparent, TouchPriority::Dialog);
    setPositionedByAnchor(true);

    float y = kMargin;
    if (options.action) {
        okButton_ = UI_Common::addNewButton(
            this, options.buttonTextKey, ButtonLook::Small, 186, options.action, kAnchorBottom, {kWidth / 2, 10},
            {.fontSize = 18, .tag = options.buttonTag, .priority = TouchPriority::Dialog});
        y += heightOf(okButton_.get());
    }
    // With an action button 40 high and content 100 high, the content starts at 16 + 40 = 56 and y
    // becomes 166. Null content leaves y as it was.
    if (place(this, content, kAnchorBottom, {kWidth / 2, y}, 1))
        y += 10 + content->contentHeight();

    const LabelOptions style{.colour = options.textColour};
    if (options.message)
        y += heightOf(UI_Common::addLabel(this, *options.message, kAnchorLeft, {kMargin, y}, style));
    UI_Common::addLabel(this, title, kAnchorLeft, {kMargin, y + kTitleBand / 2}, style);
    y += kTitleBand;

    UI_Common::addButton(this, "ui_varyPop_closeBtn", std::move(close), kAnchorTopRight,
                         {kWidth + kCloseOverhang, y + kCloseOverhang},
                         {.info = this, .priority = TouchPriority::Dialog, .normalAlwaysOn = true})
        ->setScale(0.85f);
    UI_Common::addVerticalStretchingBox(this, "ui_NewHelpPopup_M", y);
}

void UI_CommonInfoPopup::keepOnScreen(float margin) {
    const float right = toWorld({contentWidth() + kCloseOverhang, 0}).x;
    // Measured where the popup stands now, so place it first. In a window 1000 wide with margin
    // 10, a right edge at 1005 moves it 15 to the left; a popup that already fits stays put.
    if (const float overflow = right - (windowSize().width - margin); overflow > 0)
        setPosition(position() - Point{overflow, 0});
}
