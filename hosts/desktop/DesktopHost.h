// The host on a real machine with a screen: the network host, which opens web pages in the system's browser. The
// window is apart, so this also runs without one.
#pragma once

#include "hosts/network/NetworkHost.h"

class DesktopHost : public NetworkHost {
public:
    using NetworkHost::NetworkHost;

    void openURL(std::string_view address) override;
    void openURLWithFaceBook(std::string_view address) override { openURL(address); }
};
