// A friend's picture and names in the social popup's friend list.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "engine/Weak.h"

#include <memory>

class OM_FBUserInfo;
class Sprite;
struct Image;

class UI_NewFacebookFriendIconUnit final : public Node {
public:
    UI_NewFacebookFriendIconUnit();
    ~UI_NewFacebookFriendIconUnit() override;

    // The icon keeps a copy of the friend: the host may replace the friend list while the popup is open.
    static UI_NewFacebookFriendIconUnit* allocUI_NewFacebookFriendIconUnit(MenuHandler onTap, bool withName,
                                                                           const OM_FBUserInfo& person);

    void setSelected(bool selected);
    bool isSelected() const;
    OM_FBUserInfo* getFBUser() const { return friend_.get(); }
    // Pictures smaller than a pixel each way are left out.
    void setPlayerThumbnailImage(const std::shared_ptr<Image>& image);
    bool hasPicture() const { return static_cast<bool>(picture_); }
    void showAlreadyGiveSprite();
    bool showsGiftMark() const { return static_cast<bool>(giftMark_); }

private:
    void initUI_NewFacebookFriendIconUnit(MenuHandler onTap, bool withName, const OM_FBUserInfo& person);

    std::unique_ptr<OM_FBUserInfo> friend_;
    Weak<Node> frame_;
    Weak<Node> highlight_;
    Weak<Sprite> pictureFrame_;
    Weak<Sprite> picture_;
    Weak<Sprite> giftMark_;
};
