// Where things sit on the scene node, and the tags of its children and timed actions.
#pragma once

namespace SceneZ {
inline constexpr int kMap = 0;
inline constexpr int kBalloons = 2;
inline constexpr int kHud = 3;
inline constexpr int kPopup = 5;
inline constexpr int kTutorial = 6;
inline constexpr int kLoginBackground = 7;
inline constexpr int kLoginScreen = 8;
inline constexpr int kTutorialOverLogin = 9;
inline constexpr int kView = 10; // web, share and event views, tooltips, the saved-data questions
inline constexpr int kAlert = 11;
inline constexpr int kSpinner = 12;
inline constexpr int kLoginForeground = 13;
inline constexpr int kTappedWarning = 14;
inline constexpr int kNewGuide = 15;
inline constexpr int kParticle = 16;
} // namespace SceneZ

namespace SceneChildTag {
inline constexpr int kLoginScreen = 100;
inline constexpr int kLoginParticle = 10000;
} // namespace SceneChildTag

namespace SceneActionTag {
inline constexpr int kNone = -1;
inline constexpr int kWatchdog = 101;
inline constexpr int kGameTick = 104;
inline constexpr int kReplayMusic = 108;
inline constexpr int kTutorialWait = 112;
inline constexpr int kNextScript = 113;
} // namespace SceneActionTag
