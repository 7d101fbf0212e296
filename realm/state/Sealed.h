// A value of a record that is written once and never changed where it lies: a battle's report, a letter's text.
#pragma once

#include "realm/state/Fingerprint.h"
#include "wire/NSData.h"
#include "wire/SFSArray.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace realm {

// The bytes that a row holds a sealed value in, where the value has them: a text or a list as the wire form writes it.
// None where the form cannot carry it (too long), or where its bytes would not read back as the value (a list nested
// deeper than a reader goes), so that whoever writes it finds that out as before. A value read from a row has the
// bytes it writes out as, which a row that held it otherwise does not, so that such a row still reads as not what it
// was written as.
inline std::optional<NSData> sealedForm(const std::string& text) {
    if (text.size() > kLongestWireSize)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(3 + text.size());
    bytes[0] = static_cast<std::uint8_t>(SFSDataType::UtfString);
    bytes[1] = static_cast<std::uint8_t>(text.size() >> 8);
    bytes[2] = static_cast<std::uint8_t>(text.size());
    std::ranges::copy(text, bytes.begin() + 3);
    return NSData(std::move(bytes));
}
inline std::optional<NSData> sealedForm(const SFSArray& list) {
    try {
        return list.toBinaryReadingBack();
    } catch (const WireOverflow&) {
        return std::nullopt;
    }
}

// Made once, with its fingerprint, and shared by every copy of the record that holds it, so a commit that compares the
// record with its row, or a copy of the record, costs nothing for it however large it is. Its bytes are made the first
// time a row is written with it, and every other row takes them as they are: both sides' reports of a battle are
// written from one encoding, and a battle given back before it was kept is never encoded. It is only ever read: to
// change it is to put another in its place.
template <class T>
class Sealed {
public:
    Sealed() = default;
    Sealed(T value) : held_(std::make_shared<const Held>(std::move(value))) {}

    const T& operator*() const { return held_ ? held_->value : none().value; }
    const T* operator->() const { return &**this; }
    std::uint64_t fingerprint() const { return held_ ? held_->fingerprint : none().fingerprint; }
    // Its bytes, which read back as the value; empty where it has none.
    std::span<const std::uint8_t> bytes() const {
        const Held& held = held_ ? *held_ : none();
        if (!held.made.load(std::memory_order_acquire)) {
            const std::scoped_lock making(makingLock());
            if (!held.made.load(std::memory_order_relaxed)) {
                held.bytes = sealedForm(held.value);
                held.made.store(true, std::memory_order_release);
            }
        }
        return held.bytes ? held.bytes->bytes() : std::span<const std::uint8_t>();
    }

    bool operator==(const Sealed& other) const {
        return held_ == other.held_ || (fingerprint() == other.fingerprint() && **this == *other);
    }

private:
    struct Held {
        explicit Held(T made) : value(std::move(made)), fingerprint(fingerprintOf(value)) {}
        static std::uint64_t fingerprintOf(const T& value) {
            Fingerprint print;
            print.add(value);
            return print.value();
        }
        const T value;
        const std::uint64_t fingerprint = 0;
        // Made once, whichever copy asks first; never changed after. Each value's bytes are made once, so one lock
        // serves every value of the kind; std::call_once costs a system call a value (it wakes waiters, if any or
        // none).
        mutable std::atomic<bool> made = false;
        mutable std::optional<NSData> bytes;
    };
    static std::mutex& makingLock() {
        static std::mutex lock;
        return lock;
    }
    static const Held& none() {
        static const Held none{T{}};
        return none;
    }

    std::shared_ptr<const Held> held_;
};

template <class T>
constexpr bool isSealed = false;
template <class T>
constexpr bool isSealed<Sealed<T>> = true;

} // namespace realm
