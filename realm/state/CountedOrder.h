// A long sorted list that also tells how many of its values come before one, so that a place in a ranking of
// thousands is found without counting its way down from the first. The values lie in blocks of a few hundred, each
// sorted and each before the next: a value joins or leaves its block alone, and a place costs the sizes of the blocks
// before it and a search within its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace realm {

template <class T>
class CountedOrder {
public:
    // The value joins the order; false when it holds it already.
    bool insert(const T& value) {
        if (blocks_.empty()) {
            blocks_.push_back({value});
            ++size_;
            return true;
        }
        const auto block = blockFor(value);
        const auto at = std::lower_bound(block->begin(), block->end(), value);
        if (at != block->end() && !(value < *at))
            return false;
        block->insert(at, value);
        ++size_;
        if (block->size() > kMostInABlock) {
            std::vector<T> second(block->begin() + kMostInABlock / 2, block->end());
            block->resize(kMostInABlock / 2);
            blocks_.insert(std::next(block), std::move(second));
        }
        return true;
    }

    void erase(const T& value) {
        if (blocks_.empty())
            return;
        const auto block = blockFor(value);
        const auto at = std::lower_bound(block->begin(), block->end(), value);
        if (at == block->end() || value < *at)
            return;
        block->erase(at);
        --size_;
        if (block->empty())
            blocks_.erase(block);
    }

    std::size_t size() const { return size_; }

    // How many values come before this one: its place, counted from 0, where the order holds it.
    std::size_t before(const T& value) const {
        std::size_t count = 0;
        for (const std::vector<T>& block : blocks_) {
            if (!(block.back() < value))
                return count +
                       static_cast<std::size_t>(std::lower_bound(block.begin(), block.end(), value) - block.begin());
            count += block.size();
        }
        return count;
    }

    // The first values, in order, while each answers true.
    template <class Each>
    void forEach(Each each) const {
        for (const std::vector<T>& block : blocks_)
            for (const T& value : block)
                if (!each(value))
                    return;
    }

private:
    static constexpr std::size_t kMostInABlock = 512;

    // The block the value belongs in: the first whose last value is not below it, or the last block.
    auto blockFor(const T& value) {
        const auto block =
            std::ranges::partition_point(blocks_, [&](const std::vector<T>& one) { return one.back() < value; });
        return block == blocks_.end() ? std::prev(blocks_.end()) : block;
    }

    std::vector<std::vector<T>> blocks_;
    std::size_t size_ = 0;
};

} // namespace realm
