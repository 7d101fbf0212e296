// Bounded reads over bytes that somebody else owns. A read past the end gives 0 or "" and does not move.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t position = 0)
        : bytes_(bytes), position_(position) {}

    std::size_t position() const { return position_; }
    // For a loop that keeps its own position in a local: where the bytes are, and a way back.
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    void moveTo(std::size_t position) { position_ = position; }
    std::size_t remaining() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }

    template <std::integral Number>
    Number read(bool littleEndian = false) {
        if (remaining() < sizeof(Number))
            return 0;
        std::make_unsigned_t<Number> bits = 0;
        std::memcpy(&bits, &bytes_[position_], sizeof(Number));
        position_ += sizeof(Number);
        if (littleEndian != (std::endian::native == std::endian::little))
            bits = swapped(bits);
        return static_cast<Number>(bits);
    }

    // A text after its signed 16-bit length. When it runs past the end, the length stays unread.
    std::string_view readText(bool littleEndian = false) {
        const auto declared = read<std::int16_t>(littleEndian);
        if (declared <= 0)
            return "";
        const auto length = static_cast<std::size_t>(declared);
        if (length > remaining()) {
            position_ -= sizeof(declared);
            return "";
        }
        const std::string_view text(reinterpret_cast<const char*>(&bytes_[position_]), length);
        position_ += length;
        return text;
    }

    // The bytes of a number in the other order.
    template <class Bits>
    static Bits swapped(Bits bits) {
        if constexpr (sizeof(Bits) == 8)
            return __builtin_bswap64(bits);
        else if constexpr (sizeof(Bits) == 4)
            return __builtin_bswap32(bits);
        else if constexpr (sizeof(Bits) == 2)
            return __builtin_bswap16(bits);
        else
            return bits;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};
