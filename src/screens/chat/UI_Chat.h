// The chat panel of the city screen: the alliance and the world chat, which slide in from the right. It posts to the
// chat pages over the host's HTTP calls and polls them, while it is open to show new messages and while it is closed
// to keep the tabs' badges current.
#pragma once

#include "screens/chat/ChatEntry.h"
#include "widgets/layers/ExLayer_ForClip.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class ExClippingScrollLayer;
class ExLabelTTF;
class PropertyList;
class Sprite;
class UI_Button;
class UI_ChatInputUnit;
class UI_ChatUnit;
class UI_LanguageFilter;
class UI_NoticeInputUnit;
class UI_ToggleMenu;
class WorldChatDelegate;

class UI_Chat : public ExLayer_ForClip {
public:
    static constexpr int kMaxRows = 203;

    static UI_Chat* allocUI_Chat();
    static float getBottomMargin();
    void setOriginPos(Point position);
    void setHidePosition();

    // --- The pages ---

    // The alliance chat page's reply.
    void connectionChat(std::string_view text);
    void connectionChatError(std::string_view error);
    void connectionChatDidFinishLoading();
    // The world chat's, through its delegate.
    void connectionDidFinishLoadingForWorldChat(std::string_view text);
    void didFailWithErrorForWorldChat();
    WorldChatDelegate* getWorldChatDelegate() const;

    // Those that end in _W are the world chat's, the others the alliance's.
    void startRefreshAction();
    void startRefreshAction_W();
    void restartRefreshAction();
    void restartRefreshAction_W();
    void restartRefreshActionForBadge();
    void restartRefreshActionForBadge_W();
    void stopRefreshAction();
    void stopRefreshAction_W();
    void initTransactionID();
    void initTransactionID_W();
    void requestChat();
    void requestChat_W();
    void requestChatWithTimeInterval();
    void requestChatWithTimeInterval_W();
    void sendChatRequest(std::string_view page, const std::optional<std::string>& aData,
                         const std::optional<std::string>& chatMsg);
    void sendChatRequest_W(std::string_view page, const std::optional<std::string>& aData,
                           const std::optional<std::string>& chatMsg);
    std::string getCData();
    std::string getCData_W();
    std::string makePostData_ForWriteChat(int kind) const;
    std::string makePostData_ForWriteChat_W(int kind) const;
    std::string makePostData_ForEditChat(const ChatEntry& notice) const;
    std::string makePostData_ForDeleteChat(const ChatEntry& chat) const;
    std::string postWriterJSON(int kind) const;
    // One member of a JSON object; every value is written as a string, escaped.
    static std::string makeJSON_WithKey(std::string_view key, int value, bool last);
    static std::string makeJSON_WithKey(std::string_view key, std::uint64_t value, bool last);
    static std::string makeJSON_WithKey(std::string_view key, std::int64_t value, bool last);
    static std::string makeJSON_WithKey(std::string_view key, std::string_view value, bool last);
    void showError(int code);
    void cleanupChat();
    void setCapitalID();

    // --- The panel ---

    void showNewChat(int page);
    void show();
    void hide();
    void hideNStopAction();
    void hideChattingViewNoAnimation();
    void hideNGotoMail(const ChatEntry& chat);
    void hideNGotoReplay(const ChatEntry& chat, int mailType, std::int64_t mailId, const std::string& text);
    bool isShowed() const { return open_; }
    bool isAnimationProgress() const { return animating_; }
    bool isWorldChatMode() const { return worldMode_; }
    void setWorldChatMode(bool world);
    void refreshWithManagerInfo();
    void refreshWithManagerInfo_W() {}
    void refreshBadge(int count);
    void refreshBadge_W(int count);
    void refreshLanguage();
    void refresh();
    void refresh_W();
    void newSetPage(bool keep);
    void newSetPage_W(bool keep);
    void setInitWorldChat();
    void refreshRecentWorldChat();
    void showWorldChatPreview();
    void hideWorldChatPreview();
    void moveClippingRect(Point offset) override;
    bool onTouchBegan(const Touch& touch) override;

    // --- Menus, notices and the language filter ---

