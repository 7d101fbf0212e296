/*
 * Draws a month of attendance days with their rewards, stamps today's cell and then leads the
 * player to the claim. Building the chart decides whether a stamp is pending and notes today's
 * reward; entering the scene then either starts the announcement and stamp or adds a close button.
 * After the stamp an ordinary reward is claimed at once, while an arrow reward first runs a bonus
 * game: ready, pull, flight and a spinning target that must come to rest. These stages are chained
 * by timed actions and share one step counter, which each counted stage resets to 0 before it
 * starts. The same target scene, not spinning, also serves as help for arrow rewards.
 */
#include "screens/items/UI_AttendanceNode.h"

#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/render/PictureCaches.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/events/OM_RewardAttendance.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/items/ItemDoor.h"
#include "screens/items/UI_SpinTargetNode.h"
#include "screens/shared/animation/FrameNodeAni.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"

#include <algorithm>

namespace {

using Chart = UI_AttendanceNode;

constexpr auto kBackground = "BigBG/battle_pvp_background.jpg";
constexpr auto kDayDigits = "LabelAtlas/ani_attendance_number-hd.png";
constexpr Size kDayDigitCell{22, 32};
constexpr float kFrameHeight = 600;
constexpr float kTitleWidth = 486;
constexpr float kTitleTextLeft = 52;
constexpr float kWingDrop = 12; // below the frame's top edge, so that the wing's tip stays in the window
constexpr Size kCell{98, 124};
constexpr float kCellGap = 10;
constexpr int kColumns = 8;
constexpr int kRows = 4;
constexpr float kDayNumberTop = 12;
constexpr float kQuantityBelowIcon = 17;
constexpr Point kIconCentre{49, 72}; // from the cell's left and top
constexpr float kSoldierIconScale = 50.0f / 90.0f;
constexpr float kPremiumPointWidth = 50;
constexpr float kCloseOutside = 24;
// Cells are tagged with this base plus the day, so with at most 32 cells the tags run no further
// than 1032 and stay clear of the circle's and the arrow's.
constexpr int kCellTagBase = 1000;
constexpr int kCircleTag = 2000;
constexpr int kArrowTag = 3000;
// Lets the poll on the target scene be stopped by itself, without ending other actions there.
constexpr int kPollTag = 100;
constexpr double kTick = 0.1;
constexpr double kDayMessageHold = 2.0;
constexpr double kAfterStamp = 0.5;
// Steps 1 to 5 show circle frames 0 to 4 and step 6 ends the stamp, about 0.6 seconds at one step
// a tick.
constexpr int kStampSteps = 6;
constexpr int kDayMessageColour = 0xFFFF00;
constexpr int kNextMonth = 1;

// The bonus game.
constexpr float kTargetSceneSize[2]{784, 624};
// Depth is measured downward from the top of the target scene, before the map scale is applied.
constexpr float kTargetCentreDepth = 300;
constexpr float kTargetLift = 40;
constexpr float kHelpTargetDrop = 70;
constexpr float kTargetTitleWidth = 400;
constexpr float kShotScale = 0.23f;
constexpr float kLandedScale = 1.2f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kPullSeconds = 1.0f;
constexpr float kFlightRise = 20;
// Three steps show arrow frames 0 to 2 and the fourth moves on; in the flight below, two steps
// show frames 3 and 4 and the third lands.
constexpr int kReadySteps = 4;
constexpr int kFlightSteps = 3;
constexpr Opacity kHelpDim = 150;
constexpr float kHelpWidthMargin = 134;
constexpr float kHelpHeightMargin = 154;

// The bonus game's arrow moves a step a tick, on the target scene, until its last step stops the poll.
void pollOnScene(Node& scene, Action* step) {
    // The delay stands before the step, so the first step also comes one tick after the start.
    scene.runAction(repeatForever(sequence(delay(static_cast<float>(kTick)), step)), kPollTag);
}

std::string arrowSheet(int set) {
    return formatText("newUI_attendance_ArrowSet_%d.json", set);
}

// Without a country the value is 0, which the chart reads as no stamps at all.
int attendanceValue() {
    return g_Country ? g_Country->attendanceValue : 0;
}

const OM_RewardAttendance* dayReward(int key) {
    return g_Country && g_Country->attendanceRewards ? g_Country->attendanceRewards->getRewardInfo(key) : nullptr;
}

} // namespace

