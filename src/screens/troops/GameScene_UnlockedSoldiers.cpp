// The soldier types that an upgrade has unlocked: their cards, three to a page, over the selected one's battle lines
// and stats.
#include "core/FontMetrics.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/OM_Country.h"
#include "scene/GameScene.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/shared/animation/FrameNodeAni.h"
#include "screens/troops/UI_TrainingSoldierInfoUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/RowList.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItem.h"

namespace {

// Pages and list indices are converted with this number throughout: index 4 lies on page 4 / 3 =
// 1, which shows indices 3 to 5.
constexpr int kSoldiersPerPage = 3;
constexpr float kCardGap = 60;
constexpr float kPortraitScale = 0.53f;
constexpr float kStatBoxWidth = 80;
constexpr int kUnlockedSoldierZ = 10;
constexpr Color3B kSelectedName = kWhite;
constexpr Color3B kOtherName{0x73, 0x73, 0x73};
constexpr Color3B kStatNameColour{0xFF, 0xE8, 0x68};
// Of the scouts only the scouting counts.
constexpr int kScoutType = 5;
// Taken from the soldier class to get the number of its sentence: a wizard of class 40 would give
// 40 - 36 = 4, and so the text ending in _004.
constexpr int kWizardTextBase = 36;
constexpr int kFlyerTextBase = 46;

struct StatColumn {
    std::string_view name;
    int column;
};
constexpr std::array<StatColumn, 7> kShownStats{{{"HP", SoldierCol::HP},
                                                 {"ATK", SoldierCol::ATK},
                                                 {"DEF", SoldierCol::DEF},
                                                 {"SPD", SoldierCol::SPD},
                                                 {"CAP", SoldierCol::CAP},
                                                 {"CRI", SoldierCol::CRI},
                                                 {"LDS", SoldierCol::LDS}}};

// Magic flyers and wizards have a sentence in place of their stats.
Node* makeStatRow(Row soldier) {
    Node* row = makeNode();
    const int soldierClass = soldier.getInt(SoldierCol::Class);
    // Flyers are asked about before wizards, and 0 means a soldier with ordinary stats, so neither
    // base may ever be 0.
    const int textBase = OM_BaseTable::isMagicFlySoldierClass(soldierClass) ? kFlyerTextBase
                         : OM_BaseTable::isWizardSoldierClass(soldierClass) ? kWizardTextBase
                                                                            : 0;
    if (textBase != 0) {
        const Node* label =
            UI_Common::addLabel(row, getStringForIPhone(formatText("tST_20140916_%03d", soldierClass - textBase)),
                                kAnchorBottomLeft, {}, {.size = 16});
        // The row takes the label's size because the node itself has none of its own.
        row->setContentSize(label->contentSize());
        return row;
    }

    float x = 0;
    float height = 0;
    // Adds one box to the right of the last, with its name on top. x and height are shared with
    // the code below: with boxes 80 wide the stats start at 0, 90, 180, and the height is that of
    // the tallest box with its name.
    const auto addStat = [&](const StatColumn& stat) {
        Node* box = UI_Common::makeHorizonBox("black_resource_result_smallsize", kStatBoxWidth, kMirrored);
        place(row, box, kAnchorBottomLeft, {x, 0});
        UI_Common::addNumberWithValue(box, soldier.getInt(stat.column), kAnchorCentre, box->contentSize().centre())
            ->setScale(0.9f);
        const Size name = UI_Common::addStatLabel(row, stat.name, kAnchorBottomLeft, {x, topOf(box)}, kStatNameColour);
        height = std::max(height, heightOf(box) + name.height);
        x += widthOf(box) + 10;
    };
    if (soldier.getByte(SoldierCol::Type) == kScoutType)
        addStat({"SCO", SoldierCol::SCO});
    else
        for (const StatColumn& stat : kShownStats)
            addStat(stat);
    // The width still holds the gap of 10 after the last box: seven boxes of 80 give 630.
    row->setContentSize({x, height});
    return row;
}

} // namespace

void GameScene::showUnlockedSoldierInfo(const SFSArray* soldierTypes) {
    showUnlockedSoldierInfo(RowList(Rows(soldierTypes)));
}

void GameScene::showUnlockedSoldierInfo(const RowList& soldierTypes) {
    // The page, the selection and the old list are cleared before the test, so a call without
    // soldiers leaves nothing over from the last upgrade.
    unlockedSoldierPage_ = 0;
    unlockedSoldierSelected_ = 0;
    unlockedSoldiers_.reset();
    if (!soldierTypes || !g_Country)
        return;
    // A copy is kept because turning pages and choosing cards read the rows long after this call
    // has returned.
    unlockedSoldiers_ = soldierTypes.copy();
    refrehUnlockedSoldierInfo();
    // In the new tutorial the message goes away by itself, without waiting for the player.
    if (g_bNewTutorial)
        runAfter(0.5f, {this, &GameScene::hideUnlockedSoldierInfo});
}

