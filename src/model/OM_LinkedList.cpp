#include "model/OM_LinkedList.h"

#include <algorithm>
#include <utility>

OM_LinkedListBase::OM_LinkedListBase() = default;

OM_LinkedListBase::~OM_LinkedListBase() {
    expireWeakPointers();
    freeList();
}

int OM_LinkedListBase::indexOf(const OM_LinkedNode* node) const {
    const auto found = std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& held) { return held.get() == node; });
    return found == nodes_.end() ? -1 : static_cast<int>(found - nodes_.begin());
}

// Records leave the list, and their watchers, before their destructors run.
void OM_LinkedListBase::deleteNode(const OM_LinkedNode* node) {
    const int index = indexOf(node);
    if (index < 0)
        return;
    const auto leaving = std::move(nodes_[index]);
    nodes_.erase(nodes_.begin() + index);
    leaving->expireWeakPointers();
}

void OM_LinkedListBase::freeList() {
    const auto leaving = std::exchange(nodes_, {});
    for (const auto& node : leaving)
        node->expireWeakPointers();
}

OM_LinkedNode* OM_LinkedListBase::nodeAt(int index) const {
    return index >= 0 && index < count() ? nodes_[index].get() : nullptr;
}

void OM_LinkedListBase::appendNode(std::unique_ptr<OM_LinkedNode> node) {
    nodes_.push_back(std::move(node));
}

void OM_LinkedListBase::swapNodes(int first, int second) {
    nodes_[first].swap(nodes_[second]);
}
