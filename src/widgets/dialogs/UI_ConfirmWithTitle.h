// The modal confirmation: a titled box around a content node. The scene shows and removes it.
// A content that derives from ConfirmContent decides the jewel cost and the look of the confirm button.
#pragma once

#include "widgets/dialogs/DialogOptions.h"
#include "widgets/layers/ExLayer.h"

class ConfirmContent;
class UI_Button;
class UI_ProductionCostResource;

class UI_ConfirmWithTitle : public ExLayer {
public:
    // Without a confirm handler there is no row of buttons.
    static UI_ConfirmWithTitle* allocUI_ConfirmWithTitle(std::string_view title, Node* content, MenuHandler confirm,
                                                         MenuHandler cancel, const ConfirmOptions& options = {});
    static UI_ConfirmWithTitle* allocUI_ConfirmYesNOWithTitle(std::string_view title, Node* content, MenuHandler yes,
                                                              MenuHandler no, const ButtonInfo& info = {});
    static UI_ConfirmWithTitle* allocUI_ConfirmYesNO(Node* content, MenuHandler yes, MenuHandler no,
                                                     const ButtonInfo& info = {});
    void initUI_ConfirmWithTitle(std::string_view title, Node* content, MenuHandler confirm, MenuHandler cancel,
                                 ConfirmOptions options);
    void initUI_ConfirmYesNOWithTitle(std::string_view title, Node* content, MenuHandler yes, MenuHandler no,
                                      const ButtonInfo& info);
    void initUI_ConfirmYesNO(Node* content, MenuHandler yes, MenuHandler no, const ButtonInfo& info);

    Node* getContentNode() const { return content_; }
    // Null when the content is of another class.
    template <class Content>
    Content* getContentNode() const {
        return dynamic_cast<Content*>(getContentNode());
    }

    void setConfirmButton(UI_Button* button);
    UI_Button* getConfirmButton() const;
    void setConfirmButtonTag(int tag);
    void setConfirmButtonIsEnabled(bool enabled);
    void setDisableButton() { setConfirmButtonIsEnabled(false); }
    // The button stays usable when jewels are short: pressing it leads to the shop.
    void setDisableButtonForBuyJewel() {}
    void refreshCostJewelColor();

    Point getFocusConfirmButtonPosition();
    Size getFocusConfirmButtonSize() const;
    Point getFocusCountControlMaxButtonPosition();
    Size getFocusCountControlMaxButtonSize();
    // The box's lower right corner, in window coordinates.
    Point getRightBottomPosition() const;

private:
    ConfirmContent* confirmContent() const;
    void addJewelCost(int jewels, bool largeBox);

    Weak<Node> content_;
    Weak<UI_Button> confirmButton_;
    Weak<UI_ProductionCostResource> costWidget_;
    Size boxSize_;
    int cost_ = 0;
};
