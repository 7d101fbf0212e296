// A friend's picture and name in the friend list.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"

class OM_FBUserInfo;

class UI_NewFacebookFriendIconUnit : public Node {
public:
    void setSelected(bool selected);
    // The friend the icon shows; null once the friend list that held him was replaced.
    OM_FBUserInfo* getFBUser() const;

private:
    Weak<OM_FBUserInfo> friend_;
};
