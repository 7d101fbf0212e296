/*
 * Builds two text inputs and hands out what was typed without the blanks around it. The chat line
 * is laid out from the bottom up, first a divider, then the send button with the text box in the
 * width left of it; sending itself is left to the handler passed in. The notice box starts from a
 * given entry's message, or empty, and keeps a copy of that entry for later use. Both hold their
 * text widget weakly, so later calls test it first and otherwise do nothing or give an empty
 * result.
 */
#include "screens/chat/UI_ChatInputUnit.h"

#include "core/Texts.h"
#include "host/HostCalls.h"
#include "screens/chat/UI_Chat.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/text/UI_CommonTextViewBox.h"
#include "widgets/text/UI_TextField.h"
#include "widgets/text/UI_TextFieldBox.h"

namespace {

constexpr float kMargin = 8;
constexpr Size kNoticeBox{650, 200};
constexpr float kShortenedBy = 1.25f;

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    // For "  hi \n" the first non-blank is at 2 and the last at 3, so the length is 3 - 2 + 1 = 2.
    // The second search can't fail, because a non-blank was already found.
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

} // namespace

UI_ChatInputUnit* UI_ChatInputUnit::allocUI_ChatInputUnit(float width, MenuHandler send) {
    return makeInit(&UI_ChatInputUnit::initUI_ChatInputUnit, width, std::move(send));
}

void UI_ChatInputUnit::initUI_ChatInputUnit(float width, MenuHandler send) {
    const float divider = heightOf(UI_Chat::addChatHorizonDivider(width, this, kAnchorBottomLeft, {}));
    UI_Button* button = UI_Common::addButton(this, "ui_chatting_Btn_input", std::move(send), kAnchorBottomRight,
                                             {width - kMargin, divider}, {.priority = TouchPriority::Overlay});
    const float middle = divider + heightOf(button) / 2;
    // The three margins lie left of the box, between box and button, and right of the button. With
    // a width of 600 and a button of 100 the box gets 476 and spans 8 to 484; the button starts at
    // 492.
    auto* box = place(this, UI_TextFieldBox::allocUI_TextFieldBox(width - 3 * kMargin - widthOf(button)), kAnchorLeft,
                      {kMargin, middle});
    UI_TextField* field = UI_TextField::addOverBox(box);
    field->setTextFieldWithString("", UI_TextField::getTextFieldRect(box), setting(Setting::MaxChatLength), {},
                                  {.fontSize = 20});
    field->setMode(InputMode::ChatLine);
    field_ = field;
    setContentSize({width, heightOf(button) + divider});
}

std::optional<std::string> UI_ChatInputUnit::getChatMsg() const {
    if (!field_)
        return std::nullopt;
    std::string text = trimmed(field_->getInputString());
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

void UI_ChatInputUnit::cleanChatMsg() {
    if (field_)
        field_->setTextFieldText("");
}

void UI_ChatInputUnit::hideKeyPad() {
    if (field_)
        field_->hideKeyPad();
}

void UI_ChatInputUnit::resetTextFieldPosition() {
    if (field_)
        field_->resetTextFieldPosition();
}

ColorLayer* UI_ChatInputUnit::getUIView() const {
    return field_ ? field_->getUIView() : nullptr;
}

void UI_ChatInputUnit::setEnabled(bool enabled) {
    if (field_)
        field_->setEnable(enabled);
}

UI_NoticeInputUnit* UI_NoticeInputUnit::allocUI_NoticeInputUnit(const std::optional<ChatEntry>& notice) {
    return makeInit(&UI_NoticeInputUnit::initUI_NoticeInputUnit, notice);
}

void UI_NoticeInputUnit::initUI_NoticeInputUnit(const std::optional<ChatEntry>& notice) {
    notice_ = notice;
    const int longest = setting(Setting::MaxAllianceNoticeLength);
    std::string text = notice ? notice->message : std::string();
    // A text of exactly the limit stays whole; a longer one is cut below it, so that there is
    // still room to type. With a limit of 500 the cut asks for 500 / 1.25 = 400. The copy in
    // notice_ keeps the full message.
    if (lengthWithJavaJNI(text) > longest)
        text = getShotStringJNI(text, static_cast<int>(static_cast<float>(longest) / kShortenedBy));
    auto* box = UI_CommonTextViewBox::allocUI_CommonTextViewBox(
        getStringForIPhone("tStringConfirmTitleForChattingUI_NoticePost"), text, kNoticeBox.width, longest, true);
    text_ = place(this, box, kAnchorBottom, {kNoticeBox.width / 2, kMargin});
    // The height follows the box but doesn't fall below 200 + 16 = 216.
    setContentSize({kNoticeBox.width, std::max(kNoticeBox.height, heightOf(box)) + 2 * kMargin});
}

std::string UI_NoticeInputUnit::getChatMsg() {
    return text_ ? trimmed(text_->getData()) : std::string();
}

void UI_NoticeInputUnit::resetTextFieldPosition() {
    if (text_)
        text_->resetTextViewPosition();
}

void UI_NoticeInputUnit::setViewControlTargetForTextField(Node* target) {
    if (text_)
        text_->setViewControlTargetForTextView(target);
}
