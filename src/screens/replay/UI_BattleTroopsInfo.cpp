#include "screens/replay/UI_BattleTroopsInfo.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "engine/Actions.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTroop.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_Report.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/sprites/ExMaskedSprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFreezingFrameTag = 500;
constexpr int kMagicWhiteFrameTag = 600;
constexpr int kMagicOpeningTag = 601;
constexpr int kMagicMarkTag = 603;
constexpr int kMagicFirstTag = 600;
constexpr int kMagicLastTag = 606;
constexpr int kResearchIcons = 5;
constexpr int kMostCount = 999'999'999;
constexpr int kTowerOfDoom = 11;
constexpr int kPictureTypeColumn = 10; // the building type whose picture a building uses
constexpr int kResearchIconColumn = 5;
constexpr int kMagicOpeningSteps = 6;
constexpr float kTowerScale = 0.46f;

float g() {
    return static_cast<float>(gfMultiply);
}

// t: one base step of the replay.
float t() {
    return replayStep();
}

std::string countText(int count) {
    return formatText("%d", std::min(count, kMostCount));
}

Point centreOf(const Node* node) {
    return node ? node->contentSize().centre() : Point();
}

} // namespace

// --- Creation ---

UI_BattleTroopUnit* UI_BattleTroopUnit::allocUI_LastBattleTroopUnit(int soldierType, int line, bool alignment,
                                                                    int count) {
    auto* unit = make<UI_BattleTroopUnit>();
    unit->initUI_LastBattleTroopUnit(soldierType, count, line, alignment);
    return unit;
}

UI_BattleTroopUnit* UI_BattleTroopUnit::allocUI_LastBattleTroopUnitWithHeroTroop(const OM_HeroTroop* troop,
                                                                                 bool /*dataReplay*/, int line,
                                                                                 bool alignment) {
    return allocUI_LastBattleTroopUnit(troop ? static_cast<int>(troop->soldierType) : kEmpty, line, alignment,
                                       troop ? troop->count : 0);
}

UI_BattleTroopUnit* UI_BattleTroopUnit::allocUI_LastBattleTroopUnitWithBattleTroop(const OM_BattleTroop* troop,
                                                                                   bool dataReplay, int line,
                                                                                   bool alignment) {
    const int count = !troop ? 0 : dataReplay || g_bReplayForDungeonBattle ? troop->sent : troop->survivors();
    return allocUI_LastBattleTroopUnit(troop ? static_cast<int>(troop->soldierType) : kEmpty, line, alignment, count);
}

void UI_BattleTroopUnit::initUI_LastBattleTroopUnit(int soldierType, int count, int line, bool alignment) {
    magicUnit_ = false;
    alignment_ = alignment;
    setupForLast(soldierType, line, alignment, count);
}

UI_BattleTroopUnit* UI_BattleTroopUnit::allocUI_LastBattleDefenseMagicUnitWithReport(const OM_Report* report, bool c6,
                                                                                     bool alignment) {
    auto* unit = make<UI_BattleTroopUnit>();
    unit->initUI_LastBattleDefenseMagicUnitWithReport(report, c6, alignment);
    return unit;
}

void UI_BattleTroopUnit::initUI_LastBattleDefenseMagicUnitWithReport(const OM_Report* report, bool c6, bool alignment) {
    magicUnit_ = true;
    alignment_ = alignment;
    setupDefenseMagicUnitWithReportForLast(report, c6);
}

void UI_BattleTroopUnit::setupDefenseMagicUnitWithReportForLast(const OM_Report* report, bool c6) {
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    const bool known = !c6 && brief && brief->magicUnitType != SoldierType::None;
    setupForLast(known ? static_cast<int>(brief->magicUnitType) : kEmpty, kFifthSlot, false,
                 known ? brief->magicUnitCount : 0);
}

UI_BattleTroopUnit* UI_BattleTroopUnit::allocUI_LastBattleDefenseTowerWithReport(const OM_Report* report) {
    auto* unit = make<UI_BattleTroopUnit>();
    unit->initUI_LastBattleDefenseTowerWithReport(report);
    return unit;
}

void UI_BattleTroopUnit::initUI_LastBattleDefenseTowerWithReport(const OM_Report* report) {
    magicUnit_ = false;
    alignment_ = false;
    tower_ = true;
    setupDefenseTowerWithReportForLast(report);
}

Sprite* UI_BattleTroopUnit::addOverlay(const std::string& name, Node* parent, int z) {
    Sprite* overlay = Sprite::fromFrame(name);
    if (!overlay || !frame_)
        return overlay;
    overlay->setFlippedX(!alignment_);
    place(parent, overlay, frame_->anchor(), frame_->position(), z);
    overlay->setVisible(false);
    return overlay;
}

Node* UI_BattleTroopUnit::addLineNumber(int line, int number, Node* parent) {
    if (!parent)
        return nullptr;
    Sprite* picture = Sprite::fromFrame(formatText("ui_newBattle_classNumber_%d.png", number));
    if (!picture)
        return nullptr;
    const float baseY = line <= 1 ? 85 : line >= 3 ? 96 : 91;
    const Point base{60 * g(), baseY * g()};
    AtlasLabel* digits = UI_Common::addNumberWithValue(
        picture, number, kAnchorCentre,
        {picture->contentWidth() / 2 + (alignment_ ? 2 : -2) * g(), picture->contentHeight() / 2 + 2 * g()});
    if (digits)
        digits->setScale(0.8f);
    const float frameWidth = frame_ ? frame_->contentWidth() : 0;
    picture->setFlippedX(!alignment_);
    place(parent, picture, kAnchorCentre, alignment_ ? base : Point{frameWidth - base.x, base.y}, 4);
    return picture;
}

