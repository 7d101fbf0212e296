/*
 * Builds the modal confirmation and answers questions about where its parts are. Each form lays
 * the dim layer, keeps the content weakly and has UI_Common build the box, whose returned size
 * serves every later position. The confirm form then asks the content, through confirmContent(),
 * for its jewel cost and whether it blocks the button; the yes/no forms don't ask. The button
 * itself is handed over through setConfirmButton(), and the methods that act on it do nothing
 * while it is unset or gone.
 */
#include "widgets/dialogs/UI_ConfirmWithTitle.h"

#include "model/OM_Country.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/dialogs/ConfirmContent.h"
#include "widgets/menus/ExMenuItemSprite.h"

#include <cmath>

UI_ConfirmWithTitle* UI_ConfirmWithTitle::allocUI_ConfirmWithTitle(std::string_view title, Node* content,
                                                                   MenuHandler confirm, MenuHandler cancel,
                                                                   const ConfirmOptions& options) {
    return makeInit(&UI_ConfirmWithTitle::initUI_ConfirmWithTitle, title, content, std::move(confirm),
                    std::move(cancel), options);
}

UI_ConfirmWithTitle* UI_ConfirmWithTitle::allocUI_ConfirmYesNOWithTitle(std::string_view title, Node* content,
                                                                        MenuHandler yes, MenuHandler no,
                                                                        const ButtonInfo& info) {
    return makeInit(&UI_ConfirmWithTitle::initUI_ConfirmYesNOWithTitle, title, content, std::move(yes), std::move(no),
                    info);
}

UI_ConfirmWithTitle* UI_ConfirmWithTitle::allocUI_ConfirmYesNO(Node* content, MenuHandler yes, MenuHandler no,
                                                               const ButtonInfo& info) {
    return makeInit(&UI_ConfirmWithTitle::initUI_ConfirmYesNO, content, std::move(yes), std::move(no), info);
}

void UI_ConfirmWithTitle::initUI_ConfirmWithTitle(std::string_view title, Node* content, MenuHandler confirm,
                                                  MenuHandler cancel, ConfirmOptions options) {
    initModal(kDialogDim, TouchPriority::Dialog);
    content_ = content;
    const ConfirmContent* terms = confirmContent();
    // An image chosen by the caller wins; the content decides only when none is set. The options
    // are a copy, so this default never reaches the caller's object.
    if (!options.buttonImage)
        options.buttonImage = terms && terms->isPaidWithJewels() ? ButtonImage::MiddleJewel : ButtonImage::Middle;
    // The box comes before the cost, because addJewelCost() reads boxSize_ and the confirm button.
    boxSize_ = UI_Common::addConfirmBoxWithTitle(this, title, content, std::move(confirm), std::move(cancel), options);

    if (!terms)
        return;
    if (const auto cost = terms->confirmJewelCost())
        addJewelCost(cost->jewels, cost->largeBox);
    // Separate from the cost: a content may block the button without naming a price. Nothing in
    // this init enables the button again.
    if (terms->blocksConfirm())
        setDisableButton();
}

void UI_ConfirmWithTitle::initUI_ConfirmYesNOWithTitle(std::string_view title, Node* content, MenuHandler yes,
                                                       MenuHandler no, const ButtonInfo& info) {
    initModal(kDialogDim, TouchPriority::Dialog);
    content_ = content;
    boxSize_ = UI_Common::addConfirmBoxYesNO(this, title, content, std::move(yes), std::move(no), info);
}

void UI_ConfirmWithTitle::initUI_ConfirmYesNO(Node* content, MenuHandler yes, MenuHandler no, const ButtonInfo& info) {
    initUI_ConfirmYesNOWithTitle("", content, std::move(yes), std::move(no), info);
}

ConfirmContent* UI_ConfirmWithTitle::confirmContent() const {
    // Looked up at each call, since the weak content may be gone by then; the cast of a null node
    // gives null too.
    return getContentNode<ConfirmContent>();
}

void UI_ConfirmWithTitle::addJewelCost(int jewels, bool largeBox) {
    cost_ = jewels;
    if (!confirmButton_)
        return;
    // The box is centred in the window, so half its size back from the centre is its lower left
    // corner. A box of 500 x 400 in a window of 960 x 640 starts at (480 - 250, 320 - 200) = (230,
    // 120).
    const Point corner = windowCentre() - boxSize_.centre();
    // Half the button's width left of its position and half its height above: a button of 120 x 40
    // at (300, 30) gives (240, 50). The cost's right edge goes there.
    const Point onBox = confirmButton_->position() + confirmButton_->contentSize().at({-0.5f, 0.5f});
    costWidget_ = place(
        this, UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, jewels, {.small = !largeBox}),
        kAnchorRight, Point(std::trunc(corner.x), std::trunc(corner.y)) + onBox);
    // A cost of zero or less can't be confirmed.
    if (jewels < 1)
        setDisableButton();
}

void UI_ConfirmWithTitle::setConfirmButton(UI_Button* button) {
    confirmButton_ = button;
}

UI_Button* UI_ConfirmWithTitle::getConfirmButton() const {
    return confirmButton_;
}

void UI_ConfirmWithTitle::setConfirmButtonTag(int tag) {
    if (confirmButton_)
        confirmButton_->setConfirmButtonTag(tag);
}

void UI_ConfirmWithTitle::setConfirmButtonIsEnabled(bool enabled) {
    if (confirmButton_)
        confirmButton_->setEnabled(enabled);
}

void UI_ConfirmWithTitle::refreshCostJewelColor() {
    if (ConfirmContent* terms = confirmContent())
        terms->refreshCostJewel();
    // Strictly less: with a cost of 50, 50 jewels still count as enough and 49 don't. Only the
    // colour follows; the button keeps its state.
    if (costWidget_ && g_Country)
        costWidget_->setCostColor(g_Country->jewels < cost_);
}

// More than a getter: it also records the button's selected image in the global for the tutorial.
// Without a button the global keeps its former value.
Point UI_ConfirmWithTitle::getFocusConfirmButtonPosition() {
    if (!confirmButton_)
        return {};
    g_uiFocusBtnForNewTutorial = confirmButton_->getMenuItemSprite()->selectedImage();
    return confirmButton_->toWorld(confirmButton_->contentSize().at(kAnchorRight));
}

// Empty for a disabled button as well, although its position is still given.
Size UI_ConfirmWithTitle::getFocusConfirmButtonSize() const {
    return confirmButton_ && confirmButton_->isEnabled() ? confirmButton_->contentSize() : Size();
}

Point UI_ConfirmWithTitle::getFocusCountControlMaxButtonPosition() {
    ConfirmContent* terms = confirmContent();
    return terms ? terms->getFocusCountControlMaxButtonPosition() : Point();
}

Size UI_ConfirmWithTitle::getFocusCountControlMaxButtonSize() {
    ConfirmContent* terms = confirmContent();
    return terms ? terms->getFocusCountControlMaxButtonSize() : Size();
}

Point UI_ConfirmWithTitle::getRightBottomPosition() const {
    // The y axis points up, so -0.5 is the lower edge: 500 x 400 in 960 x 640 gives (730, 120).
    return windowCentre() + boxSize_.at({0.5f, -0.5f});
}
