/*
 * Drives the blacksmith's commands through a logged-in client and checks both the reply's rows and
 * the realm's own state after each one. The tests reach past the protocol to set gold, items,
 * steps and blessings directly, then send a command and compare. Chance is taken out by choosing a
 * piece's draw count beforehand, so that a success or a failure is certain. Refusals are checked
 * against a copy of the whole world, which has to come out unchanged. The sale's test builds a
 * realm of its own, because it needs a clock that it can move.
 */
#include "realm/rules/EquipmentRules.h"
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr int kIdentifyItem = 66;
constexpr int kStone = 67;
constexpr int kBlessItem = 152;
constexpr int kWeaponOre = 31;
// Columns of a piece's row in the replies. The numbering jumps: kAtk is 4, kStep restarts at 9,
// and the last three follow as 10, 11 and 12. A name put in between moves the ones after it.
enum PieceCol { kId, kType, kWearer, kGrade, kAtk, kStep = 9, kIdentified, kBlessing, kFailCount };

// Each test gets a new realm and a new kingdom, so what one test sets directly does not reach the
// next. The client is built on the realm, so the realm has to stay declared first.
struct Blacksmith : testing::Test {
    Realm world{realmOptions()};
    Client player{world};

    void SetUp() override { player.logIn(); }

    // Gives the first piece of the type, as a reference into the city's own list. Look the piece
    // up again, or keep its id, across a command or an addition to that list.
    Piece& piece(int type) {
        for (Piece& piece : player.city().equipment)
            if (piece.type == type)
                return piece;
        throw std::runtime_error("no such piece");
    }
    // Sets the piece's next draw to one that lands on the wanted side of the per cent.
    void rig(Piece& piece, int percent, bool succeed) const {
        // Tries draw counts on a copy until the roll falls on the wanted side; a roll below the
        // per cent is a success. The loop has no other end, so both outcomes must be possible: a
        // success at 0 per cent would be searched for without end. The draw is handed the whole
        // piece, so set the piece's other fields before rigging it.
        for (int draws = 0;; ++draws) {
            Piece trial = piece;
            trial.draws = draws;
            if ((draw(world.drawKey, trial, 100) < percent) == succeed) {
                piece.draws = draws;
                return;
            }
        }
    }
    int gold() { return player.city().resources[resource::Gold]; }
    // Sends a command that has to fail with exactly this error, and compares the whole world
    // before and after. A refusal that spent an item, took gold or advanced a piece's draws would
    // show here.
    void refused(int error, std::string_view command, const SFSArray& rest, const char* why) {
        const World before = world.world;
        EXPECT_EQ(player.sendForCity(command, rest).error(), error) << why;
        EXPECT_TRUE(world.world == before) << why;
    }
};

TEST_F(Blacksmith, ANewKingdomOwnsAFewPiecesWithTheirBonusLines) {
    const Reply reply = player.sendForCity("city.info.equip");
    ASSERT_EQ(reply.error(), 0);
    const Rows pieces = reply.body().getRows(0);
    ASSERT_EQ(pieces.size(), static_cast<int>(player.city().equipment.size()));
    ASSERT_GE(pieces.size(), 3);
    for (int index = 0; index < pieces.size(); ++index)
        EXPECT_EQ(pieces[index].getLong(kWearer), kNotWorn) << "the hero puts on what he chooses";
    EXPECT_EQ(pieces[0].getInt(kAtk), world.tables["B_EquipmentType"].find(pieces[0].getInt(kType))["atk"]);
    // One bonus row is expected for all the pieces, and its first column names the piece that it
    // belongs to.
    const Rows bonuses = reply.body().getRows(1);
    ASSERT_EQ(bonuses.size(), 1);
    EXPECT_EQ(bonuses[0].getLong(0), pieces[0].getLong(kId));
    // The general answer carries the same pieces.
    EXPECT_EQ(player.sendForCity("city.info.general").body().getRows(9).size(), pieces.size());
}

TEST_F(Blacksmith, BuyingChargesTheTablesPriceAndRefusesWhatItMayNot) {
    const int price = world.tables["B_EquipmentType"].find(200)["price"];
    const int before = gold();
    const Reply reply = player.sendForCity("equip.buy", {Short(200), Int(price)});
    ASSERT_EQ(reply.error(), 0);
    EXPECT_EQ(reply.body().getRow(0).getInt(kType), 200);
    EXPECT_EQ(gold(), before - price);

    refused(1, "equip.buy", {Short(200), Int(price - 1)}, "a price the table does not have");
    refused(3, "equip.buy", {Short(105), Int(world.tables["B_EquipmentType"].find(105)["price"])},
            "above the blacksmith's level");
    player.city().resources[resource::Gold] = price - 1;
    refused(2, "equip.buy", {Short(200), Int(price)}, "short of gold");
    player.city().resources[resource::Gold] = price;
    // Capacity is lowered to what the inventory already counts, and the gold is exactly the price,
    // so the full inventory is the only thing left to refuse the purchase.
    player.city().equipmentCapacity = inventoryCount(player.city());
    refused(4, "equip.buy", {Short(200), Int(price)}, "a full inventory");
}

