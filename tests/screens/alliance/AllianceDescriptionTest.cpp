/*
 * Opens the alliance description editor in a headless game with a given text, taps Save and
 * compares what went out to the realm. The fixture puts the player into an alliance with an id and
 * a matching detail, since saving depends on both. Each test goes through open and save and then
 * reads descriptionsSent, which sifts the host's record of requests; the last test only opens and
 * leaves the forum.
 */
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "scene/FullPopupKind.h"
#include "scene/GameScene.h"
#include "screens/alliance/UI_FullPopupEditAllianceInformation.h"
#include "tests/support/Tables.h"
#include "tests/support/paths/TestPaths.h"
#include "widgets/text/UI_CommonTextViewBox.h"

#include <gmock/gmock.h>

namespace {

struct AllianceDescription : testing::Test {
    HeadlessGame game;

    void SetUp() override {
        game.play("enter-city");
        g_Country->allianceId = 901;
        const SFSArray rows = toRows({sparse({{0, 901}, {1, "Ironleague"}, {2, "Hold\nthe pass"}})});
        g_Country->setAllianceDetail(Rows(rows)[0], true);
    }

    // Null when the popup on show is of another kind, so callers assert on the result before
    // saving.
    UI_FullPopupEditAllianceInformation* open(std::string_view description) {
        g_GameScene->showFullPopupAllianceEditDiscription(std::string(description));
        game.play("until tTitleTextEditAllianceInformation \n wait 0.5");
        return dynamic_cast<UI_FullPopupEditAllianceInformation*>(g_GameScene->getUIFullPopup());
    }

    // Covers the whole game so far, so comparing the full vector also proves that Save sent
    // exactly one request.
    std::vector<std::string> descriptionsSent() {
        std::vector<std::string> sent;
        for (const auto& request : game.host().sent())
            if (request.command == "guild.admin.desc")
                sent.push_back(Row(request.envelope.getSFSArray("body")).getUtfString(2));
        return sent;
    }

    void save() { game.play("tap tButtonTextSave \n wait 0.5"); }
};

TEST_F(AllianceDescription, LineBreaksBecomeSpaces) {
    ASSERT_TRUE(open("Hold\nthe pass"));
    game.play("expect \"Hold the pass\"");
    game.saveScreenshot(outputDir() + "/alliance_description.png");
    save();
    EXPECT_EQ(descriptionsSent(), std::vector<std::string>{"Hold the pass"});
}

TEST_F(AllianceDescription, AnEmptyBoxSendsOneSpace) {
    ASSERT_TRUE(open(""));
    save();
    EXPECT_EQ(descriptionsSent(), std::vector<std::string>{" "});
}

TEST_F(AllianceDescription, TheTextIsCleanedAsTheRealmCleansIt) {
    // The backslash and n here are two written characters, which vanish without leaving a space,
    // unlike the real line break above that becomes one.
    ASSERT_TRUE(open("  Hold\\nfast\t "));
    save();
    EXPECT_EQ(descriptionsSent(), std::vector<std::string>{"Holdfast"});
}

TEST_F(AllianceDescription, ABoxOfBlanksSendsOneSpace) {
    ASSERT_TRUE(open(" \t "));
    save();
    EXPECT_EQ(descriptionsSent(), std::vector<std::string>{" "});
}

TEST_F(AllianceDescription, WithoutTheRightToChangeItSaveSendsNothing) {
    struct Case {
        const char* what;
        std::int64_t detailId;
        bool manager;
    };
    for (const Case& each : {Case{"not a manager", 901, false}, Case{"another alliance", 902, true}}) {
        // Each case breaks one condition alone: 901 is the player's alliance but without the
        // manager's right, 902 has the right but is not allianceId.
        g_Country->allianceDetail->id = each.detailId;
        g_Country->allianceDetail->manager = each.manager;
        ASSERT_TRUE(open("Hold the pass"));
        save();
        EXPECT_TRUE(descriptionsSent().empty()) << each.what;
        g_GameScene->selectorHome(false);
    }
}

TEST_F(AllianceDescription, TheForumIsAFrameOfItsOwn) {
    g_GameScene->showFullPopupAllianceForum();
    game.play("until tTitleTextAllianceForum");
    EXPECT_TRUE(isFullPopupOpen(FullPopupKind::AllianceForum));
    game.play("back \n wait 1 \n expect-no tTitleTextAllianceForum");
}

} // namespace
