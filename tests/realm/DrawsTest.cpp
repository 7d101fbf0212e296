// The draws that a player must not foresee, played against as an attacker would. A battle's certification shows the
// 31 bits of its seed, and the game keeps the count of its hero's battles. Were a draw an undoable mixing of a secret
// and what it is about, three certifications of one hero would leave one value of the bits they hide that gives all
// three, and undoing that value would give what every draw of the realm starts from: every hero's battles, every
// merge and stay. The attacker below does just that, over the part of the hidden bits that a test can search.
#include "realm/rules/Draws.h"
#include "realm/rules/CityBattles.h"
#include "realm/world/Rivals.h"
#include "tests/realm/HeroFixture.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace realm;

// --- The attacker's model: a secret folded into what a draw is about by an undoable 64-bit finaliser ---

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kFirstFactor = 0xBF58476D1CE4E5B9ull;
constexpr std::uint64_t kSecondFactor = 0x94D049BB133111EBull;

std::uint64_t mix(std::uint64_t value) {
    value += kGolden;
    value = (value ^ (value >> 30)) * kFirstFactor;
    value = (value ^ (value >> 27)) * kSecondFactor;
    return value ^ (value >> 31);
}

// An odd number's inverse modulo 2^64, by Newton's steps, each of which doubles the bits that are right.
constexpr std::uint64_t inverseOf(std::uint64_t odd) {
    std::uint64_t inverse = odd;
    for (int step = 0; step < 6; ++step)
        inverse *= 2 - odd * inverse;
    return inverse;
}

std::uint64_t unshift(std::uint64_t value, int shift) {
    std::uint64_t undone = value;
    for (int by = shift; by < 64; by += shift)
        undone ^= value >> by;
    return undone;
}

std::uint64_t unmix(std::uint64_t value) {
    value = unshift(value, 31) * inverseOf(kSecondFactor);
    value = unshift(value, 27) * inverseOf(kFirstFactor);
    return unshift(value, 30) - kGolden;
}

// Where every draw starts from, mix(secret), and each thing the draw is about folded in.
std::uint64_t foldedDraw(std::uint64_t start, std::initializer_list<std::uint64_t> about) {
    for (std::uint64_t each : about)
        start = mix(start ^ each);
    return start;
}

std::int64_t modelSeed(std::uint64_t start, Id hero, int fought) {
    return static_cast<std::int64_t>(
        foldedDraw(start, {static_cast<std::uint64_t>(hero), static_cast<std::uint64_t>(fought)}) >> 33);
}

constexpr int kHiddenBits = 33;
// The hidden bits that the test searches; the attacker is told the others.
constexpr int kSearchedBits = 22;

struct Certified {
    int fought = 0; // the hero's battles before this one, as the game counts them
    std::int64_t seed = 0;
};

// The values that mix(secret) could have, given one hero's certifications, the first's hidden bits above those
// searched, and the finaliser undone: each candidate for the first draw's hidden bits undoes to what the hero's draws
// start from, which must give the other certifications, and undoes once more to where all draws start.
std::vector<std::uint64_t> startsFitting(Id hero, const std::vector<Certified>& certified, std::uint64_t toldBits) {
    std::vector<std::uint64_t> starts;
    const std::uint64_t shown = static_cast<std::uint64_t>(certified.front().seed) << kHiddenBits;
    for (std::uint64_t searched = 0; searched < (std::uint64_t{1} << kSearchedBits); ++searched) {
        const std::uint64_t drawn = shown | (toldBits << kSearchedBits) | searched;
        const std::uint64_t heroStart = unmix(drawn) ^ static_cast<std::uint64_t>(certified.front().fought);
        bool fits = true;
        for (std::size_t i = 1; fits && i < certified.size(); ++i)
            fits = static_cast<std::int64_t>(mix(heroStart ^ static_cast<std::uint64_t>(certified[i].fought)) >>
                                             kHiddenBits) == certified[i].seed;
        if (fits)
            starts.push_back(unmix(heroStart) ^ static_cast<std::uint64_t>(hero));
    }
    return starts;
}

