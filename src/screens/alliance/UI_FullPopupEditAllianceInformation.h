// The alliance's description in a box of several lines, saved by the alliance's managers. It takes the place of the
// alliance information and keeps that popup's mode, so that Save and Back both lead back to it. The alliance forum is
// a titled frame of its own beside it.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/popups/UI_FullPopup.h"

#include <string>
#include <string_view>

class UI_CommonTextViewBox;

class UI_EditAllianceInformation : public ExNode_ForClip {
public:
    static UI_EditAllianceInformation* allocUI_EditAllianceInformation(float height, std::string_view description);

    void selectorEditAllianceInfo();
    void resetTextFieldPosition();

private:
    void initUI_EditAllianceInformation(float height, std::string_view description);

    Weak<UI_CommonTextViewBox> descriptionBox_;
};

class UI_FullPopupEditAllianceInformation : public UI_FullPopup {
public:
    static UI_FullPopupEditAllianceInformation*
    allocUI_FullPopupEditAllianceInformation(int mode, std::string_view description, MenuHandler back);

    int getMode() const override { return mode_; }
    void resetTextFieldPosition();
    void moveClippingRect(Point offset) override;

private:
    bool initUI_FullPopupEditAllianceInformation(int mode, std::string_view description, MenuHandler back);

    int mode_ = 0;
    Weak<UI_EditAllianceInformation> contents_;
};

class UI_FullPopupAllianceForum : public UI_FullPopup {
public:
    static UI_FullPopupAllianceForum* allocUI_FullPopupAllianceForum(MenuHandler back);

private:
    bool initUI_FullPopupAllianceForum(MenuHandler back);
};
