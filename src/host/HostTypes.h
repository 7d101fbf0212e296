// The values that pass between the game and its host.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The host keeps one connection of each kind.
enum class ServerKind { Entry = 0, Game = 1 };

// The code of a leave event that the client's own disconnection causes; it is not a lost connection.
inline constexpr int kLeftOnRequest = 12;

// How the host's edit box is opened.
struct KeyboardRequest {
    int inputMode = 0;
    int maxLength = 0;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    int fontSize = 0;
    std::string hint;
    bool singleLine = true;
    std::string text;
};
