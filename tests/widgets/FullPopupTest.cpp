/*
 * Checks the full-screen popup with its title bar, the tab strips, the info popup and the help
 * bubble. The fixture is also the widget listener, so calls meant for the scene, such as home or
 * help, are noted in the same list as the handlers' words, and one comparison covers both what
 * happened and in which order. Timed parts, the event title and the speedup buff, are driven by
 * moving host.now and then waiting for a refresh. Layout tests read positions and sizes without
 * tapping.
 */
#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/events/OM_EventDaily.h"
#include "tests/widgets/SmallKingdom.h"
#include "tests/widgets/WidgetTest.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/popups/UI_CommonInfoPopup.h"
#include "widgets/popups/UI_FullPopup.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"
#include "widgets/tabs/UI_TabBG.h"
#include "widgets/tabs/UI_ToggleMenu.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class FullPopupTest : public WidgetTest, public WidgetListener {
protected:
    FullPopupTest() { setWidgetListener(this); }

    void onFullPopupHome() override { events.emplace_back("home"); }
    void onFullPopupHelp() override { events.emplace_back("help"); }
    void onFullPopupGuideList() override { events.emplace_back("guides"); }
    void refreshDailyEventBadge() override { events.emplace_back("badges"); }
    void refreshAllianceHeroInfoButton(bool shown) override { events.emplace_back(shown ? "shown" : "hidden"); }
    void onTouchOutsideHelpBubble(const Touch&) override { events.emplace_back("outside"); }

    // An empty back handler stands for a popup without a way back, and showHelp decides whether
    // there is a help button.
    UI_FullPopup* open(std::string_view title, MenuHandler back = {}, bool showHelp = true) {
        auto* popup = make<UI_FullPopup>();
        popup->initUI_FullPopup(title, std::move(back), showHelp);
        scene->addChild(popup);
        // As a player sees it before tapping: one that came up right after a tap would not take the second tap of a
        // double tap.
        wait(0.5);
        return popup;
    }

    // Makes the same six taps whatever buttons the popup has, three on the title bar and three in
    // the window. A tap where no button stands simply adds no event, so the resulting list tells
    // which buttons exist.
    void tapAllButtonsOf(UI_FullPopup* popup) {
        const UI_FullPopupTitleBar* bar = popup->titleBar();
        for (Point onBar :
             {Point(bar->contentWidth() - 18, 48), Point(bar->getButtonX_RightAlignOrigin() - 20, 32), Point(12, 48)})
            tap(bar->toWorld(onBar));
        for (Point location : {Point(950, 10), Point(10, 10), windowCentre()})
            tap(location);
    }

    MenuHandler noteTag() {
        return {scene, [this](Node* sender) { events.push_back(std::to_string(tagOf(sender))); }};
    }
};

TEST_F(FullPopupTest, ItsButtonsReachTheSceneAndNothingBelowIsTouched) {
    // Lies under the window's centre, where the last of the six taps goes. The popup has to
    // swallow that tap, so "below" must not turn up in either list.
    UI_Common::addButton(scene, ButtonImage::Small, note("below"), kAnchorCentre, windowCentre());
    UI_FullPopup* popup = open("Mail", {}, false);
    tapAllButtonsOf(popup);
    EXPECT_THAT(takeEvents(), ElementsAre("home", "home", "home"));
    popup->removeFromParent();

    // A count above 0 makes the guide button visible, which is where "guides" in the second list
    // comes from.
    g_nCurrentNewGuideOpenCount = 1;
    tapAllButtonsOf(open("Mail", note("back")));
    EXPECT_THAT(takeEvents(), ElementsAre("home", "help", "guides", "home", "back"));
}