// The index counts over the whole list, not within the page. No list gives null; a row that is
// missing gives the bare background, so the caller can still measure and place it.
Node* GameScene::refreshStatInfoNodeForUnlockedSolder(int index) {
    if (!unlockedSoldiers_)
        return nullptr;
    Node* node = makeNode();
    const Sprite* left = addSprite(node, "ui_soldierUnlock_bg_opaque_left.png", kAnchorBottomLeft, {});
    // The layout goes on without the picture: the fallback gives a rowY of 120 + 8 = 128 and a
    // node of 800 by 384.
    const Size half = left ? left->contentSize() : Size{400, 120};
    // The right half is the left picture mirrored, set edge to edge with it.
    if (Sprite* right = addSprite(node, "ui_soldierUnlock_bg_opaque_left.png", kAnchorBottomLeft, {half.width, 0}))
        right->setFlippedX(true);
    const float rowY = half.height + 8;
    node->setContentSize({2 * half.width, 3 * rowY});

    const Row soldier = unlockedSoldiers_->getSFSArray(index);
    if (!soldier)
        return node;
    UI_TrainingSoldierInfoUnit::addAssignableToInfo(soldier, node, kAnchorLeft, {10, half.height / 2}, 16, 0.6f);
    place(node, makeStatRow(soldier), kAnchorBottomLeft, {10, rowY});
    return node;
}

void GameScene::refrehUnlockedSoldierInfo() {
    if (!unlockedSoldiers_)
        return;
    // The whole message is made anew, the old one going with its node.
    unlockedSoldierNode_.forget();
    const int count = unlockedSoldiers_->size();
    if (count == 0)
        return;

    Node* info = makeNode();
    Node* lower = refreshStatInfoNodeForUnlockedSolder(unlockedSoldierSelected_);
    place(info, lower, kAnchorBottomLeft, {});
    // Starts with the lower panel and grows if the cards turn out wider.
    float panelWidth = widthOf(lower);

    Node* cards = makeNode();
    ExMenu* menu = ExMenu::menuWithPriority(TouchPriority::Dialog);
    const float scale = static_cast<float>(gfScaleForTmxMap) * kPortraitScale;
    // The loop covers one page of the list: of 7 soldiers, page 0 shows 0 to 2, page 1 shows 3 to
    // 5 and page 2 only 6.
    float x = 0;
    for (int index = kSoldiersPerPage * unlockedSoldierPage_;
         index < count && index < kSoldiersPerPage * (unlockedSoldierPage_ + 1); ++index) {
        const Row soldier = unlockedSoldiers_->getSFSArray(index);
        const auto type = static_cast<uint8_t>(soldier.getByte(SoldierCol::Type));
        Sprite* portrait = Sprite::fromFile(getSoldierPortraitFileNameWithSoldierType(type));
        // A soldier without a portrait is left out and x stays put, so the next card closes the
        // gap.
        if (!portrait)
            continue;
        portrait->setScale(scale);
        place(cards, portrait, kAnchorBottomLeft, {x, 0});
        const Size card{widthOf(portrait), heightOf(portrait)};
        auto* item = ExMenuItem::itemWithTarget({this, &GameScene::selectorChangeSoldierForUnlockSoldier});
        // The tag is the index in the whole list, so a left-out card or a later page does not
        // shift what a touch selects. The item lies over the portrait with the same place and
        // size.
        item->setTag(index);
        item->setContentSize(card);
        place(menu, item, kAnchorBottomLeft, {x, 0});

        const bool selected = index == unlockedSoldierSelected_;
        Node* frame = UI_Common::makeVerticalBox(selected ? "card_bar_soldier_normal_sel" : "card_bar_soldier_normal",
                                                 card.height + 8);
        place(cards, frame, kAnchorCentre, {x + card.width / 2, card.height / 2}, 1);
        const Node* name = UI_Common::addLabel(cards, baseTable().getSoldierTypeText(type), kAnchorBottom,
                                               {x + card.width / 2, card.height + 8},
                                               {.size = 18,
                                                .colour = selected ? kSelectedName : kOtherName,
                                                .width = card.width + kCardGap - 8,
                                                .height = static_cast<float>(g_nFontHeight_18),
                                                .align = Align::Centre,
                                                .shrinkToFit = true});
        // Set again for each card, so the last one drawn decides the width, without the gap that x
        // gets next.
        cards->setContentSize({x + card.width, topOf(name)});
        x += card.width + kCardGap;
    }
    // The menu sits at the cards' own origin, since its items were placed with the portraits'
    // coordinates. Its order of 2 puts it above the frames at 1.
    place(cards, menu, kAnchorBottomLeft, {}, 2);
    panelWidth = std::max(panelWidth, cards->contentWidth());
    // The cards stand on the lower panel, centred over it, so a page of one or two stays in the
    // middle.
    place(info, cards, kAnchorBottom, {widthOf(lower) / 2, heightOf(lower)});

    // With 7 soldiers, page 0 has only the next arrow, as 3 < 7; page 1 has both, as 6 < 7; page 2
    // has only the previous one, as 9 is past the end. Up to three soldiers need no arrows.
    if (count > kSoldiersPerPage) {
        const float middle = bottomOf(cards) + heightOf(cards) / 2;
        if (unlockedSoldierPage_ > 0)
            UI_Common::addButton(info, "ui_Btn_soldierUnlock_arrow",
                                 {this, &GameScene::selectorPreviousPageForUnlockSoldier}, kAnchorRight, {-16, middle},
                                 {.priority = TouchPriority::Dialog});
        if (kSoldiersPerPage * (unlockedSoldierPage_ + 1) < count)
            if (UI_Button* next = UI_Common::addButton(
                    info, "ui_Btn_soldierUnlock_arrow", {this, &GameScene::selectorNextPageForUnlockSoldier},
                    kAnchorLeft, {widthOf(lower) + 16, middle}, {.priority = TouchPriority::Dialog}))
                next->setFlipX(true);
    }

    // Placed from the cards' edges, so it has to come after they have their final size and place.
    const Node* title = addNewPopupTitle(getStringForIPhone_DBFirst("tST_20150921_001"), info, kAnchorBottom,
                                         {leftOf(cards) + widthOf(cards) / 2, topOf(cards) + 8});
    info->setContentSize({panelWidth, topOf(title) - 10});
    showAnimationMessageWithNode(info, kUnlockedSoldierZ, TouchPriority::Dialog,
                                 {this, &GameScene::hideUnlockedSoldierInfoForMenu});
    unlockedSoldierNode_.adopt(info);
    // Asked for only after the message is shown, since the frame belongs to that message; without
    // one there is no animation.
    if (ExNode_ForClip* frame = getAnimationMessageFrame(animationMessage_.get()))
        showFrameNodeAni(frame);
}

