// Plays arbitrary commands of a signed-in player against the realm, with time passing between them as the realm's own
// server lets it, and takes arbitrary bytes for a saved world behind a valid digest. The first byte chooses which.
#include "fuzz/WireValues.h"
#include "realm/Realm.h"
#include "realm/state/RecordForm.h"
#include "realm/state/Store.h"
#include "wire/NSData.h"
#include "wire/SFSObject.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using ByteView = std::span<const std::uint8_t>;

// Ends the process at once, so that the fuzzer keeps the input that broke the rule.
void require(bool holds) {
    if (!holds)
        std::abort();
}

// The commands a player's game sends once it stands in its zone.
constexpr std::array<std::string_view, 211> kCommands{
    "account.info",
    "attack.c6.q",
    "attack.c6.s",
    "attack.city.q31",
    "attack.city.q4",
    "attack.city.s3",
    "attack.city.s4",
    "attack.dungeon.e.q3",
    "attack.dungeon.e.s3",
    "attack.dungeon.exit",
    "attack.dungeon.heal",
    "attack.dungeon.info",
    "attack.dungeon.n.q3",
    "attack.dungeon.n.s3",
    "attend.info",
    "attend.reward",
    "base.info",
    "base.text",
    "battle.info.log",
    "battle.info.target",
    "battle.info.target1",
    "battle.info.target2",
    "battle.info.target3",
    "battle.info.target4",
    "bldg.complete",
    "bldg.construct2",
    "bldg.destruct",
    "bldg.move",
    "bldg.speed",
    "bldg.speed.item",
    "bldg.upgrade2",
    "c6.regen",
    "c6.speed",
    "c6.speed.item",
    "c6.unlock",
    "city.capa.equip",
    "city.capa.hero",
    "city.capa.manager2",
    "city.expand2",
    "city.info.bldg",
    "city.info.brief",
    "city.info.buff",
    "city.info.dungeon",
    "city.info.equip",
    "city.info.general",
    "city.info.hero",
    "city.info.market",
    "city.info.recruit",
    "city.info.refresh",
    "city.info.resource",
    "city.info.soldier",
    "city.info.training",
    "city.name",
    "city.new.attack.q",
    "city.new.attack.q3",
    "city.new.attack.s",
    "city.new.attack.s3",
    "city.new.regen",
    "city.new.unlock",
    "city.reset.recruit",
    "comp.guild",
    "comp.info",
    "comp.info.dungeon1",
    "comp.info.dungeon2",
    "comp.refresh",
    "comp.reward.country",
    "comp.reward.guild",
    "country.flag",
    "country.info.c6",
    "country.info.general",
    "country.info.general2",
    "country.info.guild",
    "country.info.item",
    "country.info.present",
    "country.info.refresh",
    "country.info.rentalequip",
    "country.info.research",
    "country.info.territory",
    "country.info.trap",
    "country.info.tuto",
    "country.name",
    "country.tuto.end",
    "country.type.c",
    "country.type.r",
    "country.visit",
    "def.info.trap",
    "def.lay.trap",
    "def.magic.capa",
    "def.magic.info",
    "def.magic.troop",
    "def.scout.max",
    "def.scout.troop",
    "dungeon.info.equip",
    "equip.bless",
    "equip.buy",
    "equip.identify",
    "equip.intensify",
    "equip.intensify.safe",
    "equip.sell",
    "equip.synthesis",
    "fb.share.history",
    "fb2.e.gift",
    "fb2.i.register",
    "guild.admin.desc",
    "guild.admin.enemy",
    "guild.admin.expel",
    "guild.admin.flag",
    "guild.admin.invite",
    "guild.admin.manager",
    "guild.admin.owner",
    "guild.admin.reject",
    "guild.apply",
    "guild.create",
    "guild.info.apply",
    "guild.info.detail",
    "guild.info.enemy",
    "guild.info.list",
    "guild.info.list2",
    "guild.info.list3",
    "guild.info.member",
    "guild.info.member2",
    "guild.join",
    "guild.leave",
    "hero.battletype",
    "hero.equip",
    "hero.equip.collection",
    "hero.exec.buy",
    "hero.exec.buy2",
    "hero.exec.sell",
    "hero.fire",
    "hero.hire",
    "hero.info.buy",
    "hero.manage",
    "hero.name",
    "hero.stat",
    "hero.synthesis",
    "hero.train.cancel",
    "hero.train.complete",
    "hero.train.speed",
    "hero.train.start",
    "hero.troop",
    "iap.info.android",
    "item.buff",
    "item.buff.jewel",
    "item.buy",
    "item.open.many",
    "item.open.one",
    "item.slot",
    "m.gift.get2",
    "m.gift.info2",
    "mail.battle.city",
    "mail.battle.monster",
    "mail.delete",
    "mail.letter.body",
    "mail.list",
    "mail.read",
    "mail.save",
    "mail.scout.city",
    "mail.scout.city2",
    "mail.send",
    "market.buy.equip",
    "market.buy.res",
    "market.cancel.equip",
    "market.cancel.res",
    "market.collect.equip",
    "market.collect.res",
    "market.info.equip",
    "market.info.res",
    "market.reg.equip",
    "market.reg.res",
    "market.slot",
    "move.exec.equip",
    "move.exec.hero",
    "move.exec.res",
    "move.exec.soldier",
    "move.info.equip",
    "move.info.hero",
    "move.info.res",
    "move.info.soldier",
    "new.tuto.step",
    "notice.body",
    "present.give",
    "present.open",
    "product.get2",
    "product.help2",
    "product.special",
    "quest.daily.achieve",
    "quest.daily.reward",
    "quest.mission.achieve",
    "quest.mission.reward",
    "rank.country2",
    "rank.guild",
    "rentalequip.extend",
    "rentalequip.hero",
    "research.complete",
    "research.speed",
    "research.speed.item",
    "research.start",
    "scout.city2",
    "soldier.dismiss",
    "training.get",
    "training.slot",
    "training.speed",
    "training.speed.item",
    "training.start",
    "trap.give",
    "trap.open",
    "user.country",
    "user.info.grade",
    "user.opt",
    "user.ver",
};

