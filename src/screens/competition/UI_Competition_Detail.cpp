// The competition detail: built upward from the prizes at the bottom to the time left at the top.
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/MsgFlags.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "model/events/OM_Competition.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/competition/CompetitionLayout.h"
#include "screens/competition/UI_Competition.h"
#include "screens/competition/UI_CompetitionAllianceDetail.h"
#include "screens/competition/UI_CompetitionGauge.h"
#include "screens/competition/UI_SetAllianceEnemy.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/time/UI_RemainTime.h"

#include <algorithm>

using namespace CompetitionLayout;

namespace {

// Shared by the countdown to the end or start and by the one for the time on display, so
// stopCompetitionAction ends whichever is running.
constexpr int kCountdownTag = 2000;
constexpr float kRewardRowsX = 80;
constexpr float kMarkX = 20;
constexpr float kButtonWidth = 100;
constexpr float kLongButtonWidth = 150;
constexpr float kEnemyRowWidth = 360;
constexpr float kSmallButton = 50;
// Stands in for the width of the arrow when its picture could not be made.
constexpr float kArrowRoom = 22 * kArrowScale;
constexpr float kRewardGap = 4;
// A fixed x inside each prize line, so the prizes of bonus and ratio lines stand in one column
// although ratio lines have nothing before them.
constexpr float kRewardAfterMark = 110;
constexpr int kGoalHelp = 0;
constexpr int kBonusHelp = 1;
constexpr int kCompetitionHelp = 2;
// The number of the text that getTitleText asks for; getRewardTitleText asks for the next
// constant's.
constexpr int kNoTitle = 1;
constexpr int kRewardTitle = 4;
// This kind of prize is drawn by a routine of its own in addRewardUnit.
constexpr int kWarMedals = 10;

int progressOf(int part) {
    return UI_Competition::getCompetitionProgress(part);
}

// False without a country, so after a true result the caller may read g_Country directly.
bool hasAlliance() {
    return g_Country && g_Country->hasAlliance();
}

} // namespace

// --- Texts and prize rows ---

std::optional<std::string> UI_Competition::getTitleText(int part, const OM_Competition* competition) {
    if (!competition || !g_BaseTable)
        return std::nullopt;
    return g_BaseTable->getTextCompetition(competition->part(part).textId, kNoTitle);
}

// An absent result is expected: the constructor then falls back on the ordinary title.
std::optional<std::string> UI_Competition::getRewardTitleText(int part, const OM_Competition* competition) {
    if (!competition || !g_BaseTable)
        return std::nullopt;
    return g_BaseTable->getTextCompetition(competition->part(part).textId, kRewardTitle);
}

RowList UI_Competition::getCompetitionRewardAry(int part, const OM_Competition* competition) {
    if (!competition || !g_BaseTable)
        return {};
    return g_BaseTable->getBaseCompetitionRewardAry(competition->part(part).ratioRewardId);
}

RowList UI_Competition::getCompetitionBonusRewardAry(int part, const OM_Competition* competition) {
    if (!competition || !g_BaseTable)
        return {};
    return g_BaseTable->getBaseCompetitionBonusRewardAry(competition->part(part).bonusRewardId);
}

// --- Construction ---

UI_Competition* UI_Competition::allocUI_Competition(int part, bool currentFlag, OM_Competition* competition,
                                                    int partCount) {
    return makeInit(&UI_Competition::initUI_Competition, part, currentFlag, competition, partCount);
}

// The popup keeps the id and not the pointer, and looks the competition up at each use. The result
// is null once the header is gone or the id is -1, and callers have to allow for that.
OM_Competition* UI_Competition::getCompetition() const {
    return g_pCompetitionHeader && competitionId_ != -1 ? g_pCompetitionHeader->getCompetitionWithID(competitionId_)
                                                        : nullptr;
}

