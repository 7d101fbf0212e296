// The card's battle forms, as the replay's hero panels show them: the masked portrait with the side's badge and
// the collection, and on the player's own side a plate of the level, grade, stats and skills. During the replay the
// card lights up, highlights the skill that fires and cycles a glow round its frame.
#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "model/heroes/OM_CommonHeroInfo.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroSkill.h"
#include "model/reports/OM_BattleHero.h"
#include "screens/shared/battles/ReplayTiming.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/ExMaskedSprite.h"

#include <algorithm>

namespace {

constexpr int kFallbackPortrait = 103500;
constexpr int kFallbackMonster = 25;
// Monster pictures are enlarged by this on top of the usual share, about 1.25 times.
constexpr float kMonsterPortraitRatio = 454.0f / 364.0f;
constexpr float kPortraitShare = 0.83f;
constexpr float kMaskScale = 2;
constexpr float kBadgeX = 114;
constexpr float kBadgeY = 359;
// The stats node is drawn at this scale, so lengths inside it are larger than what they cover on
// the plate.
constexpr float kStatScale = 0.8f;
constexpr float kGradeMarkScale = 0.8f;
constexpr float kValueBoxWidth = 90;
constexpr float kIconBase = 22;
constexpr float kRaisedSkillIcon = 1.25f;
constexpr float kRaisedValueBox = 1.1f;
// Has to match the length of glowFrames_, because the loop that fills the array and the animation
// index it with this count.
constexpr int kGlowFrames = 3;
// The pane carries this tag and the value box of slot 0 does too, but the boxes are children of
// the pane, so a lookup at one level does not meet the other.
constexpr int kSkillPaneTag = 1000;
constexpr int kSkillLightTag = 1100;
// Skills of this type and the next one get an icon but no value box, so their slots have no value
// label.
constexpr int kSpeedupBattle = 500;
constexpr int kFreezing = 107;
constexpr float kCollectionTurnDegrees = 2;
constexpr float kCollectionTurnSeconds = 0.1f;

} // namespace

// --- The three forms ---

UI_HeroCardInfo* UI_HeroCardInfo::allocUI_LastHeroCardInfo(HeroCardMode mode, OM_CommonHeroInfo* hero,
                                                           int equipCollection, bool statSource) {
    return makeInit(&UI_HeroCardInfo::initUI_LastHeroCardInfo, mode, hero, equipCollection, statSource);
}

// The fields are set between initV and setHeroCardFrame because the frame, the plate and the
// choice of portrait depend on them. initV has dropped cityHero_, so the stats come from the
// battle's record. A null hero gives the card's back and the id -1. An enemy hero takes the
// monster mode and gets no stat plate.
UI_HeroCardInfo* UI_HeroCardInfo::allocUI_LastHeroCardInfoForBattleAnimationWithBattleHero(const OM_BattleHero* hero,
                                                                                           int equipCollection,
                                                                                           bool attackerSide,
                                                                                           bool enemy) {
    auto* card = make<UI_HeroCardInfo>();
    card->initV();
    card->battleHeroId_ = hero ? hero->id : -1;
    card->enemy_ = enemy;
    card->mode_ = enemy ? HeroCardMode::BattleMonster : HeroCardMode::Battle;
    card->monsterType_ = -1;
    card->statSource_ = true;
    card->setHeroCardFrame(hero ? hero->info.get() : nullptr, equipCollection, attackerSide);
    return card;
}

UI_HeroCardInfo* UI_HeroCardInfo::allocUI_LastHeroCardInfoForBattleAnimationWithMonsterType(int monsterType) {
    auto* card = make<UI_HeroCardInfo>();
    card->initV();
    card->battleHeroId_ = -1;
    card->enemy_ = true;
    card->mode_ = HeroCardMode::BattleMonster;
    // Must be set before the frame is built, where it takes precedence over the missing hero. The
    // card is drawn mirrored, with the defender's badge.
    card->monsterType_ = monsterType;
    card->statSource_ = true;
    card->setHeroCardFrame(nullptr, -1, false);
    return card;
}

void UI_HeroCardInfo::initUI_LastHeroCardInfo(HeroCardMode mode, OM_CommonHeroInfo* hero, int equipCollection,
                                              bool statSource) {
    initV();
    battleHeroId_ = -1;
    enemy_ = false;
    mode_ = mode;
    statSource_ = statSource;
    monsterType_ = -1;
    // Set after initV, which clears it, and before the frame, whose stat plate may read the hero's
    // current values from it.
    cityHero_ = hero ? hero->hero : nullptr;
    setHeroCardFrame(hero, equipCollection, true);
}

