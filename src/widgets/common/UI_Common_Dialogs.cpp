/*
 * Lays out alert and confirm boxes from the bottom up: margin, button row, text or content, then
 * the top margin. The height is worked out first, because the background is stretched to it and
 * the text is placed down from it. Buttons and content go into the box, and the box is then
 * centred in the window. Message boxes choose their button layout by the number of buttons. Titled
 * boxes share one builder for the frame, title and close button, and hand the confirming button to
 * the dialog.
 */
#include "widgets/UI_Common.h"

#include "core/FontMetrics.h"
#include "core/Globals.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kBackground = "ui_varyPop_back";

// From the bottom of a box to its top.
constexpr float kBottomMargin = 26;
constexpr float kButtonRow = 60;
constexpr float kGapAboveButtons = 18;
constexpr float kGapAboveText = 26;
constexpr float kGapAboveContent = 8;
constexpr float kGapUnderTitle = 6;
constexpr float kTopMargin = 48;
constexpr float kTitleOverhang = 16;

constexpr float kButtonSpacing = 30;
constexpr float kYesNoInset = 100;
constexpr float kConfirmButtonOffset = 16;

constexpr int kMessageFontSize = 24;
constexpr float kMessageWidth = 630;

// All of a message box's height but its text or content and the gap above that.
constexpr float kMessageBoxFrame = kBottomMargin + kButtonRow + kGapAboveButtons + kTopMargin;

// Truncated to a whole number, so what is placed around the middle doesn't start at half a unit: a
// width of 701 gives 350.
float middleOf(const Node* box) {
    return std::trunc(box->contentWidth() / 2);
}

// Options are taken by value because the text key is overwritten for each button in turn, while
// tag, info and priority stay the same for the whole row. An empty row adds nothing.
void addAlertButtons(Node* box, const AlertButtons& row, ButtonOptions options) {
    const auto add = [&](std::size_t index, Point anchor, float x) {
        options.textKey = row.buttons[index].textKey;
        return UI_Common::addButton(box, ButtonImage::Small, row.buttons[index].handler, anchor, {x, kBottomMargin},
                                    options);
    };
    const float middle = middleOf(box);
    const std::size_t count = row.buttons.size();

    if (count == 1) {
        add(0, kAnchorBottom, middle);
    } else if (count == 2 && row.isStandard) {
        // The standard pair sits 100 in from the edges of the box; any other pair is set around
        // the middle with a gap of 60.
        add(0, kAnchorBottomLeft, kYesNoInset);
        add(1, kAnchorBottomRight, box->contentWidth() - kYesNoInset);
    } else if (count == 2) {
        add(0, kAnchorBottomRight, middle - kButtonSpacing);
        add(1, kAnchorBottomLeft, middle + kButtonSpacing);
    } else if (count > 2) {
        // The middle button is added first because its width decides where its neighbours go. At
        // 186 wide it reaches 93 + 30 = 123, so in a box with its middle at 350 the left button
        // ends at 227 and the right one starts at 473. Buttons after the third are not shown.
        const float reach = widthOf(add(1, kAnchorBottom, middle)) / 2 + kButtonSpacing;
        add(0, kAnchorBottomRight, middle - reach);
        add(2, kAnchorBottomLeft, middle + reach);
    }
}

void addTitleBar(Node* box, std::string_view title) {
    const bool longTexts = !g_bLanguageLengthStyleIsNormal;
    const float top = box->contentHeight() + kTitleOverhang;
    constexpr float textInset = 52;

    Node* bar = UI_Common::makeHorizonBox("ui_varyPop_title", longTexts ? 546 : 516);
    ExLabelTTF* label = UI_Common::addLabel(bar, title, kAnchorLeft, {textInset, bar->contentHeight() / 2},
                                            {.size = fontSizeByLanguage(24, 22)});
    // The label starts 52 in and keeps the same space at the far end, so a bar 516 wide leaves 412
    // for the title; a longer one is shrunk.
    shrinkToWidth(label, bar->contentWidth() - 2 * textInset);
    place(box, bar, kAnchorTopLeft, {longTexts ? 30 : 40, top});
    UI_Common::addDecoWing(box, kAnchorTopLeft, {2, top + 14});
    // The bar sticks out 16 above the background. Counting that in the box's size makes centring
    // and the returned sizes include it: a background 300 high becomes a box of 316. Heights
    // measured from the box after this are no longer those of the background.
    box->setContentSize({box->contentWidth(), top});
}

