// Holds at most one popup, and reads null from the moment that popup is removed, by whomever.
#pragma once

#include "engine/IntValue.h"
#include "engine/Weak.h"

class Node;

// The untyped half of PopupSlot, so that testing and hiding a slot need no definition of its popup's class.
class NodeSlot {
public:
    Node* node() const;
    bool isShown() const { return node() != nullptr; }
    explicit operator bool() const { return isShown(); }

    // Removes the popup with clean-up; false when none was shown.
    bool hide();
    // Empties the slot and leaves the popup where it is, for one that plays itself out.
    void forget() { node_.reset(); }

protected:
    void showNode(Node* parent, Node* popup, int z);
    void watchNode(Node* popup);

private:
    Weak<Node> node_;
};

template <class Popup>
class PopupSlot : public NodeSlot {
public:
    // Hides the popup that is shown, then adds this one where it stands. Null leaves the slot empty.
    Popup* show(Node* parent, Popup* popup, IntValue z = 0) {
        showNode(parent, popup, z);
        return popup;
    }

    // For a popup that a maker has already added to its parent.
    Popup* adopt(Popup* popup) {
        watchNode(popup);
        return popup;
    }

    Popup* get() const { return static_cast<Popup*>(node()); }
    Popup* operator->() const { return get(); }
};
