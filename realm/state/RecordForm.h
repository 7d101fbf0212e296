// A record in wire form, field by field as its fields() lists them: how the store writes a row and reads it back,
// how a change is noticed without writing, and how a save is shown line by line.
#pragma once

#include "realm/state/Fingerprint.h"
#include "realm/state/Sealed.h"
#include "realm/state/World.h"
#include "wire/NSData.h"
#include "wire/Row.h"
#include "wire/SFSObject.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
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

// A value that is a record of fields, not a number, a text, a table of amounts, a wire value or a list.
template <class T>
constexpr bool isRecord = std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, Amounts> &&
                          !std::is_same_v<T, SFSArray> && !isSealed<T> && !std::ranges::range<T>;

// How a row's byte form holds its values. Named, as every row was first written: each record a name to each of its
// values, each number in eight bytes. Compact: a list of like records is a table, a first line of its field names and
// then each record's values in their order, and each number takes the fewest bytes that hold it. A kingdom's row,
// written at every command that changes it, is mostly its cities' buildings, and was mostly their field names. Both
// forms are the wire's own values, so a row of either reads through its values as well, and keeps its names.
enum class RowForm { Named, Compact };

template <class Record>
constexpr RowForm rowFormOf() {
    return std::is_same_v<Record, Kingdom> ? RowForm::Compact : RowForm::Named;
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
    } else if constexpr (isSealed<T>) {
        return SFSDataWrapper(*value);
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

// Whether a number read from a form is the value that a field of its type holds: a number wider than its field would
// be held as some other value, and is damage.
template <class T>
constexpr bool holds(std::int64_t number) {
    if constexpr (std::is_same_v<T, bool>)
        return number == 0 || number == 1;
    else
        return static_cast<std::int64_t>(static_cast<T>(number)) == number;
}

// unfit, where given, is set when a number is wider than its field, which keeps its default.
template <class T>
void fromWire(const SFSDataWrapper& stored, T& value, Form form = Form::Whole, bool* unfit = nullptr);

// The records of a table, each field from the column that the first line names as it; a field that no column names
// keeps its default, as one that an older record lacks. Each field's column is looked for once, not at every line.
template <class List>
void fromTable(Row table, const SFSArray& names, List& list, Form form, bool* unfit) {
    using Record = std::ranges::range_value_t<List>;
    constexpr int kNone = -1;
    std::vector<int> columns; // of the fields, in their order
    Record probe;
    auto find = [&](std::string_view name, auto&) {
        if (leftOut<Record>(form, name))
            return;
        int& found = columns.emplace_back(kNone);
        for (int column = 0; column < names.size() && found == kNone; ++column)
            if (names.at(column).text() == name)
                found = column;
    };
    probe.fields(find);
    for (int line = 1; line < table.size(); ++line) {
        const Row values = table.getSFSArray(line);
        Record& record = list.emplace_back();
        std::size_t next = 0;
        auto read = [&](std::string_view name, auto& field) {
            if (leftOut<Record>(form, name))
                return;
            if (const int column = columns[next++]; column != kNone)
                fromWire(values.at(column), field, form, unfit);
        };
        record.fields(read);
    }
}

// A field that an older save lacks keeps its default; so does a list kept apart.
template <class T>
void fromWire(const SFSDataWrapper& stored, T& value, Form form, bool* unfit) {
    if (stored.isNull())
        return;
    if constexpr (std::is_integral_v<T>) {
        if (const std::int64_t number = stored.toLong(); holds<T>(number))
            value = static_cast<T>(number);
        else if (unfit)
            *unfit = true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = stored.text();
    } else if constexpr (std::is_same_v<T, Amounts>) {
        for (Row row : Rows(stored.array()))
            value[row.getInt(0)] = row.getInt(1);
    } else if constexpr (std::is_same_v<T, SFSArray>) {
        if (const SFSArray* array = stored.array())
            value = *array;
    } else if constexpr (isSealed<T>) {
        auto made = *value;
        fromWire(stored, made, form, unfit);
        value = std::move(made);
    } else if constexpr (std::ranges::range<T>) {
        const Row list = stored.array();
        if constexpr (isRecord<std::ranges::range_value_t<T>>)
            if (const SFSArray* names = list.getSFSArray(0))
                return fromTable(list, *names, value, form, unfit);
        for (int i = 0; i < list.size(); ++i)
            fromWire(list.at(i), value.emplace_back(), form, unfit);
    } else if (const SFSObject* record = stored.object()) {
        auto read = [&](std::string_view name, auto& field) {
            if (!leftOut<T>(form, name))
                fromWire(record->at(name), field, form, unfit);
        };
        value.fields(read);
    }
}

// A number of so many bytes as the form keeps it, the highest first, moved as one.
template <std::size_t Size>
void bigEndian(std::uint8_t* at, std::uint64_t value) {
    std::uint64_t ordered = value << (64 - 8 * Size);
    if constexpr (std::endian::native == std::endian::little)
        ordered = __builtin_bswap64(ordered);
    std::memcpy(at, &ordered, Size);
}
template <std::size_t Size>
std::uint64_t fromBigEndian(const std::uint8_t* at) {
    std::uint64_t ordered = 0;
    std::memcpy(&ordered, at, Size);
    if constexpr (std::endian::native == std::endian::little)
        ordered = __builtin_bswap64(ordered);
    return ordered >> (64 - 8 * Size);
}

// The most bytes that a number takes in a row's byte form, its type and eight bytes; the bytes that a list's type and
// count take, as a table's line begins; those of an empty text, its type and its length.
constexpr std::size_t kWidestNumber = 9;
constexpr std::size_t kLineStart = 3;
constexpr std::size_t kEmptyText = 3;

// A table's first line: the names of its records' fields, in the order that their fields() lists them, and its bytes.
template <class T>
struct TableHead {
    std::vector<std::string_view> names;
    std::vector<std::uint8_t> bytes;

    static const TableHead& of() {
        static const TableHead head = [] {
            TableHead made;
            T probe;
            auto field = [&](std::string_view name, auto&) {
                if (!leftOut<T>(Form::Row, name))
                    made.names.push_back(name);
            };
            probe.fields(field);
            const auto add = [&](std::uint64_t number, std::size_t size) {
                for (std::size_t byte = size; byte-- > 0;)
                    made.bytes.push_back(static_cast<std::uint8_t>(number >> (8 * byte)));
            };
            add(static_cast<std::uint8_t>(SFSDataType::Array), 1);
            add(made.names.size(), 2);
            for (const std::string_view name : made.names) {
                add(static_cast<std::uint8_t>(SFSDataType::UtfString), 1);
                add(name.size(), 2);
                made.bytes.insert(made.bytes.end(), name.begin(), name.end());
            }
            return made;
        }();
        return head;
    }
};

// The fields of a kind of record as its row holds them, but for those that its row leaves out, in the byte order of
// their names, as the form keeps a record's fields, for WireWriter and WireReader alike: each field's name as the form
// keeps it, where the member that fields() names lies in a record, and what Walker does with it (walkOf(member)
// tells). Every record of a kind lists the same members, so this is worked out once for the kind.
template <class T, class Walker>
class RecordFields {
public:
    struct Field {
        std::vector<std::uint8_t> name; // its length, then its letters
        std::size_t offset = 0;
        void (*walk)(Walker&, void*) = nullptr;
    };

    template <class WalkOf>
    static const std::vector<Field>& of(const WalkOf& walkOf) {
        static const std::vector<Field> fields = [&] {
            std::vector<std::pair<std::string_view, Field>> named;
            T probe;
            const auto* const record = reinterpret_cast<const std::uint8_t*>(&probe);
            auto field = [&](std::string_view name, auto& member) {
                if (leftOut<T>(Form::Row, name))
                    return;
                const auto* const at = reinterpret_cast<const std::uint8_t*>(&member);
                if (at < record || at >= record + sizeof(T) || name.size() > kLongestWireSize)
                    throw std::logic_error("a field that is not a member of its record: " + std::string(name));
                Field& made = named.emplace_back(name, Field{}).second;
                made.name = {static_cast<std::uint8_t>(name.size() >> 8), static_cast<std::uint8_t>(name.size())};
                made.name.insert(made.name.end(), name.begin(), name.end());
                made.offset = static_cast<std::size_t>(at - record);
                made.walk = walkOf(member);
            };
            probe.fields(field);
            std::ranges::stable_sort(named, {}, &std::pair<std::string_view, Field>::first);
            std::vector<Field> sorted;
            sorted.reserve(named.size());
            for (auto& [name, made] : named)
                sorted.push_back(std::move(made));
            return sorted;
        }();
        return fields;
    }

    static void* memberOf(T& record, const Field& field) {
        return reinterpret_cast<std::uint8_t*>(&record) + field.offset;
    }
};

// The row's byte form, written straight from the record; in the named form, as toWire(value, Form::Row) would be
// written. A kingdom's row is written again at every command that changes it, and building its thousands of values
// first cost more than writing them. A record's fields go in the byte order of their names, as the form keeps them; a
// table's in the order of its first line.
class WireWriter {
public:
    explicit WireWriter(RowForm form = RowForm::Named) : compact_(form == RowForm::Compact) {
        if (Spare& kept = spare(); kept.bytes) {
            bytes_ = std::move(kept.bytes);
            room_ = std::exchange(kept.room, 0);
        }
    }
    // Its buffer is kept for the thread's next writer: a row of thousands of bytes is written at every command that
    // changes a kingdom, and a buffer of its size costs more to get than small ones.
    ~WireWriter() {
        if (Spare& kept = spare(); room_ <= kMostKept && room_ > kept.room) {
            kept.bytes = std::move(bytes_);
            kept.room = room_;
        }
    }
    WireWriter(const WireWriter&) = delete;
    WireWriter& operator=(const WireWriter&) = delete;

    template <class T>
    void write(T& value) {
        if constexpr (std::is_integral_v<T>) {
            writeField(value);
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
                    if (compact_) {
                        smallest(each);
                    } else {
                        type(SFSDataType::Int);
                        number(static_cast<std::uint32_t>(each), 4);
                    }
                }
            }
        } else if constexpr (std::is_same_v<T, SFSArray>) {
            if (const std::optional<NSData> whole = value.toBinaryReadingBack()) {
                append(whole->bytes());
            } else {
                append(value.toBinary().bytes());
                mayNotReadBack_ = true;
            }
        } else if constexpr (isSealed<T>) {
            if (const std::span<const std::uint8_t> sealed = value.bytes(); !sealed.empty())
                append(sealed);
            else
                writeSealed(*value);
        } else if constexpr (std::ranges::range<T>) {
            if constexpr (isRecord<std::ranges::range_value_t<T>>)
                if (compact_)
                    return writeTable(value);
            type(SFSDataType::Array);
            count(std::ranges::size(value), "a list");
            for (auto& element : value)
                write(element);
        } else {
            writeRecord(value);
        }
    }

    std::span<const std::uint8_t> bytes() const { return {bytes_.get(), written_}; }

    // Whether the bytes surely read back as the values they were written from. Numbers, texts, tables of amounts, and
    // lists and records of them, are written in one way that the reader takes back exactly, as are wire lists but one
    // nested deeper than a reader goes, and a sealed value's own bytes read back as it, as it found when it made
    // them; a sealed value without bytes of its own, or a list nested too deep, may not, and only its reading tells.
    bool readsBackSurely() const { return !mayNotReadBack_; }

