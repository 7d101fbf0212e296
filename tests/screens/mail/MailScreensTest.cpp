/*
 * Checks the mail screens in a headless game that has entered the city. Some tests hand a mail
 * made on the spot straight to the screens' static helpers; others give it to the scene, play a
 * script until the page is up, and then read its popups, texts and label positions. The test owns
 * the mail and only lends it to the page, so the page is closed before the mail goes. A battle log
 * takes two steps in a fixed order: it is set on the mail, and then the page is told to refresh.
 */
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "model/OM_Country.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "realm/state/Mail.h"
#include "realm/state/SaveFile.h"
#include "scene/Alerts.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"
#include "screens/mail/MailTexts.h"
#include "screens/mail/UI_CheckBoxUnitForMailBox.h"
#include "screens/mail/UI_FullPopupComposeMail.h"
#include "screens/mail/UI_FullPopupMail.h"
#include "screens/mail/UI_FullPopupMailDetail.h"
#include "screens/options/OptionMode.h"
#include "screens/shared/battles/UI_Report.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/popups/UI_FullPopup.h"
#include "wire/SFSArray.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {

// Only the type and title are filled in; the id, the battle's key, the report and the rest keep
// their defaults until a test sets what its case needs.
std::unique_ptr<OM_Mail> mailOf(MailType type, std::string title) {
    auto mail = std::make_unique<OM_Mail>();
    mail->type = type;
    mail->title = std::move(title);
    return mail;
}

class MailScreens : public testing::Test {
protected:
    // The game member is declared below but is already built when this body runs, so the city is
    // entered and g_GameScene and g_Country can be used before a test's first line.
    MailScreens() { game.play("enter-city"); }

    HeadlessGame game;
};

TEST_F(MailScreens, TitlesFillTheirTypesFormatWithAtMostTenFields) {
    const auto letter = mailOf(MailType::Letter, "Iron|Wood");
    EXPECT_EQ(mailTitleText(letter.get()), "Iron|Wood") << "a letter's title is the writer's own";
    // The bars split this title into Morrow, Avenmoor, Keep, Oakhaven and 0, and the format of a
    // lost defense uses the first and the fourth.
    const auto defense = mailOf(MailType::DefenseLost, "Morrow|Avenmoor|Keep|Oakhaven|0");
    EXPECT_EQ(mailTitleText(defense.get()), "Morrow plundered Oakhaven");
    // A title whose fields run past ten, and one with fewer than its format asks for.
    const auto crowded = mailOf(MailType::AttackWon, "a|b|c|d|e|f|g|h|i|j|k|l");
    // A won attack names the second field, so twelve fields still give "b". With "Morrow" alone
    // that field is missing, and the text ends after "over " instead of failing.
    EXPECT_EQ(mailTitleText(crowded.get()), "Victory over b");
    const auto bare = mailOf(MailType::AttackWon, "Morrow");
    EXPECT_EQ(mailTitleText(bare.get()), "Victory over ");
    const auto realm = mailOf(MailType::SystemReport, "The fair opens %n %s today");
    EXPECT_EQ(mailBodyText(realm.get()), "The fair opens %n %s today") << "a field is text, never a format";
    EXPECT_EQ(mailTitleText(nullptr), std::nullopt);
}

