/*
 * Calls the stored function through a local copy, or does nothing.
 */
#include "engine/Callback.h"

void NodeCallback::operator()(Node* sender) const {
    if (!*this)
        return;
    const auto function = function_;
    function(sender);
}
