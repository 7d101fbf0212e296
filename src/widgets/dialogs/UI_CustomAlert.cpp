/*
 * Builds the modal alert through UI_Common and answers the back key. The form with a text settles
 * from the buttons what the key does and keeps the handler for deviceBack(); the form with a node
 * leaves both back-key fields at their defaults.
 */
#include "widgets/dialogs/UI_CustomAlert.h"

#include "widgets/UI_Common.h"
#include "widgets/WidgetListener.h"

UI_CustomAlert* UI_CustomAlert::allocUI_CustomAlert(std::string_view text, const AlertButtons& buttons,
                                                    const AlertOptions& options) {
    return makeInit(&UI_CustomAlert::initUI_CustomAlert, text, buttons, options);
}

UI_CustomAlert* UI_CustomAlert::allocUI_CustomAlertWithContentNode(Node* content, const AlertButtons& buttons) {
    return makeInit(&UI_CustomAlert::initUI_CustomAlertWithContentNode, content, buttons);
}

void UI_CustomAlert::initUI_CustomAlert(std::string_view text, const AlertButtons& buttons,
                                        const AlertOptions& options) {
    message_ = text;
    acceptsBackKey_ = buttons.backKey != AlertButtons::BackKey::Ignored;
    // With no buttons the handler stays empty, so the key is still accepted but deviceBack()
    // reports a dismissal instead.
    if (buttons.backKey == AlertButtons::BackKey::PressesFirst && !buttons.buttons.empty())
        backHandler_ = buttons.buttons.front().handler;

    initModal(kDialogDim, TouchPriority::Alert);
    UI_Common::addGeneralMessageBox(this, text, buttons, options, TouchPriority::Alert);
}

void UI_CustomAlert::initUI_CustomAlertWithContentNode(Node* content, const AlertButtons& buttons) {
    initModal(kDialogDim, TouchPriority::Alert);
    UI_Common::addGeneralMessageBoxWithContentNode(this, content, buttons, TouchPriority::Alert);
}

// Doesn't look at acceptsBackKey_, so the caller has to ask acceptsBackKey() first.
void UI_CustomAlert::deviceBack() {
    if (backHandler_)
        backHandler_(this);
    else
        widgetListener().onAlertDismissed();
}
