// A list of large records in the order they joined it, as a vector keeps them, each record held on its own: one that
// leaves from anywhere moves the handles after it, a pointer each, in one copy of memory, and none of the records,
// which stay where they are for as long as they are in the list. A record of a few hundred bytes moved up a place is
// each of its strings and lists moved in turn: the first of ten thousand cost about a hundred times what the first of
// two hundred did, where its handles cost well under a microsecond.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace realm {

template <class T>
class StableList {
    // Each handle owns its record; a plain pointer, so that the handles move as bytes.
    using Held = std::vector<T*>;

    // Over the handles: a record is reached through its own.
    template <class Value>
    class Iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::remove_const_t<Value>;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        explicit Iterator(typename Held::const_iterator at) : at_(at) {}
        // One that may change its record reads it as well.
        template <class Other>
            requires(std::is_const_v<Value> && !std::is_const_v<Other>)
        Iterator(const Iterator<Other>& other) : at_(other.at_) {} // NOLINT(google-explicit-constructor)

        reference operator*() const { return **at_; }
        pointer operator->() const { return *at_; }
        reference operator[](difference_type n) const { return *at_[n]; }

        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++at_;
            return was;
        }
        Iterator& operator--() {
            --at_;
            return *this;
        }
        Iterator operator--(int) {
            Iterator was = *this;
            --at_;
            return was;
        }
        Iterator& operator+=(difference_type n) {
            at_ += n;
            return *this;
        }
        Iterator& operator-=(difference_type n) {
            at_ -= n;
            return *this;
        }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& one, const Iterator& other) { return one.at_ - other.at_; }
        friend bool operator==(const Iterator& one, const Iterator& other) { return one.at_ == other.at_; }
        friend std::strong_ordering operator<=>(const Iterator& one, const Iterator& other) {
            return (one.at_ - other.at_) <=> 0;
        }

    private:
        friend class StableList;
        template <class>
        friend class Iterator;

        typename Held::const_iterator at_{};
    };

public:
    using value_type = T;
    using reference = T&;
    using const_reference = const T&;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using iterator = Iterator<T>;
    using const_iterator = Iterator<const T>;

    StableList() = default;
    // Each delegates to the empty list first, so that one that throws part way lets go of what it took.
    StableList(std::initializer_list<T> records) : StableList() {
        reserve(records.size());
        for (const T& record : records)
            push_back(record);
    }
    // Each record of the vector moves into a place of its own.
    explicit StableList(std::vector<T>&& records) : StableList() {
        reserve(records.size());
        for (T& record : records)
            push_back(std::move(record));
    }
    StableList(const StableList& other) : StableList() {
        reserve(other.size());
        for (const T& record : other)
            push_back(record);
    }
    StableList& operator=(const StableList& other) {
        if (this != &other) {
            StableList copy(other);
            held_.swap(copy.held_);
        }
        return *this;
    }
    StableList(StableList&& other) noexcept : held_(std::exchange(other.held_, {})) {}
    StableList& operator=(StableList&& other) noexcept {
        if (this != &other) {
            clear();
            held_.swap(other.held_);
        }
        return *this;
    }
    ~StableList() { clear(); }

    size_type size() const { return held_.size(); }
    bool empty() const { return held_.empty(); }
    void reserve(size_type count) { held_.reserve(count); }
    void clear() {
        for (T* record : held_)
            delete record;
        held_.clear();
    }

    iterator begin() { return iterator(held_.cbegin()); }
    iterator end() { return iterator(held_.cend()); }
    const_iterator begin() const { return const_iterator(held_.cbegin()); }
    const_iterator end() const { return const_iterator(held_.cend()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    T& operator[](size_type at) { return *held_[at]; }
    const T& operator[](size_type at) const { return *held_[at]; }
    T& at(size_type at) { return *held_.at(at); }
    const T& at(size_type at) const { return *held_.at(at); }
    T& front() { return *held_.front(); }
    const T& front() const { return *held_.front(); }
    T& back() { return *held_.back(); }
    const T& back() const { return *held_.back(); }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        auto record = std::make_unique<T>(std::forward<Args>(args)...);
        held_.push_back(record.get());
        return *record.release();
    }
    void push_back(const T& record) { emplace_back(record); }
    void push_back(T&& record) { emplace_back(std::move(record)); }

    // The records from first to last come in before at, in their order.
    template <class Records>
    iterator insert(const_iterator at, Records first, Records last) {
        StableList coming;
        for (; first != last; ++first)
            coming.push_back(*first);
        const auto inserted = held_.insert(at.at_, coming.held_.begin(), coming.held_.end());
        coming.held_.clear(); // they are this list's now
        return iterator(inserted);
    }

    iterator erase(const_iterator at) { return erase(at, std::next(at)); }
    iterator erase(const_iterator first, const_iterator last) {
        for (auto record = first.at_; record != last.at_; ++record)
            delete *record;
        return iterator(held_.erase(first.at_, last.at_));
    }
    // The records that answer true leave, the others keeping their order; how many left.
    template <class Leaves>
    friend size_type erase_if(StableList& list, Leaves leaves) {
        // Each asked before any goes, should the question throw.
        std::vector<bool> leaving;
        leaving.reserve(list.size());
        for (const T* record : list.held_)
            leaving.push_back(leaves(*record));
        std::size_t kept = 0;
        for (std::size_t at = 0; at < list.size(); ++at)
            if (leaving[at])
                delete list.held_[at];
            else
                list.held_[kept++] = list.held_[at];
        const size_type left = list.size() - kept;
        list.held_.resize(kept);
        return left;
    }

    bool operator==(const StableList& other) const { return std::ranges::equal(*this, other); }

private:
    Held held_;
};

} // namespace realm
