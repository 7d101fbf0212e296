// The wobble of marks and badges: eight alternating stretches that die down, then a rest, every two seconds.
#pragma once

class Node;

inline constexpr int kPulseSteps = 20;
inline constexpr float kPulseStepSeconds = 0.1f;

// Scales the node for this step of the cycle and returns the next step.
int applyPulseStep(Node& node, int step, double baseScale);
