/*
 * Builds the two rows of picture buttons used while a building is placed or moved. Each menu makes
 * its items with makeItem and hands them to fillRow, which lays them out from left to right, sizes
 * the row and leaves it hidden. The handlers come from the caller, so the menus decide nothing
 * themselves; they keep a reference only to the item that must be reached later, to point at it or
 * to disable it.
 */
#include "screens/buildings/MiniMenus.h"

#include "engine/Sprite.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItemSprite.h"

namespace {

// Says whether an item needs a third picture for its disabled state.
enum class CanBeDisabled : bool { No, Yes };

// The action is part of the picture names: "ok" loads ui_minipop_ok.png and ui_minipop_ok_sel.png.
// An action marked Yes also needs a _disable picture.
ExMenuItemSprite* makeItem(std::string_view action, MenuHandler handler, CanBeDisabled disable = CanBeDisabled::No) {
    const std::string name = "ui_minipop_" + std::string(action);
    Sprite* disabled = disable == CanBeDisabled::Yes ? Sprite::fromFrame(name + "_disable.png") : nullptr;
    return ExMenuItemSprite::itemFromNormalSprite(Sprite::fromFrame(name + ".png"),
                                                  Sprite::fromFrame(name + "_sel.png"), disabled, std::move(handler));
}

// Every item gets as much room as the first.
void fillRow(Node* row, std::initializer_list<MenuItem*> items) {
    // The list must not be empty, since its first item is read here. With a first item 80 wide,
    // three items stand at 0, 80 and 160, and the row is 240 wide.
    const Size cell = (*items.begin())->contentSize();
    float x = 0;
    for (MenuItem* item : items) {
        item->setAnchor(kAnchorBottomLeft);
        item->setPosition({x, 0});
        x += cell.width;
    }
    row->addChild(ExMenu::menuWithItems(items));
    row->setContentSize({x, cell.height});
    row->setVisible(false);
}

} // namespace

UI_BuildingConstructMenu* UI_BuildingConstructMenu::allocUI_BuildingConstructMenu(MenuHandler ok, MenuHandler cancel,
                                                                                  MenuHandler flip) {
    return makeInit(&UI_BuildingConstructMenu::initUI_BuildingConstructMenu, std::move(ok), std::move(cancel),
                    std::move(flip));
}

void UI_BuildingConstructMenu::initUI_BuildingConstructMenu(MenuHandler ok, MenuHandler cancel, MenuHandler flip) {
    // Kept in a member before the row is filled, because the focus methods measure this button
    // later.
    okItem_ = makeItem("ok", std::move(ok));
    fillRow(this, {makeItem("cancel", std::move(cancel)), makeItem("rotate", std::move(flip)), okItem_.get()});
}

Point UI_BuildingConstructMenu::getFocusConstructOKButtonPosition() const {
    return okItem_->toWorld(okItem_->contentSize().at(kAnchorRight));
}

Size UI_BuildingConstructMenu::getFocusConstructOKButtonSize() const {
    return okItem_->contentSize();
}

UI_BuildingMoveMenu* UI_BuildingMoveMenu::allocUI_BuildingMoveMenu(MenuHandler destruct, MenuHandler ok,
                                                                   MenuHandler cancel, MenuHandler flip) {
    return makeInit(&UI_BuildingMoveMenu::initUI_BuildingMoveMenu, std::move(destruct), std::move(ok),
                    std::move(cancel), std::move(flip));
}

void UI_BuildingMoveMenu::initUI_BuildingMoveMenu(MenuHandler destruct, MenuHandler ok, MenuHandler cancel,
                                                  MenuHandler flip) {
    // The only item made with a disabled picture, as setDestructMenuEnable can switch it off.
    destructItem_ = makeItem("demolish", std::move(destruct), CanBeDisabled::Yes);
    fillRow(this, {makeItem("cancel", std::move(cancel)), destructItem_.get(), makeItem("rotate", std::move(flip)),
                   makeItem("ok", std::move(ok))});
}

void UI_BuildingMoveMenu::setDestructMenuEnable(bool enabled) {
    destructItem_->setEnabled(enabled);
}
