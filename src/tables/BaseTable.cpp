/*
 * Files the rows of a received table by key, in groups or as ranges, as the table's description
 * says. The constructor does all the filing, and the searches then read the maps or the flat scan
 * list built from them. A digest of the rows is taken at the same time, against which isUnchanged
 * later compares a fresh one.
 */
#include "tables/BaseTable.h"

#include "core/Assert.h"
#include "core/Strings.h"
#include "wire/SFSObject.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <tuple>

namespace {

// A byte is read as unsigned, so a stored 200 gives the key part 200 and not -56.
int keyPart(Row row, KeyColumn column) {
    switch (column.width) {
    case KeyColumn::Width::Short: return row.getShort(column.index);
    case KeyColumn::Width::Byte: return row.getUnsignedByte(column.index);
    case KeyColumn::Width::Int: break;
    }
    return row.getInt(column.index);
}

} // namespace

// digest() reads rows_, so rows_ has to stay declared before digest_ in the class. The description
// is kept by address and has to outlive the table.
BaseTable::BaseTable(const TableDescription& description, Rows rows)
    : description_(&description), rows_(rows ? *rows.array() : SFSArray()), digest_(digest()) {
    switch (description.load) {
    case TableLoad::Grouped: fileInGroups(); break;
    // Both kinds are filed alike, but here an empty table fails the check first.
    case TableLoad::Ranges: expect(!rows_.empty()); [[fallthrough]];
    case TableLoad::OptionalRanges: fileAsRanges(); break;
    default: fileByKey(); break;
    }
}

void BaseTable::fileByKey() {
    for (Row row : received()) {
        if (!row)
            continue;
        // The width has to be settled before makeKey runs, which reads it. With a last key column
        // of index 2, a first row of three columns makes the table wide.
        if (records_.empty())
            wide_ = row.size() > description_->key.back().index;
        // Of two rows with the same key the later one stays.
        records_.insert_or_assign(makeKey(row), row);
    }
    // The scan list is built after all rows are filed, so a replaced row does not turn up in it.
    for (const auto& [key, row] : records_)
        scan_.push_back(row);
}

void BaseTable::fileInGroups() {
    std::string currentKey;
    for (Row row : received()) {
        if (!row)
            continue;
        wide_ = row.size() > description_->key.back().index;
        // A change of key starts its group afresh, so the rows of a group have to arrive together:
        // keys 1, 1, 2, 1 leave group 1 with just the last row.
        if (std::string key = makeKey(row); key != currentKey) {
            currentKey = std::move(key);
            groups_[currentKey].clear();
        }
        groups_[currentKey].push_back(row);
    }
    for (const auto& [key, rows] : groups_)
        scan_.insert(scan_.end(), rows.begin(), rows.end());
}

// These rows get no keys, so getRecord and group find nothing in such a table.
void BaseTable::fileAsRanges() {
    for (Row row : received())
        if (expect(row))
            scan_.push_back(row);
}

// Every row is filed by its key, so its parts are written straight into it, which a short key holds in place.
std::string BaseTable::makeKey(std::span<const int> parts) {
    // The longest int, -2147483648, takes 11 characters. to_chars writes no closing zero, so the
    // pointer it returns marks the end of the digits.
    constexpr std::size_t kMostDigits = 11; // with the sign
    std::string key;
    for (int part : parts) {
        // The parts 5, -1 and 30 give "5_-1_30".
        if (!key.empty())
            key += '_';
        std::array<char, kMostDigits> digits{};
        key.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), part).ptr);
    }
    return key;
}

std::string BaseTable::makeKey(Row row) const {
    const TableLoad load = description_->load;
    if (load == TableLoad::Named)
        return std::string(row.at(0).text());
    // The number of records filed so far is the next free number, so the keys run 0, 1, 2 and null
    // rows use none up.
    if (load == TableLoad::Numbered)
        return std::to_string(records_.size());

    std::array<int, std::tuple_size_v<decltype(TableDescription::key)>> parts{};
    std::size_t count = 0;
    for (KeyColumn column : description_->key) {
        if (column.index < 0)
            break;
        // A missing column becomes -1 so that the key keeps its number of parts: a row of 7 and 8
        // with three key columns is filed as "7_8_-1", and a search has to pass the -1 too.
        const bool lacking = load == TableLoad::SkillCombination && column.index >= row.size();
        parts[count++] = lacking ? -1 : keyPart(row, column);
    }
    // In a narrow table the part for the missing last column is dropped, so a row holding just 7
    // under two key columns is found as "7".
    if (load == TableLoad::KeyedByWidth && !wide_ && count > 0)
        --count;
    return makeKey(std::span(parts).first(count));
}

