// The changes that others make to a card's values once it stands: the comparison after an equipment change, and
// the battle replay's traps, buffs and magic.
#include "core/Format.h"
#include "engine/AtlasLabel.h"
#include "model/heroes/OM_CommonHeroInfo.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

namespace {

constexpr Color3B kRose{255, 94, 94};
constexpr Color3B kBuffedPurple{190, 105, 233};
constexpr Color3B kSkillGreen{0, 255, 0};
constexpr float kRaisedIconScale = 1.25f;
constexpr int kMagic = 2;

// Unpacks red from the highest of three bytes: 0xff5e5e gives 255, 94, 94.
Color3B fromRgb(int colour) {
    return {static_cast<std::uint8_t>(colour >> 16 & 0xff), static_cast<std::uint8_t>(colour >> 8 & 0xff),
            static_cast<std::uint8_t>(colour & 0xff)};
}

} // namespace

// Colours each stat by comparing row 1 with row 0: yellow if higher, rose if lower, unchanged if
// equal. Skills whose value differs from the previous one then get a larger icon and a signed
// difference.
void UI_HeroCardInfo::setStatColor(const StatRows& compare, const std::array<int, kSkillSlots>& previousSkillValues) {
    for (int stat = 0; stat < kStatCount; ++stat)
        if (AtlasLabel* label = statLabels_[stat].get()) {
            if (compare[1][stat] > compare[0][stat])
                label->setColor(kYellow);
            else if (compare[1][stat] < compare[0][stat])
                label->setColor(kRose);
        }
    const OM_CommonHeroInfo* hero = heroInfo_.get();
    if (!hero)
        return;
    for (int slot = 0; slot < kSkillSlots && slot < static_cast<int>(skills_.slots.size()); ++slot) {
        SkillRow::Slot& shown = skills_.slots[slot];
        const OM_HeroSkill* skill = hero->getSkill(slot);
        Node* box = shown.box.get();
        if (!skill || !box || shown.value == previousSkillValues[slot])
            continue;
        if (Sprite* icon = shown.icon.get()) {
            icon->setScale(kRaisedIconScale);
            box->setPosition(box->position() - Point(0, heightOf(icon) / 4));
        }
        // The icon keeps the old value; the difference stands above it.
        if (Node* old = shown.valueLabel.get()) {
            // Anchor and position are read before the label is removed, so that its replacement
            // can take the same place.
            const Point anchor = old->anchor();
            const Point position = old->position();
            old->removeFromParent();
            shown.valueLabel = UI_Common::addSkillValueForIconWithValue(box, *skill, slot, previousSkillValues[slot],
                                                                        false, anchor, position, kSkillGreen);
        }
        // Never zero here, as unchanged slots were skipped. Going from 120 to 150 shows 30 in
        // yellow; a loss is rose.
        const int difference = shown.value - previousSkillValues[slot];
        Node* raise = UI_Common::makeHorizonBox("black_resource_result_smallsize", widthOf(box), kMirrored);
        UI_Common::addNumberWithSignValue(raise, difference, kAnchorCentre, raise->contentSize().centre(),
                                          difference > 0 ? kYellow : kRose);
        // Added to the box's parent, since the coordinates are those of the box's own top left
        // corner.
        place(box->parent(), raise, kAnchorBottomLeft, {leftOf(box), topOf(box)}, 2);
    }
}

// Sets the baseline for the replay and must come before the reset methods, which calculate from
// it. Equal factors at the start mean that only a later drop counts as a loss.
void UI_HeroCardInfo::setReplaySkillBaseValues(const std::array<int, kSkillSlots>& values, int magFactor) {
    replaySkillBase_ = values;
    magFactorAtStart_ = magFactor;
    magFactorNow_ = magFactor;
}

// Calculates from the base values each time, so repeated changes do not pile up rounding losses.
// Without a colour the labels keep theirs, and skills other than attack skills are left alone.
void UI_HeroCardInfo::recomputeMagicSkills(std::optional<Color3B> colour) {
    for (int slot = 0; slot < kSkillSlots && slot < static_cast<int>(skills_.slots.size()); ++slot) {
        const SkillRow::Slot& shown = skills_.slots[slot];
        auto* label = dynamic_cast<AtlasLabel*>(shown.valueLabel.get());
        if (!label || !isAttackSkill(shown.type))
            continue;
        // In single precision, truncated after the decrease and at the end.
        const float factored = static_cast<float>(replaySkillBase_[slot]) * (1.0f + magFactorNow_ / 100.0f) *
                               (1.0f - magicAttackDecrease_ / 100.0f);
        // Base 101, factor 50, decrease 25 and buff 50 give 113.625, cut to 113, then 169.5, shown
        // as 169. Without the first cut it would be 170.
        const int value = static_cast<int>(static_cast<float>(static_cast<int>(factored)) * (1.0f + magBuff_ / 100.0f));
        label->setText(formatText("%d", value));
        if (colour)
            label->setColor(*colour);
    }
}

void UI_HeroCardInfo::resetHeroMagicSkillValue(int colour) {
    recomputeMagicSkills(colour == -1 ? std::nullopt : std::optional(fromRgb(colour)));
}

// A stat of 80 with 25 percent shows 60, and more than 100 percent stops at 0. statValues_ itself
// is not changed, so a second call starts from the full value again. Only the magic stat affects
// the skills.
void UI_HeroCardInfo::resetHeroStatValueForTrapExplosion(int percent, int stat) {
    if (stat < 0 || stat >= kStatCount || !statLabels_[stat])
        return;
    const int value = std::max(0, static_cast<int>(statValues_[stat] * (1.0f - percent / 100.0f)));
    statLabels_[stat]->setText(formatText("%d", value));
    statLabels_[stat]->setColor(kRed);
    if (stat != kMagic)
        return;
    magFactorNow_ = g_BaseTable ? baseTable().getBaseHeroStatFactor(value, StatFactor::ActiveSkill) : 0;
    // Red appears only if the factor fell below its starting value; otherwise the skill labels
    // keep their colour.
    recomputeMagicSkills(magFactorNow_ < magFactorAtStart_ ? std::optional(kRed) : std::nullopt);
}

// Percentages add up over calls: 10 and then 15 make 25, and a negative one takes a buff back.
void UI_HeroCardInfo::resetMAGBuff(int percent) {
    magBuff_ += percent;
    recomputeMagicSkills(magBuff_ >= 1 ? std::optional(kBuffedPurple) : std::nullopt);
}

// Replaces the earlier decrease, where resetMAGBuff adds to its total.
void UI_HeroCardInfo::resetMagickAttackDecrease(int percent) {
    magicAttackDecrease_ = percent;
    recomputeMagicSkills(magicAttackDecrease_ >= 1 ? std::optional(kRed) : std::nullopt);
}
