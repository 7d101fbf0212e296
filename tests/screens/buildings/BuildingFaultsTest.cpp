// Screens of the city and its buildings given what a careless server or a missing table row would hand them.
#include "core/Texts.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/GameScene.h"
#include "screens/buildings/construction/BuildingCosts.h"
#include "screens/buildings/construction/UI_FullPopupConstruction.h"
#include "screens/buildings/popups/UI_BuildingPopup_AllianceOffice.h"
#include "screens/buildings/popups/UI_BuildingPopup_TimeDungeon.h"
#include "screens/buildings/supervisors/UI_BuildingPopupHiredHero.h"
#include "screens/city/panels/UI_CityQueueInfo.h"
#include "screens/city/panels/UI_CountryPannel.h"
#include "screens/city/panels/UI_Help_N_Gift_Count.h"
#include "screens/help/UI_HelpForBuilding.h"
#include "tables/Catalogues.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/layout/Layout.h"
#include "widgets/scrolling/ScrollList.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

class BuildingFaults : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    template <class T>
    static std::vector<T*> found(const Node* root, const std::function<bool(const T&)>& fits = {}) {
        std::vector<T*> matches;
        for (Node* node : root->descendants())
            if (auto* match = dynamic_cast<T*>(node); match && (!fits || fits(*match)))
                matches.push_back(match);
        return matches;
    }

    static std::string digitsOf(const Node* root) {
        std::string digits;
        for (const AtlasLabel* label : found<AtlasLabel>(root))
            digits += label->text() + "|";
        return digits;
    }

    HeadlessGame game;
};

} // namespace

TEST_F(BuildingFaults, AClassTextWithoutDigitsLeavesTheBareStar) {
    const std::pair<const char*, const char*> cases[]{{"", ""}, {".", ""}, {"K", ""}, {"7", "7|"}, {"12.5K", "12|5|"}};
    for (const auto& [label, digits] : cases) {
        Node* parent = makeNode();
        SFSArray row{Int(1), Int(0), Int(10), Utf(label)};
        const Node* emblem = UI_CountryPannel::addWarMedalClass(parent, row, kAnchorCentre, {});
        ASSERT_NE(emblem, nullptr) << label;
        EXPECT_EQ(digitsOf(emblem), digits) << label;
        EXPECT_THAT(found<Sprite>(emblem, [](const Sprite& s) { return s.pictureName() == "rankstar.png"; }),
                    testing::SizeIs(1))
            << label;
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(BuildingFaults, TrapStarsFollowTheGradeDownAsWellAsUp) {
    UI_Help_N_Gift_Count* panel = UI_Help_N_Gift_Count::allocUI_Help_N_Gift_Count();
    const auto shownStars = [panel] {
        return std::ssize(found<Sprite>(
            panel, [](const Sprite& star) { return star.pictureName() == "trap_grade_star.png" && star.isVisible(); }));
    };
    // Office levels; the grade of the highest is above the four stars there are.
    for (const int level : {3, 5, 1, 0}) {
        g_Country->allianceOfficeLevel = level;
        panel->refresh();
        EXPECT_EQ(shownStars(), std::min(g_Country->getProvidableTrapGrade(), 4)) << level;
    }
    EXPECT_EQ(shownStars(), 0);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(BuildingFaults, APopupWhoseFrameFailsIsNotMade) {
    EXPECT_EQ(UI_BuildingPopup_AllianceOffice::allocUI_BuildingPopup(nullptr, {}, {}, {}), nullptr);
    EXPECT_EQ(UI_BuildingPopup_TimeDungeon::allocUI_BuildingPopup(nullptr, {}, {}), nullptr);
    // Each says so.
    EXPECT_THAT(game.takeFaults(), testing::SizeIs(testing::Ge(1)));
}

TEST_F(BuildingFaults, HelpWithoutAMapBuildingLeavesOutAbilitiesAndSlots) {
    OM_BuildingOfCity& castle = *currentCity()->getBuilding(BuildingType::Castle);
    const UI_HelpForBuilding* drawn = UI_HelpForBuilding::allocUI_HelpForBuilding(&castle);
    ASSERT_NE(drawn, nullptr);
    EXPECT_THAT(found<UI_BuildingPopupHiredHero>(drawn), testing::Not(IsEmpty()));

    castle.display = nullptr;
    const UI_HelpForBuilding* bare = UI_HelpForBuilding::allocUI_HelpForBuilding(&castle);
    ASSERT_NE(bare, nullptr);
    EXPECT_THAT(found<UI_BuildingPopupHiredHero>(bare), IsEmpty());
    const auto headings = found<TextLabel>(bare, [](const TextLabel& label) {
        return label.text().starts_with(getStringForIPhone("tStringHelp_Building_AblilityOfCurrentLevel"));
    });
    EXPECT_THAT(headings, IsEmpty());
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(BuildingFaults, TheTrainingPageCanBeShownBeforeTheConstructionPageIsEverLeft) {
    UI_CityQueueInfo* queue = UI_CityQueueInfo::allocUI_CityQueueInfo();
    place(g_GameScene, queue, kAnchorBottomLeft, {});
    const auto shownLists = [queue] {
        return std::ssize(found<ScrollList>(queue, [](const ScrollList& list) { return list.isVisible(); }));
    };
    queue->showCityQueueInfo(QueueKind::Training);
    EXPECT_EQ(shownLists(), 1);
    queue->refresh(QueueKind::Training);
    EXPECT_EQ(shownLists(), 1);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(BuildingFaults, NoSelectedCityListsNothingAndNoCastleCountsAsLevelZero) {
    const OM_City& city = *currentCity();
    OM_BuildingOfCity* castle = city.getBuilding(BuildingType::Castle);
    constexpr int kFarm = 94;
    const auto code = [&](OM_BuildingOfCity* withCastle) {
        return UI_FullPopupConstruction::checkBuildConstructCondition(kFarm, city, withCastle,
                                                                      ConstructCheck::CityTotal);
    };
    EXPECT_EQ(code(castle), ConstructCode::Allowed);
    EXPECT_EQ(code(nullptr), ConstructCode::CityFull);

    const auto buildButtons = [](const Node* popup) {
        const std::string caption = getStringForIPhone("tButtonTextConstruct");
        return std::ssize(found<TextLabel>(popup, [&](const TextLabel& label) { return label.text() == caption; }));
    };
    EXPECT_GT(buildButtons(UI_FullPopupConstruction::allocUI_FullPopupConstruction(0, {}, {})), 0);
    const Weak<OM_City> selected = g_Country->selectedCity;
    g_Country->selectedCity = nullptr;
    EXPECT_EQ(buildButtons(UI_FullPopupConstruction::allocUI_FullPopupConstruction(0, {}, {})), 0);
    g_Country->selectedCity = selected;
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}
