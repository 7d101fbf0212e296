/*
 * Shows one mail as a title block above a body, which is a report view, a plain letter or an
 * invitation with a join button. The init method records the mail and the folder it was opened
 * from, then initPage adds the title bar buttons and placeTitleAndBody builds the two blocks from
 * mail_. refreshDetail puts another mail into the same popup by replacing both blocks. The page
 * buttons step through the folder's list under the same sub-filter as the mail box. A shared
 * battle uses a shorter title and gets no delete, reply or options button.
 */
#include "screens/mail/UI_FullPopupMailDetail.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/MsgFlags.h"
#include "core/Slots.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "model/mail/SharedBattle.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_Report.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/Requests.h"
#include "screens/chat/ChatDoor.h"
#include "screens/mail/MailDoor.h"
#include "screens/mail/MailTexts.h"
#include "screens/mail/UI_FullPopupMail.h"
#include "screens/options/OptionMode.h"
#include "screens/options/OptionsDoor.h"
#include "screens/shared/battles/UI_Report.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/tabs/UI_ToggleMenu.h"
#include "widgets/time/AgoLabel.h"

#include <charconv>

namespace {

using Popup = UI_FullPopupMailDetail;

constexpr float kGap = 8;
constexpr float kTitleBoxWidth = 894;
constexpr float kShareButtonWidth = 128;
constexpr Color3B kTitleColour{255, 232, 104};
constexpr Color3B kKindColour{0, 255, 246};
constexpr int kPrevious = 0;
constexpr int kNext = 1;

// The first test relies on the enumerators from AttackWon to DefenseLost being consecutive; a
// value added between them would count as a battle report.
bool isBattleReport(MailType type) {
    return (type >= MailType::AttackWon && type <= MailType::DefenseLost) || type == MailType::C6Dungeon;
}

// Without a user the second size is taken.
float fontSize(float shortSize, float otherSize) {
    return g_User && g_User->isShortLanguageType() ? shortSize : otherSize;
}

// Null when there is no country or no mail box, and the callers then treat the folder as having no
// mails.
OM_MailHeader* folderList(int folder) {
    return g_Country && g_Country->mailBox ? g_Country->mailBox->getMailHeader(folder) : nullptr;
}

std::string briefText(std::string_view format, auto... values) {
    return formatText(format, values...);
}

} // namespace

Popup* UI_FullPopupMailDetail::allocUI_FullPopupMailDetail(OM_Mail* mail, int shareReplayMode, MenuHandler close) {
    return makeInit(&UI_FullPopupMailDetail::initUI_FullPopupMailDetail, mail, shareReplayMode, std::move(close));
}

void UI_FullPopupMailDetail::initUI_FullPopupMailDetail(OM_Mail* mail, int shareReplayMode, MenuHandler close) {
    const int folder = getTSlotValue(TSlot::MailFolder);
    static constexpr std::string_view kTitles[] = {"tTitleTextMailReport", "tTitleTextMailLetter",
                                                   "tTitleTextMailKeep"};
    // The slot may hold a number outside 0 to 2; the title then falls back to the one for reports
    // instead of reading past kTitles.
    initUI_FullPopup(getStringForIPhone(folder >= 0 && folder <= 2 ? kTitles[folder] : "tTabTitleMailReport"),
                     std::move(close));
    if (!frameNode())
        return;

    g_bBattleShareReplayMode = shareReplayMode != 0;
    // The popup keeps its own copy of the mode, so a later change of the global does not alter how
    // this popup draws itself.
    shareReplay_ = g_bBattleShareReplayMode;
    folder_ = folder;
    // Folder and sub-filter are read once here, so that paging keeps to the tab from which the
    // mail was opened.
    subFilter_ = folder >= 0 && folder <= 2 ? getTSlotValue(TSlot::MailPage + folder) : 0;
    if (mail)
        setTSlot64Value(TSlot64::ShownMail, mail->id);
    // The shared mail is let go only if it is a different one, since resetting the pointer to the
    // mail about to be shown could take that mail away. A shared battle also leaves the remembered
    // mail of the mail box untouched.
    if (mail && !shareReplay_) {
        // A mail of one's own replaces a shared one that was being watched.
        if (g_pMailForShareBattle.get() != mail)
            g_pMailForShareBattle.reset();
        if (g_Country && g_Country->mailBox)
            g_Country->mailBox->rememberedMailId = mail->id;
    }
    // mail_ and margin_ must be set before initPage, because the title and the body are built from
    // them.
    mail_ = mail;
    const Sprite* pageButton = Sprite::fromFrame("ui_Full_inven_page_btn.png");
    // The texts start to the right of the page button. A button 40 wide gives a margin of 68; if
    // the frame is not found, 28 remain.
    margin_ = (pageButton ? widthOf(pageButton) : 0) + 28;
    initPage();
    // This reads whether the reply button is visible, so it has to come after initPage has settled
    // that.
    resetTitleToggleMenu();
}

