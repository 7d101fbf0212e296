// The chat panel against the practice realm's pages, and against replies that a page should never give.
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/chat/OM_Chat.h"
#include "realm/state/SaveFile.h"
#include "realm/world/Alliances.h"
#include "scene/GameScene.h"
#include "screens/chat/UI_Chat.h"
#include "screens/chat/WorldChatDelegate.h"
#include "screens/hud/UILayer.h"
#include "wire/SFSArray.h"

#include <cJSON.h>
#include <gmock/gmock.h>

#include <memory>

using testing::IsEmpty;

namespace {

constexpr int kWorldPoll = 101;

class ChatPanel : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    realm::World& world() { return game.host().realm().world; }
    realm::Kingdom& player() { return world().accounts.front().kingdoms.front(); }
    UI_Chat& chat() { return *g_GameScene->getuiLayer()->getChat(); }

    // Makes the player the leader of an alliance of its own and plays on from a new start.
    void leadAnAlliance() {
        world().allianceBook.alliances.push_back({.id = world().newId(),
                                                  .zone = player().zone,
                                                  .name = "Lantern Watch",
                                                  .leader = player().id,
                                                  .members = {{.kingdom = player().id, .manager = true}}});
        ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world()));
        game.play("restart\nenter-city");
    }

    realm::ChatRoom* allianceRoom() {
        return findBy(world().chat.alliances, &realm::ChatRoom::owner, realm::allianceIdOf(world(), player().id));
    }

    HeadlessGame game;
};

TEST_F(ChatPanel, AManagersNoticeReachesTheAllianceRoomAndItsList) {
    leadAnAlliance();
    ASSERT_TRUE(g_Country->hasAlliance());
    game.play("tap-picture icon_chatt_alliance1.png\nwait 1\ntap-picture ui_chatting_Btn_edit\n"
              "until tStringConfirmTitleForChattingUI_NoticePost\ntap-field tButtonTextConfirm\n"
              "type \"Muster at dawn\"\nback\ntap tButtonTextConfirm\nuntil \"Muster at dawn\"");
    ASSERT_NE(allianceRoom(), nullptr);
    ASSERT_EQ(allianceRoom()->posts.size(), 1u);
    EXPECT_EQ(allianceRoom()->posts[0].kind, 1);
    ASSERT_NE(g_pChatHeader, nullptr);
    EXPECT_EQ(g_pChatHeader->noticeCount, 1);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The poll tells the pages how many notices the list holds; one that a reply withdrew is no longer among them.
TEST_F(ChatPanel, ANoticeThatAReplyWithdrawsLeavesThePollsCount) {
    leadAnAlliance();
    ASSERT_TRUE(g_Country->hasAlliance());
    const auto notice = [](std::int64_t id) {
        return SFSArray{Long(id), Long(5), Long(50), Int(1), Utf("Far"), Utf("hear ye"), Int(1), Long(id)};
    };
    SFSArray rows;
    rows.add(notice(900011));
    rows.add(notice(900012));
    setChatArray(Rows(rows));
    ASSERT_EQ(g_pChatHeader->noticeCount, 2);

    chat().connectionChat("<plist><dict><key>error</key><string>0</string><key>TrnID</key><string>2000000</string>"
                          "<key>NoticeCount</key><string>1</string><key>NoticeID1</key><string>900012</string>"
                          "</dict></plist>");
    chat().connectionChatDidFinishLoading();
    ASSERT_EQ(g_pChatHeader->getChat(900011), nullptr) << "withdrawn";

    const std::string data = chat().getCData();
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(data.c_str()), cJSON_Delete);
    ASSERT_NE(root, nullptr) << data;
    const auto member = [&](const char* key) { return std::stoll(cJSON_GetObjectItem(root.get(), key)->valuestring); };
    EXPECT_EQ(member("NoticeCount"), 1) << data;
    EXPECT_EQ(member("NoticeID1"), 900012) << data;
    EXPECT_EQ(member("NoticeID2"), 0) << data;
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A name of the player's that holds quotes and backslashes must not add members to what is posted.
TEST_F(ChatPanel, WhatIsPostedStaysOneMemberEach) {
    g_Country->name = "Q\"ueen\\\",\"CountryID\":\"1";
    const std::string data = chat().makePostData_ForWriteChat_W(0);
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(data.c_str()), cJSON_Delete);
    ASSERT_NE(root, nullptr) << data;
    EXPECT_EQ(std::stoll(cJSON_GetObjectItem(root.get(), "CountryID")->valuestring), g_Country->id);
    EXPECT_EQ(cJSON_GetArraySize(root.get()), 7);
}