void UI_BattleTroopUnit::buildPortrait(int soldierType, int maskNumber, bool withClassMark, bool mirror) {
    if (Node* old = portrait_.get())
        old->removeFromParent();
    Node* content = contentLayer_.get();
    if (!content || !frame_)
        return;
    Sprite* mask = Sprite::fromFrame(formatText("soldier portrait_masking_%d.png", maskNumber));
    int classMark = -1;
    Sprite* picture =
        Sprite::fromFile(getSoldierPortraitFileNameWithSoldierType(static_cast<SoldierType>(soldierType), &classMark));
    if (!mask || !picture)
        return;
    const Size own = picture->contentSize();
    if (withClassMark && classMark != 0 && classMark != -1 && classMark <= 4) {
        const Point corner =
            alignment_ ? Point{32 * g(), own.height - 32 * g()} : Point{own.width - 32 * g(), own.height - 32 * g()};
        UI_SoldierIcon::addSoldierClassMark(picture, classMark, alignment_ ? kAnchorTopLeft : kAnchorTopRight, corner,
                                            1.3f, false);
    }
    const float cover =
        std::max(mask->contentWidth() / std::max(1.0f, own.width), mask->contentHeight() / std::max(1.0f, own.height));
    picture->setScale(static_cast<float>(gfScaleForTmxMap) * g() * cover);
    if (mirror) {
        mask->setFlippedX(true);
        picture->setFlippedX(true);
    }
    if (Sprite* portrait = ExMaskedSprite::maskedSpriteWithSprite(picture, mask)) {
        place(content, portrait, kAnchorCentre, centreOf(frame_.get()), 1);
        portrait_ = portrait;
    }
}

void UI_BattleTroopUnit::showCount() {
    if (Node* box = countBox_.get()) {
        box->setVisible(true);
        if (AtlasLabel* label = countLabel_.get())
            label->setText(countText(count_));
        else
            countLabel_ = UI_Common::addNumberWithValue(box, count_, kAnchorCentre, centreOf(box));
    }
}

void UI_BattleTroopUnit::setupForLast(int soldierType, int line, bool alignment, int count) {
    const int k = line + 1;
    alignment_ = alignment;
    soldierType_ = count < 1 ? kEmpty : soldierType;
    count_ = count;

    auto* content = ExNode_ForClip::node();
    contentLayer_ = content;
    Sprite* frame = Sprite::fromFrame(formatText("frame_1cover_normal_new_%d.png", k));
    if (!frame)
        return;
    frame->setFlippedX(!alignment);
    place(content, frame, kAnchorCentre, frame->contentSize().centre(), 0);
    frame_ = frame;
    if (soldierType_ != kEmpty)
        buildPortrait(soldierType_, k, true, !alignment);
    addLineNumber(line, k, content);
    content->setContentSize(frame->contentSize());
    place(this, content, {0.5f, 0}, {frame->contentWidth() / 2, 0}, 0);

    Node* box = makeNode();
    if (Sprite* back = Sprite::fromFrame(formatText("ui_full_black_resource_battleSoldier_%d.png", k))) {
        back->setFlippedX(!alignment);
        place(box, back, kAnchorBottomLeft, {}, 0);
        box->setContentSize(back->contentSize());
    }
    place(content, box, {0.5f, 0}, {frame->contentWidth() / 2, 8 * g()}, 2);
    countBox_ = box;
    if (soldierType_ == kEmpty) {
        box->setVisible(false);
    } else if (AtlasLabel* label = UI_Common::addNumberWithValue(box, count, kAnchorCentre, centreOf(box))) {
        label->setScale(0.85f);
        const float tilt = line == 0 ? 5.0f : line == 1 ? 3.0f : -5.0f;
        label->setRotation(alignment ? tilt : -tilt);
        countLabel_ = label;
    }

    int cursorDepth = 4;
    if (k <= 4) {
        deadCover_ = addOverlay(formatText("frame_4cover_dead_new_%d.png", k), this, 3);
        addLineNumber(line, k, deadCover_.get());
    }
    attackSelFrame_ = addOverlay(formatText("frame_2cover_attackSel_new_%d.png", k), content, 3);
    // The units of the fifth place keep the first line's white frame, marks and magic damage.
    if (k <= 4) {
        pictureNumber_ = k;
        damageFrame_ = addOverlay(formatText("frame_3cover_damage_new_%d.png", k), content, 3);
        magicDamageFrame_ = addOverlay(formatText("ani_magicSkill_30_6_%d.png", k), content, 4);
        for (int i = 0; i < 3; ++i)
            buffFrames_[i] = addOverlay(formatText("ani_buffEffect_frame_%d_%d.png", k, i), content, 5);
        cursorDepth = 6;
    }
    attackCursor_ = addOverlay(formatText("cursor_frame_attack_%d.png", k), this, cursorDepth);
    if (k <= 4)
        defenseCursor_ = addOverlay(formatText("cursor_frame_defence_%d.png", k), this, 6);
    setContentSize(frame->contentSize());
}

void UI_BattleTroopUnit::setupDefenseTowerWithReportForLast(const OM_Report* report) {
    auto* content = ExNode_ForClip::node();
    contentLayer_ = content;
    place(this, content, kAnchorBottomLeft, {}, 0);
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    int type = kTowerOfDoom;
    int level = 1;
    if (brief) {
        const BuildingType own = brief->getDefenseTowerType();
        type = own == BuildingType::None ? kTowerOfDoom : static_cast<int>(own);
        level = std::max(1, brief->towerLevel);
    }
    const int pictureType = baseTable().getIntBuildingPropertyWithBuildingType(type, kPictureTypeColumn);
    Sprite* picture =
        Sprite::fromFile(getBuildingResourceName(pictureType > 0 ? pictureType : type, level,
                                                 getBuildingCountryType(pictureType > 0 ? pictureType : type, nullptr),
                                                 BuildingPicture::Map),
                         IfMissing::StayQuiet);
    Node* box = makeNode();
    if (Sprite* back = addSprite(box, "Icon_box_amount.png", kAnchorBottomLeft, {}))
        box->setContentSize(back->contentSize());
    if (picture) {
        picture->setScale(static_cast<float>(gfScaleForTmxMap) * g() * kTowerScale);
        const Size scaled = picture->scaledSize();
        place(content, picture, kAnchorCentre, {scaled.width / 2, scaled.height / 2}, 1);
        portrait_ = picture;
        place(content, box, {0.5f, 0}, {picture->position().x, 30 * g()}, 2);
        content->setContentSize(scaled);
    } else {
        place(content, box, {0.5f, 0}, {90 * g(), 30 * g()}, 2);
        content->setContentSize({180 * g(), 150 * g()});
    }
    countBox_ = box;
    count_ = report ? report->getDefenseTowerEndurance() : 0;
    if (AtlasLabel* label = UI_Common::addNumberWithValue(box, count_, kAnchorCentre, centreOf(box))) {
        label->setScale(0.85f);
        countLabel_ = label;
    }
    setContentSize(content->contentSize());
    soldierType_ = type & 0xff;
    if (!report)
        content->setVisible(false);
}

