// Many rulers found, join, leave and end alliances, rename their kingdoms and trade, between refusals that could not
// be kept and restarts, as time passes: what the realm finds through its indexes and its kept orders is what a walk
// through the world finds, and what it stored is what it holds.
#include "realm/state/Store.h"
#include "realm/world/Alliances.h"
#include "realm/world/Dice.h"
#include "realm/world/Names.h"
#include "realm/world/ZoneKingdoms.h"
#include "tests/realm/Client.h"

#include "realm/state/SetAside.h"
#include "tests/support/FullDisk.h"
#include <gmock/gmock.h>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace realm;

// The clock both tests begin from; they move it forward only through their own local time, so
// nothing depends on the machine's clock.
constexpr Time kStart = 1'800'000'000;
constexpr int kFoundingPrice = 108; // the setting

// What a walk through the world finds, against what the realm's indexes tell.
void expectIndexesTrue(World& world) {
    // Kingdom to alliance, as the member lists tell it. Should a kingdom stand in two lists,
    // emplace keeps the first one met.
    std::map<Id, Id> walked;
    for (const Alliance& alliance : world.allianceBook.alliances)
        for (const AllianceMember& member : alliance.members)
            walked.emplace(member.kingdom, alliance.id);
    for (const Account& account : world.accounts)
        for (const Kingdom& kingdom : account.kingdoms) {
            const auto member = walked.find(kingdom.id);
            // A kingdom found in no member list must be answered with kNoAlliance, so an entry
            // left behind after a leave or an expulsion fails here just as a missing one does.
            EXPECT_EQ(allianceIdOf(std::as_const(world), kingdom.id),
                      member == walked.end() ? kNoAlliance : member->second)
                << "kingdom " << kingdom.id;
            // Several kingdoms may bear the same name, so the kingdom is looked for among all the
            // answers, and by address: an entry pointing at a copy or at a moved kingdom does not
            // count.
            const std::vector<const Kingdom*> named = kingdomsNamed(world, kingdom.zone, kingdom.name);
            EXPECT_NE(std::ranges::find(named, &kingdom), named.end()) << kingdom.name;
        }
    for (const Alliance& alliance : world.allianceBook.alliances) {
        // Comparing addresses shows that the lookup leads to the alliance as it now stands in the
        // book, not merely to one with the same id.
        EXPECT_EQ(findAlliance(std::as_const(world), alliance.id), &alliance);
        EXPECT_TRUE(allianceNameTaken(world, alliance.name)) << alliance.name;
    }

    // Points are negated so that an ascending sort puts the highest first; ties go to the earlier
    // founding, then to the lower id. With points 50, 70 and 50, founded at 10, 30 and 20, the
    // keys sort as (-70, 30), (-50, 10), (-50, 20).
    std::vector<std::tuple<std::int64_t, Time, Id>> standings;
    for (const Alliance& alliance : world.allianceBook.alliances)
        if (alliance.zone == 1)
            standings.emplace_back(-pointsOf(world, alliance), alliance.founded, alliance.id);
    std::ranges::sort(standings);
    std::vector<Id> anew;
    anew.reserve(standings.size());
    for (const auto& standing : standings)
        anew.push_back(std::get<2>(standing));
    std::vector<Id> kept;
    // The ids are taken in the order the ranking gives them, without sorting, so the order itself
    // is under test and not just who is in it.
    for (const Alliance* alliance : rankedAlliances(world, 1))
        kept.push_back(alliance->id);
    EXPECT_EQ(kept, anew) << "the alliances' ranking";

    // A player's kingdom counts only while it has a city, and the same condition decides whether
    // its sales are walked. Rivals are added further down without that condition.
    std::set<std::pair<std::int64_t, Id>> byMedals;
    std::vector<Id> lotsWalked;
    for (const Account& account : world.accounts)
        for (const Kingdom& kingdom : account.kingdoms)
            if (kingdom.zone == 1 && !kingdom.cities.empty()) {
                byMedals.emplace(kingdom.warMedals, kingdom.id);
                for (const City& city : kingdom.cities) {
                    // A lot is on offer while its id is above zero and it is not sold. Within a
                    // city the resource sales come before the equipment sales, and the lots are
                    // later compared as sequences, so this walking order is part of what is
                    // expected.
                    for (const ResourceSale& sale : city.sales.resources)
                        if (sale.id > 0 && !sale.sold)
                            lotsWalked.push_back(sale.id);
                    for (const EquipmentSale& sale : city.sales.equipment)
                        if (sale.id > 0 && !sale.sold)
                            lotsWalked.push_back(sale.id);
                }
            }
    for (const Kingdom& rival : world.rivals)
        if (rival.zone == 1)
            byMedals.emplace(rival.warMedals, rival.id);
    const Rankings::ByMedals& kept2 = rankedKingdoms(world, 1).byMedals;
    // Copied into a set with the default ordering, so that the two sides compare by content
    // whatever order the ranking's own container keeps. The alliances' ranking, by contrast, is
    // compared place by place.
    const std::set<std::pair<std::int64_t, Id>> keptByMedals(kept2.begin(), kept2.end());
    EXPECT_EQ(keptByMedals, byMedals) << "the zone's kingdoms";
    std::vector<Id> lots;
    for (const PlayersLot& lot : playersLots(world, 1))
        lots.push_back(lot.resources ? lot.resources->id : lot.piece->id);
    EXPECT_EQ(lots, lotsWalked) << "the players' lots";
    // The five resources, and kPiecesOffered, which stands for equipment lots in the same
    // parameter.
    const int offerings[] = {resource::Gold, resource::Food,  resource::Iron,
                             resource::Wood, resource::Stone, kPiecesOffered};
    for (const int offering : offerings) {
        // The lots asked for by offering must be those that filtering the whole list gives, in the
        // same order. This ties each partial list to the full one already checked against the
        // walk.
        std::vector<Id> apart;
        for (const PlayersLot& lot : playersLots(world, 1, offering))
            apart.push_back(lot.resources ? lot.resources->id : lot.piece->id);
        std::vector<Id> among;
        // For a resource lot the sale's type decides; a piece lot belongs only to the
        // kPiecesOffered round.
        for (const PlayersLot& lot : playersLots(world, 1))
            if (lot.resources ? lot.resources->type == offering : offering == kPiecesOffered)
                among.push_back(lot.resources ? lot.resources->id : lot.piece->id);
        EXPECT_EQ(apart, among) << "the players' lots offering " << offering;
        if (offering == kPiecesOffered) {
            for (const bool pricedInItems : {false, true}) {
                // Every type is taken and the page has no practical limit, so the page holds all
                // matching pieces and its total must equal the number walked. With a smaller limit
                // the two could differ.
                const ResourcePage counted = playersPiecePage(world, {.zone = 1,
                                                                      .pieces = {.typeTaken = [](int) { return true; }},
                                                                      .pricedInItems = pricedInItems,
                                                                      .most = std::numeric_limits<std::size_t>::max()});
                std::vector<Id> kept;
                kept.reserve(counted.lots.size());
                for (const PlayersLot& lot : counted.lots)
                    kept.push_back(lot.piece->id);
                std::vector<Id> walked;
                // A cost item of -1 marks a price in gold; any other value is a price in items.
                // Each piece with an id above zero thus falls into exactly one of the two rounds.
                for (const PlayersLot& lot : playersLots(world, 1, offering))
                    if (lot.piece->piece.id > 0 && (lot.piece->costItem != -1) == pricedInItems)
                        walked.push_back(lot.piece->id);
                EXPECT_EQ(kept, walked) << "the players' pieces priced " << (pricedInItems ? "in items" : "in gold");
                EXPECT_EQ(counted.total, walked.size());
            }
            // Piece lots have no resource sale, and the quantity check below reads one without
            // testing the pointer.
            continue;
        }
        // The lowest int lets every quantity through, while 200 cuts through the quantities the
        // churn offers: of lots of 100, 200 and 300, the last two remain, since a lot of exactly
        // the least is included.
        for (const int least : {std::numeric_limits<int>::min(), 200}) {
            const ResourcePage counted = playersResourcePage(
                world,
                {.zone = 1, .resource = offering, .least = least, .most = std::numeric_limits<std::size_t>::max()});
            std::vector<Id> offeringSoMuch;
            offeringSoMuch.reserve(counted.lots.size());
            for (const PlayersLot& lot : counted.lots)
                offeringSoMuch.push_back(lot.resources->id);
            std::vector<Id> walked;
            for (const PlayersLot& lot : playersLots(world, 1, offering))
                if (lot.resources->quantity >= least)
                    walked.push_back(lot.resources->id);
            EXPECT_EQ(offeringSoMuch, walked) << "the players' lots offering at least " << least << " of " << offering;
            EXPECT_EQ(counted.total, walked.size());
        }
    }

    // A search by a whole name finds its bearer, and each kingdom's place is its place among them all.
    for (const Account& account : world.accounts)
        for (const Kingdom& kingdom : account.kingdoms)
            if (!kingdom.cities.empty()) {
                // The limit is the largest possible, so a kingdom sharing its name with many
                // others cannot be missed merely because the answer was cut short.
                const std::vector<const Kingdom*> found =
                    kingdomsHolding(world, kingdom.zone, kingdom.name, -1, std::numeric_limits<std::size_t>::max());
                EXPECT_NE(std::ranges::find(found, &kingdom), found.end()) << "searched " << kingdom.name;
            }
    for (const Alliance& alliance : world.allianceBook.alliances) {
        const std::vector<RankedAlliance> found = alliancesHolding(world, alliance.zone, alliance.name);
        EXPECT_TRUE(std::ranges::any_of(found, [&](const RankedAlliance& one) { return one.alliance == &alliance; }))
            << "searched " << alliance.name;
    }
    // The ranking keeps standings by kingdom id and, apart from them, an order that can count how
    // many standings come before a given one.
    const Rankings::KingdomRanking& ranking = rankedKingdoms(world, 1);
    std::vector<Rankings::KingdomStanding> places;
    places.reserve(ranking.standings.size());
    for (const auto& [id, standing] : ranking.standings)
        places.push_back(standing);
    // Once sorted, a standing's index is the number of standings before it, which is what the
    // order must answer: 0 for the first of three, 2 for the last. An order that lost or doubled
    // an entry would shift the places after it.
    std::sort(places.begin(), places.end());
    for (std::size_t place = 0; place < places.size(); ++place)
        EXPECT_EQ(ranking.order.before(places[place]), place) << "kingdom " << places[place].id;
}

