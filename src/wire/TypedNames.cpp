/*
 * Copies the text in one pass, dropping tabs and backslash-n pairs; a backslash before another
 * character, or at the end, stays.
 */
#include "wire/TypedNames.h"

#include <cstddef>

std::string withoutTabsAndLineEscapes(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\t')
            continue;
        if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n') {
            ++at;
            continue;
        }
        result += text[at];
    }
    return result;
}
