// A small popup beside an equipment box: the piece's name, grade, stats and value, the caller's action button and a
// close button. The caller places, adds and removes it. A second form shows a piece of the rented set.
#pragma once

#include "engine/Callback.h"
#include "widgets/layers/ExLayer_ForClip.h"

#include <optional>
#include <string>

class OM_Equipment;
class OM_HeroOfCity;
class Row;
class UI_Button;
class UI_EquipmentBoxBase;

class UI_EquipmentInfoPopup final : public ExLayer_ForClip {
public:
    static constexpr float kWidth = 488;
    // How far the close button on the top right corner reaches beyond the popup.
    static constexpr float kCloseOverhang = 20;

    // A piece without an id of its own is read only while the popup is built; its button carries the type as tag.
    // The button of an owned piece carries the popup. Without an action there is no button.
    static UI_EquipmentInfoPopup* allocUI_EquipmentInfoPopup(OM_Equipment* piece, std::string_view actionKey,
                                                             const MenuHandler& onAction, const MenuHandler& onClose,
                                                             UI_EquipmentBoxBase* box,
                                                             const OM_HeroOfCity* hero = nullptr);
    static UI_EquipmentInfoPopup* allocUI_EquipmentInfoPopupWithRentalEquip(Row rentalRow,
                                                                            const std::optional<std::string>& actionKey,
                                                                            const MenuHandler& onAction,
                                                                            const MenuHandler& onClose,
                                                                            UI_EquipmentBoxBase* box);

    OM_Equipment* getEquipmentInfo() const;
    // Takes the selection frame off the box it was opened from.
    void selectCloseButton();
    void selectorIdentify();
    // Moves the popup sideways until it and its close button lie within the margin of the screen's edges.
    void keepOnScreen(float margin);

    Point getFocusEquipButtonOfEquipDetailPosition() const;
    Size getFocusEquipButtonOfEquipDetailSize() const;

private:
    void initUI_EquipmentInfoPopup(OM_Equipment* piece, std::string_view actionKey, const MenuHandler& onAction,
                                   const MenuHandler& onClose, const OM_HeroOfCity* hero);
    void initUI_EquipmentInfoPopupWithRentalEquip(Row rentalRow, const std::optional<std::string>& actionKey,
                                                  const MenuHandler& onAction, const MenuHandler& onClose);
    void create(UI_EquipmentBoxBase* box);
    // The name row, the close button and the background end every form.
    void finish(std::string_view name, Color3B colour, float y, const MenuHandler& onClose);

    Weak<UI_EquipmentBoxBase> box_;
    Weak<OM_Equipment> piece_;
    Weak<UI_Button> actionButton_;
};
