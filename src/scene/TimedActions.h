// The scene's timed actions on a node of the caller's, for screens that need nothing else of the scene: a call once
// after a delay, or again and again. They go with the node.
#pragma once

#include "engine/Callback.h"
#include "scene/SceneLayout.h"

class Action;

// Without a delay, the call comes after OrrimundLayer::kOnceActionDelay.
Action* registOnceAction(Node* node, NodeCallback callback, int tag = SceneActionTag::kNone);
Action* registOnceAction(Node* node, NodeCallback callback, double seconds, int tag);
// The wait comes first: the first call is one interval away.
Action* registRepeatAction(Node* node, NodeCallback callback, double interval, int tag = SceneActionTag::kNone);
