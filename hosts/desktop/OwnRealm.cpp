#include "hosts/desktop/OwnRealm.h"

#include "realm/net/WebServer.h"

namespace {

realm::Options keyedFor(realm::Options options, OwnRealm::Play play) {
    if (play == OwnRealm::Play::ByScript)
        options.drawKey = realm::kOwnRealmDrawKey;
    else
        options.drawKey.reset();
    return options;
}

} // namespace

OwnRealm::OwnRealm(realm::Options options, Play play)
    : server_(keyedFor(std::move(options), play), 0, {}, realm::PaceLog::Quiet, pass_) {}

std::unique_ptr<DesktopHost> OwnRealm::host(const std::filesystem::path& dataFolder) const {
    return std::make_unique<DesktopHost>(dataFolder, realm::kLoopback, port(), pass_);
}
