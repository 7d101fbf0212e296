// The defender's pane of a battle report.
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "screens/reports/UI_Report_Defender.h"

#include <gmock/gmock.h>

namespace {

// In a city battle the reputation's box starts 8 points right of the trophy and ends 8 short of the pane's right
// edge: a pane that leaves it 10 points shrinks the attacker's "???" to them.
TEST(ReportDefender, TheReputationsBoxEndsEightShortOfThePanesEdge) {
    HeadlessGame game;
    game.play("enter-city");
    OM_Report report;
    report.brief = std::make_unique<OM_BattleBrief>();
    report.brief->defenderName = "Harrowfell";
    report.brief->defenderCityName = "Greywater";
    report.showBattleInfo = false;
    const auto trophyRight = [&](unsigned width) {
        const auto* pane = UI_Report_Defender::allocUI_Report_Defender(width, &report, false, false, true, true, false);
        const std::vector<Sprite*> trophies = picturesWithin(*pane, "ui_ranking_trophy");
        return trophies.size() == 1 ? trophies.front()->boundingBox().right() : -1;
    };
    const float start = trophyRight(1000) + 8;
    const auto width = static_cast<unsigned>(start + 10 + 8);
    const auto* pane = UI_Report_Defender::allocUI_Report_Defender(width, &report, false, false, true, true, false);

    const TextLabel* reputation = nullptr;
    for (Node* node : pane->children())
        if (auto* label = dynamic_cast<const TextLabel*>(node); label && label->boundingBox().x == start)
            reputation = label;
    ASSERT_NE(reputation, nullptr);
    EXPECT_EQ(reputation->text(), getStringForIPhone("tReportValue_ScoutFail"));
    EXPECT_FLOAT_EQ(reputation->boundingBox().right(), static_cast<float>(width) - 8);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

} // namespace
