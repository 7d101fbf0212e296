// One row of a chat list: what a shared battle shows beside its sender and in its lines.
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/chat/OM_Chat.h"
#include "scene/GameScene.h"
#include "screens/chat/UI_ChatUnit.h"
#include "widgets/text/ExLabelTTF.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

// Builds single chat rows from a hand-made battle share and checks what they show to its sender
// and to others. battleShare() makes the record, rowOf() turns it into a row in the running scene,
// and shows() and labelOf() search that row's descendants. Whether a share is the player's own
// rests on comparing its sender with g_Country->id, so the city is entered before any row is
// built.
class ChatUnit : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }

    static std::unique_ptr<OM_Chat> battleShare(std::int64_t sender) {
        auto chat = std::make_unique<OM_Chat>();
        OM_Chat& share = *chat;
        share.id = 7;
        share.senderId = sender;
        share.senderName = "Brannoc";
        share.allianceKind = AllianceChatKind::BattleShare;
        // Fields parted by bars: the fourth, Maren, and the last, 120, come back in the line
        // "against Maren, 120 points".
        share.message = "41|9|5|Maren|-1|120";
        return chat;
    }

    UI_ChatUnit* rowOf(const std::unique_ptr<OM_Chat>& chat) {
        auto* row = UI_ChatUnit::allocUI_ChatUnit(*chat, nullptr, false);
        g_GameScene->addChild(row);
        return row;
    }

    // Matches the start of the picture's name, so any ending counts; false means that the picture
    // is either absent or hidden.
    static bool shows(const Node& row, std::string_view picture) {
        for (const Node* node : row.descendants())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node);
                sprite && sprite->pictureName().starts_with(picture) && sprite->isVisibleInTree())
                return true;
        return false;
    }

    // Needs the whole text to match and, unlike shows(), also finds a hidden label.
    static const ExLabelTTF* labelOf(const Node& row, std::string_view text) {
        for (const Node* node : row.descendants())
            if (const auto* label = dynamic_cast<const ExLabelTTF*>(node); label && label->text() == text)
                return label;
        return nullptr;
    }

    HeadlessGame game;
};

TEST_F(ChatUnit, AnothersSharedBattleOffersItsSendersMenuAndOwnOneDoesNot) {
    ASSERT_NE(g_Country, nullptr);
    const UI_ChatUnit* other = rowOf(battleShare(g_Country->id + 1));
    ASSERT_TRUE(other->isShown());
    EXPECT_TRUE(shows(*other, "ui_chatting_userinfo"));
    EXPECT_GT(other->getChatMenuPosX(), 0);

    const UI_ChatUnit* own = rowOf(battleShare(g_Country->id));
    ASSERT_TRUE(own->isShown());
    EXPECT_FALSE(shows(*own, "ui_chatting_userinfo"));
    // Own rows keep the menu position at 0, where another's row has one above 0.
    EXPECT_EQ(own->getChatMenuPosX(), 0);
}

TEST_F(ChatUnit, ASharedBattlesLinesAreInTheSendersSize) {
    const UI_ChatUnit* row = rowOf(battleShare(g_Country->id + 1));
    const ExLabelTTF* name = labelOf(*row, "Brannoc");
    const ExLabelTTF* detail = labelOf(*row, "against Maren, 120 points");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->fontSize(), name->fontSize());
}

} // namespace
