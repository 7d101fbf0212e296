/*
 * Builds the cards of the battle replay and refreshes what they show. The creation functions
 * reduce a troop, a report or plain numbers to a soldier type and a count, and setupForLast turns
 * these into a content layer with frame, portrait and count box, plus overlays that stay hidden
 * until an effect shows them. The tower has a setup of its own, without a frame. The refresh
 * functions reuse that content layer and replace only the portrait and the number, so a setup has
 * to run before them. The parts are kept as weak members and tested before use, since a missing
 * picture leaves them empty.
 */
#include "screens/replay/UI_BattleTroopUnit.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/UiScale.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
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

namespace {

// The largest number a card's label is given by countText: a count of 1,200,000,000 is written as
// 999999999.
constexpr int kMostCount = 999'999'999;
// Stands in for the tower type when the report has no brief or the brief names no tower.
constexpr int kTowerOfDoom = 11;
constexpr int kPictureTypeColumn = 10; // the building type whose picture a building uses
// Used by both the setup and the refresh of the tower, so that the tower keeps its size when its
// picture is replaced.
constexpr float kTowerScale = 0.46f;

// A null node gives a default point, so callers can pass a weak member's pointer without testing
// it first.
Point centreOf(const Node* node) {
    return node ? node->contentSize().centre() : Point();
}

} // namespace

// Only the text is capped. count_ keeps the full value, so differences such as
// getDecreaseSoldierCount stay exact.
std::string UI_BattleTroopUnit::countText(int count) {
    return formatText("%d", std::min(count, kMostCount));
}

// --- Creation ---

UI_BattleTroopUnit* UI_BattleTroopUnit::allocUI_LastBattleTroopUnit(int soldierType, int line, bool alignment,
                                                                    int count) {
    // The init method takes the count before the line, while this function takes the line before
    // the count. Both are plain integers, so a swapped pair would compile and give a wrong card.
    return makeInit(&UI_BattleTroopUnit::initUI_LastBattleTroopUnit, soldierType, count, line, alignment);
}

UI_BattleTroopUnit* UI_BattleTroopUnit::allocUI_LastBattleTroopUnitWithHeroTroop(const OM_HeroTroop* troop,
                                                                                 bool /*dataReplay*/, int line,
                                                                                 bool alignment) {
    // A null troop becomes an empty card: it still gets its frame and line number, but no portrait
    // and no visible count.
    return allocUI_LastBattleTroopUnit(troop ? static_cast<int>(troop->soldierType) : kEmpty, line, alignment,
                                       troop ? troop->count : 0);
}

UI_BattleTroopUnit* UI_BattleTroopUnit::allocUI_LastBattleTroopUnitWithBattleTroop(const OM_BattleTroop* troop,
                                                                                   bool dataReplay, int line,
                                                                                   bool alignment) {
    // The null test comes first, so neither of the other branches reads a missing troop. A dungeon
    // battle counts as a stored one through the global flag, whatever dataReplay says.
    const int count = !troop ? 0 : dataReplay || g_bReplayForDungeonBattle ? troop->sent : troop->survivors();
    return allocUI_LastBattleTroopUnit(troop ? static_cast<int>(troop->soldierType) : kEmpty, line, alignment, count);
}

void UI_BattleTroopUnit::initUI_LastBattleTroopUnit(int soldierType, int count, int line, bool alignment) {
    // Cleared so that changeCountToForLast plays the death flip when this line falls to zero.
    magicUnit_ = false;
    alignment_ = alignment;
    setupForLast(soldierType, line, alignment, count);
}

UI_BattleTroopUnit* UI_BattleTroopUnit::allocUI_LastBattleDefenseMagicUnitWithReport(const OM_Report* report, bool c6,
                                                                                     bool alignment) {
    return makeInit(&UI_BattleTroopUnit::initUI_LastBattleDefenseMagicUnitWithReport, report, c6, alignment);
}

void UI_BattleTroopUnit::initUI_LastBattleDefenseMagicUnitWithReport(const OM_Report* report, bool c6, bool alignment) {
    magicUnit_ = true;
    alignment_ = alignment;
    setupDefenseMagicUnitWithReportForLast(report, c6);
}

