// The bubble of a soldier type under a hero: how the hero's stats, skills, the building he manages, his equipment,
// his battle type's research and the city's buffs change its SPD, DEF, ATK and HP.
#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_Research.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "screens/heroes/HeroDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/help/UI_HelpSimpleDesc.h"

namespace {

constexpr Color3B kSummaryColour = kYellow;
constexpr Color3B kBuffColour{190, 105, 233};
constexpr float kValueX = 50;
constexpr float kTextX = 120;
constexpr float kNameX = 8;
constexpr float kBuffIconRight = 488 - 40;
constexpr int kDefensiveResearch = 8;
constexpr int kOffensiveResearch = 9;

// One row of the table behind SPD, DEF and ATK. The column serves twice: it reads the base value
// from the soldier's row and names the stat when the city is asked for the equipment bonus. The
// skill counts wherever the hero is, while the two manager skills are added together only if he
// runs the managed building.
struct StatLine {
    std::string_view name;
    int column;
    int factorKind;
    HeroSkillType skill;
    int managedBuilding; // -1: none counts
    HeroSkillType managerSkill1;
    HeroSkillType managerSkill2;
    int buffType;
};

// SPD, DEF, ATK, as the lines are numbered.
constexpr std::array<StatLine, 3> kLines{{
    {"SPD", SoldierCol::SPD, static_cast<int>(StatFactor::SoldierSpeed), HeroSkillType::IncreaseSPD, -1,
     HeroSkillType::IncreaseSPD, HeroSkillType::IncreaseSPD, 16},
    {"DEF", SoldierCol::DEF, static_cast<int>(StatFactor::SoldierDefense), HeroSkillType::IncreaseDEF, 12,
     HeroSkillType::DefenderDEF, HeroSkillType::TowerOfLightBuff, 14},
    {"ATK", SoldierCol::ATK, static_cast<int>(StatFactor::SoldierAttack), HeroSkillType::IncreaseATK, 11,
     HeroSkillType::DefenderATK, HeroSkillType::TowerOfDoomBuff, 13},
}};
// These values index both kLines and the caller's TroopStatLines, so the three orders must stay in
// step. AtkLine has to remain the highest, because the loop ends there and siege weapons start
// there.
enum Line { SpdLine = 0, DefLine = 1, AtkLine = 2 };

// The research that the hero's battle type brings, as the percentages it shifts ATK and HP by.
struct ResearchShift {
    // At most one of the two flags is set. They are filled even when no research level is found,
    // so a set flag does not mean that attack or hp differ from zero.
    bool defensive = false;
    bool offensive = false;
    int attack = 0;
    int hp = 0;
    std::string name;
};

// Every failure returns early with shifts of zero and an empty name, so the caller needs no
// separate test for "no research". A hero of neither battle type, or a missing country, stops
// before any table is read.
ResearchShift researchShiftOf(std::uint8_t soldierType, const OM_HeroOfCity& hero) {
    ResearchShift shift;
    shift.defensive = hero.battleType == HeroBattleType::Defensive;
    shift.offensive = hero.battleType == HeroBattleType::Offensive;
    if ((!shift.defensive && !shift.offensive) || !g_Country)
        return shift;
    const int id = baseTable().getTargetReserchIDForSoldierResearch(
        SoldierType{soldierType}, shift.defensive ? kDefensiveResearch : kOffensiveResearch);
    // An id of -1 means that no research fits this soldier type, and it must not reach the
    // country's lookup. A missing research then gives an empty Row, which the test below catches.
    const OM_Research* research = id != -1 ? g_Country->getActiveResearch(id) : nullptr;
    const Row level = research ? baseTable().getResearchLevelInfo(id, research->level) : Row();
    if (!level)
        return shift;
    // The amounts are stored without a direction. The caller picks it from the flags: the
    // defensive type lowers ATK and raises HP, the offensive type does the reverse.
    shift.attack = level.getInt(ResearchLevelCol::Effect1);
    shift.hp = level.getInt(ResearchLevelCol::Effect2);
    shift.name = baseTable().getResearchText(id, 1);
    return shift;
}

// Stacks the bubble's rows from the bottom upwards: y_ is the middle of the next row and only
// grows. What is added first ends up lowest, so details are added before the summary they belong
// to.
class SetTroopsBuilder {
public:
    SetTroopsBuilder(Node* node, const OM_City* city) : node_(node), city_(city) {}

    float y() const { return y_; }
    float width() const { return width_; }

