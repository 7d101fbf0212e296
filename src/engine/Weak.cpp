/*
 * Threads each target's watchers into a doubly linked list, so a link can leave from any position
 * without a search.
 */
#include "engine/Weak.h"

void Tracked::expireWeakPointers() const noexcept {
    // Each call unlinks the head, which moves watchers_ on to the next.
    while (watchers_)
        watchers_->watch(nullptr);
}

void WeakLink::watch(const Tracked* target) noexcept {
    if (target == target_)
        return;

    if (target_) {
        (previous_ ? previous_->next_ : target_->watchers_) = next_;
        if (next_)
            next_->previous_ = previous_;
    }

    target_ = target;
    previous_ = nullptr;
    next_ = target ? target->watchers_ : nullptr;
    if (next_)
        next_->previous_ = this;
    if (target)
        target->watchers_ = this;
}
