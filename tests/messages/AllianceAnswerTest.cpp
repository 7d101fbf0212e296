// What the leaders' commands and the rankings do to the player's alliance. No scene runs.
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "model/alliance/OM_AllianceMember.h"
#include "tests/messages/MessageTest.h"
#include "tests/support/Tables.h"

namespace {

// The ally's and the stranger's ids don't fit in 32 bits, so an id cut short on its way would no
// longer match.
constexpr std::int64_t kAlliance = 70;
constexpr std::int64_t kAlly = 5'000'000'002;
constexpr std::int64_t kStranger = 5'000'000'009;

// A member's row as the answers carry it: alliance, country, name, then the owner and manager
// flags. The fixture's first list and the later answers share this layout.
SFSDataWrapper member(std::int64_t country, std::string_view name, bool owner, bool manager) {
    return SFSArray{Long(kAlliance), Long(country), Utf(name), Byte(owner), Byte(manager)};
}

// The row has no field for the player's own rights, nor the owner's id and name that end the
// detail in the fixture. What becomes of the rights therefore can't be read from the row itself.
SFSArray allianceRow(std::int64_t id, int members = 2) {
    return {Long(id), Utf("Wolves"), Utf("We howl"), Int(900), Int(0), Int(0), Utf(""), Int(members)};
}

// Each test starts with the player as owner and manager of an alliance of two, the other member
// being a plain ally. Tests send answers to commands and then look at the places where the
// alliance is kept: the country's own fields, the detail and the member list. These repeat one
// another, so a change has to reach all that it concerns.
class AllianceAnswerTest : public MessageTest {
protected:
    AllianceAnswerTest() {
        installShippedTables();
        enterCity();
        g_Country->setAllianceInfo(kAlliance, "Wolves", 900, true, true);
        g_Country->setAllianceDetail(SFSArray{Long(kAlliance), Utf("Wolves"), Utf(""), Int(900), Int(0), Int(0),
                                              Utf(""), Int(2), Long(kCountry), Utf("Kingdom")},
                                     true);
        g_Country->setAllianceMemberHeader(
            SFSArray{member(kCountry, "Kingdom", true, true), member(kAlly, "Ally", false, false)});
    }
    ~AllianceAnswerTest() override { host.takeAssertCount(); }

