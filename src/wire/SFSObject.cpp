/*
 * Holds a record's values in a map whose nodes are of the heap even when the record is part of a
 * decoded answer, though the values in them may have boxes in its block. Moves therefore either
 * take map and block together or copy the entries.
 */
#include "wire/SFSObject.h"

SFSObject::SFSObject(SFSObject&& other) noexcept {
    if (other.isInBlock()) {
        entries_ = other.entries_;
    } else {
        ownBlock_ = std::move(other.ownBlock_);
        block_ = std::exchange(other.block_, nullptr);
        entries_ = std::move(other.entries_);
        // A moved-from map has unspecified contents; clearing it leaves no values that point into
        // the block just handed over.
        other.entries_.clear();
    }
}

SFSObject& SFSObject::operator=(const SFSObject& other) {
    return *this = SFSObject(other);
}

SFSObject& SFSObject::operator=(SFSObject&& other) noexcept {
    SFSObject taken(std::move(other)); // the other record may be one of this one's values
    // A swap passes map nodes on untouched, so entries from another answer's block are copied
    // first; that block goes when taken does.
    if (isInBlock()) {
        // This record stays in its block, which destroys it; what it holds comes over to the heap.
        if (taken.block_)
            taken.entries_ = Entries(taken.entries_);
        entries_.swap(taken.entries_);
    } else {
        std::swap(ownBlock_, taken.ownBlock_);
        std::swap(block_, taken.block_);
        entries_.swap(taken.entries_);
    }
    return *this;
}

const SFSDataWrapper& SFSObject::at(std::string_view key) const {
    const SFSDataWrapper* value = getData(key);
    return value ? *value : SFSDataWrapper::null();
}

const SFSDataWrapper* SFSObject::getData(std::string_view key) const {
    const auto entry = entries_.find(key);
    return entry != entries_.end() ? &entry->second : nullptr;
}

// Unlike an array's, this pointer stays good while other keys come and go, until its own entry is
// removed.
SFSDataWrapper* SFSObject::getData(std::string_view key) {
    const auto entry = entries_.find(key);
    return entry != entries_.end() ? &entry->second : nullptr;
}

const SFSArray* SFSObject::getSFSArrayWithNullException(std::string_view key) const {
    if (isNull(key))
        reportMissingValue();
    return getSFSArray(key);
}

const SFSObject* SFSObject::getSFSObjectWithNullException(std::string_view key) const {
    if (isNull(key))
        reportMissingValue();
    return getSFSObject(key);
}

// A key already present has its value replaced. The end is only a hint: a wrong one costs a
// search, not the order.
void SFSObject::put(std::string_view key, SFSDataWrapper value) {
    // Decoded keys arrive in order, so the end is usually the right place.
    entries_.insert_or_assign(entries_.end(), std::string(key), std::move(value));
}

void SFSObject::removeElement(std::string_view key) {
    take(key);
}

SFSDataWrapper SFSObject::take(std::string_view key) {
    const auto entry = entries_.find(key);
    // The extracted node lasts until the value has been moved into the result.
    return entry != entries_.end() ? std::move(entries_.extract(entry).mapped()) : Null();
}
