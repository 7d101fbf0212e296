/*
 * Builds the HUD button of a competition in one of two forms and keeps it up to date.
 * resetCurrentCompetition picks the competition and keeps its id, through which the other methods
 * look it up. The countdown is a chain: refreshRemainTime shows the time, registers a single
 * delayed call of itself, and at zero hands over to selectorTimeOver. Construction of the normal
 * form does not start that chain, so a later refreshRemainTime or resetCurrentCompetition(false)
 * has to. A tap opens the detail, either at once or by way of a server refresh.
 */
#include "screens/competition/UI_CompetitionPannel.h"

#include "core/Format.h"
#include "core/MsgFlags.h"
#include "core/Slots.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "model/OM_Country.h"
#include "model/events/OM_Competition.h"
#include "scene/CallIf.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/competition/UI_Competition.h"
#include "screens/competition/UI_CompetitionGauge.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/time/UI_RemainTime.h"

#include <algorithm>

namespace {

// The countdown and the delayed server refresh have separate tags, so stopping one leaves the
// other running.
constexpr int kCountdownTag = 2000;
constexpr int kRefreshTag = 2001;
constexpr float kLeft = 8;
constexpr float kHeight = 52;
constexpr float kLine = kHeight / 2;
constexpr float kAfterTime = 12;
constexpr float kAfterIcon = 8;
// A fixed room, so the gauge stays in place whatever number of digits the progress has.
constexpr float kGaugeRoom = 60; // from the start of the digits
constexpr float kAfterGauge = 12;
constexpr float kIconScale = 0.8f;
constexpr float kArrowScale = 0.7f;
constexpr float kDigitScale = 0.8f;
constexpr float kGaugeScale = 0.8f;
constexpr float kNoIconWidth = 34;
constexpr double kLeastRefreshDelay = 5;
constexpr Color3B kTimeDigits{255, 255, 0};
constexpr Color3B kTimeUnits{160, 255, 232};
constexpr ButtonFrames kPanelButton{"box_event", "box_event_sel"};

} // namespace

UI_CompetitionPannel* UI_CompetitionPannel::allocUI_CompetitionPannel(int part, int keptValue) {
    return makeInit(&UI_CompetitionPannel::initUI_CompetitionPannel, part, keptValue);
}

UI_CompetitionPannel* UI_CompetitionPannel::allocUI_CompetitionPannelForInformation(int part, int keptValue) {
    return makeInit(&UI_CompetitionPannel::initUI_CompetitionPannelForInformation, part, keptValue);
}

// Left to right on one line: the time left, the target, the arrow and the progress, the gauge and the part's icon.
void UI_CompetitionPannel::initUI_CompetitionPannel(int part, int keptValue) {
    part_ = part;
    keptValue_ = keptValue;
    // Comes first because the target icon, the time and the goal below are read through the id it
    // sets. The flag keeps it from refreshing parts that do not exist yet.
    resetCurrentCompetition(true);
    Node* container = makeNode();
    container_ = container;

    auto* time = UI_RemainTime::allocUI_RemainTimeForCompetition(UI_Competition::getRemainTime(competition()),
                                                                 kTimeDigits, kTimeUnits, 1.0f, 0.7f);
    remainTime_ = place(container, time, kAnchorLeft, {kLeft, kLine});

    targetIconPosition_ = {rightOf(time) + kAfterTime, kLine};
    targetTypeShown_ = -1;
    // Needs targetIconPosition_ and targetTypeShown_ set above: it draws the icon there and
    // returns where the next part may start.
    const float arrowsAt = refreshCompetitionTargetIcon() + kAfterIcon;
    upArrow_ = UI_Competition::addProgressArrow("ui_Full_inven_arrow_inc.png", container, kAnchorLeft,
                                                {arrowsAt, kLine}, kArrowScale);
    downArrow_ = UI_Competition::addProgressArrow("ui_Full_inven_arrow_dec.png", container, kAnchorLeft,
                                                  {arrowsAt, kLine}, kArrowScale);
    // Both arrows stand at the same place and refreshProgress shows one at most, so the digits
    // start after the wider of the two.
    const float digitsAt = arrowsAt + std::max(widthOf(upArrow_.get()), widthOf(downArrow_.get()));
    progressLabel_ = UI_Competition::addProgressValue(0, container, kAnchorLeft, {digitsAt, kLine}, kDigitScale);
    gauge_ = UI_Competition::addCompetitionGauge(UI_Competition::getCompetitionProgress(part_),
                                                 UI_Competition::getCompetitionGoal(part_, competition()), container,
                                                 kAnchorLeft, {digitsAt + kGaugeRoom, kLine}, kGaugeScale);
    // The label was made with 0 and both arrows were made without regard to the sign; this sets
    // the digits and hides the arrow that does not apply.
    refreshProgress(UI_Competition::getCompetitionProgress(part_));

    const float iconAt = (gauge_ ? rightOf(gauge_.get()) : digitsAt + kGaugeRoom) + kAfterGauge;
    Sprite* icon = addSprite(container, formatText("icon_event_%d.png", part_), kAnchorLeft, {iconAt, kLine});
    container->setContentSize({(icon ? rightOf(icon) : iconAt) + kLeft, kHeight});
    addButtonUnder(container);
}

