/*
 * Stores a text under a preference key behind a 4-byte checksum, and gives it back only when the
 * checksum computed anew agrees. LocalRecord picks the key, joins numbers into fields and passes
 * the text to fileWrite_Encrpyt and fileRead_Decrypt, which store it unchanged. Both directions
 * share crcTable, which initNewCRCTable has to fill first: a checksum made with the table still
 * zero would not match later.
 */
#include "core/LocalRecord.h"

#include "core/Format.h"
#include "core/PlayerLink.h"
#include "core/Strings.h"
#include "core/UIDevice.h"
#include "host/HostCalls.h"
#include "wire/ByteReader.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t kChecksumSize = 4;
constexpr std::string_view kFieldSeparator = ":";

std::array<std::uint32_t, 256> crcTable{};

} // namespace

// Adds up character * position * weight, wrapping at 32 bits. The first character has position 0
// and adds nothing; in the id "AB" only 'B' counts, as 66 times the second weight. Any change to
// this sum changes the table, and records stored earlier then read as none.
std::uint32_t getSeedNumber() {
    // Large weights spread even a short id over all 32 bits, which the checksum's strength depends on.
    constexpr std::uint32_t kFirstHalfWeight = 0x9E3779B1;
    constexpr std::uint32_t kSecondHalfWeight = 0x5851F42D;

    const std::string id = UIDevice::uniqueId(UIDevice::kIdKind);
    std::uint32_t seed = 0;
    for (std::uint32_t position = 0; position < id.size(); ++position) {
        // Characters count as signed bytes, as the stored records were made.
        const auto character = static_cast<std::uint32_t>(static_cast<std::int8_t>(id[position])); // NOLINT
        seed += character * position * (position < id.size() / 2 ? kFirstHalfWeight : kSecondHalfWeight);
    }
    return seed;
}

// The reflected CRC-32 table, with the device's seed for a polynomial.
void initNewCRCTable() {
    const std::uint32_t seed = getSeedNumber();
    for (std::uint32_t index = 0; index < crcTable.size(); ++index) {
        // Runs the index through eight shifts, mixing in the seed whenever a 1 bit drops out.
        // Index 0 stays 0; index 1 becomes the seed at the first step and is shifted seven times
        // more.
        std::uint32_t entry = index;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry >> 1) ^ (entry & 1 ? seed : 0);
        crcTable[index] = entry;
    }
}

std::uint32_t new_calc_crc(ByteView bytes) {
    // Starting from all ones makes leading zero bytes count. Empty input gives 0, since nothing
    // happens between the two inversions.
    std::uint32_t crc = ~0u;
    for (const std::uint8_t byte : bytes)
        crc = crcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void setBufULong(std::span<std::uint8_t> buffer, std::size_t& position, std::uint32_t value) {
    // The first test has to come before the subtraction, which would wrap to a huge number for a
    // position past the end. With 8 bytes and position 5, only 3 are left and nothing is written.
    if (position > buffer.size() || buffer.size() - position < kChecksumSize)
        return;
    for (std::size_t i = 0; i < kChecksumSize; ++i)
        buffer[position + i] = static_cast<std::uint8_t>(value >> (8 * (kChecksumSize - 1 - i)));
    position += kChecksumSize;
}

std::uint32_t getBufULong(ByteView buffer, std::size_t& position) {
    ByteReader reader(buffer, position);
    const auto value = reader.read<std::uint32_t>();
    position = reader.position();
    return value;
}

bool fileWrite_Encrpyt(std::string_view key, std::string_view text) {
    // An empty text leaves an item already stored under the key as it was, so a record can't be
    // cleared this way.
    if (text.empty())
        return false;
    // The item starts as just the checksum's room, so the text appended below begins at byte 4,
    // where fileRead_Decrypt looks for it.
    Bytes item(kChecksumSize);
    std::size_t position = 0;
    setBufULong(item, position, new_calc_crc(asBytes(text)));
    item.insert(item.end(), text.begin(), text.end());
    saveDataPreferJNI(key, item);
    return true;
}

std::optional<std::string> fileRead_Decrypt(std::string_view key) {
    const Bytes item = readDataPreferJNI(key);
    // An item of 4 bytes or fewer holds no text, which the writer never produces. The test also
    // keeps subspan within the item.
    if (item.size() <= kChecksumSize)
        return std::nullopt;
    const ByteView text = ByteView(item).subspan(kChecksumSize);
    std::size_t position = 0;
    if (getBufULong(item, position) != new_calc_crc(text))
        return std::nullopt;
    return std::string(asText(text));
}

void setLanguage_public(std::string_view folder) {
    saveDataPreferJNI("lproj", asBytes(folder));
}

bool isOwnRecordKey(std::string_view key) {
    // A new LocalRecord needs its name in this list to be recognised as the game's own.
    static constexpr std::string_view kNames[] = {"ClickHelp",
                                                  "FAInfo",
                                                  "FBShareHero",
                                                  "FBShareHistory",
                                                  "FBShareMomentHistory",
                                                  "FBTriggerQuest",
                                                  "FBVisitPage",
                                                  "FPlayInfo",
                                                  "FirstSGuide",
                                                  "GAME_LANGUAGE_TYPE",
                                                  "NewQuest",
                                                  "NewStyleGuide",
                                                  "NewStyleGuideTrigger",
                                                  "NormalRecruitHero",
                                                  "PAHistory_New",
                                                  "Preferences",
                                                  "Preferences64",
                                                  "PremiumRecruitHero",
                                                  "UserInfo",
                                                  "isFoundTessilyId",
                                                  "lastLoginState",
                                                  "loginserver",
                                                  "lproj",
                                                  "soundConfig"};
    return std::ranges::any_of(kNames, [key](std::string_view name) {
        // Either the whole key is the name or an underscore follows it: "NewQuest_3" matches
        // "NewQuest", but "NewQuests" doesn't. Comparing the sizes first keeps the index inside
        // the key.
        return key.starts_with(name) && (key.size() == name.size() || key[name.size()] == '_');
    });
}

std::string LocalRecord::key() const {
    // Worked out at each call, so after a change of zone the same LocalRecord reads and writes
    // another item. In zone 3, the name "NewQuest" becomes "NewQuest_3".
    const bool perZone =
        scope == RecordScope::Zone || (scope == RecordScope::ZoneInFenmoor && playerLink().isInFenmoor());
    return perZone ? formatText("%s_%d", name, playerLink().recentZone()) : std::string(name);
}

bool LocalRecord::write(std::string_view text) const {
    return fileWrite_Encrpyt(key(), text);
}

bool LocalRecord::writeNumbers(std::span<const std::int64_t> numbers) const {
    std::vector<std::string> fields;
    for (const std::int64_t number : numbers)
        fields.push_back(std::to_string(number));
    return write(join(fields, kFieldSeparator));
}

std::optional<std::string> LocalRecord::read() const {
    return fileRead_Decrypt(key());
}

std::vector<std::int64_t> LocalRecord::readNumbers() const {
    std::vector<std::int64_t> numbers;
    if (const auto text = read())
        for (const std::string& field : split(*text, kFieldSeparator))
            numbers.push_back(longValue(field));
    return numbers;
}
