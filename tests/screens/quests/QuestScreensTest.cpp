// The quest popup's marks and buttons for quests in each state, and a quest detail's hints.
#include "core/Texts.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/local/Histories.h"
#include "model/quests/OM_Quest.h"
#include "scene/GameScene.h"
#include "screens/quests/UI_FullPopupNewQuest.h"
#include "screens/quests/UI_NewQuestCategory.h"
#include "screens/quests/UI_NewQuestUnit.h"
#include "screens/quests/UI_QuestDetailPopup.h"
#include "widgets/UI_Common.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

using testing::IsEmpty;

namespace {

constexpr int kCastleTwo = 6;    // met by a new kingdom's castle
constexpr int kCastleThree = 16; // not yet
constexpr int kDailyList = 1;
constexpr const char* kNewMark = "ui_basic_quickBtn_Mail_New.png";

// A visible node under a hidden parent is not drawn, so every ancestor up to the root has to be
// visible as well.
bool isShown(const Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible())
            return false;
    return true;
}

// Names come in the order the tree is walked, one for each shown sprite. Repeats are kept, which
// lets a caller count how often a mark appears.
std::vector<std::string> shownPictures(const Node* root) {
    std::vector<std::string> names;
    for (Node* node : root->descendants())
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && isShown(sprite) && !sprite->pictureName().empty())
            names.push_back(sprite->pictureName());
    return names;
}

std::vector<std::string> shownTexts(const Node* root) {
    std::vector<std::string> texts;
    for (Node* node : root->descendants())
        if (auto* label = dynamic_cast<TextLabel*>(node); label && isShown(label))
            texts.push_back(label->text());
    return texts;
}

// Enters the city before each test, because the helpers reach the quests through g_Country and
// open the popup through g_GameScene.
class QuestScreens : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    // The id must be one the guide list holds. ASSERT_TRUE cannot be used in a function that
    // returns a value, so the expectation only records the id before the reference is taken.
    static OM_Quest& mission(int id) {
        OM_Quest* quest = g_Country->getQuestHeader(kGuideQuestList)->getQuest(id);
        EXPECT_TRUE(quest) << id;
        return *quest;
    }
    // Gives null when the full popup now open is of another class, which is why callers assert on
    // the result.
    static UI_FullPopupNewQuest* openPopup() {
        g_GameScene->selectorMenu_MyCity_Quest();
        return dynamic_cast<UI_FullPopupNewQuest*>(g_GameScene->getUIFullPopup());
    }
    // Gives null when the popup has no row for the quest. The row belongs to the popup, so look it
    // up again after a step that may rebuild the rows.
    static const UI_NewQuestUnit* rowOf(const Node* popup, int questId) {
        for (Node* node : popup->descendants())
            if (auto* row = dynamic_cast<UI_NewQuestUnit*>(node); row && row->getQuestID() == questId)
                return row;
        return nullptr;
    }

    HeadlessGame game;
};