// Lays the popup out from the top down: the title, then one line with the warning and the buttons,
// and the page in what is left. The part, the id and the current flag are set first because the
// title, the buttons and the page all read them.
void UI_Competition::initUI_Competition(int part, bool currentFlag, OM_Competition* competition, int partCount) {
    part_ = part;
    current_ = currentFlag;
    competitionId_ = competition ? competition->id : -1;
    partCount_ = partCount;
    initModal(kDialogDim, TouchPriority::Dialog);
    Node* frame = addDialogFrame(this);
    frame_ = frame;
    const float width = widthOf(frame);
    float top = heightOf(frame) - kMargin;

    // The title: the prizes' once the current competition has ended.
    const bool ended = current_ && competition && !competition->isCompetitionOn();
    // An ended competition gets the title of its prizes; if the table has none, or the competition
    // still runs or is yet to come, the ordinary title is used.
    std::optional<std::string> title = ended ? getRewardTitleText(part_, competition) : std::nullopt;
    if (!title)
        title = getTitleText(part_, competition);
    if (title) {
        Node* line = makeNode();
        ExLabelTTF* text =
            UI_Common::addLabel(line, *title, kAnchorBottomLeft, {}, {.size = 24, .colour = kTitleColour});
        Sprite* icon = addSprite(line, formatText("icon_event_%d.png", part_), kAnchorLeft,
                                 {rightOf(text) + kMargin, heightOf(text) / 2});
        const float helpAt = (icon ? rightOf(icon) : rightOf(text)) + kMargin + 16;
        UI_Common::addGreenHelpButton(
            line, competitionHelp(), {helpAt, heightOf(text) / 2},
            {.tag = kCompetitionHelp, .info = ButtonInfo(this), .priority = TouchPriority::Default});
        // The size has to be set before the line is placed by its top centre and before bottomOf
        // measures it.
        line->setContentSize({helpAt + 16, heightOf(text)});
        place(frame, line, kAnchorTop, {width / 2, top}, 2);
        top = bottomOf(line) - kMargin / 2;
    }

    // Under the title one line: the toggle at the left, the next or current competition at the right, and between
    // them the warning that the rewards will go.
    warning_ = UI_Common::addLabel(
        frame,
        getStringForIPhone(part_ == kAllianceCompetition ? "tWarningMsg_DisappearAllianceCompetitionReward"
                                                         : "tWarningMsg_DisappearCompetitionReward"),
        kAnchorTop, {width / 2, top}, {.size = 14, .width = width - 200, .align = Align::Centre});
    // Hidden until selectorTimeOver shows it in the reward phase. Its height is counted below all
    // the same, so the page keeps clear of it when it appears.
    warning_->setVisible(false);
    float buttonsBottom = bottomOf(warning_.get());

    // Both buttons share one corner. One is shown for a current competition and the other for a
    // coming one, so they are not visible together.
    const Point corner{width - 2 * kMargin, top};
    nextButton_ = addCompetitionImageButton("btn_event_nextevent.png", 0, frame, kAnchorTopRight, corner, kSmallButton,
                                            {this, &UI_Competition::showNextCompetition});
    nowButton_ = addCompetitionImageButton("btn_event_nowevent.png", 0, frame, kAnchorTopRight, corner, kSmallButton,
                                           {this, &UI_Competition::showCurrentCompetition});
    setNextButtonStatus();
    if (nextButton_)
        buttonsBottom = std::min(buttonsBottom, bottomOf(nextButton_.get()));

    UI_Common::addButton(frame, "ui_varyPop_closeBtn", {this, &UI_Competition::hideCompetitionDetail}, kAnchorTopRight,
                         {width + 24, heightOf(frame) + 24}, {.priority = TouchPriority::Dialog});

    // The two toggles lie on top of each other, each with its part as its tag, and
    // setToggleBtnStatus shows at most one.
    for (int index = 0; index < 2; ++index) {
        toggles_[index] = UI_Common::addButton(frame, formatText("btn_eventtogle_%d", index),
                                               {this, &UI_Competition::selectorToggleShow}, kAnchorTopLeft,
                                               {2 * kMargin, top}, {.tag = index, .priority = TouchPriority::Dialog});
        if (toggles_[index])
            buttonsBottom = std::min(buttonsBottom, bottomOf(toggles_[index].get()));
    }

    // Leaves 10 plus a margin free both below the page and between it and the lowest button. With
    // a margin of 8 and the buttons ending at 400, the page starts at 18, is 364 high and ends at
    // 382.
    pageArea_ = {kMargin, 10 + kMargin, width - 2 * kMargin, buttonsBottom - 10 - (10 + kMargin) - kMargin};
    // Comes after the warning and the page area: building the page starts the countdown, which may
    // show the warning straight away.
    setPage(false);
    setToggleBtnStatus();
}