void UI_CompetitionPannel::initUI_CompetitionPannelForInformation(int part, int keptValue) {
    part_ = part;
    keptValue_ = keptValue;
    informationForm_ = true;
    resetCurrentCompetition(true);
    Node* container = makeNode();
    container_ = container;
    Sprite* info = addSprite(container, "Icon_box_event_info.png", kAnchorLeft, {kLeft, kLine});
    const float iconAt = (info ? rightOf(info) : kLeft) + kAfterIcon;
    Sprite* icon = addSprite(container, formatText("icon_event_%d.png", part_), kAnchorLeft, {iconAt, kLine});
    container->setContentSize({(icon ? rightOf(icon) : iconAt) + kLeft, kHeight});
    addButtonUnder(container);
}

// The whole panel is one button, with the pictures over it.
void UI_CompetitionPannel::addButtonUnder(Node* container) {
    UI_Button* button = UI_Common::addButtonStretching(this, kPanelButton, widthOf(container),
                                                       {this, &UI_CompetitionPannel::selectorShowCompetition},
                                                       kAnchorBottomLeft, {}, {.priority = TouchPriority::Default});
    // Centres the pictures on the button: with a button of 220 by 60 over a container of 200 by 52
    // the container goes to (10, 4). Without a button it stays at the origin and gives the panel
    // its size.
    place(this, container, kAnchorBottomLeft,
          button ? button->contentSize().centre() - container->contentSize().centre() : Point{}, 1);
    setContentSize(button ? button->contentSize() : container->contentSize());
}

OM_Competition* UI_CompetitionPannel::competition() const {
    return g_pCompetitionHeader && competitionId_ != -1 ? g_pCompetitionHeader->getCompetitionWithID(competitionId_)
                                                        : nullptr;
}

void UI_CompetitionPannel::resetCurrentCompetition(bool flag) {
    // The information form prefers the current competition and counts down the time it stays on
    // display; without one it turns to the next and counts down to its start. current_ records
    // which of the two was taken, and refreshRemainTime chooses its clock by it.
    if (informationForm_) {
        current_ = true;
        OM_Competition* shown = currentCompetition();
        std::int64_t remaining = UI_Competition::getDisplayRemainTime(shown);
        if (!shown) {
            shown = g_pCompetitionHeader ? g_pCompetitionHeader->getNextCompetition() : nullptr;
            current_ = false;
            remaining = UI_Competition::getRemainTimeForEventStart(shown);
        }
        competitionId_ = shown ? shown->id : -1;
        if (shown && remaining > 0)
            refreshRemainTime();
        else
            ::resetCompetitionUI(true);
        return;
    }

    stopCompetitionAction();
    current_ = true;
    const OM_Competition* shown = currentCompetition();
    competitionId_ = shown ? shown->id : -1;
    // The gauge gets the new goal before refreshProgress below gives it the new value. During
    // construction there is no gauge yet and the call does nothing.
    callIf(gauge_, &UI_CompetitionGauge::setGoal, UI_Competition::getCompetitionGoal(part_, shown));
    if (flag)
        return;
    refreshProgress(UI_Competition::getCompetitionProgress(part_));
    if (shown && UI_Competition::getRemainTime(shown) > 0)
        refreshRemainTime();
    else
        ::resetCompetitionUI(true);
    refreshCompetitionTargetIcon();
}