TEST_F(MailScreens, EachSubFilterListsItsKindsOfMail) {
    struct Case {
        MailType type;
        int folder;
        int subFilter;
    };
    // The folder is an argument and is not read from the mail: a letter is listed in folder 1
    // under sub-filter 0 and in folder 2 under 1. The inner loop tries every sub-filter, so a mail
    // that also turned up under a wrong one would fail as well.
    for (const Case& listed :
         {Case{MailType::DefenseLost, 0, 0}, Case{MailType::SystemReport, 0, 0}, Case{MailType::Scouting, 0, 1},
          Case{MailType::DungeonWon, 0, 2}, Case{MailType::C6Dungeon, 0, 4}, Case{MailType::Letter, 1, 0},
          Case{MailType::AllianceNews, 1, 1}, Case{MailType::Scouted, 2, 0}, Case{MailType::Letter, 2, 1}}) {
        const auto mail = mailOf(listed.type, "");
        for (int subFilter = 0; subFilter < UI_FullPopupMail::kMostSubFilters; ++subFilter)
            EXPECT_EQ(UI_FullPopupMail::checkMailType(mail.get(), listed.folder, subFilter),
                      subFilter == listed.subFilter)
                << static_cast<int>(listed.type) << " in folder " << listed.folder << " under " << subFilter;
    }
    // A letter has no place in folder 0, and a folder below zero or a null mail is answered with
    // false.
    const auto letter = mailOf(MailType::Letter, "");
    EXPECT_FALSE(UI_FullPopupMail::checkMailType(letter.get(), 0, 0));
    EXPECT_FALSE(UI_FullPopupMail::checkMailType(letter.get(), -1, 0));
    EXPECT_FALSE(UI_FullPopupMail::checkMailType(nullptr, 1, 0));
}

TEST_F(MailScreens, ALetterIsCheckedBeforeItGoes) {
    // Title and body are variables and not literals because refusalOf may rewrite them: a blank
    // title comes back as "(no title)" when the letter is let through.
    std::string title = " ";
    std::string body = "Hello";
    EXPECT_THAT(UI_FullPopupComposeMail::refusalOf("A", title, body), testing::Optional(testing::HasSubstr("2")))
        << "a name shorter than setting 28";
    EXPECT_EQ(UI_FullPopupComposeMail::refusalOf("Avenmoor", title, body), std::nullopt);
    EXPECT_EQ(title, "(no title)");
    // The limits are tried one past their edge, 41 against 40 here and 501 against 500 for the
    // body, which is also tried at exactly 500.
    std::string longTitle(41, 't');
    EXPECT_THAT(UI_FullPopupComposeMail::refusalOf("Avenmoor", longTitle, body),
                testing::Optional(testing::HasSubstr("40")));
    std::string longBody(501, 'b');
    // The long body goes with a short title, so the refusal can come from the body alone.
    title = "Hi";
    EXPECT_THAT(UI_FullPopupComposeMail::refusalOf("Avenmoor", title, longBody),
                testing::Optional(testing::HasSubstr("500")));
    std::string fullBody(500, 'b');
    EXPECT_EQ(UI_FullPopupComposeMail::refusalOf("Avenmoor", title, fullBody), std::nullopt);
    std::string blankTitle = " ";
    std::string blankBody = "  ";
    EXPECT_EQ(UI_FullPopupComposeMail::refusalOf("Avenmoor", blankTitle, blankBody), std::nullopt)
        << "a letter with neither goes with the words the game has for both";
    EXPECT_EQ(blankTitle, "(no title)");
    EXPECT_EQ(blankBody, "(no text)");
    std::string noTitle;
    std::string someBody = "Hello";
    EXPECT_EQ(UI_FullPopupComposeMail::refusalOf("Avenmoor", noTitle, someBody), std::nullopt);
}

TEST_F(MailScreens, AShareNamesTheBattleAndItsSides) {
    auto mail = mailOf(MailType::NewLandWon, "");
    mail->battleKey = 77;
    mail->timeText = "20270115080000";
    EXPECT_EQ(UI_FullPopupMailDetail::shareText(mail.get()), std::nullopt) << "no report";
    // The report and its brief are separate objects that both start out null, so each has to be
    // made before the defender and the threat can be set.
    mail->report = std::make_unique<OM_Report>();
    mail->report->brief = std::make_unique<OM_BattleBrief>();
    mail->report->brief->defenderId = 9;
    // The last field falls as the threat before the battle rises: 15 gives 5, 50 gives 3 and 150
    // gives 1. The fields in front of it stay the same.
    for (const auto& [threat, rating] : {std::pair{150, 1}, {15, 5}, {50, 3}}) {
        mail->report->brief->valueBefore = threat;
        EXPECT_EQ(UI_FullPopupMailDetail::shareText(mail.get()), "77|20270115080000|9|9|" + std::to_string(rating));
    }
    // The report is still in place, so it is the type alone that makes the mail one that cannot be
    // shared.
    mail->type = MailType::Scouting;
    EXPECT_EQ(UI_FullPopupMailDetail::shareText(mail.get()), std::nullopt);
}

