// The content of the confirmations that give a kingdom, a city or a hero a new name: the current name and a field
// for the new one.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"

#include <string>

class UI_TextField;

enum class NameKind { City = 1, Kingdom = 2, Hero = 3 };

class UI_ChangeName final : public Node {
public:
    // A longest length of 0 or less leaves the field unbounded.
    static UI_ChangeName* allocUI_ChangeName(NameKind kind, int cost, int longest, std::string_view currentName);

    // A name that the game gave is longer than a player may choose, so changing it is the first change, and free.
    // A hero's name never is.
    static bool isDefaultName(NameKind kind, int longest, std::string_view name);

    // The typed name: a hero's without tabs and typed "\n" marks, spaces kept; the others without blanks at either end.
    std::string getValue() const;
    UI_TextField* field() const;
    bool isFirstChangeName() const { return firstChange_; }
    NameKind getMode() const { return kind_; }
    void setHint(std::string_view hint);
    void setViewControlTargetForTextField(Node* scrollTarget);
    void resetTextFieldPosition();

    void onCleanUp() override;

private:
    void initUI_ChangeName(NameKind kind, int cost, int longest, std::string_view currentName);

    Weak<UI_TextField> field_;
    bool firstChange_ = false;
    NameKind kind_ = NameKind::Hero;
};
