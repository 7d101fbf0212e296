/*
 * Shows the letter form as one scrolling column and sends what was typed as a "mail.send" command.
 * initPage builds the boxes, stacks them from the bottom up and gives each the position the list
 * should take while that box is being edited; setListPosition then moves and locks the list. On
 * sending, the texts are trimmed, refusalOf checks them and fills in defaults, and the recipient's
 * id decides whether the letter goes by name or by id.
 */
#include "screens/mail/UI_FullPopupComposeMail.h"

#include "core/Format.h"
#include "core/MsgFlags.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "screens/mail/MailDoor.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/text/UI_CommonTextFieldBox.h"
#include "widgets/text/UI_CommonTextViewBox.h"
#include "widgets/text/UI_TextField.h"

#include <algorithm>

namespace {

using Popup = UI_FullPopupComposeMail;

constexpr float kBoxWidth = 684;
// Between the parts of the column, and above its top.
constexpr float kGap = 8;
constexpr float kSendWidth = 220;
constexpr int kNameTooShort = 16;

// Lengths as the platform counts them, compared as the server's limits are.
unsigned lengthOf(const std::string& text) {
    return static_cast<unsigned>(lengthWithJavaJNI(text));
}

} // namespace

Popup* UI_FullPopupComposeMail::allocUI_FullPopupComposeMail(std::string_view recipientName, std::int64_t recipientId,
                                                             MenuHandler close) {
    return makeInit(&UI_FullPopupComposeMail::initUI_FullPopupComposeMail, recipientName, recipientId,
                    std::move(close));
}

void UI_FullPopupComposeMail::initUI_FullPopupComposeMail(std::string_view recipientName, std::int64_t recipientId,
                                                          MenuHandler close) {
    initUI_FullPopup(getStringForIPhone("tTitleTextComposeMail"), std::move(close));
    // Without a frame there is nothing to hang the page on; the boxes then stay unset and the
    // getters return empty text.
    if (!frameNode())
        return;
    // Must be set before initPage, which reads it to decide whether the recipient can be edited.
    recipientId_ = recipientId;
    initPage(recipientName);
}

void UI_FullPopupComposeMail::initPage(std::string_view recipientName) {
    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    // The content area hangs from the title bar.
    placeInside(frameNode(), background, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});

    auto* recipient = UI_CommonTextFieldBox::allocUI_CommonTextFieldBoxOneLine(
        getStringForIPhone("tStringMailSendTo"), kBoxWidth, setting(Setting::MaxKingdomNameLength) + 1);
    recipient->setMode(InputMode::LongText);
    recipient->setTextFieldText(recipientName);
    recipient->setHint(getStringForIPhone("tStringMailSendTo"));
    // Only an id of -1 leaves the name open to typing. With a real id the name is locked, so that
    // it cannot come to differ from the kingdom the letter goes to.
    recipient->setEnable(recipientId_ == -1);
    // The title and the body are created on the recipient box's view, so the recipient has to be
    // made first.
    ColorLayer* host = recipient->getUIView();

    auto* title = UI_CommonTextFieldBox::allocUI_CommonTextFieldBoxOneLine(
        getStringForIPhone("tStringMailTitle"), kBoxWidth, setting(Setting::MaxMailTitleLength), host);
    title->setMode(InputMode::LongText);
    title->setHint(getStringForIPhone("tStringMailTitle"));

    auto* body = UI_CommonTextViewBox::allocUI_CommonTextViewBox(getStringForIPhone("tStringMailBody"), "", kBoxWidth,
                                                                 setting(Setting::MaxMailBodyLength), true, host);
    body->textField()->setHint(getStringForIPhone("tStringMailBody"));

    // From the bottom: the send button, the text, the title, the recipient.
    Node* column = makeNode();
    UI_Button* send =
        UI_Common::addNewButton(column, "tButtonTextMailSend", ButtonLook::Small, kSendWidth,
                                {this, &Popup::selectorSend}, kAnchorBottom, {kBoxWidth / 2, 0}, {.fontSize = 18});
    // With a button 50 high the body starts at 58; if the body is 300 high, the title starts at 58
    // + 300 + 8 = 366.
    float y = heightOf(send) + kGap;
    for (Node* box : std::initializer_list<Node*>{body, title, recipient}) {
        place(column, box, kAnchorBottomLeft, {0, y});
        y += heightOf(box) + kGap;
    }
    column->setContentSize({kBoxWidth, y});

    // The column is centred on the list's background, which is its window.
    const Point origin = toLocal(background->toWorld({}));
    // The window is never taller than the background. In a background of 700, a column of 900 gets
    // a window of 700 and scrolls, while one of 500 gets 500 and starts (700 - 500) / 2 = 100 up.
    const float height = std::min(heightOf(column), heightOf(background));
    const Rect view{origin.x + (widthOf(background) - kBoxWidth) / 2, origin.y + (heightOf(background) - height) / 2,
                    kBoxWidth, height};
    ExClippingScrollLayer* list = ExClippingScrollLayer::addList(this, column, view);
    list->setZOrder(1);
    list->fixPosition();
    list_ = list;
    // Read after fixPosition, so that the lifted positions below are counted from where the list
    // has settled.
    restPosition_ = list->position();

    recipient_ = recipient;
    title_ = title;
    body_ = body;
    // A box whose keyboard opens lifts the list so that it stays in sight, by at most half the column.
    const float most = heightOf(column) / 2;
    // In a column 600 high the lift is at most 300: a box whose top is at 500 lifts the list by
    // 100, while one with its top at 250 would need 350 and gets 300.
    const auto lifted = [&](Node* box) {
        return Point{restPosition_.x, restPosition_.y + std::min(heightOf(column) - topOf(box), most)};
    };
    const auto handler = [this](Point position) { setListPosition(position); };
    // The recipient is the topmost box, only one gap below the column's top, so it keeps the list
    // at rest.
    recipient->setListPosition(this, handler, restPosition_);
    title->setListPosition(this, handler, lifted(title));
    body->setListPosition(this, handler, lifted(body));
    for (UI_TextField* field : {recipient->textField(), title->textField(), body->textField()})
        field->setViewControlTargetForTextField(list);
}

