// The prompt to sign in to the social network, offered once a kingdom has grown to the realm's score for it, and then
// never again.
#include "core/Slots.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// Closing a popup makes the city look at itself again, which may end in the prompt.
constexpr std::string_view kCloseTheLetters =
    "tap-picture ui_basic_menu_1D_mail\nuntil tTabTitleLetters\nback\nwait 2\n";

TEST(SocialLoginPrompt, IsOfferedOnceTheKingdomHasGrownToItsScoreAndThenNoMore) {
    HeadlessGame game;
    game.play("enter-city");
    EXPECT_LT(g_Country->score, setting(Setting::FacebookSuggestScore)) << "a new kingdom is not asked";
    setSetting(Setting::FacebookSuggestScore, g_Country->score + 1);
    game.play(std::string(kCloseTheLetters).append("expect-no tFB_20150327_001"));

    setSetting(Setting::FacebookSuggestScore, g_Country->score);
    game.play(std::string(kCloseTheLetters)
                  .append("until tFB_20150327_001\nwait 0.5\ntap kButtonText_Rate_NotToday\n"
                          "until tFB_20150327_005\ntap tButtonTextClose\nwait 1"));
    EXPECT_TRUE(getPreferenceConfig(Preference::SocialLoginPrompted));
    game.play(std::string(kCloseTheLetters).append("expect-no tFB_20150327_001"));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

} // namespace
