// The gold and resource transfer against the practice realm: what it refuses before asking, and what it sends.
#include "core/Format.h"
#include "core/MsgFlags.h"
#include "core/Slots.h"
#include "engine/Director.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "realm/state/SaveFile.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/UI_ResourceUnitForTransfer.h"
#include "screens/shared/rows/UI_HeroUnitForTransfer.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include <gmock/gmock.h>

namespace {

// Index of gold in a city's resources, and the number its icon's picture name begins with.
constexpr int kGold = 0;
// The transfer opens on its heroes, so the script waits for their request, taps the title to get
// the choice of screens and picks the gold from there. Waiting for each request by name keeps the
// later taps from reaching a screen that has not asked for its data.
constexpr std::string_view kOpenGold =
    "tap-picture ui_basic_menu_1D_transfer\nuntil-sent move.info.hero\nwait 2\n"
    "tap \"Heroes\"\nwait 1\ntap \"Gold & Resources\"\nuntil-sent move.info.res\nwait 2";

// There is no common set-up: each test enters the city itself, because whether a second city
// exists is part of what is tested.
class GoldTransfer : public testing::Test {
protected:
    realm::Kingdom& kingdom() { return game.host().realm().world.accounts.front().kingdoms.front(); }

    HeadlessGame game;
};

TEST_F(GoldTransfer, WithoutASecondCityThereIsNowhereToSend) {
    game.play("enter-city");
    game.play(kOpenGold);
    game.play("expect tStringNoCity\ntap \"Send\"\nuntil tErrorMsg_22");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

TEST_F(GoldTransfer, AnAmountBeyondTheStockIsCutToItAndThatIsSent) {
    // Unlocks a second city through the game's own screens, which gives the transfer a
    // destination.
    game.play(
        "enter-city\ntap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_pioneer\nwait 3\n"
        "tap-picture ui_NewTTR_Island01\nwait 2\ntap \"Unlock\"\nuntil-sent city.new.unlock\nwait 3\nback\nwait 1");
    game.play(kOpenGold);
    // Both amounts are read after the unlocking and the opening of the screen, so nothing those
    // steps did to the gold enters the sums below.
    const int stock = kingdom().cities.front().resources[kGold];
    const int landGold = kingdom().cities.back().resources[kGold];
    // The typed number only has to be larger than the stock. Cut to the stock, it empties the
    // first city, and the second gains exactly that amount.
    game.play("tap-picture ui_enterbox_white.png near \"0_resource icon_gold.png\"\ntype 99999999\nback\nwait 0.5\n"
              "tap \"Send\"\nuntil-sent move.exec.res\nuntil tStringSimpleInfoMessage_TransferOK");
    EXPECT_EQ(kingdom().cities.front().resources[kGold], 0);
    EXPECT_EQ(kingdom().cities.back().resources[kGold], landGold + stock);

    // Nothing chosen asks nothing.
    game.play("wait 2\ntap \"Send\"\nwait 1\nexpect-no tErrorMsg_21\nexpect-no tErrorMsg_22");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// Where the list stands while a row's keypad is up: its row at the top, the lowest two rows both at the list's end.
TEST_F(GoldTransfer, TheLowestRowsHoldTheListAtItsEnd) {
    game.play(
        "enter-city\ntap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_pioneer\nwait 3\n"
        "tap-picture ui_NewTTR_Island01\nwait 2\ntap \"Unlock\"\nuntil-sent city.new.unlock\nwait 3\nback\nwait 1");
    // Types 6 and 7 are essence and crystal, the lowest two rows. They are stocked in the realm
    // before the screen asks for its resources, so that both have something to choose from.
    for (const int type : {6, 7})
        kingdom().cities.front().resources[static_cast<std::size_t>(type)] = 100;
    game.play(kOpenGold);
    // Opens the keypad of the row with this icon and returns where the list then stands. The list
    // is told from other scroll layers by having a resource row below it. Its position is read
    // before "back" closes the keypad, and the result is empty when no such list is found, which
    // the assertion below catches before anything is dereferenced.
    const auto listAfterTapping = [&](std::string_view icon) {
        game.play("tap-picture ui_enterbox_white.png near \"" + std::string(icon) + "\"\nwait 0.5");
        std::optional<Point> held;
        for (Node* node : director().runningScene()->descendants())
            if (auto* list = dynamic_cast<ExClippingScrollLayer*>(node))
                if (std::ranges::any_of(list->descendants(), [](Node* row) {
                        return dynamic_cast<UI_ResourceUnitForTransfer*>(row) != nullptr;
                    }))
                    held = list->position();
        game.play("back\nwait 0.5");
        return held;
    };
    const std::optional<Point> iron = listAfterTapping("2_resource icon_iron.png");
    const std::optional<Point> essence = listAfterTapping("6_resource icon_essence.png");
    const std::optional<Point> crystal = listAfterTapping("7_resource icon_crystal.png");
    ASSERT_TRUE(iron && essence && crystal);
    EXPECT_LT(iron->y, essence->y) << "a higher row scrolls the list less";
    EXPECT_EQ(crystal->y, essence->y);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// A soldiers' refresh of the city while its transfer screen is open redraws the rows from what it brought.
TEST(SoldierTransfer, TheCitysRefreshRedrawsTheOpenScreen) {
    constexpr int kFootman = 1; // twenty stand in the capital
    HeadlessGame game;
    game.play("enter-city");
    realm::World& world = game.host().realm().world;
    realm::Kingdom& own = world.accounts.front().kingdoms.front();
    own.cities.push_back({.id = world.newId(), .name = "Outpost"});
    // The new city is written to the save file before the restart, so that the game entered
    // afterwards has it.
    ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world));
    game.play("restart\nenter-city\ntap-picture ui_basic_menu_1D_transfer\nuntil-sent move.info.hero\nwait 2\n"
              "tap \"Heroes\"\nwait 1\ntap \"Human Troops\"\nuntil-sent move.info.soldier\nwait 2\n"
              "expect \"Outpost\"\nexpect-no \"27\"");

    // Twenty and seven make the 27 that was expected to be absent a moment ago, so its appearance
    // can only follow from the refresh. The kingdom is reached afresh through the host, as the
    // earlier reference dates from before the restart.
    game.host().realm().world.accounts.front().kingdoms.front().cities.front().soldiers[kFootman] += 7;
    g_GameScene->requestCityInfo("city.info.soldier", MsgFlags::Silent);
    game.play("until-sent city.info.soldier\nwait 1\nexpect \"27\"\nexpect \"Outpost\"");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// The system menu's numbered form, with its rows as they go on the wire, sends what its typed form sends: each
// screen's transfer and request, and the two renames. A kind that names no screen sends nothing, nor a transfer of
// the kingdom's information.
TEST(SystemMenu, TheNumberedFormWithWireRowsSendsWhatTheTypedFormSends) {
    HeadlessGame game;
    game.play("enter-city");
    UILayer* hud = g_GameScene->getuiLayer();
    const int64_t city = currentCity()->id;
    // A reference to the host's growing list, so its size can be compared before and after each
    // call.
    const auto& sent = game.host().sent();
    using S = SystemScreen;
    using A = SystemAction;
    const struct {
        int kind;
        int action;
        // The rows as the numbered form gets them: bare ids for heroes and equipment, pairs of
        // type and amount for the rest. A single pair goes through Nested, because braces around
        // one SFSArray can be taken as a copy of it instead of a list holding it.
        SFSArray list;
        std::function<void()> typed;
    } cases[] = {
        {1,
         5,
         {Long(11), Long(12)},
         [&] {
             hud->doActionSystemMenu(S::Heroes, A::Transfer, {.ids = {11, 12}});
         }},
        {2, 5, {Long(7)}, [&] { hud->doActionSystemMenu(S::Equipment, A::Transfer, {.ids = {7}}); }},
        {3,
         5,
         {Nested(SFSArray{Byte(1), Int(20)})},
         [&] {
             hud->doActionSystemMenu(S::HumanSoldiers, A::Transfer, {.amounts = {{1, 20}}});
         }},
        {4,
         5,
         {Nested(SFSArray{Byte(2), Int(5)})},
         [&] {
             hud->doActionSystemMenu(S::MonsterSoldiers, A::Transfer, {.amounts = {{2, 5}}});
         }},
        {5,
         5,
         {SFSArray{Byte(0), Int(100)}, SFSArray{Byte(3), Int(50)}},
         [&] {
             hud->doActionSystemMenu(S::GoldAndResources, A::Transfer, {.amounts = {{0, 100}, {3, 50}}});
         }},
        {0,
         6,
         {Utf("Greymarch"), Int(0)},
         [&] { hud->doActionSystemMenu(S::KingdomInformation, A::RenameKingdom, Rename{.name = "Greymarch"}); }},
        {0,
         7,
         {Long(city), Utf("Hillfort"), Int(0)},
         [&] {
             hud->doActionSystemMenu(S::KingdomInformation, A::RenameCity, Rename{.cityId = city, .name = "Hillfort"});
         }},
        {1, 2, {}, [&] { hud->doActionSystemMenu(S::Heroes, A::Open, -1, -1); }},
        {3, 3, {}, [&] { hud->doActionSystemMenu(S::HumanSoldiers, A::SourceChanged, -1, -1); }},
        {0, 2, {}, [&] { hud->doActionSystemMenu(S::KingdomInformation, A::Open, -1, -1); }},
    };
    for (const auto& c : cases) {
        // Marks a failure with both numbers in one: kind 3 with action 5 reads 35.
        SCOPED_TRACE(c.kind * 10 + c.action);
        const std::size_t before = sent.size();
        // An empty list in the table stands for no rows at all and is handed over as null.
        hud->doActionSystemMenu(c.kind, c.action, -1, -1, c.list.empty() ? nullptr : &c.list);
        ASSERT_EQ(sent.size(), before + 1);
        // Copied, because the list grows when the typed form sends and a reference into it might
        // not survive that.
        const HeadlessHost::Request numbered = sent.back();
        game.play("wait 1");
        // Counted anew after the wait, so that a request sent in the meantime isn't taken for the
        // typed form's.
        const std::size_t typed = sent.size();
        c.typed();
        ASSERT_EQ(sent.size(), typed + 1);
        EXPECT_EQ(sent[typed].command, numbered.command);
        EXPECT_EQ(*sent[typed].envelope.getSFSArray("body"), *numbered.envelope.getSFSArray("body"));
        game.play("wait 1");
    }
    const std::size_t before = sent.size();
    const SFSArray rows{Long(11)};
    // Kinds 6 and -1 name no screen, and {0, 5} is the transfer of the kingdom's information. The
    // rows handed over are not empty, so the silence comes from the kind and action and not from a
    // missing list.
    for (const auto& [kind, action] : {std::pair{6, 5}, {-1, 2}, {0, 5}, {6, 1}})
        hud->doActionSystemMenu(kind, action, -1, -1, &rows);
    EXPECT_EQ(sent.size(), before);
}

// The numbered form fills in the ids it is handed as the typed form returns them, remembering the same city.
TEST(SystemMenu, TheEndpointsAreCompletedInPlaceAsTheTypedFormGivesThem) {
    HeadlessGame game;
    game.play("enter-city");
    const int64_t city = currentCity()->id;
    g_Country->transferFromCityId = city;
    // The ids here and in the cases are the current city's plus differing offsets, so an endpoint
    // that is swapped or taken from the wrong place shows as a wrong number.
    g_Country->transferToCityId = city + 5;
    const struct {
        int action;
        int64_t from;
        int64_t to;
    } cases[] = {{2, -1, -1}, {2, -1, city + 9}, {5, city + 3, -1}, {5, city + 3, city + 4}, {3, -1, -1}, {4, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action * 10);
        using P = Preference64;
        setPreference64Config(P::TransferSource, 77);
        setPreference64Config(P::TransferDestination, 77);
        const auto typed = UILayer::setFromToCityInfo(static_cast<SystemAction>(c.action), c.from, c.to);
        const std::array<int64_t, 2> typedKept{getPreference64Config(P::TransferSource),
                                               getPreference64Config(P::TransferDestination)};
        // Put back to 77 before the second form runs. Otherwise it would find the cities the first
        // form remembered, and would pass without storing anything itself.
        setPreference64Config(P::TransferSource, 77);
        setPreference64Config(P::TransferDestination, 77);
        // The country ids start at 99, so that one left unwritten differs from the typed form's
        // answer. The city ids carry the case's input in and the completed value out through the
        // same variables.
        int64_t fromCountry = 99;
        int64_t from = c.from;
        int64_t toCountry = 99;
        int64_t to = c.to;
        UILayer::setFromToCityInfo(c.action, &fromCountry, &from, &toCountry, &to);
        EXPECT_EQ((std::array{fromCountry, from, toCountry, to}),
                  (std::array{typed.fromCountryId, typed.fromCityId, typed.toCountryId, typed.toCityId}));
        EXPECT_EQ((std::array{getPreference64Config(P::TransferSource), getPreference64Config(P::TransferDestination)}),
                  typedKept);
    }
    int64_t from = -1;
    int64_t to = city + 9;
    int64_t country = -1;
    // The destination's country may be left out by passing null. The source given as -1 becomes
    // the current city and its country the player's, while the destination handed in, city + 9, is
    // kept.
    UILayer::setFromToCityInfo(2, &country, &from, nullptr, &to);
    EXPECT_EQ((std::array{country, from, to}), (std::array{g_Country->id, city, city + 9}));
}

// A transfer's check takes the rows as they go on the wire: none, or an empty list, may not be sent.
TEST(SystemMenu, TheTransferCheckTakesWireRows) {
    HeadlessGame game;
    game.play("enter-city");
    g_Country->transferFromCityId = currentCity()->id;
    // Two different cities are set as endpoints, so in the checks that follow the rows alone
    // decide.
    g_Country->transferToCityId = currentCity()->id + 1;
    const SFSArray none;
    const SFSArray hero{Long(11)};
    const SFSArray gold{Nested(SFSArray{Byte(0), Int(100)})};
    // The cast gives the null its type, which picks the overload that takes wire rows.
    EXPECT_FALSE(UI_HeroUnitForTransfer::checkValidation(static_cast<const SFSArray*>(nullptr)));
    EXPECT_FALSE(UI_HeroUnitForTransfer::checkValidation(&none));
    EXPECT_TRUE(UI_HeroUnitForTransfer::checkValidation(&hero));
    // A nested pair of type and amount passes just as a bare hero id does.
    EXPECT_TRUE(UI_HeroUnitForTransfer::checkValidation(&gold));
    // The same hero row that passed above is refused once there is no destination, with the
    // message that Send gives when there is no second city.
    g_Country->transferToCityId = -1;
    EXPECT_FALSE(UI_HeroUnitForTransfer::checkValidation(&hero));
    game.play("until tErrorMsg_22");
}

} // namespace

// A row of the equipment transfer names the piece with its step and grade, or as unidentified with only its level,
// and says who wears it.
TEST(EquipmentTransfer, ARowShowsTheStepGradeWearerOrTheUnidentifiedLevel) {
    HeadlessGame game;
    game.play("enter-city");
    realm::World& world = game.host().realm().world;
    realm::Kingdom& own = world.accounts.front().kingdoms.front();
    realm::City& capital = own.cities.front();
    ASSERT_FALSE(capital.heroes.empty());
    ASSERT_GE(capital.equipment.size(), 2u);
    // The name and the ids are copied out here, because they are needed after the restart, when
    // references into the realm's data should no longer be relied on.
    const std::string wearer = capital.heroes.front().name;
    const realm::Id capitalId = capital.id;
    const std::int64_t wornId = capital.equipment[0].id;
    const std::int64_t unknownId = capital.equipment[1].id;
    capital.equipment[0].wearer = capital.heroes.front().id;
    capital.equipment[0].step = 3;
    capital.equipment[0].identified = true;
    capital.equipment[1].wearer = realm::kNotWorn;
    capital.equipment[1].identified = false;
    // Comes after all use of the capital's reference, since adding a city can move the others in
    // memory.
    own.cities.push_back({.id = world.newId(), .name = "Outpost"});
    ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world));
    game.play("restart\nenter-city\ntap-picture ui_basic_menu_1D_transfer\nuntil-sent move.info.hero\nwait 2\n"
              "tap \"Heroes\"\nwait 1\ntap \"Equipment\"\nuntil-sent move.info.equip\nwait 2\nuntil-idle");

    const OM_City* city = g_Country->getCityByID(capitalId);
    ASSERT_NE(city, nullptr);
    ASSERT_NE(city->equipment, nullptr);
    const OM_Equipment* worn = nullptr;
    const OM_Equipment* unknown = nullptr;
    // The pieces are found by id, so the test doesn't depend on the client keeping them in the
    // realm's order.
    for (const OM_Equipment& piece : *city->equipment) {
        if (piece.id == wornId)
            worn = &piece;
        if (piece.id == unknownId)
            unknown = &piece;
    }
    ASSERT_NE(worn, nullptr);
    ASSERT_NE(unknown, nullptr);
    // The step of 3 set in the realm has to come back as "+3" between the name and the grade in
    // brackets.
    game.play(formatText("expect \"%s +3 (%s)\"", worn->getEquipmentName(), worn->getGradeText()));
    game.play(formatText("expect \"Worn by %s\"", wearer));
    game.play(formatText("expect \"Unidentified %s\"", unknown->getEquipmentName()));
    // The client can tell this piece's grade, as the call here shows, yet the row must not give it
    // away before the piece is identified.
    game.play(formatText("expect-no \"%s (%s)\"", unknown->getEquipmentName(), unknown->getGradeText()));
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}