    // Moves up one text line after each call. Only the text's right edge is measured, because the
    // value stands in a column further left.
    void addDetail(const std::string& value, const std::string& text, float textSize = 16) {
        UI_Common::addLabel(node_, value, kAnchorLeft, {kValueX, y_}, {.size = 16});
        const Node* label = UI_Common::addLabel(node_, text, kAnchorLeft, {kTextX, y_}, {.size = textSize});
        width_ = std::max(width_, rightOf(label));
        y_ += static_cast<float>(g_nFontHeight_16);
    }

    // Leaves y_ where it is, so the caller can still put a buff icon at the same height.
    // endSection must follow, or the next row would be written over this one.
    ExLabelTTF* addSummary(std::string_view name, int base, int final, Color3B colour, ExLabelTTF** nameOut) {
        ExLabelTTF* nameLabel =
            UI_Common::addLabel(node_, name, kAnchorLeft, {kNameX, y_}, {.size = 16, .colour = kSummaryColour});
        ExLabelTTF* value = UI_Common::addLabel(node_, formatText("%d ▶ %d", base, final), kAnchorLeft, {kValueX, y_},
                                                {.size = 16, .colour = colour});
        width_ = std::max(width_, rightOf(value));
        if (nameOut)
            *nameOut = nameLabel;
        return value;
    }

    void endSection(bool withBuffIcon) { y_ += static_cast<float>(g_nFontHeight_16) + 16 + (withBuffIcon ? 14 : 0); }

    Node* node() const { return node_; }
    const OM_City* city() const { return city_; }

private:
    Node* node_;
    const OM_City* city_;
    // Labels are anchored at their middle, so the first row starts half a text line above the
    // margin of 8.
    float y_ = 8 + static_cast<float>(g_nFontHeight_16) / 2;
    float width_ = 0;
};

} // namespace

