/*
 * Opens web addresses through SDL, with a toast on failure.
 */
#include "hosts/desktop/DesktopHost.h"

#include "core/Texts.h"

#include <SDL_misc.h>

void DesktopHost::openURL(std::string_view address) {
    // The copy adds the ending null that a view may lack.
    if (!isWebAddress(address) || SDL_OpenURL(std::string(address).c_str()) != 0)
        showToastMessage(getStringForIPhone("tHostText_PageNotOpened"));
}