Row BaseTable::getRecord(std::string_view key) const {
    const auto found = records_.find(key);
    return found != records_.end() ? found->second : Row();
}

RowList BaseTable::group(std::initializer_list<int> key) const {
    const auto found = groups_.find(makeKey(key));
    return found != groups_.end() ? RowList(found->second) : RowList();
}

// Goes through all records, and turns the key's text back into its number: the third row filed
// gives 2.
int BaseTable::numberOf(Row row) const {
    for (const auto& [key, record] : records_)
        if (record == row)
            return intValue(key);
    return -1;
}

RowList BaseTable::all() const {
    return collect([](Row) { return true; });
}

RowList BaseTable::where(Column column, int value) const {
    return collect([&](Row row) { return row.getInt(column) == value; });
}

Row BaseTable::band(int value, int lowColumn) const {
    return first([&](Row row) { return inBand(row, lowColumn, value); });
}

std::optional<std::string> BaseTable::text(Row row, Column column) const {
    if (!row)
        return std::nullopt;
    // Where the description asks for it, the two characters backslash and n in the stored text
    // become a real line break.
    const std::string_view stored = row.at(column).text();
    return description_->lineBreaks ? replaceAll(stored, "\\n", "\n") : std::string(stored);
}

namespace {

// Every value of a table, its type, size and contents, mixed as it stands: writing the table out in its wire form to
// hash it cost nearly half of its filing. Each step takes the state one to one, so that any one value changed changes
// the first half of the digest.
class Mix {
public:
    void add(std::uint64_t value) {
        // Both multipliers have to stay odd: multiplying by an odd number loses nothing in 64
        // bits, while an even one would make different states equal.
        first_ = std::rotl((first_ ^ value) * 0xff51afd7ed558ccdULL, 29);
        second_ = std::rotl((second_ + value) * 0xc4ceb9fe1a85ec53ULL, 31) ^ first_;
    }
    void add(std::string_view text) {
        // The length goes in first because the last word is filled up with zeros; without it a
        // text and the same text with a zero byte after it would mix alike.
        add(text.size());
        for (std::size_t at = 0; at < text.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            // The copy stops at the text's end: 10 bytes make one word of 8 and one of 2 with six
            // zero bytes.
            std::memcpy(&word, text.data() + at, std::min(sizeof word, text.size() - at));
            add(word);
        }
    }
    void add(const SFSDataWrapper& value) {
        // With the type mixed in, a Byte 5 and an Int 5 give different digests.
        add(static_cast<std::uint64_t>(value.type()));
        switch (value.type()) {
        case SFSDataType::Null: break;
        case SFSDataType::Byte:
        case SFSDataType::Short:
        case SFSDataType::Int:
        case SFSDataType::Long: add(static_cast<std::uint64_t>(value.toLong())); break;
        case SFSDataType::UtfString: add(value.text()); break;
        case SFSDataType::Array: add(*value.array()); break;
        case SFSDataType::Object:
            add(value.object()->size());
            for (const auto& [key, entry] : *value.object()) {
                add(std::string_view(key));
                add(entry);
            }
            break;
        }
    }
    void add(const SFSArray& array) {
        // The count marks where a nested array ends, so [[1], [2]] and [[1, 2]] do not mix alike.
        add(static_cast<std::uint64_t>(array.size()));
        for (const SFSDataWrapper& value : array)
            add(value);
    }

    std::array<std::uint8_t, 16> digest() const {
        std::array<std::uint8_t, 16> digest;
        // The bytes are in the machine's own order, which is enough for comparing digests within
        // one run.
        std::memcpy(digest.data(), &first_, sizeof first_);
        std::memcpy(digest.data() + sizeof first_, &second_, sizeof second_);
        return digest;
    }

private:
    std::uint64_t first_ = 0x9e3779b97f4a7c15ULL;
    std::uint64_t second_ = 0xc2b2ae3d27d4eb4fULL;
};

} // namespace

// Goes through the whole table on each call, so isUnchanged costs as much as the digest taken at
// load.
BaseTable::Digest BaseTable::digest() const {
    Mix mix;
    mix.add(rows_);
    return mix.digest();
}