// One realm and the rulers connected to it, with the options kept so that the realm can be opened
// again on the same save file. The constructor calls start() from its body, when the members are
// already initialised.
struct Churn {
    explicit Churn(Options options) : options(std::move(options)) { start(); }

    // Serves both as the first start and as a restart. The clients hold on to the realm they were
    // made with, so they are dropped before it is replaced. The device names are the same each
    // time, from 1000 to 1007, so each ruler logs in again as the same player.
    void start() {
        rulers.clear();
        realm = std::make_unique<Realm>(options);
        for (int n = 0; n < kRulers; ++n) {
            Client& ruler = rulers.emplace_back(*realm, "device-of-ruler-" + std::to_string(1000 + n));
            ruler.logIn();
            City& city = ruler.city();
            // The trading steps need a market, and one put in by hand is not certain to be there
            // after a restart, so it is looked for each time and added only when missing. Its id
            // is drawn from the city's own counter, to stay distinct from the other buildings.
            if (!findBy(city.buildings, &Building::type, kMarket))
                city.buildings.push_back({.id = city.nextBuildingId++, .type = kMarket, .level = 1, .x = 30, .y = 30});
        }
    }

    // Puts the ruler's kingdom id ahead of the arguments, as the guild and country commands here
    // expect. The market commands go through sendForCity instead.
    Reply send(Client& ruler, std::string_view command, const SFSArray& rest) {
        SFSArray body{Long(ruler.kingdomId)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return ruler.send(command, body);
    }

    // One step of a ruler, drawn.
    void step(Dice& dice) {
        Client& ruler = rulers[static_cast<std::size_t>(dice.between(0, kRulers - 1))];
        // Read once before the command; a ruler without an alliance still sends some commands,
        // with kNoAlliance as the id.
        const Id own = allianceIdOf(realm->world, ruler.kingdomId);
        std::vector<Id> players;
        for (const Alliance& alliance : realm->world.allianceBook.alliances)
            if (isPlayersAlliance(alliance) && alliance.zone == 1)
                players.push_back(alliance.id);
        // Draws one id from the list, or gives -1 for an empty list without rolling the dice. The
        // bounds of between are inclusive, hence the size less one.
        const auto any = [&](const std::vector<Id>& ids) {
            return ids.empty() ? Id{-1}
                               : ids[static_cast<std::size_t>(dice.between(0, static_cast<int>(ids.size()) - 1))];
        };
        // Ten equally likely draws, of which founding takes two and every other action one.
        switch (dice.between(0, 9)) {
        case 0:
        case 1:
            // The founding price is granted first, so that want of gold is not what stops the
            // founding. If the command is refused for another reason, the gold stays with the
            // city.
            ruler.city().resources[resource::Gold] += realm->tables.setting(kFoundingPrice);
            send(ruler, "guild.create", {Utf(names[static_cast<std::size_t>(dice.between(0, 5))]), Utf("")});
            break;
        case 2: send(ruler, "guild.leave", {Long(own)}); break;
        case 3: send(ruler, "guild.apply", {Long(any(players))}); break;
        case 4:
            // The applicants are read from the ruler's own alliance, so without one there is
            // nothing to read and the command is skipped. With an alliance but no applicants, it
            // is sent with -1.
            if (own != kNoAlliance) {
                const Alliance* alliance = findAlliance(std::as_const(realm->world), own);
                std::vector<Id> applicants;
                applicants.reserve(alliance->applicants.size());
                for (const AllianceCall& call : alliance->applicants)
                    applicants.push_back(call.kingdom);
                send(ruler, "guild.admin.invite", {Long(own), Long(any(applicants))});
            }
            break;
        case 5: {
            // Four names with two endings make eight possibilities for eight rulers, some
            // differing only in case or by a space, so the same and nearly the same names keep
            // meeting in the name lookups.
            const std::string name =
                kingdomNames[static_cast<std::size_t>(dice.between(0, 3))] + std::to_string(dice.between(0, 1));
            send(ruler, "country.name", {Utf(name), Int(0)});
            break;
        }
        case 6: {
            City& city = ruler.city();
            city.resources[resource::Gold] += 1000;
            city.resources[resource::Wood] += 300;
            const int quantity = 100 * dice.between(1, 3);
            const int total = 100 * dice.between(5, 40);
            // The commission is a percentage of the asked total with the fraction dropped: if the
            // table's value were 3, a total of 700 would give 21. The row is that of a level 1
            // market, the level start() builds.
            const int commission = static_cast<int>(
                realm->tables["B_BuildingLevelAbility"].find({{"type", kMarket}, {"level", 1}})["value"] * total / 100);
            // Adds one only when the offer was accepted, which lets the test show at the end that
            // trading really took place.
            lotsOffered +=
                ruler.sendForCity("market.reg.res", {Byte(resource::Wood), Int(quantity), Int(total), Int(commission)})
                    .error() == 0;
            // And a sword, at the lowest price, in the city as the command left it.
            constexpr int kSword = 101;
            City& after = ruler.city();
            // The piece goes straight into the city's equipment with a fresh id from the world,
            // and only its id is kept, since that is what the command needs.
            const Id piece =
                after.equipment.emplace_back(Piece{.id = realm->world.newId(), .type = kSword, .grade = 3}).id;
            const int price = realm->tables.setting(kEquipmentPriceMin);
            const int pieceCommission = static_cast<int>(
                realm->tables["B_BuildingLevelAbility"].find({{"type", kMarket}, {"level", 1}})["value"] * price / 100);
            // Exactly the commission is added, so the offer does not depend on what the resource
            // offer before it left in the city.
            after.resources[resource::Gold] += pieceCommission;
            piecesOffered +=
                ruler.sendForCity("market.reg.equip", {Long(piece), Int(price), Int(pieceCommission)}).error() == 0;
            break;
        }
        case 7: {
            const Reply page = ruler.sendForCity("market.info.res", {Byte(resource::Wood), Int(100), Int(20), Int(1)});
            // A refused request or an empty page leaves nothing to buy, and the step goes on to
            // the pieces.
            if (page.error() == 0 && !page.body().getRows(1).empty()) {
                const Row lot = page.body().getRows(1)[0];
                // The buyer is given the price shown in the row plus one. The row's first five
                // fields then go back in the same order, so the purchase names the lot exactly as
                // it was listed.
                ruler.city().resources[resource::Gold] += lot.getInt(4) + 1;
                lotsBought += ruler
                                  .sendForCity("market.buy.res",
                                               {Long(lot.getLong(0)), Int(lot.getInt(1)), Byte(lot.getUnsignedByte(2)),
                                                Int(lot.getInt(3)), Int(lot.getInt(4))})
                                  .error() == 0;
            }
            const Reply pieces =
                ruler.sendForCity("market.info.equip", {Byte(kAny), Byte(kAny), Byte(kAny), Int(0),
                                                        Int(realm->tables.setting(kEquipmentPageSize)), Int(1)});
            if (pieces.error() == 0 && !pieces.body().getRows(1).empty()) {
                const Row lot = pieces.body().getRows(1)[0];
                // For pieces the price is in field 3, and four fields are sent back rather than
                // five.
                ruler.city().resources[resource::Gold] += lot.getInt(3) + 1;
                piecesBought += ruler
                                    .sendForCity("market.buy.equip", {Long(lot.getLong(0)), Int(lot.getInt(1)),
                                                                      Long(lot.getLong(2)), Int(lot.getInt(3))})
                                    .error() == 0;
            }
            break;
        }
        // The target is drawn from the ruler's own alliance and may be the ruler itself; without
        // an alliance the list is empty and -1 is sent. Nothing checks beforehand that the ruler
        // has the rank to do this.
        case 8: send(ruler, "guild.admin.owner", {Long(own), Long(any(members(own)))}); break;
        default: send(ruler, "guild.admin.expel", {Long(own), Long(any(members(own)))}); break;
        }
    }

    // Returns the ids as a copy, so that they stay usable whatever the next command does to the
    // alliance. An alliance that is not found gives an empty list.
    std::vector<Id> members(Id alliance) {
        std::vector<Id> ids;
        if (const Alliance* found = findAlliance(std::as_const(realm->world), alliance))
            for (const AllianceMember& member : found->members)
                ids.push_back(member.kingdom);
        return ids;
    }

    static constexpr int kRulers = 8;
    static constexpr int kMarket = 14;
    static constexpr int kAny = 255;
    static constexpr int kEquipmentPriceMin = 61; // the settings
    static constexpr int kEquipmentPageSize = 68;
    // The counters run across restarts, as start() leaves them alone.
    int lotsOffered = 0;
    int lotsBought = 0;
    int piecesOffered = 0;
    int piecesBought = 0;
    // The same few names in different cases, so that foundings often clash. The step draws an
    // index from 0 to 5 here and from 0 to 3 among the kingdom names, so a change in either list's
    // length must be matched there.
    const std::vector<std::string> names{"Lantern Watch", "lantern watch", "Oathkeep",
                                         "Greyford",      "Mirewatch",     "OATHKEEP"};
    const std::vector<std::string> kingdomNames{"Nightfall", "nightfall", "Emberlee", "Night fall"};
    Options options;
    std::unique_ptr<Realm> realm;
    // Declared after the realm, so the clients are destroyed before the realm they refer to. A
    // deque also leaves the earlier clients where they are as more are added.
    std::deque<Client> rulers;
};

TEST(RealmChurn, WhatTheIndexesTellIsWhatAWalkFinds) {
    Time now = kStart;
    Options options = realmOptionsAt(now);
    options.lookAtEverything = false;
    options.saveFile = freshTestFolder() / "realm.db";
    Churn churn(options);
    // The seed is fixed, so a failing step number can be reached again by running the test once
    // more.
    Dice dice(2027);
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        // Of twenty draws, one makes a step with the disk full, one restarts the realm without any
        // step, and eighteen make an ordinary step.
        const int what = dice.between(0, 19);
        if (what == 0) {
            // Lasts only to the end of this branch, so the checks below and the next steps have
            // the disk back.
            const FullDisk full;
            churn.step(dice);
        } else if (what == 1) {
            churn.start();
        } else {
            churn.step(dice);
        }
        // Sometimes no time passes, so two alliances can be founded in the same second and the
        // ranking has to fall back on their ids.
        now += std::array<Time, 4>{0, 1, 600, 3600}[static_cast<std::size_t>(dice.between(0, 3))];
        expectIndexesTrue(churn.realm->world);
        if (n % 10 == 0) {
            // Every tenth step, from step 0, the save file is read into a world of its own beside
            // the running realm. That sets what was written against what is held, after refused
            // steps too.
            const std::optional<World> stored = Store::read(options.saveFile);
            ASSERT_TRUE(stored.has_value());
            EXPECT_EQ(stored->allianceBook.alliances, churn.realm->world.allianceBook.alliances);
            // The rulers' mail boxes (the steps grant gold and markets by hand, so their cities are not the
            // store's), and the rivals' rows and clock.
            for (Client& ruler : churn.rulers) {
                // Points into the world just read, which lives until the end of this block.
                const Kingdom* kept = nullptr;
                for (const Account& account : stored->accounts)
                    for (const Kingdom& kingdom : account.kingdoms)
                        if (kingdom.id == ruler.kingdomId)
                            kept = &kingdom;
                ASSERT_NE(kept, nullptr);
                EXPECT_TRUE(kept->mail == ruler.kingdom().mail) << "the mail of " << ruler.kingdomId;
            }
            EXPECT_TRUE(stored->rivals == churn.realm->world.rivals);
            EXPECT_TRUE(stored->rivalBook == churn.realm->world.rivalBook);
        }
        // One broken index would fail again at every later step, so the run stops at the first
        // failing one, which the trace names.
        if (testing::Test::HasFailure())
            break;
    }
    // The comparisons above would also pass if nothing ever happened, so the totals show that mail
    // was sent and that both kinds of lot were offered and bought.
    std::size_t mails = 0;
    for (Client& ruler : churn.rulers)
        mails += ruler.kingdom().mail.size();
    EXPECT_GT(mails, 0u) << "the steps reach the mail boxes";
    EXPECT_GT(churn.lotsOffered, 0);
    EXPECT_GT(churn.lotsBought, 0);
    EXPECT_GT(churn.piecesOffered, 0);
    EXPECT_GT(churn.piecesBought, 0);
}