void UI_BattleTroopUnit::setupDefenseMagicUnitWithReportForLast(const OM_Report* report, bool c6) {
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    // The card stays empty when c6 is set, when there is no brief, or when the brief names no
    // magic unit. A known type with a count of zero passes this test, but setupForLast then makes
    // the card empty all the same.
    const bool known = !c6 && brief && brief->magicUnitType != SoldierType::None;
    setupForLast(known ? static_cast<int>(brief->magicUnitType) : kEmpty, kFifthSlot, false,
                 known ? brief->magicUnitCount : 0);
}

UI_BattleTroopUnit* UI_BattleTroopUnit::allocUI_LastBattleDefenseTowerWithReport(const OM_Report* report) {
    return makeInit(&UI_BattleTroopUnit::initUI_LastBattleDefenseTowerWithReport, report);
}

void UI_BattleTroopUnit::initUI_LastBattleDefenseTowerWithReport(const OM_Report* report) {
    // The tower's setup never fills frame_, so effects that need a frame, such as the freezing
    // one, do nothing on this card.
    magicUnit_ = false;
    alignment_ = false;
    tower_ = true;
    setupDefenseTowerWithReportForLast(report);
}

// Places a hidden picture exactly over the frame, on either the content layer or the card itself.
// The same coordinates serve both parents because setupForLast gives the layer the frame's size
// and puts its lower left corner at the card's origin.
Sprite* UI_BattleTroopUnit::addOverlay(const std::string& name, Node* parent, int z) {
    Sprite* overlay = Sprite::fromFrame(name);
    if (!overlay || !frame_)
        return overlay;
    overlay->setFlippedX(!alignment_);
    place(parent, overlay, frame_->anchor(), frame_->position(), z);
    // Overlays are built once and hidden; the effect methods only switch them on and off.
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
    const Point base{60 * uiScale(), baseY * uiScale()};
    AtlasLabel* digits = UI_Common::addNumberWithValue(picture, number, kAnchorCentre,
                                                       {picture->contentWidth() / 2 + (alignment_ ? 2 : -2) * uiScale(),
                                                        picture->contentHeight() / 2 + 2 * uiScale()});
    if (digits)
        digits->setScale(0.8f);
    const float frameWidth = frame_ ? frame_->contentWidth() : 0;
    picture->setFlippedX(!alignment_);
    // On a mirrored card the number is measured from the right edge. With a frame 300 wide and a
    // scale of 1 it stands at x = 240 where the attacker's card has it at 60.
    place(parent, picture, kAnchorCentre, alignment_ ? base : Point{frameWidth - base.x, base.y}, 4);
    return picture;
}

// Replaces the portrait on the content layer. The old one is removed before anything is checked,
// so a refresh never stacks two portraits, and a missing mask or picture leaves the card without
// one.
void UI_BattleTroopUnit::buildPortrait(int soldierType, int maskNumber, bool withClassMark, bool mirror) {
    if (Node* old = portrait_.get())
        old->removeFromParent();
    Node* content = contentLayer_.get();
    if (!content || !frame_)
        return;
    Sprite* mask = Sprite::fromFrame(formatText("soldier portrait_masking_%d.png", maskNumber));
    // Filled through the pointer by the file name lookup below. The values -1 and 0 both mean that
    // no class mark is drawn, and so does anything above 4.
    int classMark = -1;
    Sprite* picture =
        Sprite::fromFile(getSoldierPortraitFileNameWithSoldierType(static_cast<SoldierType>(soldierType), &classMark));
    if (!mask || !picture)
        return;
    const Size own = picture->contentSize();
    if (withClassMark && classMark != 0 && classMark != -1 && classMark <= 4) {
        // The mark sits 32 scaled units in from the upper corner, on the left for an aligned card
        // and on the right for a mirrored one. For a picture 200 wide at scale 1 that is x = 32 or
        // x = 168.
        const Point corner = alignment_ ? Point{32 * uiScale(), own.height - 32 * uiScale()}
                                        : Point{own.width - 32 * uiScale(), own.height - 32 * uiScale()};
        UI_SoldierIcon::addSoldierClassMark(picture, classMark, alignment_ ? kAnchorTopLeft : kAnchorTopRight, corner,
                                            1.3f, false);
    }
    // The larger of the two ratios is taken so that the picture fills the mask both ways. A mask
    // of 200 by 100 and a picture of 100 by 100 give 2 and 1, so the factor is 2. The lower bound
    // of 1 prevents a division by zero for a picture without size.
    const float cover =
        std::max(mask->contentWidth() / std::max(1.0f, own.width), mask->contentHeight() / std::max(1.0f, own.height));
    picture->setScale(static_cast<float>(gfScaleForTmxMap) * uiScale() * cover);
    if (mirror) {
        // Mask and picture are flipped together; flipping only one would cut the mirrored soldier
        // along the wrong outline.
        mask->setFlippedX(true);
        picture->setFlippedX(true);
    }
    if (Sprite* portrait = ExMaskedSprite::maskedSpriteWithSprite(picture, mask)) {
        // Depth 1 puts the portrait above the frame at 0 and below the count box at 2.
        place(content, portrait, kAnchorCentre, centreOf(frame_.get()), 1);
        portrait_ = portrait;
    }
}

