#include "wire/WireBlock.h"

#include "wire/SFSObject.h"

#include <algorithm>

static_assert(alignof(SFSDataWrapper) <= 8 && alignof(SFSArray) <= 8 && alignof(SFSObject) <= 8);

namespace {

// A piece is never smaller, so that small answers take one piece and large ones few.
constexpr std::size_t kSmallestPiece = 256;

} // namespace

WireBlock::WireBlock(std::size_t expectedBytes) {
    addPiece(std::max(expectedBytes, kSmallestPiece));
}

WireBlock::~WireBlock() {
    for (SFSArray* array : arrays_)
        std::destroy_at(array);
    for (SFSObject* object : objects_)
        std::destroy_at(object);
}

void WireBlock::addPiece(std::size_t atLeast) {
    // Each piece is twice the last, so an answer that was expected smaller takes few more.
    const std::size_t size = std::max(atLeast, lastPieceSize_ * 2);
    // Left uninitialised: everything placed here is constructed where it goes.
    pieces_.push_back(std::unique_ptr<std::byte[]>(new std::byte[size]));
    lastPieceSize_ = size;
    next_ = pieces_.back().get();
    end_ = next_ + size;
}
