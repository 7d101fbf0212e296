// The list of worlds' door: the login and the options open it, each in a mode of its own. Each does nothing while
// there is no running scene.
#pragma once

// The list opened by the login's zone choice closes by starting the login again; the one opened from the options
// closes without.
inline constexpr int kWorldListAtLogin = 0;
inline constexpr int kWorldListFromOptions = 1;

void showSelectGameServer(int mode);
void hideSelectGameServer(bool restart);
// The login panel under the list goes once a zone is chosen: the login starts again for it.
void removePreviousUI();
