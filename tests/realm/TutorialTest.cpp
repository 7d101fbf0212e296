/*
 * Plays a client against an in-process realm and checks how the first tutorial and the chapters
 * after it are opened, moved on and ended. Requests go out through the client, and their effect is
 * read back both from reply rows and from the kingdom and city records the realm holds. The end of
 * the first tutorial opens chapter 8100, step requests then move a chapter or close it with -1,
 * and later chapters begin only after 8100 is closed. The tests lean on that order, so most start
 * by ending the tutorial or closing the first chapter.
 */
#include "realm/Call.h"
#include "tests/realm/Client.h"

namespace {

using namespace realm;

constexpr int kTutorialFinishedColumn = 18;
constexpr int kFirstChapter = 8100;
constexpr const char* kDevice = "device-0123456789";

// Each test gets its own realm, and its player is logged in before the test body runs. The
// tutorial is still to be played at that point.
struct RealmTutorials : testing::Test {
    RealmTutorials() { player.logIn(); }

    // Static because it runs while the realm member is being initialised, before the fixture is
    // complete. The shared options start a kingdom past the tutorial, as the last test shows, so
    // the flag has to be turned off here.
    static Options newPlayers() {
        Options options = realmOptions();
        options.skipFirstTutorial = false;
        return options;
    }

    // The body the realm accepts. The positions matter: the test of wrong values replaces elements
    // 0 to 6 by index, so a change of order here must be made there too. The last two, 8100 and 1,
    // are the pair that then shows up as the opened chapter.
    SFSArray tutorialEnd() const {
        return {Long(player.kingdomId),
                Utf(player.account),
                Int(player.session.zone),
                Byte(2),
                Utf(kDevice),
                Int(kFirstChapter),
                Int(1)};
    }
    // A reached value of -1 closes the chapter, a positive one is the step it has come to.
    Reply step(int chapter, int reached) {
        return player.send("new.tuto.step", {Long(player.kingdomId), Int(chapter), Int(reached)});
    }
    // Gives (chapter, step) pairs in the order of the reply, which the tests compare as well. The
    // error check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    std::vector<std::pair<int, int>> chapters() {
        const Reply reply = player.send("country.info.tuto", {Long(player.kingdomId)});
        EXPECT_EQ(reply.error(), 0);
        std::vector<std::pair<int, int>> rows;
        for (Row row : reply.body().getRows(0))
            rows.emplace_back(row.getInt(0), row.getInt(1));
        return rows;
    }
    int finishedColumn() {
        return player.send("country.info.general", {Long(-1)}).body().getRow(0).getInt(kTutorialFinishedColumn);
    }

    // Must stay declared before the client, which is constructed from it; members are initialised
    // in declaration order.
    Realm realm{newPlayers()};
    Client player{realm};
};

TEST_F(RealmTutorials, ANewKingdomPlaysTheFirstTutorialAndItsEndOpensTheFirstChapter) {
    // Looks the city up anew at each call, so the same lambda serves before and after the tutorial
    // ends.
    const auto barracks = [&] {
        std::vector<std::pair<int, int>> found;
        for (const Building& building : player.city().buildings)
            if (building.type == 9)
                found.emplace_back(building.x, building.y);
        return found;
    };
    // Counts type 47 buildings with x and y from 26 to 30, the 25 squares that start at the
    // barrack's corner (26, 26). One at x = 31 is outside.
    const auto pathsUnderTheBarrack = [&] {
        return std::ranges::count_if(player.city().buildings, [](const Building& building) {
            return building.type == 47 && building.x >= 26 && building.x < 31 && building.y >= 26 && building.y < 31;
        });
    };
    EXPECT_TRUE(barracks().empty()) << "the tutorial builds it";
    EXPECT_TRUE(player.city().heroes.empty()) << "and hires the first hero";
    EXPECT_TRUE(player.city().equipment.empty());
    EXPECT_EQ(finishedColumn(), 0);
    EXPECT_TRUE(chapters().empty());
    EXPECT_NE(step(kFirstChapter, 2).error(), 0) << "no chapter goes on before the first tutorial is over";

    const Reply end = player.send("country.tuto.end", tutorialEnd());
    ASSERT_EQ(end.error(), 0);
    EXPECT_EQ(end.body().getRow(0).getInt(kTutorialFinishedColumn), 1) << "the answer is the kingdom as it begins";
    EXPECT_EQ(end.body().getRows(1).size(), player.kingdom().cities.size());
    EXPECT_EQ(finishedColumn(), 1);
    EXPECT_EQ(chapters(), (std::vector<std::pair<int, int>>{{kFirstChapter, 1}}));
    EXPECT_EQ(barracks(), (std::vector<std::pair<int, int>>{{26, 26}})) << "where the tutorial built it";
    EXPECT_EQ(pathsUnderTheBarrack(), 0);
    // Stops the test here if there is no hero, since front() on an empty list is undefined.
    ASSERT_EQ(player.city().heroes.size(), 1u);
    EXPECT_EQ(player.city().heroes.front().name, "Aldric");
    EXPECT_FALSE(player.city().heroes.front().troops.empty()) << "with a few soldiers for his first battles";
    EXPECT_FALSE(player.city().equipment.empty());

    // Moves the chapter off step 1 first. A second end that opened the chapter again would put it
    // back to 1, and the check for 4 would catch it.
    ASSERT_EQ(step(kFirstChapter, 4).error(), 0);
    ASSERT_EQ(player.send("country.tuto.end", tutorialEnd()).error(), 0) << "an answer lost on the way is asked again";
    EXPECT_EQ(chapters(), (std::vector<std::pair<int, int>>{{kFirstChapter, 4}})) << "and changes nothing more";
    EXPECT_EQ(barracks().size(), 1u);
    EXPECT_EQ(player.city().heroes.size(), 1u);
}

