/*
 * Draws the strip across the top of a battle replay: the two sides' kill counters, one status
 * line, the round sign and an optional wave number. The setTopIcon methods choose a picture, its
 * side and a text, then go through placeStatus, which removes the former line before adding the
 * new one. Kill totals live in the counters themselves, which new land mode leaves out, so kills
 * reported there are dropped and read back as 0. Round animations report their end through a
 * callback, which is called even when the flash picture is missing.
 */
#include "screens/replay/UI_BattleTopPannel.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "model/heroes/HeroSkillType.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

#include <algorithm>

namespace {

// The icon's frames are numbered from 1 to 9, and step() relies on that for its wrap.
constexpr int kKillFrames = 9;
// The total stops at nine digits, however many kills are added.
constexpr int kMostKillPoints = 999'999'999;
constexpr int kSkillTextColumn = 2;
constexpr int kCancelSkill = 29;
constexpr Color3B kKillColour{192, 161, 35};
constexpr Color3B kWaveColour{244, 219, 75};

// Cut down to a whole number: a scale of 1.33 gives 26.6 and so 26.
float fontSize() {
    return static_cast<float>(static_cast<int>(20 * uiScale()));
}

std::string skillText(int skillType) {
    return baseTable().getSkillText(skillType, kSkillTextColumn);
}

} // namespace

// --- Kill points ---

UI_KillPointsUnit* UI_KillPointsUnit::allocUI_LastKillPointsUnit() {
    auto* unit = make<UI_KillPointsUnit>();
    Sprite* box = addSprite(unit, "ui_killpts_bottom_new.png", kAnchorBottomLeft, {}, 1);
    // If the box picture is missing, a scaled 96 by 34 stands in, so that the icon, the number and
    // the panel's layout still have a size to go by.
    const Size size = box ? box->contentSize() : Size{96 * uiScale(), 34 * uiScale()};
    // The icon stands 4 scaled units below the box's top edge and at a lower order than the box,
    // so its foot is tucked behind it.
    unit->icon_ = addSprite(unit, "ui_killpts_top01.png", {0.5f, 0}, {size.width / 2, size.height - 4 * uiScale()}, 0);
    unit->number_ = UI_Common::addNumberWithValue(unit, 0, kAnchorCentre, size.centre(), kKillColour);
    unit->setContentSize(size);
    return unit;
}

// The argument is added to the running total; it does not replace it. The new number shows at
// once, while the icon plays one round of its frames.
void UI_KillPointsUnit::changeCountTo(int added) {
    // A round still playing is ended first, otherwise two repeating actions would both advance
    // frame_.
    stopActionByTag(ReplayTag::kKillPoints);
    frame_ = 1;
    stopped_ = false;
    // The interval is worked out here once, so a change of replay speed takes effect at the next
    // call. At speed 2 a frame lasts 0.05 seconds.
    runAction(
        repeatForever(sequence(delay(static_cast<float>(0.1 / g_nReplaySpeed)), call(this, &UI_KillPointsUnit::step))),
        ReplayTag::kKillPoints);
    // The sum is made in long long so it cannot overflow int before the cap applies: 999,999,990
    // plus 20 becomes 999,999,999.
    total_ = static_cast<int>(std::min<long long>(static_cast<long long>(total_) + added, kMostKillPoints));
    if (AtlasLabel* number = number_.get())
        number->setText(formatText("%d", total_));
}

void UI_KillPointsUnit::step() {
    // Guards against a further tick after the round has ended.
    if (stopped_)
        return;
    // Counts 2, 3 and so on to 9, then 9 % 9 + 1 wraps to 1. Since changeCountTo starts from 1, a
    // round takes nine ticks and ends on the resting frame.
    frame_ = frame_ % kKillFrames + 1;
    Sprite* icon = icon_.get();
    if (icon)
        icon->showFrame(formatText("ui_killpts_top%02d.png", frame_), IfMissing::StayQuiet);
    // The icon grows on the first tick and shrinks back when the count returns to 1.
    if (frame_ == 2 && icon)
        icon->setScale(1.2f);
    if (frame_ == 1) {
        stopped_ = true;
        if (icon)
            icon->setScale(1);
        stopActionByTag(ReplayTag::kKillPoints);
    }
}

