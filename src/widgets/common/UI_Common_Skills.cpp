/*
 * Works out what a hero's skills are worth and shows them as numbers, descriptions or a row of
 * icons. getSkillValue is the centre: active skills grow with MAG and a percentage bonus, three
 * passive types depend on a stat, and the rest use their stored value. Both the icon row and the
 * descriptions ask it, so they agree when given the same options. valueFormOf then decides how a
 * number is written, and a raised value changes the colour. Tags made from kSkillTagBase and the
 * skill's index mark the nodes that belong to a skill.
 */
#include "core/FontMetrics.h"
#include "core/Format.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/WidgetListener.h"
#include "widgets/layers/ExNode_ForClip.h"

namespace {

constexpr int kHighestBarrier = 50;
constexpr int kBuffStrengths = 3;
constexpr int kBuffsPerStrength = 4;
constexpr int kSkillRowClickHelp = 23;
constexpr int kUnsignedBattleBonus = 506;
constexpr float kValueBoxWidth = 90;
constexpr float kValueBoxHeight = 22;

enum class ValueForm { None, Plain, Signed, Percent, PercentOff, SignedPercent };

// The tests run from special to general and the first match wins. A type that matches none gets no
// number at all, so a new skill stays without a value until it is listed here.
ValueForm valueFormOf(const OM_HeroSkill& skill) {
    using enum HeroSkillType;
    const IdOf type = skill.type;
    // Both ends are included and the comparison uses the numeric order of the enum. A new
    // enumerator placed between two ends would take on the signed percent form.
    const auto within = [&](HeroSkillType first, HeroSkillType last) {
        return skill.type >= first && skill.type <= last;
    };
    if (skill.isActiveSkill())
        return ValueForm::Plain;
    if (type.isOneOf(HeroLimit, BuildingLimit, Command))
        return ValueForm::Signed;
    // Stands before the ranges, so that this one number stays without a plus even if a range below
    // covers it.
    if (type.isOneOf(InvalidateEnemySkill, FieldBarrier) || type == kUnsignedBattleBonus)
        return ValueForm::Percent;
    if (type.isOneOf(BarrackTime, BarrackCost, HospitalTime, HospitalCost, MonsterTowerTime, MonsterTowerCost,
                     DecreaseMagicAttack, ConstructionTime))
        return ValueForm::PercentOff;
    if (type.isOneOf(Production, TowerOfDoomEndurance, TowerOfDoomBuff, AcademyProduction, DragonCommand,
                     BattleSupport) ||
        within(TowerOfLightEndurance, IncreaseSPD) || within(DefenderATK, ATKAgainstFaction3) ||
        within(BattleBonus1, BattleBonus5))
        return ValueForm::SignedPercent;
    return ValueForm::None;
}

Node* addValueInForm(Node* parent, ValueForm form, int value, Point anchor, Point position, Color3B colour) {
    switch (form) {
    case ValueForm::Plain: return UI_Common::addNumberWithValue(parent, value, anchor, position, colour);
    case ValueForm::Signed: return UI_Common::addNumberWithSignValue(parent, value, anchor, position, colour);
    case ValueForm::Percent:
        return UI_Common::addNumberWithValueWithPercentageUnit(parent, value, anchor, position, colour);
    case ValueForm::PercentOff:
        // These skills store a reduction as a positive number, so it is negated for display: 15 is
        // shown as -15 with the percent picture.
        return UI_Common::addNumberWithValueWithPercentageUnit(parent, -value, anchor, position, colour);
    case ValueForm::SignedPercent:
        return UI_Common::addNumberWithValueWithSignPercentageUnit(parent, value, anchor, position, colour);
    case ValueForm::None: break;
    }
    return nullptr;
}

// The live hero is asked for its stat unless the caller wants the stored ones or the card has no
// hero attached.
int statOf(const OM_CommonHeroInfo& card, HeroStatType stat, const SkillValueOptions& options) {
    return options.useStoredStats || !card.hero ? card.stats[stat] : card.hero->getStat(stat);
}

double factorOf(int stat, StatFactor kind) {
    return baseTable().getBaseHeroStatFactor(stat, kind);
}

Color3B skillColour(bool raised) {
    return raised ? kPurple : kGreen;
}

LabelOptions descriptionStyle(const SkillDesc& desc, float width) {
    const Color3B colour = skillColour(desc.raised);
    if (!desc.cardOnly)
        return {.size = 16, .colour = colour, .width = width};
    // On a card each description gets a fixed height and shrinks to fit, which keeps the rows
    // even. The detailed form above has just a width and takes the height it needs.
    return {.size = fontSizeByLanguage(16, 14),
            .colour = colour,
            .width = width,
            .height = fontSizeByLanguage(g_nFontHeight_16, g_nFontHeight_14),
            .align = Align::Centre,
            .shrinkToFit = true};
}

} // namespace