TEST_F(RealmTutorials, TheEndOfTheFirstTutorialIsCheckedAgainstTheSession) {
    struct Case {
        int element;
        SFSDataWrapper value;
    };
    // One wrong value for each of the seven elements, with the type kept: chapter 8200 in place of
    // 8100, for instance, or step 3 in place of 1.
    const Case cases[] = {
        {0, Long(player.kingdomId + 1)},
        {1, Utf("someone-else")},
        {2, Int(player.session.zone + 1)},
        {3, Byte(1)},
        {4, Utf("another-device-42")},
        {5, Int(8200)},
        {6, Int(3)},
    };
    for (const Case& wrong : cases) {
        // Starts from a fresh correct body each time, so a refusal can only come from the one
        // element replaced.
        SFSArray body = tutorialEnd();
        body.set(wrong.element, wrong.value);
        EXPECT_NE(player.send("country.tuto.end", body).error(), 0) << "element " << wrong.element;
    }
    EXPECT_EQ(finishedColumn(), 0);
}

TEST_F(RealmTutorials, AChapterThatHasEndedStaysEnded) {
    ASSERT_EQ(player.send("country.tuto.end", tutorialEnd()).error(), 0);
    EXPECT_NE(step(8150, 1).error(), 0) << "no such chapter";
    EXPECT_NE(step(8200, 0).error(), 0) << "no such step";
    EXPECT_NE(step(8200, 1).error(), 0) << "no chapter begins before the first chapter has ended";
    // Closing works on a chapter that was never begun, and it leaves a row. That is why 8300
    // stands before 8200 in the list checked at the end.
    ASSERT_EQ(step(8300, -1).error(), 0) << "but one may be closed";
    ASSERT_EQ(step(kFirstChapter, -1).error(), 0);
    ASSERT_EQ(step(8200, 1).error(), 0);
    ASSERT_EQ(step(8200, -1).error(), 0);

    EXPECT_NE(step(8200, 1).error(), 0) << "it does not begin again";
    EXPECT_EQ(step(8200, -1).error(), 0) << "told twice that it ended";
    EXPECT_EQ(chapters(), (std::vector<std::pair<int, int>>{{kFirstChapter, -1}, {8300, -1}, {8200, -1}}));
}

// The 6th Land's chapter is taken up again inside the land once the kingdom has gone through its gate.
TEST_F(RealmTutorials, GoingIntoTheSixthLandMovesItsChapterThroughTheGate) {
    constexpr int kSixthLandChapter = 8900;
    ASSERT_EQ(player.send("country.tuto.end", tutorialEnd()).error(), 0);
    ASSERT_EQ(step(kFirstChapter, -1).error(), 0);
    // A failed ASSERT inside the lambda leaves only the lambda, and the test goes on to its next
    // check.
    const auto intoTheLand = [&] { ASSERT_EQ(player.send("country.info.c6", {Long(player.kingdomId)}).error(), 0); };

    intoTheLand();
    EXPECT_EQ(chapters(), (std::vector<std::pair<int, int>>{{kFirstChapter, -1}})) << "no chapter is begun there";

    ASSERT_EQ(step(kSixthLandChapter, 1).error(), 0);
    // The chapter stood at step 1, and going in moves it to 5. Before it was begun the same
    // request added no row, and after it is closed the row keeps its -1.
    intoTheLand();
    EXPECT_EQ(chapters(), (std::vector<std::pair<int, int>>{{kFirstChapter, -1}, {kSixthLandChapter, 5}}));

    ASSERT_EQ(step(kSixthLandChapter, -1).error(), 0);
    intoTheLand();
    EXPECT_EQ(chapters(), (std::vector<std::pair<int, int>>{{kFirstChapter, -1}, {kSixthLandChapter, -1}}))
        << "an ended chapter stays ended";
}

