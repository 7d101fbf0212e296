/*
 * Wraps a text or a node in a help box and lays it in the window. A text becomes a label and then
 * takes the same way as a node: refresh() fills the box, shifts it into the window and covers it.
 * A touch that gets past the cover arrives at onTouchBegan(), which reports it unless the dungeon
 * mode is on.
 */
#include "widgets/help/UI_HelpSimpleDesc.h"

#include "widgets/UI_Common.h"
#include "widgets/WidgetListener.h"
#include "widgets/menus/ExMenu.h"

namespace {

constexpr float kWindowMargin = 10;
constexpr float kWindowTopMargin = 30;
// A help text is this much narrower than its box, whatever the box's own margins.
constexpr float kTextInset = 40;

// styleOf() fills this by position, so the order of the members matters. The Medium and Large
// boxes name only the first two and take the defaults for the rest.
struct BoxStyle {
    std::string_view prefix;
    float bubbleWidth = 0;
    float contentMargin = 20; // left of the contents
    float aboveContents = 58; // with the title's band
    float minHeight = 146;
    float extraHeight = 82;
};

BoxStyle styleOf(HelpBoxKind kind) {
    switch (kind) {
    case HelpBoxKind::Medium: return {"ui_NewHelpPopup_M", 488};
    case HelpBoxKind::Bubble: return {"ui_explain_speechbubble", 260, 8, 18, 98, 46};
    case HelpBoxKind::LargeBubble: return {"ui_explain_L_speechbubble", 520, 8, 18, 98, 46};
    // Bare comes here too. It draws no box, but a text in it still wraps at 694 - 40 = 654.
    default: return {"ui_NewHelpPopup_L", 694};
    }
}

void fillBox(Node* box, Node* contents, const BoxStyle& style, std::string_view title) {
    // In a Medium box, contents 30 high would need 112 and get the minimum of 146; contents 100
    // high get 182.
    const float height = std::max(style.minHeight, contents->contentHeight() + style.extraHeight);
    box->setContentSize({style.bubbleWidth, height});
    UI_Common::addVerticalStretchingBox(box, style.prefix, height);
    if (!title.empty())
        UI_Common::addLabel(box, title, kAnchorTop, {style.bubbleWidth / 2, height - 8},
                            {.size = 22, .colour = kYellow, .width = style.bubbleWidth - 16, .align = Align::Centre});
    // Measured down from the top edge: in a Medium box 182 high the contents start at 182 - 58 =
    // 124 and, being 100 high, end 24 above the bottom.
    place(box, contents, kAnchorTopLeft, {style.contentMargin, height - style.aboveContents});
}

// A box that is larger than the window keeps to the right and top margins.
Point keptInWindow(Point corner, Size box) {
    const Size window = windowSize();
    // The upper limit is applied last and so wins. In a window 960 wide, a box of 488 asked for at
    // x = 700 moves to 960 - 10 - 488 = 462, while one of 1000 starts at -50.
    return {std::min(std::max(corner.x, kWindowMargin), window.width - kWindowMargin - box.width),
            std::min(std::max(corner.y, kWindowMargin), window.height - kWindowTopMargin - box.height)};
}

} // namespace

UI_HelpSimpleDesc* UI_HelpSimpleDesc::allocUI_HelpSimpleDesc(std::string_view text, std::string_view title,
                                                             Point anchor, Point position, HelpBoxKind kind) {
    return makeInit(&UI_HelpSimpleDesc::initUI_HelpSimpleDesc, text, kind, title, anchor, position);
}

void UI_HelpSimpleDesc::initUI_HelpSimpleDesc(std::string_view text, HelpBoxKind kind, std::string_view title,
                                              Point anchor, Point position) {
    const bool isBubble = kind == HelpBoxKind::Bubble || kind == HelpBoxKind::LargeBubble;
    Node* label = makeLabel(
        text, {.size = isBubble ? fontSizeByLanguage(16, 14) : 16, .width = styleOf(kind).bubbleWidth - kTextInset});
    initUI_HelpSimpleWithContentsNode(label, kind, title, anchor, position);
}

UI_HelpSimpleDesc* UI_HelpSimpleDesc::allocUI_HelpSimpleWithContentsNode(Node* contents, HelpBoxKind kind,
                                                                         std::string_view title, Point anchor,
                                                                         Point position, int priority) {
    // Tested before anything is built, because refresh() uses the contents unchecked.
    if (!contents)
        return nullptr;
    return makeInit(&UI_HelpSimpleDesc::initUI_HelpSimpleWithContentsNode, contents, kind, title, anchor, position,
                    priority);
}

void UI_HelpSimpleDesc::initUI_HelpSimpleWithContentsNode(Node* contents, HelpBoxKind kind, std::string_view title,
                                                          Point anchor, Point position, int priority) {
    initModal(kTransparent, priority);
    refresh(contents, kind, title, anchor, position);
}

void UI_HelpSimpleDesc::refresh(Node* contents, HelpBoxKind kind, std::string_view title, Point anchor,
                                Point position) {
    // Starts at the contents' size, which a Bare box keeps; fillBox() sets the final size for the
    // others. The size is therefore read only after this choice.
    Node* box = makeNode(contents->contentSize());
    box->setTag(kBoxTag);
    if (kind == HelpBoxKind::Bare)
        place(box, contents, kAnchorBottomLeft, {});
    else
        fillBox(box, contents, styleOf(kind), title);

    const Size size = box->contentSize();
    // Turns the anchored position into the lower left corner: a box of 488 x 182 with the anchor
    // (0.5, 1) at (480, 400) starts at (236, 218), before the margins are applied.
    bgBoxNode_ = place(this, box, kAnchorBottomLeft, keptInWindow(position - size.at(anchor), size));
    coverBox();
}

// An item without a handler takes the touches on the box before the bubble sees them.
void UI_HelpSimpleDesc::coverBox() {
    Node* menu = place(this, ExMenu::menuWithPriority(touchPriority() - 1), kAnchorBottomLeft, {});
    // Position and size are copied once, so a box moved or resized later would leave its cover
    // behind.
    place(menu, make<MenuItem>(), kAnchorBottomLeft, bgBoxNode_->position())->setContentSize(bgBoxNode_->contentSize());
}

void UI_HelpSimpleDesc::setDungeonInfoModeWithInitStage(int stage, int stageCount, int dungeonType) {
    dungeonInfo_ = DungeonInfo{stage, stageCount, dungeonType};
}

bool UI_HelpSimpleDesc::onTouchBegan(const Touch& touch) {
    if (!dungeonInfoMode())
        widgetListener().onTouchOutsideHelpBubble(touch);
    return false;
}