// Returns null without a soldier row or a hero. Otherwise it fills an entry of lines only for each
// stat it shows: for siege weapons SPD and DEF stay as the caller left them, and without a running
// buff so do the icon and its time. HP has no entry.
Node* UI_HelpSimpleDesc::makeHelpNodeForSetTroops(std::uint8_t soldierType, TroopStatLines& lines,
                                                  OM_HeroOfCity* hero) {
    const Row soldier = g_BaseTable ? baseTable().getSoldierTypeInfo(SoldierType{soldierType}) : Row();
    if (!soldier || !hero)
        return nullptr;
    // Without a city the bubble is still built, but equipment, manager skills and buff all count
    // as zero.
    const OM_City* city = g_Country ? currentCity() : nullptr;
    SetTroopsBuilder rows(makeNode(), city);
    const ResearchShift research = researchShiftOf(soldierType, *hero);
    const bool siege = baseTable().isSeigeWeapon(SoldierType{soldierType});

    for (int index = siege ? AtkLine : SpdLine; index <= AtkLine; ++index) {
        const StatLine& line = kLines[static_cast<std::size_t>(index)];
        const int base = soldier.getInt(line.column);
        const int equipment =
            city ? city->getEquipmentBonus_ForSoldierStat(hero, SoldierStat{line.column}, SoldierType{soldierType}) : 0;
        const int statValue = index == SpdLine ? hero->getSPD() : index == DefLine ? hero->getDEF() : hero->getATK();
        const int factor = baseTable().getBaseHeroStatFactor(statValue, line.factorKind);
        const int skill = hero->getSkillValue(line.skill);
        int manager = 0;
        // The hero must manage a building and it must be the one this stat looks at, so the ids
        // are compared, not just the types. SPD carries -1 here, so its placeholder manager skills
        // are never added.
        if (line.managedBuilding != -1 && hero->managedBuildingId != -1 && city)
            if (const OM_BuildingOfCity* building = city->getBuilding(BuildingType{line.managedBuilding});
                building && building->id == hero->managedBuildingId)
                manager = hero->getSkillValue(line.managerSkill1) + hero->getSkillValue(line.managerSkill2);
        const OM_BuffOfCity* buff =
            city ? UI_Common::getNewBuffValue_OnlyFrom13To24(city->buffs.get(), BuffType{line.buffType}) : nullptr;
        const int buffValue = buff ? buff->value : 0;

        // Equipment is a flat amount and joins the base before any percentage applies.
        const float a = static_cast<float>(base + equipment);
        const float factorShare = 1 + static_cast<float>(factor) / 100;
        // Skill, manager and buff shares are summed first, and the hero's stat factor multiplies
        // the result. With base 100, equipment 20, skill 10, manager 5, buff 10 and factor 20 this
        // is 120 * 1.25 * 1.2 = 180.
        int final = static_cast<int>(a * (1 + static_cast<float>(skill + manager + buffValue) / 100) * factorShare);
        // The same sum without the buff, handed out through lines. In the example above it is 120
        // * 1.15 * 1.2 = 165.6, cut to 165.
        int withoutBuff = static_cast<int>(a * (1 + static_cast<float>(skill + manager) / 100) * factorShare);
        // Research works on the finished whole numbers, after the fraction is cut. Both values are
        // shifted alike, so the difference between them remains that of the buff. A positive
        // attack implies one of the two flags, so the else branch is the offensive type.
        if (index == AtkLine && research.attack > 0) {
            if (research.defensive) {
                final = decreasePercentage(final, research.attack);
                withoutBuff = decreasePercentage(withoutBuff, research.attack);
            } else {
                final = increasePercentage(final, research.attack);
                withoutBuff = increasePercentage(withoutBuff, research.attack);
            }
            rows.addDetail(formatText(research.defensive ? "-%d%%" : "+%d%%", research.attack),
                           formatText("(%s)", research.name));
        }

        // From here on a share of zero or less gets no row, though it has already counted in the
        // sum.
        if (factor > 0)
            rows.addDetail(formatText("+%d%%", factor),
                           formatText(getStringForIPhone_DBFirst("tST_20141127_004"), line.name, statValue));
        if (manager > 0)
            rows.addDetail(formatText("+%d%%", manager),
                           formatText(getStringForIPhone_DBFirst("tST_20141127_003"),
                                      baseTable().getBuildingTypeText(BuildingType{line.managedBuilding}, 1)));
        if (skill > 0)
            rows.addDetail(formatText("+%d%%", skill), getStringForIPhone_DBFirst("tST_20141127_001"));
        // No percent sign here, since this amount is added to the base and not multiplied.
        if (equipment > 0)
            rows.addDetail(formatText("+%d", equipment), getStringForIPhone_DBFirst("tST_20141127_005"), 14);

        TroopStatLine& out = lines[static_cast<std::size_t>(index)];
        // A buff colours the value and brings its icon only when it raises the stat.
        const bool buffed = buff && buffValue > 0;
        ExLabelTTF* name = nullptr;
        ExLabelTTF* value = rows.addSummary(line.name, base, final, buffed ? kBuffColour : kSummaryColour, &name);
        out.nameLabel = name;
        out.valueLabel = value;
        out.baseValue = base;
        out.valueWithoutBuff = withoutBuff;
        if (buffed) {
            Weak<UI_RemainTime> time;
            // rows.y() is still the height of the summary just added, which puts the icon on its
            // line. This must therefore happen before endSection moves up.
            out.buffIcon = addBuffAniNode(rows.node(), &time, buff, kAnchorRight, {kBuffIconRight, rows.y()}, 1);
            out.buffTime = time;
        }
        rows.endSection(buffed);
    }

    // HP uses neither equipment, stat factor, manager skills nor city buffs, only the hero's skill
    // and the research. Siege weapons skip it altogether.
    if (!siege) {
        const int baseHp = soldier.getInt(SoldierCol::HP);
        const int skill = hero->getSkillValue(HeroSkillType::IncreaseHP);
        // A negative skill is held at zero here, unlike in the three stats above. Base 200 with a
        // skill of 25 gives 250.
        int hp = static_cast<int>(static_cast<float>(baseHp) * (1 + static_cast<float>(std::max(skill, 0)) / 100));
        const bool hpResearch = research.defensive ? research.hp > 0 : research.offensive && research.hp != 0;
        if (hpResearch)
            hp = research.defensive ? increasePercentage(hp, research.hp) : decreasePercentage(hp, research.hp);
        // A share below zero still counts in the sum, but has no row: its sign would be written twice.
        if (research.hp > 0)
            rows.addDetail(formatText(research.defensive ? "+%d%%" : "-%d%%", research.hp),
                           formatText("(%s)", research.name));
        if (skill > 0)
            rows.addDetail(formatText("+%d%%", skill), getStringForIPhone_DBFirst("tST_20141127_001"));
        // Either kind of detail row implies this condition, so no detail can stand without its
        // summary. If nothing changes HP, the whole section is left out.
        if (skill > 0 || hpResearch) {
            rows.addSummary("HP", baseHp, hp, kSummaryColour, nullptr);
            rows.endSection(false);
        }
    }

    // The last endSection has left y above every section, so the soldier's name becomes the top
    // row. The height then mirrors the margin used at the bottom.
    const float y = rows.y();
    UI_Common::addLabel(rows.node(), baseTable().getSoldierTypeText(SoldierType{soldierType}), kAnchorLeft, {kNameX, y},
                        {.size = 18});
    rows.node()->setContentSize({rows.width(), y + 8 + static_cast<float>(g_nFontHeight_16) / 2});
    return rows.node();
}
