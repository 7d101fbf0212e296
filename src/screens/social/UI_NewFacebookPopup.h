// The social popup over the city: the friends on the social network who also play, a gift or a letter to one of
// them, invitations for more, the moment waiting to be shared and the game's page on the network.
#pragma once

#include "engine/Weak.h"
#include "screens/social/UI_NewFacebookFriendIconUnit.h"
#include "widgets/layers/ExLayer_ForClip.h"

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_FBUserInfo;
class Sprite;
class UI_Button;
class UI_OMBadge;

class UI_NewFacebookPopup final : public ExLayer_ForClip {
public:
    UI_NewFacebookPopup() = default;

    static UI_NewFacebookPopup* allocUI_NewFacebookPopup();

    void selectFriend(UI_NewFacebookFriendIconUnit* icon);
    void selChangeFriend(Node* sender);
    void selectorSendGift();
    void sendGift2FBFriend();
    void selectorSendMail();
    void sendMail2FBFriend();
    void selectorCloseAlert();
    void selectorShare();
    void selectorVisitFacebookPage();
    void selectorInviteFacebookFriends();
    void selectorClose();

    void refreshFBGiftInfoForNewFacebookPopup();
    // The friend whose social id this is has a picture now.
    void refreshNewFBThumbnail(const std::string& idText);
    void moveClippingRect(Point offset) override;

    UI_NewFacebookFriendIconUnit* selectedFriend() const { return selected_.get(); }
    int shareId() const { return shareId_; }

private:
    void initUI_NewFacebookPopup();
    // A section's title bar across the top of a box, with its help button at the right end; gives the bar's bottom.
    float addBoxTitle(std::string_view key, MenuHandler help, float width, Node* parent, Point topLeft);
    void setupFriendListPage();
    void addGiftCount(Node* box, float stripLeft, float stripBottom);
    void addShareSection(Node* box);
    void addPageSection(Node* box);
    // The icons of the friend list, in their order.
    std::vector<UI_NewFacebookFriendIconUnit*> friendIcons() const;

    int remainGifts_ = 0;
    Weak<UI_OMBadge> giftBadge_;
    Weak<Sprite> giftIcon_;
    Weak<ExClippingScrollLayer> friendList_;
    Weak<UI_NewFacebookFriendIconUnit> selected_;
    float listHeight_ = 0;
    float listWidth_ = 0;
    Point listOrigin_{};
    Point panelOrigin_{};
    Weak<UI_Button> mailButton_;
    Weak<UI_Button> giftButton_;
    int shareId_ = -1;
};
