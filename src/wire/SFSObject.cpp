#include "wire/SFSObject.h"

const SFSDataWrapper& SFSObject::at(std::string_view key) const {
    const SFSDataWrapper* value = getData(key);
    return value ? *value : SFSDataWrapper::null();
}

const SFSDataWrapper* SFSObject::getData(std::string_view key) const {
    const auto entry = entries_.find(key);
    return entry != entries_.end() ? &entry->second : nullptr;
}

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

void SFSObject::put(std::string_view key, SFSDataWrapper value) {
    // Decoded keys arrive in order, so the end is usually the right place.
    entries_.insert_or_assign(entries_.end(), std::string(key), std::move(value));
}

void SFSObject::removeElement(std::string_view key) {
    take(key);
}

SFSDataWrapper SFSObject::take(std::string_view key) {
    const auto entry = entries_.find(key);
    return entry != entries_.end() ? std::move(entries_.extract(entry).mapped()) : Null();
}
