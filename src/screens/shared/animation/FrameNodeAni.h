// The pop-in with which framed boxes open everywhere: the node scales in from 0.85, past 1.02, to its own size.
#pragma once

#include "engine/Callback.h"

class Node;

// With a target and a callback, the callback is called on the target with the node once the node has settled.
void showFrameNodeAni(Node* node, Tracked* target = nullptr, NodeCallback callback = {});
