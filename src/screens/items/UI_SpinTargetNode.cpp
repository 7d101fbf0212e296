/*
 * Lays the prizes of a bonus arrow round a disc and turns it by a timer of a tenth of a second.
 * The prize is settled at the start, in initUI_SpinTargetNode(), which also places the hidden
 * arrow beside it; the spin is for show. startSpinAction() speeds the disc up to a steady turn,
 * and stopSpinAction() takes over its speed and clock to bring it to rest, so it must come second.
 * Both phases compare getAngle() with the present rotation to find the next step.
 * UI_SpinTargetUnit draws one prize, an icon with its quantity.
 */
#include "screens/items/UI_SpinTargetNode.h"

#include "core/Format.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "model/OM_Country.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/items/UI_SpinTargetUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"

#include <numbers>

namespace {

constexpr double kTick = 0.1f;        // single precision, as the spin has always turned
constexpr double kSlowingRate = 1.2f; // likewise
constexpr double kStartSpeed = 7202;
constexpr double kStartAcceleration = 50;
// Degrees a tick at full speed, which makes about 200 degrees a second.
constexpr double kTurnPerTick = 20;
// At a step of this many degrees or fewer the disc stops, and it is also the length of the last
// step.
constexpr double kStopWithin = 2;
constexpr double kSlowWithin = 10;
constexpr double kDegreesPerSector = 36;
constexpr double kSectorMiddle = 18;
constexpr float kSoldierIconScale = 50.0f / 90.0f;
constexpr float kQuantityGap = 8;
constexpr float kUnitWidth = 200;
constexpr float kPremiumPointWidth = 50;

// Where each sector's result arrow points, from the disc's left and top.
constexpr Point kResultArrows[UI_SpinTargetNode::kSectors]{{46, 130},  {110, 110}, {230, 80},  {260, 116}, {370, 190},
                                                           {390, 240}, {280, 330}, {240, 390}, {100, 320}, {100, 230}};

} // namespace

UI_SpinTargetNode* UI_SpinTargetNode::allocUI_SpinTargetNode(int set, bool helpMode) {
    return makeInit(&UI_SpinTargetNode::initUI_SpinTargetNode, set, helpMode);
}

// The prize is drawn here, before the shot: the server's draw for the arrow, which is what it pays, or the game's own
// where the server drew none. A draw that hits no sector claims nothing rather than an earlier prize.
void UI_SpinTargetNode::initUI_SpinTargetNode(int set, bool helpMode) {
    set_ = set;
    stopped_ = false;
    Sprite* disc = addSprite(this, "attendance_divide_target.png", kAnchorBottomLeft, {});
    disc_ = disc;
    // The prizes, cap and arrow are all placed by this size; without the disc's picture it is
    // zero.
    setContentSize(disc ? disc->contentSize() : Size{});
    centre_ = contentSize().centre();

    const RowList rows = baseTable().getAttendanceAllRewardInfo(set);
    const int roll = g_Country ? g_Country->attendanceRoll() : 0;
    const Row drawn = roll > 0 ? baseTable().getAttendanceRewardInfoForRoll(set, roll)
                               : baseTable().getRandomChoiceAttendanceRewardInfo(set);
    // The Day column serves as the sector's number, from 0; -1 matches no sector here.
    drawnSector_ = drawn ? drawn.getInt(RewardSelectionCol::Day) : -1;
    if (g_Country)
        g_Country->chosenAttendanceReward = {};

    int shown = 0;
    for (Row row : rows) {
        // The disc has room for ten prizes. The reward to claim is also picked inside this loop,
        // so it comes from a row that is shown.
        if (shown++ >= kSectors)
            break;
        const int sector = row.getInt(RewardSelectionCol::Day);
        const int kind = row.getInt(RewardSelectionCol::RewardKind);
        const int id = row.getInt(RewardSelectionCol::RewardId);
        const int quantity = row.getInt(RewardSelectionCol::Amount);
        if (sector == drawnSector_ && g_Country)
            g_Country->chosenAttendanceReward = {kind, id, quantity};
        auto* prize = UI_SpinTargetUnit::allocUI_SpinTargetUnit(kind, id, quantity, helpMode);
        // The prize hangs by its right edge from the centre, so the rotation swings it round like
        // a spoke.
        place(this, prize, kAnchorRight, centre_, 1);
        // The extra 18 degrees bring the prize to the middle of its 36-degree sector: sector 3 is
        // turned by 3 * 36 + 18 = 126.
        prize->setRotation(static_cast<float>(sector * kDegreesPerSector + kSectorMiddle));
    }

    cap_ = addSprite(this, formatText("attendance_target_x_%d.png", set), kAnchorCentre, centre_, 3);
    // The sector comes from a table and is used as an index into the ten arrow points, so anything
    // outside 0 to 9 gets no arrow.
    if (drawnSector_ >= 0 && drawnSector_ < kSectors) {
        const Point at = kResultArrows[drawnSector_];
        // The points count from the top while the node's y grows upwards, hence the subtraction:
        // in a disc 400 high, sector 0 at 130 lands at 270. As a child of the disc the arrow turns
        // along with its prize.
        if (Sprite* arrow = addSprite(this, formatText("attendance_arrow_result_%d.png", set), kAnchorTop,
                                      {at.x, contentHeight() - at.y}, 2)) {
            // Stays hidden until setLastArrowVisible(), as it would give the prize away during the
            // spin.
            arrow->setVisible(false);
            resultArrow_ = arrow;
        }
    }
}

