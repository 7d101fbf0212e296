/*
 * Shows one quest in a dialog: picture and title row at the top of the frame, Claim at the bottom,
 * and between them a scrolling box with progress, rewards, guide hints and description. All of it
 * is built once, when the popup is made, from the quest and the design tables; opening it also
 * marks the quest as read. Sections are stacked upwards by their heights, and a builder returns
 * null for a section that has nothing to show. Pointers to the frame and the buttons are kept for
 * the entry animation and for the tutorial, which asks where its focus should go.
 */
#include "screens/quests/UI_QuestDetailPopup.h"

#include "core/Assert.h"
#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/local/Histories.h"
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "screens/quests/QuestDoor.h"
#include "screens/shared/TutorialSupport.h"
#include "screens/shared/animation/FrameNodeAni.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/QuestColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/WidgetListener.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/sprites/Gauge.h"

#include <algorithm>
#include <cmath>

namespace {

using Popup = UI_QuestDetailPopup;

constexpr float kContentWidth = 640;
constexpr float kContentHeight = 450;
constexpr float kFrameHeight = 554; // the content, the title row above it and the claim button below it
constexpr float kClipInset = 8;
constexpr float kMargin = 8;
constexpr float kPictureOverlap = 24;
constexpr float kTitleBand = 28;
constexpr float kClaimWidth = 220;
constexpr float kClaimBottom = 20;
constexpr float kRibbonInset = 8;
constexpr float kCloseButtonScale = 0.85f;
// How far the close button reaches in over the frame's right edge: less than the ribbon's inset.
constexpr float kCloseButtonOverlap = 4;
// The tutorials' focus code of Claim.
constexpr std::string_view kClaimFocus = "F23";
constexpr float kRewardTextOffset = 46;
constexpr float kRewardIconHeight = 30;
constexpr float kRewardGap = 8;
constexpr float kRewardBoxMinHeight = 98;
constexpr float kGuideItemGap = 8;
constexpr float kGuideLineHeight = 40;
constexpr float kSectionGap = 12;
constexpr float kPopInSeconds = 0.3f;
constexpr int kRewardClickHelp = 44;
constexpr int kJewelHelpText = 50004;
constexpr int kRewardCount = 4;
constexpr Color3B kTitleColour{255, 232, 104};
constexpr Color3B kHiddenColour{92, 101, 112};

// The rewards of a design row, the highest columns first.
struct RewardColumns {
    int first = 0; // the kind of the lowest triple
};

RewardColumns rewardColumnsOf(const OM_Quest& quest) {
    // Daily quests and missions are read from different rows, whose rewards begin at different
    // columns.
    return {quest.daily ? int{DailyQuestCol::Reward0} : int{MissionQuestCol::Reward0}};
}

struct RewardHelp {
    HelpTopic topic = HelpTopic::Resource;
    int tag = 0;
};

// Picks the help behind a reward line. Soldiers and items are explained by their own id, jewels by
// one fixed text whatever their id, and other kinds count as a resource.
RewardHelp helpFor(int type, int id) {
    switch (static_cast<RewardKind>(type)) {
    case RewardKind::Soldier: return {HelpTopic::SoldierByTag, id};
    case RewardKind::Item: return {HelpTopic::Item, id};
    case RewardKind::Jewels: return {HelpTopic::CommonText, kJewelHelpText};
    default: return {HelpTopic::Resource, id};
    }
}

// The guide shows its way once the quest is met or claimed no more.
bool isShownAsDone(const OM_Quest& quest) {
    // True for a completed quest, and for a newly completed one until its status is Cleared. It
    // puts the ribbon in the title row in place of the go button and leaves out the progress bar.
    return quest.completed || (quest.newlyCompleted && quest.status != QuestStatus::Cleared);
}

// The items of a guide text, separated by ";": "I<n>" an icon, "T<text>" a text, "LF" a new line.
struct GuideItem {
    enum class Kind { Icon, Text, LineBreak } kind = Kind::Text;
    std::string value;
};

// Cuts spaces only, at both ends. Text of nothing but spaces comes back empty, and after that
// check the search from the end is sure to find a character.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Turns a guide text into items and drops what it can't read. "I<12>; T<Build a farm>;LF;T<Go>"
// gives the icon "12", the text "Build a farm", a line break and the text "Go".
std::vector<GuideItem> guideItems(std::string_view text) {
    std::vector<GuideItem> items;
    while (!text.empty()) {
        // The text is cut at ";" before any bracket is looked at, so a text item can't contain a
        // ";" itself, and the first ">" ends it.
        const auto end = text.find(';');
        const std::string_view item = trimmed(text.substr(0, end));
        // The last item needs no ";" after it: the rest becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

        // An icon must stand at the start of its item, while "T<" and "LF" count wherever they are
        // found. "T<" is tried before "LF", so "T<LF>" is a text. An item whose bracket isn't
        // closed is dropped.
        if (item.starts_with("I<")) {
            if (const auto close = item.find('>'); close != std::string_view::npos)
                items.push_back({GuideItem::Kind::Icon, std::string(item.substr(2, close - 2))});
        } else if (const auto open = item.find("T<"); open != std::string_view::npos) {
            if (const auto close = item.find('>', open); close != std::string_view::npos)
                items.push_back({GuideItem::Kind::Text, std::string(item.substr(open + 2, close - open - 2))});
        } else if (item.find("LF") != std::string_view::npos) {
            items.push_back({GuideItem::Kind::LineBreak, {}});
        }
    }
    return items;
}

// Reads a number digit by digit: "12" goes from 1 to 1 * 10 + 2 = 12. An empty string, a character
// that is no digit or a number over a million gives 0, which makeGuideRow takes as no icon.
int iconNumber(const std::string& digits) {
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
        // Checked after each digit, so the next multiplication starts from a million at most and
        // can't overflow an int.
        if (number > 1'000'000)
            return 0;
    }
    return number;
}

} // namespace

