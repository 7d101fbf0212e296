// The icon and amount that rise from a building when it has been collected.
#include "core/Format.h"
#include "engine/Engine.h"
#include "model/city/OM_BuildingOfCity.h"
#include "screens/map/balloons/GetResourceUILayer.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/actions/FadeActions.h"
#include "widgets/layers/ExNode_ForClip.h"

namespace {

enum class Col { Kind, Id, Quantity };

// Half the time of a rise: when several rewards start together, the second appears as the first is
// halfway up.
constexpr float kSecondsBetweenRewards = 0.75f;
constexpr float kRiseSeconds = 1.5f;
constexpr float kRise = 50;
constexpr float kGap = 8;
constexpr float kSoldierIconScale = 50.0f / 108;

std::string iconOf(RewardKind kind, int id) {
    switch (kind) {
    case RewardKind::Resource: return getResourceSpriteFrameName(id);
    case RewardKind::Soldier: return getSoldierIconResourceNameWithSoldierType(id);
    case RewardKind::Item: return getItemIconSpriteFrameNameWithItemID(id);
    case RewardKind::Jewels: return getResourceSpriteFrameName(Resource::Jewel);
    // A kind without a picture gives an empty name, which makes makeRewardLine() return null, and
    // then nothing rises.
    default: return {};
    }
}

Node* makeRewardLine(Row reward) {
    const auto kind = reward.get<RewardKind>(Col::Kind);
    const int id = reward.getInt(Col::Id);
    const std::string frame = iconOf(kind, id);
    ExNode_ForClip* line = ExNode_ForClip::create();
    Sprite* icon = frame.empty() ? nullptr : addSprite(line, frame, kAnchorBottomLeft, {});
    if (!icon)
        return nullptr;
    if (kind == RewardKind::Soldier)
        icon->setScale(kSoldierIconScale);

    const float middle = heightOf(icon) / 2;
    Node* last = UI_Common::addNumberWithString(line, formatText("+%d", reward.getInt(Col::Quantity)), kAnchorLeft,
                                                {widthOf(icon) + kGap, middle});
    if (last)
        last->setScale(1.3f);
    if (kind == RewardKind::Soldier)
        last = UI_Common::addLabel(line, formatText("(%s)", baseTable().getSoldierTypeText(id)), kAnchorLeft,
                                   {rightOf(last) + kGap, middle}, {.size = 20});
    // The size takes in the icon and the texts, so that the whole line, not just its icon, is
    // anchored over the building.
    line->setContentSize({rightOf(last), heightOf(icon)});
    return line;
}

} // namespace

void GetResourceUILayer::startGetResourceAnimation(OM_BuildingOfCity* building, Row reward) {
    Node* line = building && building->display && reward ? makeRewardLine(reward) : nullptr;
    if (!line)
        return;
    const int slot = claimRewardSlot(building->id);
    // Once the line is placed, this tag holds its slot even while the line is still hidden, so a
    // reward started in the same moment gets the next one.
    line->setTag(getRewardTag(building->id, slot));
    line->setVisible(false);
    place(this, line, kAnchorBottom, building->display->getBuildingPositionWindowSpace(true));
    // Slots 0 to 3 wait 0.01, 0.76, 1.51 and 2.26 seconds, so that rewards given together rise one
    // after another.
    line->runAfter(static_cast<float>(slot) * kSecondsBetweenRewards + 0.01f,
                   {this, &GetResourceUILayer::selectorVisibleRewardAction});
}

// With every slot taken, the first has to make way.
int GetResourceUILayer::claimRewardSlot(int buildingId) {
    for (int slot = 0; slot < kRewardSlots; ++slot)
        if (!childByTag(getRewardTag(buildingId, slot)))
            return slot;
    // The first line goes even if it is still rising, and its successor in slot 0 appears after
    // only 0.01 seconds.
    removeChildByTag(getRewardTag(buildingId, 0));
    return 0;
}

void GetResourceUILayer::selectorVisibleRewardAction(Node* reward) {
    reward->setVisible(true);
    // Tagged, so that the rise can be carried along when the map moves.
    reward->runAction(moveBy(kRiseSeconds, {0, kRise}), reward->tag());
    // Fade and rise take the same 1.5 seconds; removing the line at the end is what frees its
    // slot.
    reward->runAction(sequence(FadeOut2::actionWithDuration(kRiseSeconds), removeTarget()));
}

void GetResourceUILayer::clearRewardAnimation(OM_BuildingOfCity* building) {
    // The condition also covers a null building, for which nothing is done. Lines still waiting to
    // appear are removed as well, since they carry their tags from the start.
    for (int slot = 0; building && slot < kRewardSlots; ++slot)
        removeChildByTag(getRewardTag(building->id, slot));
}
