// A record in wire form, field by field as its fields() lists them: how the store writes a row and reads it back,
// how a change is noticed without writing, and how a save is shown line by line.
#pragma once

#include "realm/state/World.h"
#include "wire/NSData.h"
#include "wire/Row.h"
#include "wire/SFSObject.h"

#include <algorithm>
#include <bit>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace realm {

// A record in its whole, or as the row that keeps it, without the lists whose records are rows of their own.
enum class Form { Whole, Row };

// The lists that are rows of their own. A new kind of row names its list here and in the store's table of kinds.
inline bool storedApart(const World*, std::string_view field) {
    return field == "accounts" || field == "rivals";
}
inline bool storedApart(const Account*, std::string_view field) {
    return field == "kingdoms";
}
inline bool storedApart(const Kingdom*, std::string_view field) {
    return field == "mail";
}
inline bool storedApart(const AllianceBook*, std::string_view field) {
    return field == "alliances";
}
inline bool storedApart(const MarketBook*, std::string_view field) {
    return field == "offers";
}
inline bool storedApart(const ChatBook*, std::string_view field) {
    return field == "alliances" || field == "zones";
}
inline bool storedApart(const void*, std::string_view) {
    return false;
}

template <class T>
bool leftOut(Form form, std::string_view field) {
    return form == Form::Row && storedApart(static_cast<const T*>(nullptr), field);
}

template <class T>
SFSDataWrapper toWire(T& value, Form form = Form::Whole) {
    if constexpr (std::is_integral_v<T>) {
        return Long(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Utf(value);
    } else if constexpr (std::is_same_v<T, Amounts>) {
        SFSArray rows;
        for (auto [key, amount] : value)
            rows.add(SFSArray{Int(key), Int(amount)});
        return rows;
    } else if constexpr (std::is_same_v<T, SFSArray>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        SFSArray list;
        for (auto& element : value)
            list.add(toWire(element, form));
        return list;
    } else {
        SFSObject record;
        auto write = [&](std::string_view name, auto& field) {
            if (!leftOut<T>(form, name))
                record.put(name, toWire(field, form));
        };
        value.fields(write);
        return record;
    }
}

// A field that an older save lacks keeps its default; so does a list kept apart.
template <class T>
void fromWire(const SFSDataWrapper& stored, T& value, Form form = Form::Whole) {
    if (stored.isNull())
        return;
    if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(stored.toLong());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = stored.text();
    } else if constexpr (std::is_same_v<T, Amounts>) {
        for (Row row : Rows(stored.array()))
            value[row.getInt(0)] = row.getInt(1);
    } else if constexpr (std::is_same_v<T, SFSArray>) {
        if (const SFSArray* array = stored.array())
            value = *array;
    } else if constexpr (std::ranges::range<T>) {
        const Row list = stored.array();
        for (int i = 0; i < list.size(); ++i)
            fromWire(list.at(i), value.emplace_back(), form);
    } else if (const SFSObject* record = stored.object()) {
        auto read = [&](std::string_view name, auto& field) {
            if (!leftOut<T>(form, name))
                fromWire(record->at(name), field, form);
        };
        value.fields(read);
    }
}

