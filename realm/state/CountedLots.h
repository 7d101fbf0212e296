// The lots that offer one kind of thing, in the order the market's pages list them, each with what it offers (a
// quantity, or what a piece is), so that a page of those a buyer asks for is found, and they are counted, without a
// look at every lot. The lots lie in blocks of a few hundred, each in order and before the next, and each block keeps
// its lots' values sorted beside them: a count asks each block once, and a page skips whole blocks on the way to its
// first lot.
//
// What a buyer asks for is a filter: called with one lot's value, it answers whether it takes the lot; one that can
// also count among a block's sorted values at once (`among`, as `AtLeast` does by a search) saves a look at each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

namespace realm {

template <class Place, class Seller, class Value = int>
class CountedLots {
public:
    struct Lot {
        Place place{};
        Value value{};
        Seller seller{};
    };

    // How many lots each block holds that a filter takes, and how many in all.
    struct Counted {
        std::vector<std::size_t> blocks;
        std::size_t total = 0;
    };

    // The lot joins the order, or takes the place of the one that lay there.
    void insert(const Lot& lot) {
        if (blocks_.empty())
            blocks_.emplace_back();
        const auto block = blockFor(lot.place);
        const auto at = lotAt(*block, lot.place);
        if (at != block->lots.end() && !(lot.place < at->place)) {
            forget(*block, at->value);
            *at = lot;
        } else {
            block->lots.insert(at, lot);
            ++size_;
        }
        block->values.insert(std::ranges::upper_bound(block->values, lot.value), lot.value);
        if (block->lots.size() > kMostInABlock) {
            Block second;
            second.lots.assign(block->lots.begin() + kMostInABlock / 2, block->lots.end());
            block->lots.resize(kMostInABlock / 2);
            sortValues(*block);
            sortValues(second);
            blocks_.insert(std::next(block), std::move(second));
        }
    }

    void erase(const Place& place) {
        if (blocks_.empty())
            return;
        const auto block = blockFor(place);
        const auto at = lotAt(*block, place);
        if (at == block->lots.end() || place < at->place)
            return;
        forget(*block, at->value);
        block->lots.erase(at);
        --size_;
        if (block->lots.empty())
            blocks_.erase(block);
    }

    const Lot* find(const Place& place) const {
        if (blocks_.empty())
            return nullptr;
        const auto block = blockFor(place);
        const auto at = lotAt(*block, place);
        return at == block->lots.end() || place < at->place ? nullptr : &*at;
    }

    std::size_t size() const { return size_; }

    template <class Filter>
    Counted count(const Filter& filter) const {
        Counted counted;
        counted.blocks.reserve(blocks_.size());
        for (const Block& block : blocks_) {
            counted.blocks.push_back(taken(block, filter));
            counted.total += counted.blocks.back();
        }
        return counted;
    }

    // How many of those the filter takes, as counted, lie before the place.
    template <class Filter>
    std::size_t before(const Counted& counted, const Place& place, const Filter& filter) const {
        std::size_t count = 0;
        for (std::size_t at = 0; at < blocks_.size(); ++at) {
            const Block& block = blocks_[at];
            if (!(block.lots.back().place < place)) {
                for (auto lot = block.lots.begin(); lot != block.lots.end() && lot->place < place; ++lot)
                    count += filter(lot->value) ? 1 : 0;
                return count;
            }
            count += counted.blocks[at];
        }
        return count;
    }

    // Of those the filter takes, as counted, each from the first'th on (counted from 0), in order, while each answers
    // true.
    template <class Filter, class Each>
    void forEachFrom(const Counted& counted, const Filter& filter, std::size_t first, Each each) const {
        for (std::size_t at = 0; at < blocks_.size(); ++at) {
            if (const std::size_t here = counted.blocks[at]; first >= here) {
                first -= here;
                continue;
            }
            for (const Lot& lot : blocks_[at].lots) {
                if (!filter(lot.value))
                    continue;
                if (first > 0)
                    --first;
                else if (!each(lot))
                    return;
            }
        }
    }

private:
    static constexpr std::size_t kMostInABlock = 512;

    struct Block {
        std::vector<Lot> lots;
        std::vector<Value> values; // of the lots, sorted
    };

    template <class Filter>
    static std::size_t taken(const Block& block, const Filter& filter) {
        if constexpr (requires { filter.among(std::span<const Value>(block.values)); })
            return filter.among(std::span<const Value>(block.values));
        else
            return static_cast<std::size_t>(std::ranges::count_if(block.values, filter));
    }

    static void forget(Block& block, const Value& value) {
        block.values.erase(std::ranges::lower_bound(block.values, value));
    }

    static void sortValues(Block& block) {
        block.values.clear();
        for (const Lot& lot : block.lots)
            block.values.push_back(lot.value);
        std::ranges::sort(block.values);
    }

    template <class Found>
    static auto lotAt(Found& block, const Place& place) {
        return std::ranges::lower_bound(block.lots, place, {}, &Lot::place);
    }

    // The block the place belongs in: the first whose last lot does not lie before it, or the last block.
    template <class Self>
    static auto blockIn(Self& self, const Place& place) {
        const auto block = std::ranges::partition_point(
            self.blocks_, [&](const Block& one) { return !one.lots.empty() && one.lots.back().place < place; });
        return block == self.blocks_.end() ? std::prev(self.blocks_.end()) : block;
    }
    auto blockFor(const Place& place) { return blockIn(*this, place); }
    auto blockFor(const Place& place) const { return blockIn(*this, place); }

    std::vector<Block> blocks_;
    std::size_t size_ = 0;
};

// Of lots by quantity, those that offer at least so much.
struct AtLeast {
    int least = 0;

    bool operator()(int quantity) const { return quantity >= least; }
    std::size_t among(std::span<const int> sorted) const {
        return static_cast<std::size_t>(sorted.end() - std::ranges::lower_bound(sorted, least));
    }
};

} // namespace realm
