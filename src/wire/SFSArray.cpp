/*
 * Keeps a list's values in raw storage filled by placement new, which comes from the spare blocks
 * or, for part of a decoded answer, from that answer's block. Copies and additions make room
 * through grow, then build values in the free slots. A nested decoded array goes through
 * willChange before it can take in values of the heap, so that its destructor will run. Values
 * change slots by exchange, because a move would copy them out of the block.
 */
#include "wire/SFSArray.h"

#include "wire/Row.h"
#include "wire/SFSObject.h"
#include "wire/SpareBlocks.h"

#include <algorithm>
#include <vector>

namespace {

// Values are moved within an array by exchange, so that those of a decoded answer stay in its block.
template <class KeyOf>
void exchangeSort(std::span<SFSDataWrapper> rows, KeyOf keyOf, auto exchange) {
    // Keys are read once, up front, so that comparing rows costs no column lookups.
    std::vector<std::invoke_result_t<KeyOf, Row>> keys;
    keys.reserve(rows.size());
    for (const SFSDataWrapper& row : rows)
        keys.push_back(keyOf(row.array()));

    // After pass i the smallest remaining key is in slot i. Keys 2a, 2b, 1 become 1, 2b, 2a: the
    // equal rows have traded order.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (keys[j] < keys[i]) {
                // Key and row swap together, so keys[i] still belongs to rows[i].
                std::swap(keys[i], keys[j]);
                exchange(rows[i], rows[j]);
            }
        }
    }
}

} // namespace

SFSArray::SFSArray(std::initializer_list<SFSDataWrapper> values) {
    // Placement new checks no bounds, so the room must exist first.
    reserve(values.size());
    for (const SFSDataWrapper& value : values)
        new (values_ + size_++) SFSDataWrapper(value);
}

SFSArray::SFSArray(const SFSArray& other) {
    copyValues(other);
}

SFSArray::SFSArray(SFSArray&& other) noexcept {
    if (other.isInBlock())
        copyValues(other);
    else
        steal(other);
}

// Into an empty array of the heap.
void SFSArray::copyValues(const SFSArray& other) {
    reserve(other.size_);
    for (const SFSDataWrapper& value : other)
        new (values_ + size_++) SFSDataWrapper(value);
}

// The copy is complete before this array changes, so self-assignment works.
SFSArray& SFSArray::operator=(const SFSArray& other) {
    return *this = SFSArray(other);
}

SFSArray& SFSArray::operator=(SFSArray&& other) noexcept {
    SFSArray taken(std::move(other)); // the other array may be one of this one's values
    if (isInBlock()) {
        // This array stays where it is, in its block; the values come over.
        if (taken.block_)
            taken = SFSArray(std::as_const(taken));
        willChange();
        releaseValues();
        // The old slots hold destroyed values. Without this reset grow would exchange them into
        // the new storage, or keep the old storage if it were large enough.
        values_ = nullptr;
        size_ = capacity_ = 0;
        grow(taken.size_);
        for (SFSDataWrapper& value : std::span(taken.values_, taken.size_))
            new (values_ + size_++) SFSDataWrapper(std::move(value));
    } else {
        // The old values leave with taken, along with any block they live in.
        std::swap(values_, taken.values_);
        std::swap(size_, taken.size_);
        std::swap(capacity_, taken.capacity_);
        std::swap(block_, taken.block_);
        std::swap(ownBlock_, taken.ownBlock_);
        std::swap(destroyedWithBlock_, taken.destroyedWithBlock_);
    }
    return *this;
}

// The body runs before the members go, so ownBlock_ still holds the memory while the values are
// destroyed.
SFSArray::~SFSArray() {
    releaseValues();
}