private:
    // A record's field: most are numbers, written where they are met.
    template <class T>
    [[gnu::always_inline]] void writeField(T& value) {
        if constexpr (std::is_integral_v<T>) {
            if (compact_)
                smallest(static_cast<std::int64_t>(value));
            else
                wide(static_cast<std::int64_t>(value));
        } else {
            write(value);
        }
    }

    // A sealed value without bytes of its own, which the form may not carry.
    void writeSealed(const std::string& value) {
        type(SFSDataType::UtfString);
        text(value);
    }
    void writeSealed(const SFSArray& value) {
        append(value.toBinary().bytes());
        mayNotReadBack_ = true;
    }

    template <class Member>
    static void writeMember(WireWriter& writer, void* member) {
        writer.writeField(*static_cast<Member*>(member));
    }

    template <class T>
    void writeRecord(T& value) {
        using Fields = RecordFields<T, WireWriter>;
        const auto& fields =
            Fields::of([](auto& member) { return &writeMember<std::remove_reference_t<decltype(member)>>; });
        type(SFSDataType::Object);
        count(fields.size(), "a record");
        for (const auto& field : fields) {
            append(field.name);
            field.walk(*this, Fields::memberOf(value, field));
        }
    }

    // A first line of the records' names, then a line of each one's values, in the same order; none for no records.
    // A line's numbers, most of a row, go where a cursor of the line's own stands, with room made once for the line
    // at its widest: written through the buffer's members, each byte would have them read again.
    template <class List>
    void writeTable(List& list) {
        using Record = std::ranges::range_value_t<List>;
        type(SFSDataType::Array);
        if (std::ranges::empty(list))
            return count(0, "a list");
        count(std::ranges::size(list) + 1, "a list");
        const TableHead<Record>& head = TableHead<Record>::of();
        append(head.bytes);
        const std::size_t widest = kLineStart + kWidestNumber * head.names.size();
        for (Record& record : list) {
            std::uint8_t* at = roomAt(widest);
            at[0] = static_cast<std::uint8_t>(SFSDataType::Array);
            bigEndian<2>(at + 1, head.names.size());
            at += kLineStart;
            auto field = [&](std::string_view name, auto& member) __attribute__((always_inline)) {
                if (leftOut<Record>(Form::Row, name))
                    return;
                using Member = std::remove_reference_t<decltype(member)>;
                if constexpr (std::is_integral_v<Member>) {
                    at = placeSmallest(at, static_cast<std::int64_t>(member));
                } else if (isEmptyText(member)) {
                    at[0] = static_cast<std::uint8_t>(SFSDataType::UtfString);
                    at[1] = at[2] = 0;
                    at += kEmptyText;
                } else {
                    written_ = static_cast<std::size_t>(at - bytes_.get());
                    write(member);
                    at = roomAt(widest);
                }
            };
            record.fields(field);
            written_ = static_cast<std::size_t>(at - bytes_.get());
        }
    }

    void wide(std::int64_t value) {
        type(SFSDataType::Long);
        number(static_cast<std::uint64_t>(value), 8);
    }
    template <class T>
    static bool isEmptyText(const T& value) {
        if constexpr (std::is_same_v<T, std::string>)
            return value.empty();
        else
            return false;
    }

    // As a byte, which the form reads unsigned, or as the narrowest signed number that holds it.
    [[gnu::always_inline]] void smallest(std::int64_t value) {
        written_ = static_cast<std::size_t>(placeSmallest(roomAt(kWidestNumber), value) - bytes_.get());
    }
    // The same at a place with room for the widest; where it ends.
    [[gnu::always_inline]] static std::uint8_t* placeSmallest(std::uint8_t* at, std::int64_t value) {
        if (value >= 0 && value <= std::numeric_limits<std::uint8_t>::max()) {
            at[0] = static_cast<std::uint8_t>(SFSDataType::Byte);
            at[1] = static_cast<std::uint8_t>(value);
            return at + 2;
        }
        if (value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max()) {
            at[0] = static_cast<std::uint8_t>(SFSDataType::Short);
            bigEndian<2>(at + 1, static_cast<std::uint64_t>(value));
            return at + 3;
        }
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
            at[0] = static_cast<std::uint8_t>(SFSDataType::Int);
            bigEndian<4>(at + 1, static_cast<std::uint64_t>(value));
            return at + 5;
        }
        at[0] = static_cast<std::uint8_t>(SFSDataType::Long);
        bigEndian<8>(at + 1, static_cast<std::uint64_t>(value));
        return at + 9;
    }

    // Room for so many more bytes; the buffer grows by doubling, and only what was written counts.
    [[gnu::always_inline]] std::uint8_t* roomFor(std::size_t more) {
        std::uint8_t* at = roomAt(more);
        written_ += more;
        return at;
    }
    // The same, where the caller counts what it wrote.
    [[gnu::always_inline]] std::uint8_t* roomAt(std::size_t more) {
        if (room_ - written_ < more)
            grow(more);
        return bytes_.get() + written_;
    }
    [[gnu::noinline]] void grow(std::size_t more) {
        const std::size_t room = std::max(2 * room_, written_ + more + kFirstRoom);
        auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(room);
        std::copy_n(bytes_.get(), written_, grown.get());
        bytes_ = std::move(grown);
        room_ = room;
    }
    // Through memcpy: a copy from a span's iterators is compiled as a loop of one byte at a time.
    void append(std::span<const std::uint8_t> more) {
        if (!more.empty())
            std::memcpy(roomFor(more.size()), more.data(), more.size());
    }
    [[gnu::always_inline]] void type(SFSDataType code) { *roomFor(1) = static_cast<std::uint8_t>(code); }
    void number(std::uint64_t value, int size) {
        std::uint8_t* at = roomFor(static_cast<std::size_t>(size));
        switch (size) {
        case 2: return bigEndian<2>(at, value);
        case 4: return bigEndian<4>(at, value);
        case 8: return bigEndian<8>(at, value);
        default:
            for (int byte = 0; byte < size; ++byte)
                at[byte] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - byte)));
        }
    }
    [[gnu::always_inline]] void count(std::size_t entries, const char* what) {
        if (entries > kLongestWireSize)
            throw WireOverflow(std::string(what) + " of " + std::to_string(entries) + " entries");
        number(entries, 2);
    }
    void text(std::string_view value) {
        if (value.size() > kLongestWireSize)
            throw WireOverflow("a text of " + std::to_string(value.size()) + " bytes");
        std::uint8_t* at = roomFor(2 + value.size());
        bigEndian<2>(at, value.size());
        std::memcpy(at + 2, value.data(), value.size());
    }

    struct Spare {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t room = 0;
    };
    static Spare& spare() {
        static thread_local Spare spare;
        return spare;
    }

    static constexpr std::size_t kFirstRoom = 4096;
    static constexpr std::size_t kMostKept = std::size_t{1} << 20;
    bool compact_ = false;
    bool mayNotReadBack_ = false;
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t room_ = 0;
    std::size_t written_ = 0;
};