// --- Refreshes and counts ---

void UI_BattleTroopUnit::refreshWithBattleTroopForLast(const OM_BattleTroop* troop, int line, bool alignment) {
    alignment_ = alignment;
    const int living = troop ? troop->remaining : 0;
    if (!troop || living <= 0) {
        soldierType_ = kEmpty;
        count_ = living;
        return;
    }
    soldierType_ = static_cast<int>(troop->soldierType);
    count_ = living;
    if (soldierType_ == kEmpty)
        return;
    buildPortrait(soldierType_, line + 1, true, !alignment);
    showCount();
}

void UI_BattleTroopUnit::refreshWithDefenseTowerTypeForLast(int towerType, int level, int endurance) {
    soldierType_ = towerType;
    count_ = endurance;
    if (Node* overlay = towerOverlay_.get())
        overlay->removeFromParent();
    if (towerType == -1)
        return;
    Node* content = contentLayer_.get();
    if (!content)
        return;
    if (Node* old = portrait_.get())
        old->removeFromParent();
    Sprite* picture = Sprite::fromFile(
        getBuildingResourceName(towerType, level, getBuildingCountryType(towerType, nullptr), BuildingPicture::Map),
        IfMissing::StayQuiet);
    if (picture) {
        if (Sprite* overlay = Sprite::fromFrame(
                formatText("battle_tower_damage_4_%d_%d.png", towerType, getBuildingResourceLevel(towerType, level)),
                IfMissing::StayQuiet)) {
            overlay->setScale(picture->contentWidth() / std::max(1.0f, overlay->contentWidth()));
            place(picture, overlay, kAnchorCentre, picture->contentSize().centre(), 1);
            overlay->setVisible(false);
            towerOverlay_ = overlay;
        }
        picture->setScale(static_cast<float>(gfScaleForTmxMap) * g() * kTowerScale);
        const Size scaled = picture->scaledSize();
        place(content, picture, kAnchorCentre, {scaled.width / 2, scaled.height / 2}, 1);
        portrait_ = picture;
        content->setContentSize(scaled);
        setContentSize(scaled);
    }
    content->setVisible(true);
    showCount();
}

void UI_BattleTroopUnit::refreshWithDefenseMagicUnitTypeForLast(int soldierType, int count) {
    soldierType_ = soldierType;
    count_ = count;
    if (soldierType == kEmpty)
        return;
    buildPortrait(soldierType, 5, false, true);
    showCount();
}

void UI_BattleTroopUnit::changeCountToForLast(int count) {
    count_ = count;
    if (AtlasLabel* label = countLabel_.get())
        label->setText(countText(count));
    if (count == 0 && !magicUnit_)
        setTroopsDieAnimationForLast();
}

void UI_BattleTroopUnit::changeCountToForDefenseTower(int count) {
    count_ = std::max(0, count);
    if (count < 1)
        showDefenseTowerHighlight(0);
    if (AtlasLabel* label = countLabel_.get())
        label->setText(countText(count_));
}

void UI_BattleTroopUnit::changeCountTo(int count, bool) {
    count_ = count;
    if (AtlasLabel* label = countLabel_.get())
        label->setText(countText(count));
}

// --- Cursors ---

void UI_BattleTroopUnit::showAttackCursorStep1() {
    Sprite* cursor = attackCursor_.get();
    if (!cursor)
        return;
    cursor->setVisible(true);
    cursor->runAction(scaleTo(t() / 2, 1.3f));
    cursor->runAction(sequence(moveBy(t() / 2, {40 * g() * facing(), 0}), delay(1.5f * t()),
                               call(this, &UI_BattleTroopUnit::showAttackCursorStep2)));
}

void UI_BattleTroopUnit::showAttackCursorStep2() {
    if (Sprite* cursor = attackCursor_.get()) {
        cursor->runAction(scaleTo(t() / 2, 1.0f));
        cursor->runAction(moveBy(t() / 2, {-20 * g() * facing(), 0}));
    }
}

void UI_BattleTroopUnit::showAttackCursorStep3(const ActionCallback& done) {
    Node* content = contentLayer_.get();
    if (!content) {
        done();
        return;
    }
    content->runAction(sequence(moveBy(t() / 3, {-20 * g() * facing(), 0}),
                                call(this, &UI_BattleTroopUnit::showAttackSelCursor), call(done)));
}

void UI_BattleTroopUnit::scaleAttackCursor(float scale) {
    if (Sprite* cursor = attackCursor_.get(); cursor && cursor->isVisible())
        cursor->setScale(scale);
}

void UI_BattleTroopUnit::hideAttackCursor() {
    if (Sprite* cursor = attackCursor_.get())
        cursor->setVisible(false);
}

void UI_BattleTroopUnit::resetAttackCursorOriginalPosition() {
    if (Sprite* cursor = attackCursor_.get()) {
        cursor->stopAllActions();
        cursor->setScale(1);
        if (attackSelFrame_)
            cursor->setPosition(attackSelFrame_->position());
        else if (frame_)
            cursor->setPosition(frame_->position());
    }
}

void UI_BattleTroopUnit::showAttackSelCursor() {
    if (Sprite* frame = attackSelFrame_.get())
        frame->setVisible(true);
}

