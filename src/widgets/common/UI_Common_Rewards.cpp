/*
 * Turns a reward, given as a kind, an id and a quantity, into an icon, a text and a help topic,
 * and puts them together as units. The kind decides each of these in a switch of its own, so a new
 * kind needs an entry in all of them. Units with text are built by makeRewardUnit, while the icon
 * and quantity forms lay themselves out. Every picture passes through addRewardIcon, which brings
 * it to the wanted height.
 */
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "model/items/OM_Item.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/WidgetListener.h"
#include "widgets/icons/UI_EquipmentCommon.h"

#include <cmath>

namespace {

constexpr float kIconHeight = 60;
constexpr int kRewardClickHelp = 46;
constexpr int kWarMedalHelpText = 50003;
constexpr int kJewelHelpText = 50004;

struct RewardHelp {
    HelpTopic topic = HelpTopic::Resource;
    int tag = 0;
};

// Medals and jewels are explained by a fixed text, so their tag is a text number and the reward's
// id is ignored. The other kinds pass the id on for the topic to look up.
RewardHelp helpFor(const RewardInfo& reward) {
    switch (reward.kind.named()) {
    case RewardKind::Item: return {HelpTopic::Item, reward.id};
    case RewardKind::Soldier: return {HelpTopic::SoldierByTag, reward.id};
    case RewardKind::WarMedals: return {HelpTopic::CommonText, kWarMedalHelpText};
    case RewardKind::Jewels: return {HelpTopic::CommonText, kJewelHelpText};
    case RewardKind::PremiumPoints: return {HelpTopic::PremiumPoints, reward.id};
    default: return {HelpTopic::Resource, reward.id};
    }
}

// The name goes in first and the quantity second, so the format found under the key has to expect
// them in that order.
std::string namedReward(std::string_view key, std::string name, int quantity) {
    const std::string texts[]{std::move(name), std::to_string(quantity)};
    return getFotmaterStringJNI(getStringForIPhone(key), texts);
}

// Each reward type has its own format: type 2 reads the text "tFormat_WarMedalRewardType2".
std::string warMedalText(int rewardType, int value) {
    return formatText(getStringForIPhone_DBFirst(formatText("tFormat_WarMedalRewardType%d", rewardType)), value);
}

// The id counts for resources, soldiers and items; the remaining kinds have one picture each. An
// unknown kind gives null.
Sprite* addRewardPicture(Node* parent, RewardKind kind, int id, Point anchor, Point position) {
    switch (kind) {
    case RewardKind::Resource: return UI_Common::addResourceIcon(parent, id, anchor, position);
    case RewardKind::Jewels: return UI_Common::addResourceIcon(parent, Resource::Jewel, anchor, position);
    case RewardKind::Soldier: return addSprite(parent, getSoldierIconResourceNameWithSoldierType(id), anchor, position);
    case RewardKind::Item: return UI_EquipmentCommon::addItemIcon(parent, id, anchor, position);
    case RewardKind::WarMedals: return addSprite(parent, kTrophyFrame, anchor, position);
    case RewardKind::PremiumPoints: return addSprite(parent, kPremiumPointFrame, anchor, position);
    default: return nullptr;
    }
}

// Stands the reward's icon in a square of this side at the unit's origin.
Sprite* addIconInSquare(Node* unit, const RewardInfo& reward, float side) {
    // The icon stands on the middle of the square's lower edge, at (30, 0) for a side of 60. It is
    // fitted by height, so a wide picture reaches past the square equally on both sides.
    return UI_Common::addRewardIcon(unit, reward.kind, reward.id, side, kAnchorBottom, {side / 2, 0});
}

Node* makeRewardUnit(const RewardInfo& reward, const std::string& text, const RewardUnitOptions& options) {
    // With an icon scale of 0.5 the side is 30, and the label starts at (38, 15), which is 8
    // beyond the square and halfway up.
    const float side = kIconHeight * options.iconScale;
    Node* unit = makeNode();
    addIconInSquare(unit, reward, side);
    Node* label = UI_Common::addLabel(unit, text, kAnchorLeft, {side + 8, side / 2},
                                      {.size = std::trunc(options.fontSize), .colour = options.colour});
    if (options.withHelp) {
        const RewardHelp help = helpFor(reward);
        UI_Common::addHelpButtonOnNode(label, helpHandler(help.topic),
                                       {.clickHelpID = kRewardClickHelp, .tag = help.tag});
    }
    // The width comes from the label's right edge, so the label has to be in place before the unit
    // is measured.
    unit->setContentSize({rightOf(label), std::max(side, heightOf(label))});
    return unit;
}

} // namespace