Popup* UI_QuestDetailPopup::allocUI_QuestDetailPopup(OM_Quest* quest, int category) {
    return makeInit(&UI_QuestDetailPopup::initUI_QuestDetailPopup, quest, category);
}

void UI_QuestDetailPopup::initUI_QuestDetailPopup(OM_Quest* quest, int category) {
    if (!initWithColor(kDialogDim, TouchPriority::Dialog))
        return;
    quest_ = quest;
    questId_ = quest ? quest->id : -1;
    daily_ = quest && quest->daily;
    category_ = category;

    Node* frame = makeNode();
    // The frame grows with the font's height, as the title row does, so the content box keeps its
    // full height in any language's font.
    const Size box = UI_Common::addVerticalStretchingBox(frame, "ui_varyPop_back", kFrameHeight + g_nFontHeight_24);
    frame->setContentSize(box);
    frame_ = place(this, frame, kAnchorCentre, windowCentre());
    Node* contentBox = placeInside(frame, UI_Common::makeVerticalBox("ui_2Dpop_contentBox", kContentHeight, kMirrored),
                                   kAnchorTop, {0, -(kTitleBand + g_nFontHeight_24)});

    // It hangs over the frame's corner out to the right, clear of the title row, where a met quest's ribbon stands
    // close to the frame's edge.
    UI_Button* close =
        UI_Common::addButton(frame, "ui_varyPop_closeBtn", {this, &Popup::selectorClose}, kAnchorTopRight, {});
    if (close) {
        close->setScale(kCloseButtonScale);
        // The anchor is the button's top right corner, so its own width is added to leave just the
        // overlap inside. With a frame 700 wide and a button of 60 the right edge is at 756 and
        // the left one at 696.
        close->setPosition({box.width - kCloseButtonOverlap + widthOf(close), box.height + kPictureOverlap});
    }
    closeButton_ = close;

    // The window is given in the frame's coordinates, since the scroll layer is added to the frame
    // and not to the box. It is kClipInset shorter than the box at the top and at the bottom.
    const Rect window{leftOf(contentBox), bottomOf(contentBox) + kClipInset, kContentWidth,
                      heightOf(contentBox) - 2 * kClipInset};
    Node* content = makeNode({kContentWidth, 0});
    if (quest) {
        const float underPicture = addTitleRow(*quest, frame, contentBox);
        addClaimButton(*quest, frame);

        // Stacked upwards: the progress, the rewards, the guide's hints and the description on top.
        float y = kMargin;
        // Puts a section at the current height and moves on by its height and a gap. A section 30
        // high placed at 8 sends the next one to 50. A null section takes no room and no gap.
        const auto stack = [&](Node* section, Point anchor, float x) {
            if (!section)
                return;
            place(content, section, anchor, {x, y});
            y += heightOf(section) + kSectionGap;
        };
        stack(makeProgressBar(*quest), kAnchorBottomRight, kContentWidth - kMargin);
        stack(makeRewardBox(*quest), kAnchorBottomLeft, kMargin);
        // The hints are read from the mission table by the quest's id, so daily quests have none.
        if (!quest->daily)
            stack(makeGuideRow(baseTable().getMissionQuestText(quest->id, TextCol::Detail)), kAnchorBottomLeft,
                  2 * kMargin);
        stack(makeLabel(quest->getQuestDesc(), {.size = 20, .width = kContentWidth - 4 * kMargin}), kAnchorBottomLeft,
              2 * kMargin);
        // The description begins under the picture, which hangs over the box's top.
        content->setContentSize({kContentWidth, y + underPicture});
    }
    scroll_ = ExClippingScrollLayer::addList(frame, content, window, TouchPriority::Alert);
    callIf(scroll_, &Node::setZOrder, 1);

    setContentSize(windowSize());
    setTouchEnabled(true);
    if (quest)
        markRead(*quest, category);
}

