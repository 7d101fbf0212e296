// A friend's picture and name in the friend list.
#pragma once

#include "engine/Node.h"

class UI_NewFacebookFriendIconUnit : public Node {
public:
    void setSelected(bool selected);
};
