/*
 * Puts a hero's equipment on and off through the realm's commands and checks who wears it
 * afterwards, then does the same with a set that the kingdom only rents. The tests build a world
 * of their own in a Fixture and look the pieces up in the city as it stands, so that an effect is
 * read from the world and not only from the reply. The world's clock follows the fixture's now, so
 * a test ends the rental by moving it.
 */
#include "realm/Call.h"
#include "realm/rules/EquipmentRules.h"
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;
constexpr int kExtensionItem = 160;
constexpr int kWeapon = 0;

struct Fixture {
    Fixture() : now(kStart), world(realmOptionsAt(now)), player(world) { player.logIn(); }

    City& city() { return player.city(); }
    Hero& hero() { return city().heroes.front(); }
    // The first piece that names the hero as its wearer, or null when he wears nothing. It points
    // into the city's own equipment, so look again after a command or an added piece.
    Piece* worn() {
        for (Piece& piece : city().equipment)
            if (piece.wearer == hero().id)
                return &piece;
        return nullptr;
    }
    Piece* lying(int category) {
        for (Piece& piece : city().equipment)
            if (!piece.isWorn() && categoryOf(world.tables, piece.type) == category)
                return &piece;
        return nullptr;
    }
    // An id of -1 stands for nothing on that side: equip(id, -1) takes off, equip(-1, id) puts on,
    // and two ids exchange the pieces in one command.
    Reply equip(Id takeOff, Id putOn) {
        return player.sendForCity("hero.equip", {Long(takeOff), Long(putOn), Long(hero().id), Int(0), Int(0)});
    }
    // A new hero wears nothing; the kingdom's sword goes on as a player would put it on.
    Id wearSword() {
        const Piece* sword = lying(kWeapon);
        if (!sword) {
            // ADD_FAILURE rather than an ASSERT, which cannot be used in a function that returns a
            // value.
            ADD_FAILURE() << "a new kingdom keeps a sword";
            return -1;
        }
        const Id id = sword->id;
        EXPECT_EQ(equip(-1, id).error(), 0);
        return id;
    }

    // Members are built in the order of their declaration, and each of these takes the one before
    // it, so the order must stay.
    Time now;
    Realm world;
    Client player;
};

TEST(RealmOutfit, APieceComesOffIntoTheInventoryAndGoesOnAgain) {
    Fixture game;
    EXPECT_EQ(game.worn(), nullptr) << "a new hero wears nothing";
    const Id id = game.wearSword();
    ASSERT_NE(game.worn(), nullptr);
    // A worn piece is not counted here, so taking the sword off must raise the count by one.
    const int lying = inventoryCount(game.city());

    ASSERT_EQ(game.equip(id, -1).error(), 0);
    EXPECT_EQ(findPiece(game.city(), id)->wearer, kNotWorn);
    EXPECT_EQ(inventoryCount(game.city()), lying + 1);
    EXPECT_EQ(game.equip(id, -1).error(), 2) << "what is taken off must be what he wears";

    ASSERT_EQ(game.equip(-1, id).error(), 0);
    EXPECT_EQ(findPiece(game.city(), id)->wearer, game.hero().id);
}

TEST(RealmOutfit, APieceInAnOccupiedSlotNeedsTheWornOneToMakeWay) {
    Fixture game;
    game.wearSword();
    Piece* sword = game.worn();
    ASSERT_NE(sword, nullptr);
    const int category = categoryOf(game.world.tables, sword->type);
    // A second piece of the same kind, lying in the inventory.
    game.city().equipment.push_back({.id = game.world.world.newId(), .type = sword->type});
    const Id spare = game.city().equipment.back().id;
    // Looked up again instead of read through sword, since adding the spare may have moved the
    // pieces.
    const Id swordId = game.worn()->id;

    EXPECT_EQ(game.equip(-1, spare).error(), 2) << "the slot is taken";
    ASSERT_EQ(game.equip(swordId, spare).error(), 0);
    EXPECT_EQ(findPiece(game.city(), spare)->wearer, game.hero().id);
    EXPECT_EQ(findPiece(game.city(), swordId)->wearer, kNotWorn);
    EXPECT_EQ(game.lying(category)->id, swordId);
}

