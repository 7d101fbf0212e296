// The modal alert: a message or a content node above one to three buttons. The scene shows and removes it.
#pragma once

#include "widgets/dialogs/DialogOptions.h"
#include "widgets/layers/ExLayer.h"

class UI_CustomAlert : public ExLayer {
public:
    static UI_CustomAlert* allocUI_CustomAlert(std::string_view text, const AlertButtons& buttons,
                                               const AlertOptions& options = {});
    // An alert around a node always ignores the back key.
    static UI_CustomAlert* allocUI_CustomAlertWithContentNode(Node* content, const AlertButtons& buttons);
    void initUI_CustomAlert(std::string_view text, const AlertButtons& buttons, const AlertOptions& options);
    void initUI_CustomAlertWithContentNode(Node* content, const AlertButtons& buttons);

    // Empty for an alert around a node.
    const std::string& getMessage() const { return message_; }

    bool acceptsBackKey() const { return acceptsBackKey_; }
    // Runs the back handler with the alert as sender or, without one, asks the scene to close the alert.
    void deviceBack();

private:
    std::string message_;
    bool acceptsBackKey_ = false;
    MenuHandler backHandler_;
};
