// What the realm's alliances do as time passes, the help that allies give at each other's buildings, and what a city
// knows of the dungeons it has entered.
#include "realm/Call.h"
#include "realm/rules/CityRules.h"
#include "realm/rules/Settings.h"
#include "realm/state/Store.h"
#include "realm/world/AllianceCalls.h"
#include "realm/world/Alliances.h"
#include "realm/world/Dice.h"
#include "realm/world/Rivals.h"
#include "tests/realm/Client.h"
#include "tests/support/FullDisk.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace realm;

constexpr Time kHour = 3600;

struct AllianceLife : testing::Test {
    AllianceLife() { player.logIn(); }

    Reply send(std::string_view command, const SFSArray& rest = {}) {
        SFSArray body{Long(player.kingdomId)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player.send(command, body);
    }
    Alliance& choosyRivals() {
        return *std::ranges::find(realm.world.allianceBook.alliances, false, &Alliance::admitsFreely);
    }
    std::size_t letters() { return player.kingdom().mail.size(); }

    Time now = 1'800'000'000;
    Realm realm{realmOptionsAt(now)};
    Client player{realm};
};

// A rival alliance that chooses whom it takes answers within the table's time, by a letter from its leader.
TEST_F(AllianceLife, ARivalAllianceAnswersAnApplicationAfterAWhile) {
    const Id choosy = choosyRivals().id;
    ASSERT_EQ(send("guild.apply", {Long(choosy)}).error(), 0);
    const std::size_t before = letters();
    now += 30;
    send("country.info.guild", {Long(kNoAlliance)});
    EXPECT_EQ(findAlliance(realm.world, choosy)->applicants.size(), 1u) << "too soon";

    now += 600;
    send("country.info.guild", {Long(kNoAlliance)});
    const Alliance& alliance = *findAlliance(realm.world, choosy);
    EXPECT_TRUE(alliance.applicants.empty()) << "answered";
    ASSERT_EQ(letters(), before + 1);
    const Mail& letter = player.kingdom().mail.back();
    EXPECT_EQ(letter.senderId, alliance.leader);
    EXPECT_NE(letter.title.find(alliance.name), std::string::npos);
    const bool taken = allianceIdOf(realm.world, player.kingdomId) == choosy;
    EXPECT_EQ(letter.title.find("Welcome") != std::string::npos, taken) << "the letter tells the answer";

    now += 3600;
    send("country.info.guild", {Long(kNoAlliance)});
    EXPECT_EQ(letters(), before + 1) << "once";
}

// An alliance that admits freely keeps the application too, and takes the applicant in once its managers answer.
TEST_F(AllianceLife, AFreeAllianceTakesAnApplicantWhenItsManagersAnswer) {
    const Id free = std::ranges::find(realm.world.allianceBook.alliances, true, &Alliance::admitsFreely)->id;
    ASSERT_EQ(send("guild.apply", {Long(free)}).error(), 0);
    EXPECT_EQ(allianceIdOf(realm.world, player.kingdomId), kNoAlliance) << "not at once";
    const std::size_t before = letters();

    int longest = 0;
    for (const content::Record& row : realm.tables["R_AllianceAnswer"].records())
        longest = std::max(longest, static_cast<int>(row["afterMost"]));
    now += longest;
    const Reply membership = send("country.info.guild", {Long(kNoAlliance)});
    EXPECT_EQ(allianceIdOf(realm.world, player.kingdomId), free);
    EXPECT_TRUE(findAlliance(realm.world, free)->applicants.empty());
    ASSERT_EQ(letters(), before + 1);
    EXPECT_NE(player.kingdom().mail.back().title.find("Welcome"), std::string::npos);
    EXPECT_EQ(membership.body().getRow(0).getLong(0), free) << "the game is told of the membership";
    const Reply kept = send("country.info.guild", {Long(free)});
    ASSERT_EQ(kept.error(), 0) << "which is kept";
    EXPECT_EQ(kept.body().getRow(1).getUtfString(1), findAlliance(realm.world, free)->name);
}

// Invites every rival of the zone who stands alone into the alliance, as a manager may, and says who came once every
// one has answered.
struct InvitingRivals {
    explicit InvitingRivals(Time& now, Realm& realm, Client& player) : now(now), realm(realm), player(player) {
        for (const Kingdom& rival : realm.world.rivals)
            if (rival.zone == player.kingdom().zone && !allianceOf(realm.world, rival.id))
                unallied.push_back(rival.id);
        for (const content::Record& row : realm.tables["R_InvitationAnswer"].records()) {
            least = std::min<Time>(least, row["after"]);
            most = std::max<Time>(most, row["afterMost"]);
        }
    }
    Id found(std::string_view name) {
        player.city().resources[resource::Gold] = realm.tables.setting(108);
        EXPECT_EQ(player.send("guild.create", {Long(player.kingdomId), Utf(name), Utf("")}).error(), 0);
        return allianceIdOf(realm.world, player.kingdomId);
    }
    std::vector<Id> rivalMembers(Id alliance) const {
        std::vector<Id> rivals;
        for (const AllianceMember& member : findAlliance(realm.world, alliance)->members)
            if (isRival(realm.world, member.kingdom))
                rivals.push_back(member.kingdom);
        std::ranges::sort(rivals);
        return rivals;
    }
    std::vector<Id> inviteAll(Client& asker, Id alliance) {
        const Time invited = now;
        const std::vector<Id> before = rivalMembers(alliance);
        for (const Id rival : unallied)
            if (!allianceOf(realm.world, rival))
                EXPECT_EQ(
                    asker.send("guild.admin.invite", {Long(asker.kingdomId), Long(alliance), Long(rival)}).error(), 0);
        EXPECT_EQ(rivalMembers(alliance), before) << "none at once";
        now += least - 1;
        asker.send("country.info.guild", {Long(asker.kingdomId), Long(alliance)});
        EXPECT_EQ(rivalMembers(alliance), before) << "too soon";
        now = invited + most;
        asker.send("country.info.guild", {Long(asker.kingdomId), Long(alliance)});
        EXPECT_TRUE(findAlliance(realm.world, alliance)->invitations.empty()) << "every one has answered";
        for (const AllianceMember& member : findAlliance(realm.world, alliance)->members)
            if (std::ranges::find(before, member.kingdom) == before.end() && isRival(realm.world, member.kingdom))
                EXPECT_GE(member.joined, invited + least);
        return rivalMembers(alliance);
    }

