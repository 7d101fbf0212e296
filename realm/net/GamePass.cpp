#include "realm/net/GamePass.h"

#include <sodium.h>

#include <stdexcept>

namespace realm {

GamePass GamePass::drawn() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium did not start");
    GamePass pass;
    randombytes_buf(pass.bytes_.data(), pass.bytes_.size());
    return pass;
}

Frame GamePass::frame() const {
    return {std::string(kCommand), {bytes_.begin(), bytes_.end()}};
}

bool GamePass::isShownBy(const Frame& frame) const {
    // The length and the command are no secret; only the bytes are compared, all of them each time.
    return frame.command == kCommand && frame.payload.size() == bytes_.size() &&
           sodium_memcmp(frame.payload.data(), bytes_.data(), bytes_.size()) == 0;
}

} // namespace realm
