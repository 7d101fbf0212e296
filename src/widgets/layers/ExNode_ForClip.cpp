/*
 * Places a pane by position and anchor in one call, and spreads its opacity to the pictures,
 * labels and colour layers below it.
 */
#include "widgets/layers/ExNode_ForClip.h"

#include "engine/AtlasLabel.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "widgets/layout/NodeTree.h"

ExNode_ForClip* ExNode_ForClip::create() {
    return make<ExNode_ForClip>();
}

void ExNode_ForClip::setPosition(Point position, Point anchor) {
    setPosition(position);
    setAnchor(anchor);
}

void ExNode_ForClip::setOpacityForChildren(Opacity opacity) {
    // Named with its class because the pane's own setOpacity calls this method and would recurse
    // without end.
    Node::setOpacity(opacity);
    for (Node* node : descendants())
        if (isAnyOf<Sprite, ColorLayer, AtlasLabel>(node))
            node->setOpacity(opacity);
}
