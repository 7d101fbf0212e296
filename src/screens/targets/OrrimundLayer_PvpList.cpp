// The taps on the kingdom list's rows, passed to whichever battle popup shows the list, and on the member list's.
#include "scene/OrrimundLayer.h"

#include "screens/alliance/AllianceDoor.h"
#include "screens/targets/TargetDoor.h"

void OrrimundLayer::selectCityForPvpList(Node* sender) {
    ::selectCityForPvpList(sender);
}

void OrrimundLayer::resetSelectForPvpList() {
    ::resetSelectForPvpList();
}

void OrrimundLayer::resetSelectForAllianceMemberList() {
    ::resetSelectForAllianceMemberList();
}
