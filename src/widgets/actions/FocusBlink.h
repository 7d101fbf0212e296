// The slow blink that draws the player's eye to a button or a tab.
#pragma once

class Node;

// Shows the node and fades it and its children out and in for ever, in place of its other actions. Null is ignored.
void startFocusBlink(Node* node);