Chart* UI_AttendanceNode::allocUI_AttendanceNode(bool startMode) {
    return makeInit(&UI_AttendanceNode::initUI_AttendanceNode, startMode);
}

UI_AttendanceNode::~UI_AttendanceNode() {
    dealloc();
}

void UI_AttendanceNode::initUI_AttendanceNode(bool startMode) {
    initModal({0, 0, 0, 255}, TouchPriority::Overlay);
    helpHidden_ = true;
    // -1 stands for no arrow set, and for no reward today in the field below. Both must be set
    // before makeChart, which fills todayKind_ only when it finds a reward to claim.
    arrowSet_ = -1;
    todayKind_ = -1;
    pending_ = false;
    startMode_ = startMode;

    const Size window = windowSize();
    if (Sprite* background = Sprite::fromFile(kBackground)) {
        const Size own = background->contentSize();
        // The larger of the two ratios makes the picture cover the whole window, cutting off what
        // sticks out. The floor of 1 keeps a picture of zero size from causing a division by zero.
        background->setScale(
            std::max(window.width / std::max(1.0f, own.width), window.height / std::max(1.0f, own.height)));
        background_ = place(this, background, kAnchorCentre, window.centre());
    }

    Node* frame = makeNode();
    UI_Common::addFullPopupListBG(frame, kFrameHeight);
    frame_ = place(this, frame, kAnchorCentre, window.centre(), 1);
    Node* title = UI_Common::makeHorizonBox("ui_varyPop_title", kTitleWidth);
    UI_Common::addLabel(title, getStringForIPhone("tTitleText_Attendance"), kAnchorLeft,
                        {kTitleTextLeft, heightOf(title) / 2}, {.size = 24});
    const float titleTop = heightOf(frame) + 16;
    place(frame, title, kAnchorTopLeft, {40, titleTop}, 2);
    // On the frame's top-left corner, below the window's top edge, which the title bar already nearly reaches.
    if (Sprite* wing = UI_Common::addDecoWing(frame, kAnchorLeft, {2, heightOf(frame) - kWingDrop}))
        wing->setZOrder(3);

    iconCentre_ = kIconCentre;
    // Must come after iconCentre_ is set and before the label below, which takes its width from
    // the finished chart.
    makeChart(0, true);

    UI_Common::addLabel(frame, getStringForIPhone("tString_AttendanceInitialize"), kAnchorBottom,
                        {widthOf(frame) / 2, 12}, {.size = 18, .width = widthOf(chart_.get())});
    runAfter(static_cast<float>(kTick), {this, &UI_AttendanceNode::hideSpinner});
    setContentSize(window);
}