// Fills the title row from both ends: the picture sets the left limit, the go button or the ribbon
// the right one, and the name gets the space between. Returns how far the picture hangs down into
// the scrolling window, which the content's height must allow for. With the box's top at 500 and
// the picture's bottom at 440 that is 500 - 8 - 440 = 52; it is 0 if the picture is missing or
// ends higher up.
float UI_QuestDetailPopup::addTitleRow(const OM_Quest& quest, Node* frame, Node* contentBox) {
    const Size box = frame->contentSize();
    Sprite* picture =
        addSprite(frame, "ui_quest_image.png", kAnchorTopLeft, {-kPictureOverlap, box.height + kPictureOverlap}, 1);
    const float rowMiddle = topOf(contentBox) + (kTitleBand + g_nFontHeight_24) / 2;
    const float titleLeft = picture ? rightOf(picture) : kMargin;
    float titleRight = rightOf(contentBox);

    const OM_City* city = g_Country ? g_Country->selectedCity.get() : nullptr;
    const std::optional<MenuHandler> guide = questGuide();
    // The go button needs a handler to call, a home city as the selected one, a valid guide number
    // and a quest that isn't done yet. If one of these fails and the quest isn't done, the row
    // holds the name alone.
    const bool mayGo = guide && city && city->cityType == CityType::Home &&
                       OM_Quest::isValidGuideNumber(quest.guideNumber) && !isShownAsDone(quest);
    if (mayGo) {
        // The tag carries the guide number to the handler.
        UI_Button* go = UI_Common::addButtonForMainMenu(frame, "ui_goTo", *guide, kAnchorRight,
                                                        {rightOf(contentBox), rowMiddle}, {.tag = quest.guideNumber});
        titleRight = leftOf(go) - kMargin;
    } else if (isShownAsDone(quest)) {
        Node* ribbon = makeNode();
        ExLabelTTF* text = makeLabel(getStringForIPhone_DBFirst("tST_20141229_001"), {.size = 20, .colour = kYellow});
        // The ribbon is as wide as its text plus 32, so the text has to be made and measured
        // first.
        const Size back = UI_Common::addHorizonStretchingBox(ribbon, "ui_quest_completedRibbon",
                                                             widthOf(text) + 4 * kMargin, kMirrored);
        ribbon->setContentSize(back);
        placeInside(ribbon, text, kAnchorCentre, {}, 1);
        place(frame, ribbon, kAnchorRight, {box.width - kRibbonInset, rowMiddle}, 1);
        titleRight = leftOf(ribbon) - kMargin;
    }

    UI_Common::addLabel(frame, quest.getQuestName(), kAnchorLeft, {titleLeft, rowMiddle},
                        {.size = 22, .colour = kTitleColour, .width = std::max(titleRight - titleLeft, 1.0f)});
    return picture ? std::max(topOf(contentBox) - kClipInset - bottomOf(picture), 0.0f) : 0.0f;
}