TEST_F(MailScreens, TheBoxTakesNoFolderThatDoesNotExist) {
    game.play("tap-picture ui_basic_menu_1D_mail \n until tTabTitleLetters");
    auto* box = dynamic_cast<UI_FullPopupMail*>(g_GameScene->getUIFullPopup());
    ASSERT_NE(box, nullptr);
    // The folders run from 0 to 2, so these two calls stand just outside at either end. The call
    // with 0 afterwards shows that the box still takes a folder that exists.
    box->refresh(-1);
    box->refresh(3);
    box->refresh(0);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

TEST(LettersTab, AStoredThirdSelectionWithoutTheThirdTabShowsTheSecondList) {
    HeadlessGame game;
    game.play("enter-city");
    realm::World& world = game.host().realm().world;
    realm::Kingdom& own = world.accounts.front().kingdoms.front();
    // The mail is added to the realm's own world and saved to its file before the restart, so the
    // next launch finds it in the kingdom's mail.
    own.mail.push_back({.id = world.newId(),
                        .time = "20270115080000",
                        .type = static_cast<int>(MailType::AllianceNews),
                        .folder = realm::mail::Letters,
                        .title = "News"});
    ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world));
    game.play("restart\nenter-city");
    setSetting(Setting::ThirdMailTab, 0);
    // The first slot opens the box on folder 1, the letters; the second, counted on by that
    // folder's number, asks for its third list, since selections start at 0. With the third tab
    // switched off, the box has to fall back to list 1, which is where alliance news belongs. Both
    // must be set before the box opens.
    setTSlotValue(TSlot::MailFolder, 1);
    setTSlotValue(TSlot::MailPage + 1, 2);
    game.play("tap-picture ui_basic_menu_1D_mail \n until tTabTitleLetters \n wait 1");
    auto* box = dynamic_cast<UI_FullPopupMail*>(g_GameScene->getUIFullPopup());
    ASSERT_NE(box, nullptr);
    int rows = 0;
    // Each visible check box stands for one listed mail and adds 1. Boxes that are hidden are not
    // counted, so rows built for a list that is not shown cannot pass the test.
    for (const Node* node : box->descendants())
        rows += dynamic_cast<const UI_CheckBoxUnitForMailBox*>(node) && node->isVisibleInTree();
    EXPECT_GE(rows, 1);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

} // namespace

namespace {

// A city battle that the kingdom of the game won against Morrowdale, as the realm files it.
SFSArray cityBattle(std::int64_t attacker, std::int64_t defender, std::int64_t hero) {
    // Each side is given as id, name, a number and a city's name, the attacker first. Passing
    // g_Country->id as the attacker makes the player the attacker; the raid on his own city
    // further down swaps the two ids. The fields carry no names, so their order and number have to
    // stay as they are.
    SFSArray header{Long(attacker), Utf("Avenmoor"),   Long(1), Utf("Oakhaven"),
                    Long(defender), Utf("Morrowdale"), Long(2), Utf("Rivertown")};
    for (int value : {-1, 0, 10, 8, 2, 1, 0})
        header.addInt(value);
    header.add(Utf("20270115080000"));
    for (int value : {20, 24, 100, 0, 0})
        header.addInt(value);
    const SFSArray heroRow{Long(hero), Utf("Aldric"), Byte(3), Byte(4),     Int(120), Int(12), Int(9),
                           Int(8),     Int(5),        Int(6),  Int(103500), Int(1),   Int(-1)};
    // The hero's id here is the same as in his own row above, so the troops belong to a hero that
    // the report lists.
    const SFSArray troops{Nested(SFSArray{Long(hero), Byte(0), Byte(1), Int(20), Int(2), Int(3)})};
    SFSArray loot;
    // Eight kinds of loot, 0 to 7, each with ten times its own number: 0, 10, 20 and so on up to
    // 70. The same list stands in the eighth and the last place of the result.
    for (int type = 0; type < 8; ++type)
        loot.add(SFSArray{Byte(type), Int(type * 10)});
    return {header, heroRow, troops, Null(), Nested(SFSArray{}), Nested(SFSArray{}), Int(500), loot, Nested(SFSArray{}),
            loot};
}

} // namespace