// The guide button stays hidden until a guide has been opened, and during a new tutorial; it blinks while the list
// holds guides that were opened since it was last shown.
TEST_F(FullPopupTest, TheGuideButtonShowsOnceAGuideWasOpenedAndBlinksForNewOnes) {
    // Opened, seen, new tutorial, then whether the button shows and whether it blinks. With 2
    // opened and 1 seen it blinks, unless the tutorial hides it.
    const std::tuple<int, int, bool, bool, bool> cases[] = {
        {0, 0, false, false, false}, {1, 1, false, true, false}, {2, 1, false, true, true}, {2, 1, true, false, false}};
    for (const auto& [opened, seen, newTutorial, shown, blinks] : cases) {
        g_nCurrentNewGuideOpenCount = opened;
        g_nPrevNewGuideOpenCount = seen;
        g_bNewTutorial = newTutorial;
        UI_FullPopup* popup = open("Mail");
        const UI_Button* button = popup->guideButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), shown) << opened << seen << newTutorial;
        // Blinking is recognised by an action running on the button's normal picture, so a button
        // at rest must have no actions there.
        EXPECT_EQ(button->getMenuItemSprite()->normalImage()->actionCount() > 0, blinks) << opened << seen;
        popup->removeFromParent();
    }
    // The last case leaves this set, and as a global it would outlive the test.
    g_bNewTutorial = false;
}

TEST_F(FullPopupTest, TheFrameFitsTheKindOfScreen) {
    // Tablet, title, popup height and bottom edge. The title "My Friends" raises the bottom edge
    // by 12 points on both kinds of screen, 54 to 66 and 58 to 70, while the height stays the
    // same.
    const std::tuple<bool, const char*, float, float> cases[] = {
        {false, "", 454, 54}, {false, "My Friends", 454, 66}, {true, "Mail", 460, 58}, {true, "My Friends", 460, 70}};
    for (const auto& [tablet, title, height, bottom] : cases) {
        gbIPad = tablet;
        const UI_FullPopup* popup = open(title);
        EXPECT_EQ(popup->popupHeight(), height);
        EXPECT_EQ(popup->getFrameLeftBottomPosition().y, bottom) << title;
        EXPECT_EQ(popup->getContentLeftTopPosition().y, tablet ? 538 : 534);
    }
}

TEST_F(FullPopupTest, AVisitorsHeroButtonHidesWhileItIsOpen) {
    // The calls depend on this status: the other tests open popups without it, and their event
    // lists contain neither "hidden" nor "shown".
    setGameStatusOn(GameStatus::Visiting);
    open("Heroes")->removeFromParent();
    EXPECT_THAT(takeEvents(), ElementsAre("hidden", "shown"));
}

TEST_F(FullPopupTest, AnEventTakesTheTitlesPlaceUntilItEnds) {
    foundKingdom();
    OM_EventDaily& sale = ensure(g_Country->dailyEvents).addNew();
    sale.type = DailyEventType::DiscountSale;
    sale.enabled = true;
    for (const std::string title : {"Shop", ""}) {
        // The window is renewed on each pass, because the pass before has moved the clock to its
        // end.
        sale.window = OM_RemainTimeInfo(serverNow(), serverNow() + 50);
        UI_FullPopup* popup = open(title);
        popup->addEventTitle("Sale!", sale.type, &sale);
        // 50 - 20 leaves the 30 that is expected as the third text, after the event's title and
        // the label.
        host.now += 20;
        wait(1);
        EXPECT_THAT(textsIn(popup), ElementsAre("Sale!", testing::StartsWith("Remaining"), "30"));

        host.now += 30;
        wait(2);
        // The popup's own title returns once the event is over. With an empty title nothing may be
        // left, and the badge refresh is asked for once even though the wait covers two seconds.
        EXPECT_EQ(textsIn(popup), title.empty() ? std::vector<std::string>() : std::vector{title});
        EXPECT_THAT(takeEvents(), ElementsAre("badges"));
    }
}

TEST_F(FullPopupTest, TheSpeedupButtonGoesOutWithItsBuff) {
    OM_BuffOfCity& buff = ensure(foundKingdom().buffs).addNew();
    buff.type = BuffType::DungeonSpeedUp;
    buff.time = {serverNow(), serverNow() + 45};
    UI_FullPopupTitleBar* bar = open("")->titleBar();
    bar->addDungeonSpeedupBuffButton();
    wait(0.1);
    EXPECT_THAT(textsIn(bar), ElementsAre("45"));
    EXPECT_THAT(picturesIn(bar), Contains("buff type_dungeonSPD_on.png"));

    // Moves the clock exactly to the end of the buff. The button then stays in the bar, but loses
    // its time and changes to the "off" picture.
    host.now += 45;
    wait(1);
    EXPECT_THAT(textsIn(bar), IsEmpty());
    EXPECT_THAT(picturesIn(bar), Contains("buff type_dungeonSPD_off.png"));
}