// Sends the request as bytes and parses the answer from bytes, so that each command also exercises
// the binary form in both directions, as it would over the wire. The caller gives the body alone;
// the ps header is the same for each request.
SFSObject answerOf(realm::Realm& realm, realm::Session& session, std::string_view command, SFSDataWrapper body) {
    const SFSObject request{{"body", std::move(body)}, {"ps", SFSArray{Int(2), Int(-1), Int(49)}}};
    return SFSObject::newFromBinaryData(realm.answer(session, command, request.toBinary().bytes()));
}

// One realm for the whole run, served as the realm's own server serves it, on a clock that the commands' bytes move,
// and one player signed in to its zone.
struct Player {
    // Signs in the way a client does, and the order matters: the entry yields a key, the zone is
    // selected in that same session, and the key then opens a new session on the game server. The
    // realm's clock captures this object's address, so a Player must stay where it was
    // constructed.
    Player() {
        // The environment may name another folder of tables. The fallback is joined from string
        // literals when compiling, so it needs the source tree to be in place at run time.
        const char* tables = std::getenv("ORRIMUND_TABLES");
        realm = std::make_unique<realm::Realm>(
            realm::Options{.tablesFolder = tables ? tables : ORRIMUND_SOURCE_DIR "/content/tables",
                           .clock = [this] { return now; },
                           .raider = std::filesystem::path(), // no raids: they fight in another program
                           .drawKey = 1,
                           .lookAtEverything = false,
                           .timePassesBetweenCommands = true});
        SFSArray entry;
        // Fills columns 0 to 7, which puts the device's name below in column 8.
        for (int column = 0; column < 8; ++column)
            entry.add(Utf("undef"));
        entry.add(Utf("device-of-the-fuzzer"));
        // The key is the first column of the answer's body, and is copied out here because
        // login.zone has to present it after the session has been replaced.
        const std::string key = answerOf(*realm, session, "new.entry.j", entry).getSFSArray("body")->getUtfString(0);
        answerOf(*realm, session, "zone.select", SFSArray{Int(1)});
        // Replaces the whole session: members not named here return to their defaults, so the key
        // is all that this code carries over from the entry.
        session = {.server = realm::ServerKind::Game};
        answerOf(*realm, session, "login.zone", SFSArray{Utf(key), Short(-999), Short(-999), Byte(0)});
    }

    // The player's kingdom, cities, heroes and buildings, the certifications of its heroes' open battles, and the
    // kingdoms and capitals of a few rivals of its zone.
    std::vector<SFSDataWrapper> named() const {
        std::vector<SFSDataWrapper> values;
        // Relies on the constructor's sign-in having left an account with a kingdom, since front()
        // needs a container that is not empty. The reference is taken anew at each call, as
        // commands may change the world in between.
        const realm::Kingdom& own = realm->world.accounts.front().kingdoms.front();
        values.push_back(Long(own.id));
        for (const realm::City& city : own.cities) {
            values.push_back(Long(city.id));
            for (const realm::Hero& hero : city.heroes) {
                values.push_back(Long(hero.id));
                // A hero without an open battle has an empty certification, which would only take
                // up a place among the values to draw from.
                if (!hero.battle.certification.empty())
                    values.push_back(Utf(hero.battle.certification));
            }
            // WireValues draws a name with one byte modulo the length of this list, so each
            // further entry makes the others rarer. A city of 30 buildings therefore adds 8 ids,
            // not 30.
            for (std::size_t building = 0; building < std::min<std::size_t>(city.buildings.size(), 8); ++building)
                values.push_back(Long(city.buildings[building].id));
        }
        int rivals = 0;
        // The count stands last in the condition, so it rises only for a rival of the same zone
        // that has a city. Rivals of other zones do not use up the three places.
        for (const realm::Kingdom& rival : realm->world.rivals)
            if (rival.zone == own.zone && !rival.cities.empty() && rivals++ < 3) {
                values.push_back(Long(rival.id));
                values.push_back(Long(rival.cities.front().id));
            }
        return values;
    }