void UI_FullPopupMailDetail::initPage() {
    // In a shared battle replyButton_ stays empty, and the later calls on it do nothing.
    if (!shareReplay_) {
        UI_FullPopupTitleBar* bar = titleBar();
        const UI_Button* remove = UI_Common::addButtonForMainMenu(
            bar, "ui_2Dpop_topBtn_delete", {this, &Popup::selectorDelete}, kAnchorTopRight, bar->nextButtonCorner());
        bar->addTitleBarContentWidth(widthOf(remove));
        replyButton_ = UI_Common::addButtonForMainMenu(bar, "ui_2Dpop_topBtn_reply", {this, &Popup::selectorReply},
                                                       kAnchorTopRight, bar->nextButtonCorner());
        bar->addTitleBarContentWidth(widthOf(replyButton_));
        UI_Common::addButtonForMainMenu(bar, "ui_2Dpop_topBtn_options", {this, &Popup::selectorOption}, kAnchorTopLeft,
                                        {bar->getButtonX_LeftAlign(), bar->getButtonTY()});
        resetReplyButton();
    }
    placeTitleAndBody();
}

void UI_FullPopupMailDetail::resetReplyButton() {
    const OM_Mail* mail = mail_.get();
    // A reply needs a sender, and -1 stands for none. Reports get no reply button even if they
    // carry a sender.
    callIf(replyButton_, &Node::setVisible, mail && mail->senderId != -1 && !isReport(mail->type));
}

// The title is built first because its height depends on how its text wraps, and the body gets
// what is left. In a popup 600 high a title of 90 stands at 510, and the body fills 0 to 502 with
// a gap of 8 between them.
void UI_FullPopupMailDetail::placeTitleAndBody() {
    const float top = popupHeight();
    Node* title = shareReplay_ ? setTitleForShare() : setTitle();
    const float width = frameNode()->contentSize().width;
    place(frameNode(), title, kAnchorBottomLeft, {(width - widthOf(title)) / 2, top - heightOf(title)});
    title_ = title;
    Node* body = setBody(top - heightOf(title) - kGap);
    place(frameNode(), body, kAnchorBottomLeft, {(width - widthOf(body)) / 2, 0});
    body_ = body;
}

// --- The title block ---

std::pair<OM_Mail*, OM_Mail*> UI_FullPopupMailDetail::matchingEnds() const {
    // Holds the first and the last mail of the current tab in list order. Both are null if nothing
    // matches, and both are the same mail if there is one match, which disables both page buttons.
    std::pair<OM_Mail*, OM_Mail*> ends{};
    if (OM_MailHeader* mails = folderList(folder_))
        for (OM_Mail& mail : *mails)
            if (UI_FullPopupMail::checkMailType(&mail, folder_, subFilter_)) {
                if (!ends.first)
                    ends.first = &mail;
                ends.second = &mail;
            }
    return ends;
}

// Sharing needs a battle report, an alliance to share it with, a mail whose share mark is still 0
// and the setting switched on.
bool UI_FullPopupMailDetail::canShare() const {
    const OM_Mail* mail = mail_.get();
    return mail && isBattleReport(mail->type) && g_Country && g_Country->allianceId != -1 && mail->shareMark == 0 &&
           setting(Setting::BattleShare) > 0;
}

