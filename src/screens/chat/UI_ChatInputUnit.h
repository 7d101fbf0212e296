// The chat panel's inputs: the line at its top with the send button, and the box in which a notice or an alliance's
// invitation is written.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "screens/chat/ChatEntry.h"

#include <optional>
#include <string>

class ColorLayer;
class UI_CommonTextViewBox;
class UI_TextField;

class UI_ChatInputUnit : public Node {
public:
    static UI_ChatInputUnit* allocUI_ChatInputUnit(float width, MenuHandler send);

    // Trimmed; none when nothing but blanks was typed.
    std::optional<std::string> getChatMsg() const;
    void cleanChatMsg();
    void hideKeyPad();
    void resetTextFieldPosition();
    ColorLayer* getUIView() const;
    // While the language filter is open the field takes no touches.
    void setEnabled(bool enabled);

private:
    void initUI_ChatInputUnit(float width, MenuHandler send);

    Weak<UI_TextField> field_;
};

class UI_NoticeInputUnit : public Node {
public:
    // Empty for a new notice or an invitation.
    static UI_NoticeInputUnit* allocUI_NoticeInputUnit(const std::optional<ChatEntry>& notice);

    // Closes the keyboard; trimmed.
    std::string getChatMsg();
    void resetTextFieldPosition();
    void setViewControlTargetForTextField(Node* target);
    const std::optional<ChatEntry>& getChatInfo() const { return notice_; }

private:
    void initUI_NoticeInputUnit(const std::optional<ChatEntry>& notice);

    std::optional<ChatEntry> notice_;
    Weak<UI_CommonTextViewBox> text_;
};