// A chapter whose step makes something that a second go would not find to make is kept at that step by the request
// that makes it, so that a restart takes the chapter up after it; the pair the request carries is only a claim.
struct RealmChapterSteps : testing::Test {
    // Adds a second city to receive transfers. It is a copy of the first under a new id, with
    // heroes and equipment emptied so that they do not exist in two cities. Chapter 8100 is closed
    // last, since no other chapter begins before that.
    RealmChapterSteps() {
        player.logIn();
        City second = player.city();
        second.id = realm.world.newId();
        second.heroes.clear();
        second.equipment.clear();
        player.kingdom().cities.push_back(std::move(second));
        EXPECT_EQ(step(kFirstChapter, -1).error(), 0);
    }

    static Options withChapters() {
        Options options = realmOptions();
        options.beginLaterTutorials = true;
        return options;
    }
    Reply step(int chapter, int reached) {
        return player.send("new.tuto.step", {Long(player.kingdomId), Int(chapter), Int(reached)});
    }
    // Returns 0 for a chapter without a row, which keeps "not begun" apart from -1 for "ended".
    int savedStep(int chapter) {
        const Reply reply = player.send("country.info.tuto", {Long(player.kingdomId)});
        for (Row row : reply.body().getRows(0))
            if (row.getInt(0) == chapter)
                return row.getInt(1);
        return 0;
    }
    // Needs a barrack in the city, because the lookup result is dereferenced unchecked. The
    // chapter pair travels near the end of the training request.
    Reply train(int chapter, int reached) {
        const Building& barracks = *findBy(player.city().buildings, &Building::type, building::Barrack);
        return player.sendForCity("training.start", {Int(barracks.id), Int(0), Short(barracks.type), Byte(kMilitia),
                                                     Int(1), Int(0), Int(0), Int(chapter), Int(reached), Int(0)});
    }
    // Moves one wood from the player's city to the last city of the kingdom, the one the
    // constructor added.
    Reply send(int chapter, int reached) {
        SFSArray rows;
        rows.add(SFSArray{Byte(resource::Wood), Int(1)});
        return player.send("move.exec.res",
                           {Long(player.kingdomId), Long(player.cityId), Long(player.kingdomId),
                            Long(player.kingdom().cities.back().id), Nested(rows), Int(chapter), Int(reached)});
    }

    static constexpr int kMilitia = 1;
    static constexpr int kTraining = 8200;
    static constexpr int kTrainingKept = 28;
    static constexpr int kTransfers = 8800;
    static constexpr int kTransfersKept = 21;
    Realm realm{withChapters()};
    Client player{realm};
};

TEST_F(RealmChapterSteps, OnlyTheChaptersOwnRequestAtItsOwnStepKeepsIt) {
    ASSERT_EQ(step(kTraining, 1).error(), 0);
    ASSERT_EQ(step(kTransfers, 1).error(), 0);
    const struct {
        const char* why;
        int chapter, reached;
    } ignored[] = {
        {"a step the chapter is not kept at", kTraining, kTrainingKept - 1},
        {"another request's step", kTransfers, kTransfersKept},
        {"a chapter not begun", 8300, kTrainingKept},
    };
    for (const auto& c : ignored) {
        // Training leaves the slot busy. Without emptying it, the next pass would be refused and
        // would prove nothing about the chapter pair.
        player.city().factorySlots.clear();
        EXPECT_EQ(train(c.chapter, c.reached).error(), 0) << c.why;
        EXPECT_EQ(savedStep(kTraining), 1) << c.why;
        EXPECT_EQ(savedStep(kTransfers), 1) << c.why;
        EXPECT_EQ(savedStep(8300), 0) << c.why;
    }
    // The slot is left busy on purpose after the loop's last training, so this request carries the
    // right pair, 8200 and 28, and still fails.
    EXPECT_NE(train(kTraining, kTrainingKept).error(), 0) << "the slot is still busy";
    EXPECT_EQ(savedStep(kTraining), 1) << "a refused request keeps nothing";

    player.city().factorySlots.clear();
    ASSERT_EQ(train(kTraining, kTrainingKept).error(), 0);
    EXPECT_EQ(savedStep(kTraining), kTrainingKept);
    ASSERT_EQ(send(kTransfers, kTransfersKept).error(), 0);
    EXPECT_EQ(savedStep(kTransfers), kTransfersKept);

    ASSERT_EQ(step(kTraining, -1).error(), 0);
    player.city().factorySlots.clear();
    ASSERT_EQ(train(kTraining, kTrainingKept).error(), 0);
    EXPECT_EQ(savedStep(kTraining), -1) << "an ended chapter stays ended";
}

// Uses the shared options unchanged: the kingdom counts as finished from its first login, and no
// chapter has been opened for it.
TEST(RealmTutorialOption, AKingdomCanStartPastTheFirstTutorial) {
    Realm realm{realmOptions()};
    Client player{realm};
    player.logIn();
    EXPECT_EQ(player.send("country.info.general", {Long(-1)}).body().getRow(0).getInt(kTutorialFinishedColumn), 1);
    EXPECT_EQ(player.send("country.info.tuto", {Long(player.kingdomId)}).body().getRows(0).size(), 0u);
}

} // namespace
