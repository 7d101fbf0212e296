// Small records in the host's preference store: ":"-separated fields behind a checksum that is particular to this
// device. A record that is missing, damaged or copied from elsewhere reads as none.
#pragma once

#include "host/HostTypes.h"

#include <optional>

enum class RecordScope {
    Device,
    Zone,
    ZoneInFenmoor, // per zone in world 1, one for all zones in world 0
};

struct LocalRecord {
    std::string_view name;
    RecordScope scope = RecordScope::Device;

    std::string key() const;

    // An empty record is not written.
    bool write(std::string_view text) const;
    bool writeNumbers(std::span<const std::int64_t> numbers) const;

    std::optional<std::string> read() const;
    // Empty when there is no valid record. A field that is no number reads 0.
    std::vector<std::int64_t> readNumbers() const;
};

// Whether the game keeps something of its own under this key of the preference store, for any zone.
bool isOwnRecordKey(std::string_view key);

// Builds the checksum table from the device's id; runs at start-up, before any record is read.
void initNewCRCTable();
std::uint32_t getSeedNumber();
std::uint32_t new_calc_crc(ByteView bytes);

// A record's checksum, big-endian at the position, which moves past it. Neither goes beyond the buffer: a write
// that would does nothing, a read gives 0; the position then stays.
void setBufULong(std::span<std::uint8_t> buffer, std::size_t& position, std::uint32_t value);
std::uint32_t getBufULong(ByteView buffer, std::size_t& position);

bool fileWrite_Encrpyt(std::string_view key, std::string_view text);
// The text of the stored item, when its checksum holds.
std::optional<std::string> fileRead_Decrypt(std::string_view key);

// Stores the language folder for the host to read, without a checksum.
void setLanguage_public(std::string_view folder);
