/*
 * Drives the login screens in a headless game: the list of worlds, the choice of a people, the
 * progress bar, and signing in again after a restart or a dropped command. Each test builds a
 * HeadlessGame and plays a script up to the state it wants, then reads the nodes under
 * g_CurrentScene or the g_User and g_Country globals. The script has to run before those are read,
 * since it is what brings the game to that state. Tests that look at layout take the surface size
 * as a parameter and run once for each size.
 */
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/OrrimundLayer.h"
#include "screens/login/UI_LoginConnectProgressbar.h"
#include "screens/login/UI_LoginSelectCountryType.h"
#include "screens/worlds/UI_GameServerUnit.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The texts of each row of the world list from the top down; a row that cannot be entered ends in "(off)".
std::vector<std::string> worldRows() {
    std::vector<std::string> rows;
    const UI_GameServerUnit* current = nullptr;
    for (Node* node : g_CurrentScene->descendants()) {
        const auto* label = dynamic_cast<TextLabel*>(node);
        // A node that is no label, or a label outside a world row, gives null here, so text
        // elsewhere in the scene never reaches the result.
        const auto* row = label ? node->nearestAncestor<UI_GameServerUnit>() : nullptr;
        if (!row)
            continue;
        // std::exchange stores the new row and hands back the old one, so a string is begun at the
        // first label of a different row. This relies on the nodes of one row following each other
        // in the tree.
        if (std::exchange(current, row) != row)
            rows.emplace_back();
        const auto* button = node->nearestAncestor<UI_Button>();
        // Each text ends in a space, or in " (off)" when it sits in a disabled button. "Full",
        // "Status:", "Lively" and a disabled "Enter" join to "Full Status: Lively Enter (off)",
        // while a row that can be entered keeps a trailing space.
        rows.back() += label->text() + (button && !button->isEnabled() ? " (off)" : " ");
    }
    return rows;
}

} // namespace

