// The lots that offer one thing, in the order the market's pages list them, each with the quantity it offers, so that
// a page of those offering at least so much is found, and they are counted, without a look at every lot. The lots lie
// in blocks of a few hundred, each in order and before the next, and each block keeps its lots' quantities sorted
// beside them: a count costs a search in each block, and a page skips whole blocks on the way to its first lot.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace realm {

template <class Place, class Seller>
class CountedLots {
public:
    struct Lot {
        Place place{};
        int quantity = 0;
        Seller seller{};
    };

    // The lot joins the order, or takes the place of the one that lay there.
    void insert(const Lot& lot) {
        if (blocks_.empty())
            blocks_.emplace_back();
        const auto block = blockFor(lot.place);
        const auto at = lotAt(*block, lot.place);
        if (at != block->lots.end() && !(lot.place < at->place)) {
            forget(*block, at->quantity);
            *at = lot;
        } else {
            block->lots.insert(at, lot);
            ++size_;
        }
        block->quantities.insert(std::ranges::upper_bound(block->quantities, lot.quantity), lot.quantity);
        if (block->lots.size() > kMostInABlock) {
            Block second;
            second.lots.assign(block->lots.begin() + kMostInABlock / 2, block->lots.end());
            block->lots.resize(kMostInABlock / 2);
            sortQuantities(*block);
            sortQuantities(second);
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
        forget(*block, at->quantity);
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

    // How many offer at least so much.
    std::size_t countOffering(int least) const {
        std::size_t count = 0;
        for (const Block& block : blocks_)
            count += offering(block, least);
        return count;
    }

    // How many of those that offer at least so much lie before the place.
    std::size_t before(const Place& place, int least) const {
        std::size_t count = 0;
        for (const Block& block : blocks_) {
            if (!(block.lots.back().place < place)) {
                for (auto at = block.lots.begin(); at != block.lots.end() && at->place < place; ++at)
                    count += at->quantity >= least ? 1 : 0;
                return count;
            }
            count += offering(block, least);
        }
        return count;
    }

    // Of those that offer at least so much, each from the first'th on (counted from 0), in order, while each answers
    // true.
    template <class Each>
    void forEachFrom(int least, std::size_t first, Each each) const {
        for (const Block& block : blocks_) {
            if (const std::size_t here = offering(block, least); first >= here) {
                first -= here;
                continue;
            }
            for (const Lot& lot : block.lots) {
                if (lot.quantity < least)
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
        std::vector<int> quantities; // of the lots, sorted
    };

    static std::size_t offering(const Block& block, int least) {
        return static_cast<std::size_t>(block.quantities.end() - std::ranges::lower_bound(block.quantities, least));
    }

    static void forget(Block& block, int quantity) {
        block.quantities.erase(std::ranges::lower_bound(block.quantities, quantity));
    }

    static void sortQuantities(Block& block) {
        block.quantities.clear();
        for (const Lot& lot : block.lots)
            block.quantities.push_back(lot.quantity);
        std::ranges::sort(block.quantities);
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

} // namespace realm