// The leader's invitation button on the world tab says what it does: the leader's flags come with an answer to the
// chat's opening, after the tab was chosen.
TEST_F(ChatPanel, TheLeadersInvitationButtonKeepsItsCaption) {
    leadAnAlliance();
    game.play("tap-picture icon_chatt_world1.png\nuntil-idle\nwait 1");
    ASSERT_TRUE(findPicture("ui_worldchatting_Btn_edit")) << "the leader may invite";
    game.play("expect tST_20151005_002\ntap-picture icon_chatt_alliance_unsel.png\nwait 1\nexpect-no tST_20151005_002");
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(ChatPanel, ANoAllianceErrorLeavesTheWorldChatPolling) {
    game.play("tap-picture icon_chatt_world1.png\nwait 1");
    ASSERT_TRUE(chat().isShowed());
    chat().connectionChat("<plist><dict><key>error</key><string>6</string></dict></plist>");
    chat().connectionChatDidFinishLoading();
    game.play("wait 1");
    chat().getWorldChatDelegate()->resetBuffer();
    chat().getWorldChatDelegate()->connection(R"({"error":"0","TrnID":"99999","count":"0"})");
    chat().getWorldChatDelegate()->connectionDidFinishLoading();
    EXPECT_NE(chat().actionByTag(kWorldPoll), nullptr);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The alliance chat that learns the player has no alliance, as when the leader has just sent him away, leaves the
// world chat's rows in its open list: the next polls bring only what is newer than them.
TEST_F(ChatPanel, ANoAllianceErrorLeavesTheWorldChatsRows) {
    leadAnAlliance();
    game.play("tap-picture icon_chatt_world1.png\nuntil \"Peace for now, war after the harvest.\"");
    chat().connectionChat("<plist><dict><key>error</key><string>6</string></dict></plist>");
    chat().connectionChatDidFinishLoading();
    game.play("wait 3\nexpect \"Peace for now, war after the harvest.\"");
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// An answer that starts the chat's polls again (the end of a login, a city set up, a membership changed) may come
// while the panel is open: the open list goes on showing what another kingdom writes.
TEST_F(ChatPanel, PollsStartedAgainWhileThePanelIsOpenKeepItsListCurrent) {
    game.play("tap-picture icon_chatt_world1.png\nuntil \"Peace for now, war after the harvest.\"");
    g_GameScene->startChattingRefreshAction();
    realm::ChatRoom* room = findBy(world().chat.zones, &realm::ChatRoom::owner, std::int64_t{player().zone});
    ASSERT_TRUE(room && !room->posts.empty());
    realm::ChatPost post = room->posts.back();
    post.id = ++world().chat.lastId;
    post.text = "Ships sighted off the cape";
    room->posts.push_back(post);
    game.play("until \"Ships sighted off the cape\"");
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// Counts that a reply names are bounds, not facts: rows stop at the first one missing, and a row without its ids
// is passed over.
TEST_F(ChatPanel, AWorldReplyIsReadOnlyAsFarAsItsRowsGo) {
    game.play("tap-picture icon_chatt_world1.png\nwait 1");
    const int before = g_pWorldChatHeader ? g_pWorldChatHeader->count() : 0;
    const char* reply = R"({"error":"0","TrnID":"2000000","count":"2000000000",
        "r1":{"ChatID":"900001","CountryID":"5","AllianceID":"-1","CountryType":"1","CountryName":"","ChatType":"0",
              "ChatMsg":"aGVsbG8=","Date":"0","WriteLangType":"1"},
        "r2":{"CountryID":"5","AllianceID":"-1","CountryType":"1","CountryName":"","ChatType":"0",
              "ChatMsg":"aGk=","Date":"0","WriteLangType":"1"},
        "r4":{"ChatID":"900004","CountryID":"5","AllianceID":"-1","CountryType":"1","CountryName":"","ChatType":"0",
              "ChatMsg":"bGF0ZQ==","Date":"0","WriteLangType":"1"}})";
    chat().connectionDidFinishLoadingForWorldChat(reply);
    ASSERT_NE(g_pWorldChatHeader, nullptr);
    EXPECT_EQ(g_pWorldChatHeader->count(), before + 1);
    EXPECT_NE(g_pWorldChatHeader->getChat(900001), nullptr);
    EXPECT_EQ(g_pWorldChatHeader->getChat(900004), nullptr);

    chat().connectionDidFinishLoadingForWorldChat(R"({"error":"0","TrnID":"2000001","count":"1","r1":{"x":[[[1]]]}})");
    EXPECT_EQ(g_pWorldChatHeader->count(), before + 1);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

} // namespace

// The keyboard stays up after a line is sent; the next key begins a new line instead of bringing back the old one.
TEST_F(ChatPanel, ALineSentLeavesNothingForTheNextKey) {
    game.play("tap-picture icon_chatt_world1.png\nwait 1\ntap-field \"Peace for now, war after the harvest.\"\n"
              "type \"Hello realm, anyone near Oakhaven?\"\ntap-picture ui_chatting_Btn_input\n"
              "until \"Hello realm, anyone near Oakhaven?\"\ntap-picture icon_chatt_alliance_unsel.png\nwait 1");
    ASSERT_TRUE(game.host().isTextFieldVisible()) << "still typing";
    game.type("Hi");
    game.host().pressReturn();
    game.wait(0.5);
    game.play("expect \"Hi\"\nexpect-no \"Hello realm\"");
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The open panel's band of tabs leaves the HUD's kingdom name in view, on a wide screen and on a narrower one.
TEST(ChatPanelBand, LeavesTheKingdomsNameInView) {
    for (const SurfaceSize size : {SurfaceSize{1280, 720}, SurfaceSize{1024, 768}}) {
        HeadlessGame game({.size = size});
        game.play("enter-city\ntap-picture icon_chatt_alliance1.png\nuntil tStringWarningForChat_NoAlliance\nwait 0.5");
        const Node* name = nullptr;
        for (const Node* node : director().runningScene()->descendants())
            if (const auto* label = dynamic_cast<const TextLabel*>(node);
                label && label->isVisibleInTree() && label->text() == g_Country->name)
                name = label;
        ASSERT_TRUE(name) << size.width;
        const Point centre = name->toWorld(name->contentSize().centre());
        for (const Node* node : g_GameScene->getuiLayer()->getChat()->descendants())
            if (dynamic_cast<const Sprite*>(node) && node->isVisibleInTree())
                EXPECT_FALSE(node->worldBox().contains(centre)) << "at " << size.width << "x" << size.height;
    }
}