    Time& now;
    Realm& realm;
    Client& player;
    std::vector<Id> unallied;
    Time least = std::numeric_limits<Time>::max();
    Time most = 0;
};

// A new alliance that invited its zone's rivals who stood alone took them all in at once and ranked first, and did so
// again when its leader expelled them, left and founded another at once.
TEST_F(AllianceLife, RivalsAnswerAnInvitationInTheirOwnTimeAndTheSameWayAgain) {
    InvitingRivals rivals(now, realm, player);
    ASSERT_GE(rivals.unallied.size(), 4U);
    const Id first = rivals.found("Lantern Watch");
    EXPECT_EQ(rankOf(realm.world, *findAlliance(realm.world, first)),
              std::ssize(rankedAlliances(realm.world, player.kingdom().zone)))
        << "no medals but its founder's";
    const std::vector<Id> came = rivals.inviteAll(player, first);
    EXPECT_FALSE(came.empty());
    EXPECT_LT(came.size(), rivals.unallied.size() / 2) << "the most turn it down";
    EXPECT_GT(rankOf(realm.world, *findAlliance(realm.world, first)), 1);

    for (const Id rival : came)
        ASSERT_EQ(send("guild.admin.expel", {Long(first), Long(rival)}).error(), 0);
    ASSERT_EQ(send("guild.leave", {Long(first)}).error(), 0);
    const Id again = rivals.found("Second Watch");
    ASSERT_NE(again, first);
    EXPECT_EQ(rivals.inviteAll(player, again), came) << "the same rivals come again, and no others";
}

// Handing the alliance on, or a manager who asks in the leader's place, drew the rivals' answers anew: one founding's
// gold brought three rivals in under its founder, six under the next leader and ten under the third, and the
// alliance ranked first. A rival answers the alliance the same, whoever leads it or asks.
TEST_F(AllianceLife, RivalsWhoDeclinedDeclineWhoeverLeadsOrAsks) {
    InvitingRivals rivals(now, realm, player);
    Client second(realm, "device-of-the-second-0002");
    Client third(realm, "device-of-the-third-00003");
    second.logIn();
    third.logIn();
    const Id alliance = rivals.found("Lantern Watch");
    for (Client* heir : {&second, &third}) {
        ASSERT_EQ(heir->send("guild.apply", {Long(heir->kingdomId), Long(alliance)}).error(), 0);
        ASSERT_EQ(send("guild.admin.invite", {Long(alliance), Long(heir->kingdomId)}).error(), 0);
        ASSERT_EQ(allianceIdOf(realm.world, heir->kingdomId), alliance);
    }
    const std::vector<Id> came = rivals.inviteAll(player, alliance);
    ASSERT_FALSE(came.empty());
    const int rank = rankOf(realm.world, *findAlliance(realm.world, alliance));

    ASSERT_EQ(send("guild.admin.owner", {Long(alliance), Long(second.kingdomId)}).error(), 0);
    EXPECT_EQ(rivals.inviteAll(second, alliance), came) << "its second leader";
    EXPECT_EQ(rivals.inviteAll(player, alliance), came) << "its founder, a manager now";
    ASSERT_EQ(second.send("guild.admin.owner", {Long(second.kingdomId), Long(alliance), Long(third.kingdomId)}).error(),
              0);
    EXPECT_EQ(rivals.inviteAll(third, alliance), came) << "its third leader";
    EXPECT_EQ(rankOf(realm.world, *findAlliance(realm.world, alliance)), rank);
}

// What a client works out offline from the world's seed, the realm's default, which the rankings also give back: the
// realm's rules as they drew a rival's answer to an invitation (for the rival and the alliance's founder) and the
// rivals who apply to a new alliance (by its typed name) from that seed.
struct SeedForetelling {
    static std::uint64_t streamOf(std::uint64_t stream, Id id) {
        return Options{}.seed * 1'000'003 + stream * 7'919 + static_cast<std::uint64_t>(id);
    }
    static std::uint64_t nameKey(std::string_view name) {
        std::uint64_t key = 14'695'981'039'346'656'037ULL;
        for (const char letter : name)
            key = (key ^ static_cast<unsigned char>(letter)) * 1'099'511'628'211ULL;
        return key;
    }
    bool comes(Id rival, Id founder) const {
        constexpr std::uint64_t kInvitationAnswerStream = 0x1B7A;
        Dice dice(streamOf(kInvitationAnswerStream, rival * 31 + founder));
        int draw = dice.between(1, total);
        for (const content::Record& row : tables["R_InvitationAnswer"].records()) {
            draw -= row["chance"];
            if (draw <= 0)
                return row["accepted"] > 0;
        }
        return false;
    }
    // Of the rivals who stand alone, in the order of their ids.
    static std::vector<Id> applicants(std::vector<Id> unallied, std::string_view name, int zone) {
        constexpr std::uint64_t kApplicationStream = 0xA991;
        Dice dice(streamOf(kApplicationStream, static_cast<Id>(nameKey(name) >> 1) + zone));
        dice.shuffle(unallied);
        unallied.resize(std::min<std::size_t>(unallied.size(), 3));
        return unallied;
    }

    explicit SeedForetelling(const Tables& tables) : tables(tables) {
        for (const content::Record& row : tables["R_InvitationAnswer"].records()) {
            total += row["chance"];
            if (row["accepted"] > 0)
                comingChance += row["chance"];
        }
    }

