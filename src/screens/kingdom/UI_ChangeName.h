// The content of the confirmations that give a kingdom, a city or a hero a new name: the current name and a field
// for the new one.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"

#include <string>

class UI_TextField;

enum class NameKind { Kingdom = 1, City = 2, Hero = 3 };

class UI_ChangeName final : public Node {
public:
    // A longest length of 0 or less leaves the field unbounded.
    static UI_ChangeName* allocUI_ChangeName(NameKind kind, int cost, int longest, std::string_view currentName);

    // The typed name without blanks at either end.
    std::string getValue() const;
    void setViewControlTargetForTextField(Node* scrollTarget);
    void resetTextFieldPosition();

    void onCleanUp() override;

private:
    void initUI_ChangeName(NameKind kind, int cost, int longest, std::string_view currentName);

    Weak<UI_TextField> field_;
};
