#include "core/GameStatus.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/GameScene.h"
#include "scene/SceneLayout.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "screens/announcements/UI_SimpleAnimationMessage.h"
#include "screens/buildings/UI_BuildingPopup.h"
#include "screens/hud/UILayer.h"
#include "screens/options/OptionMode.h"
#include "screens/shared/animation/UI_AnimationControlBase.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/Catalogues.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

class Announcements : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }
    void TearDown() override { EXPECT_THAT(game.takeFaults(), IsEmpty()); }

    static UILayer& hud() { return *g_GameScene->getuiLayer(); }

    template <class T>
    static int countOnScreen() {
        int count = 0;
        for (Node* node : g_CurrentScene->descendants())
            count += dynamic_cast<T*>(node) != nullptr;
        return count;
    }

    HeadlessGame game;
};

constexpr int kSwitch = 7;

} // namespace

// The player may cancel the request that an effect covers while it still plays: the effect goes at once, and with
// it the layer that takes every touch.
TEST_F(Announcements, ACancelledRequestEndsItsEffectAtAnyStep) {
    for (const double after : {0.0, 0.5, 2.5}) {
        hud().showAnimationIntensify(kSwitch);
        game.wait(after);
        ASSERT_EQ(countOnScreen<UI_AnimationControlBase>(), 1) << after;
        g_Country->setMsgSwitchStatus(kSwitch, MsgSwitchStatus::EmergencyCancel);
        game.wait(1);
        EXPECT_EQ(countOnScreen<UI_AnimationControlBase>(), 0) << after;
        EXPECT_EQ(g_Country->getMsgSwitchStatus(kSwitch), MsgSwitchStatus::Free) << after;
    }
}

TEST_F(Announcements, AnAnsweredRequestEndsItsEffectOnceItHasPlayedLongEnough) {
    hud().showAnimationIntensify(kSwitch);
    g_Country->setMsgSwitchStatus(kSwitch, MsgSwitchStatus::Finished);
    game.wait(0.5);
    EXPECT_EQ(countOnScreen<UI_AnimationControlBase>(), 1);
    game.wait(5);
    EXPECT_EQ(countOnScreen<UI_AnimationControlBase>(), 0);
    EXPECT_EQ(g_Country->getMsgSwitchStatus(kSwitch), MsgSwitchStatus::Free);
}

// A new announcement takes the place of the one on show; there is no queue.
TEST_F(Announcements, OneAnnouncementAtATime) {
    hud().showAnimationMessage("The first", kNoMsgSwitch);
    hud().showSimpleAnimationMessage("The second");
    game.wait(0.1);
    EXPECT_EQ(countOnScreen<UI_AnimationControlBase>(), 1);
    EXPECT_EQ(countOnScreen<UI_SimpleAnimationMessage>(), 1);
    game.wait(5);
    EXPECT_EQ(countOnScreen<UI_AnimationControlBase>(), 0);
}

// A toast lets the player go on playing under it; a warning waits for a tap, which ends it.
TEST_F(Announcements, AToastLetsTouchesThroughAndATappedWarningTakesThem) {
    OM_Building& barracks = *currentCity()->getBuilding(BuildingType::Barrack)->display;
    const Point finger = g_GameScene->getBuildingPositionWindowSpace(&barracks, true);
    hud().showSimpleAnimationMessage("Soldiers are on their way", ToastStyle::FromTop, 3);
    game.wait(0.6);
    game.tap(finger);
    EXPECT_EQ(g_BuildingSelected.get(), &barracks);
    game.tap(finger + Point{0, -250});
    ASSERT_FALSE(g_BuildingSelected);

    // While it slides in it swallows taps; once in, the first tap leads on, and no other after it.
    // The tap beside the barracks opened a menu, which would keep the warning away.
    g_GameScene->downAll2DepthMainMenu();
    g_GameScene->showTappedWarningMessage("Your heroes are idle");
    game.wait(0.5);
    game.play("expect \"Your heroes are idle\"\n expect-no-tap-asked");
    game.tap(finger);
    game.play("until-tap-asked");
    game.tap(finger);
    EXPECT_FALSE(g_BuildingSelected);
    game.play("expect-no-tap-asked");
    game.wait(3);
    EXPECT_EQ(countOnScreen<UI_SimpleAnimationMessage>(), 0);
}