    const Tables& tables;
    int total = 0;
    int comingChance = 0;
};

// At most what chance brings, and three of its deviations: the test's key is fixed, so the figure is too, and a
// foretelling that holds exceeds it many times over.
double mostByChance(double expected, double variance) {
    return expected + 3 * std::sqrt(variance);
}

// A client that knew the seed foretold for each of its accounts which rivals would take up an invitation to the
// alliance it founds, and could found with the best: all 28 it foretold of 14 rivals and eight accounts came, where
// chance brings 7. The rivals' answers are drawn with the realm's key: what the seed foretells comes true by chance.
TEST_F(AllianceLife, NoAccountForetellsWhichRivalsTakeUpItsInvitation) {
    const SeedForetelling foretelling(realm.tables);
    int foretoldToCome = 0;
    int cameAsForetold = 0;
    for (int n = 0; n < 8; ++n) {
        Client founder(realm, "device-of-founder-" + std::to_string(1000 + n));
        founder.logIn();
        InvitingRivals rivals(now, realm, founder);
        const Id alliance = rivals.found("Foretold " + std::to_string(n));
        const std::vector<Id> came = rivals.inviteAll(founder, alliance);
        for (const Id rival : rivals.unallied)
            if (foretelling.comes(rival, founder.kingdomId)) {
                ++foretoldToCome;
                cameAsForetold += std::ranges::count(came, rival) > 0 ? 1 : 0;
            }
        for (const Id rival : came)
            ASSERT_EQ(founder.send("guild.admin.expel", {Long(founder.kingdomId), Long(alliance), Long(rival)}).error(),
                      0);
        ASSERT_EQ(founder.send("guild.leave", {Long(founder.kingdomId), Long(alliance)}).error(), 0);
    }
    ASSERT_GT(foretoldToCome, 10);
    const double chance = static_cast<double>(foretelling.comingChance) / foretelling.total;
    EXPECT_LE(cameAsForetold, mostByChance(foretoldToCome * chance, foretoldToCome * chance * (1 - chance)))
        << cameAsForetold << " of the " << foretoldToCome << " rivals foretold to come came";
}

// The same client foretold which three rivals apply to a new alliance by its name, and of 500 names founded with the
// one that brought the strongest three who stood alone, to be taken in at once: 12,881 war medals a founding, where
// three drawn at random have 5,068. Who applies is drawn with the key, for the alliance: any name brings chance.
TEST_F(AllianceLife, NoNameForetellsWhichRivalsApplyToANewAlliance) {
    const int zone = player.kingdom().zone;
    std::vector<Id> unallied;
    std::map<Id, int> medals;
    for (const Kingdom& rival : realm.world.rivals)
        if (rival.zone == zone && !allianceOf(realm.world, rival.id)) {
            unallied.push_back(rival.id);
            medals[rival.id] = rival.warMedals;
        }
    std::ranges::sort(unallied);
    const auto medalsOf = [&](const std::vector<Id>& rivals) {
        int sum = 0;
        for (const Id rival : rivals)
            sum += medals[rival];
        return sum;
    };
    constexpr int kFounders = 4;
    int appliedAsForetold = 0;
    int foretoldMedals = 0;
    int appliedMedals = 0;
    for (int n = 0; n < kFounders; ++n) {
        std::string best;
        for (int name = 0; name < 500; ++name) {
            const std::string candidate = "Keep " + std::to_string(n) + " " + std::to_string(name);
            if (best.empty() || medalsOf(SeedForetelling::applicants(unallied, candidate, zone)) >
                                    medalsOf(SeedForetelling::applicants(unallied, best, zone)))
                best = candidate;
        }
        const std::vector<Id> foretold = SeedForetelling::applicants(unallied, best, zone);
        Client founder(realm, "device-of-founder-" + std::to_string(2000 + n));
        founder.logIn();
        const Id alliance = InvitingRivals(now, realm, founder).found(best);
        const Reply list = founder.send("guild.info.apply", {Long(founder.kingdomId), Long(alliance)});
        ASSERT_EQ(list.error(), 0);
        std::vector<Id> applied;
        for (Row row : list.body().getRows(0))
            applied.push_back(row.getLong(0));
        ASSERT_EQ(applied.size(), foretold.size());
        for (const Id rival : applied)
            appliedAsForetold += std::ranges::count(foretold, rival) > 0 ? 1 : 0;
        foretoldMedals += medalsOf(foretold);
        appliedMedals += medalsOf(applied);
    }
    // Three of those who stand alone, drawn at random, share so many with three others on average, and vary so.
    const double count = static_cast<double>(unallied.size());
    const double share = 3 / count;
    EXPECT_LE(appliedAsForetold,
              mostByChance(kFounders * 3 * share, kFounders * 3 * share * (1 - share) * (count - 3) / (count - 1)))
        << appliedAsForetold << " of " << 3 * kFounders << " applied as foretold, with " << appliedMedals
        << " war medals where the foretold had " << foretoldMedals;
}

// Each account a player opens founded an alliance whose invitation the zone's rivals answered afresh: of eight
// founders who invited the same fourteen rivals who stood alone, each heard other answers, and the player would join
// the alliance of the one that fared best. A rival answers every players' alliance the same, whoever founded it.
TEST_F(AllianceLife, NoNumberOfFoundersBringsMoreRivalsThanOne) {
    std::vector<std::vector<Id>> cameTo;
    for (int n = 0; n < 8; ++n) {
        Client founder(realm, "device-of-founder-" + std::to_string(3000 + n));
        founder.logIn();
        InvitingRivals rivals(now, realm, founder);
        const Id alliance = rivals.found("Many Hands " + std::to_string(n));
        cameTo.push_back(rivals.inviteAll(founder, alliance));
        for (const Id rival : cameTo.back())
            ASSERT_EQ(founder.send("guild.admin.expel", {Long(founder.kingdomId), Long(alliance), Long(rival)}).error(),
                      0);
        ASSERT_EQ(founder.send("guild.leave", {Long(founder.kingdomId), Long(alliance)}).error(), 0);
    }
    const std::size_t most = std::ranges::max(cameTo, {}, &std::vector<Id>::size).size();
    const std::set<std::vector<Id>> heard(cameTo.begin(), cameTo.end());
    EXPECT_EQ(heard.size(), 1U) << "eight founders heard " << heard.size() << " answers: the first brought "
                                << cameTo.front().size() << " rivals, the best " << most;
}

// A founding drew its three applicants for the new alliance, so a founder who did not like them left and founded
// again, or founded from another account, and took the best three of many: the zone's rivals who stand alone apply
// to each new alliance in one order, which no founding redraws.
TEST_F(AllianceLife, NoFoundingAgainBringsOtherApplicants) {
    const auto applicantsOf = [&](Client& founder, const std::string& name) {
        const Id alliance = InvitingRivals(now, realm, founder).found(name);
        const Reply list = founder.send("guild.info.apply", {Long(founder.kingdomId), Long(alliance)});
        EXPECT_EQ(list.error(), 0);
        std::vector<Id> applied;
        for (Row row : list.body().getRows(0))
            applied.push_back(row.getLong(0));
        std::ranges::sort(applied);
        EXPECT_EQ(founder.send("guild.leave", {Long(founder.kingdomId), Long(alliance)}).error(), 0);
        return applied;
    };
    std::set<std::vector<Id>> heard;
    for (int n = 0; n < 4; ++n)
        heard.insert(applicantsOf(player, "Again " + std::to_string(n)));
    for (int n = 0; n < 4; ++n) {
        Client founder(realm, "device-of-founder-" + std::to_string(4000 + n));
        founder.logIn();
        heard.insert(applicantsOf(founder, "Elsewhere " + std::to_string(n)));
    }
    const auto medalsOf = [&](const std::vector<Id>& rivals) {
        int sum = 0;
        for (const Id rival : rivals)
            sum += findKingdom(realm.world, rival)->warMedals;
        return sum;
    };
    ASSERT_EQ(heard.begin()->size(), 3U);
    EXPECT_EQ(heard.size(), 1U) << "eight foundings heard from " << heard.size()
                                << " sets of applicants, the best with "
                                << medalsOf(*std::ranges::max_element(heard, {}, medalsOf)) << " war medals, the worst "
                                << medalsOf(*std::ranges::min_element(heard, {}, medalsOf));
}

// A founder's players' alliance with the three rivals who applied to it at its founding, taken in at once.
struct HandedToARival {
    HandedToARival(Realm& realm, Client& founder) : realm(realm), founder(founder) {}
    HandedToARival(Realm& realm, Client& founder, std::string_view name) : HandedToARival(realm, founder) {
        EXPECT_EQ(found(name), 0);
    }
    int found(std::string_view name) {
        founder.city().resources[resource::Gold] = realm.tables.setting(108);
        const int refusal = send("guild.create", {Utf(name), Utf("")}).error();
        if (refusal != 0)
            return refusal;
        alliance = allianceIdOf(realm.world, founder.kingdomId);
        rivals.clear();
        const Reply list = send("guild.info.apply", {Long(alliance)});
        for (Row row : list.body().getRows(0))
            rivals.push_back(row.getLong(0));
        for (const Id rival : rivals)
            EXPECT_EQ(send("guild.admin.invite", {Long(alliance), Long(rival)}).error(), 0);
        return 0;
    }
    Reply send(std::string_view command, const SFSArray& rest) {
        SFSArray body{Long(founder.kingdomId)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return founder.send(command, body);
    }
    // The founder hands the alliance to its first rival: refused.
    int handOver() { return send("guild.admin.owner", {Long(alliance), Long(rivals.front())}).error(); }
    // As a world saved while a rival could take a players' alliance may hold it.
    void ledByARivalAsAnOlderSaveKeptIt() {
        Alliance& own = *findAlliance(realm.world, alliance);
        own.leader = rivals.front();
        for (AllianceMember& member : own.members)
            member.manager = member.kingdom == rivals.front();
        std::ranges::partition(own.members, [&](const AllianceMember& member) { return member.kingdom == own.leader; });
    }
    int rivalMembers() const {
        return static_cast<int>(
            std::ranges::count_if(findAlliance(realm.world, alliance)->members,
                                  [&](const AllianceMember& member) { return member.kingdom != founder.kingdomId; }));
    }

    Realm& realm;
    Client& founder;
    Id alliance = kNoAlliance;
    std::vector<Id> rivals;
};

// Handed to a rival member, a players' alliance ran by the rivals' rules from then on: the hourly stir passed it by,
// and its three rivals stayed three days, where those of a players' alliance beside it all went. A rival takes no
// players' alliance it is handed, and one that a rival came to lead in an older save lives as it was founded.
TEST_F(AllianceLife, APlayersAllianceHandedToARivalStaysAPlayersAlliance) {
    HandedToARival handed(realm, player, "Lantern Watch");
    ASSERT_EQ(handed.rivals.size(), 3U);
    ASSERT_EQ(handed.rivalMembers(), 3);
    EXPECT_EQ(handed.handOver(), kGeneralError);
    EXPECT_EQ(findAlliance(realm.world, handed.alliance)->leader, player.kingdomId) << "it stays the founder's";

    handed.ledByARivalAsAnOlderSaveKeptIt();
    now += 72 * kHour;
    ASSERT_EQ(send("guild.info.member", {Long(handed.alliance)}).error(), 0);
    EXPECT_EQ(handed.rivalMembers(), 0) << "its rivals came and went, the one that led it too";
}

// A rival sends no commands: one that came to lead a players' alliance in an older save kept the lead for good, and
// the hourly stir never let it leave. The player member who joined first takes the lead from it; an alliance that a
// founder handed over and left has no player to take it, and ends once its rivals, its leader last, have left.
TEST_F(AllianceLife, ARivalThatLedAPlayersAllianceInAnOlderSaveLetsItGo) {
    HandedToARival handed(realm, player, "Lantern Watch");
    ASSERT_EQ(handed.rivals.size(), 3U);
    Client other(realm, "device-of-a-later-member");
    other.logIn();
    ASSERT_EQ(other.send("guild.apply", {Long(other.kingdomId), Long(handed.alliance)}).error(), 0);
    now += 60;
    ASSERT_EQ(handed.send("guild.admin.invite", {Long(handed.alliance), Long(other.kingdomId)}).error(), 0);
    handed.ledByARivalAsAnOlderSaveKeptIt();
    // The founder left it in the rival's hands.
    std::erase_if(findAlliance(realm.world, handed.alliance)->members,
                  [&](const AllianceMember& member) { return member.kingdom == player.kingdomId; });
    now += kHour;
    ASSERT_EQ(other.send("guild.info.member", {Long(other.kingdomId), Long(handed.alliance)}).error(), 0);
    const Alliance& kept = *findAlliance(realm.world, handed.alliance);
    EXPECT_EQ(kept.leader, other.kingdomId);
    EXPECT_EQ(kept.members.front().kingdom, other.kingdomId) << "the leader first";
    EXPECT_TRUE(kept.members.front().manager);

    Client founder(realm, "device-of-a-founder-who-left");
    founder.logIn();
    HandedToARival left(realm, founder, "Lantern Hold");
    ASSERT_EQ(left.rivals.size(), 3U);
    left.ledByARivalAsAnOlderSaveKeptIt();
    std::erase_if(findAlliance(realm.world, left.alliance)->members,
                  [&](const AllianceMember& member) { return member.kingdom == founder.kingdomId; });
    Time waited = 0;
    for (; waited < Time{14} * 24 * kHour && findAlliance(std::as_const(realm.world), left.alliance); waited += kHour) {
        now += kHour;
        ASSERT_EQ(other.send("guild.info.member", {Long(other.kingdomId), Long(left.alliance)}).error(), 0);
    }
    EXPECT_EQ(findAlliance(std::as_const(realm.world), left.alliance), nullptr) << "after " << waited / kHour << " h";
    for (const Id rival : left.rivals)
        EXPECT_EQ(allianceOf(std::as_const(realm.world), rival), nullptr) << "rival " << rival;
    EXPECT_EQ(std::ranges::count(realm.world.chat.alliances, left.alliance, &ChatRoom::owner), 0);
    founder.city().resources[resource::Gold] = 1'000'000; // whatever the raids of the days took
    EXPECT_EQ(left.send("guild.create", {Utf("lantern hold"), Utf("")}).error(), 0) << "its name is free";
}

// A players' alliance in a rival's hands took a share of the rivals' invitations to the zone's new rulers: 10 of 40
// with an office were invited into it. Only the rivals' own alliances go looking for members.
TEST_F(AllianceLife, NoPlayersAllianceInARivalsHandsInvitesNewRulers) {
    HandedToARival handed(realm, player, "Lantern Watch");
    EXPECT_EQ(handed.handOver(), kGeneralError);
    handed.ledByARivalAsAnOlderSaveKeptIt();
    int invited = 0;
    int intoIt = 0;
    for (int n = 0; n < 40; ++n) {
        Client ruler(realm, "device-of-a-new-ruler-" + std::to_string(100 + n));
        ruler.logIn();
        City& city = ruler.city();
        city.buildings.push_back(Building{.id = city.nextBuildingId++, .type = 18, .level = 1, .x = 20, .y = 20});
        ASSERT_EQ(ruler.send("country.info.guild", {Long(ruler.kingdomId), Long(kNoAlliance)}).error(), 0);
        for (const Mail& mail : ruler.kingdom().mail)
            if (const Alliance* host = invitingAlliance(realm.world, ruler.kingdom(), mail)) {
                ++invited;
                intoIt += host->id == handed.alliance ? 1 : 0;
            }
    }
    EXPECT_EQ(invited, 40);
    EXPECT_EQ(intoIt, 0) << "of " << invited << " invited";
}

// One account founded, took in the three rivals who applied, handed the alliance to one of them, left and founded
// again: five foundings locked every one of the zone's fourteen unallied rivals away, and another player's new
// alliance heard from none. The hand-over is refused, so the founder keeps its alliance and the rivals in it.
TEST_F(AllianceLife, NoFounderLocksTheZonesRivalsAway) {
    const auto unallied = [&] {
        return std::ranges::count_if(realm.world.rivals, [&](const Kingdom& rival) {
            return rival.zone == player.kingdom().zone && !allianceOf(realm.world, rival.id);
        });
    };
    const auto before = unallied();
    ASSERT_GE(before, 12);
    HandedToARival handed(realm, player);
    int foundings = 0;
    for (int n = 0; n < 5; ++n) {
        if (handed.found("Lantern Watch " + std::to_string(n)) != 0)
            continue;
        ++foundings;
        if (handed.rivals.empty())
            continue; // none stands alone any more
        EXPECT_EQ(handed.handOver(), kGeneralError);
        EXPECT_NE(handed.send("guild.leave", {Long(handed.alliance)}).error(), 0) << "its leader leaves last";
    }
    EXPECT_EQ(foundings, 1);
    EXPECT_EQ(unallied(), before - 3) << "one alliance's worth";

    Client other(realm, "device-of-another-founder");
    other.logIn();
    const HandedToARival heard(realm, other, "Other Watch");
    EXPECT_EQ(heard.rivals.size(), 3U) << "another's new alliance hears from the rivals";
}

// A realm of many players draws a new key at each start. What a rival answered a player is kept: a rival who declined
// a founder's invitation declines it again after a restart, and a rivals' alliance answers an application again as it
// did, or a player turned down would only have to wait for a restart to be taken.
TEST(AllianceTime, TheRivalsAnswerAfterARestartAsTheyDidBefore) {
    const ScratchFile file("alliance-answers");
    Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.saveFile = file;
    struct Answers {
        std::vector<Id> came;
        bool taken = false;
        std::string letter;
        bool operator==(const Answers&) const = default;
    };
    const auto ask = [&](Realm& realm) {
        Client founder(realm, "device-of-the-founder-0001");
        Client applicant(realm, "device-of-the-applicant-02");
        founder.logIn();
        applicant.logIn();
        Answers answers;
        const Id choosy = std::ranges::find(realm.world.allianceBook.alliances, false, &Alliance::admitsFreely)->id;
        EXPECT_EQ(applicant.send("guild.apply", {Long(applicant.kingdomId), Long(choosy)}).error(), 0);
        now += 3600;
        applicant.send("country.info.guild", {Long(applicant.kingdomId), Long(kNoAlliance)});
        answers.taken = allianceIdOf(realm.world, applicant.kingdomId) == choosy;
        answers.letter = applicant.kingdom().mail.back().title;
        if (answers.taken) {
            EXPECT_EQ(applicant.send("guild.leave", {Long(applicant.kingdomId), Long(choosy)}).error(), 0);
            now += Time{realm.tables.setting(setting::RejoinWaitHours)} * 3600;
        }

        // A new alliance each time, which the founder leaves alone, and so ends.
        InvitingRivals rivals(now, realm, founder);
        const Id alliance = rivals.found("Lantern Watch");
        answers.came = rivals.inviteAll(founder, alliance);
        for (const Id rival : answers.came)
            EXPECT_EQ(founder.send("guild.admin.expel", {Long(founder.kingdomId), Long(alliance), Long(rival)}).error(),
                      0);
        EXPECT_EQ(founder.send("guild.leave", {Long(founder.kingdomId), Long(alliance)}).error(), 0);
        return answers;
    };
    std::optional<Realm> realm(std::in_place, options);
    const Answers before = ask(*realm);
    ASSERT_FALSE(before.came.empty());
    realm.reset();
    options.drawKey = *options.drawKey + 1;
    realm.emplace(options);
    EXPECT_TRUE(ask(*realm) == before);
}

// The rivals' other calls on the players came from the world's seed as well: the hours of their comings and goings at
// a player's alliance (by its typed name), which of their alliances invites a ruler who stands alone (by the ruler's
// id) and how they answer an application. In worlds of one seed, two keys bring other calls.
TEST(AllianceTime, TheWorldsSeedForetellsNoneOfTheRivalsCalls) {
    Time now = 1'800'000'000;
    constexpr int kRulers = 8;
    const auto rulers = [&](Realm& realm) {
        std::vector<std::unique_ptr<Client>> clients;
        for (int n = 0; n < kRulers; ++n) {
            clients.push_back(std::make_unique<Client>(realm, "device-of-a-ruler-" + std::to_string(1000 + n)));
            clients.back()->logIn();
        }
        return clients;
    };
    const auto hours = [&](Realm& realm) {
        Client player(realm);
        player.logIn();
        Alliance& mine = realm.world.allianceBook.alliances.emplace_back(Alliance{
            .id = realm.world.newId(), .zone = 1, .name = "Our Own", .leader = player.kingdomId, .founded = now});
        mine.members.push_back({.kingdom = player.kingdomId, .manager = true, .joined = now});
        for (const Kingdom& rival : realm.world.rivals)
            if (!allianceOf(realm.world, rival.id) && mine.members.size() < 4)
                mine.members.push_back({.kingdom = rival.id, .joined = now});
        const Id id = mine.id;
        passAllianceTime(realm.place(), id, now);
        passAllianceTime(realm.place(), id, now + 48 * kHour);
        std::vector<Id> calls;
        for (const AllianceMember& member : findAlliance(realm.world, id)->members)
            calls.push_back(member.kingdom);
        for (const AllianceCall& call : findAlliance(realm.world, id)->applicants)
            calls.push_back(call.kingdom);
        return calls;
    };
    const auto hosts = [&](Realm& realm) {
        std::vector<Id> hosts;
        for (const auto& ruler : rulers(realm)) {
            City& city = ruler->city();
            city.buildings.push_back(Building{.id = city.nextBuildingId++, .type = 18, .level = 1, .x = 20, .y = 20});
            ruler->send("country.info.guild", {Long(ruler->kingdomId), Long(kNoAlliance)});
            hosts.push_back(std::stoll(*ruler->kingdom().mail.back().text));
        }
        return hosts;
    };
    const auto answers = [&](Realm& realm) {
        const Id choosy = std::ranges::find(realm.world.allianceBook.alliances, false, &Alliance::admitsFreely)->id;
        const auto applicants = rulers(realm);
        for (const auto& ruler : applicants)
            EXPECT_EQ(ruler->send("guild.apply", {Long(ruler->kingdomId), Long(choosy)}).error(), 0);
        now += kHour;
        std::vector<Id> taken;
        for (const auto& ruler : applicants) {
            ruler->send("country.info.guild", {Long(ruler->kingdomId), Long(kNoAlliance)});
            taken.push_back(allianceIdOf(realm.world, ruler->kingdomId));
        }
        return taken;
    };
    const struct {
        const char* calls;
        std::function<std::vector<Id>(Realm&)> play;
    } cases[] = {{"the hours at a player's alliance", hours},
                 {"the rivals' alliances that invite", hosts},
                 {"the answers to applications", answers}};
    for (const auto& [calls, play] : cases) {
        const auto playWith = [&](std::uint64_t key) {
            Options options = realmOptionsAt(now);
            options.drawKey = key;
            Realm realm(options);
            return play(realm);
        };
        EXPECT_NE(playWith(1), playWith(2)) << calls;
    }
}

// Hour by hour rivals apply to a player's alliance and its rival members leave, the same for one seed, and never
// more than the waiting list holds.
TEST_F(AllianceLife, RivalsComeAndGoFromAPlayersAlliance) {
    Alliance& mine = realm.world.allianceBook.alliances.emplace_back(
        Alliance{.id = realm.world.newId(), .zone = 1, .name = "Our Own", .leader = player.kingdomId, .founded = now});
    mine.members.push_back({.kingdom = player.kingdomId, .manager = true, .joined = now});
    std::vector<Id> rivals;
    for (const Kingdom& rival : realm.world.rivals)
        if (!allianceOf(realm.world, rival.id) && rivals.size() < 3)
            rivals.push_back(rival.id);
    for (const Id rival : rivals)
        mine.members.push_back({.kingdom = rival, .joined = now});
    const Id id = mine.id;
    const auto snapshot = [&] { return *findAlliance(realm.world, id); };
    passAllianceTime(realm.place(), id, now);
    EXPECT_TRUE(snapshot().applicants.empty()) << "the hours count from now";

    now += 48 * kHour;
    passAllianceTime(realm.place(), id, now);
    const Alliance after = snapshot();
    EXPECT_LT(after.members.size(), 1 + rivals.size()) << "some left";
    EXPECT_EQ(after.members.front().kingdom, player.kingdomId) << "never the leader";
    EXPECT_FALSE(after.applicants.empty()) << "some applied";
    EXPECT_LE(std::ssize(after.applicants), realm.tables.setting(72));
    for (const AllianceCall& call : after.applicants)
        EXPECT_TRUE(isRival(realm.world, call.kingdom));

    passAllianceTime(realm.place(), id, now);
    EXPECT_TRUE(snapshot() == after) << "the hours gone by count once";
}

// A ruler in a realm of its own, whose clock the test moves.
struct OwnRealm {
    explicit OwnRealm(bool sharedByMany = false, const std::filesystem::path& saveFile = {}) {
        Options options = realmOptionsAt(now);
        options.saveFile = saveFile;
        // As orrimund-realm keeps its world: a commit looks only at what the command reached.
        options.lookAtEverything = !sharedByMany;
        realm = std::make_unique<Realm>(options);
        player = std::make_unique<Client>(*realm);
        player->logIn();
    }
    Reply send(std::string_view command, const SFSArray& rest = {}) {
        SFSArray body{Long(player->kingdomId)};
        for (const SFSDataWrapper& value : rest)
            body.add(value);
        return player->send(command, body);
    }
    Id found(std::string_view name) {
        const Reply founded = send("guild.create", {Utf(name), Utf("")});
        EXPECT_EQ(founded.error(), 0);
        return founded.body().getRow(0).getLong(0);
    }
    const Alliance& alliance(Id id) { return *findAlliance(std::as_const(realm->world), id); }