// The hidden bits above those searched, as the undoable derivation would have them for a secret: what the attacker is
// told, so that the search covers what a test can afford.
std::uint64_t toldBitsOf(std::uint64_t secret, Id hero, int fought) {
    const std::uint64_t drawn =
        foldedDraw(mix(secret), {static_cast<std::uint64_t>(hero), static_cast<std::uint64_t>(fought)});
    return (drawn & ((std::uint64_t{1} << kHiddenBits) - 1)) >> kSearchedBits;
}

std::int64_t seedOf(const std::string& certification) {
    const std::string prefix = std::string(kCertification) + ":";
    if (!certification.starts_with(prefix))
        throw std::invalid_argument("not a certification: " + certification);
    return std::stoll(certification.substr(prefix.size()));
}

// Against the undoable derivation the attack works: three certifications of one hero give where every draw starts,
// and from it the hero's next battle, another hero's, a merge and a stay.
TEST(UndoableDraws, ThreeCertificationsGiveAwayWhereEveryDrawStarts) {
    constexpr std::uint64_t kSecret = 20'270'115;
    constexpr Id kHero = 4'711;
    constexpr Id kOtherHero = 5'002;
    std::vector<Certified> certified;
    for (int fought = 6; fought < 9; ++fought)
        certified.push_back({fought, modelSeed(mix(kSecret), kHero, fought)});

    const auto began = std::chrono::steady_clock::now();
    const std::vector<std::uint64_t> starts = startsFitting(kHero, certified, toldBitsOf(kSecret, kHero, 6));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    ASSERT_EQ(starts, std::vector{mix(kSecret)}) << "one value fits, found in " << took.count() << " ms";
    const std::uint64_t start = starts.front();
    EXPECT_EQ(modelSeed(start, kHero, 9), modelSeed(mix(kSecret), kHero, 9)) << "the hero's next battle";
    EXPECT_EQ(modelSeed(start, kOtherHero, 0), modelSeed(mix(kSecret), kOtherHero, 0)) << "another hero's";
    EXPECT_EQ(foldedDraw(start, {kHero, kOtherHero, 0, 1'800'000'000}),
              foldedDraw(mix(kSecret), {kHero, kOtherHero, 0, 1'800'000'000}))
        << "a merge at any second";
}

struct RealmDraws : HeroFixture {
    RealmDraws() {
        for (Kingdom& rival : world.world.rivals)
            if (rival.zone == player.kingdom().zone && rivals_.size() < 2)
                rivals_.push_back(&rival);
    }

    // The certification of a new battle of the hero, and the count of battles it had fought before it.
    Certified battle(Client& client, Hero& hero) {
        const Kingdom& rival = *rivals_.at(battles_++ % rivals_.size());
        rivals_.at(0)->cities.front().protectedUntil = 0;
        rivals_.at(1)->cities.front().protectedUntil = 0;
        hero.troops = {{.line = 0, .soldierType = kFootman, .count = 200}};
        const int fought = hero.battle.fought;
        const Reply reply = client.sendForCity(
            "attack.city.q31", {Long(hero.id), Long(rival.id), Long(rival.cities.front().id), Int(0), Int(0)});
        EXPECT_EQ(reply.error(), 0);
        return {fought, seedOf(reply.body().getUtfString(20))};
    }

    std::vector<Kingdom*> rivals_;
    int battles_ = 0;
};

// Against the realm the same attack finds nothing: no value of the hidden bits gives the other certifications, so
// neither the key nor any other draw falls out. The attacker is told the bits above those searched as the undoable
// derivation would have them from the realm's setting: had the realm drawn so, the search would have found its start.
TEST_F(RealmDraws, ThreeCertificationsForetellNoOtherDraw) {
    std::vector<Certified> certified;
    certified.reserve(4);
    for (int n = 0; n < 4; ++n)
        certified.push_back(battle(player, hero()));
    const std::set<std::int64_t> seeds{certified[0].seed, certified[1].seed, certified[2].seed, certified[3].seed};
    ASSERT_EQ(seeds.size(), 4u) << "each battle draws a seed of its own";
    ASSERT_EQ(certified.back().fought, certified.front().fought + 3);

    const std::uint64_t setting = *world.options.drawKey;
    const std::vector<Certified> three(certified.begin(), certified.begin() + 3);
    const std::vector<std::uint64_t> starts =
        startsFitting(hero().id, three, toldBitsOf(setting, hero().id, three.front().fought));
    EXPECT_TRUE(starts.empty()) << starts.size() << " values of the hidden bits give all three";
    for (const std::uint64_t start : starts)
        EXPECT_NE(modelSeed(start, hero().id, certified.back().fought), certified.back().seed)
            << "the hero's next battle foretold";
    EXPECT_NE(modelSeed(mix(setting), hero().id, certified.back().fought), certified.back().seed)
        << "the setting is no secret to be folded in";

    // Another player's hero, whose battles the same key draws: nothing of them follows either.
    Client other{world, "device-other-player"};
    other.logIn();
    Hero& otherHero = other.city().heroes.front();
    const Certified theirs = battle(other, otherHero);
    for (const std::uint64_t start : starts)
        EXPECT_NE(modelSeed(start, otherHero.id, theirs.fought), theirs.seed) << "another player's battle foretold";
}

// A realm of many players draws its key from the system's random source at each start, and a battle it drew stays its
// own across a restart: the query sent again after it is given the answer it had, and the run is not fought again.
TEST(RealmDrawKeys, ARealmOfManyPlayersDrawsAKeyAtEachStartAndKeepsWhatItDrew) {
    const std::filesystem::path folder = freshTestFolder();
    std::filesystem::create_directories(folder);
    Time now = 1'800'000'000;
    Options options = realmOptions(folder / "realm.db");
    options.drawKey.reset();
    options.clock = [&now] { return now; };

    std::optional<Realm> first(std::in_place, options);
    Client player{*first};
    player.logIn();
    Kingdom* rival = nullptr;
    for (Kingdom& each : first->world.rivals)
        if (each.zone == player.kingdom().zone && !rival)
            rival = &each;
    ASSERT_NE(rival, nullptr);
    rival->cities.front().protectedUntil = 0;
    const Id rivalId = rival->id;
    const Id rivalCity = rival->cities.front().id;
    Hero& hero = player.city().heroes.front();
    hero.troops = {{.line = 0, .soldierType = kFootman, .count = 500}};
    const SFSArray query{Long(hero.id), Long(rivalId), Long(rivalCity), Int(0), Int(0)};
    const Reply drawn = player.sendForCity("attack.city.q31", query);
    ASSERT_EQ(drawn.error(), 0);
    const DrawKey firstKey = first->drawKey;
    const std::vector<TroopLine> left = player.city().heroes.front().troops;
    first.reset();

    Realm second(options);
    EXPECT_FALSE(second.drawKey == firstKey) << "a key of its own at each start";
    Client again{second};
    again.logIn();
    const Reply asked = again.sendForCity("attack.city.q31", query);
    ASSERT_EQ(asked.error(), 0);
    EXPECT_EQ(asked.body().getUtfString(20), drawn.body().getUtfString(20)) << "the battle it drew";
    EXPECT_EQ(again.city().heroes.front().troops, left) << "fought once";
}

// The hash behind every draw gives no output of a length that libsodium does not document, and stops where libsodium
// refuses, rather than leave the bytes as they were: a draw read from those would be the same every time.
TEST(RealmDrawKeys, AKeyedHashIsOfADocumentedLengthOrNone) {
    const std::array<std::uint8_t, 4> message{1, 2, 3, 4};
    struct Case {
        std::size_t length;
        std::size_t keyLength;
        bool taken;
    };
    for (const Case& each : {Case{8, 32, false}, Case{15, 32, false}, Case{16, 32, true}, Case{64, 32, true},
                             Case{65, 32, false}, Case{16, 0, true}, Case{16, 65, false}}) {
        SCOPED_TRACE(testing::Message() << each.length << " bytes, a key of " << each.keyLength);
        std::vector<std::uint8_t> out(each.length, 0);
        const std::vector<std::uint8_t> key(each.keyLength, 7);
        if (!each.taken) {
            EXPECT_ANY_THROW(keyedHash(out, message, key));
            continue;
        }
        keyedHash(out, message, key);
        EXPECT_LT(std::ranges::count(out, 0), 4) << "every byte is the hash's";
    }
}

} // namespace
