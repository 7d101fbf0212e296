// The tooltips about resources, items, equipment sets and rewards.
#include "core/Globals.h"
#include "core/Strings.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/events/OM_RewardAttendance.h"
#include "model/items/OM_Item.h"
#include "scene/CallIf.h"
#include "scene/OrrimundLayer.h"
#include "screens/items/UI_AttendanceNode.h"
#include "screens/items/UI_SpinTargetUnit.h"
#include "screens/shared/HelpText.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/menus/ExMenuItem.h"

namespace {

// Keeps the low eight bits of a button's tag as the resource, whatever the higher bits carry: a
// tag of 0x203 gives resource 3.
constexpr int kResourceTagMask = 0xFF;

constexpr float kRewardIconSize = 30;
// The text starts at 34, right of the icon and a gap of 4, and with its width of 206 ends at 240.
// That leaves 34 of the row's 274 free on the right, as much as on the left.
constexpr float kRewardTextX = kRewardIconSize + 4;
constexpr float kRewardTextWidth = 206;
constexpr float kRewardRowWidth = 274;

std::string ownedText(int64_t count) {
    return formatText(getStringForIPhone("tFormatItemOwned"), count);
}

// Empty for an item without a description.
std::string itemHelp(int itemId) {
    const std::string description = OM_Item::getItemDesc(itemId);
    // Returns before the title and the owned count are added. With them the text would never be
    // empty, and the callers' test for an empty text could no longer hold the tooltip back.
    if (description.empty())
        return {};
    return titled(OM_Item::getItemName(itemId), description) + "\n" +
           ownedText(callIf(g_Country, &OM_Country::getItemCount, itemId));
}

// Lets one handler serve two sorts of button: one that belongs to a production cost takes the item
// from there, and for the others the tag is the item id.
int itemOfCost(Node* sender) {
    const auto* cost = buttonInfoOf<UI_ProductionCostItem>(sender);
    return cost ? cost->getItemID() : tagOf(sender);
}

// One line for each reward row of the pack. A pack without rows adds no lines, and
// showHelpForSpecialOffer shows no tooltip for an empty text.
std::string packContents(int itemId) {
    std::vector<std::string> lines;
    for (const Row reward : baseTable().getBaseItemToMany(itemId))
        lines.push_back(
            UI_Common::getRewardString({reward.getInt(ItemToManyCol::RewardKind),
                                        reward.getInt(ItemToManyCol::RewardId), reward.getInt(ItemToManyCol::Amount)}));
    return join(lines, "\n");
}

} // namespace

// --- Resources and items ---

void OrrimundLayer::showHelpForResouce(Node* sender) {
    if (!sender || g_bNewTutorial || !g_Country)
        return;
    const int resource = sender->tag() & kResourceTagMask;
    std::string text = baseTable().getResourceTypeText(resource);
    // Without a current city the tooltip still appears, with the resource's own text and no owned
    // count.
    if (const OM_City* city = currentCity())
        text += "\n" + ownedText(city->getResourceQty(resource));
    showHelpWithTooltipText(text, sender);
}

void OrrimundLayer::showHelpForItemDescWithItemID(int itemId, Node* sender) {
    if (const auto text = itemHelp(itemId); !text.empty())
        showHelpWithTooltipText(text, sender);
}

void OrrimundLayer::showHelpForItemDescWithItemIDForBottomAlign(int itemId, Node* sender) {
    if (const auto text = itemHelp(itemId); !text.empty())
        showHelpWithTooltipTextForBottomAlign(text, sender);
}

void OrrimundLayer::showHelpForItemWithItemTag(Node* sender) {
    showHelpForItemDescWithItemID(tagOf(sender), sender);
}

void OrrimundLayer::showHelpForItem(Node* sender) {
    showHelpForItemDescWithItemID(itemOfCost(sender), sender);
}

void OrrimundLayer::showHelpForItemForBottomAlign(Node* sender) {
    showHelpForItemDescWithItemIDForBottomAlign(itemOfCost(sender), sender);
}

void OrrimundLayer::showHelpForItemWithEquipmentIcon(Node* sender) {
    if (const auto* icon = buttonInfoOf<UI_EquipmentIcon>(sender))
        showHelpForItemDescWithItemID(icon->getItemID(), sender);
}

void OrrimundLayer::showHelpForTrap(Node* sender) {
    // A trap's tooltip is built from getTrapItemID, not getItemID, and leaves out the owned count
    // that itemHelp adds.
    if (const auto* icon = buttonInfoOf<UI_EquipmentIcon>(sender))
        showHelpWithTooltipText(
            titled(OM_Item::getItemName(icon->getTrapItemID()), OM_Item::getItemDesc(icon->getTrapItemID())), sender);
}