// A titled box just high enough for the content above a row of this height.
Node* addBoxAround(Node* dialog, std::string_view title, Node* content, float buttonRow,
                   const std::optional<MenuHandler>& close, const ButtonInfo& info) {
    const float contentHeight = content ? content->contentHeight() : 0;
    // Content 200 high over a row of 60 gives 48 + 6 + 200 + 60 + 26 = 340. Missing content counts
    // as 0.
    const float height = std::trunc(kTopMargin + kGapUnderTitle + contentHeight + buttonRow + kBottomMargin);
    Node* box = UI_Common::addBoxWithTitle(dialog, title, height, close, info);
    // Measured from the bottom, so the overhang a title adds at the top doesn't move it. In the
    // same example the centre lies at 26 + 60 + 100 = 186.
    place(box, content, kAnchorCentre, {middleOf(box), kBottomMargin + buttonRow + contentHeight / 2});
    return box;
}

// Returns the left one, which confirms.
UI_Button* addButtonPair(Node* box, std::string_view image, const DialogButton& left, const DialogButton& right,
                         const ButtonInfo& info) {
    const float middle = middleOf(box);
    // Anchored by their facing corners, the buttons keep a gap of 32 whatever their width.
    UI_Button* confirm =
        UI_Common::addButton(box, image, left.handler, kAnchorBottomRight,
                             {middle - kConfirmButtonOffset, kBottomMargin}, {.textKey = left.textKey, .info = info});
    UI_Common::addButton(box, image, right.handler, kAnchorBottomLeft, {middle + kConfirmButtonOffset, kBottomMargin},
                         {.textKey = right.textKey, .info = info});
    return confirm;
}

} // namespace

Size UI_Common::addGeneralMessageBox(Node* parent, std::string_view text, const AlertButtons& buttons,
                                     const AlertOptions& options, int priority) {
    const float needed = measureText(text, kMessageFontSize, kMessageWidth).height;
    // A short message still gets room for two lines, so the box doesn't collapse around a single
    // word.
    const float labelHeight = std::max(needed, static_cast<float>(2 * g_nFontHeight_18));
    // The text area takes only what the window leaves after the frame of 152 and the gap of 26. In
    // a window 640 high that is 462, so a label of 700 has to scroll.
    const float textHeight = std::min(labelHeight, windowSize().height - kMessageBoxFrame - kGapAboveText);
    const float height = std::trunc(kMessageBoxFrame + kGapAboveText + textHeight);

    Node* box = makeVerticalBox(kBackground, buttons.isStandard ? height - 1 : height);
    // Text 100 high gives a height of 278 and a text top of 204. The text then ends at 104, which
    // is the bottom margin, the button row and the gap above it.
    const Point textTop{middleOf(box), height - kGapAboveText - kTopMargin};
    ExLabelTTF* label = makeLabel(
        text, {.size = kMessageFontSize, .width = kMessageWidth, .height = labelHeight, .align = options.align});
    if (textHeight < labelHeight) {
        // A message too long for the window scrolls, so that the buttons stay within reach.
        const Rect window{textTop - Point(kMessageWidth / 2, textHeight), {kMessageWidth, textHeight}};
        ExClippingScrollLayer::addList(box, label, window, priority - 1);
    } else {
        place(box, label, kAnchorTop, textTop, 1);
    }

    addAlertButtons(box, buttons, {.tag = options.tag, .info = options.info, .priority = priority});
    return place(parent, box, kAnchorCentre, windowCentre())->contentSize();
}