// The kingdom's overview counts a city's inventory as the equipment screen does: the pieces that no hero wears.
TEST_F(Blacksmith, TheKingdomsOverviewCountsThePiecesThatNoHeroWears) {
    enum { kOverviewPieces = 23, kOverviewRoom = 11 }; // of a city's row in the overview
    City& city = player.city();
    ASSERT_FALSE(city.heroes.empty());
    // One loose piece and one worn piece are added, so a count of every piece and a count of the
    // loose ones differ by one.
    city.equipment.push_back({.id = world.world.newId(), .type = 100, .step = 4});
    city.equipment.push_back({.id = world.world.newId(), .type = 200, .wearer = city.heroes.front().id});

    int loose = 0;
    const Reply equipment = player.sendForCity("city.info.equip"); // the rows read from it live as long as it does
    for (const Row piece : equipment.body().getRows(0))
        loose += piece.getLong(kWearer) == kNotWorn ? 1 : 0;
    ASSERT_EQ(loose, static_cast<int>(city.equipment.size()) - 1);
    const Reply overview = player.send("country.info.general2", {Long(player.kingdomId)});
    ASSERT_EQ(overview.error(), 0);
    const Row row = overview.body().getRows(1).find(0, player.cityId);
    EXPECT_EQ(row.getInt(kOverviewPieces), loose);
    EXPECT_EQ(row.getInt(kOverviewRoom), city.equipmentCapacity);
}

// The sale has to name the price that the realm works out itself. Unidentified, a piece brings 10
// per cent whatever its grade; identified, grades 0, 1 and 2 bring 100, 200 and 400. The step
// gives stones back besides: none at 0, one at 6, two at 9.
TEST_F(Blacksmith, SellingPaysByGradeOnceIdentifiedAndATenthBefore) {
    const struct {
        bool identified;
        int grade, step, percent, stones;
    } cases[] = {{false, 2, 0, 10, 0}, {true, 0, 0, 100, 0}, {true, 2, 6, 400, 1}, {true, 1, 9, 200, 2}};
    for (const auto& c : cases) {
        Piece& sold = piece(200);
        sold.identified = c.identified;
        sold.grade = c.grade;
        sold.step = c.step;
        const Id id = sold.id; // a refusal puts the world back as it was, and the piece with it
        const int price = world.tables["B_EquipmentType"].find(200)["price"] * c.percent / 100;
        const int before = gold();
        const int stones = player.kingdom().items[kStone];
        refused(1, "equip.sell", {Long(id), Int(price + 1)}, "a price of its own");
        ASSERT_EQ(player.sendForCity("equip.sell", {Long(id), Int(price)}).error(), 0);
        EXPECT_EQ(gold(), before + price);
        EXPECT_EQ(player.kingdom().items[kStone], stones + c.stones) << c.step;
        EXPECT_EQ(findPiece(player.city(), id), nullptr);
        // The sale removed the piece, so a new one of the same type goes in for the next case to
        // find.
        player.city().equipment.push_back({.id = world.world.newId(), .type = 200});
    }
    refused(2, "equip.sell", {Long(12345), Int(0)}, "a piece the city does not have");
}

TEST_F(Blacksmith, AFailedIntensificationCostsAStepUnlessBlessedOrSafe) {
    // The same failure from step 8, three ways: a plain try falls to 7, a blessed piece stays at
    // 8, and the safe command stays at 8 for one stone.
    const struct {
        const char* command;
        int blessing, stepAfter, stonesSpent;
    } cases[] = {{"equip.intensify", 0, 7, 0}, {"equip.intensify", 1, 8, 0}, {"equip.intensify.safe", 0, 8, 1}};
    for (const auto& c : cases) {
        Piece& tried = piece(400);
        tried.step = 8;
        tried.blessing = c.blessing;
        tried.failCount = 0;
        rig(tried, 99, false); // fails at any chance short of certain
        // The ore for this piece is item 31 + 3 = 34, refilled for each case. The amount spent is
        // read from the table's row for step 9, the step being tried for, not from the step 8 that
        // the piece has.
        player.kingdom().items[kWeaponOre + 3] = 10;
        const int ore = player.kingdom().items[kWeaponOre + 3];
        const int stones = player.kingdom().items[kStone];
        const Reply reply = player.sendForCity(c.command, {Long(tried.id), Int(8), Int(0)});
        ASSERT_EQ(reply.error(), 0) << c.command;
        EXPECT_FALSE(reply.body().getBool(0));
        EXPECT_EQ(reply.body().getRow(1).getInt(kStep), c.stepAfter) << c.command << c.blessing;
        // The failure is counted in all three cases, also where the step was kept.
        EXPECT_EQ(reply.body().getRow(1).getInt(kFailCount), 1);
        EXPECT_EQ(player.kingdom().items[kWeaponOre + 3],
                  ore - world.tables["B_EquipmentIntensification"].find({{"category", 3}, {"step", 9}})["itemCount"]);
        EXPECT_EQ(player.kingdom().items[kStone], stones - c.stonesSpent);
    }
}

