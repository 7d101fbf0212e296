// The form with which a player without an alliance founds one: its name, its description and the gold it costs.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/popups/UI_FullPopup.h"

class ExClippingScrollLayer;
class UI_CommonTextFieldBox;
class UI_CommonTextViewBox;

class UI_CreateAllianceContents : public ExNode_ForClip {
public:
    static UI_CreateAllianceContents* allocUI_CreateAllianceContents(float height);
    void initUI_CreateAllianceContents(float height);

    void selectorCreateAlliance();
    void setListPosition(Point point);
    void resetTextFieldPosition();
    void moveClippingRect(Point offset) override;

    // What the game strips from a typed name, description or searched name before it counts it: tabs and the two
    // characters of a written line break, wherever they stand, and the spaces at either end.
    static std::string cleaned(std::string_view text);

private:
    Weak<ExClippingScrollLayer> list_;
    Weak<UI_CommonTextViewBox> descriptionBox_;
    Weak<UI_CommonTextFieldBox> nameBox_;
};

class UI_FullPopupCreateAlliance : public UI_FullPopup {
public:
    static UI_FullPopupCreateAlliance* allocUI_FullPopupCreateAlliance(Node* target, MenuHandler back);

    void resetTextFieldPosition();
    void moveClippingRect(Point offset) override;

private:
    bool initUI_FullPopupCreateAlliance(MenuHandler back);

    Weak<UI_CreateAllianceContents> contents_;
};