// The factor acts as a percentage: a skill value of 20 with a factor of 150 gives 30. A value of
// 40 would give 60 and is held at 50. Fractions are dropped.
int UI_Common::getFieldBarrierSkillValueWithDEF(int def, const OM_HeroSkill& skill) {
    const double value = skill.value * factorOf(def, StatFactor::SoldierDefense) / 100;
    return value < kHighestBarrier ? static_cast<int>(value) : kHighestBarrier;
}

// Here the factor is added, not multiplied: 5 with a factor of 2.7 gives 7, as the sum is cut to a
// whole number.
int UI_Common::getIncreaseDragonCommandSkillValueWithPOL(int pol, const OM_HeroSkill& skill) {
    return static_cast<int>(skill.value + factorOf(pol, StatFactor::DragonCommand));
}

int UI_Common::getIncreaseDragonCriticalSkillValueWithMAG(int mag, const OM_HeroSkill& skill) {
    return static_cast<int>(skill.value + factorOf(mag, StatFactor::DragonCritical));
}

// The strengths of one buff lie 4 numbers apart, so type 13 is looked up as 13, 17 and 21. The
// first with time left is returned, and later ones are not considered. No buffs at all gives null.
OM_BuffOfCity* UI_Common::getNewBuffValue_OnlyFrom13To24(const OM_BuffOfCityHeader* buffs, IdOf<BuffType> type) {
    for (int strength = 0; buffs && strength < kBuffStrengths; ++strength) {
        OM_BuffOfCity* buff = buffs->getBuffOfCity(type + strength * kBuffsPerStrength);
        if (buff && buff->getRemainTime() > 0)
            return buff;
    }
    return nullptr;
}

SkillValue UI_Common::getActiveSkillValueWithMAG(int mag, const OM_HeroSkill& skill, const SkillValueOptions& options) {
    // The factor is a percentage on top of the skill's own value: 200 with a factor of 50 gives
    // 300.
    SkillValue result{.value = static_cast<int>(skill.value * (factorOf(mag, StatFactor::ActiveSkill) / 100 + 1)),
                      .bonusPercent = options.bonusPercent};
    // A negative bonus means that the caller has none to give, and just then may the selected
    // city's buff fill it in. A bonus of zero is an answer and keeps the city out.
    if (result.bonusPercent < 0 && options.useCityBuff && currentCity())
        if (const auto* buff = getNewBuffValue_OnlyFrom13To24(currentCity()->buffs.get(), BuffType::AttackSkill1))
            result.bonusPercent = buff->value;
    // Works on the number already cut to whole: 300 with a bonus of 50 becomes 450. Cutting once
    // at the end could give a different result.
    if (result.isRaised())
        result.value =
            static_cast<int>(static_cast<float>(result.value) * (static_cast<float>(result.bonusPercent) / 100 + 1));
    return result;
}

SkillValue UI_Common::getActiveSkillValue(const OM_HeroSkill& skill, const OM_CommonHeroInfo& hero,
                                          const SkillValueOptions& options) {
    return getActiveSkillValueWithMAG(statOf(hero, HeroStatType::MAG, options), skill, options);
}

SkillValue UI_Common::getSkillValue(const OM_HeroSkill& skill, const OM_CommonHeroInfo& hero,
                                    const SkillValueOptions& options) {
    if (skill.isActiveSkill())
        return getActiveSkillValue(skill, hero, options);
    // These passive types each read another stat: DEF for the barrier, POL for the dragon command,
    // MAG for battle support. Others are shown as stored, whatever the hero's stats.
    switch (skill.type) {
    case HeroSkillType::FieldBarrier:
        return {getFieldBarrierSkillValueWithDEF(statOf(hero, HeroStatType::DEF, options), skill)};
    case HeroSkillType::DragonCommand:
        return {getIncreaseDragonCommandSkillValueWithPOL(statOf(hero, HeroStatType::POL, options), skill)};
    case HeroSkillType::BattleSupport:
        return {getIncreaseDragonCriticalSkillValueWithMAG(statOf(hero, HeroStatType::MAG, options), skill)};
    default: return {skill.value};
    }
}

SkillDesc UI_Common::getSkillDescWithSkill(const OM_HeroSkill& skill, const OM_CommonHeroInfo& hero, bool cardOnly,
                                           const SkillValueOptions& options) {
    const int type = IdOf(skill.type);
    const bool hasBothForms = setting(Setting::DetailedSkillDesc) >= 1;
    const std::string format = !hasBothForms ? baseTable().getSkillDesc(type)
                               : cardOnly    ? baseTable().getSkillDescForCardOnly(type)
                                             : baseTable().getSkillDescForDetail(type);
    const SkillValue value = getSkillValue(skill, hero, options);
    // The last flag is true just when a separate card text exists. With the setting off, even a
    // card gets the common text and so the free height style.
    return {formatText(format, value.value), value.isRaised(), cardOnly && hasBothForms};
}