// A row's byte form read straight into its record: a row is read back at every write, to see that it reads as the
// record it was made of, and at every give-back of a command that changed it, and building its thousands of values
// first cost more than reading them. A number of any width is read, and a list of records as a table or not; a form
// whose tables' first lines or records' fields are not as WireWriter writes them (an older row's, whose fields differ,
// or a damaged one) reads as none, and goes through its values.
class WireReader {
public:
    // The record, or none.
    template <class T>
    static std::optional<T> read(std::span<const std::uint8_t> bytes) {
        WireReader reader(bytes);
        T value;
        reader.read(value);
        if (!reader.whole_ || reader.at_ != bytes.size())
            return std::nullopt;
        return value;
    }
    // The same, for a row written from the record given, into a record fresh from its default, which a record as
    // large as the world costs less than a copy: false where the form is not whole, and the record then holds what it
    // could read. A sealed value of its own whose bytes the row holds where the value lies is taken as it is, since
    // its bytes read back as it; every other value is read.
    template <class T>
    static bool readBackInto(std::span<const std::uint8_t> bytes, T& writtenFrom, T& fresh) {
        WireReader reader(bytes);
        auto offer = [&](std::string_view, auto& member) {
            if constexpr (isSealed<std::remove_cvref_t<decltype(member)>>)
                reader.offer(member);
        };
        writtenFrom.fields(offer);
        reader.read(fresh);
        return reader.whole_ && reader.at_ == bytes.size();
    }
    // Only where WireWriter writes the record read again byte for byte: then the values built from the form would
    // read as the same record.
    template <class T>
    static std::optional<T> readExactly(std::span<const std::uint8_t> bytes) {
        std::optional<T> value = read<T>(bytes);
        if (!value)
            return std::nullopt;
        WireWriter again(rowFormOf<T>());
        try {
            again.write(*value);
        } catch (const WireOverflow&) {
            return std::nullopt;
        }
        if (!std::ranges::equal(again.bytes(), bytes))
            return std::nullopt;
        return value;
    }

private:
    explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // A sealed value that may be taken where the form holds its bytes. Only so many are looked for.
    struct Offered {
        const void* sealed = nullptr;
        const std::type_info* kind = nullptr;
        std::span<const std::uint8_t> bytes;
    };
    static constexpr std::size_t kOffered = 8;

