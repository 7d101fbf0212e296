/*
 * Shows one category as a scrolling column, and changes category by dropping the whole scroll
 * layer and building a new one. The list holds the clipping window; its content is a single
 * category unit, which stacks a row for each listed quest and sets the title bar on top. A badge
 * refresh goes down the same tree, from list to unit to row, and changes one mark without a
 * rebuild, so the scroll position stays.
 */
#include "screens/quests/UI_NewQuestList.h"

#include "core/FontMetrics.h"
#include "model/OM_Country.h"
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "screens/quests/UI_NewQuestUnit.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

using List = UI_NewQuestList;
using Unit = UI_NewQuestCategoryUnit;

constexpr float kInset = 8;
constexpr float kRowMargin = 24;
constexpr float kTextInset = 44;
constexpr float kTitleInset = 4;
constexpr float kNameLeft = 28;
constexpr float kMarkRight = 20;

} // namespace

List* UI_NewQuestList::allocUI_NewQuestList(Size size, int category, Node* target) {
    return makeInit(&UI_NewQuestList::initUI_NewQuestList, size, category, target);
}

void UI_NewQuestList::initUI_NewQuestList(Size size, int category, Node* target) {
    size_ = size;
    target_ = target;
    setContentSize(size);
    // setPage works from size_, so the size must be stored by now.
    setPage(true, category);
}

// The content's top meets the window's top.
void UI_NewQuestList::setPage(bool /*first*/, int category) {
    // The inset is left free at the left, right and bottom, but not at the top: a list of 800 by
    // 400 gives a window 784 wide and 392 high from (8, 8), which ends at 400.
    const Rect view{kInset, kInset, size_.width - 2 * kInset, size_.height - kInset};
    OM_QuestHeader* quests =
        g_Country && category >= 0 && category < kQuestListCount ? g_Country->getQuestHeader(category) : nullptr;
    Node* content = makeNode({view.width, 0});
    if (quests) {
        Unit* unit = Unit::allocUI_NewQuestCategoryUnit(this, view.width, true, quests);
        place(content, unit, kAnchorBottom, {view.width / 2, 0});
        // The unit's height is known only once its rows are built. Without quests the content
        // keeps height 0 and the scroll layer is still made.
        content->setContentSize({view.width, heightOf(unit)});
    }
    scroll_ = ExClippingScrollLayer::addList(this, content, view, TouchPriority::ScrollList);
    callIf(scroll_, &Node::setZOrder, 1);
}

void UI_NewQuestList::refresh(int category) {
    // setPage overwrites scroll_, so the old layer has to leave first; otherwise it would stay on
    // screen under the new one with nothing pointing to it.
    if (scroll_)
        scroll_->removeFromParent();
    setPage(false, category);
}

void UI_NewQuestList::refreshNewQuestBadge(int category, int questId) {
    if (!scroll_)
        return;
    // The unit lies two levels down, under the scroll layer's content. When another category is on
    // show no unit matches and nothing happens; the row is built with the right mark when its
    // category is opened.
    for (Node* content : scroll_->children())
        for (Node* child : content->children())
            if (auto* unit = dynamic_cast<Unit*>(child); unit && unit->getCategoryIndex() == category)
                return unit->refreshNewQuestBadge(questId);
}

int UI_NewQuestList::getScrollLayerTouchPriority() const {
    // Rows ask for this while setPage is still building them. On the first page there is no scroll
    // layer yet, so the fallback is the same priority that addList is about to be given.
    return scroll_ ? scroll_->getScrollLayerTouchPriority() : TouchPriority::ScrollList;
}

void UI_NewQuestList::moveClippingRect(Point offset) {
    callIf(scroll_, &ExClippingScrollLayer::moveClippingRect, offset);
}

// --- A category's quests ---

Unit* UI_NewQuestCategoryUnit::allocUI_NewQuestCategoryUnit(UI_NewQuestList* target, double width, bool /*flag*/,
                                                            OM_QuestHeader* list) {
    return makeInit(&UI_NewQuestCategoryUnit::initUI_NewQuestCategoryUnit, target, width, list);
}

void UI_NewQuestCategoryUnit::initUI_NewQuestCategoryUnit(UI_NewQuestList* target, double width, OM_QuestHeader* list) {
    list_ = list;
    target_ = target;
    const float w = static_cast<float>(width);
    // The rows come first because the height they reach is where the title bar begins.
    const float rows = static_cast<float>(addQuestInfo(0, kRowMargin, width, width - kTextInset));

    const Size bar = UI_Common::addHorizonStretchingBox(this, "ui_quest_category_2", w - 2 * kTitleInset, {},
                                                        kAnchorBottomLeft, {kTitleInset, rows});
    const float middle = rows + bar.height / 2;
    if (list && list->getCompletedQuestCount() >= 1)
        UI_NewQuestUnit::addCompletedMark(this, kAnchorRight, {w - kMarkRight, middle});
    UI_Common::addLabel(this, list ? list->getQuestCategoryName() : std::string(), kAnchorLeft, {kNameLeft, middle},
                        {.size = 20});
    setContentSize({w, rows + bar.height});
}

// The list's first quest lies lowest and its last just under the title.
double UI_NewQuestCategoryUnit::addQuestInfo(double y, double margin, double width, double textWidth) {
    OM_QuestHeader* list = list_.get();
    // Without a header the height comes back unchanged, so the title bar lies at the bottom.
    if (!list)
        return y;
    const int category = getCategoryIndex();
    for (OM_Quest& quest : *list) {
        if (!quest.isListed())
            continue;
        auto* row = UI_NewQuestUnit::allocUI_NewQuestUnit(target_.get(), margin, width, textWidth, &quest, category);
        place(this, row, kAnchorBottom, {static_cast<float>(width / 2), static_cast<float>(y)});
        // Only a listed quest moves the height on, so skipped ones leave no hole. Three rows 70
        // high start at 0, 70 and 140, and 210 is returned for the title.
        y += heightOf(row);
    }
    return y;
}

void UI_NewQuestCategoryUnit::refreshNewQuestBadge(int questId) {
    for (Node* child : children())
        if (auto* row = dynamic_cast<UI_NewQuestUnit*>(child); row && row->getQuestID() == questId)
            return row->refreshNewQuestBadge();
}

int UI_NewQuestCategoryUnit::getCategoryIndex() const {
    return list_ ? list_->listIndex : 0;
}
