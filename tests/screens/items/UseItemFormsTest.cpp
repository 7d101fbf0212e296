// The use-item openers and creators that take numbers and wire lists show what their typed forms show.
#include "core/GameTime.h"
#include "engine/AtlasLabel.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/GameScene.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "screens/items/UI_UseItemUnit.h"
#include "tables/Catalogues.h"
#include "tables/OM_BaseTable.h"
#include "tables/RowList.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using Popup = UI_ConfirmUseItem;

// Compares use-item popups opened from numbers and a wire list with those opened from enumerators
// and a RowList. Each popup is reduced to a Shown value holding its texts, size, rows and job, and
// two popups count as the same when these values are equal. The fixture makes one wire list, one
// job, and one building and hero of the current city, and both forms of a call are given these
// same objects. Some values are also checked directly, since equality alone would not notice an
// argument that both forms dropped.
constexpr int kHourglass = 79;
constexpr int kResearch = 7;

// What a use-item popup shows and keeps.
struct Shown {
    // One line for each label, in the order of the walk, so labels that changed places make two
    // popups differ.
    std::string texts;
    int rows = 0;
    float width = 0;
    float height = 0;
    SpeedupKind kind = SpeedupKind::None;
    // The -1 here and below is what remains when there is no popup to read.
    int building = -1;
    int slot = -1;
    int research = -1;
    int dungeon = -1;
    // Compared by address, as is the building record: both popups must point to the same object of
    // the city, not to an equal one.
    OM_HeroOfCity* hero = nullptr;
    OM_BuildingOfCity* buildingRecord = nullptr;
    // Empty when the popup has no remaining time, which keeps an untimed popup apart from one
    // whose job ends at 0.
    std::optional<std::int64_t> end;

    // Being defaulted, it compares every field, including one added later.
    bool operator==(const Shown&) const = default;
};

// GoogleTest calls this by name when a comparison fails. The hero, the building record and the end
// time are not printed, so if both printouts look alike, the difference is in one of those.
void PrintTo(const Shown& seen, std::ostream* out) {
    *out << seen.rows << " rows, " << seen.width << " x " << seen.height << ", job " << static_cast<int>(seen.kind)
         << ", building " << seen.building << ", slot " << seen.slot << ", research " << seen.research << ", dungeon "
         << seen.dungeon << ":\n"
         << seen.texts;
}

// A missing popup becomes the text "none", so it differs from an open popup with no texts and can
// still be compared.
Shown shown(Popup* popup) {
    if (!popup)
        return {.texts = "none"};
    Shown seen{.width = popup->contentSize().width,
               .height = popup->contentSize().height,
               .kind = popup->getSpeedupType(),
               .building = popup->getBuildingID(),
               .slot = popup->getSlotID(),
               .research = popup->getResearchID(),
               .dungeon = popup->getC6DungeonType(),
               .hero = popup->getHeroOfCity(),
               .buildingRecord = popup->getBuildingOfCity()};
    if (const OM_RemainTimeInfo* time = popup->getRemainTimeInfo())
        seen.end = time->end;
    for (Node* node : popup->descendants()) {
        if (const auto* label = dynamic_cast<TextLabel*>(node))
            seen.texts += label->text() + "\n";
        else if (const auto* number = dynamic_cast<AtlasLabel*>(node))
            seen.texts += number->text() + "\n";
        // Counts the rows as nodes, whatever their texts say.
        seen.rows += dynamic_cast<UI_UseItemUnit*>(node) ? 1 : 0;
    }
    return seen;
}

struct UseItemForms : testing::Test {
    // The city is entered first because the table rows, the building and the hero are read from
    // it. The wire list holds two items, and the pointers refer to the first elements of the
    // city's own lists, so they depend on those elements staying in place.
    void SetUp() override {
        game.play("enter-city");
        for (const int id : {kHourglass, static_cast<int>(ItemId::DaySpeedUp)})
            wire.add(Nested(*baseTable().getBaseItemInfo(id).array()));
        building = &*currentCity()->buildings->begin();
        hero = &*currentCity()->heroes->begin();
    }

    // Reads the popup from the scene straight after opening it, with no game time between.
    Shown opened(const std::function<void()>& open) {
        open();
        return shown(g_GameScene->getConfirmUseItem());
    }

    HeadlessGame game;
    SFSArray wire;
    OM_BuildingOfCity* building = nullptr;
    OM_HeroOfCity* hero = nullptr;
    // Started a minute ago with an hour to go, so it is under way in every test. Popups are given
    // its address, and as a member it outlives each call. It is declared after the game, so the
    // clock is read once the game exists.
    const OM_RemainTimeInfo job{serverNow() - 60, serverNow() + 3600};
};

