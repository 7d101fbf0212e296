// The shop screens that the player can ask for.
#include "core/NotBuiltYet.h"
#include "screens/items/UI_SpecialOfferList.h"
#include "screens/items/UI_SpecialOfferNode.h"

UI_SpecialOfferList* UI_SpecialOfferList::allocUI_SpecialOfferList() {
    screenNotBuiltYet();
    return nullptr;
}

UI_SpecialOfferNode* UI_SpecialOfferNode::allocUI_SpecialOfferNode(int) {
    screenNotBuiltYet();
    return nullptr;
}