TEST_F(MailScreens, AWonCityBattleShowsBothSidesTheHaulAndItsLog) {
    auto owned = mailOf(MailType::AttackWon, "Avenmoor|Morrowdale|Oakhaven|Rivertown|0");
    OM_Mail* mail = owned.get();
    mail->id = 5;
    mail->hasBattleLog = true;
    // The id one above the player's serves as somebody else's, so with the player's id in the
    // attacker's place isAttacker() must be true.
    mail->setBodyForBattleCity(cityBattle(g_Country->id, g_Country->id + 1, 77),
                               SFSArray{Byte(255), Int(0), SFSArray{}, Int(-1), Int(0)});
    ASSERT_TRUE(mail->report && mail->report->brief);
    EXPECT_TRUE(mail->report->brief->isAttacker());

    g_GameScene->showFullPopupMailDetail(mail);
    game.play("until tReportAttacker \n scroll-to tBattleLog_AttackOrDefense_1 \n expect tST_20141121_001 \n"
              "expect tButtonTextReplay \n expect \"Victory over Morrowdale\"");
    // The page is already open without its log, so setting the log on the mail is followed by a
    // refresh that makes the page show it. The lines for the start and the end of the battle are
    // looked for only after that.
    mail->setReportLog(SFSArray{Nested(SFSArray{Int(0), Long(g_Country->id), Int(1), Int(51), Utf("0")})});
    g_GameScene->refreshFullPopupMailDetailReport(1);
    game.play("until tBattleLog_BattleStart \n expect tBattleLog_BattleEnd");
    g_GameScene->hideFullPopupMailDetail();
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// A mail's detail takes the place of the mail box alone: a mail whose answer comes while another popup is open leaves
// that popup as it is. A shared battle's detail goes home from any popup first, as its replay comes back to it.
TEST_F(MailScreens, AMailsDetailReplacesTheMailBoxButNoOtherPopup) {
    auto owned = mailOf(MailType::AttackWon, "Morrowdale|Avenmoor|Rivertown|Oakhaven|0");
    OM_Mail* mail = owned.get();
    mail->id = 8;
    mail->setBodyForBattleCity(cityBattle(g_Country->id, g_Country->id + 1, 77),
                               SFSArray{Byte(255), Int(0), SFSArray{}, Int(-1), Int(0)});
    UILayer& hud = *g_GameScene->getuiLayer();
    // held is the popup open beforehand, shared picks the call meant for a shared battle, and
    // opens tells whether the detail should take the popup's place. One flag serves both checks
    // below, because the held popup must be gone exactly when the detail is open.
    struct Case {
        FullPopupKind held;
        bool shared;
        bool opens;
    };
    for (const Case c : {Case{FullPopupKind::Mail, false, true}, Case{FullPopupKind::Option, false, false},
                         Case{FullPopupKind::Rank, false, false}, Case{FullPopupKind::Option, true, true}}) {
        const auto held = static_cast<int>(c.held);
        if (c.held == FullPopupKind::Mail)
            hud.showFullPopupMail();
        else if (c.held == FullPopupKind::Option)
            hud.showFullPopupOption(OptionMode::FromKingdom);
        else
            g_GameScene->showFullPopupRank(0);
        // Opening a popup takes time, so the script waits for the scene to settle. Asking for the
        // detail too early would test it against a popup that is not there yet.
        game.play("until-idle \n wait 0.2");
        ASSERT_TRUE(isFullPopupOpen(c.held)) << held;

        if (c.shared)
            hud.showFullPopupMailDetailForShareBattle(mail, 1);
        else
            hud.showFullPopupMailDetail(mail);
        game.play("wait 0.2");
        EXPECT_EQ(isFullPopupOpen(FullPopupKind::MailDetail), c.opens) << held << (c.shared ? " shared" : "");
        EXPECT_EQ(isFullPopupOpen(c.held), !c.opens) << held << (c.shared ? " shared" : "");
        // Going home closes whatever the case left open, so the next case starts with no popup.
        // The ASSERT ends the test if one is left, as it would spoil the cases after it.
        g_GameScene->selectorHome(false);
        game.play("until-idle \n wait 0.2");
        ASSERT_EQ(hud.getUIFullPopup(), nullptr);
    }
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// An answer that changes the box while one of its mails is open closes the mail and opens the box again; it does not
// go back, which would also dismiss whatever message stood over the page.
TEST_F(MailScreens, ABoxChangedUnderAnOpenMailReopensTheBoxAndLeavesTheMessageShown) {
    auto owned = mailOf(MailType::Letter, "Morrowdale|a letter");
    owned->id = 9;
    UILayer& hud = *g_GameScene->getuiLayer();
    hud.showFullPopupMail();
    game.play("until-idle \n wait 0.2");
    hud.showFullPopupMailDetail(owned.get());
    game.play("wait 0.2");
    ASSERT_TRUE(isFullPopupOpen(FullPopupKind::MailDetail));
    // The message is raised after the detail has opened, so it stands over the mail at the moment
    // when the box is refreshed.
    showAlert("a message over the page");

    // No mail box is open at this point, only the detail, so the refresh has to bring the box back
    // by itself.
    g_GameScene->refreshFullPopupMail(1);
    game.play("until-idle \n wait 0.2");
    EXPECT_TRUE(isFullPopupOpen(FullPopupKind::Mail));
    EXPECT_FALSE(isFullPopupOpen(FullPopupKind::MailDetail));
    EXPECT_NE(g_CurrentScene->getAlert(), nullptr);
    hideAlert();
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// A letter being written and a notice each open where their callers have closed the popup they came from: over any
// other popup they do not open, and leave that one as it is.
TEST_F(MailScreens, ALetterBeingWrittenAndANoticeOpenOverNoOtherPopup) {
    OM_Notice notice;
    notice.timeText = "20270115080000";
    notice.title = "The fair opens";
    notice.body = "Come to the square at noon.";
    UILayer& hud = *g_GameScene->getuiLayer();
    // Each opening call is kept as a function because it is made twice in a round. The functions
    // hold references to the notice and the layer, which both outlive the loop.
    const std::pair<FullPopupKind, std::function<void()>> cases[] = {
        {FullPopupKind::ComposeMail, [&] { hud.showFullPopupComposeMail("Avenmoor", g_Country->id + 1); }},
        {FullPopupKind::NoticeDetail, [&] { hud.showFullPopupNoticeDetail(&notice); }},
    };
    for (const auto& [kind, open] : cases) {
        g_GameScene->showFullPopupRank(0);
        game.play("until-idle \n wait 0.2");
        ASSERT_TRUE(isFullPopupOpen(FullPopupKind::Rank));
        // The first call is made over the ranking and must change nothing.
        open();
        game.play("wait 0.2");
        EXPECT_TRUE(isFullPopupOpen(FullPopupKind::Rank)) << static_cast<int>(kind);
        g_GameScene->selectorHome(false);
        game.play("until-idle \n wait 0.2");
        ASSERT_EQ(hud.getUIFullPopup(), nullptr);

        // The same call with no popup open must succeed, which shows that it was the ranking that
        // held it back and not its arguments.
        open();
        game.play("wait 0.2");
        EXPECT_TRUE(isFullPopupOpen(kind)) << static_cast<int>(kind);
        g_GameScene->selectorHome(false);
        game.play("until-idle \n wait 0.2");
        ASSERT_EQ(hud.getUIFullPopup(), nullptr);
    }
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// A raid that met no troops leaves a log of its result alone: the result stands at the page's margin as a round's line
// does, left-aligned, between the start and the end, which are centred in a box of the page's width from that margin.
TEST_F(MailScreens, ALogOfNoFightShowsItsResultAtTheMarginBetweenTheCentredEnds) {
    auto owned = mailOf(MailType::DefenseLost, "Morrowdale|Avenmoor|Rivertown|Oakhaven|0");
    OM_Mail* mail = owned.get();
    mail->id = 6;
    mail->hasBattleLog = true;
    // The ids are the other way round from the won attack: the player is the defender here, as a
    // lost defense needs.
    mail->setBodyForBattleCity(cityBattle(g_Country->id + 1, g_Country->id, 77),
                               SFSArray{Byte(255), Int(0), SFSArray{}, Int(-1), Int(0)});
    g_GameScene->showFullPopupMailDetail(mail);
    game.play("until tReportAttacker");
    // The single entry carries the attacker's id, and the page words it as "Victory: Attacker".
    mail->setReportLog(SFSArray{Nested(SFSArray{Int(0), Long(g_Country->id + 1), Int(1), Int(51), Utf("0")})});
    g_GameScene->refreshFullPopupMailDetailReport(1);
    game.play("until tBattleLog_BattleStart");

    const UI_FullPopup* popup = getUIFullPopup();
    ASSERT_NE(popup, nullptr);
    const UI_Report* view = nullptr;
    std::map<std::string, const TextLabel*> labels;
    for (const Node* node : popup->descendants()) {
        if (const auto* report = dynamic_cast<const UI_Report*>(node))
            view = report;
        // emplace keeps the first visible label of each text. Looking up a text that is not on the
        // page gives a null pointer, which the ASSERT below catches before it is used.
        if (const auto* label = dynamic_cast<const TextLabel*>(node); label && label->isVisibleInTree())
            labels.emplace(label->text(), label);
    }
    ASSERT_NE(view, nullptr);
    const TextLabel* start = labels["The battle begins"];
    const TextLabel* result = labels["Victory: Attacker"];
    const TextLabel* end = labels["The battle is over"];
    ASSERT_TRUE(start && result && end);
    // position() is measured within the parent, so the comparisons that follow mean something only
    // if the three labels share one.
    ASSERT_TRUE(start->parent() == result->parent() && end->parent() == result->parent());
    // Heights grow upwards, so the larger y stands higher: the start is on top, the result below
    // it and the end last.
    EXPECT_GT(start->position().y, result->position().y);
    EXPECT_GT(result->position().y, end->position().y);

    // The page's width is cut down to whole points before it is compared. A view 500.6 wide counts
    // as 500: the result's box is then 484 wide, with 8 left free at each side, while the boxes of
    // the start and the end are the full 500.
    const float width = std::floor(view->contentSize().width);
    constexpr float kMargin = 8;
    EXPECT_EQ(result->position().x, kMargin);
    EXPECT_EQ(result->alignment(), TextAlignment::Left);
    EXPECT_EQ(result->contentSize().width, width - 2 * kMargin);
    for (const TextLabel* centred : {start, end}) {
        SCOPED_TRACE(centred->text());
        EXPECT_EQ(centred->position().x, kMargin);
        EXPECT_EQ(centred->alignment(), TextAlignment::Centre);
        EXPECT_EQ(centred->contentSize().width, width);
    }
    g_GameScene->hideFullPopupMailDetail();
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

namespace {

class MailDetailLayout : public testing::TestWithParam<SurfaceSize> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can be used in this
    // initialiser. The city is not entered here, so each test plays that step itself.
    HeadlessGame game{{.size = GetParam()}};
};

} // namespace

// The page buttons stand 8 points inside the title block's left and right edges, over the block and not over the
// popup's frame beyond it.
TEST_P(MailDetailLayout, ThePageButtonsStandInsideTheTitleBlocksEdges) {
    game.play("enter-city");
    auto letter = mailOf(MailType::Letter, "Supplies");
    letter->id = 5;
    g_GameScene->showFullPopupMailDetail(letter.get());
    game.play("until \"Supplies\"");
    const UI_FullPopup* popup = getUIFullPopup();
    ASSERT_NE(popup, nullptr);
    std::vector<const Node*> buttons;
    for (const Node* node : popup->descendants())
        if (const auto* sprite = dynamic_cast<const Sprite*>(node);
            sprite && sprite->isVisibleInTree() && sprite->pictureName().starts_with("ui_Full_inven_page_btn")) {
            // The search finds the button's picture, but it is the button's box that is measured,
            // so the walk climbs from the sprite to the UI_Button around it.
            const Node* button = sprite;
            while (button && !dynamic_cast<const UI_Button*>(button))
                button = button->parent();
            buttons.push_back(button);
        }
    ASSERT_EQ(buttons.size(), 2);
    const Node* block = buttons[0]->parent();
    // Both insets are taken from the one title block, so the test stops here if the buttons hang
    // from different nodes.
    ASSERT_EQ(buttons[1]->parent(), block);
    const Rect area = block->worldBox();
    // Given a braced list, std::minmax returns copies, so both boxes stay valid after the
    // temporaries are gone. Sorting them by x also means that the order of the buttons in the tree
    // does not matter.
    const auto [left, right] = std::minmax({buttons[0]->worldBox(), buttons[1]->worldBox()},
                                           [](const Rect& a, const Rect& b) { return a.x < b.x; });
    constexpr float kInset = 8;
    // The boxes are in the scene's coordinates, where the layout's scale leaves small rounding
    // differences, so a hundredth of a point is let pass.
    EXPECT_NEAR(left.x - area.x, kInset, 0.01);
    EXPECT_NEAR(area.right() - right.right(), kInset, 0.01);
    g_GameScene->hideFullPopupMailDetail();
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// A lost attack whose battle is withheld shows no entry of its log: the notice stands at the entries' indent, in a box
// that reaches the page's right edge, between the centred end and start.
TEST_P(MailDetailLayout, AWithheldBattlesNoticeReachesFromTheIndentToThePagesEdge) {
    game.play("enter-city");
    auto owned = mailOf(MailType::AttackLost, "Morrowdale|Avenmoor|Rivertown|Oakhaven|0");
    OM_Mail* mail = owned.get();
    mail->id = 7;
    mail->hasBattleLog = true;
    mail->setBodyForBattleCity(cityBattle(g_Country->id, g_Country->id + 1, 77),
                               SFSArray{Byte(255), Int(0), SFSArray{}, Int(-1), Int(0)});
    ASSERT_TRUE(mail->report);
    // The report exists only once the body has been set, and the page must find the flag already
    // lowered when it opens, so the line has to stand between the two.
    mail->report->showBattleInfo = false;
    g_GameScene->showFullPopupMailDetail(mail);
    game.play("until tReportAttacker");
    mail->setReportLog(SFSArray{Nested(SFSArray{Int(0), Long(g_Country->id), Int(1), Int(51), Utf("0")})});
    g_GameScene->refreshFullPopupMailDetailReport(1);
    // A log with the same kind of entry reads "Victory: Attacker" on a page that may tell of the
    // battle. Here that text must be missing while the start and the end are still shown.
    game.play("until tStringBattleMsg_DoNotShowBattleInfo \n expect tBattleLog_BattleStart \n"
              "expect tBattleLog_BattleEnd \n expect-no \"Victory: Attacker\"");

    const UI_Report* view = nullptr;
    const TextLabel* notice = nullptr;
    for (const Node* node : getUIFullPopup()->descendants()) {
        if (const auto* report = dynamic_cast<const UI_Report*>(node))
            view = report;
        if (const auto* label = dynamic_cast<const TextLabel*>(node);
            label && label->isVisibleInTree() &&
            label->text() == getStringForIPhone("tStringBattleMsg_DoNotShowBattleInfo"))
            notice = label;
    }
    ASSERT_TRUE(view && notice);
    constexpr float kIndent = 40;
    EXPECT_EQ(notice->position().x, kIndent);
    EXPECT_EQ(notice->alignment(), TextAlignment::Left);
    // The box begins at 40 and ends at the page's right edge, so a page 500 wide leaves it 460.
    EXPECT_EQ(notice->contentSize().width, std::floor(view->contentSize().width) - kIndent);
    g_GameScene->hideFullPopupMailDetail();
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, MailDetailLayout, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

namespace {

// The texts of a land's report as the view shows them in one mode; the report is the one that a land's battle
// brings, with its threat falling from 60 to 40 or no brief at all.
std::vector<std::string> landReportTexts(int mode, bool withBrief) {
    // The view is given the address of this local report, so it must be out of the scene before
    // the function returns. The texts are copied into strings first, as they are returned after
    // the view has gone.
    OM_Report report;
    report.kind = BattleKind::NewLand;
    if (withBrief) {
        report.brief = std::make_unique<OM_BattleBrief>();
        report.brief->kind = BriefKind::NewLand;
        report.brief->defenderId = 1;
        report.brief->valueBefore = 60;
        report.brief->valueAfter = 40;
    }
    UI_Report* view = UI_Report::allocUI_Report(mode, &report, 500);
    g_GameScene->addChild(view);
    std::vector<std::string> texts;
    for (const Node* node : view->descendants())
        if (const auto* label = dynamic_cast<const TextLabel*>(node))
            texts.push_back(label->text());
    view->removeFromParent();
    return texts;
}

} // namespace

TEST_F(MailScreens, ALandsReportOffersTheNextWaveAfterTheBattleAndItsReplayInTheMail) {
    using testing::Contains;
    using testing::Not;
    const std::string threat = getStringForIPhone("tReport_ThreatOfMonster");
    const std::string attack = getStringForIPhone("tButtonTextAttack");
    const std::string replay = getStringForIPhone("tButtonTextReplay");

    // The brief's values before and after the battle, 60 and 40, are joined into one label, which
    // is looked for by its whole text.
    const std::vector<std::string> afterBattle = landReportTexts(UI_Report::kPopupMode, true);
    EXPECT_THAT(afterBattle, Contains(threat));
    EXPECT_THAT(afterBattle, Contains("60 ▶ 40"));
    EXPECT_THAT(afterBattle, Contains(attack));
    EXPECT_THAT(afterBattle, Not(Contains(replay)));

    // The same report is built again in the other mode, so the exchange of the attack button for
    // the replay comes from the mode alone.
    const std::vector<std::string> inTheMail = landReportTexts(UI_Report::kMailMode, true);
    EXPECT_THAT(inTheMail, Contains(threat));
    EXPECT_THAT(inTheMail, Contains(replay));
    EXPECT_THAT(inTheMail, Not(Contains(attack))) << "the mail offers no attack";

    EXPECT_THAT(landReportTexts(UI_Report::kPopupMode, false), Not(Contains(threat))) << "nothing to tell it by";
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}
