// The auto-login password is stored encrypted with the key that the platform's key store keeps for the app.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A field without ":"; none when the host has no key.
std::optional<std::string> protectPassword(std::string_view password);
// A field that was never protected is the password itself. None when a protected field does not open with the key.
std::optional<std::string> unprotectPassword(std::string_view field);
