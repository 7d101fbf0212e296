// The offer to share a moment of the game on the social network: the moment's title and description, its page in the
// host's web view, the share button and the reward that the first share brings.
#pragma once

#include "engine/Weak.h"
#include "screens/shared/popups/UI_HelpBase.h"
#include "wire/Row.h"

class UI_Button;
class UI_WebViewLayer;

class UI_FacebookShareView final : public UI_HelpBase {
public:
    static UI_FacebookShareView* allocUI_FacebookShareView(Row share, int rewardFlag);

    // The share button of this view and of the social popup, as wide as its caption needs in the player's language.
    static UI_Button* addFBShareButton(Node* parent, MenuHandler handler, Point anchor, Point position,
                                       int touchPriority);

    // False when the moment cannot be shown: its page is no web address, or the hero it shows is not known.
    bool isShowOK() const { return shareShowOK_; }
    int shareID() const { return shareID_; }
    int missionType() const { return missionType_; }
    // The room under the content box that the share button takes.
    float buttonAreaHeight() const { return buttonAreaHeight_; }
    UI_WebViewLayer* webView() const;
    const std::string& shareLink() const { return shareLink_; }

    void selectorShare();
    void selectorClose();
    void finishedLoading();

private:
    void initUI_FacebookShareView(Row share, int rewardFlag);
    void refresh(Row share, int rewardFlag);
    // The moment is dropped: seen, and no longer waiting to be shared.
    void dropShare();

    float buttonAreaHeight_ = 60;
    int missionType_ = -1;
    int shareID_ = -1;
    bool shareShowOK_ = false;
    Weak<UI_WebViewLayer> webView_;
    std::string shareLink_;
    Rect contentBox_{};
};
