/*
 * Lays out the row of category icons and keeps what stands on them up to date. The parts that are
 * looked up again later get a tag made of a base and the category's index, so refresh finds them
 * by number and needs no pointer to each. A tap changes nothing here by itself: it reports the
 * category to the popup, which calls refresh back, and that moves the focus frame and reads the
 * counts and marks anew from the country's quest headers.
 */
#include "screens/quests/UI_NewQuestCategory.h"

#include "core/Format.h"
#include "model/OM_Country.h"
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "screens/quests/UI_FullPopupNewQuest.h"
#include "screens/quests/UI_NewQuestUnit.h"
#include "widgets/UI_Common.h"

namespace {

using Bar = UI_NewQuestCategory;

// The bases lie 1000 apart, so adding an index from 0 to 5 can't run into the next base: the count
// of category 3 is 4003, its completed mark 5003.
enum Tag { IconFrame = 3000, Count = 4000, CompletedMark = 5000, NewMark = 6000 };
constexpr int kDailyCategory = 1; // daily quests are always read
constexpr float kIconGap = 3;
constexpr float kBarWidth = 886;
constexpr Size kCountBox{30, 20};
constexpr float kCountInset = 6;

const OM_QuestHeader* questList(int category) {
    // Null covers both a missing country and an index out of range; the three helpers below then
    // answer 0 or false.
    return g_Country && category >= 0 && category < Bar::kCategoryCount ? g_Country->getQuestHeader(category) : nullptr;
}

int shownCount(int category) {
    const OM_QuestHeader* list = questList(category);
    return list ? list->getOpenedQuestCount() : 0;
}

bool hasRewardWaiting(int category) {
    const OM_QuestHeader* list = questList(category);
    return list && list->getCompletedQuestCount() >= 1;
}

bool hasUnread(int category) {
    const OM_QuestHeader* list = questList(category);
    return list && list->isExistUnreadDetail();
}

} // namespace

Bar* UI_NewQuestCategory::allocUI_NewQuestCategory(UI_FullPopupNewQuest* popup) {
    return makeInit(&UI_NewQuestCategory::initUI_NewQuestCategory, popup);
}

void UI_NewQuestCategory::initUI_NewQuestCategory(UI_FullPopupNewQuest* popup) {
    popup_ = popup;
    Node* icons = makeNode();
    icons_ = icons;
    float x = 0;
    float height = 0;
    for (int i = 0; i < kCategoryCount; ++i) {
        Sprite* frame = Sprite::fromFrame("ui_iconBox_contentsSelect_Btn.png");
        if (!frame)
            return;
        const Size size = frame->contentSize();
        const Point middle{x + size.width / 2, size.height / 2};
        height = size.height;
        place(icons, frame, kAnchorCentre, middle)->setTag(IconFrame + i);
        Sprite* box = addSprite(icons, "ui_Full_inven_itemBox.png", kAnchorCentre, middle, 1);
        // One focus frame serves all icons. It is made with the first and moved by
        // resetFocusSprite.
        if (i == 0)
            focus_ = addSprite(icons, "ui_iconBox_contentsSelect_Btn_sel.png", kAnchorCentre, middle, 2);
        // The box's top left corner: y grows upwards, so half the height is added and half the
        // width taken away. A box of 80 by 80 around (50, 50) gives (10, 90).
        const Point boxCorner = middle - Point(widthOf(box) / 2, -heightOf(box) / 2);
        if (Sprite* mark = addSprite(icons, UI_NewQuestUnit::kCompletedMark, kAnchorTopRight,
                                     boxCorner + Point(widthOf(box), 0), 3))
            mark->setTag(CompletedMark + i);
        // The daily category gets no such mark, so the lookups by NewMark + 1 find nothing there
        // and pass over it.
        if (i != kDailyCategory) {
            if (Sprite* mark = UI_NewQuestUnit::addNewQuestMark(icons, kAnchorTopLeft, boxCorner)) {
                mark->setTag(NewMark + i);
                mark->setZOrder(3);
            }
        }
        // The tap area carries the bare index, which selectorChangeCategory reads from its sender.
        UI_Common::addTapArea(frame, {this, &Bar::selectorChangeCategory}, {.tag = i});
        addSprite(icons, formatText("ui_quest_category_icon_%d.png", i), kAnchorCentre, middle, 1);

        const Point lowerRight = middle + Point(widthOf(box) / 2 - kCountInset, -heightOf(box) / 2 + kCountInset);
        Sprite* black = UI_Common::addBlackBoxWithWidth(icons, kCountBox, kOpaque, kAnchorBottomRight, lowerRight, 1);
        const Point countMiddle =
            black ? Point(leftOf(black) + widthOf(black) / 2, bottomOf(black) + heightOf(black) / 2) : lowerRight;
        if (Node* count = UI_Common::addNumberWithValue(icons, shownCount(i), kAnchorCentre, countMiddle)) {
            count->setTag(Count + i);
            count->setZOrder(2);
        }
        x += size.width + kIconGap;
    }
    // The loop adds a gap after the last icon too, and it is taken off again: six icons 100 wide
    // give 6 * 103 - 3 = 615.
    icons->setContentSize({x - kIconGap, height});
    setContentSize({kBarWidth, height});
    place(this, icons, kAnchorBottom, {kBarWidth / 2, 0});
    // The marks were added whatever the quests' state, and refresh now shows or hides them. It
    // sees no change of category here and so leaves the focus frame alone, which is why that is
    // placed separately.
    refresh(selected_);
    resetFocusSprite();
}

void UI_NewQuestCategory::selectorChangeCategory(Node* sender) {
    callIf(popup_, &UI_FullPopupNewQuest::refresh, tagOf(sender));
}

void UI_NewQuestCategory::refresh(int category) {
    if (category != selected_) {
        selected_ = category;
        resetFocusSprite();
    }
    Node* icons = icons_.get();
    if (!icons)
        return;
    for (int i = 0; i < kCategoryCount; ++i) {
        if (auto* count = icons->childByTag<AtlasLabel>(Count + i))
            count->setText(formatText("%d", shownCount(i)));
        if (Node* mark = icons->childByTag(CompletedMark + i))
            mark->setVisible(hasRewardWaiting(i));
        if (Node* mark = icons->childByTag(NewMark + i))
            mark->setVisible(hasUnread(i));
    }
}

void UI_NewQuestCategory::refreshNewQuestBadge(int category) {
    if (Node* mark = icons_ ? icons_->childByTag(NewMark + category) : nullptr)
        mark->setVisible(category >= 0 && category < kCategoryCount && hasUnread(category));
}

void UI_NewQuestCategory::resetFocusSprite() {
    Node* frame = icons_ ? icons_->childByTag(IconFrame + selected_) : nullptr;
    // Copying the position is enough because both sprites are children of icons_ and anchored at
    // their centres.
    if (focus_ && frame)
        focus_->setPosition(frame->position());
}
