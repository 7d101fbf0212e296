#include "hosts/desktop/DesktopHost.h"

#include <SDL_misc.h>

void DesktopHost::openURL(std::string_view address) {
    if (!isWebAddress(address) || SDL_OpenURL(std::string(address).c_str()) != 0)
        showToastMessage("The page could not be opened.");
}
