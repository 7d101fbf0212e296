// The chat panel, which posts to the chat pages and polls them.
#pragma once

#include "widgets/layers/ExLayer.h"

#include <string_view>

class WorldChatDelegate;

class UI_Chat : public ExLayer {
public:
    // The alliance chat page's reply.
    void connectionChat(std::string_view text);
    void connectionChatError(std::string_view error);
    void connectionChatDidFinishLoading();

    WorldChatDelegate* getWorldChatDelegate() const;

    static UI_Chat* allocUI_Chat();
    static float getBottomMargin();
    void setOriginPos(Point position);
    void setHidePosition();

    void showNewChat(int page);
    void hide();
    void hideNStopAction();
    void hideChattingViewNoAnimation();
    // Each closes its pop-up menu, and says whether one was open.
    bool hideNoticeMenu();
    bool hideChatMenu();
    bool isShowed() const;
    bool isAnimationProgress() const;
    void showWorldChatPreview();
    void hideWorldChatPreview();

    // Those that end in _W are the world chat's, the others the alliance's.
    void startRefreshAction();
    void startRefreshAction_W();
    void stopRefreshAction();
    void stopRefreshAction_W();
    void initTransactionID();
    void initTransactionID_W();
    void refreshWithManagerInfo();
    void refreshWithManagerInfo_W();

    void refreshBadge(int page);
    void refreshLanguage();
    void initWorldChatLangType();
    void setCheckBtnStatus();
    void cleanupChat();
    void sendBattleShare(const std::string& text);
};