    void selectorShowChatMenu(UI_ChatUnit* row);
    void selectorShowNoticeMenu(UI_ChatUnit* row);
    // Each closes its pop-up menu, and says whether one was open.
    bool hideChatMenu();
    bool hideNoticeMenu();
    void hideAllMenu(bool resume);
    void selectorEditNoticeFromNoticeMenu(const ChatEntry& notice);
    void selectorDeleteNoticeFromNoticeMenu(const ChatEntry& notice);
    void deleteNotice(const ChatEntry& notice);
    void sendBattleShare(const std::string& text);
    int initWorldChatLangType();
    void setCheckBtnStatus();
    void showLanguageFilter();
    void hideLanguageFilter();
    int getWorldLanguageMask() const { return worldLanguages_; }
    bool isManager() const { return manager_; }

    static Color3B getChatMsgColor(const ChatEntry& chat);
    static Node* addChatHorizonDivider(float width, Node* parent, Point anchor, Point position);

private:
    // One chat's requests: a reply counts only when its transaction id is above the last one taken.
    struct Transport {
        std::uint64_t counter = 0;
        std::uint64_t accepted = 0;
        bool stopped = false;
    };

    void initUI_Chat();
    void buildHeader();
    void resetAllianceNameNode();
    void setInviteBtnStatus();
    void finishShowHide();
    void finishHideNStop();
    void finishGoto();
    void slideOut(NodeCallback done);
    void closeMenusAndFilter();
    void catchUpTransactions();
    bool isInAlliance() const;
    bool mayPoll() const;

    void applyAllianceReply(const std::string& text);
    // An answer with an error, or one older than the last taken, is not taken; the page of one that is taken fills
    // the list. Apart, so that neither is one long function of many branches.
    bool acceptAllianceReply(const PropertyList& page);
    void applyAlliancePage(const PropertyList& page);
    void applyWorldReply(std::string_view text);

    void selectorToggleShowHide();
    void selectorGotoAllianceChat();
    void selectorGotoWorldChat();
    void selectorNotice();
    void selectorInvite();
    void selectorLanguageFilter();
    void selectorDone();
    void selectorToggleShowHideWorldChat();
    void selectorCloseConfirm();
    void selectorCloseAlert();
    void selectorNoticeWithInitNotice(const std::optional<ChatEntry>& notice, MenuHandler confirm);
    void sendNotice();
    void editNotice();
    void sendInvite();
    void openMenu(Node* menu, UI_ChatUnit* row, float x, int tag);

    // Which rows a list keeps, and where they go.
    struct ListRows {
        Weak<ExClippingScrollLayer> list;
        bool rebuilding = false;
        float contentHeight = 0;
        float offsetFromTop = 0;
    };
    void rebuildList(ListRows& rows, bool world, bool keep);
    // False when the panel is closed or the list is already being rebuilt.
    bool refreshList(ListRows& rows, bool world);
    UI_ChatUnit* rowFor(ExClippingScrollLayer* list, const OM_Chat& chat, bool& created);

    Transport alliance_;
    Transport world_;
    bool badgeMode_ = true;
    bool worldMode_ = false;
    bool alertPending_ = false;
    std::optional<std::string> allianceReply_;
    Ref<WorldChatDelegate> worldDelegate_;
    std::array<std::uint64_t, 3> noticeIds_{};
    int noticeCount_ = 0;
    int noticeLimit_ = 0;
    int allianceListLimit_ = 0;
    int worldNoticeLimit_ = 0;
    int worldListLimit_ = 0;
    int worldLanguages_ = 0;
    int ownLanguage_ = 0;
    std::int64_t capitalId_ = -1;

    Point origin_;
    float slideDistance_ = 0;
    float height_ = 0;
    bool placed_ = false;
    bool idle_ = true;
    bool open_ = false;
    bool animating_ = false;
    bool manager_ = false;
    std::optional<ChatEntry> remembered_;
    int replayMailType_ = -1;
    std::int64_t replayMailId_ = -1;
    std::string replayText_;
    ListRows allianceRows_;
    ListRows worldRows_;
    Rect listArea_;

    Weak<Node> warning_;
    Weak<Node> allianceTitle_;
    std::string allianceTitleText_;
    Weak<UI_ToggleMenu> tabs_;
    Weak<Node> bandBack_;
    Weak<UI_Button> noticeButton_;
    Weak<ExLabelTTF> noticeCaption_;
    Weak<UI_ChatInputUnit> input_;
    Weak<UI_Button> closeHandle_;
    Weak<UI_Button> filterButton_;
    Weak<UI_Button> inviteButton_;
    Weak<ExLabelTTF> inviteCaption_;
    Weak<UI_LanguageFilter> filter_;
    Weak<UI_NoticeInputUnit> noticeInput_;

    Weak<Node> preview_;
    std::uint64_t previewId_ = 0;
};