// --- Status lines ---

UI_BattleTopStatusLabel*
UI_BattleTopStatusLabel::allocUI_LastBattleTopStatusLabel(const std::optional<std::string>& iconName, bool iconOnLeft,
                                                          bool mirror, const std::string& text) {
    auto* status = make<UI_BattleTopStatusLabel>();
    status->text_ = text;
    ExLabelTTF* label = UI_Common::addLabel(status, text, kAnchorBottomLeft, {}, {.size = fontSize()});
    const Size size = label ? label->contentSize() : Size{};
    // The size is the text's alone and the icon hangs outside it, so centring the line centres the
    // words, with or without an icon.
    status->setContentSize(size);
    if (!iconName)
        return status;
    // A missing icon leaves the text alone.
    Sprite* icon = Sprite::fromFrame(*iconName, IfMissing::StayQuiet);
    if (!icon)
        return status;
    // On the left the icon's right edge lies 8 scaled units before the text and mirror is ignored;
    // flipping applies to icons on the right.
    if (iconOnLeft) {
        place(status, icon, {1, 0.5f}, {-8 * uiScale(), size.height / 2});
    } else {
        icon->setFlippedX(mirror);
        place(status, icon, {0, 0.5f}, {size.width + 8 * uiScale(), size.height / 2});
    }
    return status;
}

UI_BattleTopStatusLabel*
UI_BattleTopStatusLabel::allocUI_LastBattleTopStatusForSoldierAttack(const std::string& iconName, bool mirror,
                                                                     int slotA, int slotB) {
    auto* status = make<UI_BattleTopStatusLabel>();
    // The attacker's line is named on the left whoever strikes; the arrow turns with the blow.
    const int left = mirror ? slotB : slotA;
    // With mirror set the slots change places: slotA 2 and slotB 0 give left 0 and right 2.
    const int right = mirror ? slotA : slotB;
    // Slots count from 0 but the text keys from 1 in three digits, so slot 0 reads the key ending
    // in 001.
    const std::string leftText = getStringForIPhone_DBFirst(formatText("tST_20150828_%03d", left + 1));
    const std::string rightText = getStringForIPhone_DBFirst(formatText("tST_20150828_%03d", right + 1));
    status->text_ = leftText + " " + rightText;
    ExLabelTTF* first = UI_Common::addLabel(status, leftText, kAnchorBottomLeft, {}, {.size = fontSize()});
    const Size firstSize = first ? first->contentSize() : Size{};
    // x runs along the line as parts are added. At scale 1, a first name 40 wide puts the icon at
    // 48; an icon 30 wide then puts the second name at 86. With no icon the second name starts at
    // 48.
    float x = firstSize.width + 8 * uiScale();
    if (Sprite* icon = Sprite::fromFrame(iconName, IfMissing::StayQuiet)) {
        icon->setFlippedX(mirror);
        place(status, icon, {0, 0.5f}, {x, firstSize.height / 2});
        x += icon->contentWidth() + 8 * uiScale();
    }
    ExLabelTTF* second = UI_Common::addLabel(status, rightText, kAnchorBottomLeft, {x, 0}, {.size = fontSize()});
    const Size secondSize = second ? second->contentSize() : Size{};
    // Here the width spans both names and the icon, so the whole line is centred, unlike a line
    // with a single text.
    status->setContentSize({x + secondSize.width, secondSize.height});
    return status;
}

// --- The panel ---

UI_BattleTopPannel* UI_BattleTopPannel::allocUI_LastBattleTopPannel(bool newLandMode) {
    auto* panel = make<UI_BattleTopPannel>();
    panel->setupForLast(newLandMode);
    return panel;
}