void UI_Competition::showCompetitionDetailAni() {
    UI_SetAllianceEnemy::showFrameNodeAni(frame_.get());
}

void UI_Competition::moveClippingRect(Point offset) {
    callIf(scroll_, &ExClippingScrollLayer::moveClippingRect, offset);
}

bool UI_Competition::onTouchBegan(const Touch& touch) {
    // While the bonus history is open its menu gets the touch first. Any other touch is consumed
    // here, so it closes the history without also reaching the page.
    if (!bonusHistory_)
        return ExLayer_ForClip::onTouchBegan(touch);
    if (touchBeganOfMenu(touch))
        return true;
    // A touch outside the box closes the history.
    ::hideHelp();
    ::hideDungeonEquipBonusHistory();
    return true;
}

// --- The buttons over the page ---

void UI_Competition::setToggleBtnStatus() {
    // The toggle shown is that of the part on display, and with a single part neither is shown.
    // Part 0 shows toggle 0, and a tap on it leads to part 1.
    for (int index = 0; index < 2; ++index)
        callIf(toggles_[index], &Node::setVisible, partCount_ == 2 && index == part_);
}

void UI_Competition::setNextButtonStatus() {
    const bool next = g_pCompetitionHeader && g_pCompetitionHeader->getNextCompetition();
    const bool now = g_pCompetitionHeader && g_pCompetitionHeader->getCurrentCompetition();
    const OM_Competition* shown = getCompetition();
    // The flag next is tested before the header is used again; it is false when there is no
    // header, which ends the expression in time. The same holds for now in the line after.
    const bool showNext = current_ && next && g_pCompetitionHeader->getNextCompetition() != shown;
    const bool showNow = !current_ && now && g_pCompetitionHeader->getCurrentCompetition() != shown;
    callIf(nextButton_, &Node::setVisible, showNext);
    callIf(nowButton_, &Node::setVisible, showNow);
}

void UI_Competition::selectorToggleShow(Node* sender) {
    // The tag is the part on display, so 1 minus the tag is the other one. This holds for exactly
    // two parts, numbered 0 and 1.
    part_ = 1 - tagOf(sender);
    ::showCompetitionDetail(part_, current_, getCompetition());
}

void UI_Competition::showCurrentCompetition() {
    if (!g_pCompetitionHeader)
        return;
    OM_Competition* current = g_pCompetitionHeader->getCurrentCompetition();
    // Opening the competition that is already shown would rebuild the popup for nothing.
    if (current && current != getCompetition())
        ::showCompetitionDetail(part_, true, current);
}

void UI_Competition::showNextCompetition() {
    if (!g_pCompetitionHeader)
        return;
    OM_Competition* next = g_pCompetitionHeader->getNextCompetition();
    if (next && next != getCompetition())
        ::showCompetitionDetail(part_, false, next);
}

// The :: is needed: without it the method would call itself instead of the global function that
// closes the popup.
void UI_Competition::hideCompetitionDetail() {
    ::hideCompetitionDetail();
    ::refreshCompetitionRemainTime();
}

// --- The page ---

void UI_Competition::setPage(bool) {
    // Each section draws itself from y upward and returns the y at which the next one starts, so
    // the calls run from the bottom of the page to the top. The prizes must also come before the
    // remaining time: they set rewardPhase_, and the countdown may reach selectorTimeOver during
    // the build. With a stale flag that could open the detail again from within its own
    // construction.
    Node* frame = frame_.get();
    if (!frame)
        return;
    auto* page = static_cast<Node*>(makeNode({pageArea_.width, 0}));
    float y = 0;
    y = addPrizesInfo(page, y);
    // A coming competition has no opponents and no progress to show, so its page holds the prizes,
    // the goal and the time until the start.
    if (current_) {
        y = addNemesesInfo(page, y);
        y = addProgressInfo(page, y);
    }
    y = addGoalInfo(page, y);
    y = addRemainingInfo(page, y);
    // Set last, because the height is known only after all sections are added; the list below
    // takes the page as its content.
    page->setContentSize({pageArea_.width, y});
    if (scroll_)
        scroll_->removeFromParent();
    scroll_ = ExClippingScrollLayer::addList(frame, page, pageArea_, TouchPriority::Alert);
    if (scroll_)
        scroll_->setZOrder(1);
}

