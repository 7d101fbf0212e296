/*
 * Draws labels, numbers, badges, gauges and text fields in rows and saves them as two pages.
 * Makers that need a parent are given a scratch node, from which addRow moves the widget into its
 * row.
 */
#include "tests/widgets/gallery/Gallery.h"

#include "widgets/sprites/Gauge.h"
#include "widgets/sprites/UI_OMBadge.h"
#include "widgets/text/UI_TextField.h"
#include "widgets/text/UI_TextFieldBox.h"

namespace {

TEST_F(Gallery, LabelsAndMarks) {
    const std::string_view sentence = "The harvest is in and the granaries are full.";
    addRow("Labels",
           {UI_Common::addTitleLabel(scratch(), "A title", {}, {}), makeLabel("왕국 王国 Царство", {.colour = kYellow}),
            makeLabel(sentence, {.size = 18, .width = 200, .align = Align::Centre}),
            makeLabel(sentence, {.width = 240, .height = 30, .shrinkToFit = true})});

    std::vector<Node*> stats;
    for (const char* name : {"LV", "ATK", "DEF", "MAG", "POL", "SPD", "LDS", "Cost", "HP", "EXP", "Level", "Morale"}) {
        stats.push_back(makeNode());
        // The maker adds its label to the node and returns the size, which the node takes over so
        // that addRow can space the twelve names.
        stats.back()->setContentSize(UI_Common::addStatLabel(stats.back(), name, kAnchorBottomLeft, {}));
    }
    addRow("Stats", stats);

    addRow("Numbers",
           {makeNumber("1,234,567/890"), UI_Common::addNumberWithSignValue(scratch(), 25, {}, {}, kGreen),
            makeNumber(-40, kShortageRed), UI_Common::addNumberWithValueWithPercentageUnit(scratch(), 75, {}, {}),
            UI_Common::addNumberWithValueWithSignPercentageUnit(scratch(), 12, {}, {}, kYellow, 1.5f)},
           30);
    addRow("Badges", {UI_OMBadge::allocUI_OMBadge("3"), UI_OMBadge::allocUI_OMBadge("N"),
                      UI_OMBadge::allocUI_OMBadge("42"), UI_OMBadge::allocUI_OMBadge("99+")});

    Sprite* trough = Sprite::fromFrame("ui_amountGauge_back_02.png");
    // Progress 2 of 3 leaves part of the trough uncovered, so both pictures can be seen.
    Gauge::addInto(trough, "ui_amountGauge_color2.png")->setProgress(2, 3);
    Node* helpArea = UI_Common::makeHorizonBox("black_resource_result", 160, kMirrored);
    placeInside(helpArea, makeNumber(12500), kAnchorRight, {-10, 0});
    UI_Common::addHelpButtonOnNode(helpArea, {}, {.clickHelpID = 1});
    addRow("Gauge, help", {trough, helpArea}, 30);
    savePage("labels");
}

TEST_F(Gallery, TextFields) {
    // The holder takes the box's size, and the box goes into it before the field is laid over the
    // box. setUp runs before the return, so callers may capture their own arguments by reference.
    const auto addField = [](Node* box, const std::function<void(UI_TextField&, Rect)>& setUp) {
        Node* holder = makeNode(box->contentSize());
        place(holder, box, kAnchorBottomLeft, {});
        setUp(*UI_TextField::addOverBox(box), UI_TextField::getTextFieldRect(box));
        return holder;
    };
    const auto text = [&](std::string_view words, const std::function<void(UI_TextField&)>& adjust = {}) {
        return addField(UI_TextFieldBox::allocUI_TextFieldBox(300), [&](UI_TextField& field, Rect area) {
            field.setTextFieldWithString(words, area, 99);
            // adjust is empty by default, and calling an empty std::function throws. It runs after
            // the text is set, so mode and enabled state are changed on a field that is already
            // filled.
            if (adjust)
                adjust(field);
        });
    };
    addRow("Text", {text("Avalon"), text("A line that is far too long to fit into the box that holds it")});
    addRow("Password, off", {text("secret", [](UI_TextField& field) { field.setMode(InputMode::Password); }),
                             text("Disabled", [](UI_TextField& field) { field.setEnable(false); })});
    addRow("Number", {addField(UI_Common::addTextField(scratch(), {}, {}), [](UI_TextField& field, Rect area) {
               field.setTextFieldWithNumber(2500, area, 4, {}, {.showDefaultLabel = true});
           })});
    savePage("text-fields");
}

} // namespace