TEST_F(UseItemForms, EachOpenerOverAWireListShowsWhatItsTypedFormShows) {
    // Made from the same wire list that the wired calls receive, so the two forms cannot differ in
    // their items.
    const RowList items(Rows{wire});
    const int id = building->id;
    using T = UseItemType;
    using K = SpeedupKind;
    struct Case {
        std::string_view name;
        std::function<void(GameScene&)> typed;
        std::function<void(GameScene&)> wired;
    };
    // Each pair fixes which number means which enumerator. Among the item types 2 is Speedup, 4 is
    // Identify and 5 is Resources; among the kinds of job 1 is Training, 3 is Research and 4 is
    // SixthLandDungeon. Renumbering either enumeration would break the wired forms.
    const std::vector<Case> cases{
        {"plain", [&](GameScene& s) { s.showUseItem("Use", items); },
         [&](GameScene& s) { s.showUseItem("Use", &wire); }},
        {"speed-up, untimed", [&](GameScene& s) { s.showUseItem("Use", items, T::Speedup); },
         [&](GameScene& s) { s.showUseItem("Use", &wire, 2); }},
        {"hero", [&](GameScene& s) { s.showUseItem("Use", items, hero); },
         [&](GameScene& s) { s.showUseItem("Use", &wire, hero); }},
        {"identify",
         [&](GameScene& s) { s.showUseItem("Use", items, T::Identify, static_cast<OM_Equipment*>(nullptr)); },
         [&](GameScene& s) { s.showUseItem("Use", &wire, 4, static_cast<OM_Equipment*>(nullptr)); }},
        {"speed-up", [&](GameScene& s) { s.showUseItem("Use", items, T::Speedup, K::Training, &job, id, 2); },
         [&](GameScene& s) { s.showUseItem("Use", &wire, 2, 1, &job, id, 2); }},
        {"resources", [&](GameScene& s) { s.showUseItem("Use", items, T::Resources, 1, 3); },
         [&](GameScene& s) { s.showUseItem("Use", &wire, 5, 1, 3); }},
        {"research",
         [&](GameScene& s) {
             s.showUseItem_ForResearch("Use", items, T::Speedup, K::Research, &job, building, kResearch);
         },
         [&](GameScene& s) { s.showUseItem_ForResearch("Use", &wire, 2, 3, &job, building, kResearch); }},
        {"no such dungeon",
         [&](GameScene& s) { s.showUseItem_ForC6Dungeon("Use", items, T::Speedup, K::SixthLandDungeon, 3); },
         [&](GameScene& s) { s.showUseItem_ForC6Dungeon("Use", &wire, 2, 4, 3); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Hidden before each form, so that a call that opens nothing is not judged by the popup of
        // the call before it.
        g_GameScene->hideUseItem();
        const Shown typed = opened([&] { each.typed(*g_GameScene); });
        g_GameScene->hideUseItem();
        const Shown wired = opened([&] { each.wired(*g_GameScene); });
        EXPECT_EQ(wired, typed);
    }

    // What the numbers stand for reaches the popup.
    g_GameScene->showUseItem("Use", &wire, 2, 1, &job, id, 2);
    const Shown speedUp = shown(g_GameScene->getConfirmUseItem());
    EXPECT_EQ(speedUp.rows, 3); // the two items and the instant finish
    EXPECT_EQ(speedUp.kind, K::Training);
    // The end time must come from the job passed by address, and the slot from the last argument.
    EXPECT_EQ(speedUp.end, job.end);
    EXPECT_EQ(speedUp.slot, 2);
    // After type 5 the two numbers are no job: they come back as the building id 1 and the slot 3.
    g_GameScene->showUseItem("Use", &wire, 5, 1, 3);
    EXPECT_EQ(g_GameScene->getConfirmUseItem()->getBuildingID(), 1);
    EXPECT_EQ(g_GameScene->getConfirmUseItem()->getSlotID(), 3);
    // A null wire list is allowed and gives no rows.
    g_GameScene->showUseItem("Use", nullptr);
    EXPECT_EQ(shown(g_GameScene->getConfirmUseItem()).rows, 0);
}

TEST_F(UseItemForms, TheCreatorsAndTheInitialiserOverNumbersBuildTheTypedPopups) {
    const RowList items(Rows{wire});
    Popup* typed = Popup::allocUI_ConfirmUseItem("Use", items, UseItemType::Speedup, SpeedupKind::Building, &job,
                                                 building->id, -1);
    // Made empty and then filled by the initialiser, while the typed popup comes from the creator
    // in one step. The 2 and 0 stand for Speedup and Building.
    auto* initialised = make<Popup>();
    initialised->initUI_ConfirmUseItem("Use", &wire, 2, 0, &job, building->id, -1, nullptr, nullptr);
    EXPECT_EQ(shown(initialised), shown(typed));

    // The unlock of a manager slot finds its building from the id it is given.
    initialised = make<Popup>();
    // Only the id is passed, yet the record must be the city's own building. Type 9 is
    // UnlockManagerSlot, as the pair of creators below shows, and here there is neither a kind of
    // job nor a job.
    initialised->initUI_ConfirmUseItem("Use", &wire, 9, -1, nullptr, building->id, -1, nullptr, hero);
    EXPECT_EQ(shown(initialised).buildingRecord, building);
    EXPECT_EQ(shown(initialised).hero, hero);
    EXPECT_EQ(shown(Popup::allocUI_ConfirmUseItem("Use", &wire, 9, building)),
              shown(Popup::allocUI_ConfirmUseItem("Use", items, UseItemType::UnlockManagerSlot, building)));

    // Each cost is an item id and a count. The typed list below repeats the same pairs in the same
    // order, two of item 79 and one of item 80, so the popups may differ only by the form of their
    // input.
    const SFSArray costs{Nested(SFSArray{Int(kHourglass), Int(2)}), Nested(SFSArray{Int(80), Int(1)})};
    const std::vector<OM_BaseTable::ItemCost> typedCosts{{kHourglass, 2}, {80, 1}};
    int choice[5] = {0, 1, 2, -1, -1};
    EXPECT_EQ(shown(Popup::allocUI_ConfirmUseItemForHeroSynthesis("Merge", 3, &costs, &wire, hero, hero, choice)),
              shown(Popup::allocUI_ConfirmUseItemForHeroSynthesis("Merge", 3, typedCosts, items, hero, hero, choice)));
}

} // namespace
