// A value of a record that is written once and never changed where it lies: a battle's report, a letter's text.
#pragma once

#include "realm/state/Fingerprint.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace realm {

// Made once, with its fingerprint, and shared by every copy of the record that holds it, so a commit that compares the
// record with its row, or a copy of the record, costs nothing for it however large it is. It is only ever read: to
// change it is to put another in its place, which is fingerprinted as it is made.
template <class T>
class Sealed {
public:
    Sealed() = default;
    Sealed(T value) : held_(std::make_shared<const Held>(std::move(value))) {}

    const T& operator*() const { return held_ ? held_->value : none().value; }
    const T* operator->() const { return &**this; }
    std::uint64_t fingerprint() const { return held_ ? held_->fingerprint : none().fingerprint; }

    bool operator==(const Sealed& other) const {
        return held_ == other.held_ || (fingerprint() == other.fingerprint() && **this == *other);
    }

private:
    struct Held {
        explicit Held(T made) : value(std::move(made)) {
            Fingerprint print;
            print.add(value);
            fingerprint = print.value();
        }
        T value;
        std::uint64_t fingerprint = 0;
    };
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