// The one way to change the selection, for cards and arrows alike. An index outside the list or
// the one already selected changes nothing, so callers need not check their own.
void GameScene::selectUnlockedSoldier(int index) {
    if (!unlockedSoldiers_ || index < 0 || index >= unlockedSoldiers_->size() || index == unlockedSoldierSelected_)
        return;
    unlockedSoldierSelected_ = index;
    // The page follows from the selection, so the selected card is always on the page shown.
    unlockedSoldierPage_ = index / kSoldiersPerPage;
    // Registered as an action rather than called here, because the rebuilding throws away the node
    // that holds the button just pressed.
    registOnceAction(this, {this, &GameScene::refrehUnlockedSoldierInfo});
}

void GameScene::selectorPreviousPageForUnlockSoldier() {
    // Selects the first card of the page before: from page 2 that is (2 - 1) * 3 = 3. From page 0
    // it would be -3, which selectUnlockedSoldier turns down.
    selectUnlockedSoldier((unlockedSoldierPage_ - 1) * kSoldiersPerPage);
}

void GameScene::selectorNextPageForUnlockSoldier() {
    // From page 0 this is index 3, the next page's first card; past the last page the index leaves
    // the list and nothing happens.
    selectUnlockedSoldier((unlockedSoldierPage_ + 1) * kSoldiersPerPage);
}

void GameScene::selectorChangeSoldierForUnlockSoldier(Node* sender) {
    selectUnlockedSoldier(tagOf(sender));
}

void GameScene::hideUnlockedSoldierInfo() {
    // With the list gone, a refresh that is still registered stops at its first test and does not
    // bring the message back.
    unlockedSoldiers_.reset();
    unlockedSoldierNode_.forget();
    hideAnimationMessageForGameScene();
    if (!g_bNewTutorial) {
        // The flag is raised before the check that follows it, and neither happens while the new
        // tutorial is running.
        g_bCheckStartNewTutorial = true;
        checkStartNewTutorial(true, false);
    }
}

void GameScene::hideUnlockedSoldierInfoForMenu() {
    hideUnlockedSoldierInfo();
}
