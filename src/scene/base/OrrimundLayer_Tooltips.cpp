// The one help tooltip on the scene: placing it beside what was tapped, and taking it away.
#include "core/Globals.h"
#include "core/GuideFlags.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/shared/HelpText.h"
#include "widgets/UI_Common.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/menus/ExMenuItem.h"

namespace {

// Only the width is fixed; the height follows from the text and is read back from the label in
// makeBubbleText.
constexpr float kBubbleTextWidth = 244;

// The tags of the help buttons that share showHelpForCommonClickHelp.
enum class CommonHelp { FreeTrades = 47, Helps = 50000, Gifts, Traps, WarMedals, Jewels };

// Tags 2 to 12 are accepted by showHelpWithClickHelpID; the text keys are numbered one lower, 001
// to 011.
constexpr int kFirstNumberedHelp = 2;
constexpr int kLastNumberedHelp = 12;

// The plain node takes on the size of its label, since a node without a content size of its own
// would give the bubble nothing to measure.
Node* makeBubbleText(const std::string& text) {
    const int size = callIf(g_User, &OM_User::isShortLanguageType) ? 16 : 14;
    Node* contents = makeNode();
    const auto* label =
        UI_Common::addLabel(contents, text, kAnchorBottomLeft, {}, {.size = size, .width = kBubbleTextWidth});
    contents->setContentSize(label->contentSize());
    return contents;
}

std::string withOwnedCount(std::string_view key, int64_t count) {
    return formatText("%s\n%s", getStringForIPhone_DBFirst(key),
                      formatText(getStringForIPhone_DBFirst("tFormatItemOwned"), count));
}

// Callers cast any button tag to the enum, so a tag that names no topic must end in the empty
// text. Gifts to Jewels count on from Helps, which makes WarMedals 50003. The two counted topics
// read g_Country unchecked; the caller has to test it first.
std::string commonHelpText(CommonHelp topic) {
    switch (topic) {
    case CommonHelp::FreeTrades: return getStringForIPhone_DBFirst("tST_20151019_011");
    case CommonHelp::Helps: return getStringForIPhone_DBFirst("tST_20150918_001");
    case CommonHelp::Gifts: return getStringForIPhone_DBFirst("tST_20150918_002");
    case CommonHelp::Traps: return getStringForIPhone_DBFirst("tST_20150918_003");
    case CommonHelp::WarMedals: return withOwnedCount("tST_20141230_001", g_Country->warMedals);
    case CommonHelp::Jewels: return withOwnedCount("tST_Jewel", g_Country->jewels);
    }
    return {};
}

} // namespace

// Gives a world point straight above the item's bottom left corner, or below it for a negative
// rise. An item of 40 by 20 at (100, 50), anchored at its centre, has its corner at (80, 40); a
// rise of 5 gives (80, 45) before the conversion. A null item fails the cast and yields no point.
std::optional<Point> aboveCornerOf(Node* item, float rise) {
    if (!dynamic_cast<ButtonInfoHolder*>(item) || !item->parent())
        return std::nullopt;
    const Point corner = item->position() - item->contentSize().at(item->anchor());
    return item->parent()->toWorld(corner + Point{0, rise});
}

// --- Placement ---

void OrrimundLayer::presentTooltip(UI_HelpSimpleDesc* tooltip) {
    // Hiding also forgets the last help button and clears the hero stat flag, so whoever wants
    // either of them set must do it after this call.
    hideHelpSimpleDesc();
    tooltip_.show(this, atOrigin(tooltip), SceneZ::kView);
}

// Remembers the button so that removeNewHelpSqurareFocus can take its focus off later. Senders of
// other types leave the remembered button as it was.
void OrrimundLayer::markHelpSeen(Node* sender) {
    if (auto* item = dynamic_cast<ExMenuItem*>(sender)) {
        lastHelpItem_ = item;
        setClickHelpHistory(item->getClickHelpID(), 1);
    }
}

void OrrimundLayer::showHelpForSimpleDesc(const std::string& text, const std::string& title, Point anchor,
                                          Point position) {
    presentTooltip(UI_HelpSimpleDesc::allocUI_HelpSimpleDesc(text, title, anchor, position));
}