// Shows the count box again and writes count_ into it, so count_ must be set first. A card that
// was set up empty has a hidden box without a label, which is why the label may have to be made
// here.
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
    // A line without soldiers is empty whatever type was given: type 3 with a count of 0 is stored
    // as kEmpty. The later tests look at soldierType_, not at the argument.
    soldierType_ = count < 1 ? kEmpty : soldierType;
    count_ = count;

    // Flips, shakes and pushes move this layer. The dead cover and the cursors hang on the card
    // itself, so they do not move with it.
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
    // The size must be set by hand from the frame, because the magic effects centre their pictures
    // on the layer's size.
    content->setContentSize(frame->contentSize());
    place(this, content, {0.5f, 0}, {frame->contentWidth() / 2, 0}, 0);

    // The box is made even if its background is missing, so the number still has a parent.
    Node* box = makeNode();
    if (Sprite* back = Sprite::fromFrame(formatText("ui_full_black_resource_battleSoldier_%d.png", k))) {
        back->setFlippedX(!alignment);
        place(box, back, kAnchorBottomLeft, {}, 0);
        box->setContentSize(back->contentSize());
    }
    place(content, box, {0.5f, 0}, {frame->contentWidth() / 2, 8 * uiScale()}, 2);
    countBox_ = box;
    // An empty card keeps its box, hidden and without a label, so that showCount can fill it if
    // troops arrive later.
    if (soldierType_ == kEmpty) {
        box->setVisible(false);
    } else if (AtlasLabel* label = UI_Common::addNumberWithValue(box, count, kAnchorCentre, centreOf(box))) {
        label->setScale(0.85f);
        const float tilt = line == 0 ? 5.0f : line == 1 ? 3.0f : -5.0f;
        label->setRotation(alignment ? tilt : -tilt);
        countLabel_ = label;
    }

    // Cursors are children of the card, where the content layer has depth 0 and the dead cover 3,
    // so they are drawn above both at 4 as well as at 6.
    int cursorDepth = 4;
    if (k <= 4) {
        deadCover_ = addOverlay(formatText("frame_4cover_dead_new_%d.png", k), this, 3);
        // The dead cover needs a number of its own, because the one on the content layer is hidden
        // with it when the line dies.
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
    // These two values describe the tower when there is no report or no brief.
    int type = kTowerOfDoom;
    int level = 1;
    if (brief) {
        const BuildingType own = brief->getDefenseTowerType();
        type = own == BuildingType::None ? kTowerOfDoom : static_cast<int>(own);
        // A level below 1 in the brief is raised to 1, so that a picture name can be formed.
        level = std::max(1, brief->towerLevel);
    }
    // The table may point to another building whose picture is shared. A value of zero or less
    // means there is none, and the building's own type is used.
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
        picture->setScale(static_cast<float>(gfScaleForTmxMap) * uiScale() * kTowerScale);
        // The layer gets the scaled size and the picture its centre, so the picture starts at the
        // layer's lower left corner. A picture of 400 by 300 with map and interface scales of 1
        // becomes 184 by 138 and stands at 92, 69.
        const Size scaled = picture->scaledSize();
        place(content, picture, kAnchorCentre, {scaled.width / 2, scaled.height / 2}, 1);
        portrait_ = picture;
        place(content, box, {0.5f, 0}, {picture->position().x, 30 * uiScale()}, 2);
        content->setContentSize(scaled);
    } else {
        // Without a picture the card still needs a size and a place for its count, so fixed
        // measures are used, with the box at half the width.
        place(content, box, {0.5f, 0}, {90 * uiScale(), 30 * uiScale()}, 2);
        content->setContentSize({180 * uiScale(), 150 * uiScale()});
    }
    countBox_ = box;
    count_ = report ? report->getDefenseTowerEndurance() : 0;
    if (AtlasLabel* label = UI_Common::addNumberWithValue(box, count_, kAnchorCentre, centreOf(box))) {
        label->setScale(0.85f);
        countLabel_ = label;
    }
    setContentSize(content->contentSize());
    // Only the low byte is kept: 11 stays 11, while 300 would become 44.
    soldierType_ = type & 0xff;
    // Without a report the card is built in full but hidden, until
    // refreshWithDefenseTowerTypeForLast makes the layer visible.
    if (!report)
        content->setVisible(false);
}

