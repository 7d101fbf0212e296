#include "hosts/common/PreferenceStore.h"

#include "engine/system/Log.h"
#include "realm/state/Files.h"

#include <algorithm>
#include <utility>

// The file is a run of fields, key and value by turns; a field is its length (4 bytes, big-endian) and its bytes.

namespace {

constexpr std::size_t kLengthSize = 4;

void appendField(Bytes& file, ByteView field) {
    for (int shift : {24, 16, 8, 0})
        file.push_back(static_cast<std::uint8_t>(field.size() >> shift));
    file.insert(file.end(), field.begin(), field.end());
}

std::optional<ByteView> takeField(ByteView& rest) {
    if (rest.size() < kLengthSize)
        return std::nullopt;
    std::size_t length = 0;
    for (std::uint8_t byte : rest.first(kLengthSize))
        length = length << 8 | byte;
    if (length > rest.size() - kLengthSize)
        return std::nullopt;

    const ByteView field = rest.subspan(kLengthSize, length);
    rest = rest.subspan(kLengthSize + length);
    return field;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    const Bytes contents = realm::readFile(file_).value_or(Bytes());
    ByteView rest = contents;
    for (;;) {
        const auto key = takeField(rest);
        if (!key)
            break;
        const auto value = takeField(rest);
        if (!value)
            break;
        items_[std::string(asText(*key))].assign(value->begin(), value->end());
    }
}

Bytes PreferenceStore::read(std::string_view key) const {
    const auto item = items_.find(key);
    return item != items_.end() ? item->second : Bytes();
}

void PreferenceStore::write(std::string_view key, ByteView bytes) {
    Bytes& item = items_[std::string(key)];
    changed_ |= !std::ranges::equal(item, bytes);
    item.assign(bytes.begin(), bytes.end());
}

bool PreferenceStore::remove(std::string_view key) {
    const bool removed = items_.erase(std::string(key)) > 0;
    changed_ |= removed;
    return removed;
}

void PreferenceStore::flush() {
    if (!changed_)
        return;

    Bytes contents;
    for (const auto& [key, value] : items_) {
        appendField(contents, asBytes(key));
        appendField(contents, value);
    }
    // A file that cannot be written (a full disk) is tried again at the next flush, so that nothing is lost once there
    // is room; it is told once, not at every try.
    if (realm::writeFileAtomically(file_, contents)) {
        changed_ = false;
        failing_ = false;
    } else if (!std::exchange(failing_, true)) {
        logError("cannot write " + file_.string() + "; it is tried again until it can be");
    }
}