void UI_BattleTroopUnit::hideAttackSelCursor() {
    if (Sprite* frame = attackSelFrame_.get())
        frame->setVisible(false);
}

void UI_BattleTroopUnit::showDefenseCursorStep1(const ActionCallback& done) {
    Sprite* cursor = defenseCursor_.get();
    // A card without a cursor (its picture missing) must not hold up the blow.
    if (!cursor) {
        done();
        return;
    }
    cursor->setVisible(true);
    cursor->runAction(scaleTo(t() / 2, 1.3f));
    defenseCursorDone_ = done;
    cursor->runAction(sequence(moveBy(t() / 2, {40 * g() * facing(), 0}), delay(1.5f * t()),
                               call(this, &UI_BattleTroopUnit::showDefenseCursorStep2)));
}

void UI_BattleTroopUnit::showDefenseCursorStep2() {
    Sprite* cursor = defenseCursor_.get();
    if (!cursor)
        return;
    cursor->runAction(scaleTo(t() / 2, 1.0f));
    const ActionCallback done = defenseCursorDone_;
    cursor->runAction(sequence(moveBy(t() / 2, {-20 * g() * facing(), 0}), call(done)));
}

void UI_BattleTroopUnit::showDefenseCursorStep3(const ActionCallback& done) {
    Node* content = contentLayer_.get();
    if (!content) {
        done();
        return;
    }
    content->runAction(sequence(moveBy(t() / 3, {20 * g() * facing(), 0}), delay(t() + t() / 3), call(done)));
}

void UI_BattleTroopUnit::showDefenseCursorStep1ForActiveSkill(const ActionCallback& done) {
    Sprite* cursor = defenseCursor_.get();
    // A card without a cursor (its picture missing) must not hold up the blow.
    if (!cursor) {
        done();
        return;
    }
    cursor->setVisible(true);
    cursor->runAction(scaleTo(t() / 2, 1.3f));
    defenseCursorDone_ = done;
    cursor->runAction(sequence(moveBy(t() / 2, {40 * g() * facing(), 0}), delay(1.5f * t()),
                               call(this, &UI_BattleTroopUnit::showDefenseCursorStep2ForActiveSkill)));
}

void UI_BattleTroopUnit::showDefenseCursorStep2ForActiveSkill() {
    Sprite* cursor = defenseCursor_.get();
    if (!cursor)
        return;
    cursor->runAction(scaleTo(t() / 2, 1.0f));
    cursor->runAction(sequence(moveBy(t() / 2, {-20 * g() * facing(), 0}),
                               call(this, &UI_BattleTroopUnit::showDefenseCursorStep3ForActiveSkill)));
}

void UI_BattleTroopUnit::showDefenseCursorStep3ForActiveSkill() {
    Node* content = contentLayer_.get();
    const ActionCallback done = defenseCursorDone_;
    if (!content) {
        done();
        return;
    }
    content->runAction(sequence(moveBy(t() / 3, {20 * g() * facing(), 0}), delay(t() + t() / 3), call(done)));
}

void UI_BattleTroopUnit::showDefenseCursorForChangeSlot() {
    Sprite* cursor = defenseCursor_.get();
    if (!cursor)
        return;
    cursor->setVisible(true);
    cursor->setScale(1.3f);
    const Point base = damageFrame_ ? damageFrame_->position() : cursor->position();
    cursor->setPosition(base + Point{70 * g() * facing(), 44 * g()});
}

void UI_BattleTroopUnit::showDefenseCursorStep2ForChangeSlot(const ActionCallback& done) {
    Sprite* cursor = defenseCursor_.get();
    if (!cursor) {
        done();
        return;
    }
    cursor->runAction(sequence(moveBy(t() / 2, {20 * g() * facing(), 0}), delay(t() / 2), call(done)));
}

void UI_BattleTroopUnit::hideDefenseCursor() {
    if (Sprite* cursor = defenseCursor_.get())
        cursor->setVisible(false);
}

void UI_BattleTroopUnit::resetDefenseCursorOriginalPosition() {
    if (Sprite* cursor = defenseCursor_.get()) {
        cursor->stopAllActions();
        cursor->setScale(1);
        if (damageFrame_)
            cursor->setPosition(damageFrame_->position());
    }
}

void UI_BattleTroopUnit::showDamageSelCursor() {
    if (Sprite* frame = damageFrame_.get())
        frame->setVisible(true);
}

void UI_BattleTroopUnit::hideDamageSelCursor() {
    if (Sprite* frame = damageFrame_.get())
        frame->setVisible(false);
}

// --- Frames and effects ---

void UI_BattleTroopUnit::showMagicDamageFrame(int picture, int opacity) {
    Sprite* frame = magicDamageFrame_.get();
    if (!frame)
        return;
    frame->setVisible(true);
    frame->setOpacity(static_cast<Opacity>(std::clamp(opacity, 0, 255)));
    frame->showFrame(formatText("ani_magicSkill_%d_6_%d.png", picture, pictureNumber_), IfMissing::StayQuiet);
}

void UI_BattleTroopUnit::hideMagicDamageFrame() {
    if (Sprite* frame = magicDamageFrame_.get())
        frame->setVisible(false);
}

void UI_BattleTroopUnit::showFreezingSkillBufFrame(const std::string& name, bool attackerSide) {
    removeChildByTag(kFreezingFrameTag);
    if (soldierType_ == kEmpty || !frame_)
        return;
    if (Sprite* ice = Sprite::fromFrame(name)) {
        ice->setFlippedX(!attackerSide);
        ice->setTag(kFreezingFrameTag);
        place(this, ice, frame_->anchor(), frame_->position(), 1);
    }
}

void UI_BattleTroopUnit::hideFreezeSkillBufFrame() {
    if (Node* ice = childByTag(kFreezingFrameTag))
        ice->runAction(
            sequence(fadeOut(replayTime(0.2f, 0.03f)), call(this, &UI_BattleTroopUnit::hidePassiveSkillBufFrame)));
}

