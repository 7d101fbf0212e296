// Writing a letter: to whom (fixed for a reply), its title and its text, and the send button.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

#include <optional>
#include <string>

class ExClippingScrollLayer;
class UI_CommonTextFieldBox;
class UI_CommonTextViewBox;

class UI_FullPopupComposeMail : public UI_FullPopup {
public:
    // Without a recipient id (-1) the player types the name.
    static UI_FullPopupComposeMail* allocUI_FullPopupComposeMail(std::string_view recipientName,
                                                                 std::int64_t recipientId, MenuHandler close);

    // True for no text or only spaces.
    static bool checkSpace(const std::optional<std::string>& text);
    std::string getCountryName();
    std::string getTitle();
    std::string getBody();
    // Why the letter cannot go as typed; none when it can.
    static std::optional<std::string> refusalOf(const std::string& name, std::string& title, std::string& body);

    void selectorSend();
    void requestSend(const std::string& name, const std::string& title, const std::string& body);
    void requestSendByID(std::int64_t id, const std::string& name, const std::string& title, const std::string& body);
    void setListPosition(Point position);
    void resetTextFieldPosition();
    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupComposeMail(std::string_view recipientName, std::int64_t recipientId, MenuHandler close);
    void initPage(std::string_view recipientName);

    std::int64_t recipientId_ = -1;
    Weak<UI_CommonTextFieldBox> recipient_;
    Weak<UI_CommonTextFieldBox> title_;
    Weak<UI_CommonTextViewBox> body_;
    Weak<ExClippingScrollLayer> list_;
    Point restPosition_{};
};
