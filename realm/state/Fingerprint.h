// A fingerprint of stored values, made without writing them out: what the store compares a record with its row by.
#pragma once

#include "wire/SFSArray.h"
#include "wire/SFSDataWrapper.h"
#include "wire/SFSObject.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace realm {

// A changed value almost surely changes its fingerprint, and one that differs in a single number or letter always
// does, since each step maps distinct fingerprints to distinct ones. Every commit fingerprints the thousands of values
// of the records it looks at, so a step costs a rotation and an addition; the multiplication of the value lies beside
// the chain of steps.
class Fingerprint {
public:
    void add(std::uint64_t number) {
        hash_ = std::rotl(hash_, 23) + (number + 0x9E37'79B9'7F4A'7C15) * 0xBF58'476D'1CE4'E5B9;
    }
    // Eight letters at a step, the last step's filled out with zeros: the length went first.
    void add(std::string_view text) {
        add(text.size());
        constexpr std::size_t kStep = sizeof(std::uint64_t);
        for (std::size_t at = 0; at < text.size(); at += kStep) {
            std::uint64_t letters = 0;
            std::memcpy(&letters, text.data() + at, std::min(kStep, text.size() - at));
            add(letters);
        }
    }
    void add(const SFSDataWrapper& value) {
        add(static_cast<std::uint64_t>(value.type()));
        if (value.isNumber())
            add(static_cast<std::uint64_t>(value.toLong()));
        else if (value.type() == SFSDataType::UtfString)
            add(value.text());
        else if (const SFSArray* array = value.array())
            add(*array);
        else if (const SFSObject* object = value.object()) {
            add(static_cast<std::uint64_t>(object->size()));
            for (const auto& [key, element] : *object) {
                add(std::string_view(key));
                add(element);
            }
        }
    }
    void add(const SFSArray& array) {
        ++listsSoFar_;
        add(static_cast<std::uint64_t>(array.size()));
        for (const SFSDataWrapper& element : array)
            add(element);
    }

    std::uint64_t value() const { return hash_; }

    // How many lists this thread has fingerprinted, those inside others among them: what a walk that should pass a
    // record's lists by is seen to pass by.
    static std::uint64_t listsSoFar() { return listsSoFar_; }

private:
    static inline thread_local std::uint64_t listsSoFar_ = 0;
    std::uint64_t hash_ = 0xCBF2'9CE4'8422'2325;
};

} // namespace realm
