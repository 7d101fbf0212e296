// What a game hands the realm it serves itself on the loopback as it starts it, and shows first on every connection to
// it, so that no other program of the machine plays in that realm. It is drawn from the system's random source at
// each start, and nothing prints it: no log, no answer, no save holds it.
#pragma once

#include "realm/net/Frame.h"

#include <array>
#include <cstdint>

namespace realm {

class GamePass {
public:
    static constexpr std::size_t kLength = 32;
    // The frame's command; its payload is the pass. It is never answered.
    static constexpr std::string_view kCommand = "pass";

    static GamePass drawn();

    // What the game sends before anything else.
    Frame frame() const;
    // In the same time whatever the frame holds, so that no one learns the pass byte by byte.
    bool isShownBy(const Frame& frame) const;

private:
    GamePass() = default;

    std::array<std::uint8_t, kLength> bytes_{};
};

} // namespace realm