    Time now = 1'800'000'000;
    std::unique_ptr<Realm> realm;
    std::unique_ptr<Client> player;
};

// The rivals' answer to an application comes at its own time, whether the ruler opens the alliance screens or not, and
// the same however often the realm is asked meanwhile.
TEST(AllianceTime, AnApplicationIsAnsweredOnTheRealmsClock) {
    struct Outcome {
        std::size_t letters = 0;
        std::string title;
        std::string time;
        Id alliance = kNoAlliance;
        bool operator==(const Outcome&) const = default;
    };
    const auto play = [](bool asksEveryMinute) {
        OwnRealm own;
        const Id choosy =
            std::ranges::find(own.realm->world.allianceBook.alliances, false, &Alliance::admitsFreely)->id;
        EXPECT_EQ(own.send("guild.apply", {Long(choosy)}).error(), 0);
        const std::size_t before = own.player->kingdom().mail.size();
        for (int minute = 0; minute < 15; ++minute) {
            own.now += 60;
            if (asksEveryMinute)
                own.send("country.info.refresh");
        }
        own.send("mail.list", {Int(1), Int(50), Int(1)});
        const Kingdom& kingdom = own.player->kingdom();
        Outcome outcome{.letters = kingdom.mail.size() - before,
                        .alliance = allianceIdOf(own.realm->world, kingdom.id)};
        if (outcome.letters > 0)
            outcome.title = kingdom.mail.back().title, outcome.time = kingdom.mail.back().time;
        return outcome;
    };
    const Outcome often = play(true);
    EXPECT_EQ(often.letters, 1u) << "answered without a look at the alliance screens";
    EXPECT_EQ(play(false), often);
}

// Rivals come to a player's alliance hour by hour from its founding, the same whether the realm is asked every few
// minutes or once after hours.
TEST(AllianceTime, RivalsComeToAPlayersAllianceFromItsFounding) {
    const auto play = [](bool asksOften) {
        OwnRealm own;
        const Id id = own.found("Our Own");
        for (int step = 0; step < 6 * 6; ++step) {
            own.now += 600;
            if (asksOften)
                own.send("country.info.refresh");
        }
        EXPECT_EQ(own.send("guild.info.member", {Long(id)}).error(), 0);
        return own.alliance(id);
    };
    const Alliance often = play(true);
    EXPECT_FALSE(often.applicants.empty()) << "some applied";
    EXPECT_TRUE(play(false) == often);
}

// So many players' alliances, added from outside, each with two hours of rivals' comings and goings due at now; and how
// many of them the realm's clock has since passed those hours for.
struct DueAlliances {
    DueAlliances(Realm& realm, int count, Time now) : realm(realm), due(now) {
        constexpr Id kFirstLeader = 900'000; // kingdoms that are not in the world: no rival, so a player's
        for (int number = 0; number < count; ++number) {
            const Id leader = kFirstLeader + number;
            ids.push_back(realm.world.newId());
            realm.world.allianceBook.alliances.push_back({.id = ids.back(),
                                                          .zone = 1,
                                                          .name = "Due " + std::to_string(number),
                                                          .leader = leader,
                                                          .founded = now - 2 * kHour,
                                                          .members = {{.kingdom = leader, .manager = true}},
                                                          .stirredUntil = now - 2 * kHour});
        }
    }
    std::size_t passed() const {
        return static_cast<std::size_t>(std::ranges::count_if(ids, [&](Id id) {
            const Alliance* alliance = findAlliance(std::as_const(realm.world), id);
            return alliance && alliance->stirredUntil == due;
        }));
    }

