// What a building's supervisors do for it, in words, and the box that shows it under their slots.
#pragma once

#include "engine/Node.h"
#include "screens/buildings/ManagerText.h"

#include <optional>
#include <string>

class OM_Building;

class UI_ManagerStatAbility final : public Node {
public:
    static std::optional<std::string> getManagerStatAbility(const OM_Building* building, ManagerText column);

    static UI_ManagerStatAbility* allocUI_ManagerStatAbility(std::string_view text, float width);

private:
    void initUI_ManagerStatAbility(std::string_view text, float width);
};