// --- Refreshes and counts ---

void UI_BattleTroopUnit::refreshWithBattleTroopForLast(const OM_BattleTroop* troop, int line, bool alignment) {
    alignment_ = alignment;
    // The refresh goes by what remains at this point of the battle, not by the numbers sent. A
    // null troop counts as none.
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
    // The mask number follows the same rule as in setupForLast, line plus one, so the new portrait
    // fits the frame already there.
    buildPortrait(soldierType_, line + 1, true, !alignment);
    showCount();
}

void UI_BattleTroopUnit::refreshWithDefenseTowerTypeForLast(int towerType, int level, int endurance) {
    soldierType_ = towerType;
    count_ = endurance;
    // The damage overlay belongs to the old tower picture and is taken away first, even when the
    // new type is -1 and nothing else is drawn.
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
            // The overlay becomes a child of the picture and shares its scale, so it is fitted to
            // the unscaled width. An overlay 200 wide on a picture 400 wide gets a factor of 2.
            overlay->setScale(picture->contentWidth() / std::max(1.0f, overlay->contentWidth()));
            place(picture, overlay, kAnchorCentre, picture->contentSize().centre(), 1);
            overlay->setVisible(false);
            towerOverlay_ = overlay;
        }
        picture->setScale(static_cast<float>(gfScaleForTmxMap) * uiScale() * kTowerScale);
        const Size scaled = picture->scaledSize();
        place(content, picture, kAnchorCentre, {scaled.width / 2, scaled.height / 2}, 1);
        portrait_ = picture;
        content->setContentSize(scaled);
        setContentSize(scaled);
    }
    // Needed for a card that was set up without a report, whose layer was hidden until now.
    content->setVisible(true);
    showCount();
}

void UI_BattleTroopUnit::refreshWithDefenseMagicUnitTypeForLast(int soldierType, int count) {
    soldierType_ = soldierType;
    count_ = count;
    if (soldierType == kEmpty)
        return;
    // The magic unit uses the fifth mask, carries no class mark and is mirrored in every case.
    buildPortrait(soldierType, 5, false, true);
    showCount();
}

void UI_BattleTroopUnit::changeCountToForLast(int count) {
    count_ = count;
    if (AtlasLabel* label = countLabel_.get())
        label->setText(countText(count));
    // Zero starts the death flip at once. A magic unit is left out: its count can reach zero
    // without the card turning over.
    if (count == 0 && !magicUnit_)
        setTroopsDieAnimationForLast();
}

void UI_BattleTroopUnit::changeCountToForDefenseTower(int count) {
    // A blow stronger than what is left gives a negative value, which is stored and shown as 0.
    // The tower is then darkened instead of flipped.
    count_ = std::max(0, count);
    if (count < 1)
        showDefenseTowerHighlight(0);
    if (AtlasLabel* label = countLabel_.get())
        label->setText(countText(count_));
}

// Changes the number and nothing more: zero starts no death flip here, and the flag is not used.
// The end of a magic unit's opening relies on this.
void UI_BattleTroopUnit::changeCountTo(int count, bool) {
    count_ = count;
    if (AtlasLabel* label = countLabel_.get())
        label->setText(countText(count));
}