TEST_F(Blacksmith, ASuccessRaisesTheStepAndForgetsTheFailures) {
    Piece& tried = piece(400);
    tried.failCount = 3;
    // The piece's step is not set here: a new kingdom's piece of this type is at 8 already, and
    // the command has to name that step.
    rig(tried, 40, true);
    const Id id = tried.id;
    const Reply reply = player.sendForCity("equip.intensify", {Long(id), Int(8)});
    ASSERT_EQ(reply.error(), 0);
    EXPECT_TRUE(reply.body().getBool(0));
    EXPECT_EQ(piece(400).step, 9);
    EXPECT_EQ(piece(400).failCount, 0);

    // The same command sent twice is refused the second time, because the success moved the piece
    // to 9 and the request still says 8.
    refused(1, "equip.intensify", {Long(id), Int(8)}, "a step the piece no longer has");
    refused(4, "equip.intensify", {Long(id), Int(9)}, "only synthesis from here on");
    player.kingdom().items[kWeaponOre] = 0;
    refused(3, "equip.intensify", {Long(piece(100).id), Int(2)}, "no ore");
    player.kingdom().items[kStone] = 0;
    player.kingdom().jewels = 0;
    refused(3, "equip.intensify.safe", {Long(piece(200).id), Int(piece(200).step), Int(1)},
            "no stone, nor jewels to buy one");
    refused(2, "equip.intensify", {Long(piece(300).id), Int(0)}, "unidentified");
}

TEST_F(Blacksmith, IdentifyingRevealsAGradeWithAsManyBonusLinesAndBlessingHappensOnce) {
    ASSERT_FALSE(piece(300).identified);
    const Id hidden = piece(300).id;
    // The last field says how the work is paid for: 0 uses up the kingdom's own item, and 1, in
    // the blessing below, pays the item's table price in jewels.
    const Reply reply = player.sendForCity("equip.identify", {Long(hidden), Int(0)});
    ASSERT_EQ(reply.error(), 0);
    EXPECT_TRUE(reply.body().getRow(0).getBool(kIdentified));
    // The test does not fix the grade; it only holds the number of bonus lines to whatever grade
    // came out.
    EXPECT_EQ(static_cast<int>(piece(300).bonuses.size()), piece(300).grade);
    EXPECT_EQ(player.kingdom().items[kIdentifyItem], 0);
    refused(2, "equip.identify", {Long(hidden), Int(1)}, "already identified");

    const int jewels = player.kingdom().jewels;
    ASSERT_EQ(player.sendForCity("equip.bless", {Long(hidden), Int(1)}).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, jewels - world.tables["B_Item"].find(kBlessItem)["price"]);
    EXPECT_EQ(piece(300).blessing, 1);
    refused(4, "equip.bless", {Long(hidden), Int(0)}, "already blessed");
    refused(3, "equip.bless", {Long(piece(200).id), Int(2)}, "a discount there is none of");
}

// The game offers the forge's items at their sale price on the kingdom's sale day, and pays that price: the realm
// takes it then, and only then.
TEST(BlacksmithSale, OnTheSaleDayAnItemIsBoughtAtItsSalePrice) {
    constexpr Time kDay = 86'400;
    constexpr int kAtSalePrice = 2;
    // The realm's clock follows this variable, so adding a day to it below moves the realm to the
    // next day. It is declared before the realm that reads it.
    Time now = 1'700'000'000;
    Realm world{realmOptionsAt(now)};
    Client player{world};
    player.logIn();
    const auto hidden = [&] {
        for (const Piece& piece : player.city().equipment)
            if (!piece.identified)
                return piece.id;
        throw std::runtime_error("no unidentified piece");
    }();
    const auto salePrice = [&](int item) { return world.tables["B_Item"].find(item)["salePrice"]; };
    // With a sale price of zero the jewels spent below would prove nothing.
    ASSERT_GT(salePrice(kIdentifyItem), 0);
    // With neither item in stock, the work can only be paid for in jewels.
    player.kingdom().items[kIdentifyItem] = 0;
    player.kingdom().items[kBlessItem] = 0;
    EXPECT_EQ(player.sendForCity("equip.identify", {Long(hidden), Int(kAtSalePrice)}).error(), 3) << "no sale today";

    now += kDay;
    const int jewels = player.kingdom().jewels;
    ASSERT_EQ(player.sendForCity("equip.identify", {Long(hidden), Int(kAtSalePrice)}).error(), 0);
    ASSERT_EQ(player.sendForCity("equip.bless", {Long(hidden), Int(kAtSalePrice)}).error(), 0);
    EXPECT_EQ(player.kingdom().jewels, jewels - salePrice(kIdentifyItem) - salePrice(kBlessItem));
    EXPECT_EQ(player.sendForCity("equip.identify", {Long(hidden), Int(3)}).error(), 2) << "identified already";

    now += kDay;
    // The first piece is blessed by now and could be refused for that, so the end of the sale is
    // tested on one that is not.
    const auto other = std::ranges::find_if(player.city().equipment, [&](const Piece& piece) {
                           return piece.id != hidden && piece.blessing == 0;
                       })->id;
    EXPECT_EQ(player.sendForCity("equip.bless", {Long(other), Int(kAtSalePrice)}).error(), 3) << "the sale is over";
}