// The button is there for every quest; only its enabled state tells whether the reward can be
// claimed.
void UI_QuestDetailPopup::addClaimButton(const OM_Quest& quest, Node* frame) {
    claimButton_ =
        UI_Common::addNewButton(frame, "tButtonTextClaim", ButtonLook::Small, kClaimWidth,
                                {this, &Popup::selectorClaim}, kAnchorBottom, {widthOf(frame) / 2, kClaimBottom});
    bool enabled = quest.completed;
    // In the new tutorial this replaces the plain rule: at step value 0 the button is enabled
    // whatever the quest's state, otherwise only for a newly completed quest that isn't cleared.
    if (g_bNewTutorial)
        enabled = g_nDForNewTutorial == 0 || (quest.newlyCompleted && quest.status != QuestStatus::Cleared);
    callIf(claimButton_, &UI_Button::setIsEnabled, enabled);
}

Node* UI_QuestDetailPopup::makeProgressBar(const OM_Quest& quest) const {
    if (isShownAsDone(quest) || quest.progressMode <= 0)
        return nullptr;
    Node* bar = makeNode();
    Sprite* back = addBackground(bar, "ui_Full_hero_EXP_gaugeback.png");
    if (!back)
        return nullptr;
    // A goal below 1 counts as no progress, which also keeps the division from a zero. 3 of 4
    // fills 0.75 of the gauge; 7 of 5 fills it whole, while the numbers still read 7/5.
    double ratio = quest.goal < 1 ? 0 : std::min(static_cast<double>(quest.progress) / quest.goal, 1.0);
    // Negative progress shows an empty gauge.
    if (!(ratio > 0))
        ratio = 0;
    if (Gauge* fill = Gauge::addInto(back, "ui_Full_quest_achieve_gauge.png"))
        fill->setFraction(ratio);
    if (AtlasLabel* numbers =
            UI_Common::addNumberWithString(bar, formatText("%d/%d", quest.progress, quest.goal), kAnchorRight,
                                           {widthOf(back) - kMargin, heightOf(back) / 2}))
        numbers->setScale(0.9f);
    return bar;
}

