#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "scene/GameScene.h"
#include "screens/city/menus/UI_Menu_MyCity.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/UI_FullPopupKingdomInformation.h"
#include "screens/options/OptionMode.h"
#include "screens/options/UI_FullPopupOption.h"
#include "screens/reports/UI_FullPopupReport.h"

#include <gmock/gmock.h>

#include <functional>

using testing::IsEmpty;

namespace {

class PopupHost : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }
    void TearDown() override { EXPECT_THAT(game.takeFaults(), IsEmpty()); }

    static UILayer& hud() { return *g_GameScene->getuiLayer(); }

    // A creator that counts how often the host asked for a popup.
    std::function<UI_FullPopup*()> kingdomInformation() {
        return [this] {
            ++created;
            return UI_FullPopupKingdomInformation::allocUI_FullPopupKingdomInformation();
        };
    }

    HeadlessGame game;
    int created = 0;
};

} // namespace

// Of the two rules for a held popup: one goes home and then opens, the other leaves the held popup and opens nothing.
TEST_F(PopupHost, AHeldPopupGoesHomeOrStaysByTheRuleOfTheKindAskedFor) {
    struct Case {
        FullPopupKind asked;
        bool opens;
    };
    for (const Case c : {Case{FullPopupKind::KingdomInformation, true}, Case{FullPopupKind::Report, false},
                         Case{FullPopupKind::TrainingSoldier, false}}) {
        hud().showFullPopupOption(OptionMode::FromKingdom);
        game.wait(0.2);
        UI_FullPopup* option = hud().getUIFullPopup();
        ASSERT_NE(dynamic_cast<UI_FullPopupOption*>(option), nullptr);

        created = 0;
        UI_FullPopup* shown = hud().showFullPopup(c.asked, kingdomInformation());
        game.wait(0.2);
        const auto kind = static_cast<int>(c.asked);
        EXPECT_EQ(created, c.opens ? 1 : 0) << kind;
        EXPECT_EQ(shown != nullptr, c.opens) << kind;
        EXPECT_EQ(hud().getUIFullPopup(), c.opens ? shown : option) << kind;
        EXPECT_EQ(isFullPopupOpen(c.asked), c.opens) << kind;
        EXPECT_EQ(isFullPopupOpen(FullPopupKind::Option), !c.opens) << kind;

        hud().hideFullPopup(FullPopupKind::Option);
        game.wait(0.2);
    }
}

TEST_F(PopupHost, AHideRemovesWhateverPopupIsHeld) {
    hud().showFullPopupKingdomInformation();
    game.wait(0.2);
    ASSERT_TRUE(isFullPopupOpen(FullPopupKind::KingdomInformation));

    hud().hideFullPopupMail();
    game.wait(0.2);
    EXPECT_EQ(hud().getUIFullPopup(), nullptr);
    EXPECT_FALSE(hasGameStatus(GameStatus::FullPopup));

    // With nothing held, a hide does nothing but its own closing steps.
    hud().hideFullPopupOption();
    EXPECT_EQ(hud().getUIFullPopup(), nullptr);
}

TEST_F(PopupHost, AFullPopupLiesUnderTheMainMenuWhichStaysUsable) {
    hud().showFullPopupOption(OptionMode::FromKingdom);
    game.wait(0.2);
    ASSERT_FALSE(hud().is2DepthMenuVisible());
    game.tap(hud().getMainMenuPosition(static_cast<int>(CityMenu::Build)) + Point{20, 20});
    game.wait(0.5);
    EXPECT_TRUE(hud().is2DepthMenuVisible());
    EXPECT_TRUE(isFullPopupOpen(FullPopupKind::Option));
}

// A removed popup leaves the slot empty by itself: nothing that outlives it keeps a pointer.
TEST_F(PopupHost, APopupRemovedBehindTheHostsBackEmptiesItsSlot) {
    hud().showFullPopupKingdomInformation();
    game.wait(0.2);
    hud().getUIFullPopup()->removeFromParent();
    game.wait(0.1);
    EXPECT_EQ(hud().getUIFullPopup(), nullptr);
    hud().showFullPopupKingdomInformation();
    game.wait(0.2);
    EXPECT_TRUE(isFullPopupOpen(FullPopupKind::KingdomInformation));
}

// A battle's answer that comes while its report is closed shows the report, unless another popup stands open; with no
// report there is nothing to show.
TEST_F(PopupHost, ABattlesAnswerOpensItsReportOnlyWhereNoPopupIsOpen) {
    hud().refreshFullPopupReport(0);
    game.wait(0.2);
    EXPECT_EQ(hud().getUIFullPopup(), nullptr) << "no report";

    g_Country->report = std::make_unique<OM_Report>();
    g_Country->report->kind = BattleKind::NewLand;
    g_Country->report->brief = std::make_unique<OM_BattleBrief>();
    hud().showFullPopupOption(OptionMode::FromKingdom);
    game.wait(0.2);
    hud().refreshFullPopupReport(0);
    game.wait(0.2);
    EXPECT_TRUE(isFullPopupOpen(FullPopupKind::Option));

    hud().hideFullPopupOption();
    game.wait(0.2);
    hud().refreshFullPopupReport(1);
    game.wait(0.2);
    const auto* report = dynamic_cast<UI_FullPopupReport*>(hud().getUIFullPopup());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(isFullPopupOpen(FullPopupKind::Report));
}
