// A record in wire form, field by field as its fields() lists them: how the store writes a row and reads it back,
// how a change is noticed without writing, and how a save is shown line by line.
#pragma once

#include "realm/state/World.h"
#include "wire/Row.h"
#include "wire/SFSObject.h"

#include <bit>
#include <string_view>
#include <type_traits>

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

// A fingerprint of what the row holds, made without writing it out: a changed record almost surely changes it, and one
// that differs in a single number or letter always does, since each step maps distinct fingerprints to distinct ones.
// Every commit fingerprints the rivals' thousands of values, so a step costs a rotation and an addition; the
// multiplication of the value lies beside the chain of steps.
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
