#include "hosts/desktop/OwnRealm.h"

#include "realm/net/WebServer.h"

#include <cerrno>
#include <system_error>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

realm::Options keyedFor(realm::Options options, OwnRealm::Play play) {
    if (play == OwnRealm::Play::ByScript)
        options.drawKey = realm::kOwnRealmDrawKey;
    else
        options.drawKey.reset();
    return options;
}

// The pass is drawn into a process that programs of the same user can read no more: not through its files in the
// system's process folder, nor by a debugger that attaches, nor in a core file, which it no longer leaves. A debugger
// that starts the game follows it still.
realm::GamePass drawnUnread() {
#ifdef __linux__
    if (prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0)
        throw std::system_error(errno, std::generic_category(), "the game cannot keep its memory to itself");
#endif
    return realm::GamePass::drawn();
}

} // namespace

OwnRealm::OwnRealm(realm::Options options, Play play)
    : pass_(drawnUnread()), server_(keyedFor(std::move(options), play), 0, {}, realm::PaceLog::Quiet, pass_) {}

std::unique_ptr<DesktopHost> OwnRealm::host(const std::filesystem::path& dataFolder) const {
    return std::make_unique<DesktopHost>(dataFolder, realm::kLoopback, port(), pass_);
}
