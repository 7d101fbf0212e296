// What a building's supervisors do for it, in words, and the box that shows it under their slots.
#pragma once

#include "engine/Node.h"

#include <optional>
#include <string>

class OM_Building;

// The columns of a building type's manager texts.
enum class ManagerText { Popup = 1, Appointed = 2, Help = 3, Unlock = 4 };

class UI_ManagerStatAbility final : public Node {
public:
    static std::optional<std::string> getManagerStatAbility(const OM_Building* building, ManagerText column);

    static UI_ManagerStatAbility* allocUI_ManagerStatAbility(std::string_view text, float width);

private:
    void initUI_ManagerStatAbility(std::string_view text, float width);
};
