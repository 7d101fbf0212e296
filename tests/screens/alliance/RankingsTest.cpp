/*
 * Checks the ranking popup: how many rows a page shows, which requests its page, jump and tab
 * buttons send, and how a fallen kingdom appears. Rankings are put straight into g_Country, the
 * tab to show is put into a slot value, and only then is the popup opened, so that it has
 * something to draw. Most button tests call the selectors directly and compare the requests sent
 * since a count taken just before the press. With ten rows to a page, every expected page number
 * follows from the total.
 */
#include "core/Slots.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "scene/GameScene.h"
#include "screens/alliance/UI_FullPopupRank.h"
#include "screens/alliance/UI_RankUnit.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"
#include "widgets/layout/Layout.h"

#include <gmock/gmock.h>

namespace {

// Ids and names follow the rank: a first rank of 11 gives id 711 and "League 11", then 712 and so
// on, so rank 13 belongs to id 713. Points start from 5000 again in each call.
SFSArray allianceRows(int count, int firstRank) {
    SFSArray rows;
    for (int n = 0; n < count; ++n)
        rows.add(SFSArray{Long(700 + firstRank + n), Utf("League " + std::to_string(firstRank + n)), Utf(""),
                          Int(5000 - n), Int(0), Int(0), Utf(""), Int(12), Int(firstRank + n), Int(-2), Int(-2)});
    return rows;
}

struct Rankings : testing::Test {
    HeadlessGame game;

    void SetUp() override {
        game.play("enter-city");
        // With ten rows to a page, 25 alliances fill three pages and 20 fill exactly two.
        setSetting(Setting::RankingPageSize, 10);
    }

    // The alliance tab on a page of a ranking of so many alliances.
    UI_FullPopupRank* openAlliances(int total, int page) {
        // Page 3 starts at rank (3 - 1) * 10 + 1 = 21. Ten rows are given whatever the page, even
        // past the total; the page count comes from the total alone.
        g_Country->setRanking_AlliancePoint(allianceRows(10, (page - 1) * 10 + 1), total, page);
        setTSlotValue(TSlot::RankingTab, UI_FullPopupRank::AllianceTab);
        g_GameScene->showFullPopupRank(UI_FullPopupRank::FromOwnAlliance);
        game.play("wait 0.5");
        auto* popup = dynamic_cast<UI_FullPopupRank*>(g_GameScene->getUIFullPopup());
        // For another page than the first, the popup is told the page outright, as when an answer
        // for it arrives.
        if (popup && page != 1)
            popup->refresh(UI_FullPopupRank::AllianceTab, page);
        return popup;
    }

    // The selectors learn which button was pressed from the tag of the node handed to them, so a
    // bare node with that tag is enough.
    Node* button(int tag) {
        Node* sender = makeNode();
        sender->setTag(tag);
        return sender;
    }

