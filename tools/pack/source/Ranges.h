// The braces that let one recipe stand for many pictures.
#pragma once

#include "source/Source.h"

namespace pack {

// One of the names that a pattern stands for, with what each pair of braces gave.
struct RangeItem {
    struct Choice {
        std::string value;
        size_t index = 0;
        size_t count = 1;
    };

    std::string name;
    std::vector<Choice> choices;

    // Fills in $1, $2 (the values), {a,b,c} (the entry at the same index) and {0~360} (a share of the way).
    // The last two follow the name's first braces, or its second when written {2:a,b,c}.
    std::string fill(std::string word, const Place& place) const;
};

// "gage_{01..15}", "arrow_{left,right}", "icon_{0..3,10}".
std::vector<RangeItem> expandRanges(const std::string& pattern, const Place& place);

} // namespace pack