void UI_BattleTopPannel::setupForLast(bool newLandMode) {
    const float width = windowSize().width;
    const float half = width / 2;
    Sprite* left = Sprite::fromFrame("top_left_new.png");
    // A missing frame counts as zero size, and the rest is still laid out around the middle.
    const Size frameSize = left ? left->contentSize() : Size{};
    Sprite* centre = addSprite(this, "top_center_new.png", {0.5f, 0}, {half, frameSize.height - 15 * uiScale()});
    place(this, left, {1, 0}, {half, 0});
    leftFrame_ = left;
    // The right half is the same picture flipped, its left edge meeting the left half at the
    // middle of the screen.
    if (Sprite* right = addSprite(this, "top_left_new.png", kAnchorBottomLeft, {half, 0}))
        right->setFlippedX(true);
    if (!newLandMode) {
        // The counters flank the frames. In a window 1000 wide with a frame of 300 at scale 1,
        // this one ends at 192 and the other begins at 808.
        leftKills_ = place(this, UI_KillPointsUnit::allocUI_LastKillPointsUnit(), {1, 0.5f},
                           {half - frameSize.width - 8 * uiScale(), frameSize.height / 2});
        rightKills_ = place(this, UI_KillPointsUnit::allocUI_LastKillPointsUnit(), {0, 0.5f},
                            {half + frameSize.width + 8 * uiScale(), frameSize.height / 2});
    }
    // The panel reaches up to the top of the centre piece, which stands above the side frames'
    // base, or to the frame's height if that piece is missing.
    setContentSize({width, centre ? centre->position().y + centre->contentHeight() : frameSize.height});
}

void UI_BattleTopPannel::placeStatus(UI_BattleTopStatusLabel* status) {
    // Also clears waiting_, so a caller that wants the flag must set it after placing its line.
    hideStatusLabel();
    status_ = place(this, status, kAnchorCentre, {contentWidth() / 2, 24 * uiScale()}, 2);
}

void UI_BattleTopPannel::setStatusLabelForLastWithIcon(const std::optional<std::string>& iconName, bool iconOnLeft,
                                                       bool mirror, const std::string& text) {
    placeStatus(UI_BattleTopStatusLabel::allocUI_LastBattleTopStatusLabel(iconName, iconOnLeft, mirror, text));
}

void UI_BattleTopPannel::setTopIconWithReadyForResultAnimationForLast() {
    setStatusLabelForLastWithIcon("newTopState_1.png", true, false,
                                  getStringForIPhone_DBFirst("tStringForBattleAnimation_Ready"));
    // Set last, because placing the line above has just cleared it.
    waiting_ = true;
}

void UI_BattleTopPannel::setTopIconWithDefenseTowerBufForLast() {
    setStatusLabelForLastWithIcon("newTopState_2.png", false, false,
                                  getStringForIPhone_DBFirst("tBattleAnimationTopMsg_DefenseTowerBuf"));
}

void UI_BattleTopPannel::setTopIconForSeigeWeaponAttackForLast() {
    setStatusLabelForLastWithIcon("newTopState_3.png", true, false,
                                  getStringForIPhone_DBFirst("tBattleAnimationTopMsg_SeigeWeapon"));
}

void UI_BattleTopPannel::setTopIconForDefenseTowerDestroyedForLast() {
    setStatusLabelForLastWithIcon("newTopState_4.png", false, false,
                                  getStringForIPhone_DBFirst("tBattleAnimationTopMsg_DefenseTowerDestroyed"));
}

void UI_BattleTopPannel::setTopIconForLongDistanceAttackForLast(bool attackerActs) {
    // The icon goes on the acting side: left for the attacker, or right and flipped for the
    // defender.
    setStatusLabelForLastWithIcon("newTopState_5.png", attackerActs, true,
                                  getStringForIPhone_DBFirst("tBattleAnimationTopMsg_LongDistanceFirst"));
}

