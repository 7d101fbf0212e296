// The script player's own steps, where they judge what is on the screen.
#include "hosts/headless/HeadlessGame.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::IsEmpty;

TEST(Script, AnAmountIsFoundWithinItsSpreadAndWithItsText) {
    HeadlessGame game;
    game.play("enter-city");

    // A new kingdom has 5000 gold.
    for (const char* line : {"expect-about 5000 0", "expect-about 4998 2", "expect-about 5003 3"})
        EXPECT_NO_THROW(game.play(line)) << line;

    struct Case {
        const char* line;
        const char* failure;
    };
    for (const auto& [line, failure] : {
             Case{"expect-about 4997 2", "no such amount is on the screen"},
             Case{"expect-about 5000 0 \"/550\"", "no such amount is on the screen"},
             Case{"expect-about 50 0", "no such amount is on the screen"},
             Case{"expect-about 5000", "an argument is missing"},
         }) {
        try {
            game.play(line);
            ADD_FAILURE() << line << " passed";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(failure)) << line;
        }
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}