TEST_F(FullPopupTest, TabsNameThemselvesAndReplaceTheirBadges) {
    auto* strip = place(scene, UI_FullPopupTabBG::allocUI_FullPopupTabBG({"A", "B", "C"}, 302, 22, noteTag()), {}, {});
    tap(nodeSaying(strip, "C"));
    tap(nodeSaying(strip, "A"));
    EXPECT_THAT(takeEvents(), ElementsAre("2", "0"));
    // Three tabs share 302 points, so the middle of the third is at 302 * 2.5 / 3 = 251.67,
    // expected here as the whole number 252.
    EXPECT_EQ(nodeSaying(strip, "C")->position().x, 252);

    // Set twice on purpose: the second call must remove the 1 and the 2 of the first, and a 0
    // means no badge.
    strip->setBadgeNumbers(std::array{1, 2, 0});
    strip->setBadgeNumbers(std::array{0, 12, 3});
    EXPECT_THAT(textsIn(strip), UnorderedElementsAre("A", "B", "C", "12", "3"));
}

TEST_F(FullPopupTest, TheLastPictureTabTakesWhatIsLeft) {
    const TabStripLook look{.barPrefix = "ui_1Dpop_Topbar_2",
                            .dividerFrame = "ui_1Dpop_Topbar_2_divider.png",
                            .selectedFrame = "blackblock.png"};
    auto* strip = place(scene, UI_TabBG::allocUI_TabBG({3, "event_deco.png"}, 301, look, noteTag()), {}, {});
    // Lies inside the third tab, which runs from 206 to 301.
    tap({290, 20});
    EXPECT_THAT(takeEvents(), ElementsAre("2"));
    strip->setSelectedEffect(2);
    // The highlight is the child added last. Two tabs of 101 points with a divider of 2 after each
    // put it at 206, which leaves 301 - 206 = 95 for the last tab.
    const Rect highlight = strip->children().back()->boundingBox();
    EXPECT_NEAR(highlight.x, 2 * (101 + 2), 0.01);
    EXPECT_NEAR(highlight.width, 95, 0.01);

    strip->startFlashSprite(1, "dailyEventBadge.png");
    // Starting the flash on a tab that already flashes must not add a second sprite, or the single
    // stop below would leave one behind.
    strip->startFlashSprite(1, "dailyEventBadge.png");
    EXPECT_THAT(picturesIn(strip), Contains("dailyEventBadge.png").Times(1));
    strip->stopFlashSprite(1);
    EXPECT_THAT(picturesIn(strip), Contains("dailyEventBadge.png").Times(0));
}

TEST_F(FullPopupTest, AToggleCallsOnlyTheTabsThatAreNotSelected) {
    auto* toggle = place(scene,
                         UI_ToggleMenu::allocUI_ToggleMenu({{"A", note("a")}, {"B", note("b")}, {"C", note("c")}},
                                                           {.selectedImage = "toggle_menu_heroAlliance_selected.png"}),
                         {}, {100, 100});
    // An index with no tab, such as 7, leaves the previous selection in place, so C stays silent
    // as it did for 2. Taps do not move the selection either: with B selected, the tap on A would
    // otherwise make B answer the next one.
    for (const auto& [selected, called] : {std::pair{0, "bc"}, {1, "ac"}, {2, "ab"}, {7, "ab"}}) {
        toggle->setSectedMenu(selected);
        for (const char* caption : {"A", "B", "C"})
            tap(nodeSaying(toggle, caption));
        EXPECT_THAT(takeEvents(), ElementsAre(std::string(1, called[0]), std::string(1, called[1])));
    }
    EXPECT_FLOAT_EQ(toggle->getFocusHeroTabButtonPosition(2).x, centreOf(nodeSaying(toggle, "C")).x);
}