TEST_F(QuestScreens, AGuideRowShowsItsIconsAndTextsLineByLineAndLeavesOutWhatItCannotShow) {
    // The icons' pictures have to be loaded before the row is made, and they are released only
    // after the last check that uses them.
    UI_Common::loadPlist("iconForQuest.json");
    // Semicolons part the pieces. I<3> gives a picture, T<Go north> a text despite the spaces
    // around it, and LF starts the second line. The icons 0 and 99, the plain word and the
    // unclosed text give nothing.
    const Node* row = UI_QuestDetailPopup::makeGuideRow("I<3>; T<Go north> ;LF;I<0>;I<99>;junk;T<unclosed");
    ASSERT_TRUE(row);
    EXPECT_THAT(shownPictures(row), testing::ElementsAre("iconForQuest_3.png"));
    EXPECT_THAT(shownTexts(row), testing::ElementsAre("Go north"));
    EXPECT_FLOAT_EQ(row->contentHeight(), 80) << "two lines, the second one empty";
    // When no piece can be shown the result is null, not an empty row.
    EXPECT_EQ(UI_QuestDetailPopup::makeGuideRow("I<0>;plain words"), nullptr);
    UI_Common::freePlist("iconForQuest.json");
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A quest whose reward waits is claimed from its row and never marked new; the daily quests never are.
TEST_F(QuestScreens, ARowShowsClaimForAMetQuestAndTheNewMarkOnlyForAnUnreadOpenOne) {
    // Both quests are made unread before the popup opens, so a missing mark on the met one comes
    // from its state and not from having been read.
    mission(kCastleTwo).detailRead = false;
    mission(kCastleThree).detailRead = false;
    for (OM_Quest& daily : *g_Country->getQuestHeader(kDailyList))
        daily.detailRead = false;
    UI_FullPopupNewQuest* popup = openPopup();
    ASSERT_TRUE(popup);
    game.wait(0.5);

    const UI_NewQuestUnit* met = rowOf(popup, kCastleTwo);
    const UI_NewQuestUnit* open = rowOf(popup, kCastleThree);
    ASSERT_TRUE(met && open);
    EXPECT_THAT(shownTexts(met), testing::Contains("Claim"));
    EXPECT_THAT(shownPictures(met), testing::Not(testing::Contains(kNewMark)));
    EXPECT_THAT(shownTexts(open), testing::Not(testing::Contains("Claim")));
    EXPECT_THAT(shownPictures(open), testing::Contains(kNewMark));

    popup->refresh(kDailyList);
    const UI_NewQuestCategory* bar = nullptr;
    // Keeps the first category bar found; once it is set, later nodes are passed over.
    for (Node* node : popup->descendants())
        bar = bar ? bar : dynamic_cast<UI_NewQuestCategory*>(node);
    ASSERT_TRUE(bar);
    int newMarks = 0;
    for (const std::string& name : shownPictures(bar))
        newMarks += name == kNewMark;
    EXPECT_EQ(newMarks, 1) << "the guide's category, for its unread quest, and never the daily one";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(QuestScreens, ReadingADetailClearsItsMarksOnce) {
    OM_Quest& quest = mission(kCastleThree);
    quest.detailRead = false;
    UI_FullPopupNewQuest* popup = openPopup();
    ASSERT_TRUE(popup);
    game.wait(0.5);
    // The mark must be there beforehand, or its absence after the reading would prove nothing.
    ASSERT_THAT(shownPictures(rowOf(popup, kCastleThree)), testing::Contains(kNewMark));

    g_GameScene->showQuestDetail(&quest, kGuideQuestList);
    game.wait(0.5);
    EXPECT_TRUE(quest.detailRead);
    // Reading is noted in two places, the quest's record and the saved history, and both are
    // checked.
    EXPECT_TRUE(isExistReadDetailSave(kCastleThree));
    EXPECT_THAT(shownPictures(rowOf(popup, kCastleThree)), testing::Not(testing::Contains(kNewMark)));

    // A detail that is not open shows nothing, and the one before it is closed all the same.
    quest.status = QuestStatus::Cleared;
    g_GameScene->showQuestDetail(&quest, kGuideQuestList);
    game.wait(0.5);
    // Every node is checked, so neither the earlier detail nor a new one may remain.
    for (Node* node : director().runningScene()->descendants())
        EXPECT_FALSE(dynamic_cast<UI_QuestDetailPopup*>(node));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The answer to a daily quest's progress replaces the records: an open detail follows its quest to the new record,
// whose claim then still reaches the realm, and closes when the quest is no longer among them.
TEST_F(QuestScreens, ADetailFollowsItsDailyQuestWhenTheListIsReplaced) {
    // Searches the running scene on each call, since a popup found earlier may have been replaced
    // in the meantime.
    const auto shownDetail = [] {
        UI_QuestDetailPopup* shown = nullptr;
        for (Node* node : director().runningScene()->descendants())
            shown = shown ? shown : dynamic_cast<UI_QuestDetailPopup*>(node);
        return shown;
    };
    OM_QuestHeader* daily = g_Country->getQuestHeader(kDailyList);
    ASSERT_TRUE(daily && daily->count() > 0);
    // The id is copied because the record it comes from is destroyed when the answer arrives.
    const int id = daily->at(0)->id;
    g_GameScene->showQuestDetail(daily->at(0), kDailyList);
    game.wait(0.5);
    ASSERT_TRUE(shownDetail());
    // Weak references turn false once their objects are gone, so the test can ask about the old
    // popup and record without touching freed memory.
    const Weak<UI_QuestDetailPopup> before = shownDetail();
    const Weak<OM_Quest> record = daily->at(0);

    SFSArray progress;
    progress.add(SFSArray{Int(id), Int(0)});
    g_GameScene->sendQuestAchievement(progress, {});
    game.play("until-sent quest.daily.achieve\nwait 1");
    ASSERT_TRUE(shownDetail());
    EXPECT_FALSE(record) << "the answer replaced the records";
    EXPECT_FALSE(before) << "made anew from the new record";
    EXPECT_EQ(shownDetail()->getQuestID(), id);
    EXPECT_NE(g_Country->getDailyQuest(id), nullptr);

    // The list is emptied by hand, with no request, so the refresh finds no quest with the
    // detail's id and has to close it.
    g_Country->getQuestHeader(kDailyList)->freeList();
    g_GameScene->refreshQuestDetailForReplacedDailyQuests();
    game.wait(0.5);
    EXPECT_FALSE(shownDetail()) << "the quest is gone";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

} // namespace

namespace {

// Builds the game at the surface size given as the parameter. Unlike the fixture above it does not
// enter the city, so the test does that itself.
class CompletedQuestDetail : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game{{.size = GetParam()}};
};

// The whole of a picture that a stretch box draws in pieces.
Rect worldBoxOfPicture(const Node* root, std::string_view name) {
    // Kept empty until a piece is found: starting from a zero rectangle would stretch the result
    // to the origin.
    std::optional<Rect> whole;
    for (Node* node : root->descendants())
        if (auto* sprite = dynamic_cast<Sprite*>(node);
            sprite && isShown(sprite) && sprite->pictureName().starts_with(name)) {
            const Rect piece = sprite->worldBox();
            if (!whole)
                whole = piece;
            // Pieces spanning 10 to 20 and 20 to 50 join to a left edge of 10 and a width of 50 -
            // 10 = 40. The first piece is joined with itself and stays as it is.
            const float left = std::min(whole->x, piece.x);
            const float bottom = std::min(whole->y, piece.y);
            whole = Rect(left, bottom, std::max(whole->right(), piece.right()) - left,
                         std::max(whole->top(), piece.top()) - bottom);
        }
    // With no piece found the box has no width, which the test checks before it measures anything.
    return whole.value_or(Rect());
}

const TextLabel* labelOf(const Node* root, const std::string& text) {
    for (Node* node : root->descendants())
        if (auto* label = dynamic_cast<TextLabel*>(node); label && isShown(label) && label->text() == text)
            return label;
    return nullptr;
}

} // namespace

// A met quest's detail shows its completed ribbon 8 from the frame's right edge at the title's height, and the close
// button, near the frame's top-right corner, keeps clear of it.
TEST_P(CompletedQuestDetail, ShowsItsRibbonAtTheFramesEdgeClearOfTheCloseButton) {
    game.play("enter-city");
    OM_Quest* quest = g_Country->getQuestHeader(kGuideQuestList)->getQuest(kCastleTwo);
    ASSERT_TRUE(quest && quest->completed);
    g_GameScene->showQuestDetail(quest, kGuideQuestList);
    game.wait(0.5);
    const Node* popup = nullptr;
    for (Node* node : director().runningScene()->descendants())
        if (dynamic_cast<UI_QuestDetailPopup*>(node))
            popup = node;
    ASSERT_TRUE(popup);
    const TextLabel* word = labelOf(popup, getStringForIPhone_DBFirst("tST_20141229_001"));
    const TextLabel* title = labelOf(popup, quest->getQuestName());
    ASSERT_TRUE(word && title);
    // The frame is reached by nesting: the word's parent, then that node's parent. A layer added
    // between them would move every measurement below to another node.
    const Node* frame = word->parent()->parent();
    const Rect frameBox = frame->worldBox();
    // World units for one unit of the frame's layout. A frame 400 wide drawn 800 wide gives 2, so
    // the ribbon's gap of 8 is expected to measure 16.
    const float unit = frameBox.width / frame->contentSize().width;

    const Rect ribbon = worldBoxOfPicture(popup, "ui_quest_completedRibbon");
    const Rect close = worldBoxOfPicture(popup, "ui_varyPop_closeBtn");
    ASSERT_GT(ribbon.width, 0);
    // A close button that was not found would have an empty box, and the check that the ribbon
    // keeps clear of it would mean nothing.
    ASSERT_GT(close.width, 0);
    EXPECT_NEAR(frameBox.right() - ribbon.right(), 8 * unit, 0.5);
    EXPECT_NEAR(ribbon.centre().y, title->worldBox().centre().y, 0.5);
    EXPECT_FALSE(ribbon.intersects(close)) << "the ribbon at " << ribbon.x << ", " << ribbon.y << " of " << ribbon.width
                                           << " meets the close button at " << close.x << ", " << close.y;
    EXPECT_TRUE(close.contains({frameBox.right(), frameBox.top()})) << "over the frame's corner";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// Runs the test on a wide 16:9 surface and on a 4:3 one, so the layout has to hold for both
// shapes.
INSTANTIATE_TEST_SUITE_P(Screens, CompletedQuestDetail,
                         testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));
