// The piece of equipment that a won battle brought, shown over its report for a moment.
#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/items/OM_Equipment.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "scene/GameScene.h"
#include "screens/reports/UI_FullPopupReport.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <gmock/gmock.h>

namespace {

// The road of the first victory: the hero leads all he can against the weakest rival, and the report opens.
constexpr std::string_view kFirstVictory = R"(enter-city
tap-picture ui_basic_menu_1D_manage.png
tap-picture ui_basic_menu_2D_herose.png
until tTabTitleStatus
wait 1
tap tTabTitleTroops
until-shown ui_classnumber.png
tap-picture ui_classnumber.png
until tButtonTextConfirm
tap-picture ui_Full_hero_stetBtn_max
tap tButtonTextConfirm
until-sent hero.troop
wait 3
until-idle
tap-picture ui_varyPop_closeBtn
wait 2
tap-picture ui_basic_menu_1D_battle
tap-picture ui_basic_menu_2D_emperors
until-sent battle.info.target1
wait 3
until-idle
tap "War Medals"
wait 1
tap "War Medals"
wait 1
tap-picture ui_islandselect_Btn beside "Galvale"
until "Scout"
tap "Attack"
until tButtonTextDispatch_Attack
wait 3
tap tButtonTextDispatch_Attack
until-sent attack.city.s4
until "Defender"
wait 5
until-replayed
expect tST_20141121_001)";

// The lines of the show: it stands over the report, above the backdrop.
std::vector<std::string> shownLines(const UI_FullPopupReport& popup) {
    std::vector<std::string> lines;
    for (const Node* child : popup.children())
        if (dynamic_cast<const ExNode_ForClip*>(child) && child->zOrder() == 2)
            for (const Node* node : child->descendants())
                if (const auto* label = dynamic_cast<const TextLabel*>(node); label && label->isVisibleInTree())
                    lines.push_back(label->text());
    return lines;
}

TEST(ReportEquipmentShow, AWonBattlesPieceShowsOverTheReportAndFadesAway) {
    HeadlessGame game;
    game.play(kFirstVictory);
    auto* popup = dynamic_cast<UI_FullPopupReport*>(g_GameScene->getUIFullPopup());
    OM_Report* report = g_Country->report.get();
    const OM_City* city = currentCity();
    ASSERT_TRUE(popup && report && report->brief && report->brief->isWin() && city->equipment &&
                !city->equipment->empty());

    // Without a piece, nothing shows.
    const std::size_t before = popup->children().size();
    popup->startEarnedEquipAniNode();
    EXPECT_EQ(popup->children().size(), before);

    report->equipment = std::make_unique<OM_Equipment>();
    report->equipment->setDataWithEquiupment(&*city->equipment->begin());
    report->equipment->identified = false;
    popup->startEarnedEquipAniNode();
    ASSERT_EQ(popup->children().size(), before + 2); // the show and the backdrop behind it
    const std::string unidentified =
        formatText(getStringForIPhone("tFormatStringUnidentifiedEquipmentName"), report->equipment->getEquipmentName());
    EXPECT_THAT(shownLines(*popup), testing::ElementsAre(unidentified));
    // The turning light is the show's background: the lines' plates and the piece lie over it.
    const std::vector<Sprite*> light = picturesWithin(*popup, "bg_event_bigtrophy.png");
    ASSERT_EQ(light.size(), 1u);
    for (const Node* other : light.front()->parent()->children())
        if (other != light.front())
            EXPECT_LT(light.front()->zOrder(), other->zOrder());

    // It stands for a second and a half, then fades with its backdrop in half a second.
    game.play("wait 1.2");
    EXPECT_EQ(popup->children().size(), before + 2);
    game.play("wait 1");
    EXPECT_EQ(popup->children().size(), before + 1);
    EXPECT_THAT(shownLines(*popup), testing::IsEmpty());

    // An identified piece tells its name and grade in the grade's colour.
    report->equipment->identified = true;
    popup->startEarnedEquipAniNode();
    EXPECT_THAT(shownLines(*popup), testing::Contains(formatText("%s (%s)", report->equipment->getEquipmentName(),
                                                                 report->equipment->getGradeText())));
    game.play("wait 2.2");

    // A lost battle shows nothing, piece or not.
    report->brief->result = 1;
    const std::size_t shown = popup->children().size();
    popup->startEarnedEquipAniNode();
    EXPECT_EQ(popup->children().size(), shown);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

} // namespace
