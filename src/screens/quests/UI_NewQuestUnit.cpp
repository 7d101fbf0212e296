/*
 * Draws one row of the quest list and passes its two buttons on, Detail to showQuestDetail and
 * Claim to sendQuestReward. The row is laid out from the right: Detail, then Claim for a completed
 * quest, then a box with the reward hint. Claim and the hint box take their width off nameWidth
 * when they are added, and the name gets what is left. The left edge holds one mark at most,
 * completed or new; the helpers that add these marks also serve the category bar and the title of
 * a category.
 */
#include "screens/quests/UI_NewQuestUnit.h"

#include "core/FontMetrics.h"
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "screens/quests/QuestDoor.h"
#include "screens/quests/UI_NewQuestList.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/QuestColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/layout/Layout.h"

#include <cmath>

namespace {

using Unit = UI_NewQuestUnit;

constexpr float kBackgroundBottom = 4;
constexpr float kCentreRaise = 6;
constexpr float kTextLeft = 40;
constexpr float kDetailWidth = 114;
constexpr float kClaimWidth = 156;
constexpr float kButtonRight = 24;
constexpr float kGap = 4;
constexpr float kNameRight = 28;
constexpr float kIconScale = 0.5f;
constexpr int kDailyCategory = 1;
constexpr int kAchievementPlatform = 2;
constexpr int kFirstLandKey = 61;
constexpr int kLastLandKey = 65;
constexpr int kRewardCount = 4;

struct RewardHint {
    RewardKind kind = RewardKind::None;
    int id = 0;
};

// A key to a new land is worth showing before anything; jewels come next; the last rewards are looked at first.
RewardHint rewardHintOf(const OM_Quest& quest) {
    const Row design = baseTable().getBaseQuestInfo(&quest);
    if (!design)
        return {};
    // A reward takes three columns, starting with its kind and its id, so the last of four starts
    // nine columns after Reward0. Daily quests and missions have their own Reward0.
    const int last =
        (quest.daily ? int{DailyQuestCol::Reward0} : int{MissionQuestCol::Reward0}) + (kRewardCount - 1) * 3;
    RewardHint hint;
    // Goes from the last reward to the first. A land key ends the search at once, while jewels are
    // only remembered, as a key may still follow: jewels in reward 3 and key 62 in reward 0 give
    // the key. With neither, the kind stays None and the row shows no box.
    for (int kind = last; kind >= last - (kRewardCount - 1) * 3; kind -= 3) {
        const auto reward = static_cast<RewardKind>(design.getInt(kind));
        const int id = design.getInt(kind + 1);
        if (reward == RewardKind::Item && id >= kFirstLandKey && id <= kLastLandKey)
            return {RewardKind::Item, id};
        if (reward == RewardKind::Jewels)
            hint = {RewardKind::Jewels, id};
    }
    return hint;
}

} // namespace

Unit* UI_NewQuestUnit::allocUI_NewQuestUnit(UI_NewQuestList* target, double /*margin*/, double width,
                                            double /*textWidth*/, OM_Quest* quest, int category) {
    return makeInit(&UI_NewQuestUnit::initUI_NewQuestUnit, target, width, quest, category);
}