    template <class S>
    void offer(const S& sealed) {
        if (offers_ < kOffered && !sealed.bytes().empty())
            offered_[offers_++] = {&sealed, &typeid(S), sealed.bytes()};
    }
    // The sealed value offered whose bytes lie where the form is read, taken as it is.
    template <class S>
    bool takeOffered(S& value) {
        for (std::size_t index = 0; index < offers_; ++index) {
            const Offered& offered = offered_[index];
            if (*offered.kind != typeid(S) || bytes_.size() - at_ < offered.bytes.size() ||
                !std::ranges::equal(bytes_.subspan(at_, offered.bytes.size()), offered.bytes))
                continue;
            value = *static_cast<const S*>(offered.sealed);
            at_ += offered.bytes.size();
            return true;
        }
        return false;
    }

    // Values as fromWire takes them from the form: a list or a table is added to what the record holds at first.
    template <class T>
    void read(T& value) {
        if (!whole_)
            return;
        if constexpr (std::is_integral_v<T>) {
            numberInto(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Most texts of a row are empty, and an empty one costs no copy.
            if (!type(SFSDataType::UtfString))
                return;
            if (const std::string_view read = text(); read.empty())
                value.clear();
            else
                value = read;
        } else if constexpr (std::is_same_v<T, Amounts>) {
            if (!type(SFSDataType::Array))
                return;
            for (std::size_t entries = count(); whole_ && entries > 0; --entries) {
                if (!type(SFSDataType::Array) || count() != 2)
                    return fail();
                const auto key = static_cast<int>(integer());
                const auto amount = static_cast<int>(integer());
                // Each comes in the order of the keys and goes in at the end without a search; a key met again takes
                // its last amount, as the form's values read.
                value.insert_or_assign(value.end(), key, amount);
            }
        } else if constexpr (std::is_same_v<T, SFSArray>) {
            const std::size_t from = at_;
            if (!type(SFSDataType::Array))
                return;
            at_ = from;
            skip(0);
            if (whole_)
                value = SFSArray::newFromBinaryData(bytes_.subspan(from, at_ - from));
        } else if constexpr (isSealed<T>) {
            if (takeOffered(value))
                return;
            auto made = *value;
            read(made);
            if (whole_)
                value = T(std::move(made));
        } else if constexpr (std::ranges::range<T>) {
            if (!type(SFSDataType::Array))
                return;
            std::size_t entries = count();
            if constexpr (isRecord<std::ranges::range_value_t<T>>)
                if (entries > 0 && at_ < bytes_.size() && bytes_[at_] == static_cast<std::uint8_t>(SFSDataType::Array))
                    return readTable(value, entries - 1);
            for (; whole_ && entries > 0; --entries)
                read(value.emplace_back());
        } else {
            readRecord(value);
        }
    }

    // The first line as WireWriter writes it for such records, then so many lines of their values.
    template <class List>
    void readTable(List& list, std::size_t lines) {
        using Record = std::ranges::range_value_t<List>;
        const TableHead<Record>& head = TableHead<Record>::of();
        if (bytes_.size() - at_ < head.bytes.size() ||
            !std::ranges::equal(bytes_.subspan(at_, head.bytes.size()), head.bytes))
            return fail();
        at_ += head.bytes.size();
        // Each line takes three bytes at the least, so a damaged count reserves no more than the bytes could hold.
        constexpr std::size_t kShortestLine = 3;
        if constexpr (requires { list.reserve(lines); })
            list.reserve(list.size() + std::min(lines, (bytes_.size() - at_) / kShortestLine));
        // Where the bytes left hold a line at its widest, its numbers are read with a cursor of the line's own,
        // without a look at the end of the bytes at each.
        const std::size_t widest = kLineStart + kWidestNumber * head.names.size();
        const std::uint8_t* const data = bytes_.data();
        for (; whole_ && lines > 0; --lines) {
            if (!type(SFSDataType::Array) || count() != head.names.size())
                return fail();
            Record& record = list.emplace_back();
            bool roomy = bytes_.size() - at_ >= widest;
            const std::uint8_t* at = data + at_;
            auto field = [&](std::string_view name, auto& member) __attribute__((always_inline)) {
                if (leftOut<Record>(Form::Row, name))
                    return;
                using Member = std::remove_reference_t<decltype(member)>;
                if constexpr (std::is_integral_v<Member>) {
                    if (roomy)
                        at = placedNumberInto(at, member);
                    else
                        readField(member);
                } else if (std::is_same_v<Member, std::string> && roomy && isEmptyText(at)) {
                    clear(member);
                    at += kEmptyText;
                } else {
                    if (roomy)
                        at_ = static_cast<std::size_t>(at - data);
                    readField(member);
                    roomy = whole_ && bytes_.size() - at_ >= widest;
                    at = data + at_;
                }
            };
            record.fields(field);
            if (roomy)
                at_ = static_cast<std::size_t>(at - data);
        }
    }

    static bool isEmptyText(const std::uint8_t* at) {
        return at[0] == static_cast<std::uint8_t>(SFSDataType::UtfString) && at[1] == 0 && at[2] == 0;
    }
    template <class T>
    static void clear(T& value) {
        if constexpr (std::is_same_v<T, std::string>)
            value.clear();
    }

    // A number read where the bytes hold one at its widest, as integer() and numberInto() read it; where it ends.
    template <class T>
    [[gnu::always_inline]] const std::uint8_t* placedNumberInto(const std::uint8_t* at, T& value) {
        std::int64_t read = 0;
        switch (static_cast<SFSDataType>(at[0])) {
        case SFSDataType::Byte:
            read = at[1];
            at += 2;
            break;
        case SFSDataType::Short:
            read = static_cast<std::int16_t>(fromBigEndian<2>(at + 1));
            at += 3;
            break;
        case SFSDataType::Int:
            read = static_cast<std::int32_t>(fromBigEndian<4>(at + 1));
            at += 5;
            break;
        case SFSDataType::Long:
            read = static_cast<std::int64_t>(fromBigEndian<8>(at + 1));
            at += 9;
            break;
        default: fail(); return at + 1;
        }
        if (holds<T>(read))
            value = static_cast<T>(read);
        else
            fail();
        return at;
    }

    // A record's field: most are numbers, read where they are met.
    template <class T>
    [[gnu::always_inline]] void readField(T& value) {
        if constexpr (std::is_integral_v<T>) {
            if (whole_)
                numberInto(value);
        } else {
            read(value);
        }
    }

    template <class Member>
    static void readMember(WireReader& reader, void* member) {
        reader.readField(*static_cast<Member*>(member));
    }

    // The fields in the order that WireWriter writes them, by name.
    template <class T>
    void readRecord(T& value) {
        if (!type(SFSDataType::Object))
            return;
        using Fields = RecordFields<T, WireReader>;
        const auto& fields =
            Fields::of([](auto& member) { return &readMember<std::remove_reference_t<decltype(member)>>; });
        if (count() != fields.size())
            return fail();
        for (const auto& field : fields) {
            if (!whole_ || bytes_.size() - at_ < field.name.size() ||
                !std::equal(field.name.begin(), field.name.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at_)))
                return fail();
            at_ += field.name.size();
            field.walk(*this, Fields::memberOf(value, field));
        }
    }