Node* UI_FullPopupMailDetail::setTitle() {
    const OM_Mail* mail = mail_.get();
    const float width = frameNode()->contentSize().width;
    Node* block = makeNode();
    Node* background = makeNode();
    block->addChild(background);

    // The ends of the tab tell whether there is anything to page to: on the first mail the
    // previous button is disabled, on the last mail the next one.
    const auto [first, last] = matchingEnds();
    const bool hasBox = g_Country && g_Country->mailBox;
    // The page buttons and the share button are placed at the end, once the background gives the block its size.
    UI_Button* previous = UI_Common::addButton(block, "ui_Full_inven_page_btn", {this, &Popup::selectorMovePage},
                                               kAnchorLeft, {}, {.tag = kPrevious});
    UI_Button* next = UI_Common::addButton(block, "ui_Full_inven_page_btn", {this, &Popup::selectorMovePage},
                                           kAnchorRight, {}, {.tag = kNext});
    if (previous) {
        // Both buttons use the same picture, so the left one is mirrored.
        previous->setFlipX(true);
        previous->setEnabled(hasBox && first && first != mail);
    }
    if (next)
        next->setEnabled(hasBox && last && last != mail);

    // The share button is made before the title label because its width is taken off the room for
    // the title.
    UI_Button* share = nullptr;
    if (canShare())
        share =
            UI_Common::addNewButton_DBFirst(block, "tButtonText_FacebookShare", ButtonLook::Small, kShareButtonWidth,
                                            {this, &Popup::selectorShare}, kAnchorRight, {}, {.fontSize = 18});

    ExLabelTTF* received = UI_Common::addLabel(block, mail ? mail->getActionTime_xxxAgo() : "", kAnchorBottomLeft,
                                               {margin_, kGap}, {.size = fontSize(16, 14)});
    if (mail)
        AgoLabel::keepTelling(received, [time = mail->actionTime] { return receivedAgoText(time); });
    if (mail && !isReport(mail->type) && mail->senderId != -1)
        UI_Common::addLabel(block, formatText(getStringForIPhone("tStringFormat_MailFrom"), mail->senderName),
                            kAnchorBottomLeft, {width / 2 + margin_ - 80, kGap}, {.size = fontSize(20, 18)});
    // With a margin of 68 and a frame of at least 894, the title may be 894 - 136 = 758 wide. A
    // share button of 128 with its gap takes another 136 and leaves 622.
    const float titleWidth = std::min(kTitleBoxWidth, width) - 2 * margin_ - (share ? widthOf(share) + kGap : 0);
    Node* title = UI_Common::addLabel(block, setTitle(mail).value_or(""), kAnchorBottomLeft,
                                      {margin_, kGap + heightOf(received) + kGap},
                                      {.size = fontSize(20, 18), .colour = kTitleColour, .width = titleWidth});

    // The 24 are three gaps of 8: below the time, between time and title, and above the title. A
    // title of 48 and a time of 18 give a block of 90.
    const float height = heightOf(title) + heightOf(received) + 24;
    UI_Common::addFullPopupListBG(background, height);
    const float blockWidth = widthOf(background);
    // The size comes from the background, which may differ from the frame's width. The buttons can
    // be centred and set against the right edge only from here on.
    block->setContentSize({blockWidth, height});
    if (previous)
        previous->setPosition({kGap, height / 2});
    if (next)
        next->setPosition({blockWidth - kGap, height / 2});
    if (share)
        share->setPosition({(next ? leftOf(next) : blockWidth) - kGap, height / 2});
    return block;
}

Node* UI_FullPopupMailDetail::setTitleForShare() {
    const OM_Mail* mail = mail_.get();
    Node* block = makeNode();
    Node* background = makeNode();
    block->addChild(background);
    // Without a mail, -1 is passed as the type, which adds no kind label and leaves just the
    // sharer's name.
    const Node* line = addTitleForSharerInfo(g_strSharerName, mail ? static_cast<int>(mail->type) : -1, block,
                                             kAnchorBottomLeft, {kGap, 16});
    // The line stands 16 above the bottom, and the 32 add the same space above it.
    const float height = (line ? heightOf(line) : 0) + 32;
    UI_Common::addFullPopupListBG(background, height);
    block->setContentSize({widthOf(background), height});
    return block;
}

