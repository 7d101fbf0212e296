/*
 * Checks the popup that lists applicants to an alliance: the order of its rows, its empty state,
 * the requests for accepting and refusing, and the unfolding of a row. The applicants are put into
 * g_Country before the popup opens, and the rows are then found in its scroll layer and driven by
 * their own methods. What a row sends is read back from the host's record. Folding and unfolding
 * rebuild the list, so rows have to be looked up again after each.
 */
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_AllianceMember.h"
#include "scene/GameScene.h"
#include "screens/alliance/UI_FullPopupAllianceWaitingList.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"
#include "tests/support/paths/TestPaths.h"
#include "widgets/layout/Layout.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <gmock/gmock.h>

namespace {

// Only the id and the name differ between applicants; the other fields are the same for all.
SFSArray applicantRow(std::int64_t id, std::string_view name) {
    return {Long(id), Utf(std::string(name)), Utf(""), Utf("20200101000000"), Byte(2), Int(400), Int(-1)};
}

struct WaitingList : testing::Test {
    HeadlessGame game;

    void SetUp() override {
        game.play("enter-city");
        g_Country->allianceId = 901;
        // The order matters: the first applicant given becomes the bottom row, so rowsOf() returns
        // them in this same order.
        g_Country->setApplicantList(
            SFSArray{applicantRow(11, "Avelmark"), applicantRow(12, "Brindle"), applicantRow(13, "Corvath")});
    }

    UI_FullPopupAllianceWaitingList* open() {
        g_GameScene->showFullPopupAllianceWaitingList();
        game.play("until tTitleTextWaitngList \n wait 0.5");
        return dynamic_cast<UI_FullPopupAllianceWaitingList*>(g_GameScene->getUIFullPopup());
    }

    // The rows from the bottom of the list up.
    static std::vector<UI_UnitForAllianceWaitingList*> rowsOf(const UI_FullPopupAllianceWaitingList* popup) {
        // Looks only at the direct children of the popup's scroll layers. They are sorted by
        // height because the order of children need not be the order on screen.
        std::vector<UI_UnitForAllianceWaitingList*> rows;
        for (Node* child : popup->children())
            if (auto* list = dynamic_cast<ExClippingScrollLayer*>(child))
                for (Node* row : list->children())
                    if (auto* unit = dynamic_cast<UI_UnitForAllianceWaitingList*>(row))
                        rows.push_back(unit);
        std::ranges::sort(rows, {}, [](const Node* row) { return row->position().y; });
        return rows;
    }

    // There must be a request already, since back() on an empty record is undefined.
    const HeadlessHost::Request& lastSent() { return game.host().sent().back(); }
};

TEST_F(WaitingList, TheFirstApplicantIsTheBottomRowAndTheCountMayPassTheLimit) {
    setSetting(Setting::AllianceWaitingListSize, 2);
    UI_FullPopupAllianceWaitingList* popup = open();
    ASSERT_TRUE(popup);
    const std::vector rows = rowsOf(popup);
    // Three applicants against a limit of 2, and none of them is left out.
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0]->getApplicant()->countryName, "Avelmark");
    EXPECT_EQ(rows[2]->getApplicant()->countryName, "Corvath");
    game.play("expect \"Corvath\" \n expect tStringLately");
    game.saveScreenshot(outputDir() + "/waiting_list.png");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

TEST_F(WaitingList, NoApplicantShowsTheEmptyTextInPlaceOfTheList) {
    // Replaces the three applicants from SetUp before the popup is opened.
    g_Country->setApplicantList(SFSArray{});
    ASSERT_TRUE(open());
    game.play("expect tWarningMsg_NoApplicant");
}

TEST_F(WaitingList, AcceptAndRefuseNameTheApplicant) {
    UI_FullPopupAllianceWaitingList* popup = open();
    ASSERT_TRUE(popup);
    // Index 1 is the middle row, the applicant with id 12.
    UI_UnitForAllianceWaitingList* brindle = rowsOf(popup)[1];
    brindle->requestInvite();
    EXPECT_EQ(lastSent().command, "guild.admin.invite");
    const Row invite(lastSent().envelope.getSFSArray("body"));
    EXPECT_EQ(invite.size(), 3) << "the name stays with the request";
    // Entry 1 is the player's own alliance and entry 2 the applicant; swapping them would still
    // give a body of the right size.
    EXPECT_EQ(invite.getLong(1), 901);
    EXPECT_EQ(invite.getLong(2), 12);
    brindle->requestReject();
    EXPECT_EQ(lastSent().command, "guild.admin.reject");
    EXPECT_EQ(Row(lastSent().envelope.getSFSArray("body")).getLong(2), 12);
}

TEST_F(WaitingList, UnfoldingAsksForTheKingdomOnlyOnce) {
    UI_FullPopupAllianceWaitingList* popup = open();
    ASSERT_TRUE(popup);
    const std::size_t before = game.sentCount();
    // The bottom row, Avelmark with id 11, whose kingdom has not been asked for yet.
    rowsOf(popup)[0]->selectorExpand();
    ASSERT_EQ(game.sentCount(), before + 1);
    EXPECT_EQ(lastSent().command, "battle.info.target3");

    // With the kingdom known, unfolding only rebuilds the list around the row.
    OM_Applicant* avelmark = g_Country->getApplicantList()->find(11);
    // Gives the applicant its kingdom row and one city directly, so the next unfolding has its
    // details without waiting for an answer.
    avelmark->setCountryDetail(toRows({sparse({{0, 11}, {1, "Avelmark"}, {8, 750}})}),
                               toRows({sparse({{0, 11}, {1, 5011}, {2, "Stonehold"}})}));
    // The first press may have left the row unfolded; clearing this makes the next press an
    // unfolding again.
    avelmark->expanded = false;
    rowsOf(popup)[0]->selectorExpand();
    EXPECT_EQ(game.sentCount(), before + 1);
    game.play("wait 0.5 \n expect \"Stonehold\"");
    rowsOf(popup)[0]->selectorFold();
    game.play("wait 0.5 \n expect-no \"Stonehold\"");
    EXPECT_FALSE(avelmark->expanded);
}

} // namespace