// block_ and ownBlock_ travel together; a block_ without its owner would make the new array count
// as nested.
void SFSArray::steal(SFSArray& other) noexcept {
    values_ = std::exchange(other.values_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    block_ = std::exchange(other.block_, nullptr);
    ownBlock_ = std::move(other.ownBlock_);
}

void SFSArray::releaseValues() noexcept {
    for (SFSDataWrapper& value : std::span(values_, size_))
        std::destroy_at(&value);
    // The size given back must equal the size taken in grow, hence capacity_ and not size_.
    if (!block_ && values_)
        giveSpareBlock(values_, capacity_ * sizeof(SFSDataWrapper));
}

void SFSArray::willChange() {
    // The flag keeps the array from being registered, and so destroyed, twice.
    if (isInBlock() && !destroyedWithBlock_) {
        block_->destroyLater(this);
        destroyedWithBlock_ = true;
    }
}

void SFSArray::grow(std::size_t count) {
    if (count <= capacity_)
        return;
    // One value in an empty array gives room for 4, a fifth makes it 8, and asking for 20 gives
    // exactly 20.
    const std::size_t capacity = std::max({count, std::size_t{capacity_} * 2, std::size_t{4}});
    const std::size_t bytes = capacity * sizeof(SFSDataWrapper);
    auto* values = static_cast<SFSDataWrapper*>(block_ ? block_->take(bytes) : takeSpareBlock(bytes));
    // Each old slot is left a NULL that owns nothing, so it needs no destructor call.
    for (std::uint32_t i = 0; i < size_; ++i) {
        new (values + i) SFSDataWrapper();
        values[i].exchange(values_[i]);
    }
    if (!block_ && values_)
        giveSpareBlock(values_, capacity_ * sizeof(SFSDataWrapper));
    values_ = values;
    capacity_ = static_cast<std::uint32_t>(capacity);
}

void SFSArray::reserve(std::size_t count) {
    grow(count);
}

// Also reached with room to spare when the array has a block, and grow then returns at once. The
// value is a parameter of its own, so it survives the storage being replaced.
void SFSArray::addToFull(SFSDataWrapper value) {
    willChange();
    grow(size_ + std::size_t{1});
    new (values_ + size_) SFSDataWrapper(std::move(value));
    ++size_;
}

bool SFSArray::operator==(const SFSArray& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

const SFSDataWrapper* SFSArray::getWrappedElementAt(Column column) const {
    return column.index < size_ ? &values_[column.index] : nullptr;
}

// The pointer goes stale once an addition replaces the storage.
SFSDataWrapper* SFSArray::getWrappedElementAt(Column column) {
    if (column.index >= size_)
        return nullptr;
    willChange(); // whoever has it may put a value of the heap there
    return &values_[column.index];
}

const SFSObject* SFSArray::getSFSObjectWithNullException(Column column) const {
    // Only NULL or an absent column is reported; a value of another kind gives null silently.
    if (isNull(column))
        reportMissingValue();
    return getSFSObject(column);
}

void SFSArray::addSFSArray(SFSArray array) {
    add(array.empty() ? Null() : Nested(std::move(array)));
}

// NULL still takes up a position, so the columns after it keep their index.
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
    if (column.index >= size_)
        return;
    willChange();
    // The removed value's slot turns NULL and that NULL travels to the end: a, b, c without a goes
    // NULL, b, c, then b, NULL, c, then b, c, NULL. The slot dropped from size_ therefore owns
    // nothing.
    SFSDataWrapper removed;
    removed.exchange(values_[column.index]);
    for (std::size_t i = column.index; i + 1 < size_; ++i)
        values_[i].exchange(values_[i + 1]);
    --size_;
}

SFSArray* SFSArray::sort(Column column, SFSArray* rows) {
    if (rows) {
        // The exchange is passed in as a lambda because it is private to the values, and only a
        // member of this class may call it.
        exchangeSort(
            std::span(rows->values_, rows->size_), [column](Row row) { return row.getInt(column); },
            [](SFSDataWrapper& one, SFSDataWrapper& other) { one.exchange(other); });
    }
    return rows;
}

SFSArray* SFSArray::sortWithString(Column column, SFSArray* rows) {
    if (rows) {
        exchangeSort(
            std::span(rows->values_, rows->size_),
            [column](Row row) {
                // Text counts up to its first zero byte; without one, find gives npos and substr
                // keeps it all. Order is by bytes, so "10" comes before "9".
                const std::string text = row.getUtfString(column);
                return text.substr(0, text.find('\0'));
            },
            [](SFSDataWrapper& one, SFSDataWrapper& other) { one.exchange(other); });
    }
    return rows;
}