// Puts the card in the replay's starting state but leaves the children, the mode, the monster type
// and the stat source as they are.
void UI_HeroCardInfo::initV() {
    clearWidgets();
    replay_ = true;
    side_ = -1;
    skills_ = {};
    // addHeroSkillIcon writes to the slots by index, so they must exist beforehand. Unfilled ones
    // are left with no icon or value label.
    skills_.slots.resize(kSkillSlots);
    selectLight_ = nullptr;
    badgeSelect_ = nullptr;
    glowFrames_ = {};
    glowFrame_ = 0;
    magicAttackDecrease_ = 0;
    magBuff_ = 0;
}

// --- The frame ---

void UI_HeroCardInfo::setHeroCardFrame(OM_CommonHeroInfo* info, int equipCollection, bool attackerSide) {
    // Builds from the picture outwards: portrait and mask become one picture, the card takes its
    // size, and the lights, badge, plate and collection icon are placed against that. If the mask
    // or the final picture is missing, the card gets no parts.
    side_ = attackerSide ? 1 : 0;
    heroInfo_ = info;
    Sprite* mask = Sprite::fromFrame("hero portrait_masking.png");
    if (!mask)
        return;
    mask->setScale(kMaskScale);
    const float share = static_cast<float>(gfScaleForTmxMap) * uiScale() * kPortraitShare;
    Sprite* portrait = nullptr;
    if (monsterType_ != -1) {
        portrait = Sprite::fromFile(getSoldierPortraitFileNameWithSoldierType(SoldierType{monsterType_}),
                                    IfMissing::StayQuiet);
        if (!portrait)
            portrait = Sprite::fromFile(getSoldierPortraitFileNameWithSoldierType(SoldierType{kFallbackMonster}));
        // With both interface scales at 1 a monster's portrait gets 0.83 * 454 / 364, about 1.04,
        // where a hero's gets 0.83.
        if (portrait)
            portrait->setScale(share * kMonsterPortraitRatio);
    } else if (info) {
        portrait = Sprite::fromFile(getHeroPortraitFileName(info->imageId), IfMissing::StayQuiet);
        if (!portrait)
            portrait = Sprite::fromFile(getHeroPortraitFileName(kFallbackPortrait));
        if (portrait)
            portrait->setScale(share);
    }
    Sprite* picture = nullptr;
    if (portrait) {
        // Mask and portrait are both turned before they are combined, so that the cut edge and the
        // face point the same way on the defender's side.
        if (!attackerSide) {
            mask->setFlippedX(true);
            portrait->setFlippedX(true);
        }
        picture = ExMaskedSprite::maskedSpriteWithSprite(portrait, mask);
    } else {
        // No hero: the back of the card, cut to the frame.
        picture = Sprite::fromFrame("hero portrait_frame_masking_back.png");
        if (picture)
            picture->setFlippedX(!attackerSide);
    }
    if (!picture)
        return;
    const Point middle = picture->contentSize().centre();
    // Centres a layer on the picture and turns it to the card's side. As children of the picture
    // the layers follow its scale, and z decides which covers which: frame 1, light 2, glow 3,
    // plate 5, stats 6, collection icon 7.
    const auto onPicture = [&](std::string_view name, int z, bool hidden, float scale) -> Sprite* {
        Sprite* sprite = addSprite(picture, name, kAnchorCentre, middle, z);
        if (sprite) {
            sprite->setScale(scale);
            sprite->setFlippedX(!attackerSide);
            sprite->setVisible(!hidden);
        }
        return sprite;
    };
    onPicture("hero portrait_frame_masking.png", 1, false, 1);
    place(this, picture, kAnchorBottomLeft, {}, 0);
    setContentSize(picture->scaledSize());
    selectLight_ = onPicture("hero portrait_battle_buff_light.png", 2, true, kMaskScale);
    // The glow pictures are made once and hidden; the animation just switches their visibility.
    for (int frame = 0; frame < kGlowFrames; ++frame)
        glowFrames_[frame] = onPicture(formatText("ani_buffEffect_heroFrame_%d.png", frame), 3, true, kMaskScale);

    const Size card = contentSize();
    const char* badgeName = attackerSide ? "hero_1_attacker_new.png" : "hero_1_defender_new.png";
    // The badge belongs to the card and is not flipped; its place is mirrored instead. On a card
    // 400 wide at scale 1 it stands at 114 for the attacker and 286 for the defender. Its lit
    // version lies over it, hidden until the card is selected.
    if (Sprite* badge =
            addSprite(this, badgeName, kAnchorCentre,
                      {attackerSide ? kBadgeX * uiScale() : card.width - kBadgeX * uiScale(), kBadgeY * uiScale()}, 4))
        if (Sprite* lit = addSprite(badge, attackerSide ? "hero_1_attacker_new_sel.png" : "hero_1_defender_new_sel.png",
                                    kAnchorBottomLeft, {}, 1)) {
            lit->setVisible(false);
            badgeSelect_ = lit;
        }
    // From here portraitBounds and dealloc work on the combined picture.
    portrait_ = picture;
    setHeroStatUI(info, picture, attackerSide);
    refreshEquipCollectionForLast(equipCollection, picture, attackerSide);
}