// Resets the speed and the clock, but stops no loop that is already running; a second call before
// stopSpinAction() would add another.
void UI_SpinTargetNode::startSpinAction() {
    fullSpeed_ = false;
    speed_ = kStartSpeed;
    acceleration_ = kStartAcceleration;
    time_ = 0;
    runAction(repeatForever(
        sequence(delay(static_cast<float>(kTick)), call(this, &UI_SpinTargetNode::refreshSpinNodeForStart))));
}

void UI_SpinTargetNode::refreshSpinNodeForStart() {
    // The clock runs on at full speed as well, because the stopping phase goes on reckoning with
    // it.
    time_ += kTick;
    const double turned = rotation();
    if (fullSpeed_) {
        setRotate(turned + kTurnPerTick);
        return;
    }
    speed_ += acceleration_;
    const double angle = getAngle();
    // Speeding up ends once a tick would turn the disc 20 degrees or more. From rest the first
    // tick gives 0.1 * 7252 * pi / 180, about 12.7 degrees; the steps grow by about 0.17 a tick
    // and pass 20 at the 44th, after some 4.4 seconds. From then on the step is fixed and speed_
    // no longer changes.
    if (angle - turned >= kTurnPerTick) {
        fullSpeed_ = true;
        setRotate(turned + kTurnPerTick);
    } else {
        setRotate(angle);
    }
}

// Ends the starting loop, which would otherwise turn the disc against this one. speed_, time_ and
// acceleration_ are kept, since slowing down begins from them.
void UI_SpinTargetNode::stopSpinAction() {
    stopAllActions();
    stopped_ = false;
    runAction(repeatForever(
        sequence(delay(static_cast<float>(kTick)), call(this, &UI_SpinTargetNode::refreshSpinNodeForStop))));
}

void UI_SpinTargetNode::refreshSpinNodeForStop() {
    if (stopped_)
        return;
    time_ += kTick;
    const double turned = rotation();
    speed_ -= acceleration_;
    const double angle = getAngle();
    const double step = angle - turned;
    double finalAngle = angle;
    // A negative step stops the disc too. It then moves 2 degrees on instead of to the angle, so
    // it never turns backwards.
    if (step <= kStopWithin) {
        stopped_ = true;
        stopAllActions();
        finalAngle = turned + kStopWithin;
    }
    // Near the end the braking itself grows by a fifth each tick: 50, 60, 72.
    if (step <= kSlowWithin)
        acceleration_ *= kSlowingRate;
    setRotate(finalAngle);
}

// The whole angle since the start of the spin, not the step of one tick; callers subtract the
// present rotation.
double UI_SpinTargetNode::getAngle() const {
    return time_ * speed_ * std::numbers::pi / 180;
}

// The cap turns back by as much, so that it stays upright.
void UI_SpinTargetNode::setRotate(double degrees) {
    setRotation(static_cast<float>(degrees));
    if (cap_)
        cap_->setRotation(static_cast<float>(-degrees));
}

// Does nothing when no sector was drawn, as there is no arrow then.
void UI_SpinTargetNode::setLastArrowVisible(bool visible) {
    if (resultArrow_)
        resultArrow_->setVisible(visible);
}

// --- Prizes ---

UI_SpinTargetUnit* UI_SpinTargetUnit::allocUI_SpinTargetUnit(int kind, int id, int quantity, bool helpMode) {
    return makeInit(&UI_SpinTargetUnit::initUI_SpinTargetUnit, kind, id, quantity, helpMode);
}

void UI_SpinTargetUnit::initUI_SpinTargetUnit(int kind, int id, int quantity, bool helpMode) {
    Sprite* icon = nullptr;
    switch (IdOf<RewardKind>(kind).named()) {
    case RewardKind::Resource: icon = UI_Common::addResourceIcon(this, id, kAnchorBottomLeft, {}); break;
    case RewardKind::Soldier:
        // The low byte of the ID picks the soldier's picture: 259 & 0xFF gives 3.
        icon = addScaledSprite(this, getSoldierIconResourceNameWithSoldierType(id & 0xFF), kSoldierIconScale,
                               kAnchorBottomLeft, {});
        break;
    case RewardKind::Item: icon = UI_EquipmentCommon::addItemIcon(this, id, kAnchorBottomLeft, {}); break;
    case RewardKind::Jewels: icon = UI_Common::addResourceIcon(this, Resource::Jewel, kAnchorBottomLeft, {}); break;
    case RewardKind::PremiumPoints:
        icon = addSprite(this, kPremiumPointFrame, kAnchorBottomLeft, {});
        // The width is a divisor here, so it must be above zero. A picture 100 wide is scaled by
        // 0.5.
        if (icon && icon->contentWidth() > 0)
            icon->setScale(kPremiumPointWidth / icon->contentWidth());
        break;
    default: break;
    }
    // A prize of another kind, or without its picture, stays an empty node: no quantity, no help
    // button and no size.
    if (!icon)
        return;
    if (helpMode) {
        kind_ = kind;
        id_ = id;
        quantity_ = quantity;
        UI_Common::addHelpButtonOnNode(icon, withScene(showHelpForAttendanceArrowRewardWithSelector),
                                       {.info = this, .priority = TouchPriority::Overlay});
    }
    const float iconHeight = heightOf(icon);
    UI_Common::addNumberWithString(this, formatText("+ %d", quantity), kAnchorLeft,
                                   {widthOf(icon) + kQuantityGap, iconHeight / 2});
    // The fixed width keeps the icons on one circle, since a unit is hung by its right edge and
    // its icon sits at the left.
    setContentSize({kUnitWidth, iconHeight});
}
