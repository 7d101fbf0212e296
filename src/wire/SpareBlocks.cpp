#include "wire/SpareBlocks.h"

#include <algorithm>
#include <new>
#include <span>
#include <utility>

namespace spareBlocks {

thread_local constinit Spares spares;

namespace {

// Frees the thread's spares when it ends. Blocks can still be given after that, by the destructors of statics: with
// every stack gone, they go to the system.
class Closer {
public:
    Closer() = default;
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;
    ~Closer() {
        closed = true;
        for (Stack& stack : spares.stacks) {
            for (void* block : std::span(stack.blocks, stack.count))
                ::operator delete(block);
            delete[] stack.blocks;
            stack = {};
        }
        spares.keptBytes = 0;
    }

    static inline thread_local constinit bool closed = false;
};

constexpr std::uint32_t kFirstRoom = 64;

} // namespace

// A stack that is full grows, unless the thread keeps all it may; then the block goes to the system.
void keep(void* block, std::size_t bytes) noexcept {
    const std::size_t size = classOf(bytes);
    Stack& stack = spares.stacks[size];
    if (Closer::closed || spares.keptBytes + (size + 1) * kGrain > kMostKeptBytes) {
        ::operator delete(block);
        return;
    }
    if (stack.count == stack.room) {
        // The first stack that grows sees that the thread frees them all when it ends.
        [[maybe_unused]] static thread_local Closer closer;
        const std::uint32_t room = std::max(kFirstRoom, 2 * stack.room);
        void** blocks = new (std::nothrow) void*[room];
        if (!blocks) {
            ::operator delete(block);
            return;
        }
        std::copy_n(stack.blocks, stack.count, blocks);
        delete[] std::exchange(stack.blocks, blocks);
        stack.room = room;
    }
    spares.keptBytes += (size + 1) * kGrain;
    stack.blocks[stack.count++] = block;
}

} // namespace spareBlocks
