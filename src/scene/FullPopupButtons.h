// What the buttons that every full-screen popup has do to the scene.
#pragma once

namespace FullPopupButtons {

// Close, Home, and Back in a popup that has no use of its own for it.
void goHome();
void showHelp();
void showGuideList();
void offerDungeonSpeedup();

} // namespace FullPopupButtons