// Draws the line at y and returns the start of the next section, a margin above it.
float UI_Competition::divider(Node* page, float y) const {
    return addHorizonDivider(pageArea_.width - 2 * kMargin, page, kAnchorBottom, {pageArea_.width / 2, y}) + kMargin;
}

float UI_Competition::addRemainingInfo(Node* page, float y) {
    addTitleLabel(getStringForIPhone(current_ ? "tLabel_CompetitionRemaining" : "tST_1000"), page, {kTitleX, y});
    const OM_Competition* competition = getCompetition();
    auto* time = UI_RemainTime::allocUI_RemainTimeForCompetition(
        current_ ? getRemainTime(competition) : getRemainTimeForEventStart(competition), kWhite, kWhite, 1, 1);
    // The label must be stored before refreshRemainTime, which writes the time through it and
    // starts the countdown.
    remainTime_ = place(page, time, kAnchorLeft, {kValueX, y + kLine});
    refreshRemainTime();
    return divider(page, y + kSectionHeight);
}

float UI_Competition::addGoalInfo(Node* page, float y) {
    Node* title = addTitleLabel(getStringForIPhone("tLabel_CompetitionGoal"), page, {kTitleX, y});
    UI_Common::addGreenHelpButton(page, competitionHelp(), {rightOf(title) + 24, y + kLine},
                                  {.tag = kGoalHelp, .info = ButtonInfo(this), .priority = TouchPriority::Default});
    const OM_Competition* competition = getCompetition();
    // Without a competition the type is -1. If no icon comes of it, the arrow starts after a room
    // of 34 scaled like the icon, so the line keeps its layout.
    const int type = competition ? competition->part(part_).effectiveTargetType() : -1;
    Sprite* icon = addCompetitionTargetIcon(type, page, kAnchorLeft, {kValueX, y + kLine}, kIconScale);
    const float arrowAt = (icon ? rightOf(icon) : kValueX + 34 * kIconScale) + kMargin;
    Sprite* arrow =
        addProgressArrow("ui_Full_inven_arrow_inc.png", page, kAnchorLeft, {arrowAt, y + kLine}, kArrowScale);
    addProgressValue(getCompetitionGoal(part_, competition), page, kAnchorLeft,
                     {arrow ? rightOf(arrow) : arrowAt + kArrowRoom, y + kLine}, kDigitScale);
    return divider(page, y + kSectionHeight);
}

float UI_Competition::addProgressInfo(Node* page, float y) {
    addTitleLabel(getStringForIPhone("tLabel_CompetitionProgress"), page, {kTitleX, y});
    const OM_Competition* competition = getCompetition();
    const int progress = progressOf(part_);
    // The gauge follows the end of the digits, so it moves with the length of the number.
    const float digitsEnd =
        UI_CompetitionAllianceDetail::addProgressValue(progress, page, {kValueX, y + kLine}, part_, competition);
    addCompetitionGauge(progress, getCompetitionGoal(part_, competition), page, kAnchorLeft,
                        {digitsEnd + kMargin, y + kLine}, 1.0f);
    if (hasAlliance())
        addCompetitionImageButton("btn_alliancescore.png", 0, page, kAnchorRight,
                                  {pageArea_.width - 2 * kMargin, y + kLine}, kButtonWidth,
                                  {this, &UI_Competition::showMyAllianceProgressInfo});
    return divider(page, y + kSectionHeight);
}

