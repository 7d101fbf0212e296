// One row of the mail box: a check box, the title, when it came and from whom, a new mark, and on the reports of a
// defense whether it can still be avenged. Tapping the row opens the mail.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

#include <optional>
#include <string>

class OM_Mail;
class UI_Button;

class UI_CheckBoxUnitForMailBox : public ExNode_ForClip {
public:
    // The folder and the flag do not change the row.
    static UI_CheckBoxUnitForMailBox* allocUI_CheckBoxUnitForMailBox(OM_Mail* mail, int folder, double width,
                                                                     MenuHandler checkBoxHandler, int flag = 0);

    int getCheckBox() const { return checked_; }
    void setCheckBox(int state);
    OM_Mail* getMail() const;
    std::int64_t getUnitID() const;
    static std::optional<std::string> setTitle(const OM_Mail* mail);

    void selectorDetail();

private:
    void initUI_CheckBoxUnitForMailBox(OM_Mail* mail, double width, MenuHandler checkBoxHandler);
    // Where the title may end, left of the banner if there is one.
    float addRevengeBanner(float width, float centreY);

    int checked_ = 0;
    Weak<OM_Mail> mail_;
    Weak<UI_Button> checkBox_;
};