    Realm& realm;
    Time due = 0;
    std::vector<Id> ids;
};

// However long the realm was left alone, a command passes the time of a share of the alliances, as a command each
// second does; the round goes on with the commands that follow, which pass every alliance's within the minute.
TEST(AllianceTime, AfterAQuietMinuteACommandPassesItsShareOfTheAlliances) {
    OwnRealm own(true);
    const DueAlliances added(*own.realm, 600, own.now);
    own.now += 61;
    ASSERT_EQ(own.send("country.info.refresh").error(), 0);
    EXPECT_GT(added.passed(), 0u);
    EXPECT_LT(added.passed(), added.ids.size() / 10) << "a share, not all that the quiet minute left";
    for (int second = 0; second < 60; ++second) {
        own.now += 1;
        own.send("country.info.refresh");
    }
    EXPECT_EQ(added.passed(), added.ids.size()) << "the round went on";
}

// The clock's round goes on after a restart from the alliance it had come to, so that a realm started again and again
// still comes to every alliance.
// The same as orrimund-realm serves it, where the clock's round passes the alliances' time between the commands and
// each commit writes what it reached: the alliance that ends as its rival leader leaves last is gone from the store
// with its chat room, and does not come back at a restart.
TEST(AllianceTime, AnAllianceThatEndsAsItsRivalLeaderLeavesIsKeptEnded) {
    const ScratchFile file("rival-led-alliance");
    Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.saveFile = file;
    Id ended = kNoAlliance;
    {
        Realm older(options);
        Client founder(older);
        founder.logIn();
        HandedToARival left(older, founder, "Lantern Hold");
        ASSERT_EQ(left.rivals.size(), 3U);
        ended = left.alliance;
        left.ledByARivalAsAnOlderSaveKeptIt();
        std::erase_if(findAlliance(older.world, ended)->members,
                      [&](const AllianceMember& member) { return member.kingdom == founder.kingdomId; });
        older.world.chat.alliances.push_back({.owner = ended, .posts = {{.id = 1, .kingdom = left.rivals.front()}}});
        ASSERT_EQ(founder.send("country.info.refresh", {Long(founder.kingdomId)}).error(), 0);
    }
    options.lookAtEverything = false;
    {
        Realm served(options);
        Client founder(served);
        founder.logIn();
        for (int hour = 0; hour < 14 * 24 && findAlliance(std::as_const(served.world), ended); ++hour) {
            now += kHour;
            founder.send("country.info.refresh", {Long(founder.kingdomId)});
        }
        ASSERT_EQ(findAlliance(std::as_const(served.world), ended), nullptr);
        const std::optional<World> stored = Store::read(file);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(findAlliance(*stored, ended), nullptr);
        EXPECT_EQ(std::ranges::count(stored->chat.alliances, ended, &ChatRoom::owner), 0);
        EXPECT_TRUE(stored->allianceBook.alliances == served.world.allianceBook.alliances);
    }
    const Realm again(options);
    EXPECT_EQ(findAlliance(again.world, ended), nullptr);
}

// Before the founder was noted, an alliance told its kind by its id; and before new ids passed the seeded world's by,
// a founding could take one among the seeded alliances' ids. Such a players' alliance in an older save ran by the
// rivals' rules: the realm itself answered whoever applied, in its leader's name, and no rival came to it. One that a
// player leads, and that no rival ever led, is a players' alliance.
TEST(AllianceTime, AnOlderAllianceOfASeededIdLedByAPlayerIsAPlayersAlliance) {
    const ScratchFile file("older-founded-alliance");
    Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.saveFile = file;
    constexpr Id kFoundedAmongTheSeeded = kFirstSeededAllianceId + 500;
    ASSERT_TRUE(isSeededAllianceId(kFoundedAmongTheSeeded));
    Id leader = 0;
    {
        Realm older(options);
        Client founder(older);
        founder.logIn();
        leader = founder.kingdomId;
        older.world.allianceBook.alliances.push_back({.id = kFoundedAmongTheSeeded,
                                                      .zone = founder.kingdom().zone,
                                                      .name = "Old Lanterns",
                                                      .leader = leader,
                                                      .founded = now,
                                                      .members = {{.kingdom = leader, .manager = true}}});
        ASSERT_EQ(founder.send("country.info.refresh", {Long(leader)}).error(), 0);
    }
    Realm realm(options);
    const Alliance* alliance = findAlliance(std::as_const(realm.world), kFoundedAmongTheSeeded);
    ASSERT_NE(alliance, nullptr);
    EXPECT_TRUE(isPlayersAlliance(*alliance));
    Client applicant(realm, "device-of-an-applicant");
    applicant.logIn();
    ASSERT_EQ(applicant.send("guild.apply", {Long(applicant.kingdomId), Long(kFoundedAmongTheSeeded)}).error(), 0);
    const std::size_t letters = applicant.kingdom().mail.size();
    now += 2 * kHour;
    ASSERT_EQ(applicant.send("country.info.guild", {Long(applicant.kingdomId), Long(kNoAlliance)}).error(), 0);
    EXPECT_EQ(allianceIdOf(realm.world, applicant.kingdomId), kNoAlliance) << "only its leader takes one in";
    EXPECT_EQ(applicant.kingdom().mail.size(), letters) << "nor answers in the leader's name";
    EXPECT_EQ(waitingListsOf(realm.world, applicant.kingdomId), 1);
}

TEST(AllianceTime, TheClocksRoundGoesOnAfterARestart) {
    const ScratchFile file("alliance-round");
    Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.saveFile = file;
    options.lookAtEverything = false;
    constexpr int kSeconds = 20;
    const auto playFor = [&](Realm& realm) {
        Client player(realm);
        player.logIn();
        for (int second = 0; second < kSeconds; ++second) {
            now += 1;
            player.send("country.info.refresh", {Long(player.kingdomId)});
        }
    };
    const Time due = now;
    std::size_t first = 0;
    std::vector<Id> ids;
    {
        Realm realm(options);
        const DueAlliances added(realm, 600, now);
        ids = added.ids;
        playFor(realm);
        first = added.passed();
    }
    Realm again(options);
    DueAlliances seen(again, 0, due);
    seen.ids = ids;
    ASSERT_GT(first, 0u);
    ASSERT_EQ(seen.passed(), first) << "as saved";
    playFor(again);
    EXPECT_GT(seen.passed(), first * 3 / 2) << "the second start went on where the first stood, not at the head";
}

// Who left an alliance was kept in the world's own row, and went when that row was damaged; each kingdom keeps it in
// its own now. A save from before holds them in the world's row: they go to the kingdoms, and the row keeps none.
TEST(AllianceTime, WhoLeftInAnOlderSaveGoesToTheKingdoms) {
    const ScratchFile file("alliance-leavings");
    Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.saveFile = file;
    Id ruler = 0;
    Time wait = 0;
    {
        Realm realm(options);
        wait = Time{realm.tables.setting(setting::RejoinWaitHours)} * kHour;
        Client player(realm);
        player.logIn();
        ruler = player.kingdomId;
        constexpr Id kGone = 900'000; // no kingdom bears it
        realm.world.allianceBook.leavings = {{.kingdom = kGone, .at = now}, {.kingdom = ruler, .at = now}};
        ASSERT_EQ(player.send("country.info.refresh", {Long(ruler)}).error(), 0);
    }
    now += wait - 1;
    Realm again(options);
    EXPECT_TRUE(again.world.allianceBook.leavings.empty());
    Client player(again);
    player.logIn();
    const Id choosy = std::ranges::find(again.world.allianceBook.alliances, false, &Alliance::admitsFreely)->id;
    EXPECT_EQ(player.send("guild.apply", {Long(ruler), Long(choosy)}).error(), kGeneralError) << "it waits";
    ++now;
    EXPECT_EQ(player.send("guild.apply", {Long(ruler), Long(choosy)}).error(), 0) << "and then no more";
}

// Where the realm is served to many, the first command of a second carries neither the alliances' share of their time
// nor the store's look at its share of the records: both are done after it, between commands, a bounded step at a
// time, and within the minute of commands every alliance has caught up and every record been looked at. A realm that
// no command reaches is left nothing to do.
TEST(AllianceTime, TheSecondsShareIsDoneBetweenCommandsInBoundedSteps) {
    const ScratchFile file("time-between-commands");
    Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.saveFile = file;
    options.lookAtEverything = false;
    options.timePassesBetweenCommands = true;
    Realm realm(options);
    Client player(realm);
    player.logIn();
    const DueAlliances added(realm, 600, now);
    // A change that no command shows the store, to a rival that the first share looks at.
    realm.world.rivals.front().name = "Unshown";
    const auto kept = [&] { return Store::read(file)->rivals.front().name == "Unshown"; };
    const auto refresh = [&] { return player.send("country.info.refresh", {Long(player.kingdomId)}).error(); };
    const auto passTheTime = [&] {
        int steps = 0;
        std::size_t mostInAStep = 0;
        for (bool more = true; more; ++steps) {
            const std::size_t before = added.passed();
            more = realm.passTime();
            mostInAStep = std::max(mostInAStep, added.passed() - before);
        }
        return std::pair(steps, mostInAStep);
    };

    now += 1;
    ASSERT_EQ(refresh(), 0);
    EXPECT_EQ(added.passed(), 0u) << "the command carried no alliance's time";
    EXPECT_FALSE(kept()) << "nor the store's look";
    const auto [steps, mostInAStep] = passTheTime();
    EXPECT_GT(added.passed(), 0u);
    EXPECT_LT(added.passed(), added.ids.size() / 10) << "a second's share";
    EXPECT_GT(steps, 4);
    EXPECT_LT(mostInAStep, added.passed()) << "in steps of a part of it";
    EXPECT_TRUE(kept());
    // What the steps wrote of the alliances is ranked and indexed already: the next command looks up as it stands.
    EXPECT_EQ(realm.world.rankings.alliancesRankedAt, realm.world.rankings.changes);
    EXPECT_FALSE(realm.world.allianceIndex.changedAll);
    EXPECT_TRUE(realm.world.allianceIndex.changed.empty()) << realm.world.allianceIndex.changed.size() << " unindexed";

    int mostSteps = steps;
    for (int second = 0; second < 60; ++second) {
        now += 1;
        ASSERT_EQ(refresh(), 0);
        mostSteps = std::max(mostSteps, passTheTime().first);
    }
    EXPECT_EQ(added.passed(), added.ids.size()) << "the round went on";

    now += 3600;
    EXPECT_FALSE(realm.passTime()) << "no command came";
    ASSERT_EQ(refresh(), 0);
    const std::size_t before = added.passed();
    EXPECT_LE(passTheTime().first, 2 * mostSteps) << "a quiet hour leaves the next command's second no more to do";
    EXPECT_LT(before - added.passed(), added.ids.size() / 10) << "a second's share passed on to the hour";
}

// Each kingdom's alliance, the waiting lists it stands on and the alliances that invite it are found as a walk through
// every alliance would find them, whether it applied, was invited, joined, was moved from outside, left, or a refused
// command gave its alliance back.
TEST(AllianceTime, EachKingdomsAllianceIsFoundAsAWalkFindsIt) {
    OwnRealm own(false, freshTestFolder() / "realm.db");
    const auto expectAsWalked = [&](const char* when) {
        // As the next command finds them, from the index alone: what the last one reached is behind it.
        own.realm->world.reached = {};
        const World& world = own.realm->world;
        std::vector<Id> kingdoms{own.player->kingdomId};
        for (const Kingdom& rival : world.rivals)
            kingdoms.push_back(rival.id);
        const auto expectListsAsWalked = [&](Id kingdom, const char* lists, std::vector<AllianceCall> Alliance::*list,
                                             const std::vector<const Alliance*>& found) {
            std::set<const Alliance*> walked;
            for (const Alliance& alliance : world.allianceBook.alliances)
                if (findBy(alliance.*list, &AllianceCall::kingdom, kingdom))
                    walked.insert(&alliance);
            EXPECT_EQ(std::set(found.begin(), found.end()), walked) << when << ", " << lists << ", kingdom " << kingdom;
            EXPECT_EQ(found.size(), walked.size()) << when << ", " << lists << ", kingdom " << kingdom;
        };
        for (const Id kingdom : kingdoms) {
            const auto walked = std::ranges::find_if(world.allianceBook.alliances, [&](const Alliance& alliance) {
                return memberOf(alliance, kingdom) != nullptr;
            });
            const Alliance* expected = walked == world.allianceBook.alliances.end() ? nullptr : &*walked;
            EXPECT_EQ(allianceOf(world, kingdom), expected) << when << ", kingdom " << kingdom;
            expectListsAsWalked(kingdom, "waiting lists", &Alliance::applicants, waitingListsHolding(world, kingdom));
            expectListsAsWalked(kingdom, "invitations", &Alliance::invitations, alliancesInviting(world, kingdom));
        }
    };
    expectAsWalked("as seeded");
    std::vector<Id> choosy;
    for (const Alliance& rivals : own.realm->world.allianceBook.alliances)
        if (!rivals.admitsFreely && choosy.size() < 2)
            choosy.push_back(rivals.id);
    for (const Id rivals : choosy)
        ASSERT_EQ(own.send("guild.apply", {Long(rivals)}).error(), 0);
    ASSERT_EQ(waitingListsOf(own.realm->world, own.player->kingdomId), 2);
    expectAsWalked("applied");

    City& city = own.player->city();
    city.buildings.push_back(Building{.id = city.nextBuildingId++, .type = 18, .level = 1, .x = 20, .y = 20});
    ASSERT_EQ(own.send("country.info.guild", {Long(-1)}).error(), 0);
    const std::vector<const Alliance*> inviting = alliancesInviting(own.realm->world, own.player->kingdomId);
    ASSERT_EQ(inviting.size(), 1U) << "the rivals invite a ruler with an office";
    const Id host = inviting.front()->id;
    expectAsWalked("invited by the rivals");
    {
        const FullDisk full;
        EXPECT_NE(own.send("guild.join", {Long(host)}).error(), 0);
    }
    expectAsWalked("a join given back");
    ASSERT_EQ(own.send("guild.join", {Long(host)}).error(), 0);
    expectAsWalked("joined");
    ASSERT_EQ(own.send("guild.leave", {Long(host)}).error(), 0);
    expectAsWalked("left the rivals");

    const Id ours = own.found("Our Own");
    expectAsWalked("founded");
    const auto unallied = std::ranges::find_if(own.realm->world.rivals, [&](const Kingdom& rival) {
        return allianceOf(std::as_const(own.realm->world), rival.id) == nullptr;
    });
    ASSERT_NE(unallied, own.realm->world.rivals.end());
    ASSERT_EQ(own.send("guild.admin.invite", {Long(ours), Long(unallied->id)}).error(), 0);
    expectAsWalked("invited a rival");
    // A rival moved from its seeded alliance into the player's, from outside, as a test may.
    Alliance& seeded = own.realm->world.allianceBook.alliances.front();
    const Id moved = seeded.members.back().kingdom;
    seeded.members.pop_back();
    findAlliance(own.realm->world, ours)->members.push_back({.kingdom = moved});
    own.send("country.info.refresh");
    expectAsWalked("moved from outside");
    EXPECT_NE(own.send("guild.create", {Utf("Our Own"), Utf("")}).error(), 0);
    expectAsWalked("a refused founding");
    ASSERT_EQ(own.send("guild.admin.expel", {Long(ours), Long(moved)}).error(), 0);
    expectAsWalked("expelled");
    ASSERT_EQ(own.send("guild.leave", {Long(ours)}).error(), 0);
    expectAsWalked("left, and the alliance ended");
}

// The alliance screens are read whenever a ruler opens them, so what they read is all that their commit looks at,
// however many alliances the world holds.
TEST(AllianceTime, TheAllianceScreensReachOnlyWhatTheyShow) {
    OwnRealm own(true);
    const Id id = own.found("Our Own");
    own.now += 2 * kHour;
    for (const std::string_view command : {"country.info.guild", "guild.info.member", "guild.info.apply"}) {
        own.now += 1;
        ASSERT_EQ(own.send(command, {Long(id)}).error(), 0) << command;
        const Reached& reached = own.realm->world.reached;
        EXPECT_FALSE(reached.allAlliances) << command;
        for (const Id alliance : reached.alliances)
            EXPECT_EQ(alliance, id) << command;
    }
}

// An alliance of another zone is none of the ruler's business: its member list shows no one, and its time is left to
// its own zone's round, whatever id the ruler sends.
TEST(AllianceTime, AnotherZonesAllianceShowsNoMembersAndKeepsItsTime) {
    Time now = 1'800'000'000;
    Options options = realmOptionsAt(now);
    options.lookAtEverything = false;
    options.timePassesBetweenCommands = true; // no other command passes the alliances' time
    options.zoneCount = 2;
    Realm realm(options);
    Client ruler{realm};
    ruler.logIn();
    Client far{realm, "device-far-0123456789"};
    far.logIn();
    far.session = {};
    const Reply entry = far.send("login.entry.j", far.entryBody(far.account, 7));
    ASSERT_EQ(far.send("zone.select", {Int(2)}).error(), 0);
    far.session = {ServerKind::Game};
    ASSERT_EQ(far.send("login.zone", {Utf(entry.body().getUtfString(0)), Short(-999), Short(-999), Byte(0)}).error(),
              0);
    const Id farKingdom = far.send("country.info.general", {Long(-1)}).body().getRow(0).getLong(0);
    ASSERT_EQ(findKingdom(std::as_const(realm.world), farKingdom)->zone, 2);
    findKingdom(realm.world, farKingdom)->cities.front().resources[resource::Gold] = realm.tables.setting(108);
    const Reply founded = far.send("guild.create", {Long(farKingdom), Utf("Far Shore"), Utf("")});
    ASSERT_EQ(founded.error(), 0);
    const Id theirs = founded.body().getRow(0).getLong(0);

    now += 5 * kHour;
    const Alliance before = *findAlliance(std::as_const(realm.world), theirs);
    const Reply members = ruler.send("guild.info.member", {Long(ruler.kingdomId), Long(theirs)});
    ASSERT_EQ(members.error(), 0);
    EXPECT_EQ(members.body().getRows(0).size(), 0);
    EXPECT_TRUE(*findAlliance(std::as_const(realm.world), theirs) == before) << "its time was passed";

    const Reply own = far.send("guild.info.member", {Long(farKingdom), Long(theirs)});
    ASSERT_EQ(own.error(), 0);
    EXPECT_EQ(own.body().getRows(0).size(), 1);
    EXPECT_GT(findAlliance(std::as_const(realm.world), theirs)->stirredUntil, before.stirredUntil)
        << "its own member's look passes its time";
}

// A help in an ally's city: once a building until its next collection, as often a day as the table lets, and paid.
TEST_F(AllianceLife, AnAllyHelpsAtAProductionBuildingAsOftenAsTheDayAllows) {
    Alliance& alliance = realm.world.allianceBook.alliances.front();
    alliance.members.push_back({.kingdom = player.kingdomId, .joined = now});
    const Id allyId = alliance.members.front().kingdom;
    // A refusal puts the world back as it was, so records are looked up again after one.
    const auto allyCity = [&]() -> City& { return findKingdom(realm.world, allyId)->cities.front(); };
    const Id cityId = allyCity().id;
    std::vector<int> producers;
    for (const Building& building : allyCity().buildings)
        if (!building.busy && produceOf(realm.tables, building, now).perSecond > 0)
            producers.push_back(building.id);
    const int perDay = realm.tables["R_AllyHelp"].records().front()["perDay"];
    ASSERT_GT(std::ssize(producers), perDay);
    send("country.info.general", {Long(-1)});
    const int gold = player.city().resources[0];

    const auto help = [&](int building) { return send("product.help2", {Long(allyId), Long(cityId), Int(building)}); };
    const Reply first = help(producers[0]);
    ASSERT_EQ(first.error(), 0);
    EXPECT_EQ(first.body().getRow(2).getInt(7), perDay - 1) << "helps left";
    EXPECT_EQ(player.city().resources[0], gold + first.body().getRow(0).getInt(2));
    EXPECT_EQ(findBy(allyCity().buildings, &Building::id, producers[0])->helper, player.kingdomId);
    EXPECT_EQ(help(producers[0]).error(), 1) << "already helped";
    for (int n = 1; n < perDay; ++n)
        ASSERT_EQ(help(producers[static_cast<std::size_t>(n)]).error(), 0);
    EXPECT_EQ(help(producers[static_cast<std::size_t>(perDay)]).error(), 3) << "none left today";

    now += 24 * kHour;
    EXPECT_EQ(help(producers[static_cast<std::size_t>(perDay)]).error(), 0) << "a new day";
    std::erase_if(realm.world.allianceBook.alliances.front().members,
                  [&](const AllianceMember& member) { return member.kingdom == player.kingdomId; });
    EXPECT_EQ(help(producers.back()).error(), 2) << "no longer allied";
}

// A city lists the dungeons its heroes have entered, with every stage's monsters.
TEST_F(AllianceLife, ACityKnowsTheDungeonsItHasEntered) {
    const Reply none = player.sendForCity("city.info.dungeon", {Int(0)});
    ASSERT_EQ(none.error(), 0);
    EXPECT_EQ(none.body().getRows(1).size(), 0);

    constexpr int kDungeon = 1;
    player.city().exploredDungeons.push_back(kDungeon);
    const Reply known = player.sendForCity("city.info.dungeon", {Int(0)});
    ASSERT_EQ(known.body().getRows(1).size(), 1);
    EXPECT_EQ(known.body().getRows(1)[0].getInt(0), kDungeon);
    const content::Record dungeon = realm.tables["B_DungeonType"].find(kDungeon);
    const Rows stages = known.body().getRows(2);
    ASSERT_EQ(stages.size(), std::min(10, static_cast<int>(dungeon["stages"])));
    EXPECT_EQ(stages[0].getUnsignedByte(3), dungeon["soldier1"]);
    EXPECT_EQ(stages[0].getInt(4), dungeon["min1"]) << "the first stage has the fewest";
    EXPECT_EQ(stages[stages.size() - 1].getInt(4), dungeon["max1"]) << "the last the most";
}

} // namespace