TEST(RealmOutfit, AFullInventoryTakesNothingOff) {
    Fixture game;
    const Id sword = game.wearSword();
    // The sword is on already and not counted, so the inventory is exactly full and the sword
    // would be one piece too many.
    game.city().equipmentCapacity = inventoryCount(game.city());
    const World before = game.world.world;
    EXPECT_EQ(game.equip(sword, -1).error(), 5);
    EXPECT_TRUE(game.world.world == before);
}

TEST(RealmOutfit, TheRentedSetGoesOnAHeroWhoseOwnPiecesMakeWayAndLastsLongerForAnItem) {
    Fixture game;
    ASSERT_TRUE(game.player.kingdom().rental.exists()) << "a young kingdom is lent the set";
    // His own sword goes on first, so that the set has a piece to displace.
    const Id sword = game.wearSword();

    const Reply lent = game.player.sendForCity("rentalequip.hero", {Long(game.hero().id)});
    ASSERT_EQ(lent.error(), 0);
    EXPECT_EQ(game.player.kingdom().rental.heroId, game.hero().id);
    EXPECT_EQ(findPiece(game.city(), sword)->wearer, kNotWorn);
    EXPECT_EQ(lent.body().getRow(0).getLong(4), game.hero().id);
    EXPECT_EQ(game.player.sendForCity("rentalequip.hero", {Long(game.hero().id)}).error(), 2) << "he has it";

    const Time end = game.player.kingdom().rental.end;
    game.player.kingdom().items[kExtensionItem] = 1;
    const Reply extended = game.player.sendForCity("rentalequip.extend", {Int(kExtensionItem), Int(0), Int(1), Int(0)});
    ASSERT_EQ(extended.error(), 0);
    EXPECT_EQ(game.player.kingdom().rental.end, end + 86'400);
    EXPECT_EQ(game.player.kingdom().items[kExtensionItem], 0);

    // A hero of -1 takes the set back from whoever wears it.
    ASSERT_EQ(game.player.sendForCity("rentalequip.hero", {Long(-1)}).error(), 0);
    EXPECT_EQ(game.player.kingdom().rental.heroId, kNotWorn);
}

// Without the item it is bought, for the jewels the tables ask; a kingdom a jewel short is refused and keeps its time.
TEST(RealmOutfit, AnExtensionBoughtForJewelsIsRefusedAJewelShort) {
    Fixture game;
    // A refusal puts the world back as it was, so the kingdom is looked up again after each command.
    const auto kingdom = [&]() -> Kingdom& { return game.player.kingdom(); };
    kingdom().items[kExtensionItem] = 0;
    const int price = game.world.tables["B_Item"].find(kExtensionItem)["price"];
    // With a price of zero, one jewel less would be a negative balance and the exact price would
    // prove nothing.
    ASSERT_GT(price, 0);
    const Time end = kingdom().rental.end;
    // The middle values are 1 and 0 for a purchase, where using a held item sends 0 and 1. The
    // jewels are read at each call, so set them before it.
    const auto buy = [&] {
        return game.player.sendForCity("rentalequip.extend",
                                       {Int(kExtensionItem), Int(1), Int(0), Int(kingdom().jewels)});
    };

    kingdom().jewels = price - 1;
    EXPECT_EQ(buy().error(), 2);
    EXPECT_EQ(kingdom().jewels, price - 1);
    EXPECT_EQ(kingdom().rental.end, end);

    kingdom().jewels = price;
    ASSERT_EQ(buy().error(), 0);
    EXPECT_EQ(kingdom().jewels, 0);
    EXPECT_EQ(kingdom().rental.end, end + 86'400);
}

TEST(RealmOutfit, TheRentedSetIsRefusedOnceItsTimeIsOver) {
    Fixture game;
    // The end itself already counts as over: the clock stands on it, not a second past it.
    game.now = game.player.kingdom().rental.end;
    EXPECT_EQ(game.player.sendForCity("rentalequip.hero", {Long(game.hero().id)}).error(), 2);
    const Reply info = game.player.send("country.info.rentalequip", {Long(game.player.kingdomId)});
    ASSERT_EQ(info.error(), 0);
    EXPECT_GT(info.body().getRow(0).size(), 0) << "the rental stays known once it is over";
}

} // namespace
