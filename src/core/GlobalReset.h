// One call puts every global back as it was at program start, so that the game can start twice in one process.
// A file enrols its own globals, below their definitions:
//
//     static const GlobalReset reset(g_Country, g_nNextRankTime);
//     static const GlobalReset reset([] { cache.clear(); });
#pragma once

#include <functional>
#include <type_traits>

class GlobalReset {
public:
    explicit GlobalReset(std::function<void()> reset);

    template <class... Globals>
    explicit GlobalReset(Globals&... globals) {
        (enrol(restorer(globals)), ...);
    }

private:
    // A global that cannot be copied, such as an owning pointer, goes back to empty.
    template <class T>
    static std::function<void()> restorer(T& global) {
        if constexpr (std::is_copy_constructible_v<T>)
            return [&global, initial = global] { global = initial; };
        else
            return [&global] { global = T{}; };
    }

    static void enrol(std::function<void()> reset);
};

// What the surroundings have set stays: the host, the deployment, and replaced logs, reports and random sources.
void resetAllGlobals();
