// A popup opened and closed many times by real taps leaves nothing behind: once the first opening has filled the
// picture caches, the numbers of live nodes and textures come back to where they were after every round.
#include "core/GuideFlags.h"
#include "engine/system/Stats.h"
#include "hosts/headless/HeadlessGame.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

constexpr int kRounds = 200;
constexpr int kQuestsGuide = 11;

struct Popup {
    const char* name;
    const char* open;  // a script
    const char* shows; // a text of the popup, as a script writes it
    const char* close;
};

std::ostream& operator<<(std::ostream& out, const Popup& popup) {
    return out << popup.name;
}

// The building popups of the starting city, their help, and the popups of the menus.
constexpr Popup kPopups[] = {
    {"castle", "tap-building 0", "\"Free builders\"", "back"},
    {"iron works", "tap-building 1", "\"Iron Works\"", "back"},
    {"lumber mill", "tap-building 2", "\"Lumber Mill\"", "back"},
    {"stone cutter", "tap-building 3", "\"Stone Cutter\"", "back"},
    {"village", "tap-building 4", "\"Soldiers housed\"", "back"},
    {"hall of heroes", "tap-building 8", "\"Hall of Heroes\"", "back"},
    {"barracks", "tap-building 9", "\"Free training slots\"", "back"},
    {"warehouse", "tap-building 10", "\"Warehouse\"", "back"},
    {"farm", "tap-building 94", "\"Farm\"", "back"},
    {"building help", "tap-building 9\nwait 0.4\ntap-picture Icon_box_buildingPop_helpBtn.png", "tStringHelp_HelpTitle",
     "back\nwait 0.4\nback"},
    {"upgrade confirmation", "tap-building 9\nwait 0.4\ntap \"Upgrade\"", "\"At the next level:\"", "back"},
    {"construction list", "tap-picture ui_basic_menu_1D_build.png\ntap-picture ui_basic_menu_2D_buildings.png",
     "tButtonTextConstruct", "back"},
    {"kingdom information", "tap-picture ui_basic_kingdom", "tTitleTextKingdomInformation", "back"},
    {"options", "tap-picture ui_basic_kingdom\nwait 0.4\ntap-picture ui_2Dpop_topBtn_options", "tOption_SFX",
     "back\nwait 0.4\nback"},
    {"language list",
     "tap-picture ui_basic_kingdom\nwait 0.4\ntap-picture ui_2Dpop_topBtn_options\nwait 0.4\ndrag 500 150 500 600\n"
     "wait 1\ntap tButtonTextChangeLanguage",
     "tTitleTextChangeLanguage", "back\nwait 0.4\nback\nwait 0.4\nback"},
    {"no alliance notice", "tap-picture ui_basic_menu_1D_alliance.png", "tConfirmMsg_NoAlliance",
     "tap tButtonTextClose"},
    {"quest popup", "tap-picture ui_basic_menu_1D_quest.png", "tTitleTextQuest", "back"},
    {"quest detail", "tap-picture ui_Btn_quest_detail.png", "\"Upgrade the Castle to level 2.\"",
     "tap-picture ui_varyPop_closeBtn.png"},
    {"mail box", "tap-picture ui_basic_menu_1D_mail.png", "tTabTitleLetters", "back"},
    {"kingdom list", "tap-picture ui_basic_menu_1D_battle.png\ntap-picture ui_basic_menu_2D_emperors.png\nwait 3",
     "tTitleTextBattle_Kingdoms", "back"},
    {"monster dungeons", "tap-picture ui_basic_menu_1D_battle.png\ntap-picture ui_basic_menu_2D_monster.png\nwait 3",
     "tTitleTextBattle_MonsterDungeon", "back"},
    {"exit question", "back", "\"Leave Orrimund?\"", "tap \"Stay\""},
};

class PopupCounts : public testing::TestWithParam<Popup> {
protected:
    void SetUp() override {
        game.play("enter-city");
        setFirstGuideConfig(kQuestsGuide, 1); // seen: it would take the first back key
    }

    // A production building's first tap may gather its harvest instead of opening the popup.
    void openAndClose() {
        const Popup& popup = GetParam();
        const std::string settle = "\nwait 0.4\n";
        game.play(popup.open + settle);
        if (!shows(popup.shows))
            game.play(popup.open + settle);
        ASSERT_TRUE(shows(popup.shows));
        game.play(popup.close + settle);
        // A popup within a popup goes with its own back key, so the outer one goes too.
        ASSERT_FALSE(shows(popup.shows));
        ASSERT_FALSE(shows("tTitleTextKingdomInformation"));
        ASSERT_FALSE(shows("\"Free training slots\""));
    }

    bool shows(const std::string& text) {
        try {
            game.play("expect " + text);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    HeadlessGame game;
};

} // namespace

TEST_P(PopupCounts, ComeBackAfterEveryRound) {
    openAndClose();
    ASSERT_FALSE(HasFatalFailure());
    game.play("wait 1");
    const EngineStats before = engineStats();

    for (int round = 0; round < kRounds && !HasFatalFailure(); ++round)
        openAndClose();
    game.play("wait 1");

    EXPECT_EQ(engineStats().liveNodes, before.liveNodes);
    EXPECT_EQ(engineStats().liveTextures, before.liveTextures);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupCounts, testing::ValuesIn(kPopups));
