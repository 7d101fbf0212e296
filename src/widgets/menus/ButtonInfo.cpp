/*
 * Recovers what a handler's sender carries by a run-time cast; a null or unsuitable sender gives
 * the empty answer.
 */
#include "widgets/menus/ButtonInfo.h"

#include "engine/Node.h"

ButtonInfo buttonInfoOf(const RefObject* sender) {
    const auto* holder = dynamic_cast<const ButtonInfoHolder*>(sender);
    return holder ? holder->getButtonInfo() : ButtonInfo();
}

int tagOf(const RefObject* sender) {
    const auto* node = dynamic_cast<const Node*>(sender);
    return node ? node->tag() : kNoTag;
}