float UI_Competition::addNemesesInfo(Node* page, float y) {
    // Returning y unchanged leaves no gap and no divider where the section would be.
    if (!hasAlliance())
        return y;
    UI_Button* choose = addCompetitionTextButton("tButtonText_CompetitionSetNemeses", 0, page, kAnchorRight,
                                                 {pageArea_.width - 2 * kMargin, y + kLine}, kButtonWidth,
                                                 {this, &UI_Competition::setNemeses});
    // Choosing opponents is for an alliance manager. The button is both disabled and hidden for
    // others, so it cannot be seen or pressed.
    if (choose && !g_Country->allianceManager) {
        choose->setEnabled(false);
        choose->setVisible(false);
    }
    // Slot 1 is placed first because y grows upward, which puts slot 0 above it.
    for (int slot = 1; slot >= 0; --slot) {
        Node* row = UI_Common::makeHorizonBox("btn_internemeses", kEnemyRowWidth);
        place(page, row, kAnchorLeft, {kValueX, y + kLine});
        enemies_[slot].row = row;
        enemies_[slot].progress = addCompetitionImageButton("btn_alliancescore.png", slot, row, kAnchorRight,
                                                            {widthOf(row) - 4, heightOf(row) / 2}, kButtonWidth,
                                                            {this, &UI_Competition::showEnemyAllianceProgressInfo});
        // Stays disabled until refreshEnemyAllianceInfo finds an opponent for the slot.
        if (enemies_[slot].progress)
            enemies_[slot].progress->setEnabled(false);
        y += std::max(kSectionHeight, heightOf(row) + kMargin);
    }
    refreshEnemyAllianceInfo();
    // By now y lies above both rows, so one section height is taken off to bring the title down to
    // the upper one.
    addTitleLabel(getStringForIPhone("tLabel_CompetitionNemeses"), page, {kTitleX, y - kSectionHeight});
    return divider(page, y);
}

void UI_Competition::refreshEnemyAllianceInfo() {
    for (int slot = 0; slot < 2; ++slot) {
        // Starts from the empty state, so a slot whose opponent is gone, has the id -1 or has no
        // name simply stays that way.
        setVisibleEnemyAlliance(slot, false);
        const OM_Alliance* enemy = g_pEnemyAlliance[slot].get();
        if (!enemy || enemy->id == -1 || enemy->name.empty() || !enemies_[slot].row)
            continue;
        Node* row = enemies_[slot].row.get();
        if (!enemies_[slot].name)
            enemies_[slot].name = UI_Common::addLabel(row, enemy->name, kAnchorLeft, {kMargin, heightOf(row) / 2},
                                                      {.size = 16, .width = widthOf(row) - kButtonWidth - 2 * kMargin});
        else
            enemies_[slot].name->setText(enemy->name);
        setVisibleEnemyAlliance(slot, true);
    }
}

void UI_Competition::setVisibleEnemyAlliance(int slot, bool enabled) {
    // An empty slot keeps its box and its button; the button is disabled and the name hidden.
    if (enemies_[slot].progress)
        enemies_[slot].progress->setEnabled(enabled);
    callIf(enemies_[slot].name, &Node::setVisible, enabled);
}

// --- Prizes ---

