// What the kingdom's block and a city's block share: lines that are laid from the bottom up, and a name to edit.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "screens/shared/popups/UI_ChangeName.h"

#include <optional>
#include <string>
#include <string_view>

class UI_ConfirmWithTitle;

class KingdomPane : public Node {
public:
    // A dialog about a pane that is gone has nothing left to rename.
    void onCleanUp() override;

protected:
    static constexpr float kWidth = 906;
    static constexpr float kMargin = 8;
    static constexpr float kFirstColumn = 94.4f;
    static constexpr float kSecondColumn = kFirstColumn + 380;
    static constexpr float kLineHeight = 36;
    static constexpr float kNameLineHeight = 60;

    // The quest guides that point at an edit button.
    enum class RenameGuide { None = -1, Kingdom = 1, City = 2 };

    // Makes room for a line above the others and returns the height of its middle.
    float addLine(float height = kLineHeight);
    // Adds "Caption:" and returns where its value begins.
    Point addCaption(std::string_view key, Point left);
    void addEditButton(MenuHandler handler, Point left, RenameGuide guide);

    void selectorCloseConfirm();

    // Opens the confirmation that asks for a new kingdom or city name.
    // The icon is the city's land or the kingdom's country type.
    void openRename(NameKind kind, int iconType, std::string_view currentName, MenuHandler send);
    // The jewels that the rename on hand costs.
    int renameCost() const;
    // The typed name once it passes the checks, or none after the alert that says why, or the jewel shop.
    std::optional<std::string> checkedName(std::string_view currentName, int cost) const;

    int buttonPriority_ = 0;
    Weak<UI_ConfirmWithTitle> confirmation_;
    Weak<UI_ChangeName> renameContent_;
};
