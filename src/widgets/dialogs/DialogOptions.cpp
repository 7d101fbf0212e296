#include "widgets/dialogs/DialogOptions.h"

AlertButtons AlertButtons::ofKind(AlertKind kind, MenuHandler handler) {
    AlertButtons row{.backKey = BackKey::PressesFirst, .isStandard = true};
    switch (kind) {
    case AlertKind::Close: row.buttons = {{"tButtonTextClose", handler}}; break;
    case AlertKind::YesNo: row.buttons = {{"tButtonTextYes", handler}, {"tButtonTextNo", {}}}; break;
    case AlertKind::Download: row.buttons = {{"tButtonTextDownload", handler}}; break;
    case AlertKind::TryAgain: row.buttons = {{"tButtonTextTryAgain", handler}}; break;
    }
    return row;
}

AlertButtons AlertButtons::yesNo(MenuHandler yes, MenuHandler no) {
    return {.buttons = {{"tButtonTextYes", std::move(yes)}, {"tButtonTextNo", std::move(no)}},
            .backKey = BackKey::Closes,
            .isStandard = true};
}

AlertButtons AlertButtons::named(std::vector<DialogButton> buttons) {
    BackKey backKey = BackKey::Ignored;
    if (buttons.size() == 1)
        backKey = BackKey::PressesFirst;
    else if (buttons.size() == 2)
        backKey = BackKey::Closes;
    return {.buttons = std::move(buttons), .backKey = backKey};
}