// --- The plate of stats and skills ---

void UI_HeroCardInfo::setHeroStatUI(const OM_CommonHeroInfo* info, Node* picture, bool attackerSide) {
    // Enemy and monster cards stop here, so their stat labels stay null and their skill slots
    // empty.
    if (enemy_ || !info || !picture)
        return;
    const OM_HeroOfCity* own = cityHero_.get();
    // The hero's current stats are used only when the card was asked for them and the hero in
    // service is still known; otherwise the record serves.
    const bool fromRecord = statSource_ || !own;
    const HeroStats& base = info->stats;
    const int mag = fromRecord ? base.mag : own->getMAG();
    statValues_ = {fromRecord ? base.atk : own->getATK(), fromRecord ? base.def : own->getDEF(), mag,
                   fromRecord ? base.pol : own->getPOL(), fromRecord ? base.spd : own->getSPD()};

    const Size card = picture->contentSize();
    Sprite* plate =
        addSprite(picture, "hero portrait_battle_statBack.png", attackerSide ? kAnchorBottomLeft : kAnchorBottomRight,
                  {attackerSide ? 12 * uiScale() : card.width - 12 * uiScale(), 20 * uiScale()}, 5);
    if (!plate)
        return;
    plate->setFlippedX(!attackerSide);
    // The plate's foot is at 20 and its height is added to that, so the mark stands on the plate's
    // upper edge.
    UI_Common::addHeroGradeMark(picture, info->grade, plate->anchor(),
                                {plate->position().x, plate->contentHeight() + 20 * uiScale()}, kGradeMarkScale);

    // Dividing by the node's scale makes up for its shrinking. A plate 216 wide at scale 1 gives
    // (216 - 16) / 0.8 = 250 inside, which is drawn 200 wide.
    const float width = (plate->contentWidth() - 16 * uiScale()) / kStatScale;
    const float line = static_cast<float>(g_nFontHeight_20);
    Node* stats = makeNode({width, 3 * line + 80 * uiScale()});
    stats->setScale(kStatScale);
    place(picture, stats, plate->anchor(),
          {plate->position().x + (attackerSide ? 10 : -10) * uiScale(), 28 * uiScale()}, 6);

    // The skill's own values: the replay applies the MAG factor, the decrease and the buffs over them.
    std::array<int, kSkillSlots> values{};
    for (int slot = 0; slot < kSkillSlots; ++slot)
        if (const OM_HeroSkill* skill = info->getSkill(slot))
            values[slot] = skill->value;
    // The factor is looked up for the same MAG that the plate shows, so the replay's changes start
    // from the displayed state. Without the base table it is 0.
    setReplaySkillBaseValues(values, g_BaseTable ? baseTable().getBaseHeroStatFactor(mag, StatFactor::ActiveSkill) : 0);
    magicAttackDecrease_ = 0;
    magBuff_ = 0;
    addHeroSkillIcon(*info, std::min(info->getSkillCount(), kSkillSlots), width, stats, {0.5f, 0}, {width / 2, 0});

    struct Row {
        const char* name;
        int value;
        int stat; // the place the trap and buff changes find it, -1 for none
    };
    // The indices are those of statValues_, so MAG is 2 although it stands in the first row.
    const std::array<std::array<Row, 2>, 3> rows{{
        {{{"LV", info->level, -1}, {"MAG", statValues_[2], 2}}},
        {{{"ATK", statValues_[0], 0}, {"POL", statValues_[3], 3}}},
        {{{"DEF", statValues_[1], 1}, {"SPD", statValues_[4], 4}}},
    }};
    for (int r = 0; r < 3; ++r) {
        // With a scale of 1 and a line of 24 the rows stand at 136, 112 and 88, above the skill
        // icons.
        const float y = 88 * uiScale() + static_cast<float>(2 - r) * line;
        for (int column = 0; column < 2; ++column) {
            const Row& row = rows[r][column];
            const float nameX = column == 0 ? 0 : width - 108 * uiScale();
            const float numberX = column == 0 ? 100 * uiScale() : width - 8 * uiScale();
            const Size name = UI_Common::addStatLabel(stats, row.name, kAnchorBottomLeft, {nameX, y}, kStatColour,
                                                      static_cast<int>(18 * uiScale()));
            AtlasLabel* number =
                UI_Common::addNumberWithValue(stats, row.value, kAnchorRight, {numberX, y + name.height / 2});
            // The level has no place among the stats, so its number is not kept for later changes.
            if (row.stat >= 0)
                statLabels_[row.stat] = number;
        }
    }
}

