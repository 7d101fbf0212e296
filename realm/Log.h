// The realm's log: one line on standard error.
#pragma once

#include <cstdio>
#include <string>

namespace realm {

// What a peer sent may be quoted, so control characters are masked.
inline void log(std::string line) {
    for (char& c : line)
        if (static_cast<unsigned char>(c) < ' ')
            c = '?';
    std::fprintf(stderr, "realm: %s\n", line.c_str());
}

} // namespace realm
