/*
 * Writes the text on what a building's supervisors give, and draws such a text in a box with a
 * pointer. getManagerStatAbility takes a format from the table by building type and column, and
 * effectOf gathers the current figures from the city. The next stat range and its factors are
 * added behind them, and the whole list fills the format. The node doesn't look at buildings at
 * all: it gets a finished text and a width and sizes itself around them.
 */
#include "screens/buildings/supervisors/UI_ManagerStatAbility.h"

#include "core/Strings.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "screens/buildings/BuildingPopupStyle.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

namespace {

// The text's inset from the box's left edge and bottom.
constexpr Point kTextInset{4, 2};
constexpr float kBoxPadding = 4;
constexpr float kPointerLift = 2;

// The order of the figures counts, since they fill the format as one list. A castle hands over 3
// figures, the next range and 2 factors, 6 in all; a barrack 2, 1 and 1.
struct Effect {
    std::vector<std::string> figures;    // what the supervisors give now
    std::vector<StatFactor> statFactors; // what their stat is converted for; the first one sets the ranges
};

// Each type handled here gives at least one stat factor, which the caller relies on when it takes
// the first. Other types give nullopt and so get no text.
std::optional<Effect> effectOf(const OM_City& city, const OM_BuildingOfCity& building) {
    const auto whole = [](double value) { return formatText("%.0f", value); };
    const auto tenths = [](double value) { return formatText("%.1f", value); };
    // Shared by the three training buildings: their time figure comes first, then the number of
    // opened training slots.
    const auto training = [&](double timeCut, StatFactor factor) {
        return Effect{{whole(timeCut), std::to_string(city.getOpenedTrainingSlotCount(&building))}, {factor}};
    };
    const auto tower = [&](HeroSkillType skill, StatFactor factor) {
        return Effect{{whole(city.getDefenseTowerBuf(&building, skill, building.level))}, {factor}};
    };

    switch (building.type) {
    case BuildingType::Castle:
        return Effect{{whole(city.getCastleSupervisorBuf(HeroSkillType::ConstructionTime)),
                       tenths(city.getCastleSupervisorBuf(HeroSkillType::Production)),
                       std::to_string(city.builderLimit)},
                      {StatFactor::CastleSupervisor1, StatFactor::CastleSupervisor2}};
    case BuildingType::Barrack:
        return training(city.getBarrackCostTime(&building, building.level), StatFactor::BarrackTime);
    case BuildingType::Hospital:
        return training(city.getHospitalCostTime(&building, building.level), StatFactor::HospitalTime);
    case BuildingType::MonsterTower:
        return training(city.getMonsterTowerCostTime(&building, building.level), StatFactor::MonsterTowerTime);
    case BuildingType::TowerOfDoom: return tower(HeroSkillType::TowerOfDoomBuff, StatFactor::TowerOfDoom);
    case BuildingType::TowerOfLight: return tower(HeroSkillType::TowerOfLightBuff, StatFactor::TowerOfLight);
    case BuildingType::Academy:
        return Effect{{tenths(city.getAcademyProductionBuf(&building))}, {StatFactor::AcademyProduction}};
    default: return std::nullopt;
    }
}

} // namespace

std::optional<std::string> UI_ManagerStatAbility::getManagerStatAbility(const OM_Building* building,
                                                                        ManagerText column) {
    const OM_City* city = currentCity();
    const OM_BuildingOfCity* record = building ? building->getBuildingOfCity() : nullptr;
    if (!city || !record)
        return std::nullopt;
    // The popup column is kept for a castle that has a hero as supervisor; the help column has no
    // such condition.
    if (column == ManagerText::Popup && (record->type != BuildingType::Castle || !city->isMagnagedByHero(record->id)))
        return std::nullopt;
    const auto format = baseTable().getBuildingTypeManagerText(record->type, column);
    auto effect = effectOf(*city, *record);
    if (!format || !effect)
        return std::nullopt;

    // The first factor alone picks the range. For a castle that is CastleSupervisor1, and the
    // factors of both its stats are then read at that same range.
    const int nextRange =
        baseTable().getBaseHeroStatNextMin(city->getSupervisorSumOfStat(record), effect->statFactors.front());
    // A next minimum below 1 means there's no higher range to name, so the help shows the text for
    // a full stat instead.
    if (nextRange < 1 && column == ManagerText::Help)
        return formatText(getStringForIPhone("tFormatString_MaxStat_ForSupervisorEffect"),
                          OM_City::getStatString_ForSupervisorStat(record));

    // These go behind the current figures; putting them in front would shift each value in the
    // format.
    effect->figures.push_back(std::to_string(nextRange));
    for (const StatFactor factor : effect->statFactors)
        effect->figures.push_back(std::to_string(baseTable().getBaseHeroStatFactor(nextRange, factor)));
    // The table's text holds a line break as a backslash and an n, which become a real break
    // before the figures are filled in.
    return formatTextWith(replaceAll(*format, "\\n", "\n"), effect->figures);
}

UI_ManagerStatAbility* UI_ManagerStatAbility::allocUI_ManagerStatAbility(std::string_view text, float width) {
    return makeInit(&UI_ManagerStatAbility::initUI_ManagerStatAbility, text, width);
}

void UI_ManagerStatAbility::initUI_ManagerStatAbility(std::string_view text, float width) {
    // The label comes first because its wrapped height decides the height of the box.
    const Node* label =
        UI_Common::addLabel(this, text, kAnchorBottomLeft, kTextInset, {.size = popupTextSize(), .width = width});
    const Node* box = place(this,
                            UI_Common::makeVerticalBox("black_resource_buildinigPop_character_contents",
                                                       heightOf(label) + kBoxPadding, kMirrored),
                            kAnchorBottomLeft, {});
    // The pointer is centred on the box and lifted 2 above its top edge.
    const Node* pointer = addSprite(this, "ui_buildinigPop_character_contents_uptriangle.png", kAnchorBottom,
                                    {widthOf(box) / 2, topOf(box) + kPointerLift});
    // If the box top is at 44 and the pointer is 10 high, the node is 44 + 10 + 4 = 58 high. The
    // width is the one asked for, not the box's.
    setContentSize({width, topOf(box) + heightOf(pointer) + kBoxPadding});
}
