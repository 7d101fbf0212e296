/*
 * Lays out the bar at the top of a building popup, with the level banner at the left, the help
 * button at the right and the name between them. Banner and button are placed first, because the
 * name gets the room they leave. For an academy or a hall of heroes the banner can be a button
 * that lists what the current level and the next one with entries make available to heroes. Both
 * lists share the code in Unlocks and differ in the table query and the texts they supply.
 */
#include "screens/buildings/UI_BuildingPopupTitle.h"

#include "core/FontMetrics.h"
#include "core/Texts.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/actions/FocusBlink.h"
#include "widgets/menus/ExMenuItemSprite.h"

namespace {

constexpr float kHeight = 62;
// Banner and help button stand out beyond the bar's upper corners by this much: the banner's
// corner lies at -8 and 62 + 8 = 70.
constexpr float kOverhang = 8;
constexpr Color3B kLevelColour{255, 252, 0};
// The level number sits in the round of the banner.
constexpr Point kLevelCentre{46, 50};
constexpr float kLevelScale = 0.9f;
constexpr float kNameGap = 8;
// The name sits a little below the middle, clear of the frame's top edge.
constexpr float kNameDrop = 2;

// What the levels of a building make available to heroes.
struct Unlocks {
    // A pointer to a member function, so that the same code can query either list; baseTable()
    // supplies the object at the time of the call.
    RowList (OM_BaseTable::*atLevel)(int level) const;
    std::string (*nameOf)(Row row);
    std::string_view introductionKey;
    std::string_view headingKey;

    bool existAt(int level) const { return static_cast<bool>((baseTable().*atLevel)(level)); }

    // Looks above the current level, up to and including the highest. At level 3 of 10, with
    // entries at 3, 5 and 8, the result is 5; at level 10 the loop does not run and the result is
    // empty.
    std::optional<int> nextLevelAfter(const OM_Building& building) const {
        for (int level = building.getLevel() + 1; level <= building.getMaxBuildingLevel(); ++level)
            if (existAt(level))
                return level;
        return std::nullopt;
    }

    // Entries at the current level are enough, so a building at its highest level can still have
    // something to show.
    bool existFor(const OM_Building& building) const {
        return existAt(building.getLevel()) || nextLevelAfter(building);
    }

    // Every name brings its own line break in front, so the result can directly follow a heading.
    // Rows without a name are skipped.
    std::string linesAt(int level) const {
        std::string lines;
        for (Row row : (baseTable().*atLevel)(level))
            if (const std::string name = nameOf(row); !name.empty())
                lines += "\n" + name;
        return lines;
    }

    void show(const OM_Building* building, Node* banner) const {
        // Checked again at the tap, as the building may have gone or changed its level since the
        // banner was made.
        if (!g_GameScene || !building || !existFor(*building))
            return;
        std::string list = getStringForIPhone_DBFirst(headingKey) + linesAt(building->getLevel());
        if (const auto next = nextLevelAfter(*building))
            list += "\n\n" + formatText(getStringForIPhone("tString_ResearchNextLevel"), *next) + linesAt(*next);
        showHelpWithTooltipText(getStringForIPhone(introductionKey) + "\n\n" + list, banner);
    }
};

// The lambda captures nothing, so it converts to the plain function pointer nameOf and the entry
// can be constexpr.
constexpr Unlocks kHeroGrades{&OM_BaseTable::getUnlockedGradeAry,
                              [](Row row) { return baseTable().getTextHeroGrade(row.getInt(HeroGradeProbCol::Grade)); },
                              "tST_20141030_013", "tUnlockMsg_ForHallOfHeroes"};

constexpr Unlocks kHeroSkills{
    &OM_BaseTable::getUnlockedSkillAry,
    [](Row row) { return baseTable().getSkillText(row.getInt(SkillConstraintCol::Skill), SkillTextCol::BattleLog); },
    "tST_20141030_014", "tUnlockMsg_ForAcademy"};

} // namespace

UI_BuildingPopupTitle* UI_BuildingPopupTitle::allocUI_BuildingPopupTitle(OM_Building* building, float width,
                                                                         MenuHandler help) {
    return makeInit(&UI_BuildingPopupTitle::initUI_BuildingPopupTitle, building, width, std::move(help));
}

void UI_BuildingPopupTitle::initUI_BuildingPopupTitle(OM_Building* building, float width, MenuHandler help) {
    // Without a building the title stays an empty node.
    if (!building)
        return;
    building_ = building;
    setContentSize({width, kHeight});

    UI_Button* helpButton = UI_Common::addBuildingPopupHelpButton(this, std::move(help), kAnchorTopRight,
                                                                  {width + kOverhang, kHeight + kOverhang});
    helpButton->setButtonInfo(this);

    Node* banner = addLevelBanner({-kOverhang, kHeight + kOverhang});
    if (banner)
        UI_Common::addNumberWithValue(banner, building->getLevel(), kAnchorCentre, kLevelCentre, kLevelColour)
            ->setScale(kLevelScale);

    const float left = rightOf(banner) + kNameGap;
    // The name is centred in the free room, not in the bar. If the banner ends at 80 and the help
    // button begins at 290, left is 88, room is 202 and the centre lies at 189.
    const float room = leftOf(helpButton) - left;
    UI_Common::addLabel(this, getBuildingTypeText(building->getBuildingType()), kAnchorCentre,
                        {left + room / 2, kHeight / 2 - kNameDrop},
                        {.width = room, .height = g_nFontHeight_20, .align = Align::Centre, .shrinkToFit = true});
}

// The banner is a blinking button where a level unlocks something.
Node* UI_BuildingPopupTitle::addLevelBanner(Point corner) {
    const BuildingType type = building_->getBuildingType();
    MenuHandler showUnlocks;
    // An academy with no entries at its level or above falls through to the plain picture, as does
    // any other kind of building.
    if (type == BuildingType::Academy && kHeroSkills.existFor(*building_))
        showUnlocks = {this, &UI_BuildingPopupTitle::selectorShowUnlockSkill};
    else if (type == BuildingType::HallOfHeroes && kHeroGrades.existFor(*building_))
        showUnlocks = {this, &UI_BuildingPopupTitle::selectorShowUnlockGrade};
    else
        return addSprite(this, "ui_buildingPop_banner_level.png", kAnchorTopLeft, corner);

    UI_Button* banner = UI_Common::addButton(this, "ui_buildingPop_banner_level", showUnlocks, kAnchorTopLeft, corner,
                                             {.info = this, .normalAlwaysOn = true});
    startFocusBlink(banner->getMenuItemSprite()->getSelectedImage());
    return banner;
}

OM_Building* UI_BuildingPopupTitle::getBuilding() const {
    return building_;
}

// The sender is the banner, to which the tip is attached. A building that has gone by then is
// caught in show.
void UI_BuildingPopupTitle::selectorShowUnlockGrade(Node* sender) {
    kHeroGrades.show(building_, sender);
}

void UI_BuildingPopupTitle::selectorShowUnlockSkill(Node* sender) {
    kHeroSkills.show(building_, sender);
}
