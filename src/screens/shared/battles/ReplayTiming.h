// What every part of the battle replay shares, and the heroes' battle card in it: the step times, which follow the
// replay speed, the callback kind that ends an animation, and the fixed tags of the replay layer's pictures.
#pragma once

#include "engine/Callback.h"

// A target and a function without arguments, called as the last step of an animation.
using ActionCallback = NodeCallback;

namespace ReplayTag {
inline constexpr int kResultPicture = 10;
inline constexpr int kScoutArrowLeft = 10;
inline constexpr int kScoutArrowRight = 11;
inline constexpr int kHitEffect = 300;
inline constexpr int kShot = 1000;
inline constexpr int kShield = 3000;
inline constexpr int kBackShield = 3100;
inline constexpr int kAttackNumber = 3200;
inline constexpr int kResearchIcon = 3300;
inline constexpr int kCriticalMark = 3400;
inline constexpr int kCancelFront = 4000;
inline constexpr int kCancelBack = 4100;
inline constexpr int kTrapIcon = 7000;
inline constexpr int kTrapBoard = 7001;
inline constexpr int kTrapText = 7002;
inline constexpr int kTrapExplosion = 7003;
inline constexpr int kFlagBackground = 8000;
inline constexpr int kFlagPicture = 8001;
inline constexpr int kFlagAmount = 8003;
inline constexpr int kFlagTitle = 8004;
inline constexpr int kFlagDim = 8005;
// Actions
inline constexpr int kScoutRepeat = 105;
inline constexpr int kNewLandScale = 106;
inline constexpr int kFrameScript = 109;
inline constexpr int kBuffGlow = 900;
inline constexpr int kKillPoints = 9000;
// The particle of the result
inline constexpr int kResultParticle = 10001;
} // namespace ReplayTag

// Slots of a side: the four troop lines, then the fifth place (the attacker's fifth line, the defender's tower).
inline constexpr int kReplayLines = 4;
inline constexpr int kFifthSlot = 4;

// A line of the log names a slot; one that is out of range names none.
constexpr bool isTroopLine(int slot) {
    return slot >= 0 && slot < kReplayLines;
}
constexpr bool isReplaySlot(int slot) {
    return slot >= 0 && slot <= kFifthSlot;
}

// n base steps of the replay: a tenth of a second at speed 1, never less than 0.03 s a step.
float replayStep(double n = 1);
// The delay between the dispatch of a log entry and its animation.
float replayDispatchDelay();
// The larger of seconds / speed and the floor, for the animations that name their own.
float replayTime(float seconds, float floor);