void UI_BattleTroopUnit::hidePassiveSkillBufFrame() {
    removeChildByTag(kFreezingFrameTag);
}

void UI_BattleTroopUnit::showAnimationBuffEffectForLast() {
    buffFrameIndex_ = -1;
    stopActionByTag(ReplayTag::kBuffGlow);
    runAction(repeatForever(sequence(call(this, &UI_BattleTroopUnit::doAnimationBuffEffectForLast), delay(t()))),
              ReplayTag::kBuffGlow);
}

void UI_BattleTroopUnit::doAnimationBuffEffectForLast() {
    if (g_bStopReplay)
        return;
    if (buffFrameIndex_ >= 0)
        if (Sprite* frame = buffFrames_[buffFrameIndex_ % 3].get())
            frame->setVisible(false);
    ++buffFrameIndex_;
    if (Sprite* frame = buffFrames_[buffFrameIndex_ % 3].get())
        frame->setVisible(true);
}

void UI_BattleTroopUnit::stopAnimationBuffEffectForLast() {
    for (const Weak<Sprite>& frame : buffFrames_)
        if (frame)
            frame->setVisible(false);
    stopActionByTag(ReplayTag::kBuffGlow);
}

void UI_BattleTroopUnit::setTroopsDieAnimationForLast() {
    Node* content = contentLayer_.get();
    if (!content)
        return;
    content->runAction(
        sequence(orbit(t(), 0, 90), call(this, &UI_BattleTroopUnit::hideUnitForLast), orbit(t(), 270, 90)));
    if (Sprite* dead = deadCover_.get())
        dead->runAction(sequence(orbit(t(), 0, 90), orbit(t(), 270, 90)));
}

void UI_BattleTroopUnit::hideUnitForLast() {
    if (Node* content = contentLayer_.get())
        content->setVisible(false);
    if (Sprite* dead = deadCover_.get())
        dead->setVisible(true);
}

void UI_BattleTroopUnit::changeCountToForRebirthForLast(int count, const ActionCallback& done) {
    rebirthDone_ = done;
    if (AtlasLabel* label = countLabel_.get())
        label->stopAllActions();
    count_ = count;
    if (AtlasLabel* label = countLabel_.get())
        label->setText(countText(count));
    setTroopsRebirthAnimationForLast();
}

void UI_BattleTroopUnit::setTroopsRebirthAnimationForLast() {
    if (Sprite* dead = deadCover_.get())
        dead->runAction(
            sequence(orbit(t(), 0, 90), call(this, &UI_BattleTroopUnit::hideDieForLast), orbit(t(), 270, 90)));
    else
        hideDieForLast();
    if (Node* content = contentLayer_.get())
        content->runAction(sequence(orbit(t(), 0, 90), orbit(t(), 270, 90),
                                    call(this, &UI_BattleTroopUnit::goNextAfterRebirthForLast)));
    else
        goNextAfterRebirthForLast();
}

void UI_BattleTroopUnit::hideDieForLast() {
    if (Node* content = contentLayer_.get())
        content->setVisible(true);
    if (Sprite* dead = deadCover_.get())
        dead->setVisible(false);
}

void UI_BattleTroopUnit::goNextAfterRebirthForLast() {
    const ActionCallback done = std::exchange(rebirthDone_, {});
    done();
}

void UI_BattleTroopUnit::prepareSoldierAttackWithMagicUnitForLast(int kind, int count, const ActionCallback& done) {
    if (g_bStopReplay)
        return;
    magicUnit_ = true;
    magicKind_ = kind;
    countAfterMagic_ = count;
    magicDone_ = done;
    stepCounter_ = 0;
    Node* content = contentLayer_.get();
    if (!content) {
        const ActionCallback pending = std::exchange(magicDone_, {});
        pending();
        return;
    }
    content->runAction(
        repeatForever(sequence(delay(t()), call(this, &UI_BattleTroopUnit::doAnimationForMagicUnitForLast))));
}

// Six steps: the white frame flashes, the opening effect grows; at the last the count is the one after the magic and
// whoever waited goes on.
void UI_BattleTroopUnit::doAnimationForMagicUnitForLast() {
    if (g_bStopReplay)
        return;
    ++stepCounter_;
    if (stepCounter_ > kMagicOpeningSteps)
        return;
    Node* content = contentLayer_.get();
    if (!content)
        return;
    if (auto* white = content->childByTag<Sprite>(kMagicWhiteFrameTag)) {
        white->setOpacity(static_cast<Opacity>(white->opacity() * 2 / 5));
    } else if (Sprite* made = Sprite::fromFrame(getFrameWhiteResourceFileName(), IfMissing::StayQuiet)) {
        made->setFlippedX(!alignment_);
        made->setTag(kMagicWhiteFrameTag);
        place(content, made, kAnchorCentre, content->contentSize().centre(), 3);
    }
    const std::string opening = formatText("effect_magicopen_new_%d.png", stepCounter_);
    if (auto* effect = childByTag<Sprite>(kMagicOpeningTag))
        effect->showFrame(opening, IfMissing::StayQuiet);
    else if (Sprite* made = Sprite::fromFrame(opening, IfMissing::StayQuiet)) {
        made->setTag(kMagicOpeningTag);
        place(this, made, kAnchorCentre, contentSize().centre(), 7);
    }
    if (stepCounter_ == kMagicOpeningSteps) {
        content->stopAllActions();
        for (int tag = kMagicFirstTag; tag <= kMagicLastTag; ++tag) {
            content->removeChildByTag(tag);
            removeChildByTag(tag);
        }
        changeCountTo(countAfterMagic_, true);
        const ActionCallback done = std::exchange(magicDone_, {});
        done();
    }
}

std::string UI_BattleTroopUnit::getFrameWhiteResourceFileName() const {
    return formatText("frame_MagicMS_white_new_%d.png", pictureNumber_);
}