// The lines hug the box's top; the box is never lower than its picture wants.
Node* UI_QuestDetailPopup::makeRewardBox(const OM_Quest& quest) {
    Node* lines = makeNode();
    // Set before the loop because the addRewardUnit called there draws into rewardBox_, not into
    // the node it is given.
    rewardBox_ = lines;
    const Row design = baseTable().getBaseQuestInfo(&quest);
    double y = 0;
    const int first = rewardColumnsOf(quest).first;
    // Lines are laid from the bottom up, so starting with the last reward puts the first one right
    // under the title. With a font 18 high and only rewards 0 and 1 in use, reward 1 stands at 0,
    // reward 0 at 26 and the title at 52.
    for (int reward = kRewardCount - 1; reward >= 0; --reward) {
        const int column = first + reward * 3;
        if (design)
            y = addRewardUnit(lines, design.getInt(column), design.getInt(column + 1), design.getInt(column + 2), 0,
                              kMargin, y);
    }
    Node* title = UI_Common::addLabel(lines, getStringForIPhone("tStringReward"), kAnchorBottomLeft,
                                      {0, static_cast<float>(y)}, {.size = 20, .colour = kYellow});
    lines->setContentSize({kContentWidth - 4 * kMargin, topOf(title)});

    Node* box = makeNode();
    const float height = std::max(kRewardBoxMinHeight, heightOf(lines) + 2 * kMargin);
    const Size back = UI_Common::addVerticalStretchingBox(box, "ui_quest_reward_back", height);
    box->setContentSize({std::max(back.width, kContentWidth - 2 * kMargin), height});
    place(box, lines, kAnchorTopLeft, {kMargin, height - kMargin}, 1);
    return box;
}

// Works in two passes: the first makes the nodes and sorts them into lines, the second places
// them. The number of lines must be known before the first can be placed, because it lies highest.
Node* UI_QuestDetailPopup::makeGuideRow(const std::string& text) {
    const std::vector<GuideItem> items = guideItems(text);
    if (items.empty())
        return nullptr;
    struct Line {
        std::vector<Node*> nodes;
        float width = 0;
    };
    std::vector<Line> lines(1);
    for (const GuideItem& item : items) {
        Node* node = nullptr;
        switch (item.kind) {
        // This continue belongs to the for loop. A line left empty by two breaks in a row still
        // takes its full height.
        case GuideItem::Kind::LineBreak: lines.emplace_back(); continue;
        case GuideItem::Kind::Icon:
            if (const int number = iconNumber(item.value); number >= 1)
                node = Sprite::fromFrame(formatText("iconForQuest_%d.png", number), IfMissing::StayQuiet);
            break;
        case GuideItem::Kind::Text: node = makeLabel(item.value, {.size = 20}); break;
        }
        if (!node)
            continue;
        Line& line = lines.back();
        // The gap counts only between nodes: widths of 30 and 100 make a line of 138.
        line.width += (line.nodes.empty() ? 0 : kGuideItemGap) + widthOf(node);
        line.nodes.push_back(node);
    }

    // A text can hold items and still yield no node, for example a line break alone. Null then
    // keeps an empty section out of the stack.
    if (std::ranges::all_of(lines, [](const Line& line) { return line.nodes.empty(); }))
        return nullptr;
    Node* row = makeNode();
    float width = 0;
    // Starts at the top edge and goes down a line at a time. Two lines start from 80, with their
    // middles at 60 and 20.
    float y = static_cast<float>(lines.size()) * kGuideLineHeight;
    for (const Line& line : lines) {
        y -= kGuideLineHeight;
        float x = 0;
        for (Node* node : line.nodes) {
            place(row, node, kAnchorLeft, {x, y + kGuideLineHeight / 2});
            x += widthOf(node) + kGuideItemGap;
        }
        width = std::max(width, line.width);
    }
    row->setContentSize({width, static_cast<float>(lines.size()) * kGuideLineHeight});
    return row;
}

// A quest's detail is read when it is first opened; the marks of the HUD and of the quest popup follow.
void UI_QuestDetailPopup::markRead(OM_Quest& quest, int category) {
    // Only an opened quest that is still unread goes on, so opening the popup again records
    // nothing twice.
    if (quest.status != QuestStatus::Opened || quest.detailRead)
        return;
    // The flag must be set before the badges are refreshed: a row's refreshNewQuestBadge reads
    // detailRead to decide whether its mark shows.
    quest.detailRead = true;
    addOpenedReadDetailQuest(quest.id, true);
    refreshQuestBadges(category, quest.id);
}

void UI_QuestDetailPopup::showAni(NodeCallback callback) {
    showFrameNodeAni(frame_.get());
    // The callback waits for a timer of kPopInSeconds, not for the end of the animation itself.
    if (callback)
        runAction(sequence(delay(kPopInSeconds), call(std::move(callback))));
}

