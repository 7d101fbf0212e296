/*
 * Builds the button rows of alerts together with the matching back key behaviour. The standard
 * rows come from ofKind and yesNo, while named takes the caller's own buttons and leaves
 * isStandard false.
 */
#include "widgets/dialogs/DialogOptions.h"

AlertButtons AlertButtons::ofKind(AlertKind kind, MenuHandler handler) {
    // The back key stays PressesFirst for every kind, so with YesNo it means "Yes"; yesNo() closes
    // the alert instead.
    AlertButtons row{.backKey = BackKey::PressesFirst, .isStandard = true};
    switch (kind) {
    case AlertKind::Close: row.buttons = {{"tButtonTextClose", std::move(handler)}}; break;
    case AlertKind::YesNo: row.buttons = {{"tButtonTextYes", std::move(handler)}, {"tButtonTextNo", {}}}; break;
    case AlertKind::Download: row.buttons = {{"tButtonTextDownload", std::move(handler)}}; break;
    case AlertKind::TryAgain: row.buttons = {{"tButtonTextTryAgain", std::move(handler)}}; break;
    }
    return row;
}

AlertButtons AlertButtons::yesNo(MenuHandler yes, MenuHandler no) {
    return {.buttons = {{"tButtonTextYes", std::move(yes)}, {"tButtonTextNo", std::move(no)}},
            .backKey = BackKey::Closes,
            .isStandard = true};
}

AlertButtons AlertButtons::named(std::vector<DialogButton> buttons) {
    // Settled before the buttons are moved out below, as it depends on their number. An empty list
    // is ignored just like three buttons.
    BackKey backKey = BackKey::Ignored;
    if (buttons.size() == 1)
        backKey = BackKey::PressesFirst;
    else if (buttons.size() == 2)
        backKey = BackKey::Closes;
    return {.buttons = std::move(buttons), .backKey = backKey};
}