int UI_CompetitionPannel::refreshRemainTime() {
    if (!g_Country)
        return 0;
    // Ends a pending call first, so that a refresh from outside does not leave two countdowns
    // running side by side. It also means that the returns of 0 below leave the countdown stopped.
    stopCompetitionAction();
    const OM_Competition* shown = competition();
    if (!shown)
        return 0;
    std::int64_t remaining = 0;
    if (!informationForm_) {
        if (!current_)
            return 0;
        remaining = UI_Competition::getRemainTime(shown);
    } else {
        remaining =
            current_ ? UI_Competition::getDisplayRemainTime(shown) : UI_Competition::getRemainTimeForEventStart(shown);
    }
    // The information form has no time label; there the chain runs just to notice the end.
    callIf(remainTime_, &UI_RemainTime::setTime, remaining);
    if (remaining > 0) {
        registAction(UI_Competition::getDelayTimeForRefreshTime(remaining));
        return 1;
    }
    selectorTimeOver();
    return 0;
}

void UI_CompetitionPannel::registAction(double delay) {
    // One delayed call, not a repeating one: refreshRemainTime registers the next with a delay
    // that suits the time then left. The :: is needed because the parameter hides the function of
    // the same name.
    runAction(sequence(::delay(static_cast<float>(delay)), call(this, &UI_CompetitionPannel::refreshRemainTime)),
              kCountdownTag);
}

void UI_CompetitionPannel::stopCompetitionAction() {
    stopActionByTag(kCountdownTag);
}

void UI_CompetitionPannel::registRequestCompRefreshAction() {
    stopRequestComPrefreshAction();
    const int period = setting(Setting::CompetitionRefreshPeriod);
    // Waits at least 5 seconds: a setting of 0 or 3 gives 5, a setting of 30 gives 30. The request
    // goes out once, and a further one needs another call of this method.
    const double wait = period > kLeastRefreshDelay ? period : kLeastRefreshDelay;
    runAction(sequence(::delay(static_cast<float>(wait)), call([] { refreshCompetition(); })), kRefreshTag);
}

void UI_CompetitionPannel::stopRequestComPrefreshAction() {
    stopActionByTag(kRefreshTag);
}

void UI_CompetitionPannel::selectorTimeOver() {
    endCompetitionPanels();
}

void UI_CompetitionPannel::refreshProgress(int value) {
    if (informationForm_)
        return;
    // Progress of 0 shows neither arrow. The digits carry no sign, so the down arrow alone tells
    // that a number is negative: -7 is shown as the down arrow and 7.
    callIf(upArrow_, &Node::setVisible, value >= 1);
    callIf(downArrow_, &Node::setVisible, value < 0);
    callIf(gauge_, &UI_CompetitionGauge::refreshGauge, value, false);
    // Widened before the sign is turned, since the lowest int has no positive counterpart in an
    // int.
    const std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
    if (auto* digits = dynamic_cast<AtlasLabel*>(progressLabel_.get()))
        digits->setText(formatText("%lld", magnitude));
}

float UI_CompetitionPannel::refreshCompetitionTargetIcon() {
    if (informationForm_)
        return 0;
    if (const OM_Competition* shown = competition()) {
        const int type = shown->part(part_).effectiveTargetType();
        // The icon is replaced just when the type changes. Losing the competition sets the shown
        // type back to -1, so that a later one draws its icon anew.
        if (type != targetTypeShown_) {
            if (targetIcon_)
                targetIcon_->removeFromParent();
            targetIcon_ = UI_Competition::addCompetitionTargetIcon(type, container_.get(), kAnchorLeft,
                                                                   targetIconPosition_, kIconScale);
            targetTypeShown_ = type;
        }
    } else if (targetIcon_) {
        targetIcon_->removeFromParent();
        targetIcon_ = nullptr;
        targetTypeShown_ = -1;
    }
    // Without an icon a width of 34 is assumed, which scaled by 0.8 keeps 27.2 free, so what
    // follows does not slide to the left.
    const float width = targetIcon_ ? targetIcon_->contentWidth() : kNoIconWidth;
    return targetIconPosition_.x + width * kIconScale;
}

void UI_CompetitionPannel::selectorShowCompetition() {
    // With a kept value of 0 or 1 the value is stored in the slot before the request goes out, so
    // that it is there when the answer comes. From 2 on the detail opens at once with what is
    // already loaded.
    if (keptValue_ < 2) {
        // The detail opens with the progress of the answer.
        setTSlotValue(TSlot::CompetitionDetail, keptValue_);
        refreshCompetition(MsgFlags::Busy | MsgFlags::SecondPath);
    } else {
        showCompetitionDetail();
    }
}

// The :: picks the global function; without it the method would find its own name.
void UI_CompetitionPannel::showCompetitionDetail() {
    ::showCompetitionDetail(part_, current_, competition());
    ::stopActionToggleAniCompetitionUI();
}