void UI_BattleTopPannel::setTopIconForSoldierAttackForLast(bool attackerActs, int actingSlot, int targetSlot) {
    // When the defender strikes, mirror is true and the slots swap, so the attacker's slot is
    // still named first.
    placeStatus(UI_BattleTopStatusLabel::allocUI_LastBattleTopStatusForSoldierAttack("newTopState_6.png", !attackerActs,
                                                                                     actingSlot, targetSlot));
}

void UI_BattleTopPannel::setTopIconForTrapForLast() {
    setStatusLabelForLastWithIcon("newTopState_7.png", false, false, getStringForIPhone_DBFirst("tST_20150828_005"));
}

void UI_BattleTopPannel::setTopIconWithSkillTypeForLast(int skillType, bool attackerActs, bool newLandLog) {
    const std::string buff = getStringForIPhone_DBFirst("tBattleAnimationTopMsg_BufSkill");
    // The first match wins, so the order counts: a skill that fits several tests gets the earliest
    // line. A fifth land skill outside a new land log passes its own branch and may still match
    // freezing or attack, where an attack uses picture 104. A skill that fits none shows the buff
    // text without an icon.
    if (skillType == kCancelSkill)
        setStatusLabelForLastWithIcon("newTopState_10.png", attackerActs, true,
                                      getStringForIPhone_DBFirst("tBattleAnimationTopMsg_InvalidateSkill"));
    else if (isDecreaseMagicAttack(skillType))
        setStatusLabelForLastWithIcon("newTopState_12.png", attackerActs, false, skillText(skillType));
    else if (isFieldBarrierSkill(skillType))
        setStatusLabelForLastWithIcon("newTopState_13.png", attackerActs, false, skillText(skillType));
    else if (is5thLandSkill(skillType) && newLandLog)
        setStatusLabelForLastWithIcon("newTopState_8_104.png", false, true, skillText(skillType));
    else if (isFreezingSkill(skillType))
        setStatusLabelForLastWithIcon(formatText("newTopState_8_%d.png", skillType), attackerActs, true,
                                      skillText(skillType));
    else if (isAttackSkill(skillType))
        setStatusLabelForLastWithIcon(formatText("newTopState_8_%d.png", is5thLandSkill(skillType) ? 104 : skillType),
                                      attackerActs, true,
                                      getStringForIPhone_DBFirst("tBattleAnimationTopMsg_AttackSkill"));
    else if (isIncreaseATK(skillType))
        setStatusLabelForLastWithIcon("newTopState_9_1.png", attackerActs, false, buff);
    else if (isIncreaseSPD(skillType))
        setStatusLabelForLastWithIcon("newTopState_9_2.png", attackerActs, false, buff);
    else if (isIncreaseDEF(skillType))
        setStatusLabelForLastWithIcon("newTopState_9_3.png", attackerActs, false, buff);
    else if (isIncreaseHP(skillType))
        setStatusLabelForLastWithIcon("newTopState_9_4.png", attackerActs, false, buff);
    else
        setStatusLabelForLastWithIcon(std::nullopt, false, false, buff);
}

