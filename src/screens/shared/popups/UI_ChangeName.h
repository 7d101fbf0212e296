// The content of the confirmations that give a kingdom, a city or a hero a new name: the kingdom's or the city's
// icon, the current name, a field for the new one and a warning. The confirmation shows what the change costs.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"
#include "widgets/dialogs/ConfirmContent.h"

#include <optional>
#include <string>

class UI_TextField;

enum class NameKind { City = 1, Kingdom = 2, Hero = 3 };
inline constexpr int kNoNameIcon = -1;

class UI_ChangeName final : public Node, public ConfirmContent {
public:
    // The icon is of a city type for a city and of a country type for the kingdom; -1 shows none. A longest length of
    // 0 or less leaves the field unbounded.
    static UI_ChangeName* allocUI_ChangeName(NameKind kind, int iconType, int longest, std::string_view currentName);

    // A name that the game gave is longer than a player may choose, so changing it is the first change, and free.
    // A hero's name never is.
    static bool isDefaultName(NameKind kind, int longest, std::string_view name);

    // The typed name: a hero's without tabs and typed "\n" marks, spaces kept; the others without blanks at either end.
    // The keyboard closes.
    std::string getValue() const;
    // The field's input ended: it shows what was typed.
    void changedTextField(Node* sender);
    // A hero's name always costs jewels; a kingdom's or a city's only after the first change.
    std::optional<JewelCost> confirmJewelCost() const override;
    UI_TextField* field() const;
    bool isFirstChangeName() const { return firstChange_; }
    NameKind getMode() const { return kind_; }
    void setHint(std::string_view hint);
    void setViewControlTargetForTextField(Node* scrollTarget);
    void resetTextFieldPosition();

    void onCleanUp() override;

private:
    void initUI_ChangeName(NameKind kind, int iconType, int longest, std::string_view currentName);

    Weak<UI_TextField> field_;
    bool firstChange_ = false;
    NameKind kind_ = NameKind::Hero;
};