    // Past one value of any kind, as the form's reader would read it.
    void skip(int depth) {
        constexpr int kDeepest = 64;
        if (depth > kDeepest || at_ >= bytes_.size())
            return fail();
        switch (static_cast<SFSDataType>(bytes_[at_++])) {
        case SFSDataType::Null: return;
        case SFSDataType::Byte: return advance(1);
        case SFSDataType::Short: return advance(2);
        case SFSDataType::Int: return advance(4);
        case SFSDataType::Long: return advance(8);
        case SFSDataType::UtfString: text(); return;
        case SFSDataType::Array:
            for (std::size_t entries = count(); whole_ && entries > 0; --entries)
                skip(depth + 1);
            return;
        case SFSDataType::Object:
            for (std::size_t entries = count(); whole_ && entries > 0; --entries) {
                text();
                skip(depth + 1);
            }
            return;
        default: return fail();
        }
    }

    void fail() { whole_ = false; }
    // A number into its field, or a damaged form where the field cannot hold it.
    template <class T>
    [[gnu::always_inline]] void numberInto(T& value) {
        if (const std::int64_t read = integer(); holds<T>(read))
            value = static_cast<T>(read);
        else
            fail();
    }
    void advance(std::size_t size) {
        if (bytes_.size() - at_ < size)
            return fail();
        at_ += size;
    }
    [[gnu::always_inline]] bool type(SFSDataType code) {
        if (at_ >= bytes_.size() || bytes_[at_] != static_cast<std::uint8_t>(code)) {
            fail();
            return false;
        }
        ++at_;
        return true;
    }
    [[gnu::always_inline]] std::uint64_t number(std::size_t size) {
        if (bytes_.size() - at_ < size) {
            fail();
            return 0;
        }
        const std::uint8_t* at = bytes_.data() + at_;
        at_ += size;
        switch (size) {
        case 2: return fromBigEndian<2>(at);
        case 4: return fromBigEndian<4>(at);
        case 8: return fromBigEndian<8>(at);
        default: {
            std::uint64_t value = 0;
            for (std::size_t byte = 0; byte < size; ++byte)
                value = value << 8 | at[byte];
            return value;
        }
        }
    }
    // A number of any width, as the form's reader widens it: a byte unsigned, the others signed.
    [[gnu::always_inline]] std::int64_t integer() {
        if (at_ >= bytes_.size()) {
            fail();
            return 0;
        }
        switch (static_cast<SFSDataType>(bytes_[at_++])) {
        case SFSDataType::Byte: return static_cast<std::int64_t>(number(1));
        case SFSDataType::Short: return static_cast<std::int16_t>(number(2));
        case SFSDataType::Int: return static_cast<std::int32_t>(number(4));
        case SFSDataType::Long: return static_cast<std::int64_t>(number(8));
        default: fail(); return 0;
        }
    }
    [[gnu::always_inline]] std::size_t count() {
        const auto entries = static_cast<std::size_t>(number(2));
        if (entries > kLongestWireSize)
            fail();
        return whole_ ? entries : 0;
    }
    std::string_view text() {
        const std::size_t size = count();
        if (!whole_ || bytes_.size() - at_ < size) {
            fail();
            return {};
        }
        const std::string_view value(reinterpret_cast<const char*>(bytes_.data() + at_), size);
        at_ += size;
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool whole_ = true;
    std::array<Offered, kOffered> offered_{};
    std::size_t offers_ = 0;
};

// A record's fingerprint, as its row holds it: a sealed value adds the fingerprint it was made with.
template <class T>
void addRecord(Fingerprint& fingerprint, T& value, Form form) {
    if constexpr (std::is_integral_v<T>) {
        fingerprint.add(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, SFSArray>) {
        fingerprint.add(value);
    } else if constexpr (isSealed<T>) {
        fingerprint.add(value.fingerprint());
    } else if constexpr (std::is_same_v<T, Amounts>) {
        fingerprint.add(value.size());
        for (auto [key, amount] : value) {
            fingerprint.add(static_cast<std::uint64_t>(key));
            fingerprint.add(static_cast<std::uint64_t>(amount));
        }
    } else if constexpr (std::ranges::range<T>) {
        fingerprint.add(std::ranges::size(value));
        for (auto& element : value)
            addRecord(fingerprint, element, form);
    } else {
        auto field = [&](std::string_view name, auto& member) {
            if (!leftOut<T>(form, name))
                addRecord(fingerprint, member, form);
        };
        value.fields(field);
    }
}

template <class T>
std::uint64_t fingerprintOf(T& record) {
    Fingerprint fingerprint;
    addRecord(fingerprint, record, Form::Row);
    return fingerprint.value();
}

} // namespace realm
