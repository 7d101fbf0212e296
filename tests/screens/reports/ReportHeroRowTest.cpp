// The hero's row of a report, with its experience gauge.
#include "engine/Sprite.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleHero.h"
#include "scene/SceneRefs.h"
#include "screens/reports/UI_Report_Attacker.h"
#include "tables/OM_BaseTable.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

namespace {

// The gauge shows the left part of its picture, as far as the hero has come: a picture squeezed to that width would
// draw its rounded end in the middle of the trough, and one turned over for an experience below nothing.
TEST(ReportHeroRow, TheGaugeShowsThePartOfItsPictureTheHeroHasEarned) {
    HeadlessGame game;
    game.play("enter-city");
    OM_City* city = currentCity();
    ASSERT_TRUE(city && city->heroes && city->heroes->count() > 0);
    OM_HeroOfCity& own = *city->heroes->begin();
    const int needed = baseTable().getLevelUpExp(own.getLevel());
    ASSERT_GT(needed, 0);

    for (const auto& [experience, fraction] : {std::pair{needed / 4, 0.25}, {-needed, 0.0}, {2 * needed, 1.0}}) {
        own.experience = experience;
        OM_BattleHero hero;
        hero.id = own.id;
        Node* parent = makeNode();
        UI_Report_Attacker::addHeroLevelNExpForNewReport(parent, &hero, UI_Report_Attacker::Full, nullptr, true, true,
                                                         kAnchorBottomLeft, {});
        const std::vector<Sprite*> fills = picturesWithin(*parent, "ui_Full_hero_EXP_gauge.png");
        const std::vector<Sprite*> troughs = picturesWithin(*parent, "ui_Full_hero_EXP_gaugeback.png");
        ASSERT_EQ(fills.size(), 1u) << experience;
        ASSERT_EQ(troughs.size(), 1u) << experience;
        const Sprite& fill = *fills.front();
        EXPECT_FLOAT_EQ(fill.scaleX(), 1) << experience;
        const float full = Sprite::fromFrame("ui_Full_hero_EXP_gauge.png")->contentSize().width;
        EXPECT_NEAR(fill.boundingBox().width, full * fraction, 0.5) << experience;
        EXPECT_NEAR(fill.boundingBox().x, troughs.front()->boundingBox().x + (widthOf(troughs.front()) - full) / 2, 0.5)
            << experience;
    }
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

} // namespace
