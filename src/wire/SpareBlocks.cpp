#include "wire/SpareBlocks.h"

#include <array>
#include <new>
#include <utility>

namespace {

// Under the address sanitizer every block is freed at once, so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepsSpares = false;
#elif defined(__has_feature)
constexpr bool kKeepsSpares = !__has_feature(address_sanitizer);
#else
constexpr bool kKeepsSpares = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestKept = 1024;
constexpr std::size_t kSizes = kLargestKept / kGrain;
constexpr std::size_t kMostKeptBytes = std::size_t{8} << 20;

class SpareBlocks {
public:
    SpareBlocks() = default;
    SpareBlocks(const SpareBlocks&) = delete;
    SpareBlocks& operator=(const SpareBlocks&) = delete;
    ~SpareBlocks() {
        closed = true;
        for (Spare*& first : first_)
            while (first)
                ::operator delete(std::exchange(first, first->next));
    }

    // Blocks of one size class serve every request of that class.
    static std::size_t sizeClass(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }

    void* take(std::size_t size) {
        Spare*& first = first_[size - 1];
        if (!first)
            return ::operator new(size* kGrain);
        keptBytes_ -= size * kGrain;
        return std::exchange(first, first->next);
    }

    void give(void* block, std::size_t size) {
        if (keptBytes_ + size * kGrain > kMostKeptBytes) {
            ::operator delete(block);
            return;
        }
        Spare*& first = first_[size - 1];
        first = new (block) Spare{first};
        keptBytes_ += size * kGrain;
    }

    // Blocks can still be freed after the thread's spares are gone, by the destructors of statics.
    static inline thread_local constinit bool closed = false;

private:
    struct Spare {
        Spare* next = nullptr;
    };

    std::array<Spare*, kSizes> first_{};
    std::size_t keptBytes_ = 0;
};

thread_local SpareBlocks spareBlocks;

bool keeps(std::size_t size) {
    return kKeepsSpares && size > 0 && size <= kSizes && !SpareBlocks::closed;
}

} // namespace

void* takeSpareBlock(std::size_t bytes) {
    const std::size_t size = SpareBlocks::sizeClass(bytes);
    return keeps(size) ? spareBlocks.take(size) : ::operator new(bytes);
}

void giveSpareBlock(void* block, std::size_t bytes) noexcept {
    const std::size_t size = SpareBlocks::sizeClass(bytes);
    if (keeps(size))
        spareBlocks.give(block, size);
    else
        ::operator delete(block);
}
