/*
 * Lays out one mail row and answers taps on it. The revenge banner comes first, because its left
 * edge decides where the title must end; the check box follows, and its right edge decides where
 * the text starts. The row holds its mail and check box weakly, so whatever runs after the layout
 * checks that they are still there. A tap notes the mail's id, asks for its contents through
 * MailDoor, and opens the page at once only if nothing has to be fetched.
 */
#include "screens/mail/UI_CheckBoxUnitForMailBox.h"

#include "core/Format.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "model/mail/OM_Mail.h"
#include "screens/mail/MailDoor.h"
#include "screens/mail/MailTexts.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/time/AgoLabel.h"

namespace {

constexpr float kEdge = 24;
constexpr float kBannerGap = 8;
constexpr float kTitleEndGap = 29.5f;
constexpr float kNewMarkScale = 0.8f;
constexpr std::int64_t kSecondsADay = 86400;
constexpr Color3B kTimeGrey{160, 160, 160};
constexpr Color3B kRevengeColour{255, 252, 0};
constexpr Color3B kSpentColour{224, 224, 224};

struct Banner {
    std::string_view picture;
    std::string_view textKey;
    Color3B colour;
    // Flips the picture, and also decides to which side addRevengeBanner shifts the text.
    bool mirrored;
};

// The defender may strike back for some days; afterwards, or once done, the banner says so.
std::optional<Banner> bannerOf(const OM_Mail& mail) {
    constexpr int kOffered = 1;
    constexpr int kDone = 2;
    constexpr int kOver = 3;
    const int state = static_cast<int>(mail.revengeState);
    const bool defended = mail.type == MailType::DefenseWon || mail.type == MailType::DefenseLost;
    const bool attacked = mail.type == MailType::AttackWon || mail.type == MailType::AttackLost;
    if (defended && state == kOffered) {
        const int days = setting(Setting::RevengeDays);
        // With 3 days the limit is 3 * 86400 = 259200 seconds, and a mail of exactly that age has
        // expired. A setting of 0 or less means that the offer does not expire.
        const bool expired = days > 0 && mail.getActionTimeBefore() >= days * kSecondsADay;
        if (!expired)
            return Banner{"ui_banner_revenge.png", "tST_20151006_011", kRevengeColour, true};
        return Banner{"ui_banner_revenge_disable.png", "tST_20151006_011", kSpentColour, true};
    }
    if (defended && state == kDone)
        return Banner{"ui_banner_revenge_disable.png", "tST_20151006_011", kSpentColour, true};
    if (defended && state == kOver)
        return Banner{"ui_banner_revenge_end.png", "tST_20151006_012", kSpentColour, false};
    // An attacker's report has a banner only in this state; a combination not matched so far
    // leaves the row without one.
    if (attacked && state == kDone)
        return Banner{"ui_banner_revenge_end.png", "tST_20151006_012", kSpentColour, true};
    return std::nullopt;
}

} // namespace

UI_CheckBoxUnitForMailBox* UI_CheckBoxUnitForMailBox::allocUI_CheckBoxUnitForMailBox(OM_Mail* mail, int, double width,
                                                                                     MenuHandler checkBoxHandler, int) {
    return makeInit(&UI_CheckBoxUnitForMailBox::initUI_CheckBoxUnitForMailBox, mail, width, std::move(checkBoxHandler));
}