// A position of zero is not a place but the sign to return to rest, which also frees scrolling.
// Any other position moves the list there and locks it, so that scrolling cannot carry the edited
// box away.
void UI_FullPopupComposeMail::setListPosition(Point position) {
    if (ExClippingScrollLayer* list = list_.get()) {
        if (position == Point{}) {
            list->fixPosition();
            list->setScrollLock(false);
        } else {
            list->setPosition(position);
            list->setScrollLock(true);
        }
    }
    // Comes last, so that the boxes are reset against the list's new place and not its old one.
    resetTextFieldPosition();
}

void UI_FullPopupComposeMail::resetTextFieldPosition() {
    callIf(recipient_, &UI_CommonTextFieldBox::resetTextFieldPosition);
    callIf(title_, &UI_CommonTextFieldBox::resetTextFieldPosition);
    callIf(body_, &UI_CommonTextViewBox::resetTextViewPosition);
}

void UI_FullPopupComposeMail::moveClippingRect(Point offset) {
    callIf(list_, &ExClippingScrollLayer::moveClippingRect, offset);
    resetTextFieldPosition();
}

// Missing and empty texts count as blank too. Only the space character is tested, so a text
// holding a line break or a tab is not blank here.
bool UI_FullPopupComposeMail::checkSpace(const std::optional<std::string>& text) {
    return !text || std::ranges::all_of(*text, [](char c) { return c == ' '; });
}

// A box that is gone gives empty text, which refusalOf turns away as a name but replaces with a
// default as a title or body.
std::string UI_FullPopupComposeMail::getCountryName() {
    return recipient_ ? recipient_->getData() : std::string();
}

std::string UI_FullPopupComposeMail::getTitle() {
    return title_ ? title_->getData() : std::string();
}

std::string UI_FullPopupComposeMail::getBody() {
    return body_ ? body_->getData() : std::string();
}

// The checks run in the order name, title, body, and the first failure is the one reported.
// `title` and `body` are changed in place when blank, so the caller must send the strings it
// passed in and not read the boxes again.
std::optional<std::string> UI_FullPopupComposeMail::refusalOf(const std::string& name, std::string& title,
                                                              std::string& body) {
    const int shortest = setting(Setting::MinKingdomNameLength);
    // With a shortest length of 3, "ab" is refused and "abc" passes. A blank name is refused
    // whatever the setting says.
    if (checkSpace(name) || lengthOf(name) < static_cast<unsigned>(shortest))
        return formatText(getErrorMsg(kNameTooShort), shortest);
    if (checkSpace(title))
        title = getStringForIPhone("tStringMailNoTitle");
    // A default title put in just above is measured as well. A title exactly as long as the limit
    // passes.
    if (lengthOf(title) > static_cast<unsigned>(setting(Setting::MaxMailTitleLength)))
        return formatText(getStringForIPhone("tErrorMsg_MailTitle_Length"), setting(Setting::MaxMailTitleLength));
    if (checkSpace(body))
        body = getStringForIPhone("tStringMailNoBody");
    if (lengthOf(body) > static_cast<unsigned>(setting(Setting::MaxMailBodyLength)))
        return formatText(getStringForIPhone("tErrorMsg_MailBody_Length"), setting(Setting::MaxMailBodyLength));
    return std::nullopt;
}

void UI_FullPopupComposeMail::selectorSend() {
    const std::string name = trimmed(getCountryName());
    // Not const, because refusalOf may put defaults into these copies; the boxes keep what the
    // player typed.
    std::string title = trimmed(getTitle());
    std::string body = trimmed(getBody());
    if (const std::optional<std::string> refusal = refusalOf(name, title, body)) {
        showAlert(*refusal);
        return;
    }
    if (recipientId_ == -1)
        requestSend(name, title, body);
    else
        requestSendByID(recipientId_, name, title, body);
}

// Sends 1 and an id of -1, so the name alone says who the letter is for.
void UI_FullPopupComposeMail::requestSend(const std::string& name, const std::string& title, const std::string& body) {
    sendForCountry("mail.send", MsgFlags::Busy, {Int(1), Long(-1), Utf(name), Utf(title), Utf(body)});
}

// Sends 0 and the real id, with the name still in its place. Both forms share one command and one
// order of arguments, so a change to either must be made in both.
void UI_FullPopupComposeMail::requestSendByID(std::int64_t id, const std::string& name, const std::string& title,
                                              const std::string& body) {
    sendForCountry("mail.send", MsgFlags::Busy, {Int(0), Long(id), Utf(name), Utf(title), Utf(body)});
}