void UI_BattleTopPannel::showRoundForLast(int round, const ActionCallback& done) {
    // Clears the status line and stops the panel's actions, including a wait left by an earlier
    // round that had no flash.
    hideTopIcon();
    const std::string frame = formatText("top_round_%d.png", round);
    // The sign is made once and then just changes its frame in later rounds.
    if (Sprite* sprite = roundSprite_.get())
        sprite->showFrame(frame, IfMissing::StayQuiet);
    else
        roundSprite_ = addSprite(this, frame, kAnchorCentre, {contentWidth() / 2, 60 * uiScale()}, 2);
    if (!roundFlash_) {
        // The flash takes the sign's position, or the same spot worked out by hand if the sign
        // could not be made.
        const Point at = roundSprite_ ? roundSprite_->position() : Point{contentWidth() / 2, 60 * uiScale()};
        roundFlash_ = addSprite(this, "top_round_light.png", kAnchorCentre, at, 2);
    }
    const float d = replayTime(0.1f, 0.03f);
    Sprite* flash = roundFlash_.get();
    if (!flash) {
        // Without a flash the panel waits the same 2 * d as the two fades, so the replay keeps its
        // pace and done is still called.
        runAction(sequence(delay(2 * d), call(done)));
        return;
    }
    // The previous round ended by hiding the flash, so it must be shown again before it fades in.
    flash->setVisible(true);
    flash->runAction(sequence(fadeIn(d), fadeOut(d), call([flash] { flash->setVisible(false); }), call(done)));
}

void UI_BattleTopPannel::addWaveNumberForLast(int wave) {
    // In the right kill points' place, clear of the status line between the frames.
    const Sprite* left = leftFrame_.get();
    // The left frame is anchored by its right edge, so its x is the middle of the screen; adding
    // its width gives the far edge of the equally wide right frame. With a middle of 500 and a
    // width of 300 at scale 1, the box starts at 808.
    const Point at = left ? Point{left->position().x + left->contentWidth() + 8 * uiScale(), left->contentHeight() / 2}
                          : Point{contentWidth() / 2 + 8 * uiScale(), 0};
    Sprite* box = addSprite(this, "ui_killpts_bottom_new.png", {0, 0.5f}, at);
    if (!box)
        return;
    // The label starts empty whatever wave is passed; setWaveNumber writes the text.
    ExLabelTTF* label = UI_Common::addLabel(box, "", kAnchorCentre, box->contentSize().centre(),
                                            {.size = 20 * uiScale(), .colour = kWaveColour});
    waveLabel_ = label;
    // A wave of -1 means there is none to show yet, so the label stays hidden until a real number
    // comes.
    if (label && wave == -1)
        label->setVisible(false);
}

void UI_BattleTopPannel::setWaveNumber(int wave) {
    // Does nothing before addWaveNumberForLast has made the label, and -1 leaves the former text
    // in place.
    if (ExLabelTTF* label = waveLabel_.get(); label && wave != -1) {
        label->setVisible(true);
        // The translated text is itself the format, so each language's text must take one integer.
        label->setText(formatText(getStringForIPhone("tStringBattle_Wave"), wave));
    }
}

void UI_BattleTopPannel::addKillPointsForLast(int kills, bool attackerSide) {
    // The attacker's kills go to the left counter and the defender's to the right, as an addition
    // to the total.
    if (UI_KillPointsUnit* unit = (attackerSide ? leftKills_ : rightKills_).get())
        unit->changeCountTo(kills);
}

void UI_BattleTopPannel::hideStatusLabel() {
    if (UI_BattleTopStatusLabel* status = status_.get())
        status->removeFromParent();
    // The reference is dropped along with the label, so statusText() gives an empty string from
    // here on.
    status_ = nullptr;
    waiting_ = false;
}

void UI_BattleTopPannel::hideTopIcon() {
    // This reaches the panel's own actions; the flash and the kill counters run theirs on
    // themselves.
    stopAllActions();
    hideStatusLabel();
}

void UI_BattleTopPannel::stopAllActionsForStopReplay() {
    // The round's fades run on the flash sprite, so it has to be stopped separately from the
    // panel.
    if (Sprite* flash = roundFlash_.get())
        flash->stopAllActions();
    stopAllActions();
}

std::string UI_BattleTopPannel::statusText() const {
    return status_ ? status_->text() : std::string();
}

int UI_BattleTopPannel::killPoints(bool attackerSide) const {
    const UI_KillPointsUnit* unit = (attackerSide ? leftKills_ : rightKills_).get();
    // A side without a counter, as in new land mode, reads as 0.
    return unit ? unit->total() : 0;
}
