/*
 * Checks the popup for inviting kingdoms to an alliance by playing scripted taps and typing into a
 * headless game. A name goes in through search(), and the outcome is read from three places: the
 * texts on screen, the requests the host has recorded, and the kingdoms held by the current city.
 * Tests that need a particular list put rows into the city themselves instead of searching.
 * Opening the popup drops the city's list, so such rows must go in after open().
 */
#include "core/Texts.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/country/OM_CountryHeader.h"
#include "scene/GameScene.h"
#include "screens/alliance/UI_FullPopupAllianceInviteMembers.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"
#include "tests/support/paths/TestPaths.h"

#include <gmock/gmock.h>

namespace {

struct InviteMembers : testing::Test {
    HeadlessGame game;

    void SetUp() override {
        game.play("enter-city");
        g_Country->allianceId = 901;
    }

    // Returns null when the popup in front is of another class, so callers assert the result. The
    // script waits for the title before the cast is tried.
    UI_FullPopupAllianceInviteMembers* open() {
        g_GameScene->showFullPopupInviteMembers();
        game.play("until tTitleTextInviteMembers \n wait 0.5");
        return dynamic_cast<UI_FullPopupAllianceInviteMembers*>(g_GameScene->getUIFullPopup());
    }

    // The same text key names both the input field and the button, so the field is reached with
    // tap-field and the button with tap. The last wait leaves time for the answer.
    void search(std::string_view name) {
        game.play("tap-field tButtonTextSearch \n type \"" + std::string(name) +
                  "\" \n wait 0.5 \n tap tButtonTextSearch \n wait 1");
    }

    // Counts from the start of the game, not from the last search, so a search that was refused
    // earlier in a test must leave this number unchanged.
    std::size_t searches() {
        return std::ranges::count(game.host().sent(), "battle.info.target2", &HeadlessHost::Request::command);
    }
};

TEST_F(InviteMembers, ABattleListOfBeforeIsGoneAndTheGuideShows) {
    // These rows go in before the popup opens, so finding no kingdoms afterwards shows that
    // opening cleared them.
    currentCity()->setKingdomArrayOfCity(toRows({sparse({{0, 5151}, {1, "Oldlist"}})}), {}, CountryForm::Listed,
                                         CityRowForm::Listed, true, false);
    ASSERT_TRUE(open());
    EXPECT_FALSE(currentCity()->kingdoms);
    game.play("expect tWarningMsg_SearchKingdomBase \n expect-no \"Oldlist\"");
}

// The guide centres on the list background raised by half the header bar, in a box as wide as the list.
TEST_F(InviteMembers, TheGuideStandsAboveTheListsMiddleAcrossItsWidth) {
    UI_FullPopupAllianceInviteMembers* popup = open();
    ASSERT_TRUE(popup);
    const TextLabel* guide = nullptr;
    // Only a visible label counts, since a hidden one with the same text would give a position
    // that nobody sees.
    for (const Node* node : popup->descendants())
        if (const auto* label = dynamic_cast<const TextLabel*>(node);
            label && label->text() == getStringForIPhone("tWarningMsg_SearchKingdomBase") && label->isVisible())
            guide = label;
    ASSERT_TRUE(guide);
    const Node* background = guide->parent();
    // The guide's position is measured inside its parent, the background, whose middle lies at
    // half its height. The guide must stand more than 10 above it.
    EXPECT_GT(guide->position().y, background->contentSize().height / 2 + 10);
    EXPECT_FLOAT_EQ(guide->contentSize().width, background->contentSize().width);
}

TEST_F(InviteMembers, NamesTooShortOrThePlayersOwnAreNotSearched) {
    setSetting(Setting::MinKingdomNameLength, 2);
    ASSERT_TRUE(open());
    // One letter against a minimum of 2, and the error text is expected to carry that minimum.
    search("A");
    game.play("expect \"" + formatText(getErrorMsg(16), 2) + "\" \n tap \"Close\" \n wait 0.5");
    g_GameScene->selectorHome(false);
    ASSERT_TRUE(open());
    std::string own = g_Country->name;
    // Lower case makes the typed name differ from the stored one, so the refusal has to ignore
    // case. The letter is taken as unsigned char because std::tolower is undefined for negative
    // values.
    std::ranges::transform(own, own.begin(), [](unsigned char letter) { return std::tolower(letter); });
    search(own);
    game.play("expect tErrorMsg_36 \n tap \"Close\" \n wait 0.5");
    EXPECT_EQ(searches(), 0U);
}

TEST_F(InviteMembers, ATypedNameIsCleanedAsTheRealmCleansItBeforeItIsCounted) {
    setSetting(Setting::MinKingdomNameLength, 3);
    ASSERT_TRUE(open());
    // Six characters with the spaces would pass the minimum of 3; the two that remain without them
    // do not.
    search("  ab  ");
    game.play("expect \"" + formatText(getErrorMsg(16), 3) + "\" \n tap \"Close\" \n wait 0.5");
    EXPECT_EQ(searches(), 0U) << "two letters, however many spaces";

    g_GameScene->selectorHome(false);
    ASSERT_TRUE(open());
    search("  Morrow  ");
    // Exactly one, although two searches were made: the refused one sent nothing.
    ASSERT_EQ(searches(), 1U);
    const auto sent = std::ranges::find(game.host().sent(), "battle.info.target2", &HeadlessHost::Request::command);
    EXPECT_EQ(Row(sent->envelope.getSFSArray("body")).getUtfString(2), "Morrow");
}

TEST_F(InviteMembers, OneKingdomFoundShowsItsCitiesAndNoneShowsSo) {
    ASSERT_TRUE(open());
    search("Ashwood");
    ASSERT_EQ(searches(), 1U);
    ASSERT_TRUE(currentCity()->kingdoms);
    ASSERT_EQ(currentCity()->kingdoms->count(), 1);
    // The test taps nothing to unfold it: a single kingdom comes with its cities already shown.
    EXPECT_TRUE(currentCity()->kingdoms->getFirstNode()->citiesExpanded);
    game.play("expect \"Ashwood\" \n expect tCityPoints \n expect-no tWarningMsg_SearchKingdomBase");
    game.saveScreenshot(outputDir() + "/invite_one.png");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

TEST_F(InviteMembers, AnAnswerOfMoreKingdomsThanTheListHasCellsShowsAFullList) {
    setSetting(Setting::TargetListSize, 10);
    UI_FullPopupAllianceInviteMembers* popup = open();
    ASSERT_TRUE(popup);
    SFSArray rows;
    for (int n = 0; n < 15; ++n)
        rows.add(SFSArray{Long(6000 + n), Utf("Found " + std::to_string(n))});
    // Fifteen rows against a limit of 10. They are set after opening, which would have cleared
    // them, and so need refreshList() to be drawn.
    currentCity()->setKingdomArrayOfCity(Rows(rows), {}, CountryForm::Listed, CityRowForm::Listed, true, false);
    popup->refreshList();
    const auto shown = std::ranges::count_if(
        popup->descendants(), [](const Node* node) { return dynamic_cast<const UI_KingdomUnitForAlliance*>(node); });
    EXPECT_EQ(shown, 10);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

TEST_F(InviteMembers, ASearchThatFindsNothingSaysSo) {
    ASSERT_TRUE(open());
    search("Zzyzx");
    // One request must have gone out, so the text below comes from an empty answer and not from a
    // refused name.
    ASSERT_EQ(searches(), 1U);
    game.play("expect tWarningMsg_NoSearchingResult \n expect-no tWarningMsg_SearchKingdomBase");
}

} // namespace