// The marks of the later kinds come in the line's own picture.
std::string UI_BattleTroopUnit::getSilhouetteResourceFileName(int kind) const {
    return kind > 2 ? formatText("silhouette_new_%d_%d.png", kind, pictureNumber_)
                    : formatText("silhouette_new_%d.png", kind);
}

void UI_BattleTroopUnit::addMagicMarkForLast(int kind) {
    Node* content = contentLayer_.get();
    if (!content || soldierType_ == kEmpty)
        return;
    content->removeChildByTag(kMagicMarkTag);
    if (Sprite* mark = Sprite::fromFrame(getSilhouetteResourceFileName(kind), IfMissing::StayQuiet)) {
        mark->setTag(kMagicMarkTag);
        mark->setFlippedX(!alignment_);
        place(content, mark, kAnchorCentre, content->contentSize().centre(), 4);
        mark->runAction(sequence(fadeIn(t()), delay(2 * t()), fadeOut(t())));
    }
}

void UI_BattleTroopUnit::endMagicAttackForLast() {
    cleanMagicAttack();
}

void UI_BattleTroopUnit::cleanMagicAttack() {
    if (Node* content = contentLayer_.get())
        for (int tag = kMagicFirstTag; tag <= kMagicLastTag; ++tag)
            content->removeChildByTag(tag);
    for (int tag = kMagicFirstTag; tag <= kMagicLastTag; ++tag)
        removeChildByTag(tag);
}

void UI_BattleTroopUnit::showDefenseTowerHighlight(int rgb) {
    if (Sprite* overlay = towerOverlay_.get()) {
        overlay->setVisible(true);
        overlay->setColor({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                           static_cast<std::uint8_t>(rgb)});
    } else if (Node* picture = portrait_.get()) {
        picture->setColor(rgb == 0 ? Color3B{70, 70, 70} : Color3B{255, 140, 140});
    }
}

void UI_BattleTroopUnit::hideDefenseTowerHighlight() {
    if (Sprite* overlay = towerOverlay_.get())
        overlay->setVisible(false);
    if (Node* picture = portrait_.get(); picture && count_ > 0)
        picture->setColor(kWhite);
}

// The tower shakes and glows: the defender's lines are stronger for it.
void UI_BattleTroopUnit::doAnimationDefenseTowerBuffForLast(const ActionCallback& done) {
    Node* content = contentLayer_.get();
    if (!content) {
        done();
        return;
    }
    const float d = 4 * g();
    content->runAction(sequence(moveBy(t(), {d, 0}), moveBy(t(), {-2 * d, 0}), moveBy(t(), {2 * d, 0}),
                                moveBy(t(), {-d, 0}), delay(3 * t()), call(done)));
}

void UI_BattleTroopUnit::moveTroopCursor(float dx) {
    const Point at = frame_ ? frame_->position() : Point();
    for (const Weak<Sprite>& cursor : {attackCursor_, defenseCursor_})
        if (cursor && cursor->isVisible())
            cursor->setPosition({at.x + dx, at.y});
}

void UI_BattleTroopUnit::moveTroopUnit(float dx) {
    if (Node* content = contentLayer_.get())
        content->setPosition(content->position() + Point{dx, 0});
}

// A slight tilt of the card, as if the blow had pushed it.
void UI_BattleTroopUnit::moveTroopCamera(float dx) {
    if (Node* content = contentLayer_.get())
        content->setRotation(content->rotation() + dx);
}

void UI_BattleTroopUnit::addResearchIcons(bool attack, int count, const std::array<int, 5>& researchIds) {
    Node* content = contentLayer_.get();
    if (!content)
        return;
    const Point p1 = alignment_ ? Point{8 * g(), 6 * g()} : Point{60 * g(), 6 * g()};
    const Point p2 = alignment_ ? Point{4 * g(), 10 * g()} : Point{64 * g(), 10 * g()};
    const float tiltStep = pictureNumber_ == 1 ? -2 * g() : pictureNumber_ == 2 ? 2 * g() : 4 * g();
    for (int i = 0; i < std::clamp(count, 0, kResearchIcons); ++i) {
        const Row research = baseTable().getResearchInfo(researchIds[i]);
        if (!research)
            continue;
        Sprite* icon = Sprite::fromFrame(formatText("%d_research icon.png", research.getInt(kResearchIconColumn)),
                                         IfMissing::StayQuiet);
        if (!icon)
            continue;
        addSprite(icon, attack ? "battle_research_icon_attack_light.png" : "battle_research_icon_defence_light.png",
                  kAnchorCentre, icon->contentSize().centre());
        icon->setScale(0.5f);
        const float hw = icon->contentWidth() / 2;
        const float hh = icon->contentHeight() / 2;
        icon->setTag(ReplayTag::kResearchIcon + i);
        if (i < 3)
            place(content, icon, alignment_ ? Point{1, 0} : Point{0, 0}, {p1.x, p1.y + 2 * g() + i * hh}, -1);
        else
            place(content, icon, alignment_ ? Point{0, 1} : Point{1, 1},
                  {p2.x + (alignment_ ? 1.0f : -1.0f) * (i - 3) * (hw + 2 * g()), p2.y + (i - 3) * tiltStep}, -1);
    }
}

void UI_BattleTroopUnit::hideResearchIcons() {
    if (Node* content = contentLayer_.get())
        for (int i = 0; i < kResearchIcons; ++i)
            content->removeChildByTag(ReplayTag::kResearchIcon + i);
}

Point UI_BattleTroopUnit::getSlotCenterPosition() const {
    const Node* content = contentLayer_.get();
    return content ? content->toWorld(content->contentSize().centre()) : Point();
}

void UI_BattleTroopUnit::stopAllActionsForStopReplay() {
    if (Node* content = contentLayer_.get())
        content->stopAllActions();
    stopAllActions();
}

// --- The four lines ---

