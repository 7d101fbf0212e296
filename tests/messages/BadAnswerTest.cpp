// Every command is given every kind of useless answer. The game may complain, but it must go on.
#include "core/Globals.h"
#include "hosts/headless/HeadlessGame.h"
#include "messages/Routes.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "tests/messages/MessageTest.h"
#include "tests/support/Tables.h"

namespace {

// Sends malformed, empty and failing answers to every registered command and passes if nothing
// crashes; hardly any result is compared. badBodies supplies the shapes, badAnswers wraps them in
// envelopes with varied echoes, flags and error codes, and the tests deliver them with
// Routes::all() as the list of commands. This happens first on bare records, with and without a
// country, then for the tutorial's made-up answers, and last in a running game, one test for each
// command family.
constexpr int kLongerThanAnyRow = 30;
constexpr int kHighestErrorCode = 12;

// Calls can be nested to build rows: repeated(repeated(Null(), 2)) is a list of 30 rows with two
// nulls in each.
SFSDataWrapper repeated(const SFSDataWrapper& value, int count = kLongerThanAnyRow) {
    SFSArray array;
    for (int index = 0; index < count; ++index)
        array.add(value);
    return array;
}

// The shapes go from no body through flat lists to lists nested three deep, so a handler meets a
// wrong type at the body, row and cell levels. A row of 30 also gives a value to columns that a
// short row would leave out.
std::vector<SFSDataWrapper> badBodies() {
    return {Null(),
            Utf("text"),
            SFSObject{{"B_Version", Int(1)}, {"T_Lang", Utf("text")}},
            Nested({}),
            Nested({Nested({Int(1)})}),
            repeated(Null()),
            repeated(Int(-7)),
            repeated(Utf("%s%n")),
            repeated(Nested({})),
            repeated(repeated(Null(), 2)),
            repeated(repeated(Int(1))),
            repeated(repeated(Utf("text"))),
            repeated(repeated(Nested({}), 2)),
            repeated(repeated(repeated(Int(1)), 2)),
            repeated(repeated(repeated(Utf("text")), 2))};
}

// The echoes name the selected city and the country, so that the answers get past the guards.
std::vector<SFSObject> badAnswers() {
    // Falls back to 0 when no city or country is present, so the list can be built in any state.
    const SFSDataWrapper city = Long(currentCity() ? currentCity()->id : 0);
    const SFSDataWrapper country = Long(g_Country ? g_Country->id : 0);
    const SFSArray ones{city, Int(1), Int(1), Int(1), Int(1), Int(1), Int(1)};
    // Sets every bit above the lowest eight, which turns on all the context flags together.
    const auto everyContextFlag = static_cast<MsgFlags>(~0xff);

    // With 15 bodies this makes 88 answers: 4 bare envelopes, 4 for each body, and 2 for each of
    // the 12 error codes.
    std::vector<SFSObject> answers{{}, {{"r_cd", Utf("0")}}, {{"r_cd", Byte(0)}}, {{"r_cd", Byte(1)}}};
    for (const SFSDataWrapper& body : badBodies()) {
        answers.push_back({{"r_cd", Byte(0)}, {"body", body}, {"ps", Utf("text")}});
        answers.push_back(answerEnvelope(body, {.echo = ones}));
        answers.push_back(answerEnvelope(body, {.echo = {country, city}, .flags = everyContextFlag}));
        answers.push_back(answerEnvelope(body, {.echo = {city, Utf("text"), Nested({})}, .flags = everyContextFlag}));
    }
    for (int code = 1; code <= kHighestErrorCode; ++code) {
        answers.push_back(answerEnvelope(Null(), {.error = code}));
        answers.push_back(answerEnvelope(repeated(Nested({})), {.echo = ones, .error = code}));
    }
    return answers;
}

using BadAnswerTest = MessageTest;

TEST_F(BadAnswerTest, WithoutAScene) {
    installShippedTables();
    enterCity();
    // Built once, while a city is selected, because the loop below drops the country and the ids
    // could not be read then.
    const std::vector<SFSObject> answers = badAnswers();
    for (const bool loggedIn : {true, false}) {
        for (std::string_view command : Routes::all().commands()) {
            for (const SFSObject& envelope : answers) {
                // Each envelope meets a fresh country, or none at all, so what one bad answer
                // stored cannot hide or cause a failure in the next.
                g_Country.reset();
                if (loggedIn)
                    enterCity();
                deliver(command, envelope);
            }
        }
    }
    // The count is taken but not compared: complaints are allowed here, a crash is not.
    host.takeAssertCount();
}

// The first tutorial makes up the answers of some commands from what the sender passed, whatever that is.
TEST_F(BadAnswerTest, TheTutorialTakesAnyParameters) {
    installShippedTables();
    enterCity();
    g_bTutorial = true;
    for (std::string_view command : Routes::all().commands())
        for (const SFSDataWrapper& parameters : badBodies())
            if (parameters.array())
                request(command, *parameters.array(), MsgFlags::Busy | MsgFlags::Switch, 1);
    // The flag is global and must be lowered for the tests that follow.
    g_bTutorial = false;
    host.takeAssertCount();
}

// One game for each family, named by the first word of its commands.
class BadAnswerInGameTest : public testing::TestWithParam<std::string> {};

// "attack.city.q" gives "attack"; a command without a dot is returned whole, since substr accepts
// npos as a length.
std::string familyOf(std::string_view command) {
    return std::string(command.substr(0, command.find('.')));
}

std::set<std::string> families() {
    std::set<std::string> names;
    for (std::string_view command : Routes::all().commands())
        names.insert(familyOf(command));
    return names;
}

TEST_P(BadAnswerInGameTest, TheGameGoesOn) {
    HeadlessGame game;
    game.play("enter-city");
    game.host().setMuted(true);
    for (std::string_view command : Routes::all().commands()) {
        if (familyOf(command) != GetParam())
            continue;
        // Built anew for each command, because an earlier answer may have changed the selected
        // city or the country that the echoes must name.
        for (const SFSObject& envelope : badAnswers()) {
            deliver(command, envelope);
            // Lets the game run on after the answer, so that trouble showing up only in a later
            // update still falls within this test.
            game.wait(0.02);
        }
    }
}

// The family becomes the test's name. GoogleTest accepts only letters, digits and underscores
// there, so a whole command with its dots would not do.
INSTANTIATE_TEST_SUITE_P(, BadAnswerInGameTest, testing::ValuesIn(families()),
                         [](const auto& info) { return info.param; });

} // namespace