// The row's byte form, as toWire(value, Form::Row) would be written, written straight from the record: a kingdom's row
// is written again at every command that changes it, and building its thousands of values first cost more than
// writing them. A record's fields go in the byte order of their names, as the form keeps them.
class WireWriter {
public:
    template <class T>
    void write(T& value) {
        if constexpr (std::is_integral_v<T>) {
            type(SFSDataType::Long);
            number(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)), 8);
        } else if constexpr (std::is_same_v<T, std::string>) {
            type(SFSDataType::UtfString);
            text(value);
        } else if constexpr (std::is_same_v<T, Amounts>) {
            type(SFSDataType::Array);
            count(value.size(), "a list");
            for (auto [key, amount] : value) {
                type(SFSDataType::Array);
                count(2, "a list");
                for (const int each : {key, amount}) {
                    type(SFSDataType::Int);
                    number(static_cast<std::uint32_t>(each), 4);
                }
            }
        } else if constexpr (std::is_same_v<T, SFSArray>) {
            const NSData bytes = value.toBinary();
            bytes_.insert(bytes_.end(), bytes.bytes().begin(), bytes.bytes().end());
        } else if constexpr (std::ranges::range<T>) {
            type(SFSDataType::Array);
            count(std::ranges::size(value), "a list");
            for (auto& element : value)
                write(element);
        } else {
            writeRecord(value);
        }
    }

    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    struct Field {
        std::string_view name;
        void* member = nullptr;
        void (*write)(WireWriter&, void*) = nullptr;
    };

    template <class Member>
    static void writeMember(WireWriter& writer, void* member) {
        writer.write(*static_cast<Member*>(member));
    }

    // The order of a list of fields by name.
    static std::vector<std::size_t> byName(std::span<const Field> fields) {
        std::vector<std::size_t> order(fields.size());
        for (std::size_t index = 0; index < order.size(); ++index)
            order[index] = index;
        std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return fields[a].name < fields[b].name; });
        return order;
    }

    template <class T>
    void writeRecord(T& value) {
        const std::size_t first = fields_.size();
        auto field = [&](std::string_view name, auto& member) {
            if (!leftOut<T>(Form::Row, name))
                fields_.push_back({name, &member, &writeMember<std::remove_reference_t<decltype(member)>>});
        };
        value.fields(field);
        const std::span<const Field> own = std::span(fields_).subspan(first);
        type(SFSDataType::Object);
        count(own.size(), "a record");
        // Every record of a kind lists the same fields, so their order is worked out once.
        static const std::vector<std::size_t> order = byName(own);
        const std::vector<std::size_t> other = order.size() == own.size() ? std::vector<std::size_t>() : byName(own);
        for (const std::size_t index : other.empty() ? order : other) {
            const Field taken = fields_[first + index]; // the fields of records inside may move the list
            text(taken.name);
            taken.write(*this, taken.member);
        }
        fields_.resize(first);
    }

    void type(SFSDataType code) { bytes_.push_back(static_cast<std::uint8_t>(code)); }
    void number(std::uint64_t value, int size) {
        for (int byte = size - 1; byte >= 0; --byte)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
    }
    void count(std::size_t entries, const char* what) {
        if (entries > kLongestWireSize)
            throw WireOverflow(std::string(what) + " of " + std::to_string(entries) + " entries");
        number(entries, 2);
    }
    void text(std::string_view value) {
        if (value.size() > kLongestWireSize)
            throw WireOverflow("a text of " + std::to_string(value.size()) + " bytes");
        number(value.size(), 2);
        bytes_.insert(bytes_.end(), value.begin(), value.end());
    }

    std::vector<std::uint8_t> bytes_;
    std::vector<Field> fields_; // of the records being written, the outer ones first
};

// A fingerprint of what the row holds, made without writing it out: a changed record almost surely changes it, and one
// that differs in a single number or letter always does, since each step maps distinct fingerprints to distinct ones.
// Every commit fingerprints the thousands of values of the records it looks at, so a step costs a rotation and an
// addition; the multiplication of the value lies beside the chain of steps.
class Fingerprint {
public:
    void add(std::uint64_t number) {
        hash_ = std::rotl(hash_, 23) + (number + 0x9E37'79B9'7F4A'7C15) * 0xBF58'476D'1CE4'E5B9;
    }
    void add(std::string_view text) {
        add(text.size());
        for (const char byte : text)
            hash_ = (hash_ ^ static_cast<std::uint8_t>(byte)) * 0x100'0000'01B3;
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
        add(static_cast<std::uint64_t>(array.size()));
        for (const SFSDataWrapper& element : array)
            add(element);
    }

    template <class T>
    void addRecord(T& value, Form form) {
        if constexpr (std::is_integral_v<T>) {
            add(static_cast<std::uint64_t>(value));
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, SFSArray>) {
            add(value);
        } else if constexpr (std::is_same_v<T, Amounts>) {
            add(value.size());
            for (auto [key, amount] : value) {
                add(static_cast<std::uint64_t>(key));
                add(static_cast<std::uint64_t>(amount));
            }
        } else if constexpr (std::ranges::range<T>) {
            add(std::ranges::size(value));
            for (auto& element : value)
                addRecord(element, form);
        } else {
            auto field = [&](std::string_view name, auto& member) {
                if (!leftOut<T>(form, name))
                    addRecord(member, form);
            };
            value.fields(field);
        }
    }

    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF2'9CE4'8422'2325;
};

template <class T>
std::uint64_t fingerprintOf(T& record) {
    Fingerprint fingerprint;
    fingerprint.addRecord(record, Form::Row);
    return fingerprint.value();
}

} // namespace realm
