#include "engine/render/Checksum.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

std::uint32_t bytewise(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    return static_cast<std::uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

#if defined(__x86_64__)

constexpr std::size_t kBlock = 16;
constexpr std::size_t kLanes = 4;
// Below this the carry-less path saves nothing over zlib's tables.
constexpr std::size_t kShortest = 4 * kLanes * kBlock;

// x^n mod P, bit-reflected and shifted left by one, for folding a block forward by four blocks and by one; the low
// half of each pair multiplies a block's low 64 bits, the high half its high 64 bits.
constexpr std::int64_t kByFourLow = 0x1'5444'2BD4;
constexpr std::int64_t kByFourHigh = 0x1'C6E4'1596;
constexpr std::int64_t kByOneLow = 0x1'7519'97D0;
constexpr std::int64_t kByOneHigh = 0x0'CCAA'009E;

// A block's 128 bits carried forward by the distance its constants stand for: congruent to the block moved on, modulo
// the polynomial, and still 128 bits wide.
__attribute__((target("pclmul,sse2"))) __m128i fold(__m128i block, __m128i constants) {
    return _mm_xor_si128(_mm_clmulepi64_si128(block, constants, 0x00), _mm_clmulepi64_si128(block, constants, 0x11));
}

__attribute__((target("pclmul,sse2"))) std::uint32_t folded(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    const auto load = [&](std::size_t at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
    };
    // The register's starting value (zlib's crc, inverted) goes into the first four bytes of the message.
    __m128i lanes[kLanes] = {_mm_xor_si128(load(0), _mm_cvtsi32_si128(static_cast<int>(~crc))), load(kBlock),
                             load(2 * kBlock), load(3 * kBlock)};
    std::size_t at = kLanes * kBlock;
    const __m128i byFour = _mm_set_epi64x(kByFourHigh, kByFourLow);
    for (; bytes.size() - at >= kLanes * kBlock; at += kLanes * kBlock)
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            lanes[lane] = _mm_xor_si128(fold(lanes[lane], byFour), load(at + lane * kBlock));
    const __m128i byOne = _mm_set_epi64x(kByOneHigh, kByOneLow);
    __m128i block = lanes[0];
    for (std::size_t lane = 1; lane < kLanes; ++lane)
        block = _mm_xor_si128(fold(block, byOne), lanes[lane]);
    for (; bytes.size() - at >= kBlock; at += kBlock)
        block = _mm_xor_si128(fold(block, byOne), load(at));

    // The 16 bytes left in the block, then the tail, from a register of zero: zlib's crc of ~0 starts there.
    alignas(kBlock) std::uint8_t last[kBlock];
    _mm_store_si128(reinterpret_cast<__m128i*>(last), block);
    return bytewise(bytes.subspan(at), bytewise(last, ~std::uint32_t{0}));
}

bool canFold() {
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    return can;
}

#endif

} // namespace

std::uint32_t crc32Of(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
#if defined(__x86_64__)
    if (bytes.size() >= kShortest && canFold())
        return folded(bytes, crc);
#endif
    return bytewise(bytes, crc);
}
