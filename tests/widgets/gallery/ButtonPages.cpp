/*
 * Lays out the buttons and sliders in their various looks and states on one gallery page. Small
 * helpers make each control afresh for every state, the rows are added from top to bottom, and
 * savePage comes last, once all of them are in place.
 */
#include "tests/widgets/gallery/Gallery.h"

#include "widgets/menus/ExSlider.h"

namespace {

// The same button three times: normal, pressed and disabled.
void addStates(std::vector<Node*>& row, const std::function<UI_Button*()>& makeButton) {
    UI_Button* pressed = makeButton();
    UI_Button* disabled = makeButton();
    pressed->setSelected();
    disabled->setEnabled(false);
    // The normal button is made last but goes first in the row. Each state needs a button of its
    // own, because setSelected and setEnabled change the one they are called on.
    row.insert(row.end(), {makeButton(), pressed, disabled});
}

TEST_F(Gallery, Buttons) {
    // Each look adds three buttons, so a heading with two looks gets a row of six.
    const auto addLooks = [this](std::string_view heading, std::initializer_list<ButtonFrames> looks) {
        std::vector<Node*> row;
        for (const ButtonFrames& look : looks)
            addStates(row,
                      [&] { return UI_Common::addNewButton(scratch(), "tButtonTextConfirm", look, 124, {}, {}, {}); });
        addRow(heading, row, 12);
    };
    addLooks("Large", {ButtonLook::Large, ButtonLook::LargeJewel});
    addLooks("Small", {ButtonLook::Small, ButtonLook::SmallJewel});
    addLooks("Red", {ButtonLook::LargeRed, ButtonLook::SmallRed});
    addLooks("Mini", {ButtonLook::Mini, ButtonLook::MiniUltramarine});

    std::vector<Node*> pictures;
    addStates(pictures, [&] { return UI_Common::addButton(scratch(), "ui_varyPop_closeBtn", {}, {}, {}); });
    addStates(pictures, [&] { return UI_Common::addGreenHelpButton(scratch(), {}, {}); });
    addStates(pictures, [&] { return UI_Common::addFoldExpandButton(scratch(), true, {}, {}, {}); });
    // This button appears in its normal state only, with a caption meant to test the width of 160.
    pictures.push_back(
        UI_Common::addNewButton(scratch(), "A caption that runs long", ButtonLook::Small, 160, {}, {}, {}));
    addRow("Pictures", pictures);

    const auto slider = [](double value) {
        ExSlider* made = ExSlider::sliderWithBackgroundSpriteFrameName(
            "ui_amountGauge_back_02.png", "ui_amountGauge_btn.png", "ui_amountGauge_color2.png");
        made->setValue(value);
        return made;
    };
    ExSlider* disabled = slider(1);
    disabled->setEnabled(false);
    // The value 0.3 stays below the limit mark at 0.7, so the page shows the two apart.
    ExSlider* limited = slider(0.3);
    limited->addLimitSprite(Sprite::fromFrame("ui_amountGauge_red.png"), Sprite::fromFrame("bar_scout.png"), 0.7);
    addRow("", {});
    addRow("Sliders", {slider(0), slider(0.6)});
    addRow("", {});
    addRow("Off, limit", {disabled, limited});
    savePage("buttons");
}

} // namespace
