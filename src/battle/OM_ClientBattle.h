// The battle that the client computes.
#pragma once

#include <memory>

class OM_ClientBattle {
public:
    // Forgets the last battle.
    void clean();
};

// Null until the first attack.
extern std::unique_ptr<OM_ClientBattle> g_ClientBattle;