// A worn piece that lends its wearer the command his troops need is neither sold nor spent from under him: that would
// leave him leading more than he may, as taking it off would.
TEST_F(Blacksmith, APieceThatHoldsItsWearersTroopsStaysOnHim) {
    constexpr int kCommandLine = 0; // a flat bonus to the wearer's command
    constexpr int kFootman = 1;
    Hero& hero = player.city().heroes.front();
    Piece& worn = piece(100);
    worn.wearer = hero.id;
    worn.bonuses = {{.line = 0, .type = kCommandLine, .value = 50}};
    Piece& material = piece(200);
    // Synthesis refuses pieces whose steps differ, so both are put at the same step to leave the
    // troops as the reason.
    material.step = worn.step = 0;
    const int lds = std::max(1, static_cast<int>(world.tables["B_SoldierType"].find(kFootman)["lds"]));
    const auto own = static_cast<int>(commandWith(world.tables, hero, {}));
    const Id wornId = worn.id;
    const Id other = material.id;
    // Taken after the step and the bonus are set, since the sale must name the exact price. A
    // wrong price is refused with 1 too; that the same price is accepted further down shows that
    // the refusal was about the troops.
    const int price = salePrice(world.tables, worn);

    // One soldier more than the hero commands without any piece. With a command of 100 and 3 for
    // each soldier, 33 need 99 and fit, while 34 need 102 and lean on the worn piece.
    hero.troops = {{.line = 0, .soldierType = kFootman, .count = own / lds + 1}};
    refused(1, "equip.sell", {Long(wornId), Int(price)}, "sold from under his troops");
    refused(1, "equip.synthesis", {Long(other), Int(0), Long(wornId)}, "spent from under his troops");

    hero.troops = {{.line = 0, .soldierType = kFootman, .count = own / lds}};
    EXPECT_EQ(player.sendForCity("equip.sell", {Long(wornId), Int(price)}).error(), 0)
        << "troops his own command holds";
}

TEST_F(Blacksmith, SynthesisUsesUpTheMaterialWhateverComesOfIt) {
    // The failing round comes last on purpose: it leaves the target at step 2, which the refusals
    // after the loop name. A success last would leave it at 3.
    for (const bool succeed : {true, false}) {
        Piece& target = piece(100);
        target.step = 2;
        player.city().equipment.push_back({.id = world.world.newId(), .type = 101, .step = 2});
        const Id material = player.city().equipment.back().id;
        // The target is looked up anew because adding the material may have moved the city's
        // pieces.
        rig(piece(100), 90, succeed); // grade 1 over grade 0 takes off 10 per cent
        const Reply reply = player.sendForCity("equip.synthesis", {Long(piece(100).id), Int(2), Long(material)});
        ASSERT_EQ(reply.error(), 0);
        EXPECT_EQ(reply.body().getBool(0), succeed);
        EXPECT_EQ(reply.body().getRow(1).getInt(kStep), succeed ? 3 : 2);
        EXPECT_EQ(findPiece(player.city(), material), nullptr);
    }
    const Id target = piece(100).id;
    refused(3, "equip.synthesis", {Long(target), Int(2), Long(piece(200).id)}, "steps that differ");
    refused(2, "equip.synthesis", {Long(target), Int(2), Long(target)}, "itself");
    // Fifty levels and three grades apart take off all of the chance.
    Piece& high = piece(201);
    high.type = 105;
    high.grade = 3;
    Piece& low = piece(200);
    // Brought to the step that the command names, so that the refusal comes from the chance and
    // not from steps that differ.
    low.step = 2;
    refused(4, "equip.synthesis", {Long(high.id), Int(2), Long(low.id)}, "no chance at all");
}

} // namespace