std::string UI_Common::getRewardString(const RewardInfo& reward) {
    // The binding goes by position, so a change in the member order of RewardInfo would mix up id
    // and quantity here.
    const auto& [kind, id, quantity] = reward;
    switch (kind.named()) {
    case RewardKind::Resource:
        return namedReward("tPelto_FormatInviteReward_Resource", baseTable().getResourceTypeText(id), quantity);
    case RewardKind::Soldier:
        return namedReward("tPelto_FormatInviteReward_Soldier", baseTable().getSoldierTypeText(id), quantity);
    case RewardKind::Item: return namedReward("tPelto_FormatInviteReward_Item", OM_Item::getItemName(id), quantity);
    case RewardKind::Jewels: return formatText(getStringForIPhone("tPelto_FormatInviteReward_jewel"), quantity);
    case RewardKind::WarMedals: return warMedalText(0, quantity);
    case RewardKind::PremiumPoints:
        return formatText("%s x %d", getStringForIPhone_DBFirst("tNameOfPremiumPoint"), quantity);
    default: return {};
    }
}

Sprite* UI_Common::addRewardIcon(Node* parent, IdOf<RewardKind> kind, int id, float height, Point anchor,
                                 Point position) {
    Sprite* icon = addRewardPicture(parent, kind.named(), id, anchor, position);
    // Scaling by height keeps the proportions: a picture 120 high asked for at 60 gets 0.5. The
    // test leaves a missing picture alone and avoids a division by zero.
    if (icon && icon->contentHeight() > 0)
        icon->setScale(height / icon->contentHeight());
    return icon;
}

Node* UI_Common::addRewardUnit(Node* parent, const RewardInfo& reward, Point anchor, Point position,
                               const RewardUnitOptions& options) {
    return place(parent, makeRewardUnit(reward, getRewardString(reward), options), anchor, position);
}

Node* UI_Common::addWarMedalPrizesUnit(Node* parent, int rewardType, int value, Point anchor, Point position,
                                       const RewardUnitOptions& options) {
    // Just the kind is set, since the value is already in the text and neither the medal picture
    // nor its help uses the id.
    Node* unit = makeRewardUnit({.kind = RewardKind::WarMedals}, warMedalText(rewardType, value), options);
    return place(parent, unit, anchor, position);
}

Node* UI_Common::addRewardUnitOnlyIconAndQty(Node* parent, const RewardInfo& reward, float iconScale, Point iconAnchor,
                                             Point iconPosition, float numberScale, Point numberAnchor,
                                             Point numberPosition, Color3B colour) {
    // The unit holds the icon alone. The number is added to the parent, with its position in the
    // parent's coordinates, so moving or removing the returned unit leaves the number where it is.
    Node* unit = place(parent, makeNode(), iconAnchor, iconPosition);
    if (const Sprite* icon = addIconInSquare(unit, reward, kIconHeight * iconScale))
        unit->setContentSize(icon->scaledSize());
    if (Node* number = addNumberWithValue(parent, reward.quantity, numberAnchor, numberPosition, colour))
        number->setScale(numberScale);
    return unit;
}

Node* UI_Common::addRewardUnitOnlyIconAndQtyBox(Node* parent, const RewardInfo& reward, Point anchor, Point position,
                                                float scale, Color3B colour) {
    const float side = kIconHeight * scale;
    Node* unit = place(parent, makeNode(), anchor, position);
    Sprite* icon = addIconInSquare(unit, reward, side);
    // This picture is fitted by width instead. One of 80 by 60 would stand 80 wide in a side of
    // 60; the factor 60 / 80 = 0.75 makes it 60 by 45. It must happen before the icon is measured,
    // because the box starts at its right.
    if (icon && reward.kind.is(RewardKind::PremiumPoints))
        icon->setScale(side / icon->contentWidth());

    const Point left{widthOf(icon), heightOf(icon) / 2};
    const Size box =
        addHorizonStretchingBox(unit, "black_resource_result_smallsize", 100, kMirrored, kAnchorLeft, left);
    // The box is anchored at its left middle, so half its width leads to its centre: 50 further
    // right for a box 100 wide.
    if (Node* number = addNumberWithValue(unit, reward.quantity, kAnchorCentre, left + Point(box.width / 2, 0), colour))
        number->setScale(0.85f);
    unit->setContentSize({left.x + box.width, heightOf(icon)});
    return unit;
}
