#include "widgets/PopupSlot.h"

#include "engine/Node.h"

Node* NodeSlot::node() const {
    return node_ && node_->parent() ? node_.get() : nullptr;
}

bool NodeSlot::hide() {
    // Emptied first: what runs on the popup's removal may look at the slot, or fill it again.
    Node* popup = node();
    node_.reset();
    if (!popup)
        return false;
    popup->removeFromParent();
    return true;
}

void NodeSlot::showNode(Node* parent, Node* popup, int z) {
    if (popup != node())
        hide();
    node_ = popup;
    parent->addChild(popup, z);
}

void NodeSlot::watchNode(Node* popup) {
    if (popup != node())
        hide();
    node_ = popup;
}