SkillValue UI_Common::addSkillValueForIcon(Node* parent, const OM_HeroSkill* skill, int index,
                                           const OM_CommonHeroInfo& hero, Point anchor, Point position,
                                           const SkillValueOptions& options) {
    // An empty slot gives a default result without a number node, so callers can pass skills
    // without testing them.
    if (!skill)
        return {};
    SkillValue result = getSkillValue(*skill, hero, options);
    result.number = addSkillValueForIconWithValue(parent, *skill, index, result.value, result.isRaised(), anchor,
                                                  position, skillColour(result.isRaised()));
    return result;
}

Node* UI_Common::addSkillValueForIconWithValue(Node* parent, const OM_HeroSkill& skill, int index, int value,
                                               bool raised, Point anchor, Point position, Color3B colour) {
    // Null comes back for a skill whose form is None; the value itself may still be valid, as
    // addSkillValueForIcon returns it regardless.
    Node* number = addValueInForm(parent, valueFormOf(skill), value, anchor, position, colour);
    if (!number)
        return nullptr;
    number->setScale(0.85f);
    // The tag carries the slot: a raised active skill at index 2 gets kSkillTagBase + 2. Other
    // numbers stay untagged.
    if (raised && skill.isActiveSkill())
        number->setTag(kSkillTagBase + index);
    return number;
}

// Stacks the labels upwards from start, with the first skill at the bottom, and returns the total
// height. Labels 20 and 30 high stand at 0 and 20, and the result is 50. A missing skill takes no
// room.
float UI_Common::addHeroSkillDesc(Node* parent, const OM_CommonHeroInfo& hero, int count, float width, Point start,
                                  bool cardOnly, const SkillValueOptions& options) {
    float height = 0;
    for (int index = 0; index < count; ++index) {
        const OM_HeroSkill* skill = hero.getSkill(index);
        if (!skill)
            continue;
        const SkillDesc desc = getSkillDescWithSkill(*skill, hero, cardOnly, options);
        Node* label =
            addLabel(parent, desc.text, kAnchorBottomLeft, start + Point(0, height), descriptionStyle(desc, width));
        if (desc.raised)
            label->setTag(kSkillTagBase + index);
        // On a card the style's fixed height is counted instead of the label's own, so the rows
        // stay evenly spaced.
        height += desc.cardOnly ? descriptionStyle(desc, width).height : Length(label->contentHeight());
    }
    return height;
}

SkillRow UI_Common::addHeroSkillIcon(Node* parent, const OM_CommonHeroInfo& hero, int count, float width, Point anchor,
                                     Point position, const SkillValueOptions& options, bool withHelp) {
    SkillRow row;
    if (count <= 0)
        return row;
    Node* container = ExNode_ForClip::create();
    container->setTag(kSkillRowTag);
    // The free width is shared among the gaps between and beside the boxes: a width of 316 with 3
    // skills gives (316 - 16 - 270) / 4 = 7.5. A single skill starts at the left edge without a
    // gap.
    const float gap = count > 1 ? (width - 16 - count * kValueBoxWidth) / (count + 1) : 0;
    float x = gap;
    // Slots follow the skill index, not the place on screen. A missing skill leaves its slot at
    // the defaults and takes no width, so the next icon moves up into its place.
    row.slots.resize(count);
    for (int index = 0; index < count; ++index) {
        const OM_HeroSkill* skill = hero.getSkill(index);
        if (!skill)
            continue;
        SkillRow::Slot& slot = row.slots[index];
        slot.type = skill->type;
        // These two have no value box, but they still get an icon and a full column.
        if (!IdOf(skill->type).isOneOf(HeroSkillType::SpeedupBattle, HeroSkillType::Freezing)) {
            Node* box = makeHorizonBox("black_resource_result_smallsize", kValueBoxWidth, kMirrored);
            box->setTag(kSkillTagBase + index);
            const SkillValue value =
                addSkillValueForIcon(box, skill, index, hero, kAnchorCentre, box->contentSize().centre(), options);
            slot.box = place(container, box, kAnchorBottomLeft, {x, 0}, 1);
            slot.value = value.value;
            slot.valueLabel = value.number;
        }
        // It hangs from its top edge, so that a card can scale it there.
        slot.icon = addSkillIcon(container, skill->type, kAnchorTop, {});
        // The icon hangs directly above the strip for the values: one 50 high has its top at 22 +
        // 50 = 72. The strip is kept free even without a value box, so the icons line up with
        // their neighbours.
        const float top = kValueBoxHeight + heightOf(slot.icon);
        if (slot.icon)
            slot.icon->setPosition({x + kValueBoxWidth / 2, top});
        row.height = std::max(row.height, top);
        x += kValueBoxWidth + gap;
    }
    // By now x includes the gap after the last column, so the width is even on both sides: 7.5 + 3
    // * 97.5 = 300 in the example with 3 skills.
    container->setContentSize({x, row.height});
    place(parent, container, anchor, position);
    // The parent's own parent is read at this moment, so the parent should already be attached
    // when help is wanted.
    if (withHelp)
        addHelpButtonOnNode(container, helpHandler(HelpTopic::HeroSkills),
                            {.clickHelpID = kSkillRowClickHelp, .info = parent->parent()});
    return row;
}
