// The rows of round buttons that hang under a building while it is being placed or moved. Both start hidden.
#pragma once

#include "engine/Node.h"

class ExMenuItemSprite;

class UI_BuildingConstructMenu final : public Node {
public:
    static UI_BuildingConstructMenu* allocUI_BuildingConstructMenu(MenuHandler ok, MenuHandler cancel,
                                                                   MenuHandler flip);

    // The middle of the button's right edge, in the scene.
    Point getFocusConstructOKButtonPosition() const;
    Size getFocusConstructOKButtonSize() const;

private:
    void initUI_BuildingConstructMenu(MenuHandler ok, MenuHandler cancel, MenuHandler flip);

    Weak<ExMenuItemSprite> okItem_;
};

class UI_BuildingMoveMenu final : public Node {
public:
    static UI_BuildingMoveMenu* allocUI_BuildingMoveMenu(MenuHandler destruct, MenuHandler ok, MenuHandler cancel,
                                                         MenuHandler flip);

    void setDestructMenuEnable(bool enabled);

private:
    void initUI_BuildingMoveMenu(MenuHandler destruct, MenuHandler ok, MenuHandler cancel, MenuHandler flip);

    Weak<ExMenuItemSprite> destructItem_;
};
