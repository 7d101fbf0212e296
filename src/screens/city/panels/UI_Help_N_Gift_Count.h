// What the player has to give to allies: medals of valour, helps, gifts and traps.
#pragma once

#include "engine/Node.h"

#include <array>

class AtlasLabel;

class UI_Help_N_Gift_Count : public Node {
public:
    static UI_Help_N_Gift_Count* allocUI_Help_N_Gift_Count();
    static constexpr bool isTrapSystemEnabled() { return true; }

    void refresh();

private:
    void initUI_Help_N_Gift_Count();
    AtlasLabel* appendCounter(std::string_view frame, MenuHandler help, IntValue helpTag);

    Weak<AtlasLabel> medals_;
    Weak<AtlasLabel> helps_;
    Weak<AtlasLabel> gifts_;
    Weak<AtlasLabel> traps_;
    std::array<Weak<Node>, 4> trapStars_;
};