template <class MakeUnit>
void UI_BattleTroopsInfo::setupLines(MakeUnit makeUnit) {
    const float gap = 14 * g();
    float y = 0;
    float width = 0;
    for (int line = kReplayLines - 1; line >= 0; --line) {
        UI_BattleTroopUnit* unit = makeUnit(line);
        place(this, unit, kAnchorBottomLeft, {0, y}, kReplayLines - line);
        units_[line] = unit;
        y += unit->contentHeight() + gap;
        width = std::max(width, unit->contentWidth());
    }
    setContentSize({width, y});
}

UI_BattleTroopsInfo* UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfo(const OM_HeroOfCity* hero, bool dataReplay,
                                                                       bool alignment) {
    auto* info = make<UI_BattleTroopsInfo>();
    info->initUI_LastBattleTroopsInfo(hero, dataReplay, alignment);
    return info;
}

UI_BattleTroopsInfo* UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfoWithBattleHero(const OM_BattleHero* hero,
                                                                                     bool alignment, bool live) {
    auto* info = make<UI_BattleTroopsInfo>();
    info->initUI_LastBattleTroopsInfoWithBattleHero(hero, !live, alignment);
    return info;
}

UI_BattleTroopsInfo*
UI_BattleTroopsInfo::allocUI_LastBattleTroopsInfoWithHealTroopHeader(const OM_BattleTroopHeader* header,
                                                                     bool dataReplay) {
    auto* info = make<UI_BattleTroopsInfo>();
    info->initUI_LastBattleTroopsInfoWithHealTroopHeader(header, dataReplay);
    return info;
}

void UI_BattleTroopsInfo::initUI_LastBattleTroopsInfo(const OM_HeroOfCity* hero, bool dataReplay, bool alignment) {
    setupForLast(hero, dataReplay, alignment);
}

void UI_BattleTroopsInfo::initUI_LastBattleTroopsInfoWithBattleHero(const OM_BattleHero* hero, bool dataReplay,
                                                                    bool alignment) {
    setupWithBattleHeroForLast(hero, dataReplay, alignment);
}

void UI_BattleTroopsInfo::initUI_LastBattleTroopsInfoWithHealTroopHeader(const OM_BattleTroopHeader* header,
                                                                         bool dataReplay) {
    setupWithHealTroopHeaderForLast(header, dataReplay);
}

void UI_BattleTroopsInfo::setupForLast(const OM_HeroOfCity* hero, bool dataReplay, bool alignment) {
    setupLines([&](int line) {
        return UI_BattleTroopUnit::allocUI_LastBattleTroopUnitWithHeroTroop(hero ? hero->getTroop(line) : nullptr,
                                                                            dataReplay, line, alignment);
    });
}

void UI_BattleTroopsInfo::setupWithBattleHeroForLast(const OM_BattleHero* hero, bool dataReplay, bool alignment) {
    setupLines([&](int line) {
        return UI_BattleTroopUnit::allocUI_LastBattleTroopUnitWithBattleTroop(hero ? hero->getTroop(line) : nullptr,
                                                                              dataReplay, line, alignment);
    });
}

void UI_BattleTroopsInfo::setupWithHealTroopHeaderForLast(const OM_BattleTroopHeader* header, bool dataReplay) {
    setupLines([&](int line) {
        return UI_BattleTroopUnit::allocUI_LastBattleTroopUnitWithBattleTroop(header ? header->getTroop(line) : nullptr,
                                                                              dataReplay, line, true);
    });
}

UI_BattleTroopUnit* UI_BattleTroopsInfo::unitAt(int slot) const {
    return isValidSlot(slot) ? units_[slot].get() : nullptr;
}

void UI_BattleTroopsInfo::refreshWithBattleHeroForLast(const OM_BattleHero* hero, bool alignment) {
    for (int line = kReplayLines - 1; line >= 0; --line)
        if (UI_BattleTroopUnit* unit = unitAt(line))
            unit->refreshWithBattleTroopForLast(hero ? hero->getTroop(line) : nullptr, line, alignment);
}

void UI_BattleTroopsInfo::changeCountToForLast(int slot, int count) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->changeCountToForLast(count);
}

int UI_BattleTroopsInfo::getDecreaseSoldierCount(int slot, int remainCount) const {
    const UI_BattleTroopUnit* unit = unitAt(slot);
    return unit ? unit->getDecreaseSoldierCount(remainCount) : 0;
}

Point UI_BattleTroopsInfo::getSlotCenterPosition(int slot) const {
    const UI_BattleTroopUnit* unit = unitAt(slot);
    return unit ? unit->getSlotCenterPosition() : Point();
}

int UI_BattleTroopsInfo::getShieldImageIndex(float y, const Node* space) const {
    float best = 99999;
    int result = 3;
    for (int slot = 0; slot < kReplayLines; ++slot) {
        const Point world = getSlotCenterPosition(slot);
        const Point p = space ? space->toLocal(world) : world;
        if (const float d = std::abs(p.y - y); d < best) {
            best = d;
            result = slot + 1;
        }
    }
    return result;
}

void UI_BattleTroopsInfo::showAttackCursorStep1(int slot) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->showAttackCursorStep1();
}

void UI_BattleTroopsInfo::showAttackCursorStep3(int slot, const ActionCallback& done) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->showAttackCursorStep3(done);
    else
        done();
}

void UI_BattleTroopsInfo::scaleAttackCursor(int slot, float scale) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->scaleAttackCursor(scale);
}

void UI_BattleTroopsInfo::showDamageSelCursor(int slot) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->showDamageSelCursor();
}

void UI_BattleTroopsInfo::resetAttackCursorOriginalPosition(int slot) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->resetAttackCursorOriginalPosition();
}

void UI_BattleTroopsInfo::resetDefenseCursorOriginalPosition(int slot) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->resetDefenseCursorOriginalPosition();
}

void UI_BattleTroopsInfo::showDefenseCursorStep1(int slot, const ActionCallback& done) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->showDefenseCursorStep1(done);
    else
        done();
}

void UI_BattleTroopsInfo::showDefenseCursorStep1ForActiveSkill(int slot, const ActionCallback& done) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->showDefenseCursorStep1ForActiveSkill(done);
    else
        done();
}

