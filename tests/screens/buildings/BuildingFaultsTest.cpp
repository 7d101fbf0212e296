// Screens of the city and its buildings given what a careless server or a missing table row would hand them.
#include "core/GameTime.h"
#include "core/Texts.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/TimeWindows.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/market/OM_IAP.h"
#include "scene/GameScene.h"
#include "screens/buildings/abilities/UI_DecoAbility.h"
#include "screens/buildings/construction/UI_FullPopupConstruction.h"
#include "screens/buildings/popups/UI_BuildingPopup_AllianceOffice.h"
#include "screens/buildings/popups/UI_BuildingPopup_DefenseTower.h"
#include "screens/buildings/popups/UI_BuildingPopup_TimeDungeon.h"
#include "screens/buildings/supervisors/UI_BuildingPopupHiredHero.h"
#include "screens/city/panels/UI_CityQueueInfo.h"
#include "screens/city/panels/UI_CountryPannel.h"
#include "screens/city/panels/UI_Help_N_Gift_Count.h"
#include "screens/city/resources/UI_CityResource_Jewel_Gold.h"
#include "screens/help/UI_HelpForBuilding.h"
#include "screens/items/ItemUse.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "screens/shared/citymap/OM_Building.h"
#include "screens/shared/costs/BuildingCosts.h"
#include "tables/Catalogues.h"
#include "tables/RowList.h"
#include "tables/Settings.h"
#include "tables/columns/BattleColumns.h"
#include "tests/support/Tables.h"
#include "widgets/layout/Layout.h"
#include "widgets/scrolling/ScrollList.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// Each test starts inside the city, so that currentCity() and g_Country are filled. Most tests
// first show the healthy case, then take away one thing, such as a table, a pointer or a row, and
// check that the screen does without it. They end by expecting no recorded faults, except where a
// fault is the point.
class BuildingFaults : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    // Collects the nodes below root that are of class T or derived from it. An empty fits accepts
    // them all; the check for it comes first because calling an empty std::function throws. Being
    // static, it can be used in lambdas that capture nothing.
    template <class T>
    static std::vector<T*> found(const Node* root, const std::function<bool(const T&)>& fits = {}) {
        std::vector<T*> matches;
        for (Node* node : root->descendants())
            if (auto* match = dynamic_cast<T*>(node); match && (!fits || fits(*match)))
                matches.push_back(match);
        return matches;
    }

    // The bar after each label keeps separate labels apart: "12" and "5" give "12|5|", while a
    // single label "125" would give "125|".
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
    // Only digits are drawn, in a label for each run of them, and the point and the letter get
    // none. So "12.5K" gives two labels, and a text without digits gives none at all.
    const std::pair<const char*, const char*> cases[]{{"", ""}, {".", ""}, {"K", ""}, {"7", "7|"}, {"12.5K", "12|5|"}};
    for (const auto& [label, digits] : cases) {
        Node* parent = makeNode();
        SFSArray row{Int(1), Int(0), Int(10), Utf(label)};
        const Node* emblem = UI_CountryPannel::addWarMedalClass(parent, row, kAnchorCentre, {});
        ASSERT_NE(emblem, nullptr) << label;
        EXPECT_EQ(digitsOf(emblem), digits) << label;
        // The star has to be there once in every case, with digits or without.
        EXPECT_THAT(found<Sprite>(emblem, [](const Sprite& s) { return s.pictureName() == "rankstar.png"; }),
                    testing::SizeIs(1))
            << label;
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(BuildingFaults, TrapStarsFollowTheGradeDownAsWellAsUp) {
    // The same panel is refreshed for every level, so stars lit for a high one must be put out
    // again for a lower one. A new panel each time would not show that.
    UI_Help_N_Gift_Count* panel = UI_Help_N_Gift_Count::allocUI_Help_N_Gift_Count();
    const auto shownStars = [panel] {
        // Hidden stars are left out, since a star may stay in the tree when it is not shown. The
        // signed size compares cleanly with the int expected.
        return std::ssize(found<Sprite>(
            panel, [](const Sprite& star) { return star.pictureName() == "trap_grade_star.png" && star.isVisible(); }));
    };
    // Office levels; the grade of the highest is above the four stars there are.
    for (const int level : {3, 5, 1, 0}) {
        g_Country->allianceOfficeLevel = level;
        panel->refresh();
        // The expected number comes from the model's own grade, capped at 4, so the test does not
        // repeat how levels turn into grades.
        EXPECT_EQ(shownStars(), std::min(g_Country->getProvidableTrapGrade(), 4)) << level;
    }
    // The last level was 0, so every star lit before has to be gone by now.
    EXPECT_EQ(shownStars(), 0);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(BuildingFaults, APopupWhoseFrameFailsIsNotMade) {
    // Without a building the frame cannot be set up, and the caller gets null in place of a
    // half-made popup.
    EXPECT_EQ(UI_BuildingPopup_AllianceOffice::allocUI_BuildingPopup(nullptr, {}, {}, {}), nullptr);
    EXPECT_EQ(UI_BuildingPopup_TimeDungeon::allocUI_BuildingPopup(nullptr, {}, {}), nullptr);
    // Each says so.
    EXPECT_THAT(game.takeFaults(), testing::SizeIs(testing::Ge(1)));
}

TEST_F(BuildingFaults, HelpWithoutAMapBuildingLeavesOutAbilitiesAndSlots) {
    OM_BuildingOfCity& castle = *currentCity()->getBuilding(BuildingType::Castle);
    // Drawn first with the map building in place, to show that the hero slots do appear in the
    // ordinary case.
    const UI_HelpForBuilding* drawn = UI_HelpForBuilding::allocUI_HelpForBuilding(&castle);
    ASSERT_NE(drawn, nullptr);
    EXPECT_THAT(found<UI_BuildingPopupHiredHero>(drawn), testing::Not(IsEmpty()));

    // Takes only the map building away; the city's own record of the castle, which the help is
    // made from, stays.
    castle.display = nullptr;
    const UI_HelpForBuilding* bare = UI_HelpForBuilding::allocUI_HelpForBuilding(&castle);
    ASSERT_NE(bare, nullptr);
    EXPECT_THAT(found<UI_BuildingPopupHiredHero>(bare), IsEmpty());
    // Compared by its beginning, as the heading may go on after the text of the key.
    const auto headings = found<TextLabel>(bare, [](const TextLabel& label) {
        return label.text().starts_with(getStringForIPhone("tStringHelp_Building_AblilityOfCurrentLevel"));
    });
    EXPECT_THAT(headings, IsEmpty());
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(BuildingFaults, TheTrainingPageCanBeShownBeforeTheConstructionPageIsEverLeft) {
    UI_CityQueueInfo* queue = UI_CityQueueInfo::allocUI_CityQueueInfo();
    place(g_GameScene, queue, kAnchorBottomLeft, {});
    // Counts the lists that are visible, so that a page left showing under another would give 2.
    const auto shownLists = [queue] {
        return std::ssize(found<ScrollList>(queue, [](const ScrollList& list) { return list.isVisible(); }));
    };
    // The first call made on the panel, so no other page has been shown or left before it.
    queue->showCityQueueInfo(QueueKind::Training);
    EXPECT_EQ(shownLists(), 1);
    // Refreshing the page already shown must neither hide its list nor bring up a second one.
    queue->refresh(QueueKind::Training);
    EXPECT_EQ(shownLists(), 1);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(BuildingFaults, NoSelectedCityListsNothingAndNoCastleCountsAsLevelZero) {
    const OM_City& city = *currentCity();
    OM_BuildingOfCity* castle = city.getBuilding(BuildingType::Castle);
    constexpr int kFarm = 94;
    // Only the castle varies between the two calls; kind, city and check stay the same, so a
    // different code can only come from the castle.
    const auto code = [&](OM_BuildingOfCity* withCastle) {
        return UI_FullPopupConstruction::checkBuildConstructCondition(kFarm, city, withCastle,
                                                                      ConstructCheck::CityTotal);
    };
    EXPECT_EQ(code(castle), ConstructCode::Allowed);
    // A missing castle counts as level zero, which allows no further building, so the answer is a
    // full city and not a crash.
    EXPECT_EQ(code(nullptr), ConstructCode::CityFull);

    // Counts build buttons by their caption, one label for each building that can be chosen.
    const auto buildButtons = [](const Node* popup) {
        const std::string caption = getStringForIPhone("tButtonTextConstruct");
        return std::ssize(found<TextLabel>(popup, [&](const TextLabel& label) { return label.text() == caption; }));
    };
    EXPECT_GT(buildButtons(UI_FullPopupConstruction::allocUI_FullPopupConstruction(0, {}, {})), 0);
    // g_Country is shared by the whole game, so the selected city is kept here and put back before
    // the test ends.
    const Weak<OM_City> selected = g_Country->selectedCity;
    g_Country->selectedCity = nullptr;
    EXPECT_EQ(buildButtons(UI_FullPopupConstruction::allocUI_FullPopupConstruction(0, {}, {})), 0);
    g_Country->selectedCity = selected;
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The slot that an unlock opens is the first locked one, which is where the answer's unlock takes effect.
TEST_F(BuildingFaults, TheFirstLockedSlotCountsTheSlotsUnlockedSoFar) {
    OM_City& city = *currentCity();
    OM_BuildingOfCity& castle = *city.getBuilding(BuildingType::Castle);
    // The cases below rest on these two conditions. Asserting them makes a change in the tables
    // fail here, where the reason is plain.
    ASSERT_TRUE(isOn(Setting::ManagerSlotsByCastleLevel));
    ASSERT_GT(castle.managerUnlockCost, 0);
    // Slots, locked ones, unlocked ones: the first locked slot.
    const int cases[][4]{{3, 1, 0, 2}, {3, 1, 1, 3}, {3, 2, 1, 2}, {3, 2, 5, 3}, {2, 0, 0, 2}};
    for (const auto& [slots, locked, unlocked, first] : cases) {
        castle.managerSlots = slots;
        castle.lockedManagerSlots = locked;
        // The number unlocked is kept by the city and arrives as a row naming city, building type
        // and count, while the slot numbers above are fields of the castle itself.
        city.setUnlockedManagerSlotCountOne(SFSArray{Long(city.id), Short(static_cast<std::int16_t>(castle.type)),
                                                     Byte(static_cast<std::int8_t>(unlocked))});
        EXPECT_EQ(UI_BuildingPopupHiredHero::firstLockedSlot(castle), first) << slots << locked << unlocked;
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(BuildingFaults, ATowerWithoutASelectedCityOpensWithoutItsButtons) {
    constexpr int kTower = 11;
    OM_City& city = *currentCity();
    // A level 3 tower with id 990 on tiles 29 to 31 in both directions, three by three.
    city.addBuildingOfCity(SFSArray{Int(990), Short(kTower), Byte(3), Int(29), Int(29), Int(31), Int(31), Byte(0),
                                    Byte(0), Utf(""), Utf(""), Utf(""), Long(-1), Utf("")});
    // Makes the map buildings from the city's records. Only after this does the new tower have a
    // display to read.
    g_GameScene->setInitBuilding();
    OM_Building* tower = city.getBuildingOfCity(990)->display.get();
    ASSERT_NE(tower, nullptr);

    const auto buttons = [](const Node* popup) {
        const std::string scouts = getStringForIPhone("tButtonText_AssignScouter_DefenseTower");
        return std::ssize(found<TextLabel>(popup, [&](const TextLabel& label) { return label.text() == scouts; }));
    };
    // With a selected city the button for assigning scouts is there once; this is the case that
    // the one below is compared with.
    EXPECT_EQ(buttons(UI_BuildingPopup_DefenseTower::allocUI_BuildingPopup(tower, {}, {}, {}, {})), 1);
    const Weak<OM_City> selected = g_Country->selectedCity;
    g_Country->selectedCity = nullptr;
    // The popup must still be made without a selected city, only without the button.
    const UI_BuildingPopup_DefenseTower* alone =
        UI_BuildingPopup_DefenseTower::allocUI_BuildingPopup(tower, {}, {}, {}, {});
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(buttons(alone), 0);
    g_Country->selectedCity = selected;
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// Whole days are priced by the item that saves one; without its row only a job shorter than a day has a price.
TEST_F(BuildingFaults, WithoutTheDayItemAJobOfADayOrMoreCannotBeFinishedAtOnce) {
    const auto priceFor = [](std::int64_t seconds) {
        // The job began ten seconds ago and has the given seconds still to run. It lives only as
        // long as this call, so the price is read before returning.
        const OM_RemainTimeInfo job{serverNow() - 10, serverNow() + seconds};
        UI_ConfirmUseItem* popup = UI_ConfirmUseItem::allocUI_ConfirmUseItem("", RowList{}, UseItemType::Speedup,
                                                                             SpeedupKind::Building, &job, 1, 0);
        // -1 stands for a popup that was not made, which keeps it apart from a price of 0.
        return popup ? popup->getJewelToFinishInstantly(true) : -1;
    };
    constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;
    const int hour = priceFor(kHour);
    EXPECT_GT(hour, 0);
    // With the item in place, two days cost more than an hour. Without this check, a price of 0
    // further down would say little.
    EXPECT_GT(priceFor(2 * kDay), hour);

    // Empties the item table, and with it goes the item that saves a day.
    installTable(Table::BaseItem, {});
    EXPECT_EQ(priceFor(kHour), hour);
    // Exactly 24 hours already counts as a whole day, so this is the shortest job that loses its
    // price.
    EXPECT_EQ(priceFor(kDay), 0);
    // The odd hour must not be charged alone, or a job of more than two days would be finished for
    // the price of one hour.
    EXPECT_EQ(priceFor(2 * kDay + kHour), 0);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(BuildingFaults, ADecorationWithoutItsAbilityTextHasAnEmptyPanel) {
    constexpr int kWarBanner = 81;
    OM_City& city = *currentCity();
    // Its first and last tile are both 29, so the banner covers a single tile.
    city.addBuildingOfCity(SFSArray{Int(991), Short(kWarBanner), Byte(1), Int(29), Int(29), Int(29), Int(29), Byte(0),
                                    Byte(0), Utf(""), Utf(""), Utf(""), Long(-1), Utf("")});
    g_GameScene->setInitBuilding();
    // Read after setInitBuilding(), which gives the new building its display.
    const OM_Building& banner = *city.getBuildingOfCity(991)->display;
    // Returns -1 when there is no panel, so the 0 expected below means a panel that was made but
    // holds no text.
    const auto texts = [](const Node* panel) { return panel ? std::ssize(found<TextLabel>(panel)) : -1; };

    EXPECT_GT(texts(UI_DecoAbility::allocUI_DecoAbility(banner, 300)), 0);
    // With the text table empty, the same call that drew labels a line before has none to draw.
    installTable(Table::TextBuildingAbility, {});
    EXPECT_EQ(texts(UI_DecoAbility::allocUI_DecoAbility(banner, 300)), 0);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(BuildingFaults, AnOfferWithoutABaseJewelCountShowsThePlainBuyButton) {
    auto* bar = UI_CityResource_Jewel_Gold::allocUI_CityResource_Jewel_Gold({});
    place(g_GameScene, bar, kAnchorBottomLeft, {});
    // A picture counts only if it and what it hangs from are visible, since the button not in use
    // may be hidden and not removed.
    const auto shows = [bar](std::string_view picture) {
        return !found<Sprite>(bar, [&](const Sprite& sprite) {
                    return sprite.pictureName() == picture && sprite.isVisibleInTree();
                }).empty();
    };
    constexpr int kOfferType = 2;
    // An offer of this type runs for another hour, so in every case below only the product's row
    // decides which button shows.
    g_Country->specialProductType = kOfferType;
    g_Country->specialOfferEnd = serverNow() + 3600;
    // Base jewels, bonus jewels: whether the offer's button shows.
    const std::tuple<int, int, bool> cases[]{{100, 20, true}, {0, 20, false}, {-5, 20, false}};
    for (const auto& [jewels, bonus, offered] : cases) {
        // Product ids are grouped by type, each type having kIdsPerProductType of them. This is
        // number 3 within the offer's type, so the product belongs to the offer.
        const int id = kOfferType * OM_IAP::kIdsPerProductType + 3;
        g_Country->setIAPInfoArray(toRows({{id, 499, jewels, bonus, 0, "", "", "offer", 1, 0, 1}}));
        bar->refreshBuyJewelBtn();
        // The two buttons exclude each other: in each case one shows and the other does not.
        EXPECT_EQ(shows("ui_basic_infobox_moreBtn_special.png"), offered) << jewels;
        EXPECT_EQ(shows("ui_basic_infobox_moreBtn.png"), !offered) << jewels;
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}