float UI_Competition::addPrizesInfo(Node* page, float y) {
    const OM_Competition* competition = getCompetition();
    const int progress = progressOf(part_);
    const int goal = getCompetitionGoal(part_, competition);
    // Cut to a whole number, because the ratio rows below are compared in whole per cents: 49.9
    // counts as 49.
    const int share = static_cast<int>(getPercentage(progress, goal));
    // True between the end of the current competition and the end of its display. Besides the rows
    // below it decides on the claim button and on what selectorTimeOver does.
    rewardPhase_ = current_ && competition && competition->isCurrent() && !competition->isCompetitionOn();

    bool anyTable = false;
    bool drawn = false;
    float top = y;
    // Progress of 0 or less earns nothing once the competition has ended, so the tables are not
    // even read and the page says that there is no prize.
    if (!(rewardPhase_ && progress <= 0)) {
        // The bonus group, then the ratio groups; in the reward phase only what this progress earns.
        const RowList bonuses = getCompetitionBonusRewardAry(part_, competition);
        anyTable = anyTable || !bonuses.empty();
        RowStack* bonusRows = RowStack::create(pageArea_.width - 2 * kMargin - kRewardRowsX, kRewardGap);
        for (const Row row : bonuses) {
            // In the reward phase a bonus is shown when its threshold equals the progress. With
            // progress 12 and thresholds 10, 12 and 20, the first is skipped, the second is added
            // and the third ends the loop. Ending there relies on rows in rising order of
            // threshold.
            const int threshold = row.getInt(CompetitionNumberPrizeCol::Threshold);
            if (rewardPhase_ && threshold > progress)
                break;
            if (rewardPhase_ && threshold < progress)
                continue;
            addRewardUnit(bonusRows, row, true);
        }
        // A stack without rows has no height and is left out, together with its mark and divider.
        if (heightOf(bonusRows) > 0) {
            top = addRewardBonusNode(page, top, !drawn, bonusRows);
            drawn = true;
        }

        const RowList ratios = getCompetitionRewardAry(part_, competition);
        anyTable = anyTable || !ratios.empty();
        RowStack* group = nullptr;
        int groupFrom = -1;
        // Puts the collected group on the page and forgets it. The first group drawn gets no
        // divider below it, which is what !drawn passes on.
        const auto closeGroup = [&] {
            if (group && heightOf(group) > 0) {
                top = addRewardNode(page, top, !drawn, group, groupFrom);
                drawn = true;
            }
            group = nullptr;
        };
        for (const Row row : ratios) {
            // In the reward phase the rows whose range holds the share are kept. With a share of
            // 55, a row from 1 to 49 is skipped, one from 50 to 99 is added, and one from 100 ends
            // the loop, which again needs rows in rising order.
            const int from = row.getInt(CompetitionRatioPrizeCol::FromPercent);
            if (rewardPhase_ && from > share)
                break;
            if (rewardPhase_ && row.getInt(CompetitionRatioPrizeCol::ToPercent) < share)
                continue;
            // Neighbouring rows with the same lower bound form one group under one mark: bounds of
            // 50, 50 and 100 give two groups.
            if (!group || from != groupFrom) {
                closeGroup();
                group = RowStack::create(pageArea_.width - 2 * kMargin - kRewardRowsX, kRewardGap);
                groupFrom = from;
            }
            addRewardUnit(group, row, false);
        }
        // The loop closes a group when the next one begins, so the last is still open here.
        closeGroup();
    }

    if (anyTable && drawn) {
        // The title goes above the groups, since the page grows upward.
        top = divider(page, top);
        addTitleLabel(getStringForIPhone("tLabel_CompetitionPrizes"), page, {kTitleX, top});
        if (rewardPhase_) {
            const bool alliance = part_ == kAllianceCompetition;
            // The alliance's prize is shared out in a popup of its own, any other is claimed
            // directly; text and handler change together.
            UI_Button* claim = addCompetitionTextButton(
                alliance ? "tButtonText_CompetitionShare" : "tButtonTextClaim", 0, page, kAnchorRight,
                {pageArea_.width - 2 * kMargin, top + kLine},
                g_bLanguageLengthStyleIsNormal ? kButtonWidth : kLongButtonWidth,
                alliance ? MenuHandler{this, &UI_Competition::showCompetitionAllianceRewardShare}
                         : MenuHandler{this, &UI_Competition::selectorClaim});
            if (claim) {
                // Hidden once this part's prize has been claimed. The alliance's button is visible
                // to other members too, but just the owner can press it.
                claim->setVisible(!g_bCompetitionClaimed[part_]);
                if (alliance)
                    claim->setEnabled(g_Country && g_Country->allianceOwner);
            }
        }
        return divider(page, top + kSectionHeight);
    }
    addTitleLabel(getStringForIPhone("tLabel_CompetitionPrizes"), page, {kTitleX, y});
    UI_Common::addLabel(page, getStringForIPhone("tReportValueText_None"), kAnchorLeft, {kValueX, y + kLine},
                        {.size = 16});
    return divider(page, y + kSectionHeight);
}

float UI_Competition::addRewardGroup(Node* page, float y, bool first, Node* rows, Node* mark) {
    if (!first)
        y = divider(page, y);
    // A low group still takes a full section, and a high one grows with its rows. Prizes and mark
    // are both centred on that height.
    const float height = std::max(kSectionHeight, heightOf(rows));
    place(page, rows, kAnchorLeft, {kMargin + kRewardRowsX, y + height / 2});
    if (mark)
        place(page, mark, kAnchorLeft, {kMargin + kMarkX, y + height / 2});
    return y + height;
}

float UI_Competition::addRewardNode(Node* page, float y, bool first, Node* rows, int fromPercent) {
    return addRewardGroup(page, y, first, rows, addRewardTargetMark(fromPercent));
}

