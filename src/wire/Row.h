// Null-safe views of a server row and of a list of rows. They own nothing and are passed by value.
//
//     enum class Col { Id, Level, Name };
//     for (Row row : Rows(body.getSFSArray("heroes")))
//         add(row.getLong(Col::Id), row.getInt(Col::Level), row.getUtfString(Col::Name));
#pragma once

#include "wire/SFSArray.h"

#include <iterator>

class Rows;

// False when there is no row; every column of a missing row reads as NULL.
class Row : public ColumnGetters<Row> {
public:
    Row() = default;
    Row(const SFSArray* array) : array_(array) {}
    Row(const SFSArray& array) : array_(&array) {}
    Row(const std::optional<SFSArray>& array) : array_(array ? &*array : nullptr) {}

    explicit operator bool() const { return array_ != nullptr; }
    const SFSArray* array() const { return array_; }
    int size() const { return array_ ? array_->size() : 0; }
    bool empty() const { return size() == 0; }

    const SFSDataWrapper& at(Column column) const { return array_ ? array_->at(column) : SFSDataWrapper::null(); }
    bool isNumber(Column column) const { return at(column).isNumber(); }
    bool holds(Column column, std::int64_t number) const { return isNumber(column) && getLong(column) == number; }
    // Whether the row is long enough to have the column.
    bool reaches(Column column) const { return column.index < static_cast<std::size_t>(size()); }
    bool getBool(Column column) const { return getLong(column) != 0; }
    // No text when the column is NULL or absent.
    std::optional<std::string> getOptionalString(Column column) const {
        return isNull(column) ? std::nullopt : std::optional(getUtfString(column));
    }
    // The number as an enumeration, or as any other integer type.
    template <WireNumber T>
    T get(Column column) const {
        return static_cast<T>(getLong(column));
    }

    Row getRow(Column column) const { return getSFSArray(column); }
    Rows getRows(Column column) const;

    bool operator==(const Row& other) const = default;

private:
    const SFSArray* array_ = nullptr;
};

// False when there is no list, which then iterates as an empty one. An element that is no array gives a false Row.
class Rows {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Row;

        Iterator() = default;
        Iterator(const SFSArray* list, int index) : list_(list), index_(index) {}

        Row operator*() const { return list_->getSFSArray(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) { return {list_, index_++}; }
        bool operator==(const Iterator& other) const = default;

    private:
        const SFSArray* list_ = nullptr;
        int index_ = 0;
    };

    Rows() = default;
    Rows(const SFSArray* list) : list_(list) {}
    Rows(const SFSArray& list) : list_(&list) {}
    Rows(const std::optional<SFSArray>& list) : list_(list ? &*list : nullptr) {}

    explicit operator bool() const { return list_ != nullptr; }
    const SFSArray* array() const { return list_; }
    int size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }

    Row operator[](Column index) const { return list_ ? list_->getSFSArray(index) : nullptr; }
    Iterator begin() const { return {list_, 0}; }
    Iterator end() const { return {list_, size()}; }

    // The first row whose column holds the number.
    Row find(Column column, std::int64_t key) const {
        for (Row row : *this)
            if (row && row.getLong(column) == key)
                return row;
        return {};
    }

private:
    const SFSArray* list_ = nullptr;
};

inline Rows Row::getRows(Column column) const {
    return getSFSArray(column);
}