// This overload draws into the parent it is given, with no help button and nothing hidden.
double UI_QuestDetailPopup::addRewardUnit(Node* parent, int type, int id, int count, double x, double y) {
    return addRewardLine(parent, false, type, id, count, x, y, false);
}

// This overload draws into rewardBox_; its first argument only says whether the line gets a help
// button. Without a reward box the height comes back unchanged.
double UI_QuestDetailPopup::addRewardUnit(Node* helpFlag, int type, int id, int count, int /*extra*/, double x,
                                          double y, bool hidden) {
    Node* parent = rewardBox_.get();
    return parent ? addRewardLine(parent, helpFlag != nullptr, type, id, count, x, y, hidden) : y;
}

// Draws the icon and text of one reward and returns the height for the next line. A reward with a
// count below 1 or a negative type draws nothing and returns y as it came, so unused reward
// columns leave no hole.
double UI_QuestDetailPopup::addRewardLine(Node* parent, bool withHelp, int type, int id, int count, double x, double y,
                                          bool hidden) {
    if (count < 1 || type < 0 || !parent)
        return y;
    const float left = static_cast<float>(x);
    const float bottom = static_cast<float>(y);
    // The icon is 30 high and centred on the text's line, so it reaches beyond a lower font at the
    // top and bottom.
    UI_Common::addRewardIcon(parent, type, id, kRewardIconHeight, kAnchorLeft,
                             {left, bottom + g_nFontHeight_18 / 2.0f});
    // Hiding replaces only the text, with a grey "?"; the icon is drawn all the same.
    const std::string text = hidden ? std::string("?") : UI_Common::getRewardString({type, id, count});
    ExLabelTTF* label = UI_Common::addLabel(parent, text, kAnchorBottomLeft, {left + kRewardTextOffset, bottom},
                                            {.size = 18, .colour = hidden ? kHiddenColour : kWhite});
    if (withHelp && label) {
        const RewardHelp help = helpFor(type, id);
        UI_Common::addHelpButtonOnNode(label, helpHandler(help.topic),
                                       {.clickHelpID = kRewardClickHelp, .tag = help.tag});
    }
    return y + g_nFontHeight_18 + kRewardGap;
}

// --- Focus ---

Point UI_QuestDetailPopup::getFocusQuestCloseButtonPosition() const {
    return takeTutorialFocus(closeButton_.get(), kAnchorBottom);
}

Size UI_QuestDetailPopup::getFocusQuestCloseButtonSize() const {
    // An empty size tells the caller that the button is missing or disabled.
    return closeButton_ && closeButton_->isEnabled() ? tutorialFocusSize(closeButton_.get()) : Size();
}

Point UI_QuestDetailPopup::getFocusQuestClaimButtonPosition() const {
    return takeTutorialFocus(claimButton_.get(), kAnchorRight);
}

Size UI_QuestDetailPopup::getFocusQuestClaimButtonSize() const {
    // Claim follows the state set in addClaimButton, so the size stays empty as long as the quest
    // can't be claimed.
    return claimButton_ && claimButton_->isEnabled() ? tutorialFocusSize(claimButton_.get()) : Size();
}

// --- Buttons ---

void UI_QuestDetailPopup::moveClippingRect(Point offset) {
    callIf(scroll_, &ExClippingScrollLayer::moveClippingRect, offset);
}

// In the new tutorial the script goes on before the popup goes.
void UI_QuestDetailPopup::selectorClose() {
    closeQuestDetail();
}

void UI_QuestDetailPopup::selectorClaim() {
    // The new tutorial's arrow and frame go with the tap.
    if (tutorialAwaits(kClaimFocus))
        hideMenu();
    // Which quests get this far is settled in addClaimButton, through the button's enabled state.
    sendQuestReward(quest_.get());
}
