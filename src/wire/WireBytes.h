// The byte form written straight, in one walk, into a buffer that the thread keeps for its next writing and that
// grows as it must. Lists and records encode through it; so does a value that is only built to be sent, whose heads
// and entries are written one by one where building its containers first would cost more than writing them.
//
//     WireBytes out;
//     out.recordHead(2);
//     out.key("a"), out.value(Byte(1));
//     out.key("b"), out.value(list);
//
// A record's keys go in their byte order, as a record writes them. Throws WireOverflow where a text, list or record
// is longer than the form carries.
#pragma once

#include "wire/ByteReader.h"
#include "wire/SFSDataWrapper.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

class WireBytes {
public:
    WireBytes();
    ~WireBytes();
    WireBytes(const WireBytes&) = delete;
    WireBytes& operator=(const WireBytes&) = delete;

    // A list's or a record's type and count; as many values, or keys and values, follow.
    void listHead(std::size_t entries) { head(SFSDataType::Array, entries, "a list"); }
    void recordHead(std::size_t entries) { head(SFSDataType::Object, entries, "a record"); }
    // A record's entry's key, before its value.
    void key(std::string_view key) { text(key); }
    void text(std::string_view text);

    // A number, most of every list, is written where it is met: its type, then as many of its low bytes as the
    // type carries, from a word written whole into the room made for the widest.
    [[gnu::always_inline]] void value(const SFSDataWrapper& value) { valueAt(value, kWithinTop); }
    void value(const SFSArray& list) { containerAt(list, kWithinTop); }
    void value(const SFSObject& record) { containerAt(record, kWithinTop); }
    void value(std::string_view text) {
        type(SFSDataType::UtfString);
        this->text(text);
    }

    // A whole list or record as the top of the bytes.
    void top(const SFSArray& list) { containerAt(list, 1); }
    void top(const SFSObject& record) { containerAt(record, 1); }

    std::vector<std::uint8_t> bytes() const { return {bytes_.get(), at_}; }
    // How deep the deepest list or record within the bytes lies, the top at 1.
    int deepest() const { return deepest_; }

private:
    static constexpr int kWithinTop = 2;
    static constexpr std::size_t kCountSize = 2;
    // A type and the widest number after it.
    static constexpr std::size_t kWidestValue = 1 + 8;

    [[gnu::always_inline]] void room(std::size_t more) {
        if (static_cast<std::size_t>(end_ - at_) < more)
            grow(more);
    }
    [[gnu::noinline]] void grow(std::size_t more);

    void type(SFSDataType type) {
        room(1);
        *at_++ = static_cast<std::uint8_t>(type);
    }
    void head(SFSDataType type, std::size_t entries, const char* what);
    void count(std::size_t count, const char* what);

    template <class Number>
    void number(Number number) {
        auto bits = static_cast<std::make_unsigned_t<Number>>(number);
        if constexpr (std::endian::native == std::endian::little)
            bits = ByteReader::swapped(bits);
        std::memcpy(at_, &bits, sizeof bits);
        at_ += sizeof bits;
    }

    [[gnu::always_inline]] void valueAt(const SFSDataWrapper& value, int depth) {
        room(kWidestValue);
        const SFSDataType type = value.type();
        *at_++ = static_cast<std::uint8_t>(type);
        if (!value.isNumber())
            return boxed(value, depth);
        const int width = 1 << (static_cast<int>(type) - static_cast<int>(SFSDataType::Byte));
        auto bits = static_cast<std::uint64_t>(value.toLong()) << (64 - 8 * width);
        if constexpr (std::endian::native == std::endian::little)
            bits = ByteReader::swapped(bits);
        std::memcpy(at_, &bits, sizeof bits);
        at_ += width;
    }
    [[gnu::noinline]] void boxed(const SFSDataWrapper& value, int depth);
    void containerAt(const SFSArray& list, int depth);
    void containerAt(const SFSObject& record, int depth);
    void entries(const SFSArray& list, int depth);
    void entries(const SFSObject& record, int depth);

    std::unique_ptr<std::uint8_t[]> bytes_;
    std::uint8_t* at_ = nullptr;
    std::uint8_t* end_ = nullptr;
    int deepest_ = 0;
};