void OrrimundLayer::showHelpForSimpleWithContentsNode(Node* contents, HelpBoxKind kind, const std::string& title,
                                                      Point anchor, Point position) {
    // Null contents still go through presentTooltip, so the tooltip on show is taken down even
    // when no new one can be built.
    presentTooltip(contents
                       ? UI_HelpSimpleDesc::allocUI_HelpSimpleWithContentsNode(contents, kind, title, anchor, position)
                       : nullptr);
}

void OrrimundLayer::showHelpForSimpleWithContentsNode(Node* contents, HelpBoxKind kind, Node* sender,
                                                      const std::string& title, Point anchor, Point position) {
    showHelpForSimpleWithContentsNode(contents, kind, title, anchor, position - Point{0, kTipGap});
    // Must follow the call above, which resets lastHelpItem_ on its way; marked earlier, the
    // sender would be forgotten at once and keep its focus.
    markHelpSeen(sender);
}

// --- Text tooltips ---

void OrrimundLayer::showTextTooltip(const std::string& text, Node* sender, Point anchor,
                                    std::optional<Point> position) {
    if (!sender)
        return;
    // With nothing to say, the button at least stops asking for attention.
    if (text.empty()) {
        // The sender has to become lastHelpItem_ first, because the next call takes the focus off
        // that item.
        markHelpSeen(sender);
        removeNewHelpSqurareFocus();
    } else if (position) {
        showHelpForSimpleWithContentsNode(makeBubbleText(text), HelpBoxKind::Bubble, sender, "", anchor, *position);
    }
}

void OrrimundLayer::showHelpWithTooltipText(const std::string& text, Node* sender) {
    // The gap counts twice, here and in showHelpForSimpleWithContentsNode, so the bubble's top
    // ends two gaps below the button's corner.
    showTextTooltip(text, sender, kAnchorTop, aboveCornerOf(sender, -kTipGap));
}

void OrrimundLayer::showHelpWithTooltipTextForBottomAlign(const std::string& text, Node* sender) {
    // Of the two gaps added here one is taken off again later, which leaves the bubble one gap
    // above the button's top edge.
    if (sender)
        showTextTooltip(text, sender, kAnchorBottom, aboveCornerOf(sender, sender->contentHeight() + 2 * kTipGap));
}

void OrrimundLayer::showHelpWithTooltipTextWithMenuPosition(Point position, Point anchor, const std::string& text,
                                                            Node* sender) {
    showTextTooltip(text, sender, anchor, position);
}

void OrrimundLayer::showHelpForCommonClickHelp(Node* sender) {
    // The test for a country also covers commonHelpText, which reads the counts from it.
    if (g_bNewTutorial || !g_Country)
        return;
    if (const auto text = commonHelpText(static_cast<CommonHelp>(tagOf(sender))); !text.empty())
        showHelpWithTooltipText(text, sender);
}

void OrrimundLayer::showHelpWithClickHelpID(Node* sender) {
    const int tag = tagOf(sender);
    // Tag 2 asks for tST_20150309_001 and tag 12 for tST_20150309_011; tags outside the range do
    // nothing.
    if (tag >= kFirstNumberedHelp && tag <= kLastNumberedHelp)
        showHelpWithTooltipText(getStringForIPhone_DBFirst(formatText("tST_20150309_%03d", tag - 1)), sender);
}

// --- Removal ---

void OrrimundLayer::hideHelpSimpleDesc() {
    g_bShowedHelpSimpleForHeroStatFactor = false;
    removeNewHelpSqurareFocus();
    tooltip_.hide();
}

void OrrimundLayer::removeNewHelpSqurareFocus() {
    callIf(lastHelpItem_, &ExMenuItem::removeFocusSprite);
    lastHelpItem_.reset();
}

// The help on a hero's stats stays while the player deals out points to them.
void OrrimundLayer::hideHelpSimpleDescFromTouch(const Touch& touch) {
    // Both must hold: the help on show is the one for hero stats, and the touch is one that may
    // keep it. Any other touch closes the tooltip.
    const bool stays = g_bShowedHelpSimpleForHeroStatFactor && isTouchKeepingHeroStatHelp(touch);
    if (!stays)
        hideHelpSimpleDesc();
}
