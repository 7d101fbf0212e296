// The player's premium points as a line for a popup's head: their icon and count; a tap on them tells what they are.
#pragma once

class Node;

// Null without a country.
Node* makePremiumPointLine();