void UI_CheckBoxUnitForMailBox::initUI_CheckBoxUnitForMailBox(OM_Mail* mail, double rowWidth,
                                                              MenuHandler checkBoxHandler) {
    mail_ = mail;
    checked_ = 0;
    // Without a mail the row stays an empty node with no check box, which is one reason why
    // setCheckBox tests for the button.
    if (!mail)
        return;
    const auto width = static_cast<float>(rowWidth);

    Node* background = UI_Common::makeHorizonBox("ui_smallsize_contents_BG", width);
    place(this, background, kAnchorBottomLeft, {0, 4});
    UI_Common::addTapArea(background, {this, &UI_CheckBoxUnitForMailBox::selectorDetail});
    // The background stands 4 above the row's bottom, so one 80 high gives 4 + 40 = 44.
    const float centreY = bottomOf(background) + heightOf(background) / 2;

    const float titleEnd = addRevengeBanner(width, centreY);

    // The row does not flip its own tick: a tap runs the caller's handler, and after the layout
    // checked_ changes only through setCheckBox.
    checkBox_ = UI_Common::addButton(this, "ui_Mail_list_checkbox", std::move(checkBoxHandler), kAnchorLeft,
                                     {4, centreY}, {.info = this, .priority = TouchPriority::PopupButton});
    const float textLeft = rightOf(checkBox_);

    if (mail->unread)
        addScaledSprite(this, "ui_basic_quickBtn_Mail_New.png", kNewMarkScale, kAnchorRight, {titleEnd, centreY}, 1);

    // In a row 600 wide without a banner the title may end at 576; with text starting at 50 that
    // leaves 576 - 29.5 - 50 = 496.5. The lower bound of 1 keeps the width positive when a banner
    // takes up the room.
    const float titleWidth = std::max(titleEnd - kTitleEndGap - textLeft, 1.0f);
    UI_Common::addLabel(this, setTitle(mail).value_or(""), kAnchorBottomLeft, {textLeft, centreY},
                        {.size = 18, .width = titleWidth, .height = 24, .shrinkToFit = true});
    ExLabelTTF* received = UI_Common::addLabel(this, mail->getActionTime_xxxAgo(), kAnchorTopLeft, {textLeft, centreY},
                                               {.size = 14, .colour = kTimeGrey});
    // The lambda copies the time instead of holding the mail, so the label can go on updating
    // after the mail is gone.
    AgoLabel::keepTelling(received, [time = mail->actionTime] { return receivedAgoText(time); });
    // Reports and mails with a sender id of -1 name no sender. The label ends where the title's
    // width ends.
    if (!isReport(mail->type) && mail->senderId != -1)
        UI_Common::addLabel(this, formatText(getStringForIPhone("tStringFormat_MailFrom"), mail->senderName),
                            kAnchorTopRight, {textLeft + titleWidth, topOf(received)},
                            {.size = 16, .colour = kTimeGrey});

    // The 8 is the 4 below the background and as much again above it.
    setContentSize({width, heightOf(background) + 8});
}

// A picture 100 wide in a row of 600 has its left edge at 600 - 24 - 100 = 476, so the title may
// end at 468. A picture that cannot be made counts as no banner, which gives 576.
float UI_CheckBoxUnitForMailBox::addRevengeBanner(float width, float centreY) {
    const OM_Mail* mail = mail_.get();
    const std::optional<Banner> banner = mail ? bannerOf(*mail) : std::nullopt;
    if (!banner)
        return width - kEdge;
    Sprite* picture = addSprite(this, banner->picture, kAnchorRight, {width - kEdge, centreY});
    if (!picture)
        return width - kEdge;
    picture->setFlippedX(banner->mirrored);
    const float offset = banner->mirrored ? 10.0f : -10.0f;
    UI_Common::addLabel(this, getStringForIPhone_DBFirst(banner->textKey), kAnchorCentre,
                        {leftOf(picture) + widthOf(picture) / 2 + offset, centreY},
                        {.size = 18, .colour = banner->colour});
    return leftOf(picture) - kBannerGap;
}

// Only 1 ticks the box; any other state clears it. The state is kept even when the button is gone,
// so getCheckBox still answers.
void UI_CheckBoxUnitForMailBox::setCheckBox(int state) {
    checked_ = state == 1 ? 1 : 0;
    if (!checkBox_)
        return;
    if (checked_)
        checkBox_->setSelected();
    else
        checkBox_->setUnslected();
}

// Gives -1 once the mail is gone, so callers must not take that for a mail's id.
std::int64_t UI_CheckBoxUnitForMailBox::getUnitID() const {
    return mail_ ? mail_->id : -1;
}

std::optional<std::string> UI_CheckBoxUnitForMailBox::setTitle(const OM_Mail* mail) {
    return mailTitleText(mail);
}

void UI_CheckBoxUnitForMailBox::selectorDetail() {
    OM_Mail* mail = mail_.get();
    if (!mail)
        return;
    // Written before askMail, so that the slot already names this mail when an answer arrives.
    setTSlot64Value(TSlot64::ShownMail, mail->id);
    if (askMail(mail, getTSlotValue(TSlot::MailFolder)))
        showFullPopupMailDetail(mail);
}

OM_Mail* UI_CheckBoxUnitForMailBox::getMail() const {
    return mail_.get();
}