void UI_NewQuestUnit::initUI_NewQuestUnit(UI_NewQuestList* target, double width, OM_Quest* quest, int category) {
    quest_ = quest;
    target_ = target;
    category_ = category;
    const float w = static_cast<float>(width);

    Node* background = makeNode();
    const Size box = UI_Common::addHorizonStretchingBox(background, "ui_smallsize_contents_BG", w);
    background->setContentSize(box);
    place(this, background, kAnchorBottomLeft, {0, kBackgroundBottom});
    // The background is itself raised by 4, so its centre lies at half its height plus 4, and the
    // row's contents stand 2 above that.
    const float middle = box.height / 2 + kCentreRaise;
    // The buttons share the scroll layer's touch priority, asked from the list.
    const int priority = target ? target->getScrollLayerTouchPriority() : TouchPriority::ScrollList;

    detailButton_ = UI_Common::addNewButton(this, "tButtonTextDetail", ButtonLook::Small, kDetailWidth,
                                            {this, &Unit::selectorDetail}, kAnchorRight, {w - kButtonRight, middle},
                                            {.fontSize = 18, .priority = priority});
    const float detailLeft = detailButton_ ? leftOf(detailButton_) : w - kButtonRight;
    // In a row 800 wide with a Detail button of 114, the button's left edge is at 800 - 24 - 114 =
    // 662 and the name gets 662 - 4 - 40 - 28 = 590. A Claim button 156 wide brings that down to
    // 430.
    float nameWidth = detailLeft - kGap - kTextLeft - kNameRight;

    // Completed goes before unread: a completed quest shows its own mark even if its detail was
    // never opened.
    if (quest && quest->completed) {
        if (UI_Button* claim = UI_Common::addNewButton(this, "tButtonTextClaim", ButtonLook::Small, kClaimWidth,
                                                       {this, &Unit::selectorClaim}, kAnchorRight, {detailLeft, middle},
                                                       {.fontSize = 18, .priority = priority}))
            nameWidth -= widthOf(claim) + kGap;
        addCompletedMark(this, kAnchorRight, {kTextLeft, middle});
    } else if (quest && !quest->detailRead) {
        newMark_ = addNewQuestMark(this, kAnchorRight, {kTextLeft, middle});
    }

    if (quest) {
        if (const RewardHint hint = rewardHintOf(*quest); hint.kind != RewardKind::None) {
            // The box's right edge follows from the width still left for the name. In the row
            // above without Claim it is 40 + 590 + 28 = 658, kGap short of Detail.
            if (Sprite* rewardBox = addSprite(this, "ui_quest_rewardbox.png", kAnchorRight,
                                              {kTextLeft + nameWidth + kNameRight, middle}, 1)) {
                const Point centre = rewardBox->contentSize().at(kAnchorCentre);
                if (hint.kind == RewardKind::Item)
                    UI_EquipmentCommon::addItemIcon(rewardBox, hint.id, kAnchorCentre, centre, kIconScale);
                else
                    UI_Common::addResourceIcon(rewardBox, Resource::Jewel, kAnchorCentre, centre, kIconScale);
                nameWidth -= widthOf(rewardBox) + kGap;
            }
        }
        ExLabelTTF* name = UI_Common::addLabel(this, quest->getQuestName(), kAnchorLeft, {kTextLeft, middle},
                                               {.size = 18,
                                                .width = std::max(nameWidth, 1.0f),
                                                .height = static_cast<float>(g_nFontHeight_18),
                                                .shrinkToFit = true});
        // The lookup goes by mission type, which daily quests are not asked for. The label must
        // exist because the icon stands at its right edge.
        if (category != kDailyCategory && name) {
            const int type = baseTable().getBaseMissionQuestValue(quest->id, MissionQuestCol::MissionType);
            if (baseTable().getBaseAchievementID(kAchievementPlatform, type))
                addSprite(this, "icon_googleplus_small.png", kAnchorLeft, {rightOf(name) + kGap, middle}, 1);
        }
    }
    // The margin under the background is repeated above it, so two rows stacked by their heights
    // show a gap of 8 between their boxes.
    setContentSize({box.width, box.height + 2 * kBackgroundBottom});
}

void UI_NewQuestUnit::selectorDetail() {
    showQuestDetail(quest_.get(), category_);
}

void UI_NewQuestUnit::selectorClaim() {
    sendQuestReward(quest_.get());
}

void UI_NewQuestUnit::refreshNewQuestBadge() {
    // newMark_ exists only if the quest was unread and not completed when the row was built. This
    // can hide that mark or show it again, but it adds none to a row built without it.
    if (quest_ && newMark_)
        newMark_->setVisible(!quest_->detailRead);
}

int UI_NewQuestUnit::getQuestID() const {
    // -1 stands for a row without a quest.
    return quest_ ? quest_->id : -1;
}

Sprite* UI_NewQuestUnit::addNewQuestMark(Node* parent, Point anchor, Point position) {
    return addScaledSprite(parent, "ui_basic_quickBtn_Mail_New.png", 0.8f, anchor, position, 1);
}

Size UI_NewQuestUnit::addCompletedMark(Node* parent, Point anchor, Point position) {
    const Sprite* mark = addSprite(parent, kCompletedMark, anchor, position, 1);
    // Without the picture the size is empty, so a caller can use the result without a check.
    return mark ? mark->contentSize() : Size();
}
