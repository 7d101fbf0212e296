// While the week's jewel sale runs, the city's refresh carries it in its count of new reports, in decimal digits: the
// seconds the offer has left, above them the kind of its package, and lowest the count itself. The realm packs the
// column and the game unpacks it by these.
#pragma once

#include <cstdint>

// The lowest digits: the count of new reports, so at most kReportDigits - 1 of them.
inline constexpr std::int64_t kReportDigits = 100;
// Above those: the kind of the package on offer.
inline constexpr std::int64_t kKindDigits = 100;
