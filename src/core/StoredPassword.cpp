/*
 * Seals a password with libsodium's secret box into a marked text field, and opens such a field
 * again. Both directions fetch the key for the one call and rely on the same layout, with the
 * nonce in front of the sealed bytes.
 */
#include "core/StoredPassword.h"

#include "host/HostCalls.h"
#include "wire/Base64.h"

#include <sodium.h>

namespace {

// A protected field is this mark, then a random nonce and the sealed password in Base64.
constexpr std::string_view kProtectedMark = "$sealed1$";
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// With a nonce of 24 bytes and a tag of 16, a password of 8 bytes takes 48, which is 64 characters
// of Base64 after the mark.
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

// The key store's key, wiped when it has served.
class Key {
public:
    Key() : bytes_(getKeyStoreKeyJNI()) {}
    ~Key() {
        // sodium_memzero is not optimized away, as a plain fill just before the memory is freed
        // could be.
        if (!bytes_.empty())
            sodium_memzero(bytes_.data(), bytes_.size());
    }

    // sodium_init gives 1 when it has already run, so only a negative result is a failure.
    bool isUsable() const { return bytes_.size() == crypto_secretbox_KEYBYTES && sodium_init() >= 0; }
    const std::uint8_t* data() const { return bytes_.data(); }

private:
    Bytes bytes_;
};

} // namespace

std::optional<std::string> protectPassword(std::string_view password) {
    const Key key;
    if (!key.isUsable())
        return std::nullopt;
    Bytes sealed(kOverhead + password.size());
    // The nonce must differ for each password sealed with the same key; opening reads it back from
    // the field.
    randombytes_buf(sealed.data(), kNonceSize);
    crypto_secretbox_easy(&sealed[kNonceSize], asBytes(password).data(), password.size(), sealed.data(), key.data());
    return std::string(kProtectedMark) + base64Encode(sealed);
}

std::optional<std::string> unprotectPassword(std::string_view field) {
    if (!field.starts_with(kProtectedMark))
        return std::string(field);

    const Bytes sealed = NewBase64Decode(field.substr(kProtectedMark.size()));
    const Key key;
    // The size is checked before the subtraction below, which would wrap round for a short field.
    if (sealed.size() < kOverhead || !key.isUsable())
        return std::nullopt;
    Bytes password(sealed.size() - kOverhead);
    // Opening verifies the tag first, so a damaged field or another key gives none instead of a
    // garbled password.
    if (crypto_secretbox_open_easy(password.data(), &sealed[kNonceSize], sealed.size() - kNonceSize, sealed.data(),
                                   key.data()) != 0)
        return std::nullopt;
    return std::string(password.begin(), password.end());
}