// The current month starts from the country's stamps; the next month only shows what it will bring.
void UI_AttendanceNode::makeChart(int month, bool checkPending) {
    // Switching months builds a whole new chart, so the old one has to leave the frame first.
    if (chart_)
        chart_->removeFromParent();
    monthShown_ = month;
    // Only the first build asks whether a reward remains. Month switches pass false and so cannot
    // start another stamp.
    const bool remains = checkPending && g_Country && g_Country->isRemainAttendanceReward();
    // Start mode runs the stamp even when nothing remains to claim; todayKind_ then stays -1 and
    // checkNextAction closes the chart.
    if (checkPending && (remains || startMode_))
        pending_ = true;

    Node* chart = makeNode({kColumns * kCell.width + (kColumns - 1) * kCellGap, kRows * kCell.height});
    attendanceValue_ = attendanceValue();
    const bool current = month != kNextMonth;
    // The value packs two counts: the last two digits are the running count, the two before them
    // the days that preceded it. For 1205 the base is 12 and the count 5, so cells up to day 17
    // appear as stamped and 17 is today.
    const int stampBase = current ? attendanceValue_ % 10000 / 100 : 0;
    const int stamped = current ? stampBase + attendanceValue_ % 100 : 0;
    const int firstKey = current ? 1 : 1 + OM_RewardAttendance::kNextMonthDayBase;
    // Marks the first unstamped day that has a reward, and only that one. For next month it starts
    // as true, so no cell is singled out there.
    bool highlightPlaced = !current;

    const int days = getNumberOfDaysInAMonthJNI(serverNow(), month);
    int slot = 0;
    // The grid has 32 places, enough for the longest month; the second condition keeps a wrong day
    // count from running past the last row.
    for (int n = 1; n <= days && slot < kColumns * kRows; ++n, ++slot) {
        const int key = firstKey + n - 1;
        const int day = key % 100;
        const OM_RewardAttendance* reward = dayReward(key);
        const int row = slot / kColumns;
        // The cell's top-left corner, with y counted from the bottom. The chart is 854 by 496, so
        // slot 9 is row 1, column 1 and sits at x 108, y 372.
        const Point corner{(slot % kColumns) * (kCell.width + kCellGap), chart->contentHeight() - row * kCell.height};

        std::string_view backgroundName = "attendance_ready_bg.png";
        if (day <= stamped) {
            backgroundName = "attendance_on_bg.png";
        } else if (!highlightPlaced && reward) {
            backgroundName = "attendance_ready_reward_bg.png";
            highlightPlaced = true;
        }
        // If the picture is missing the day is skipped, but the slot still advances in the loop
        // header, so later days keep their places.
        Sprite* cell = addSprite(chart, backgroundName, kAnchorTopLeft, corner);
        if (!cell)
            continue;
        // doRedCircleAnimation finds today's cell again by this tag.
        cell->setTag(kCellTagBase + day);
        const Point iconCentre{iconCentre_.x, cell->contentHeight() - iconCentre_.y};
        if (AtlasLabel* number = AtlasLabel::fromFile(std::to_string(n), kDayDigits, kDayDigitCell, '0'))
            place(cell, number, kAnchorTop, {cell->contentWidth() / 2, cell->contentHeight() - kDayNumberTop});

        Node* icon = reward ? addDayIcon(cell, reward->kind, reward->rewardId) : nullptr;
        // Arrow rewards show no quantity, and neither does a day whose icon could not be made.
        if (icon && !OM_RewardAttendance::isArrowKind(reward->kind) && reward->quantity > 0)
            UI_Common::addNumberWithString(cell, formatText("+%d", reward->quantity), kAnchorTop,
                                           {iconCentre.x, iconCentre.y - kQuantityBelowIcon});
        if (current) {
            const bool today = key == stamped;
            // Days after the base and before today get a finished circle. With base 12 and today
            // 17 those are 13 to 16; day 17 gets one here only if no stamp is about to be drawn on
            // it.
            if ((stampBase < key && key < stamped) || (today && !remains && !startMode_))
                addSprite(cell, "attendance_redCircle_4.png", kAnchorCentre, iconCentre, 2);
            // Keeps today's reward for checkNextAction, which runs after the stamp and no longer
            // looks at the chart.
            if (today && remains && reward) {
                todayKind_ = reward->kind;
                todayId_ = reward->rewardId;
                todayQuantity_ = reward->quantity;
            }
        }
        // Help is withheld while a stamp is pending and in start mode. The tag carries the key,
        // which tells the days of the two months apart.
        if (icon && !pending_ && !startMode_)
            UI_Common::addHelpButtonOnNode(icon, withScene(showHelpForAttendanceReward),
                                           {.tag = key, .info = this, .priority = TouchPriority::Overlay});
    }

    // The button takes the place after the last day. With 30 days the last slot is 29, in row 3,
    // column 5; column becomes 6, so the button starts at x 648, where the next cell would be. In
    // the current month it appears only if stamped days precede the running count.
    if (!startMode_ && (!current || stampBase > 0) && slot > 0) {
        const int row = (slot - 1) / kColumns;
        const int column = (slot - 1) % kColumns + 1;
        const Point place{column * (kCell.width + kCellGap),
                          chart->contentHeight() - row * kCell.height - kCell.height / 2};
        UI_Common::addButton(chart, current ? "ui_Btn_attendance_next" : "ui_Btn_attendance_return",
                             {this, &UI_AttendanceNode::makeChartForNextMonth}, kAnchorLeft, place,
                             {.priority = TouchPriority::Overlay});
    }
    chart_ = place(frame_.get(), chart, kAnchorCentre, frame_->contentSize().centre(), 1);
}

