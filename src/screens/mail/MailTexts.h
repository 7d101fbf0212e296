// The title and body of a mail that is no letter: its "|"-separated fields filled into its type's formats.
#pragma once

#include <optional>
#include <string>

class OM_Mail;

// A title takes at most ten fields and a body a hundred; the rest are left out.
inline constexpr int kMostTitleFields = 10;
inline constexpr int kMostBodyFields = 100;

// None without a mail or without a format for its type.
std::optional<std::string> mailTitleText(const OM_Mail* mail);
std::optional<std::string> mailBodyText(const OM_Mail* mail);
