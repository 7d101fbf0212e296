#include "wire/SFSArray.h"

#include "wire/Row.h"
#include "wire/SFSObject.h"

namespace {

template <class KeyOf>
void exchangeSort(auto& rows, KeyOf keyOf) {
    std::vector<std::invoke_result_t<KeyOf, Row>> keys;
    keys.reserve(rows.size());
    for (const SFSDataWrapper& row : rows)
        keys.push_back(keyOf(row.array()));

    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(rows[i], rows[j]);
            }
        }
    }
}

} // namespace

const SFSDataWrapper* SFSArray::getWrappedElementAt(Column column) const {
    return column.index < values_.size() ? &values_[column.index] : nullptr;
}

SFSDataWrapper* SFSArray::getWrappedElementAt(Column column) {
    return column.index < values_.size() ? &values_[column.index] : nullptr;
}

const SFSObject* SFSArray::getSFSObjectWithNullException(Column column) const {
    if (isNull(column))
        reportMissingValue();
    return getSFSObject(column);
}

void SFSArray::addSFSArray(SFSArray array) {
    add(array.empty() ? Null() : Nested(std::move(array)));
}

void SFSArray::addSFSArray(const SFSArray* array) {
    addSFSArray(array ? *array : SFSArray());
}

void SFSArray::addSFSObject(SFSObject object) {
    add(std::move(object));
}

void SFSArray::set(Column column, SFSDataWrapper value) {
    if (SFSDataWrapper* element = getWrappedElementAt(column))
        *element = std::move(value);
}

void SFSArray::setSFSArray(Column column, SFSArray array) {
    set(column, std::move(array));
}

void SFSArray::removeElementAt(Column column) {
    if (column.index < values_.size())
        values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(column.index));
}

SFSArray* SFSArray::sort(Column column, SFSArray* rows) {
    if (rows)
        exchangeSort(rows->values_, [column](Row row) { return row.getInt(column); });
    return rows;
}

SFSArray* SFSArray::sortWithString(Column column, SFSArray* rows) {
    if (rows) {
        exchangeSort(rows->values_, [column](Row row) {
            const std::string text = row.getUtfString(column);
            return text.substr(0, text.find('\0'));
        });
    }
    return rows;
}