    // Pairs the kingdom with each of its cities, for the bodies that WireValues opens with such a
    // pair. Without cities the list is empty, and bodies then start straight with drawn values.
    std::vector<std::array<std::int64_t, 2>> openings() const {
        std::vector<std::array<std::int64_t, 2>> values;
        const realm::Kingdom& own = realm->world.accounts.front().kingdoms.front();
        for (const realm::City& city : own.cities)
            values.push_back({own.id, city.id});
        return values;
    }

    // Seconds pass as the bytes say, and the realm does what they left between commands, as its server would. A
    // minute at most at a time, so that a long run stays within the years that the wire's times hold.
    void letTimePass(std::uint8_t chosen) {
        constexpr std::array<realm::Time, 4> kSeconds{1, 2, 5, 61};
        // The clock moves first, because the realm reads it through the lambda given in its
        // options. The byte 213, for example, gives 213 % 4 = 1, hence two seconds.
        now += kSeconds[chosen % kSeconds.size()];
        // Repeats until passTime returns false, so that the work that has fallen due is finished
        // before the next command is answered.
        while (realm->passTime()) {
        }
    }

    // In seconds. It has its value before the constructor's body makes the realm that reads it,
    // and it is never set back: time runs on from one input to the next.
    realm::Time now = 1'800'000'000;
    std::unique_ptr<realm::Realm> realm;
    realm::Session session;
};

// The player is made at the first call and kept, so kingdoms, battles and the clock carry over
// between inputs. What a command meets can thus depend on inputs played earlier in the same
// process.
void playCommands(ByteView input) {
    static Player player;
    WireValues reader(input);
    while (!reader.done()) {
        // Renewed before each step, since the command just played may have added or removed
        // heroes, buildings or battles whose ids the next body should name.
        reader.know(player.named(), player.openings());
        // The bytes past the commands' let time pass.
        const std::uint8_t chosen = reader.byte();
        // With 211 commands, bytes 0 to 210 choose one and 211 to 255 let time pass. The table
        // must stay below 256 entries to leave bytes for time, and reordering it changes what
        // stored inputs play.
        if (chosen >= kCommands.size()) {
            player.letTimePass(chosen);
            continue;
        }
        const std::string_view command = kCommands[chosen];
        // The body takes its bytes from the same reader. If the command was the last byte, the
        // reader yields zeros, which make a body with no opening pair and no values.
        const SFSObject answer = answerOf(*player.realm, player.session, command, reader.body());
        // A refusal is as good as a success here; what must hold is that the answer decodes and
        // carries a ps array.
        require(answer.getSFSArray("ps") != nullptr);
    }
}

// What a row of the store holds, behind its digest: whatever it decodes to is kept whole or not at all.
void loadWorld(ByteView input) {
    realm::World world;
    realm::fromWire(SFSObject::newFromBinaryData(input), world);
    realm::Store store({});
    if (store.commit(world, {.everything = true})) {
        const realm::World loaded = store.load();
        realm::Fingerprint kept;
        // The cast is needed because addRecord takes a World that is not const. The object itself
        // is declared const, so writing through the cast would be undefined: with a Fingerprint,
        // addRecord must do no more than read.
        realm::addRecord(kept, const_cast<realm::World&>(loaded), realm::Form::Whole);
        realm::Fingerprint given;
        realm::addRecord(given, world, realm::Form::Whole);
        // Both worlds are added in the same form, Whole, to fingerprints that start out equal, so
        // a difference means that the store changed something between commit and load.
        require(kept.value() == given.value());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An even first byte plays commands, an odd one loads a world. The chosen reader gets the
    // bytes after it, and an empty input does nothing.
    static constexpr std::array kReaders{playCommands, loadWorld};
    if (size > 0)
        kReaders[data[0] % kReaders.size()](ByteView(data, size).subspan(1));
    return 0;
}
