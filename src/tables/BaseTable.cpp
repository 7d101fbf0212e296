#include "tables/BaseTable.h"

#include "core/Assert.h"
#include "core/Strings.h"
#include "wire/NSData.h"

#include <sodium.h>

#include <array>
#include <charconv>
#include <tuple>

namespace {

int keyPart(Row row, KeyColumn column) {
    switch (column.width) {
    case KeyColumn::Width::Short: return row.getShort(column.index);
    case KeyColumn::Width::Byte: return row.getUnsignedByte(column.index);
    case KeyColumn::Width::Int: break;
    }
    return row.getInt(column.index);
}

} // namespace

BaseTable::BaseTable(const TableDescription& description, Rows rows)
    : description_(&description), rows_(rows ? *rows.array() : SFSArray()), digest_(digest()) {
    switch (description.load) {
    case TableLoad::Grouped: fileInGroups(); break;
    case TableLoad::Ranges: expect(!rows_.empty()); [[fallthrough]];
    case TableLoad::OptionalRanges: fileAsRanges(); break;
    default: fileByKey(); break;
    }
}

void BaseTable::fileByKey() {
    for (Row row : received()) {
        if (!row)
            continue;
        if (records_.empty())
            wide_ = row.size() > description_->key.back().index;
        records_.insert_or_assign(makeKey(row), row);
    }
    for (const auto& [key, row] : records_)
        scan_.push_back(row);
}

void BaseTable::fileInGroups() {
    std::string currentKey;
    for (Row row : received()) {
        if (!row)
            continue;
        wide_ = row.size() > description_->key.back().index;
        if (std::string key = makeKey(row); key != currentKey) {
            currentKey = std::move(key);
            groups_[currentKey].clear();
        }
        groups_[currentKey].push_back(row);
    }
    for (const auto& [key, rows] : groups_)
        scan_.insert(scan_.end(), rows.begin(), rows.end());
}

void BaseTable::fileAsRanges() {
    for (Row row : received())
        if (expect(row))
            scan_.push_back(row);
}

// Every row is filed by its key, so its parts are written straight into it, which a short key holds in place.
std::string BaseTable::makeKey(std::span<const int> parts) {
    constexpr std::size_t kMostDigits = 11; // with the sign
    std::string key;
    for (int part : parts) {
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
    if (load == TableLoad::Numbered)
        return std::to_string(records_.size());

    std::array<int, std::tuple_size_v<decltype(TableDescription::key)>> parts{};
    std::size_t count = 0;
    for (KeyColumn column : description_->key) {
        if (column.index < 0)
            break;
        const bool lacking = load == TableLoad::SkillCombination && column.index >= row.size();
        parts[count++] = lacking ? -1 : keyPart(row, column);
    }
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
    const std::string_view stored = row.at(column).text();
    return description_->lineBreaks ? replaceAll(stored, "\\n", "\n") : std::string(stored);
}

BaseTable::Digest BaseTable::digest() const {
    const NSData binary = rows_.toBinary();
    Digest result = {};
    crypto_generichash(result.data(), result.size(), binary.bytes().data(), binary.bytes().size(), nullptr, 0);
    return result;
}
