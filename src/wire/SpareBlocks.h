// Values that the game builds itself, and copies of decoded ones, come in crowds of small boxes and buffers, on which
// the general allocator spends more time than the work on them takes. So each thread keeps the small blocks that wire
// values free, by size and up to a bound, for the next ones.
//
// A size's spares are a stack of their addresses, not a list threaded through the blocks themselves: a block is
// taken without reading it, so a thread that comes back to cold spares does not wait on each one in turn before the
// next. Taking and giving are inline, and go out of line only to grow a stack or to reach the system.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

namespace spareBlocks {

// Under the address sanitizer every block is freed at once, so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kKept = false;
#elif defined(__has_feature)
inline constexpr bool kKept = !__has_feature(address_sanitizer);
#else
inline constexpr bool kKept = true;
#endif

inline constexpr std::size_t kGrain = 16;
inline constexpr std::size_t kSizes = 1024 / kGrain;
inline constexpr std::size_t kMostKeptBytes = std::size_t{8} << 20;

struct Stack {
    void** blocks = nullptr;
    std::uint32_t count = 0;
    std::uint32_t room = 0;
};

struct Spares {
    std::array<Stack, kSizes> stacks{};
    std::size_t keptBytes = 0;
    std::uint64_t taken = 0;
};

// Trivially made and never destroyed, so that reaching it costs no check; its blocks are freed when the thread ends.
extern thread_local constinit Spares spares;

// Blocks of one size class serve every request of that class; 0 and the large ones fall outside every class.
inline std::size_t classOf(std::size_t bytes) {
    return (bytes + kGrain - 1) / kGrain - 1;
}

void keep(void* block, std::size_t bytes) noexcept;

} // namespace spareBlocks

inline void* takeSpareBlock(std::size_t bytes) {
    using namespace spareBlocks;
    ++spares.taken;
    if constexpr (kKept) {
        const std::size_t size = classOf(bytes);
        if (size < kSizes) {
            Stack& stack = spares.stacks[size];
            if (stack.count == 0)
                return ::operator new((size + 1) * kGrain);
            spares.keptBytes -= (size + 1) * kGrain;
            return stack.blocks[--stack.count];
        }
    }
    return ::operator new(bytes);
}

// How many blocks the thread's wire values have taken, from its spares or from the system: one for each box of a text
// or container, and each list's room for its values.
inline std::uint64_t spareBlocksTakenSoFar() {
    return spareBlocks::spares.taken;
}

inline void giveSpareBlock(void* block, std::size_t bytes) noexcept {
    using namespace spareBlocks;
    if constexpr (kKept) {
        const std::size_t size = classOf(bytes);
        if (size < kSizes) {
            Stack& stack = spares.stacks[size];
            const std::size_t kept = spares.keptBytes + (size + 1) * kGrain;
            if (stack.count == stack.room || kept > kMostKeptBytes)
                return keep(block, bytes);
            spares.keptBytes = kept;
            stack.blocks[stack.count++] = block;
            return;
        }
    }
    ::operator delete(block);
}
