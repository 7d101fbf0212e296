/*
 * Opens the kingdom information for a foreign country in a headless game, then edits both
 * countries' alliance fields in place and refreshes the same popup, looking after each refresh for
 * the grade's icon. The icon is recognised by its picture, taken from a sample built for the
 * purpose. At the end the popup is handed the player's own country, to check what that view shows
 * and leaves out.
 */
#include "core/Format.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "scene/GameScene.h"
#include "screens/kingdom/UI_FullPopupKingdomInformationGeneral.h"
#include "widgets/UI_Common.h"

#include <gmock/gmock.h>

namespace {

// True when a sprite anywhere under the popup has the same picture name as a sprite in a freshly
// built icon of that grade. Taking the names from a sample keeps the test free of picture names.
bool showsGradeIcon(const Node* popup, int grade) {
    Node* sample = makeNode();
    UI_Common::addAllianceGradeIcon(sample, grade, kAnchorCentre, {});
    const auto shows = [](const Node* root, const auto& fits) {
        return std::ranges::any_of(root->descendants(), [&](Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            return sprite && fits(sprite->pictureName());
        });
    };
    return shows(popup,
                 [&](const auto& name) { return shows(sample, [&](const auto& icon) { return icon == name; }); });
}

} // namespace

// The grade before the alliance's name is the shown kingdom's, and it stands only for a player whose own country is in
// an alliance with a known grade.
TEST(KingdomInformation, AnotherKingdomsGradeShowsOnlyToAPlayerWithAGradeOfHisOwn) {
    HeadlessGame game;
    game.play("enter-city");
    OM_Country other;
    other.id = g_Country->id + 1;
    other.name = "Westmoor";
    other.countryType = 1;
    other.allianceId = 5;
    other.allianceName = "Iron Pact";
    // Grade 2 is none of the player's grades in the cases below (-1, 1 and 3), so an icon of grade
    // 2 can't be the player's own.
    other.allianceGrade = 2;

    auto* popup = UI_FullPopupKingdomInformationGeneral::allocUI_FullPopupKingdomInformationGeneral(1, &other, {});
    place(g_GameScene, popup, kAnchorBottomLeft, {}, SceneZ::kPopup);
    game.play("expect \"Iron Pact\" \n expect tButtonTextMail \n expect-no tStringEdit");

    struct Case {
        std::int64_t playerAlliance;
        int playerGrade;
        std::int64_t shownAlliance;
        bool shown;
    };
    // The first three cases each lack the player's alliance, his grade or both, and the last lacks
    // the shown kingdom's alliance. {5, 3, 5} puts both in one alliance with differing grades, and
    // still the shown kingdom's 2 is drawn.
    for (const Case c : {Case{-1, -1, 5, false}, Case{-1, 1, 5, false}, Case{6, -1, 5, false}, Case{6, 1, 5, true},
                         Case{5, 3, 5, true}, Case{6, 1, -1, false}}) {
        g_Country->allianceId = c.playerAlliance;
        g_Country->allianceGrade = c.playerGrade;
        other.allianceId = c.shownAlliance;
        popup->refresh(&other);
        game.play(c.shownAlliance == -1 ? "expect tStringAlliance_None" : "expect \"Iron Pact\"");
        EXPECT_EQ(showsGradeIcon(popup, 2), c.shown) << "player's alliance " << c.playerAlliance << " grade "
                                                     << c.playerGrade << ", shown alliance " << c.shownAlliance;
        if (c.playerGrade != -1)
            EXPECT_FALSE(showsGradeIcon(popup, c.playerGrade)) << "never the player's own grade";
    }

    popup->refresh(g_Country.get());
    game.play("expect-no tButtonTextMail \n expect-no tCityProtectedUntil \n expect tCityPoints");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}