// For every share of the goal, or a gauge of the share that a group starts at with the share in digits beside it.
Node* UI_Competition::addRewardTargetMark(int fromPercent) {
    // A group that starts below 1 per cent is for everyone, so it gets a text in place of a gauge.
    if (fromPercent < 1)
        return makeLabel(getStringForIPhone("tLabel_CompetitionRewardGoal_All"), {.size = 16, .colour = kTitleColour});
    Node* mark = makeNode();
    // With a goal of 100 the per cent is itself the value: a group from 50 shows a half filled
    // ring.
    UI_CompetitionGauge* gauge = addCompetitionGauge(fromPercent, 100, mark, kAnchorBottomLeft, {}, 1.0f);
    const float middle = heightOf(gauge) / 2;
    const float end = UI_CompetitionAllianceDetail::addPercentValue(fromPercent, mark, {widthOf(gauge) + 70, middle});
    mark->setContentSize({end, heightOf(gauge)});
    return mark;
}

float UI_Competition::addRewardBonusNode(Node* page, float y, bool first, Node* rows) {
    Node* mark = makeNode();
    Sprite* icon = addSprite(mark, "icon_bonus.png", kAnchorBottomLeft, {});
    // The number 34 stands in for both the height and the right edge of a missing icon. The help
    // button gets a room of 36 after it and sits 18 in, at the middle.
    const float height = icon ? heightOf(icon) : 34;
    UI_Common::addGreenHelpButton(mark, competitionHelp(), {(icon ? rightOf(icon) : 34) + 18, height / 2},
                                  {.tag = kBonusHelp, .info = ButtonInfo(this), .priority = TouchPriority::Default});
    mark->setContentSize({(icon ? rightOf(icon) : 34) + 36, height});
    return addRewardGroup(page, y, first, rows, mark);
}

void UI_Competition::addRewardUnit(Node* rows, Row row, bool isBonus) {
    // The cast is unchecked, so callers must pass a RowStack.
    auto* stack = static_cast<RowStack*>(rows);
    // The two prize tables have different columns, so isBonus has to match the table the row came
    // from. Otherwise the kind, the id and the amount are read from the wrong places.
    const int kind =
        isBonus ? row.getInt(CompetitionNumberPrizeCol::RewardKind) : row.getInt(CompetitionRatioPrizeCol::RewardKind);
    const int value =
        isBonus ? row.getInt(CompetitionNumberPrizeCol::RewardId) : row.getInt(CompetitionRatioPrizeCol::RewardId);
    const int quantity =
        isBonus ? row.getInt(CompetitionNumberPrizeCol::Amount) : row.getInt(CompetitionRatioPrizeCol::Amount);
    Node* unit = makeNode();
    if (isBonus) {
        const OM_Competition* competition = getCompetition();
        const int type = competition ? competition->part(part_).effectiveTargetType() : -1;
        Sprite* icon = addCompetitionTargetIcon(type, unit, kAnchorLeft, {0, 20}, kIconScale);
        const float arrowAt = (icon ? rightOf(icon) : 34 * kIconScale) + 4;
        Sprite* arrow = addProgressArrow("ui_Full_inven_arrow_inc.png", unit, kAnchorLeft, {arrowAt, 20}, kArrowScale);
        // A bonus line shows the number to be reached before its prize; for ratio lines the mark
        // of the group says that.
        addProgressValue(row.getInt(CompetitionNumberPrizeCol::Threshold), unit, kAnchorLeft,
                         {arrow ? rightOf(arrow) : arrowAt + kArrowRoom, 20}, kDigitScale);
    }
    Node* reward = kind == kWarMedals
                       ? UI_Common::addWarMedalPrizesUnit(unit, kind, quantity, kAnchorLeft, {kRewardAfterMark, 20})
                       : UI_Common::addRewardUnit(unit, {.kind = kind, .id = value, .quantity = quantity}, kAnchorLeft,
                                                  {kRewardAfterMark, 20});
    // The height of 40 matches the y of 20 at which everything in the line is centred. The width
    // ends with the prize, or where it would have begun.
    unit->setContentSize({(reward ? rightOf(reward) : kRewardAfterMark), 40});
    stack->addLeft(unit);
}

// --- The countdown ---

void UI_Competition::refreshRemainTime() {
    const OM_Competition* competition = getCompetition();
    if (!g_Country || !competition)
        return;
    // Ends the pending call, so a refresh from outside does not start a second chain beside it.
    stopCompetitionAction();
    const std::int64_t remaining = current_ ? getRemainTime(competition) : getRemainTimeForEventStart(competition);
    callIf(remainTime_, &UI_RemainTime::setTime, remaining);
    if (remaining > 0) {
        // Registers the next call with a delay that depends on the time left; the countdown goes
        // on as long as each call finds time remaining.
        registAction(getDelayTimeForRefreshTime(remaining));
        return;
    }
    selectorTimeOver();
}

