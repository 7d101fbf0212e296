// A drop-down of categories on the left of a full popup's title bar: its button shows the chosen name, its list drops
// over the top of the popup's list, and the popup folds it again on a choice or a touch elsewhere. The rows carry
// the button as their info and their index as their tag.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

class UI_Button;
class UI_CustomDropDownView;
class UI_FullPopup;

class TitleBarDropDown {
public:
    // Adds the button to the popup's title bar and the folded list to the popup, its top left at listTopLeft in the
    // popup's space. The button shows the chosen name.
    void add(UI_FullPopup* popup, std::vector<std::string> names, int chosen, float width, MenuHandler onButton,
             const MenuHandler& onRow, Point listTopLeft);

    const std::vector<std::string>& names() const { return names_; }
    // Empty for an index out of the list.
    std::string nameOf(int index) const;
    void showChoice(int index);
    void toggle();
    void fold();

private:
    std::vector<std::string> names_;
    Weak<UI_CustomDropDownView> list_;
    Weak<UI_Button> button_;
};