void OrrimundLayer::showHelpForSpecialOffer(Node* sender) {
    const auto* icon = buttonInfoOf<UI_EquipmentIcon>(sender);
    // An empty Row stands in when the button has no icon, so the one test below covers both a
    // missing icon and an item that is not in the table.
    const Row item = icon ? baseTable().getBaseItemInfo(icon->getItemID()) : Row();
    if (!item)
        return;
    const bool isPack = item.get<ItemGroup>(ItemCol::Group) == ItemGroup::ManyRewards;
    // A pack is explained by its contents, another item by its description. Both come under the
    // same fixed title, not under the item's name.
    if (const auto body = isPack ? packContents(icon->getItemID()) : OM_Item::getItemDesc(icon->getItemID());
        !body.empty())
        showHelpWithTooltipText(titled(getStringForIPhone_DBFirst("tST_20141030_006"), body), sender);
}

// --- Attendance rewards ---

Node* OrrimundLayer::makeDescForAttendanceReward(int kind, int type, int quantity, Node* sender) {
    const IdOf<RewardKind> reward = kind;
    // These kinds are drawn as a row for the caller to put in a bubble. Any other kind is passed
    // to the arrow help, which shows itself on the chart; null then tells the caller that there is
    // nothing left to place.
    if (!reward.isOneOf(RewardKind::Resource, RewardKind::Soldier, RewardKind::Item, RewardKind::Jewels,
                        RewardKind::PremiumPoints)) {
        showHelpForAttendanceArrowReward(kind, type, quantity, sender);
        return nullptr;
    }

    const LabelOptions style{.size = callIf(g_User, &OM_User::isShortLanguageType) ? 16 : 14,
                             .width = kRewardTextWidth};
    // The row is built from the bottom up. An item's description lies at the bottom and lifts the
    // icon by its height plus 8. With a description 40 high, y is 48, the reward's name is centred
    // at 63 and the row is 78 high. Without a description y stays 0, the name sits at 15 and the
    // height is 30.
    Node* row = makeNode();
    float y = 0;
    if (reward.is(RewardKind::Item))
        y = heightOf(
                UI_Common::addLabel(row, OM_Item::getItemDesc(type), kAnchorBottomLeft, {kRewardTextX, 0}, style)) +
            8;
    UI_Common::addRewardIcon(row, reward, type, kRewardIconSize, kAnchorBottomLeft, {0, y});
    UI_Common::addLabel(row, UI_Common::getRewardString({reward, type, quantity}), kAnchorLeft,
                        {kRewardTextX, y + kRewardIconSize / 2}, style);
    row->setContentSize({kRewardRowWidth, y + kRewardIconSize});
    return row;
}

void OrrimundLayer::showHelpForAttendanceArrowReward(int kind, int, int, Node* sender) {
    // Kinds that are not arrows end here without help, and so does a call while no chart is open.
    // Type and quantity are ignored, since the kind alone selects the help.
    if (!OM_RewardAttendance::isArrowKind(kind) || !attendanceChart_)
        return;
    // Becomes null when the sender is not an ExMenuItem, so code that reads lastHelpItem_ has to
    // allow for that.
    lastHelpItem_ = dynamic_cast<ExMenuItem*>(sender);
    attendanceChart_->showHelpForAttendanceArrowReward(kind);
}

void OrrimundLayer::showRewardHelp(const RewardInfo& reward, Node* sender, Point position) {
    // Has to come before the row is made: makeDescForAttendanceReward accepts premium points too
    // and would draw them as an ordinary row. Their own help takes only the sender, so `position`
    // is not used for them.
    if (reward.kind.is(RewardKind::PremiumPoints))
        showHelpForPremiumpoint(sender);
    else if (Node* row = makeDescForAttendanceReward(reward.kind, reward.id, reward.quantity, sender))
        showHelpForSimpleWithContentsNode(row, HelpBoxKind::Bubble, sender, "", kAnchorTop, position);
}

void OrrimundLayer::showHelpForAttendanceReward(Node* sender) {
    if (!sender || !sender->parent() || !g_Country)
        return;
    // The button's tag selects the day in the country's attendance rewards, and a tag without an
    // entry shows nothing. The bubble is placed 8 below the parent's origin: a parent at (100,
    // 300) in the world gives (100, 292).
    if (const auto* day =
            callIf(g_Country->attendanceRewards, &OM_RewardAttendanceHeader::getRewardInfo, sender->tag()))
        showRewardHelp({day->kind, day->rewardId, day->quantity}, sender, sender->parent()->toWorld({}) - Point{0, 8});
}

void OrrimundLayer::showHelpForAttendanceArrowRewardWithSelector(Node* sender) {
    // The spin target carries its whole reward, so unlike the daily rewards it needs no lookup in
    // the country's data.
    if (const auto* prize = buttonInfoOf<UI_SpinTargetUnit>(sender); prize && sender->parent())
        showRewardHelp(prize->getReward(), sender,
                       sender->parent()->toWorld(sender->contentSize().centre()) - Point{0, 32});
}

void OrrimundLayer::hideHelpForAttendanceArrowReward() {
    // The focus frame is removed even when no chart is open. hideArrowRewardHelpOf, by contrast,
    // reaches the chart alone and leaves the frame as it is.
    removeNewHelpSqurareFocus();
    callIf(attendanceChart_, &UI_AttendanceNode::hideHelpForAttendanceArrowReward);
}