void UI_Competition::registAction(double delay) {
    // The :: is needed because the parameter hides the function of the same name.
    runAction(sequence(::delay(static_cast<float>(delay)), call(this, &UI_Competition::refreshRemainTime)),
              kCountdownTag);
}

// The second countdown, for the time that the ended competition stays on display. It uses the same
// label and tag as the first, so it takes the first one's place.
void UI_Competition::refreshDisplayRemainTime() {
    if (!g_Country)
        return;
    stopCompetitionAction();
    const std::int64_t remaining = getDisplayRemainTime(getCompetition());
    callIf(remainTime_, &UI_RemainTime::setTime, remaining);
    if (remaining > 0) {
        registDisplayRemainAction(getDelayTimeForRefreshTime(remaining));
        return;
    }
    selectorDisplayTimeOver();
}

void UI_Competition::registDisplayRemainAction(double delay) {
    runAction(sequence(::delay(static_cast<float>(delay)), call(this, &UI_Competition::refreshDisplayRemainTime)),
              kCountdownTag);
}

void UI_Competition::stopCompetitionAction() {
    stopActionByTag(kCountdownTag);
}

void UI_Competition::selectorTimeOver() {
    // For a coming competition the end of the countdown is its start, and the display ends. For
    // the current one there are two stages: in the reward phase the warning appears and the
    // display countdown takes over; otherwise the competition has just ended and the popup is
    // opened anew.
    if (current_) {
        if (rewardPhase_) {
            callIf(warning_, &Node::setVisible, true);
            refreshDisplayRemainTime();
            return;
        }
        OM_Competition* current = g_pCompetitionHeader ? g_pCompetitionHeader->getCurrentCompetition() : nullptr;
        // With no current competition the popup stays as it is and the countdown is not renewed.
        if (!current)
            return;
        if (getDisplayRemainTime(current) > 0) {
            // Rebuilt, the popup is in its reward phase.
            ::showCompetitionDetail(part_, current_, getCompetition());
            return;
        }
    }
    // Reached when a coming competition starts, or when the current one has no display time left.
    selectorDisplayTimeOver();
}

void UI_Competition::selectorDisplayTimeOver() {
    endCompetitionDisplay();
}

// --- Requests ---

void UI_Competition::selectorClaim() {
    // Without a current city no claim is sent.
    if (currentCity())
        requestCompRewardCountry(getCompetition());
}

void UI_Competition::showCompetitionAllianceRewardShare() {
    // The same request serves this popup and the score views; the flag beside Busy is what
    // differs.
    if (g_Country)
        requestCompGuild(g_Country->allianceId, part_, MsgFlags::Busy | MsgFlags::RewardShare);
}

void UI_Competition::showMyAllianceProgressInfo() {
    if (g_Country)
        requestCompGuild(g_Country->allianceId, part_, MsgFlags::Busy | MsgFlags::CompetitionOverall);
}

void UI_Competition::showEnemyAllianceProgressInfo(Node* sender) {
    const int slot = tagOf(sender);
    // The tag is used as an index, so its range is checked before the array is read. An empty slot
    // or an id of -1 sends nothing.
    if (slot < 0 || slot > 1 || !g_pEnemyAlliance[slot] || g_pEnemyAlliance[slot]->id == -1)
        return;
    // Here the two flags tell slot 0 from slot 1, not a personal competition from an alliance's;
    // the part is passed separately.
    requestCompGuild(g_pEnemyAlliance[slot]->id, part_,
                     MsgFlags::Busy | (slot == 0 ? MsgFlags::CompetitionPersonal : MsgFlags::CompetitionAlliance));
}

void UI_Competition::setNemeses() {
    ::requestGuildListForSetEnemy();
}

// In spite of its name it closes an open help tip.
void UI_Competition::selectorDoNothing() {
    ::hideHelp();
}

void UI_Competition::selectorCloseDungeonHistory() {
    ::hideDungeonEquipBonusHistory();
}
