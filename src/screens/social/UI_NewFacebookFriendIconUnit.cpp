#include "screens/social/UI_NewFacebookFriendIconUnit.h"

#include "model/social/OM_FBUserInfo.h"

OM_FBUserInfo* UI_NewFacebookFriendIconUnit::getFBUser() const {
    return friend_.get();
}