// Overwrites the first byte of the alliance's stored body with an x and keeps the rest, so its
// length is unchanged: abc becomes xbc. Joining with || yields text, hence the cast back to a
// blob. It is called while no realm has the save file open.
void spoilDigest(const std::filesystem::path& save, Id alliance) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           ("UPDATE alliances SET body = CAST('x' || substr(body, 2) AS BLOB) WHERE id = " +
                            std::to_string(alliance))
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Makes sure that a row was really altered; an unknown id would otherwise pass as a successful
    // update of nothing.
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
}

// Takes one save file through five stages: three alliances are founded, the middle one is spoiled,
// the realm opens without it and gains another, the missing one is restored, and then alliances
// are left and founded around it. Each realm lives in its own block, so it is gone before the file
// is altered or opened again.
TEST(RealmChurn, AnAllianceSetAsideAndPutBackAmongOthersFoundedSince) {
    Time now = kStart;
    Options options = realmOptionsAt(now);
    options.lookAtEverything = false;
    options.saveFile = freshTestFolder() / "realm.db";
    // Grants the price, founds the alliance and returns its id from the first row of the reply. A
    // refusal is recorded as a failure and gives kNoAlliance.
    const auto found = [&](Realm& realm, Client& ruler, const std::string& name) {
        ruler.city().resources[resource::Gold] += realm.tables.setting(kFoundingPrice);
        const Reply reply = ruler.send("guild.create", {Long(ruler.kingdomId), Utf(name), Utf("")});
        EXPECT_EQ(reply.error(), 0) << name;
        return reply.error() == 0 ? reply.body().getRow(0).getLong(0) : kNoAlliance;
    };
    // The ASSERT leaves only this lambda, so the test itself runs on after a failed read.
    const auto expectStoredAsHeld = [&](const World& world) {
        const std::optional<World> stored = Store::read(options.saveFile);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->allianceBook.alliances, world.allianceBook.alliances);
    };
    Id aside = kNoAlliance;
    std::vector<std::string> devices;
    devices.reserve(6);
    for (int n = 0; n < 6; ++n)
        devices.push_back("device-of-founder-" + std::to_string(100 + n));
    {
        Realm realm(options);
        std::deque<Client> rulers;
        for (int n = 0; n < 3; ++n) {
            Client& ruler = rulers.emplace_back(realm, devices[n]);
            ruler.logIn();
            const Id founded = found(realm, ruler, "Oath " + std::to_string(n));
            // The middle one of the three is chosen, so that alliances founded before and after it
            // remain when it is missing.
            if (n == 1)
                aside = founded;
            // Gives each alliance its own founding time, one second after the last.
            now += 1;
        }
    }
    spoilDigest(options.saveFile, aside);
    {
        Realm realm(options);
        // The spoiled alliance must be missing rather than keep the realm from opening; the others
        // are then checked with a newly founded one among them.
        ASSERT_EQ(findAlliance(std::as_const(realm.world), aside), nullptr);
        Client ruler(realm, devices[3]);
        ruler.logIn();
        found(realm, ruler, "Oath 3");
        expectIndexesTrue(realm.world);
    }
    // Done between two realms, so the next one loads the restored alliance from the file along
    // with Oath 3, founded while it was away.
    ASSERT_THAT(restoreSetAside(options.saveFile, 1), testing::HasSubstr("is back"));
    {
        Realm realm(options);
        ASSERT_NE(findAlliance(std::as_const(realm.world), aside), nullptr);
        expectIndexesTrue(realm.world);
        std::deque<Client> rulers;
        // Logged in by the order of the devices, so rulers[n] is the founder of Oath n; the fifth
        // is new and founds Oath 4 next.
        for (int n = 0; n < 5; ++n)
            rulers.emplace_back(realm, devices[n]).logIn();
        found(realm, rulers[4], "Oath 4");
        // The leavers are the founders of the first alliance, the restored one and the one founded
        // in its absence, while those of rulers 2 and 4 stay. Indexes and store are checked after
        // each leave, so a slip shows at the departure that caused it.
        for (const int n : {0, 1, 3}) {
            const Id own = allianceIdOf(realm.world, rulers[n].kingdomId);
            EXPECT_EQ(rulers[n].send("guild.leave", {Long(rulers[n].kingdomId), Long(own)}).error(), 0);
            expectIndexesTrue(realm.world);
            expectStoredAsHeld(realm.world);
        }
        // The restored alliance's founder takes its name again, which works only if nothing still
        // holds that name as taken.
        found(realm, rulers[1], "Oath 1");
        expectIndexesTrue(realm.world);
        expectStoredAsHeld(realm.world);
    }
    // A last opening from the file alone: the indexes built on loading must agree with the walk
    // just as those kept up step by step did.
    const Realm again(options);
    expectIndexesTrue(const_cast<World&>(again.world));
}

} // namespace