// Returns null for a kind it does not know; makeChart then adds neither quantity nor help to that
// cell.
Node* UI_AttendanceNode::addDayIcon(Node* cell, int kind, int id) {
    const Point centre{iconCentre_.x, cell->contentHeight() - iconCentre_.y};
    // Arrow kinds form a range and are tested ahead of the switch, which handles single kinds
    // only.
    if (OM_RewardAttendance::isArrowKind(kind))
        return addSprite(cell, formatText("attendance_arrow_icon_%d.png", kind - OM_RewardAttendance::kFirstArrowKind),
                         kAnchorCentre, centre, 1);
    switch (IdOf<RewardKind>(kind).named()) {
    case RewardKind::Resource: return UI_Common::addResourceIcon(cell, id, kAnchorCentre, centre);
    case RewardKind::Soldier:
        // Only the low byte of the id names the soldier type: 0x0103 gives type 3.
        return addScaledSprite(cell, getSoldierIconResourceNameWithSoldierType(id & 0xFF), kSoldierIconScale,
                               kAnchorCentre, centre, 1);
    case RewardKind::Item: return UI_EquipmentCommon::addItemIcon(cell, id, kAnchorCentre, centre);
    case RewardKind::Jewels: return UI_Common::addResourceIcon(cell, Resource::Jewel, kAnchorCentre, centre);
    case RewardKind::PremiumPoints: {
        Sprite* icon = addSprite(cell, kPremiumPointFrame, kAnchorCentre, centre, 1);
        // Scales the picture to 50 wide whatever its own size, so one of 100 gets a scale of 0.5;
        // a zero width would divide by zero.
        if (icon && icon->contentWidth() > 0)
            icon->setScale(kPremiumPointWidth / icon->contentWidth());
        return icon;
    }
    default: return nullptr;
    }
}

void UI_AttendanceNode::makeChartForNextMonth() {
    // Passing false leaves pending_ and the reward noted for today as they were.
    makeChart(monthShown_ == kNextMonth ? 0 : kNextMonth, false);
    showFrameNodeAni(frame_.get());
}

// The day's announcement holds for its time; the stamp follows on the chart's own timer, so that no other
// announcement taking its place can keep the chart waiting.
void UI_AttendanceNode::onEnter() {
    ExLayer::onEnter();
    if (pending_) {
        showSimpleAnimationMessage(
            formatText(getStringForIPhone("tFormatString_AttendanceDay"), attendanceValue_ % 100), kDayMessageColour,
            ToastStyle::FromRight, kDayMessageHold);
        runAfter(static_cast<float>(kDayMessageHold), {this, &UI_AttendanceNode::startRedCircleAni});
    } else {
        // With no stamp pending, -1 makes checkNextAction take its closing branch instead of
        // claiming. The close button is added only here, so none is offered while a stamp is on
        // its way.
        todayKind_ = -1;
        addCloseButton();
    }
}

void UI_AttendanceNode::addCloseButton() {
    Node* frame = frame_.get();
    UI_Common::addButton(frame, "ui_varyPop_closeBtn", {this, &UI_AttendanceNode::checkNextActionWithObject},
                         kAnchorTopRight, {widthOf(frame) + kCloseOutside, heightOf(frame) + kCloseOutside},
                         {.priority = TouchPriority::Dialog});
}

void UI_AttendanceNode::startRedCircleAni() {
    // The first frame is step 1, so the counter has to start at 0 each time.
    step_ = 0;
    if (frame_)
        frame_->runAction(repeatForever(
            sequence(delay(static_cast<float>(kTick)), call(this, &UI_AttendanceNode::doRedCircleAnimation))));
}