Size UI_Common::addGeneralMessageBoxWithContentNode(Node* parent, Node* content, const AlertButtons& buttons,
                                                    int priority) {
    // Unlike the text version, this neither limits the height to the window nor scrolls. Content
    // 300 high gives 152 + 8 + 300 = 460.
    const float height = std::trunc(kMessageBoxFrame + kGapAboveContent + (content ? content->contentHeight() : 0));
    Node* box = makeVerticalBox(kBackground, height);
    place(box, content, kAnchorTop, {middleOf(box), height - kGapAboveContent - kTopMargin}, 1);
    addAlertButtons(box, buttons, {.priority = priority});
    return place(parent, box, kAnchorCentre, windowCentre())->contentSize();
}

Node* UI_Common::addBoxWithTitle(Node* parent, std::string_view title, float height,
                                 const std::optional<MenuHandler>& close, const ButtonInfo& info) {
    Node* box = makeVerticalBox(kBackground, height);
    if (close) {
        // The corner is read before addTitleBar enlarges the box, so the close button keeps its
        // place relative to the background with or without a title.
        const Point beyondCorner = box->contentSize().at(kAnchorTopRight) + Point(24, 24);
        addButton(box, "ui_varyPop_closeBtn", *close, kAnchorTopRight, beyondCorner, {.info = info})->setScale(0.85f);
    }
    if (!title.empty())
        addTitleBar(box, title);
    // Placed last, once the title has settled the final size, so the box is centred with its
    // overhang included.
    return place(parent, box, kAnchorCentre, windowCentre());
}

Size UI_Common::addConfirmBoxYesNO(UI_ConfirmWithTitle* dialog, std::string_view title, Node* content, MenuHandler yes,
                                   MenuHandler no, const ButtonInfo& info) {
    Node* box = addBoxAround(dialog, title, content, kButtonRow, std::nullopt, info);
    dialog->setConfirmButton(addButtonPair(box, ButtonImage::Small, {"tButtonTextYes", std::move(yes)},
                                           {"tButtonTextNo", std::move(no)}, info));
    return box->contentSize();
}

Size UI_Common::addConfirmBoxWithTitle(UI_ConfirmWithTitle* dialog, std::string_view title, Node* content,
                                       MenuHandler confirm, MenuHandler cancel, const ConfirmOptions& options) {
    const std::string image = options.buttonImage.value_or(std::string(ButtonImage::Middle));
    // The handler is copied, not moved, because cancel is still tested below and may be needed for
    // a button in the row.
    const auto close = options.closeButton ? std::optional(cancel) : std::nullopt;
    // Whether there is a button row is decided here, before confirm is moved into its button.
    Node* box = addBoxAround(dialog, title, content, confirm ? kButtonRow : 0, close, options.info);
    const float middle = middleOf(box);
    // Cancelling is offered in one place only: with a close button the handler goes to the corner,
    // and the row gets no cancel button.
    const bool withCancelButton = cancel && !options.closeButton;

    if (confirm && withCancelButton) {
        dialog->setConfirmButton(addButtonPair(box, image, {options.confirmTextKey, std::move(confirm)},
                                               {options.cancelTextKey, std::move(cancel)}, options.info));
    } else if (confirm) {
        // A lone confirm button is centred, and as in the paired case the dialog is told which
        // button it is.
        dialog->setConfirmButton(addButton(box, image, std::move(confirm), kAnchorBottom, {middle, kBottomMargin},
                                           {.textKey = options.confirmTextKey, .info = options.info}));
    } else if (withCancelButton) {
        addButton(box, image, std::move(cancel), kAnchorBottomLeft, {middle + kConfirmButtonOffset, kBottomMargin},
                  {.textKey = options.cancelTextKey, .info = options.info});
    }
    return box->contentSize();
}
