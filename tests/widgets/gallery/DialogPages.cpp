/*
 * Draws alerts and confirmation dialogs one at a time on a shared scene and saves a picture of
 * each. A dialog is taken off the scene once its picture is saved, or it would still be there
 * under the next one.
 */
#include "tests/widgets/gallery/Gallery.h"

#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/dialogs/UI_CustomAlert.h"
#include "widgets/layout/RowStack.h"

namespace {

Node* upgradeSummary() {
    RowStack* rows = RowStack::create(600, 8, 24);
    rows->addCentred(makeLabel("Raise the castle to level 7?", {.size = 24}));
    rows->addDivider();
    rows->addPair(makeLabel("Gold", {.colour = kStatColour}), makeNumber(12000));
    rows->addPair(makeLabel("Stone", {.colour = kStatColour}), makeNumber(4500, kShortageRed));
    rows->addSpace(16);
    return rows;
}

TEST_F(Gallery, Alerts) {
    // Sixty copies of a 31-character sentence make 1860 characters, by far the longest of the
    // three messages.
    std::string endless;
    for (int i = 0; i < 60; ++i)
        endless += "The scouts report nothing new. ";

    const std::tuple<const char*, std::string, AlertButtons> pages[] = {
        {"alert", "The connection was lost.", AlertButtons::ofKind(AlertKind::TryAgain, {})},
        {"alert-yes-no", "Demolishing this farm returns half of its cost, and its workers will leave. Go ahead?",
         AlertButtons::yesNo({}, {})},
        {"alert-long", endless, AlertButtons::named({{"tButtonTextYes"}, {"tButtonTextNo"}, {"tButtonTextCancel"}})},
    };
    for (const auto& [name, text, buttons] : pages) {
        Node* alert = place(scene, UI_CustomAlert::allocUI_CustomAlert(text, buttons), {}, {});
        savePage(name);
        // Half of the backdrop's blue, 62, is 31, so the corner has to come out darker than that.
        EXPECT_LT(colourAt({5, 5}).b, kBackdrop.b / 2) << "the scene is dimmed";
        alert->removeFromParent();
    }
}

TEST_F(Gallery, Confirmations) {
    // Both dialogs are built before the first page is saved; the second waits in its Ref, without
    // a parent, while the first is drawn.
    const std::pair<const char*, Ref<Node>> pages[] = {
        {"confirm", UI_ConfirmWithTitle::allocUI_ConfirmWithTitle("Upgrade", upgradeSummary(), note(""), note(""))},
        {"confirm-yes-no", UI_ConfirmWithTitle::allocUI_ConfirmYesNOWithTitle("Upgrade", upgradeSummary(), {}, {})},
    };
    for (const auto& [name, dialog] : pages) {
        scene->addChild(dialog);
        savePage(name);
        dialog->removeFromParent();
    }
}

} // namespace