// Returns the label added last, which lets the caller measure the line. The name label is made
// even when there is no name.
Node* UI_FullPopupMailDetail::addTitleForSharerInfo(const std::optional<std::string>& name, int mailType, Node* parent,
                                                    Point anchor, Point position) {
    std::optional<std::string_view> kindKey;
    switch (mailType) {
    case 7:
    case 8: kindKey = "tST_20151002_004"; break;
    case 9:
    case 10: kindKey = "tST_20151002_002"; break;
    case 16: kindKey = "tST_20151002_003"; break;
    case 5:
    case 6:
    case 11:
    case 12: kindKey = "tST_20151002_005"; break;
    // Letters and types 13 to 15 get no second label.
    default: break;
    }
    const float size = fontSize(20, 18);
    Node* last =
        UI_Common::addLabel(parent, name.value_or(""), anchor, position, {.size = size, .colour = kTitleColour});
    if (kindKey)
        last =
            UI_Common::addLabel(parent, getStringForIPhone_DBFirst(*kindKey), kAnchorBottomLeft,
                                {leftOf(last) + widthOf(last) + 16, position.y}, {.size = size, .colour = kKindColour});
    return last;
}

// Gives the title's text for a mail, whereas the overload without a parameter builds the whole
// title block.
std::optional<std::string> UI_FullPopupMailDetail::setTitle(const OM_Mail* mail) {
    return mailTitleText(mail);
}

std::optional<std::string> UI_FullPopupMailDetail::setBodyMessage(const OM_Mail* mail) {
    return mailBodyText(mail);
}

// --- The body ---

Node* UI_FullPopupMailDetail::setBody(float height) {
    OM_Mail* mail = mail_.get();
    // Cleared first because a letter or an invitation sets no new report. The calls for report
    // pages and clipping go through callIf and then do nothing.
    report_ = nullptr;
    if (mail && mail->type == MailType::AllianceInvitation)
        return setBodyInvite(height);
    if (mail && isBattleReport(mail->type)) {
        // A battle report view is given the mail as well as its report, while the scouting one
        // below gets by with the report alone.
        UI_Report* report = UI_Report::allocUI_Report(1, mail, mail->report.get(), height);
        report_ = report;
        return report;
    }
    if (mail && (mail->type == MailType::Scouting || mail->type == MailType::Scouted)) {
        UI_Report* report = UI_Report::allocUI_Report(1, mail->report.get(), height);
        report_ = report;
        return report;
    }
    return setBodyLetters(height);
}

Node* UI_FullPopupMailDetail::setBodyLetters(float height) {
    Node* body = makeNode();
    UI_Common::addFullPopupListBG(body, height);
    UI_Common::addLabel(body, setBodyMessage(mail_.get()).value_or(""), kAnchorTopLeft, {margin_, height - 20},
                        {.size = 20, .width = widthOf(body) - 2 * margin_});
    return body;
}

Node* UI_FullPopupMailDetail::setBodyInvite(float height) {
    // An invitation is a letter with a button laid over its lower edge, so the text is built the
    // same way.
    Node* body = setBodyLetters(height);
    const OM_Mail* mail = mail_.get();
    UI_Button* join =
        UI_Common::addButton(body, ButtonImage::Large, {this, &Popup::selectorJoinAlliance}, kAnchorBottom,
                             {widthOf(body) / 2, 20}, {.textKey = "tButtonTextJoinAlliance"});
    if (join)
        join->setEnabled(mail && mail->letterBody && mail->letterBody->value != 0);
    return body;
}

// --- The title bar ---

bool UI_FullPopupMailDetail::showsReportTabs() const {
    const OM_Mail* mail = mail_.get();
    return mail && isBattleReport(mail->type);
}

void UI_FullPopupMailDetail::resetTitleToggleMenu() {
    // A visible reply button means a letter from a sender, which has no report tabs.
    // resetReplyButton must therefore have run for the current mail.
    if (replyButton_ && replyButton_->isVisible())
        return;
    UI_FullPopupTitleBar* bar = titleBar();
    if (showsReportTabs()) {
        // The tabs are created on first need and afterwards just shown or hidden, so paging
        // between mails does not pile up menus.
        if (!reportTabs_) {
            reportTabs_ = UI_ToggleMenu::allocUI_ToggleMenu(
                {{getStringForIPhone("tTabTitleReport"), {this, &Popup::showSummaryReport}},
                 {getStringForIPhone("tTabTitleLog"), {this, &Popup::showDetialReport}}});
            placeInside(bar, reportTabs_.get(), kAnchorCentre, {}, 1);
        }
        reportTabs_->setVisible(true);
        // The tabs stand in the middle of the title bar, where the title text would be, so one is
        // hidden whenever the other shows.
        callIf(bar, &UI_FullPopupTitleBar::setVisibleTitleTextNode, false);
        resetTitleBarSetting(0);
    } else {
        callIf(reportTabs_, &Node::setVisible, false);
        callIf(bar, &UI_FullPopupTitleBar::setVisibleTitleTextNode, true);
    }
}

