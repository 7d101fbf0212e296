// The one list that holds every kind of player-state record, and the base of those records.
#pragma once

#include "engine/Weak.h"
#include "wire/Row.h"

#include <iterator>
#include <memory>
#include <vector>

// A record keeps its address for as long as it lives; whatever outlives a call holds it through a Weak.
class OM_LinkedNode : public Tracked {
public:
    OM_LinkedNode() = default;
    OM_LinkedNode(const OM_LinkedNode&) = delete;
    OM_LinkedNode& operator=(const OM_LinkedNode&) = delete;
    virtual ~OM_LinkedNode() = default;

private:
    friend class OM_LinkedListBase;
};

// The half of the list that does not depend on the record's type.
class OM_LinkedListBase : public Tracked {
public:
    OM_LinkedListBase(const OM_LinkedListBase&) = delete;
    OM_LinkedListBase& operator=(const OM_LinkedListBase&) = delete;

    int count() const { return static_cast<int>(nodes_.size()); }
    bool empty() const { return nodes_.empty(); }

    // The position of a record, -1 when it is not in this list.
    int indexOf(const OM_LinkedNode* node) const;
    // Does nothing for a record that is not in this list.
    void deleteNode(const OM_LinkedNode* node);
    void freeList();

protected:
    OM_LinkedListBase();
    ~OM_LinkedListBase();

    OM_LinkedNode* nodeAt(int index) const;
    void appendNode(std::unique_ptr<OM_LinkedNode> node);
    void swapNodes(int first, int second);

private:
    std::vector<std::unique_ptr<OM_LinkedNode>> nodes_;
};

// Owns its records, in order. Like a list of pointers, a const list still hands out records that can change.
//
// A record type provides what the operations in use need of it:
//   filling   a default constructor and  void setData(Row, extra arguments...)
//   keys      Key key() const  and  static Key keyOf(Row); with a kKeyColumn, rows without a number there are skipped
//   checking  static bool accepts(Row): a row it refuses, damaged or out of every bound, is skipped like a null one
//   sorting   bool compareNode(const T& other[, int order]) const, true when it belongs after the other
template <class T>
class OM_LinkedList : public OM_LinkedListBase {
public:
    // Walks by position, so a list that changes under a loop never yields a deleted record.
    class Iterator {
    public:
        explicit Iterator(const OM_LinkedList& list) : list_(&list) {}

        T& operator*() const { return *list_->at(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return index_ >= list_->count(); }

    private:
        const OM_LinkedList* list_;
        int index_ = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    // Lookups; each gives null when there is no such record.

    T* at(int index) const { return static_cast<T*>(nodeAt(index)); }
    T* getFirstNode() const { return at(0); }
    T* getLastNode() const { return at(count() - 1); }

    template <class Predicate>
    T* findIf(Predicate matches) const {
        for (T& record : *this)
            if (matches(record))
                return &record;
        return nullptr;
    }

    template <class Key>
    T* find(const Key& key) const {
        return findIf([&](const T& record) { return record.key() == key; });
    }

    // The matching record with the smallest measure, the first of equal ones.
    template <class Predicate, class Measure>
    T* findSmallest(Predicate matches, Measure measure) const {
        T* smallest = nullptr;
        for (T& record : *this)
            if (matches(record) && (!smallest || measure(record) < measure(*smallest)))
                smallest = &record;
        return smallest;
    }

    template <class Predicate>
    int countIf(Predicate matches) const {
        int matching = 0;
        for (T& record : *this)
            matching += matches(record) ? 1 : 0;
        return matching;
    }

    template <class Measure>
    auto sumOf(Measure measure) const {
        decltype(measure(*at(0))) sum{};
        for (T& record : *this)
            sum += measure(record);
        return sum;
    }

    // Adding and deleting.

    T& addNode(std::unique_ptr<T> record) {
        T& added = *record;
        appendNode(std::move(record));
        return added;
    }

    T& addNew() { return addNode(std::make_unique<T>()); }

    // Asks about each record once, in order. Returns how many went.
    template <class Predicate>
    int deleteIf(Predicate matches) {
        const int before = count();
        for (int index = 0; index < count();) {
            if (T* record = at(index); matches(*record))
                deleteNode(record);
            else
                ++index;
        }
        return before - count();
    }

    // Filling from server rows. Null rows are skipped; further arguments go to each record's setData.

    template <class... Args>
    T* appendRow(Row row, const Args&... args) {
        if (!row || !accepted(row))
            return nullptr;
        auto record = std::make_unique<T>();
        record->setData(row, args...);
        return &addNode(std::move(record));
    }

    // Refills the record with the row's key in place, or appends a new one.
    template <class... Args>
    T* checkExistAndAddNode(Row row, const Args&... args) {
        if constexpr (requires { T::kKeyColumn; }) {
            // A key that is missing would read as 0, and so overwrite another record.
            if (!row.isNumber(T::kKeyColumn))
                return nullptr;
        }
        // A refused row leaves the record of its key as it was.
        if (row && !accepted(row))
            return nullptr;
        T* record = row ? find(T::keyOf(row)) : nullptr;
        if (!record)
            return appendRow(row, args...);
        record->setData(row, args...);
        return record;
    }

    template <class... Args>
    void appendAll(Rows rows, const Args&... args) {
        for (Row row : rows)
            appendRow(row, args...);
    }

    // Takes one owner's rows out of those of several.
    template <class... Args>
    void appendMatching(Rows rows, Column ownerColumn, std::int64_t owner, const Args&... args) {
        for (Row row : rows)
            if (row.holds(ownerColumn, owner))
                appendRow(row, args...);
    }

    template <class... Args>
    void replaceAll(Rows rows, const Args&... args) {
        freeList();
        appendAll(rows, args...);
    }

    template <class... Args>
    void updateByKey(Rows rows, const Args&... args) {
        for (Row row : rows)
            checkExistAndAddNode(row, args...);
    }

    // Ignores the rows whose key is already in the list.
    template <class... Args>
    void addNewKeys(Rows rows, const Args&... args) {
        for (Row row : rows)
            if (row && !find(T::keyOf(row)))
                appendRow(row, args...);
    }

    // Exchanges the places of two records of this list; does nothing when either is not in it.
    void swap(const T* first, const T* second) {
        const int one = indexOf(first);
        const int other = indexOf(second);
        if (one >= 0 && other >= 0)
            swapNodes(one, other);
    }

    // An exchange sort. It is not stable, and players see the order it leaves equal records in.

    template <class BelongsAfter>
    void sortBy(BelongsAfter belongsAfter) {
        for (int place = 0; place < count(); ++place)
            for (int later = place + 1; later < count(); ++later)
                if (belongsAfter(*at(place), *at(later)))
                    swapNodes(place, later);
    }

    void sort() {
        sortBy([](const T& record, const T& other) { return record.compareNode(other); });
    }

    template <class Order>
    void sortWithOrder(Order order) {
        sortBy([order](const T& record, const T& other) { return record.compareNode(other, order); });
    }

private:
    static bool accepted(Row row) {
        if constexpr (requires { T::accepts(row); })
            return T::accepts(row);
        return true;
    }
};

// An owner's list is missing until its first rows arrive; this gives it, creating it when needed.
template <class T>
T& ensure(std::unique_ptr<T>& owned) {
    if (!owned)
        owned = std::make_unique<T>();
    return *owned;
}