// The stamp always ends at its last step, even when the day has no cell (a count of 0, or past the month's end),
// so that the chart never keeps the player.
void UI_AttendanceNode::doRedCircleAnimation() {
    step_ += 1;
    // Guards against a further tick after the last step, which would schedule checkNextAction
    // twice.
    if (step_ > kStampSteps)
        return;
    if (step_ == kStampSteps) {
        if (frame_)
            frame_->stopAllActions();
        // Cleared before the next action is scheduled, as the stamp is over from here on.
        pending_ = false;
        runAfter(static_cast<float>(kAfterStamp), {this, &UI_AttendanceNode::checkNextAction});
        return;
    }
    // Adds base and count just as makeChart does: 1205 leads to tag 1017.
    Node* cell =
        chart_ ? chart_->childByTag(kCellTagBase + attendanceValue_ % 10000 / 100 + attendanceValue_ % 100) : nullptr;
    if (!cell)
        return;
    const std::string frameName = formatText("attendance_redCircle_%d.png", step_ - 1);
    // The first step creates the circle and tags it; later steps only change its frame, so circles
    // do not pile up on the cell.
    if (auto* circle = dynamic_cast<Sprite*>(cell->childByTag(kCircleTag)))
        circle->showFrame(frameName);
    else if (Sprite* added =
                 addSprite(cell, frameName, kAnchorCentre, {iconCentre_.x, cell->contentHeight() - iconCentre_.y}, 2))
        added->setTag(kCircleTag);
}

// Three ways on: with no reward noted the chart closes, an ordinary reward is claimed at once, and
// an arrow reward opens a message whose button starts the bonus game. In that last case the claim
// waits until doCheckStopTarget.
void UI_AttendanceNode::checkNextAction() {
    if (todayKind_ == -1) {
        closeAttendanceChart(startMode_);
        return;
    }
    if (!OM_RewardAttendance::isArrowKind(todayKind_)) {
        // Filled in before the request is sent, so the chosen reward is already there when an
        // answer is handled.
        if (g_Country)
            g_Country->chosenAttendanceReward = {todayKind_, todayId_, todayQuantity_};
        sendAttendReward();
        return;
    }
    arrowSet_ = todayKind_ - OM_RewardAttendance::kFirstArrowKind;
    const std::string text = formatText(getStringForIPhone("tFormatString_EarnedArrowPopupMsg"),
                                        getArrowString(arrowSet_), getTargetString(arrowSet_));
    showEarnedArrowPopupMsg(text, arrowSet_, "tButtonText_Shoot_ForAttendanceBonus",
                            {this, &UI_AttendanceNode::selectorShootArrow});
}

// Gives runAfter a member to call. The leading :: picks the global function; without it the method
// would call itself endlessly.
void UI_AttendanceNode::hideSpinner() {
    ::hideSpinner();
}

void UI_AttendanceNode::dealloc() {
    // The large pictures are taken out of the texture cache along with the layer. The spinner is
    // hidden here as well, in case the layer goes before its delayed call has run.
    if (background_)
        textureCache().remove(background_->texture());
    if (targetBackground_)
        textureCache().remove(targetBackground_->texture());
    hideSpinner();
}

// --- The bonus arrow ---

std::string UI_AttendanceNode::getArrowString(int set) {
    // Set 0 and any number outside 1 to 3, including -1, give the bronze name; getTargetString
    // follows the same rule, so the two names match.
    switch (set) {
    case 1: return getStringForIPhone("tArrowName_Silver");
    case 2: return getStringForIPhone("tArrowName_Gold");
    case 3: return getStringForIPhone("tArrowName_Platinum");
    default: return getStringForIPhone("tArrowName_Bronze");
    }
}

std::string UI_AttendanceNode::getTargetString(int set) {
    switch (set) {
    case 1: return getStringForIPhone("tTargetName_Silver");
    case 2: return getStringForIPhone("tTargetName_Gold");
    case 3: return getStringForIPhone("tTargetName_Platinum");
    default: return getStringForIPhone("tTargetName_Bronze");
    }
}

void UI_AttendanceNode::selectorShootArrow() {
    hideAlert();
    // The chart leaves but the layer's background stays behind the target.
    if (frame_)
        frame_->removeFromParent();
    // The arrow frames come from this sheet, so it must be loaded before the ready animation asks
    // for them.
    UI_Common::loadPlist(arrowSheet(arrowSet_));
    startShotArrowAni();
}