// The warning is its bar alone, the icon and the message in it, and the icon's hidden copy; the city is not dimmed.
// Once tapped, only the bar fades: the copy flies on at full strength.
TEST_F(Announcements, ATappedWarningIsItsBarAndFadesItAloneAsItsIconFlies) {
    auto* warning = UI_SimpleAnimationMessage::allocUI_TappedWarningMessage("Quests wait", WarningIcon::Quest, -1);
    g_GameScene->addChild(warning, SceneZ::kTappedWarning);
    game.wait(1);
    Node* bar = nullptr;
    Node* flyingIcon = nullptr;
    for (Node* child : warning->children()) {
        if (dynamic_cast<ExNode_ForClip*>(child))
            bar = child;
        else if (dynamic_cast<Sprite*>(child))
            flyingIcon = child;
    }
    ASSERT_TRUE(bar && flyingIcon);
    EXPECT_EQ(warning->children().size(), 2U);
    std::vector<std::string> words;
    for (Node* node : bar->descendants())
        if (auto* label = dynamic_cast<TextLabel*>(node))
            words.push_back(label->text());
    EXPECT_THAT(words, testing::ElementsAre("Quests wait"));
    ASSERT_EQ(bar->opacity(), kOpaque);

    game.tap({300, 300});
    // The icon pops for 0.4 s, then flies for 0.3 s while the bar fades over 0.5 s; the tap itself took 0.5 s.
    game.wait(0.1);
    EXPECT_GT(bar->opacity(), 0);
    EXPECT_LT(bar->opacity(), kOpaque);
    EXPECT_TRUE(flyingIcon->isVisible());
    EXPECT_EQ(flyingIcon->opacity(), kOpaque);
    game.wait(0.5);
    EXPECT_EQ(bar->opacity(), 0);
    warning->removeFromParent();
}

// The answer comes later than the tap: the office's popup opens only if the office is still the one selected.
TEST_F(Announcements, TheAllianceOfficesPopupWaitsForItsOwnSelection) {
    OM_Building& barracks = *currentCity()->getBuilding(BuildingType::Barrack)->display;
    game.tap(g_GameScene->getBuildingPositionWindowSpace(&barracks, true));
    ASSERT_EQ(countOnScreen<UI_BuildingPopup>(), 1);
    const UI_BuildingPopup* shown = nullptr;
    for (Node* node : g_CurrentScene->descendants())
        if (auto* popup = dynamic_cast<UI_BuildingPopup*>(node))
            shown = popup;

    hud().showAllianceOfficeBuildingPopup();
    game.wait(0.2);
    EXPECT_EQ(countOnScreen<UI_BuildingPopup>(), 1);
    for (Node* node : g_CurrentScene->descendants())
        if (auto* popup = dynamic_cast<UI_BuildingPopup*>(node))
            EXPECT_EQ(popup, shown);

    g_BuildingSelected = nullptr;
    hud().showAllianceOfficeBuildingPopup();
    game.wait(0.2);
}

// Answers that refresh a popup of their own leave any other popup alone.
TEST_F(Announcements, RefreshesForAnotherPopupLeaveTheHeldOneOpen) {
    hud().showFullPopupOption(OptionMode::FromKingdom);
    game.wait(0.2);
    UI_FullPopup* held = hud().getUIFullPopup();
    ASSERT_NE(held, nullptr);

    hud().refreshNewGiftBoxList();
    hud().refreshNewLand();
    game.wait(0.2);
    EXPECT_EQ(hud().getUIFullPopup(), held);
}

TEST_F(Announcements, AReportPopupWithoutAReportOpensNothing) {
    hud().showFullPopupReport(0, nullptr);
    hud().showFullPopupReport(0, nullptr); // asked twice, as by a double tap on the way back
    game.wait(0.2);
    EXPECT_EQ(hud().getUIFullPopup(), nullptr);
    EXPECT_FALSE(hasGameStatus(GameStatus::FullPopup));
    // The city is the player's again: a building opens at a tap, and the back key closes it and nothing else.
    game.play("tap-building 0 \n wait 0.5 \n expect tButtonTextUpgrade \n back \n wait 0.3 \n"
              "expect-no tButtonTextUpgrade");
    EXPECT_EQ(hud().getUIFullPopup(), nullptr);
}

TEST_F(Announcements, TheCityListIsMadeWithoutASelectedCity) {
    hud().makeCityListView(nullptr, g_Country.get());
    hud().toggleCityListView();
    game.wait(0.2);
    hud().makeCityListView();
    game.wait(0.2);
}
