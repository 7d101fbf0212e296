// Putting a node into its parent with one call, and measuring it there.
#pragma once

#include "engine/Director.h"
#include "engine/Node.h"

#include <string_view>

class Sprite;

// Sets anchor and position and adds the node to the parent. A null node (a missing picture) is left out.
template <class T>
T* place(Node* parent, T* node, Point anchor, Point position, IntValue z = 0) {
    if (node) {
        node->setAnchor(anchor);
        node->setPosition(position);
        parent->addChild(node, z);
    }
    return node;
}

// Lays the node's anchor on the same anchor of the parent: placeInside(box, icon, kAnchorLeft, {8, 0}).
template <class T>
T* placeInside(Node* parent, T* node, Point anchor, Point offset = {}, IntValue z = 0) {
    return place(parent, node, anchor, parent->contentSize().at(anchor) + offset, z);
}

// Places the sprite of a frame; a missing frame is reported and gives null.
Sprite* addSprite(Node* parent, std::string_view frameName, Point anchor, Point position, IntValue z = 0);

// An empty node of this size, to group others.
Node* makeNode(Size size = {});

// Measures as the parent sees them, scale included. A null node measures 0.
float widthOf(const Node* node);
float heightOf(const Node* node);
float leftOf(const Node* node);
float rightOf(const Node* node);
float topOf(const Node* node);
float bottomOf(const Node* node);

// Scales the node down, never up, until it is at most this wide.
void shrinkToWidth(Node* node, float width);
// Scales each axis so that the node covers exactly this size.
void stretchTo(Node* node, Size size);

Point windowCentre();

// The same as addSprite, at a scale.
Sprite* addScaledSprite(Node* parent, std::string_view frameName, float scale, Point anchor, Point position,
                        IntValue z = 0);
// Lays the frame on the node's origin and gives the node its size.
Sprite* addBackground(Node* node, std::string_view frameName);
// Anchors the node at its centre and leaves it where it is, so that it pulses or turns about its middle.
void anchorAtCentre(Node* node);