float UI_HeroCardInfo::addHeroSkillIcon(const OM_CommonHeroInfo& hero, int count, float width, Node* parent,
                                        Point anchor, Point position) {
    if (count <= 0 || !parent)
        return 0;
    Node* pane = ExNode_ForClip::create();
    pane->setTag(kSkillPaneTag);
    const float box = kValueBoxWidth * uiScale();
    // Spreads the boxes evenly. For a width of 250, two boxes of 90 and a scale of 1 the gap is
    // (250 - 16 - 180) / 3 = 18, so they start at 18 and 126. A single skill has a gap of 0 and
    // starts at the left edge.
    const float gap =
        count > 1 ? (width - 16 * uiScale() - static_cast<float>(count) * box) / static_cast<float>(count + 1) : 0;
    float x = gap;
    float height = kIconBase * uiScale();
    for (int index = 0; index < count && index < kSkillSlots; ++index) {
        // A missing skill is passed over without moving x, so the next one closes up on screen but
        // still goes into the slot of its own index.
        const OM_HeroSkill* skill = hero.getSkill(index);
        if (!skill)
            continue;
        SkillRow::Slot& slot = skills_.slots[index];
        slot.type = skill->type;
        const int type = static_cast<int>(skill->type);
        if (type != kSpeedupBattle && type != kFreezing) {
            Node* holder = makeNode();
            holder->setTag(kSkillPaneTag + index);
            const Size size =
                UI_Common::addHorizonStretchingBox(holder, "black_resource_result_smallsize", box, {.mirror = true});
            const SkillValue value =
                UI_Common::addSkillValueForIcon(holder, skill, index, hero, kAnchorCentre, size.centre());
            holder->setContentSize(size);
            // Hung by its top at its own height, so its foot is on the pane's floor. The icon
            // starts at 22, and where the two overlap the box is in front.
            slot.box = place(pane, holder, {0.5f, 1}, {x + size.width / 2, size.height}, 1);
            slot.value = value.value;
            slot.valueLabel = value.number;
        }
        slot.icon = UI_Common::addSkillIcon(pane, skill->type, {0.5f, 0}, {x + box / 2, kIconBase * uiScale()});
        // The row becomes as high as its tallest icon, with the base height as the minimum.
        if (Sprite* icon = slot.icon.get())
            height = std::max(height, kIconBase * uiScale() + icon->scaledSize().height);
        x += box + gap;
    }
    skills_.height = height;
    pane->setContentSize({width, height});
    place(parent, pane, anchor, position);
    return height;
}

void UI_HeroCardInfo::refreshEquipCollectionForLast(int collection, Node* picture, bool attackerSide) {
    const int frame = OM_HeroOfCity::getCurrentEquipCollectionFrameIndex(collection);
    if (frame == -1 || !picture)
        return;
    Sprite* icon = Sprite::fromFrame(formatText("icon_collection%d.png", frame), IfMissing::StayQuiet);
    if (!icon)
        return;
    icon->setScale(0.5f);
    const Size card = picture->contentSize();
    const Size own = icon->contentSize();
    const float y = card.height - own.height / 4 - 10 * uiScale();
    // The icon is drawn at half size, so a quarter of its width is half of what is seen. One 80
    // wide has its centre at 26 at scale 1, leaving 6 to the card's edge.
    place(picture, icon, kAnchorCentre,
          {attackerSide ? own.width / 4 + 6 * uiScale() : card.width - own.width / 4 - 6 * uiScale(), y}, 7);
    icon->runAction(repeatForever(rotateBy(kCollectionTurnSeconds, kCollectionTurnDegrees)));
}