void UI_BattleTroopsInfo::showDefenseCursorForChangeSlot(int slot) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->showDefenseCursorForChangeSlot();
}

void UI_BattleTroopsInfo::showDefenseCursorStep2ForChangeSlot(int slot, const ActionCallback& done) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->showDefenseCursorStep2ForChangeSlot(done);
    else
        done();
}

void UI_BattleTroopsInfo::showDefenseCursorStep3(int slot, const ActionCallback& done) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->showDefenseCursorStep3(done);
    else
        done();
}

void UI_BattleTroopsInfo::moveTroopCursor(int slot, float dx) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->moveTroopCursor(dx);
}

void UI_BattleTroopsInfo::moveTroopUnit(int slot, float dx) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->moveTroopUnit(dx);
}

void UI_BattleTroopsInfo::moveTroopCamera(int slot, float dx) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->moveTroopCamera(dx);
}

void UI_BattleTroopsInfo::showMagicDamageFrame(int slot, int opacity, int picture) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->showMagicDamageFrame(picture, opacity);
}

void UI_BattleTroopsInfo::showFreezingSkillBufFrame(const std::string& name, bool attackerSide, int slot) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->showFreezingSkillBufFrame(name, attackerSide);
}

void UI_BattleTroopsInfo::addMagicMarkForLast(int kind, int slot) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->addMagicMarkForLast(kind);
}

void UI_BattleTroopsInfo::addResearchIcons(int slot, bool attack, int count, const std::array<int, 5>& researchIds) {
    if (UI_BattleTroopUnit* unit = unitAt(slot))
        unit->addResearchIcons(attack, count, researchIds);
}

void UI_BattleTroopsInfo::hideAttackSelCursor() {
    for (const Weak<UI_BattleTroopUnit>& unit : units_)
        if (unit)
            unit->hideAttackSelCursor();
}

void UI_BattleTroopsInfo::hideDamageSelCursor() {
    for (const Weak<UI_BattleTroopUnit>& unit : units_)
        if (unit)
            unit->hideDamageSelCursor();
}

void UI_BattleTroopsInfo::hideMagicDamageFrame() {
    for (const Weak<UI_BattleTroopUnit>& unit : units_)
        if (unit)
            unit->hideMagicDamageFrame();
}

void UI_BattleTroopsInfo::hideAttackCursorForLast() {
    for (int slot = kReplayLines - 1; slot >= 0; --slot)
        if (UI_BattleTroopUnit* unit = unitAt(slot)) {
            unit->hideAttackCursor();
            unit->resetAttackCursorOriginalPosition();
        }
}

void UI_BattleTroopsInfo::hideDefenseCursorForLast() {
    for (int slot = kReplayLines - 1; slot >= 0; --slot)
        if (UI_BattleTroopUnit* unit = unitAt(slot)) {
            unit->hideDefenseCursor();
            unit->resetDefenseCursorOriginalPosition();
        }
}

void UI_BattleTroopsInfo::hideFreezeSkillBufFrame() {
    for (int slot = kReplayLines - 1; slot >= 0; --slot)
        if (UI_BattleTroopUnit* unit = unitAt(slot))
            unit->hideFreezeSkillBufFrame();
}

void UI_BattleTroopsInfo::hideResearchIcons() {
    for (const Weak<UI_BattleTroopUnit>& unit : units_)
        if (unit)
            unit->hideResearchIcons();
}

void UI_BattleTroopsInfo::doAnimationBuffEffectForLast(int slot) {
    UI_BattleTroopUnit* unit = unitAt(slot);
    if (!unit)
        return;
    unit->showAnimationBuffEffectForLast();
    const float step = t();
    unit->runAction(sequence(delay(step), moveBy(step, {0, 5 * g()}), moveBy(step, {0, 5 * g()}),
                             moveBy(step, {0, -10 * g()}), delay(step),
                             call(unit, &UI_BattleTroopUnit::stopAnimationBuffEffectForLast)));
}

void UI_BattleTroopsInfo::doAnimationBuffEffectFailForLast(int slot) {
    UI_BattleTroopUnit* unit = unitAt(slot);
    if (!unit)
        return;
    unit->showAnimationBuffEffectForLast();
    unit->runAction(sequence(delay(4 * t()), call(unit, &UI_BattleTroopUnit::stopAnimationBuffEffectForLast)));
}

// A magic unit draws two lines together for one blow: both slide toward each other and back.
void UI_BattleTroopsInfo::mergeTwoLineForLast(int slotA, int slotB, const ActionCallback& done) {
    UI_BattleTroopUnit* a = unitAt(slotA);
    UI_BattleTroopUnit* b = unitAt(slotB);
    if (!a || !b) {
        done();
        return;
    }
    const float dy = (b->position().y - a->position().y) / 4;
    a->runAction(sequence(moveBy(t(), {0, dy}), delay(t())));
    b->runAction(sequence(moveBy(t(), {0, -dy}), delay(t()), call(done)));
}

void UI_BattleTroopsInfo::endAllMagicAttackForLast(int slotA, int slotB) {
    // Either line may be missing in a log from elsewhere: each is checked on its own.
    for (int slot : {slotA, slotB})
        if (UI_BattleTroopUnit* unit = unitAt(slot))
            unit->endMagicAttackForLast();
}

void UI_BattleTroopsInfo::changeCountToForRebirthForLast(const std::vector<int>& slots, int count,
                                                         const ActionCallback& done) {
    bool first = true;
    for (int slot : slots)
        if (UI_BattleTroopUnit* unit = unitAt(slot)) {
            unit->changeCountToForRebirthForLast(count, first ? done : ActionCallback());
            first = false;
        }
    if (first)
        done();
}

void UI_BattleTroopsInfo::stopAllActionsForStopReplay() {
    for (int slot = kReplayLines - 1; slot >= 0; --slot)
        if (UI_BattleTroopUnit* unit = unitAt(slot))
            unit->stopAllActionsForStopReplay();
    stopAllActions();
}