    // The page that each request since then asked for; 0 for a kingdom ranking.
    std::vector<int> pagesAsked(std::size_t from) {
        std::vector<int> pages;
        const auto& sent = game.host().sent();
        // Requests other than rankings are passed over, as are those without a body, so the result
        // may be shorter than the number sent.
        for (std::size_t index = from; index < sent.size(); ++index)
            if (sent[index].command.starts_with("rank."))
                if (const SFSArray* body = sent[index].envelope.getSFSArray("body"))
                    pages.push_back(Row(body).getInt(2));
        return pages;
    }
};

TEST_F(Rankings, AnAnswerOfMoreRowsThanAPageShowsOnePage) {
    // One answer holds all 25 rows here, more than the ten that a page has room for.
    g_Country->setRanking_AlliancePoint(allianceRows(25, 1), 25, 1);
    setTSlotValue(TSlot::RankingTab, UI_FullPopupRank::AllianceTab);
    g_GameScene->showFullPopupRank(UI_FullPopupRank::FromOwnAlliance);
    game.play("wait 0.5");
    auto* popup = dynamic_cast<UI_FullPopupRank*>(g_GameScene->getUIFullPopup());
    ASSERT_TRUE(popup);
    const auto rows = std::ranges::count_if(popup->descendants(),
                                            [](const Node* node) { return dynamic_cast<const UI_RankUnit*>(node); });
    EXPECT_EQ(rows, 10);
}

TEST_F(Rankings, PageButtonsAskOnlyForPagesThatExist) {
    struct Case {
        int total;
        int page;
        int tag;
        // Empty when the press must send nothing.
        std::vector<int> asked;
    };
    using enum UI_FullPopupRank::PageButton;
    // Of 25 alliances page 3 is the last, so Next there asks for nothing. The total of 20 is the
    // edge: page 2 is exactly full and no third page may be asked for.
    const Case cases[] = {
        {25, 1, Next, {2}},     {25, 1, Previous, {}}, {25, 1, First, {}}, {25, 3, Next, {}},
        {25, 3, Previous, {2}}, {25, 3, First, {1}},   {20, 2, Next, {}},  {20, 1, Next, {2}},
    };
    for (const Case& each : cases) {
        UI_FullPopupRank* popup = openAlliances(each.total, each.page);
        ASSERT_TRUE(popup);
        // Counted after opening, so that requests made by the opening itself are left out.
        const std::size_t before = game.sentCount();
        popup->selectorPage(button(each.tag));
        EXPECT_EQ(pagesAsked(before), each.asked) << each.total << " on page " << each.page << ", button " << each.tag;
        g_GameScene->selectorHome(false);
    }
    // 25 divided by ten, rounded up to take in the last five.
    EXPECT_EQ(openAlliances(25, 1)->getPage(UI_FullPopupRank::AllianceTab, false), 3);
    game.play("expect \"1/3\"");
}

TEST_F(Rankings, TheJumpAsksForThePageOfThePlayersAllianceOrRedrawsIt) {
    // Id 713 at rank 13 agrees with allianceRows(), and rank 13 lies on page (13 - 1) / 10 + 1 =
    // 2, in whole numbers.
    g_Country->allianceId = 713;
    g_Country->setAllianceRank(13);
    UI_FullPopupRank* popup = openAlliances(25, 1);
    ASSERT_TRUE(popup);
    game.play("expect tStringMyAlliance");
    std::size_t before = game.sentCount();
    popup->selectorGotoMyRank();
    EXPECT_EQ(pagesAsked(before), std::vector{2});
    // The mark stays set after the request, until a jump finds the player's page already shown.
    EXPECT_EQ(getTSlotValue(TSlot::RankingJumpToOwnPage), 1);

    // The answer's page is the one shown: only a redraw, and the mark is spent.
    popup->refresh(UI_FullPopupRank::AllianceTab, 2);
    before = game.sentCount();
    popup->selectorGotoMyRank();
    EXPECT_TRUE(pagesAsked(before).empty());
    EXPECT_EQ(getTSlotValue(TSlot::RankingJumpToOwnPage), 0);
}

TEST_F(Rankings, WithoutAnAllianceRankThereIsNoJumpButThePagesStay) {
    g_Country->setAllianceRank(0);
    ASSERT_TRUE(openAlliances(25, 1));
    game.play("expect-no tStringMyAlliance \n expect \"1/3\"");
}

TEST_F(Rankings, TheShownTabAsksForNothingAndTheOtherForItsList) {
    UI_FullPopupRank* popup = openAlliances(25, 1);
    ASSERT_TRUE(popup);
    // Pressing the tab already shown must leave this count as it is; the other tab adds exactly
    // one request.
    const std::size_t before = game.sentCount();
    popup->selectorTab(button(UI_FullPopupRank::AllianceTab));
    EXPECT_EQ(game.sentCount(), before);
    popup->selectorTab(button(UI_FullPopupRank::KingdomTab));
    ASSERT_EQ(game.sentCount(), before + 1);
    EXPECT_EQ(game.sentCommand(before), "rank.country2");
    EXPECT_EQ(popup->currentTab(), UI_FullPopupRank::AllianceTab) << "the tab changes when the answer comes";
    // The headless host answers the request, and only after the wait has the popup moved to the
    // other tab and stored it in the slot.
    game.play("until-sent rank.country2 \n wait 1");
    EXPECT_EQ(popup->currentTab(), UI_FullPopupRank::KingdomTab);
    EXPECT_EQ(getTSlotValue(TSlot::RankingTab), UI_FullPopupRank::KingdomTab);
}

TEST_F(Rankings, AFallenKingdomIsNamedSoAndItsDetailLeadsNowhere) {
    // The first row has id -1 and no name, which marks the fallen kingdom. The second is an
    // ordinary kingdom for comparison; both have -1 for their alliance.
    const SFSArray rows{
        SFSArray{Long(-1), Utf(""), Byte(255), Long(-1), Utf(""), Int(0), Int(1), Int(90), Int(0), Int(-1)},
        SFSArray{Long(4242), Utf("Norwold"), Byte(1), Long(-1), Utf(""), Int(300), Int(2), Int(80), Int(0), Int(-1)}};
    g_Country->setRanking_CountryHeader2(rows, 0);
    setTSlotValue(TSlot::RankingTab, UI_FullPopupRank::KingdomTab);
    g_GameScene->showFullPopupRank(UI_FullPopupRank::FromRankPanel);
    game.play("wait 0.5 \n expect \"Norwold\" \n expect tStringAlliance_None");
    // The row shows the name with a colon after it, and both the expectation and the tap look for
    // that whole text.
    const std::string fallen = getStringForIPhone("tStringNotExistCountry_Ranking") + ":";
    game.play("expect \"" + fallen + "\"");
    const std::size_t before = game.sentCount();
    game.play("tap-row \"" + fallen + "\" tButtonTextDetail \n wait 0.5");
    EXPECT_EQ(game.sentCount(), before);
    // The same button on a living kingdom does send a request, which shows that the silence above
    // is due to the kingdom and not to a missed tap.
    game.play("tap-row \"Norwold\" tButtonTextDetail \n until-sent battle.info.target3");
}

} // namespace
