// One row of the alliance or world chat: a message, the player's own, a notice, an alliance's invitation or a shared
// battle, with the buttons that belong to it.
#pragma once

#include "engine/Node.h"
#include "screens/chat/ChatEntry.h"

#include <optional>
#include <string>

class ExLabelTTF;
class UI_Button;
class UI_Chat;

class UI_ChatUnit : public Node {
public:
    static constexpr float kWidth = 874;

    static UI_ChatUnit* allocUI_ChatUnit(const OM_Chat& chat, UI_Chat* panel, bool manager);

    std::uint64_t getChatID() const { return chatId_; }
    const ChatEntry& getChatInfo() const { return entry_; }
    // The entry again, read afresh: a notice's text may have changed.
    void setChat(const OM_Chat& chat) { entry_ = ChatEntry::of(chat); }
    // False for a shared battle that cannot be shown; the panel does not list it.
    bool isShown() const { return shown_; }

    void resetTimeString();
    void resetChatMessage();
    void refreshNoticeMenuBtn(bool show);
    void refreshLanguage();
    void refreshLanguageShareBattleText();

    float getPosY() const;
    float getChatMenuPosX() const;
    float getNoticeMenuPosX() const;

private:
    // What a shared battle's text names, and the lines that tell of it.
    struct Share {
        int mailType = -1;
        std::int64_t reportId = -1;
        std::string reportKey;
        std::string title;
        std::optional<std::string> detail;
    };

    void initUI_ChatUnit(const OM_Chat& chat, UI_Chat* panel, bool manager);
    static std::optional<Share> readShare(const ChatEntry& entry);
    std::string timeText() const;
    void selectorShowChatMenu();
    void selectorShowNoticeMenu();
    void selectorReplay();
    void selectorJoin();
    void sendGuildJoinMessage();
    void hideAlertForGuildJoinConfirm();

    ChatEntry entry_;
    Weak<UI_Chat> panel_;
    std::uint64_t chatId_ = 0;
    bool shown_ = true;
    std::string timeText_;
    Weak<UI_Button> chatMenuButton_;
    Weak<UI_Button> noticeMenuButton_;
    Weak<ExLabelTTF> timeLabel_;
    Weak<ExLabelTTF> messageLabel_;
    Weak<UI_Button> joinButton_;
    Weak<UI_Button> replayButton_;
    Weak<ExLabelTTF> shareDetailLabel_;
    Weak<ExLabelTTF> shareHeaderLabel_;
    Weak<ExLabelTTF> shareTitleLabel_;
    std::optional<Share> share_;
};
