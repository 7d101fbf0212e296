// A broken expectation is logged and shown in an "Assert error" box; the game goes on.
//
//     if (!expect(g_GameScene))
//         return;
#pragma once

#include <functional>
#include <source_location>

void reportAssert(const std::source_location& where = std::source_location::current());

template <class Condition>
bool expect(const Condition& condition, const std::source_location& where = std::source_location::current()) {
    if (!condition)
        reportAssert(where);
    return static_cast<bool>(condition);
}

// Replaces the box; an empty handler brings it back.
using AssertHandler = std::function<void(const std::source_location& where)>;
void setAssertHandler(AssertHandler handler);
