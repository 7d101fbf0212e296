// Feeds arbitrary bytes to what reads outside input. The first byte chooses the reader.
#include "core/Format.h"
#include "core/GuideFlags.h"
#include "core/LocalRecord.h"
#include "core/Slots.h"
#include "core/StoredPassword.h"
#include "core/Strings.h"
#include "host/Host.h"
#include "wire/NSData.h"
#include "wire/SFSObject.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace {

// A store in which every key holds the same item.
class OneItemHost final : public Host {
public:
    void saveDataPrefer(std::string_view, ByteView bytes) override { item.assign(bytes.begin(), bytes.end()); }
    Bytes readDataPrefer(std::string_view) override { return item; }
    // The same key at each call, so that what is saved encrypted in one step can be decrypted in
    // the next.
    Bytes getKeyStoreKey() override { return Bytes(32, 1); }

    Bytes item;
};

// Aborts instead of throwing, so that no handler on the way can swallow a broken rule; unlike
// assert, it also holds under NDEBUG.
void require(bool holds) {
    if (!holds)
        std::abort();
}

template <class Container>
void decode(ByteView input) {
    const Container decoded = Container::newFromBinaryData(input);
    // Values are compared, not bytes: the input need not be the form that toBinary would write for
    // the same content.
    require(Container::newFromBinaryData(decoded.toBinary()) == decoded);
}

void readRecords(ByteView input) {
    // Static, since the host set here stays set after the call returns.
    static OneItemHost store;
    setHost(&store);
    initNewCRCTable();
    const auto loadAll = [] {
        loadSoundConfig();
        loadPreferencesConfigFile();
        loadFirstGuideConfigFile();
    };

    store.saveDataPrefer("", input);
    loadAll();
    // Again behind a valid checksum, which the fuzzer would not find by itself.
    if (fileWrite_Encrpyt("", asText(input)))
        require(fileRead_Decrypt("") == asText(input));
    loadAll();
    unprotectPassword(asText(input));
}

void format(ByteView input) {
    // The input is the format itself, over fixed arguments of mixed types. In plain decimal
    // notation 1e300 alone takes 301 digits before the point.
    formatText(asText(input), -7, "text", 2.5, std::numeric_limits<std::int64_t>::min(), 1e300);
}

void convertText(ByteView input) {
    const std::string_view text = asText(input);
    require(percentDecoded(percentEncoded(text)) == text);
    percentDecoded(text);
    // Compared after one pass through UTF-16, as malformed text need not come back byte for byte.
    require(toUtf16(toUtf8(toUtf16(text))) == toUtf16(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte 7 gives 7 % 5 = 2, hence readRecords.
    static constexpr std::array kReaders{decode<SFSArray>, decode<SFSObject>, readRecords, format, convertText};
    if (size > 0)
        kReaders[data[0] % kReaders.size()](ByteView(data, size).subspan(1));
    return 0;
}