// Marks the tab and leaves the report's page alone; the two show methods below change both
// together.
void UI_FullPopupMailDetail::resetTitleBarSetting(int tab) {
    callIf(reportTabs_, &UI_ToggleMenu::setSectedMenu, tab);
}

void UI_FullPopupMailDetail::showSummaryReport() {
    callIf(report_, &UI_Report::showReportPage, 0);
    resetTitleBarSetting(0);
}

void UI_FullPopupMailDetail::showDetialReport() {
    callIf(report_, &UI_Report::showReportPage, 1);
    resetTitleBarSetting(1);
}

// --- Refreshes ---

void UI_FullPopupMailDetail::refreshDetail(OM_Mail* mail) {
    if (!mail)
        return;
    setTSlot64Value(TSlot64::ShownMail, mail->id);
    if (g_Country && g_Country->mailBox)
        g_Country->mailBox->rememberedMailId = mail->id;
    mail_ = mail;
    // The old blocks are removed before placeTitleAndBody overwrites title_ and body_, since
    // afterwards there would be no handle left to remove them by.
    if (title_)
        title_->removeFromParent();
    if (body_)
        body_->removeFromParent();
    placeTitleAndBody();
    // The reply button is settled before the tabs, as resetTitleToggleMenu looks at its
    // visibility.
    resetReplyButton();
    resetTitleToggleMenu();
}

void UI_FullPopupMailDetail::refreshDetailReport(int tab) {
    OM_Mail* mail = mail_.get();
    // Hands the mail's report to the existing view again instead of rebuilding the body. A tab
    // other than 0 or 1 is still passed on but leaves the marked tab as it was.
    if (report_ && mail)
        report_->refresh(mail->report.get(), tab);
    if (tab == 0 || tab == 1)
        resetTitleBarSetting(tab);
}

void UI_FullPopupMailDetail::moveClippingRect(Point offset) {
    callIf(report_, &UI_Report::moveClippingRect, offset);
}

// --- Actions ---

void UI_FullPopupMailDetail::selectorMovePage(Node* sender) {
    OM_MailHeader* mails = folderList(folder_);
    const OM_Mail* shown = mail_.get();
    if (!mails || !shown)
        return;
    // Pointers to the mails are collected in list order so that the search can run in both
    // directions from the shown one.
    std::vector<OM_Mail*> order;
    for (OM_Mail& mail : *mails)
        order.push_back(&mail);
    // The mail is found by its address, not its id. One that is not in this folder's list, such as
    // a shared battle held elsewhere, ends the paging here.
    auto at = std::ranges::find(order, shown);
    if (at == order.end())
        return;
    OM_Mail* found = nullptr;
    if (tagOf(sender) == kPrevious) {
        // The reverse iterator made from at starts with the mail before it. With matches at places
        // 1 and 4 and the mail at 4 shown, it passes 3 and 2 and stops at 1. From the front of the
        // list it is already at the end.
        for (auto each = std::make_reverse_iterator(at); each != order.rend() && !found; ++each)
            if (UI_FullPopupMail::checkMailType(*each, folder_, subFilter_))
                found = *each;
    } else {
        for (auto each = std::next(at); each != order.end() && !found; ++each)
            if (UI_FullPopupMail::checkMailType(*each, folder_, subFilter_))
                found = *each;
    }
    // The found mail is opened here only if askMail returns true.
    if (found && askMail(found, folder_))
        showFullPopupMailDetail(found);
}

void UI_FullPopupMailDetail::selectorDelete() {
    showAlert(getStringForIPhone("tConfirmMsg_DeleteMail"),
              AlertButtons::yesNo({this, &Popup::selectorDeleteYes}, {this, &Popup::selectorDeleteNo}));
}

void UI_FullPopupMailDetail::selectorDeleteNo() {
    hideAlert();
}

