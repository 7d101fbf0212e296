#include "core/Format.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "scene/GameScene.h"
#include "screens/kingdom/UI_FullPopupKingdomInformationGeneral.h"
#include "widgets/UI_Common.h"

#include <gmock/gmock.h>

namespace {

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

TEST(KingdomInformation, AnotherKingdomShowsItsOwnAllianceGradeAndAMailButton) {
    HeadlessGame game;
    game.play("enter-city");
    OM_Country other;
    other.id = g_Country->id + 1;
    other.name = "Westmoor";
    other.countryType = 1;
    other.allianceId = 5;
    other.allianceName = "Iron Pact";
    other.allianceGrade = 2;

    auto* popup = UI_FullPopupKingdomInformationGeneral::allocUI_FullPopupKingdomInformationGeneral(1, &other, {});
    place(g_GameScene, popup, kAnchorBottomLeft, {}, SceneZ::kPopup);
    game.play("expect \"Iron Pact\" \n expect tButtonTextMail \n expect-no tStringEdit");
    EXPECT_TRUE(showsGradeIcon(popup, 2));

    g_Country->allianceId = 6;
    g_Country->allianceGrade = 1;
    other.allianceId = -1;
    popup->refresh(&other);
    game.play("expect tStringAlliance_None");
    EXPECT_FALSE(showsGradeIcon(popup, 2));

    popup->refresh(g_Country.get());
    game.play("expect-no tButtonTextMail \n expect-no tCityProtectedUntil \n expect tCityPoints");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}
