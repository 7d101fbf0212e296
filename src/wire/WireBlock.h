// The memory of one decoded answer. Its containers, their values and its texts are laid out one after another in a
// few large pieces and freed at once with the answer, instead of one by one: an answer of tables has ten thousand
// rows, and walking them to free each would cost a good part of what reading them does.
//
// What lives here is never freed by itself. Whatever is taken out of a decoded answer is copied to the heap, so that
// nothing outlives the block; a container here that comes to hold values of the heap, or a record (whose entries are
// always on the heap), is destroyed with the block.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class SFSArray;
class SFSObject;

class WireBlock {
public:
    // The first piece is sized for what the answer's bytes usually become.
    explicit WireBlock(std::size_t expectedBytes);
    WireBlock(const WireBlock&) = delete;
    WireBlock& operator=(const WireBlock&) = delete;
    ~WireBlock();

    // Room for an object of the wire's alignment; the block keeps it until it goes.
    void* take(std::size_t bytes) {
        bytes = (bytes + kAlignment - 1) & ~(kAlignment - 1);
        if (static_cast<std::size_t>(end_ - next_) < bytes)
            addPiece(bytes);
        return std::exchange(next_, next_ + bytes);
    }

    // To be destroyed before the memory goes, because it owns memory of the heap.
    void destroyLater(SFSArray* array) { arrays_.push_back(array); }
    void destroyLater(SFSObject* object) { objects_.push_back(object); }

private:
    static constexpr std::size_t kAlignment = 8;

    void addPiece(std::size_t atLeast);

    std::vector<std::unique_ptr<std::byte[]>> pieces_;
    std::size_t lastPieceSize_ = 0;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::vector<SFSArray*> arrays_;
    std::vector<SFSObject*> objects_;
};