// The monster type, mode and enemy flag survive, so a monster's card remains a monster's whatever
// info is given. The children go first, as initV merely forgets them.
void UI_HeroCardInfo::refreshForLast(OM_CommonHeroInfo* info, bool attackerSide, int collection) {
    removeAllChildren();
    initV();
    setHeroCardFrame(info, collection, attackerSide);
}

// --- What the replay lights ---

void UI_HeroCardInfo::setHeroCardSelectForLast(bool on) {
    if (Sprite* light = selectLight_.get())
        light->setVisible(on);
    if (Sprite* lit = badgeSelect_.get())
        lit->setVisible(on);
}

void UI_HeroCardInfo::showHeroSkillSelectForLast(int skillType, std::string_view style) {
    // Clears the previous highlight, so the lights of two skills fired in turn do not add up.
    hideHeroSkillSelectForLast();
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        // Several slots with the same type are all raised. Empty slots report -1 and do not match
        // a real type.
        if (getSkillTypeForAnimating(slot) != skillType)
            continue;
        const SkillRow::Slot& shown = skills_.slots[slot];
        Sprite* icon = shown.icon.get();
        if (!icon)
            continue;
        icon->setScale(kRaisedSkillIcon);
        if (Node* box = shown.box.get())
            box->setScale(kRaisedValueBox);
        if (Sprite* light = Sprite::fromFrame(formatText("ui_heroSkill_startLight_%s.png", std::string(style)),
                                              IfMissing::StayQuiet)) {
            light->setTag(kSkillLightTag + slot);
            // The icon sits inside scaled nodes, so its centre goes through world space into the
            // card's own. It is measured after the icon is raised, because the icon is anchored at
            // its foot and growing moves its centre up. The light is a direct child of the card so
            // that hiding can find it by tag.
            place(this, light, kAnchorCentre, toLocal(getSkillIconWorldPosition(slot)), 1);
        }
    }
}

void UI_HeroCardInfo::hideHeroSkillSelectForLast() {
    for (int slot = 0; slot < kSkillSlots; ++slot)
        removeChildByTag(kSkillLightTag + slot);
    for (const SkillRow::Slot& shown : skills_.slots) {
        if (Sprite* icon = shown.icon.get())
            icon->setScale(1);
        if (Node* box = shown.box.get())
            box->setScale(1);
    }
}

// A missing slot or icon gives the origin, which cannot be told apart from an icon that really
// stands there.
Point UI_HeroCardInfo::getSkillIconWorldPosition(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(skills_.slots.size()))
        return {};
    const Sprite* icon = skills_.slots[slot].icon.get();
    return icon ? icon->toWorld(icon->contentSize().centre()) : Point();
}

void UI_HeroCardInfo::showAnimationBuffEffectForLast() {
    // Means that no glow picture is up yet: the first step hides nothing and shows picture 0.
    glowFrame_ = -1;
    // Ends a loop that is still running, as two of them would advance the same counter.
    stopActionByTag(ReplayTag::kBuffGlow);
    runAction(repeatForever(sequence(call(this, &UI_HeroCardInfo::doAnimationBuffEffectForLast), delay(replayStep()))),
              ReplayTag::kBuffGlow);
}

// Hides the current picture and shows the next. The counter keeps growing and the remainder picks
// the picture: after 0, 1 and 2 comes 3 % 3 = 0.
void UI_HeroCardInfo::doAnimationBuffEffectForLast() {
    if (glowFrame_ >= 0)
        if (Sprite* frame = glowFrames_[glowFrame_ % kGlowFrames].get())
            frame->setVisible(false);
    ++glowFrame_;
    if (Sprite* frame = glowFrames_[glowFrame_ % kGlowFrames].get())
        frame->setVisible(true);
}

void UI_HeroCardInfo::stopAnimationBuffEffectForLast() {
    // Hides the whole set rather than the current picture, so the result does not depend on the
    // counter.
    for (const Weak<Sprite>& frame : glowFrames_)
        if (Sprite* shown = frame.get())
            shown->setVisible(false);
    stopActionByTag(ReplayTag::kBuffGlow);
}