    // The echo names the player's country first and the member the command was about second. For
    // expelling, whose answer has an empty body, this is the sole sign of who has gone.
    static Reply about(std::int64_t memberId, int error = 0) {
        return {.echo = {Long(kCountry), Long(memberId)}, .error = error};
    }
    static const OM_AllianceMember* find(std::int64_t id) { return g_Country->getAllianceMember(id); }
};

TEST_F(AllianceAnswerTest, ExpellingTheSelfLeavesTheAlliance) {
    // Expelling the ally takes the row out and lowers the count from 2 to 1, while the player
    // stays in. The same command with the player's own id clears the alliance, leaving -1 as its
    // id.
    answer("guild.admin.expel", {}, about(kAlly));
    EXPECT_FALSE(find(kAlly));
    EXPECT_EQ(g_Country->allianceDetail->memberCount, 1);
    EXPECT_EQ(g_Country->allianceId, kAlliance);

    answer("guild.admin.expel", {}, about(kCountry));
    EXPECT_EQ(g_Country->allianceId, -1);
    EXPECT_FALSE(g_Country->allianceOwner);
}

TEST_F(AllianceAnswerTest, RanksFollowTheChangedMember) {
    // The ally's new rank must stay in the ally's row: the player's own manager flag changes only
    // when the echo names the player, as in the next answer.
    answer("guild.admin.manager", {member(kAlly, "Ally", false, true)}, about(kAlly));
    EXPECT_TRUE(find(kAlly)->manager);
    EXPECT_TRUE(g_Country->allianceManager);

    answer("guild.admin.manager", {member(kCountry, "Kingdom", true, false)}, about(kCountry));
    EXPECT_FALSE(g_Country->allianceManager);
    EXPECT_FALSE(g_Country->allianceDetail->manager);
    EXPECT_TRUE(g_Country->allianceOwner);

    // The answer brings just the new owner's row. The old owner's row must lose its flag all the
    // same, or the list would show two owners.
    answer("guild.admin.owner", {member(kAlly, "Ally", true, true)}, about(kAlly));
    EXPECT_FALSE(g_Country->allianceOwner);
    EXPECT_FALSE(find(kCountry)->owner);
    EXPECT_TRUE(find(kAlly)->owner);
    EXPECT_EQ(g_Country->allianceDetail->ownerId, kAlly);
    EXPECT_EQ(g_Country->allianceDetail->ownerName, "Ally");
}

// The screens ask only about members they list, but the list may have changed meanwhile.
TEST_F(AllianceAnswerTest, AMemberNoLongerListedChangesNothingElse) {
    // The stranger has no row to change or remove, so the count must stay at 2 and the player's
    // rights must not take on the stranger's.
    answer("guild.admin.manager", {member(kStranger, "Gone", false, true)}, about(kStranger));
    answer("guild.admin.expel", {}, about(kStranger));
    EXPECT_TRUE(g_Country->allianceManager);
    EXPECT_EQ(g_Country->allianceDetail->memberCount, 2);
    EXPECT_EQ(g_Country->allianceId, kAlliance);

    // With the player's row gone there is no old owner to find in the list, yet the player's own
    // flag and the detail's owner still have to change.
    g_Country->allianceMembers->deleteData(kCountry);
    answer("guild.admin.owner", {member(kAlly, "Ally", true, true)}, about(kAlly));
    EXPECT_FALSE(g_Country->allianceOwner);
    EXPECT_EQ(g_Country->allianceDetail->ownerId, kAlly);
}

TEST_F(AllianceAnswerTest, ApplicantsAreTakenWhereTheWaitingListAsks) {
    const SFSArray applicants{Nested(SFSArray{Long(kStranger), Utf("Hopeful")})};
    // The two answers are alike but for the Variant flag. Without it the applicants aren't stored
    // and the list stays null; with it the list holds the one applicant.
    answer("guild.admin.invite", {Nested(applicants)}, {.echo = {Long(kCountry), Utf("Hopeful")}});
    EXPECT_FALSE(g_Country->getApplicantList());
    answer("guild.admin.invite", {Nested(applicants)},
           {.echo = {Long(kCountry), Utf("Hopeful")}, .flags = MsgFlags::Variant});
    ASSERT_TRUE(g_Country->getApplicantList());
    EXPECT_EQ(g_Country->getApplicantList()->count(), 1);

    // Someone else has dealt with the applicant: the list that comes back holds all the same.
    answer("guild.admin.reject", {Nested({})}, {.echo = {Long(kCountry)}, .error = 3});
    EXPECT_EQ(g_Country->getApplicantList()->count(), 0);
}

TEST_F(AllianceAnswerTest, AnAnswerForAnotherCountryIsIgnored) {
    // The member echoed here is the player, so if the country in front of it went unchecked, this
    // answer would take the player out of the alliance.
    answer("guild.admin.expel", {}, {.echo = {Long(kStranger), Long(kCountry)}});
    answer("guild.admin.desc", {Nested(allianceRow(kAlliance))}, {.echo = {Long(kStranger)}});
    EXPECT_EQ(g_Country->allianceId, kAlliance);
    EXPECT_EQ(g_Country->allianceDetail->description, "");

    // The same row with the player's country in the echo does change the description, which shows
    // that the echo, not the row, held it back before.
    answer("guild.admin.desc", {Nested(allianceRow(kAlliance))}, {.echo = {Long(kCountry)}});
    EXPECT_EQ(g_Country->allianceDetail->description, "We howl");
}

// A kingdom taken into an alliance learns it from its membership, which names no alliance: the name comes from the
// alliance's detail in the same answer, so that the alliance's chat and panels can show it.
TEST_F(AllianceAnswerTest, ANewMembershipTakesItsAlliancesNameFromTheDetail) {
    // The fixture's alliance is cleared first, so that its name can't be mistaken for one learned
    // from the answer.
    g_Country->cleanAllianceID();
    constexpr std::int64_t kNew = 71;
    answer("country.info.guild",
           {Nested(SFSArray{Long(kNew), Long(kCountry), Byte(0), Byte(0), Utf("")}),
            Nested(SFSArray{Long(kNew), Utf("Amber Oath"), Utf(""), Int(900), Int(0), Int(0), Utf(""), Int(3),
                            Long(kAlly), Utf("Ally")})},
           {.echo = {Long(kCountry)}});
    EXPECT_EQ(g_Country->allianceId, kNew);
    EXPECT_EQ(g_Country->allianceName, "Amber Oath");
    EXPECT_FALSE(g_Country->allianceManager);
}

// The boxes already given come with three answers. Whatever number they carry, it is a count: the office's boxes
// less none of them, or less all of them, and never an int that overflows.
TEST_F(AllianceAnswerTest, TheBoxesGivenAreACountWhateverTheAnswerSays) {
    g_Country->setAllinaceOfficeLevel(1);
    g_Country->setSentTrapCount(0);
    const int boxes = g_Country->getProvidableTrapCount();
    // With no boxes to give, the expected values below would all be 0 and could not tell none
    // given from all given.
    ASSERT_GT(boxes, 0);
    const struct {
        std::string_view command;
        // The index in the answer's body where the command carries its count of boxes given.
        int sentAt;
        Reply reply;
    } answers[] = {
        {"trap.give", 2, {}},
        {"country.info.trap", 2, {.echo = {Long(kCountry)}, .flags = MsgFlags::Silent}},
        {"guild.info.member2", 5, {.echo = {Long(kCountry), Long(kAlly)}}},
    };
    for (const auto& [command, sentAt, reply] : answers)
        for (const auto& [sent, left] : {std::pair{INT32_MIN, boxes}, {-1, boxes}, {INT32_MAX, 0}}) {
            SFSArray body;
            // Nulls fill the body up to the count's place. For sentAt 5 they take indexes 0 to 4,
            // the 1 replaces the null at index 1, and the count lands at index 5. The smallest
            // sentAt is 2, so index 1 is there to be set.
            while (body.size() < sentAt)
                body.addNull();
            body.set(1, Int(1));
            body.addInt(sent);
            answer(command, body, reply);
            EXPECT_EQ(g_Country->getProvidableTrapCount(), left) << command << " with " << sent << " sent";
        }
}

TEST_F(AllianceAnswerTest, TheRankingKeepsTheRightsInTheSameAlliance) {
    // The ranked list stays the same in each call; what varies is the player's own alliance row,
    // sent third, and the country echoed.
    const auto ranking = [](SFSDataWrapper own, std::int64_t country = kCountry) {
        answer("rank.guild", {SFSArray{Nested(allianceRow(kAlliance))}, Int(1), own, Utf("20270101000000")},
               {.echo = {Long(country), Int(1)}});
    };
    // The row names the alliance the player is already in, so the rights given by the fixture
    // stay.
    ranking(allianceRow(kAlliance));
    EXPECT_TRUE(g_Country->allianceManager);
    EXPECT_TRUE(g_Country->allianceOwner);
    EXPECT_EQ(g_Country->alliancePoints, 900);

    // The stranger's id serves as another alliance's id here. The echo names another country as
    // well, so the row is ignored.
    ranking(allianceRow(kStranger), kStranger);
    EXPECT_EQ(g_Country->allianceId, kAlliance);

    // Now the echo is the player's own, and the row moves the player to another alliance. Rights
    // held in the old one must not carry over.
    ranking(allianceRow(kStranger));
    EXPECT_EQ(g_Country->allianceId, kStranger);
    EXPECT_FALSE(g_Country->allianceManager);
    EXPECT_FALSE(g_Country->allianceOwner);

    // A null in place of the row means that the player has no alliance, so the id goes back to -1
    // and the rank to 0.
    ranking(Null());
    EXPECT_EQ(g_Country->allianceId, -1);
    EXPECT_EQ(g_Country->allianceRank, 0);
}

} // namespace
