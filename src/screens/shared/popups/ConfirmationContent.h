// What the scene asks of a confirmation's content that has a count field and costs: the soldiers' training, the
// scouts' dispatch and the academy's synthesis.
#pragma once

#include "model/country/OM_NotEnoughCost.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"

// The confirmation moves out of the keypad's way while the content's field is edited.
template <class Content>
void connectTextField(Content* content, UI_ConfirmWithTitle* confirmation) {
    if (confirmation) {
        content->setViewControlTargetForTextField(confirmation);
        content->resetTextFieldPosition();
    }
}

// What the content's count lacks, noted afresh; kResourcesMissing when jewels are to buy it.
template <class Content>
int checkCostsOf(Content& content) {
    cleanNotEnoughCost();
    return content.checkMissingResource();
}