TEST_F(FullPopupTest, TheInfoPopupsCloseButtonCarriesThePopup) {
    // The handler captures nothing and finds the popup through the button's info, so it works only
    // if the close button carries the popup.
    const MenuHandler close{scene, [](Node* sender) { buttonInfoOf<UI_CommonInfoPopup>(sender)->removeFromParent(); }};
    auto* popup = UI_CommonInfoPopup::allocUI_CommonInfoPopup(
        "Sold", makeNode({88, 88}), close,
        {.buttonTextKey = "tButtonTextConfirm", .action = noteTag(), .buttonTag = 5});
    place(scene, popup, kAnchorCentre, windowCentre());
    tap(popup->toWorld({244, 30}));
    EXPECT_THAT(takeEvents(), ElementsAre("5"));
    // The close button reaches over the top right corner, so a point 5 beyond the corner in both
    // directions still hits it.
    tap(popup->toWorld(popup->contentSize().at(kAnchorTopRight) + Point(5, 5)));
    EXPECT_EQ(popup->parent(), nullptr);
}

TEST_F(FullPopupTest, TheInfoPopupKeepsItsActionButtonAndStacksItsContentAboveIt) {
    for (const bool withAction : {false, true}) {
        InfoPopupOptions options{.buttonTextKey = "tButtonTextConfirm"};
        if (withAction)
            options.action = noteTag();
        Node* content = makeNode({88, 88});
        const auto* popup = UI_CommonInfoPopup::allocUI_CommonInfoPopup("Sold", content, {}, options);
        const UI_Button* button = popup->okButton();
        ASSERT_EQ(button != nullptr, withAction);
        // With a button the content sits on top of it, 16 points plus the button's height from the
        // bottom. Without one only the 16 remain and the popup is 16 + 10 + 88 + 50 = 164 high.
        const float margin = withAction ? 16 + heightOf(button) : 16;
        EXPECT_FLOAT_EQ(bottomOf(content), margin);
        EXPECT_FLOAT_EQ(popup->contentHeight(), margin + 10 + 88 + 50);
    }
}

TEST_F(FullPopupTest, TheHelpBubbleStaysInTheWindow) {
    // Contents, kind, wanted centre and resulting box. At the right edge the box ends at 690 + 260
    // = 950, 10 points short of 960. The bare box is too wide for the window: it keeps that right
    // margin and runs out on the left, to -50.
    const std::tuple<Size, HelpBoxKind, Point, Rect> cases[] = {
        {{100, 10}, HelpBoxKind::Medium, {0, 0}, {10, 10, 488, 146}},
        {{100, 200}, HelpBoxKind::Bubble, {960, 640}, {690, 364, 260, 246}},
        {{100, 100}, HelpBoxKind::Large, {480, 320}, {133, 229, 694, 182}},
        {{1000, 40}, HelpBoxKind::Bare, {480, 320}, {-50, 300, 1000, 40}},
    };
    for (const auto& [contents, kind, position, box] : cases) {
        const auto* bubble = UI_HelpSimpleDesc::allocUI_HelpSimpleWithContentsNode(makeNode(contents), kind, "",
                                                                                   kAnchorCentre, position);
        EXPECT_EQ(bubble->boxNode()->boundingBox(), box);
    }
}

TEST_F(FullPopupTest, ATapBesideTheHelpBubbleClosesItAndGoesOn) {
    UI_Common::addButton(scene, ButtonImage::Small, note("covered"), kAnchorCentre, windowCentre());
    const Node* beside = UI_Common::addButton(scene, ButtonImage::Small, note("beside"), {}, {});
    auto* bubble = UI_HelpSimpleDesc::allocUI_HelpSimpleDesc("Text", "Title", kAnchorCentre, windowCentre());
    scene->addChild(bubble);
    // Inside the bubble, so it must reach neither the covered button nor the listener. The next
    // tap lands outside: the listener hears of it first, and the button there still gets it.
    tap(windowCentre());
    tap(beside);
    EXPECT_THAT(takeEvents(), ElementsAre("outside", "beside"));

    // In this mode the bubble no longer reports a tap beside it, but the tap still goes through to
    // the button.
    bubble->setDungeonInfoModeWithInitStage(0, 3, 1);
    tap(beside);
    EXPECT_THAT(takeEvents(), ElementsAre("beside"));
}

} // namespace