// Builds the target scene for both uses; arrowSet_ must be set beforehand, since it picks the
// background, the target and the title. In the game the target spins and a title is added; in help
// mode it stands still, hangs 70 lower and has a blocker beneath it.
void UI_AttendanceNode::makeTargetSetting(bool helpMode) {
    const Size window = windowSize();
    const float s = static_cast<float>(gfScaleForTmxMap);
    Node* scene = makeNode({kTargetSceneSize[0] * s, kTargetSceneSize[1] * s});
    if (Sprite* background = Sprite::fromFile(formatText("BigBG/attendance_target_bg_%d.png", arrowSet_))) {
        background->setScale(s);
        targetBackground_ = place(scene, background, kAnchorTop, {scene->contentWidth() / 2, scene->contentHeight()});
    }

    auto* target = UI_SpinTargetNode::allocUI_SpinTargetNode(arrowSet_, helpMode);
    // Turns the depth from the top into a height from the bottom: at a scale of 1 that is 624 -
    // 300 = 324.
    const Point centre{kTargetSceneSize[0] / 2 * s, scene->contentHeight() - kTargetCentreDepth * s};
    targetCentreDepth_ = kTargetCentreDepth * s;
    if (helpMode) {
        // Reaches 134 wider and 154 higher than the target and does nothing when touched, so this
        // area has a handler apart from the dim around it, which closes the help.
        Node* blocker = makeNode({widthOf(target) + kHelpWidthMargin, heightOf(target) + kHelpHeightMargin});
        UI_Common::addHelpButtonOnNode(blocker, withScene(doNothingForHelp),
                                       {.info = this, .priority = TouchPriority::Overlay});
        place(scene, blocker, kAnchorCentre, centre, 1);
    }
    spinTarget_ = place(scene, target, kAnchorCentre, centre, 2);
    if (!helpMode)
        target->startSpinAction();

    // Kept without the help offset, because startShotArrowAni works out the arrow's height from
    // it.
    targetSceneCentreHeight_ = window.height / 2 + kTargetLift;
    targetScene_ = place(this, scene, kAnchorCentre,
                         {window.width / 2, targetSceneCentreHeight_ - (helpMode ? kHelpTargetDrop : 0)}, 3);
    if (!helpMode) {
        Node* title = UI_Common::makeHorizonBox("bar_dailyarrowsubject", kTargetTitleWidth);
        UI_Common::addLabel(title, getTargetString(arrowSet_), kAnchorCentre, title->contentSize().centre(),
                            {.size = 24});
        place(this, title, kAnchorTopLeft, {20, window.height - 20}, 4);
    }
}

void UI_AttendanceNode::startShotArrowAni() {
    step_ = 0;
    makeTargetSetting(false);
    Node* scene = targetScene_.get();
    scene->setScale(kShotScale);
    // The height of the target's centre in the layer while the scene is shrunk about its own
    // centre. With a map scale of 1 and a window 768 high, the scene's centre is at 424; adding
    // 71.76 for half its height and taking off 69 for the depth gives 426.76.
    arrowFlightHeight_ =
        targetSceneCentreHeight_ + scene->contentHeight() * kShotScale / 2 - targetCentreDepth_ * kShotScale;
    pollOnScene(*scene, call(this, &UI_AttendanceNode::doShotArrowReadyAni));
}

void UI_AttendanceNode::doShotArrowReadyAni() {
    step_ += 1;
    if (step_ > kReadySteps)
        return;
    if (step_ == kReadySteps) {
        // The poll must end here, or it would keep ticking through the pull.
        if (targetScene_)
            targetScene_->stopActionByTag(kPollTag);
        startPullArrowAni();
        return;
    }
    const std::string frameName = formatText("attendance_arrow_ani_%d_%d.png", arrowSet_, step_ - 1);
    // The arrow is made on the first step and found by its tag from then on; the pull and the
    // flight look it up the same way.
    if (auto* arrow = dynamic_cast<Sprite*>(childByTag(kArrowTag)))
        arrow->showFrame(frameName);
    else if (Sprite* added = addSprite(this, frameName, kAnchorBottom, {contentWidth() / 2, 0}, 5))
        added->setTag(kArrowTag);
}

void UI_AttendanceNode::startPullArrowAni() {
    Node* arrow = childByTag(kArrowTag);
    // Without an arrow picture the pull is skipped, so the game still reaches its claim.
    if (!arrow) {
        startFlyArrowAni();
        return;
    }
    // Draws the arrow down by half its height over a second; the flight begins only when the move
    // has ended.
    arrow->runAction(
        sequence(moveBy(kPullSeconds, {0, -heightOf(arrow) / 2}), call(this, &UI_AttendanceNode::startFlyArrowAni)));
}