void UI_FullPopupMailDetail::selectorDeleteYes() {
    hideAlert();
    const OM_Mail* mail = mail_.get();
    if (!mail)
        return;
    const int folder = getTSlotValue(TSlot::MailFolder);
    // The same message as the delete command of the mail box, with a list of a single id.
    sendForCountry("mail.delete", MsgFlags::Busy,
                   {Int(folder), Int(setting(Setting::MailListSize0 + folder)), Int(1), Nested({Long(mail->id)})});
}

void UI_FullPopupMailDetail::selectorReply() {
    const OM_Mail* mail = mail_.get();
    if (!mail)
        return;
    // Name and id are copied out of the mail before the popup is hidden, so the composer's
    // arguments do not depend on the popup or the mail surviving that call.
    const std::string name = mail->senderName;
    const std::int64_t id = mail->senderId;
    setTSlotValue(TSlot::MailComposerOrigin, FullPopupKind::MailDetail);
    hideFullPopupMailDetail();
    showFullPopupComposeMail(name, id);
}

void UI_FullPopupMailDetail::selectorOption() {
    showFullPopupOption(OptionMode::FromMail);
}

// The alliance is named by the first field of the invitation; nothing goes out unless it is a real id.
void UI_FullPopupMailDetail::selectorJoinAlliance() {
    const OM_Mail* mail = mail_.get();
    if (!mail || !mail->letterBody)
        return;
    const std::vector<std::string> parts = split(mail->letterBody->text, "|");
    if (parts.empty())
        return;
    const std::string& text = parts.front();
    std::int64_t alliance = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), alliance);
    // The whole field has to be a number: "12" passes, while "12a" stops early, an empty field
    // fails and a value too large for 64 bits reports an error. Zero and negative ids are refused
    // as well.
    if (error != std::errc() || end != text.data() + text.size() || alliance <= 0)
        return;
    sendForCountry("guild.join", MsgFlags::Busy, {Long(alliance)});
}

// Packs a battle into fields parted by "|": key, time and type first, then fields that depend on
// the type. Gives nothing without a battle brief and for types 13 to 15.
std::optional<std::string> UI_FullPopupMailDetail::shareText(const OM_Mail* mail) {
    if (!mail || !mail->report || !mail->report->brief)
        return std::nullopt;
    const int type = static_cast<int>(mail->type);
    if (type >= 13 && type <= 15)
        return std::nullopt;
    const OM_BattleBrief& brief = *mail->report->brief;
    std::string text = briefText("%lld|%s|%d", static_cast<long long>(mail->battleKey), mail->timeText, type);
    // A side that fought without a hero is written as level -1, which keeps the number of fields
    // the same.
    const auto levelOf = [](const OM_BattleHero* hero) { return hero ? hero->levelBefore : -1; };
    switch (type) {
    case 5:
    case 6:
        text += briefText("|%s|%d|%d", brief.defenderName, levelOf(mail->report->defender.get()), brief.valueAfter);
        break;
    case 11:
    // The layout matches that of types 5 and 6, but the name, hero level and value are the
    // attacker's instead of the defender's.
    case 12:
        text +=
            briefText("|%s|%d|%d", brief.attackerName, levelOf(mail->report->attacker.get()), brief.attackerValueAfter);
        break;
    case 7:
    case 8:
    case 16:
        text += briefText("|%d|%d", static_cast<int>(brief.defenderId), static_cast<int>(brief.defenderCityId));
        break;
    case 9:
    case 10: {
        // The value is capped at 100 and turned round, so less left means a higher rating. A
        // valueBefore of 35 gives 65 and rating 4, 0 gives 100 and rating 5, and 100 or more gives
        // 0 and rating 1.
        const int v = 100 - std::min(brief.valueBefore, 100);
        const int rating = v > 79 ? 5 : v > 59 ? 4 : v > 39 ? 3 : v > 19 ? 2 : 1;
        text += briefText("|%d|%d", static_cast<int>(brief.defenderId), rating);
        break;
    }
    default: break;
    }
    return text;
}

void UI_FullPopupMailDetail::selectorShare() {
    const OM_Mail* mail = mail_.get();
    const std::optional<std::string> text = shareText(mail);
    // A text also proves that there is a mail, because shareText returns none for null, so mail
    // can be used below without another test.
    if (!text)
        return;
    sendBattleShare(*text);
    sendBattleShareToGameServer(mail->id, static_cast<int>(mail->folder));
}

OM_Mail* UI_FullPopupMailDetail::getMail() const {
    return mail_.get();
}
