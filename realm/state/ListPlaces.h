// Where each record of a long list lies, so that one is found by its key without a walk: for a list whose records join
// at its end and leave from anywhere, the others keeping their order. Each record holds a slot, its place when the list
// was last placed or when it joined; one that left leaves a gap, and a record lies as many places before its slot as
// gaps lie before it. So a record that joins or leaves costs a look-up, not a pass over the others.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace realm {

template <class Key>
class ListPlaces {
public:
    // Every record at the place it has now.
    template <class List, class KeyOf>
    void placeAll(const List& list, const KeyOf& keyOf) {
        slots_.clear();
        gaps_.clear();
        slots_.reserve(list.size());
        for (std::size_t at = 0; at < list.size(); ++at)
            slots_.insert_or_assign(keyOf(list[at]), at);
        end_ = list.size();
        ++placings_;
    }

    // The record joined the list at its end; false when the places hold it already, and it did not.
    bool append(const Key& key) {
        if (!slots_.try_emplace(key, end_).second)
            return false;
        ++end_;
        return true;
    }

    // The record left the list, and those after it moved up a place.
    void remove(const Key& key) {
        const auto slot = slots_.find(key);
        if (slot == slots_.end())
            return;
        gaps_.insert(std::ranges::upper_bound(gaps_, slot->second), slot->second);
        slots_.erase(slot);
        // Closed once they outnumber an eighth of the records, so that they cost no more than the records do.
        constexpr std::size_t kFewGaps = 64;
        if (gaps_.size() > std::max(kFewGaps, slots_.size() / 8))
            closeGaps();
    }

    // Where the record lies, while the list is as these places know it; none for one they do not hold.
    std::optional<std::size_t> placeOf(const Key& key) const {
        const auto slot = slots_.find(key);
        if (slot == slots_.end())
            return std::nullopt;
        return slot->second - gapsBefore(slot->second);
    }

    // The record of the key in the list, or none. One that joined since the places were taken is placed then; where the
    // list changed in a way that they were not told of (a refusal that gave records back, a change from outside),
    // every record is placed again.
    template <class List, class KeyOf>
    const typename List::value_type* find(const List& list, const Key& key, const KeyOf& keyOf) {
        if (const auto* record = placed(list, key, keyOf))
            return record;
        if (holds(key) || !catchUp(list, keyOf))
            placeAll(list, keyOf);
        return placed(list, key, keyOf);
    }

    bool holds(const Key& key) const { return slots_.contains(key); }
    std::size_t size() const { return slots_.size(); }
    // How many times every record was placed anew, since these places were made.
    std::uint64_t placings() const { return placings_; }

private:
    template <class List, class KeyOf>
    const typename List::value_type* placed(const List& list, const Key& key, const KeyOf& keyOf) const {
        const std::optional<std::size_t> at = placeOf(key);
        return at && *at < list.size() && keyOf(list[*at]) == key ? &list[*at] : nullptr;
    }

    // Whether these places still tell where every record lies, once those that joined since are taken in: records
    // join at the end, and one that left gave up its place as it went. The last placed is where the places put it, so
    // none before it came or went unnoted, and those after it are new.
    template <class List, class KeyOf>
    bool catchUp(const List& list, const KeyOf& keyOf) {
        if (size() > list.size())
            return false;
        if (size() > 0 && placeOf(keyOf(list[size() - 1])) != size() - 1)
            return false;
        for (std::size_t at = size(); at < list.size(); ++at)
            if (!append(keyOf(list[at])))
                return false;
        return true;
    }

    std::size_t gapsBefore(std::size_t slot) const {
        return static_cast<std::size_t>(std::ranges::lower_bound(gaps_, slot) - gaps_.begin());
    }

    void closeGaps() {
        for (auto& entry : slots_)
            entry.second -= gapsBefore(entry.second);
        end_ -= gaps_.size();
        gaps_.clear();
    }

    std::unordered_map<Key, std::size_t> slots_;
    std::vector<std::size_t> gaps_; // the slots of the records that left, in order
    std::size_t end_ = 0;           // the slot of the next record to join
    std::uint64_t placings_ = 0;
};

} // namespace realm