void UI_AttendanceNode::startFlyArrowAni() {
    step_ = 0;
    if (Node* scene = targetScene_.get())
        pollOnScene(*scene, call(this, &UI_AttendanceNode::doFlyArrowAni));
}

void UI_AttendanceNode::doFlyArrowAni() {
    step_ += 1;
    if (step_ > kFlightSteps)
        return;
    auto* arrow = dynamic_cast<Sprite*>(childByTag(kArrowTag));
    if (step_ < kFlightSteps) {
        if (arrow) {
            // Steps 1 and 2 show frames 3 and 4, carrying on from the ready frames 0 to 2.
            arrow->showFrame(formatText("attendance_arrow_ani_%d_%d.png", arrowSet_, step_ + 2));
            // From here the position refers to the arrow's top edge, so its tip sits at the
            // target's height, 20 above it on the second step.
            arrow->setAnchor(kAnchorTop);
            arrow->setPosition({contentWidth() / 2, arrowFlightHeight_ + (step_ == 2 ? kFlightRise : 0)});
        }
        return;
    }
    // The flying arrow is removed and the target shows its own landed arrow instead, which grows
    // together with the scene.
    if (arrow)
        arrow->removeFromParent();
    Node* scene = targetScene_.get();
    if (!scene)
        return;
    // Stopped by tag and before the growth starts, so that only the poll ends.
    scene->stopActionByTag(kPollTag);
    callIf(spinTarget_, &UI_SpinTargetNode::setLastArrowVisible, true);
    scene->runAction(scaleTo(kGrowSeconds, kLandedScale));
    stopSpinAction();
}

void UI_AttendanceNode::stopSpinAction() {
    callIf(spinTarget_, &UI_SpinTargetNode::stopSpinAction);
    // Reset before the new poll begins, as doCheckStopTarget does nothing while it is set.
    requestSent_ = false;
    if (targetScene_)
        targetScene_->runAction(repeatForever(
            sequence(delay(static_cast<float>(kTick)), call(this, &UI_AttendanceNode::doCheckStopTarget))));
}

// The claim goes once, when the target has come to rest; what it claims was drawn when the target was built.
void UI_AttendanceNode::doCheckStopTarget() {
    // A target that no longer exists counts as stopped, so the claim is still sent.
    if (requestSent_ || (spinTarget_ && !spinTarget_->isStopped()))
        return;
    requestSent_ = true;
    if (targetScene_)
        targetScene_->stopAllActions();
    sendAttendReward();
}

void UI_AttendanceNode::showHelpForAttendanceArrowReward(int kind) {
    // Clears any help already open. It has to come before arrowSet_ is assigned, because hiding
    // frees the old sheet and sets the field back to -1.
    hideHelpForAttendanceArrowReward();
    helpHidden_ = false;
    arrowSet_ = kind - OM_RewardAttendance::kFirstArrowKind;
    UI_Common::loadPlist(arrowSheet(arrowSet_));
    const Size window = windowSize();
    Node* overlay = makeNode(window);
    Sprite* dim = UI_Common::addBlackBoxWithWidth(overlay, window, kHelpDim, kAnchorBottomLeft, {});
    if (dim)
        UI_Common::addHelpButtonOnNode(dim, withScene(::hideHelpForAttendanceArrowReward),
                                       {.info = this, .priority = TouchPriority::Overlay});
    helpOverlay_ = place(this, overlay, kAnchorBottomLeft, {}, 3);
    // Comes last, since it needs the arrow set and the sheet; its scene goes in after the overlay
    // at the same depth.
    makeTargetSetting(true);
}

void UI_AttendanceNode::hideHelpForAttendanceArrowReward() {
    helpHidden_ = true;
    // With no target scene there is nothing to take down, so only the flag changes.
    if (!targetScene_)
        return;
    // The texture is fetched from the background while the scene still holds it; the scene is
    // removed further down.
    if (targetBackground_)
        textureCache().remove(targetBackground_->texture());
    if (helpOverlay_)
        helpOverlay_->removeFromParent();
    targetScene_->removeFromParent();
    // Setting -1 afterwards keeps a second hide from freeing the same sheet again.
    if (arrowSet_ != -1) {
        UI_Common::freePlist(arrowSheet(arrowSet_));
        arrowSet_ = -1;
    }
}