TEST(Login, TheWorldListPutsOwnZonesFirstAndBarsClosedAndFullOnes) {
    HeadlessGame game({.zoneCount = 2});
    game.play("until tTitleWorldListPopup");
    const auto zone = [](int id, std::string_view name, bool open, ZoneMark mark, int order) {
        return SFSArray{Int(id), Utf(name), Int(open), Int(mark), Int(1), Int(order)};
    };
    // By their last field alone the zones would run Fresh, Full, Shut, Mine. The expected list
    // moves Mine to the front because zone 2 is the user's own, and leaves the others in that
    // order. Mine is marked full too, yet its button stays enabled.
    const SFSArray zones{zone(1, "Full", true, ZoneMark::Full, 2), zone(2, "Mine", true, ZoneMark::Full, 4),
                         zone(3, "Shut", false, ZoneMark::None, 3), zone(4, "Fresh", true, ZoneMark::New, 1)};
    g_User->setZoneInfo(Rows(&zones));
    g_User->addMyZone(2);

    // The popup is shown again after the zones and the user's own zone are set, so its rows come
    // from these four and not from the two the game started with.
    g_CurrentScene->showLoginSelectZone();

    EXPECT_THAT(worldRows(), ElementsAre("Mine Status: Lively Return ", "Fresh Status: Lively Enter ",
                                         "Full Status: Lively Enter (off)", "Shut Status: Closed Enter (off)"));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

namespace {

class WorldRows : public testing::TestWithParam<SurfaceSize> {};

} // namespace

// Each row's zone name hangs from the level of its world image's top, and its state line stands 4 points below it.
TEST_P(WorldRows, AZonesNameIsLevelWithTheTopOfItsImage) {
    HeadlessGame game({.size = GetParam(), .zoneCount = 2});
    game.play("until tTitleWorldListPopup");
    int rows = 0;
    for (Node* node : g_CurrentScene->descendants()) {
        const auto* row = dynamic_cast<const UI_GameServerUnit*>(node);
        if (!row)
            continue;
        ++rows;
        const std::vector<Sprite*> images = picturesWithin(*row, "ui_options_worldimage");
        // An ASSERT and not an EXPECT, because images[0] is read further down and must exist.
        ASSERT_EQ(images.size(), 1U);
        // The name, then the state's caption and value.
        std::vector<const TextLabel*> labels;
        // The button's text is left out, so three labels remain in tree order, and the indices 0
        // and 1 below depend on that order.
        for (Node* part : row->descendants())
            if (auto* label = dynamic_cast<TextLabel*>(part); label && !label->nearestAncestor<UI_Button>())
                labels.push_back(label);
        ASSERT_EQ(labels.size(), 3U);
        const TextLabel* name = labels[0];
        const TextLabel* status = labels[1];
        EXPECT_FLOAT_EQ(name->worldBox().top(), images[0]->worldBox().top()) << name->text();
        // Heights grow upwards, so y is the lower edge of a box and top() the upper one. A name
        // standing from 300 to 320 wants its state line to begin at 296.
        EXPECT_FLOAT_EQ(status->worldBox().top(), name->worldBox().y - 4) << name->text();
    }
    // Without this count a list with no rows would pass, as the loop would have checked nothing.
    EXPECT_EQ(rows, 2);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// One wide surface and one of 4:3, so a place that is right in one proportion alone is caught.
INSTANTIATE_TEST_SUITE_P(Screens, WorldRows, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

namespace {

class PeopleChoice : public testing::TestWithParam<SurfaceSize> {};

} // namespace

// The first and second peoples' pictures stand against the window's left and right edges and the third in its middle;
// the description starts 8 points in and wraps short of the Choose button by 8, and the title hangs 26 points below
// the ribbon's top, which rises 6 above the window.
TEST_P(PeopleChoice, ThePicturesFillTheStripFromEdgeToEdge) {
    HeadlessGame game({.size = GetParam()});
    game.play("until tStringLogin_ChooseYourCountryType");
    const UI_LoginSelectCountryType* panel = nullptr;
    for (Node* node : g_CurrentScene->descendants())
        if (auto* found = dynamic_cast<const UI_LoginSelectCountryType*>(node))
            panel = found;
    ASSERT_NE(panel, nullptr);
    const Rect window = panel->worldBox();

    std::vector<Rect> pictures;
    // The order of these names fixes the indices below: 0 is held to the left edge, 1 to the right
    // edge and 2 to the middle.
    for (const std::string_view name :
         {"ui_countryImg_champions", "ui_countryImg_alchemists", "ui_countryImg_barbarians"}) {
        const std::vector<Sprite*> found = picturesWithin(*panel, name);
        ASSERT_EQ(found.size(), 1U) << name;
        pictures.push_back(found.front()->worldBox());
    }
    const UI_Button* choose = nullptr;
    const TextLabel* title = nullptr;
    const TextLabel* description = nullptr;
    // A label inside a button leads to that button, the one with the title's text is the title,
    // and what is left is taken for the description. A second plain label in the panel would
    // replace the first, so this holds only while there is one.
    for (Node* node : panel->descendants()) {
        const auto* label = dynamic_cast<const TextLabel*>(node);
        if (!label)
            continue;
        if (const auto* button = label->nearestAncestor<UI_Button>())
            choose = button;
        else
            (label->text() == getStringForIPhone("tStringLogin_ChooseYourCountryType") ? title : description) = label;
    }
    ASSERT_NE(choose, nullptr);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(description, nullptr);

    EXPECT_FLOAT_EQ(pictures[0].x, window.x);
    EXPECT_FLOAT_EQ(pictures[1].right(), window.right());
    EXPECT_FLOAT_EQ(pictures[2].centre().x, window.centre().x);
    EXPECT_FLOAT_EQ(description->worldBox().x, window.x + 8);
    EXPECT_LE(description->worldBox().right(), choose->worldBox().x - 8);
    // Six up to the ribbon's top and 26 down again puts the title's centre 20 below the window's
    // top: 480 for a window that ends at 500.
    EXPECT_FLOAT_EQ(title->worldBox().centre().y, window.top() + 6 - 26);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, PeopleChoice, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

TEST(Login, TheBarJumpsToItsOldTargetAndLeavesOnceFull) {
    HeadlessGame game({.zoneCount = 2});
    game.play("until tTitleWorldListPopup");
    g_CurrentScene->showLoginConnectProgressbar(0, 30);
    UI_LoginConnectProgressbar* bar = g_CurrentScene->getUILoginProgress();
    EXPECT_EQ(bar->getPercent(), 1);

    // A new target moves the bar at once to the target before it, here 30, and the step from 30 to
    // 33 is then made during the wait.
    bar->setNextTargetP(33);
    EXPECT_EQ(bar->getPercent(), 30);
    game.wait(1);
    EXPECT_EQ(bar->getPercent(), 33);

    // Setting 100 straight after 98 brings the bar to 98 by the same jump, so half a second is
    // enough for the last two points. The scene has no bar after that, so the local pointer is not
    // read again.
    bar->setNextTargetP(98);
    bar->setNextTargetP(100);
    game.wait(0.5);
    EXPECT_EQ(g_CurrentScene->getUILoginProgress(), nullptr);
}

TEST(Login, TheChosenPeopleSurvivesARebuildAndTheKingdomARestart) {
    HeadlessGame game;
    game.play("until tStringLogin_ChooseYourCountryType \n tap 520 400");
    // The tap has picked a people but not confirmed it. The script then looks for "Karrundal:"
    // before it presses Choose, so a choice lost in this call would stop it there.
    g_CurrentScene->hideFullPopupOptionForLogin();
    game.play("expect \"Karrundal:\" \n tap tStringLogin_ButtonTextChoose \n wait 2");
    const std::int64_t id = g_Country->id;

    game.play("restart \n until-sent city.info.refresh");

    EXPECT_EQ(g_Country->id, id);
    EXPECT_EQ(g_Country->countryType, 2);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A new player starts in Fenmoor, which Tessily sends him to, and every later launch signs in there again: what he
// chose in his zone is read back under the keys it was written with.
TEST(Login, AZonesPreferencesOutlastEveryRestart) {
    HeadlessGame game;
    game.play("enter-city");
    setPreferenceConfig(Preference::RatingNever, 1);
    setPreference64Config(Preference64::PvpRangeTime, 1'234'567);
    // The first launch writes this time itself, so the test takes what it finds. Zero is ruled out
    // first, or the comparison in the loop would prove nothing.
    const std::int64_t toldOfTheIsle = getPreference64Config(Preference64::SixthLandNoticeTime);
    ASSERT_NE(toldOfTheIsle, 0) << "the first launch tells of the open isle";

    // The second restart shows that a value still stands after it has been through a launch that
    // did not set it.
    for (const int launch : {2, 3}) {
        game.play("restart \n enter-city");
        EXPECT_EQ(g_User->worldFlag, World::Fenmoor) << "launch " << launch;
        EXPECT_EQ(getPreferenceConfig(Preference::RatingNever), 1) << "launch " << launch;
        EXPECT_EQ(getPreference64Config(Preference64::PvpRangeTime), 1'234'567) << "launch " << launch;
        EXPECT_EQ(getPreference64Config(Preference64::SixthLandNoticeTime), toldOfTheIsle) << "launch " << launch;
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

class DroppedLogin : public testing::TestWithParam<const char*> {};

TEST_P(DroppedLogin, IsTriedAgainAndReachesTheCity) {
    const std::string command = GetParam();
    HeadlessGame game;
    // This command needs a kingdom from an earlier launch, so the city is entered once and the
    // game restarted before the drop is set.
    if (command == "login.entry.j")
        game.play("enter-city \n restart");
    game.host().dropAt(command);
    // country.type.c waits for the player's choice, so the script has to press Choose before it
    // can wait for the command to be sent.
    if (command == "country.type.c")
        game.play("until tStringLogin_ButtonTextChoose \n tap tStringLogin_ButtonTextChoose");

    game.play("until-sent " + command + "\n until tButtonTextClose \n tap tButtonTextClose \n wait 1 \n enter-city");
    // The long wait leaves time for a second message to come up after the city is reached, which
    // the Close button would give away.
    game.play("wait 25 \n expect-no tButtonTextClose");

    EXPECT_TRUE(g_Country->connected);
    EXPECT_NE(g_Country->countryType, OM_Country::kNotChosen);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Login, DroppedLogin,
                         testing::Values("account.info", "new.entry.j", "login.entry.j", "zone.select", "login.zone",
                                         "base.text", "base.info", "user.ver", "country.info.general",
                                         "city.info.general", "city.info.refresh", "country.type.c"));
