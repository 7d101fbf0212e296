/*
 * Builds one row of the chat list from a copy of its entry and keeps its texts current. The
 * entry's kind and sender decide a look, and the look decides the icon, body, background and
 * buttons. The row is laid out from the bottom up: divider, message or battle share, then the
 * header line with icon, name and time, after which the total height is known and the background
 * can be sized. Buttons that open menus or the replay pass the work on to the panel, which is held
 * weakly; joining an alliance is confirmed and sent from here.
 */
#include "screens/chat/UI_ChatUnit.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "screens/chat/UI_Chat.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "tables/Settings.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/time/AgoLabel.h"

#include <charconv>

namespace {

constexpr float kMargin = 8;
constexpr float kMessageWidth = 842;
constexpr float kInvitationNarrower = 144;
constexpr float kButtonWidth = 144;
constexpr float kRightEdge = 866;
constexpr float kNoticeTimeRight = 774;
constexpr float kMenuGap = 24;
constexpr float kShortestRowLines = 2.5f;
constexpr int kNameSize = 16;
constexpr int kMessageSize = 14;
constexpr Opacity kPaneOpacity = 150;
constexpr Color3B kNameColour{255, 255, 0};
constexpr Color3B kTimeColour{136, 130, 119};
constexpr Color3B kShareHeaderColour{84, 255, 0};
constexpr Color3B kShareTitleColour{0, 255, 246};
constexpr int kHighestCountryIcon = 2;
constexpr int kLanguageIcons = 10;

enum class Look { AllianceNotice, WorldNotice, Invitation, Own, BattleShare, Other };

// The order decides. A notice written by the player is still a notice, and the player's own battle
// share is a BattleShare, not Own. That is why the background and the menu button ask isOwn
// separately.
Look lookOf(const ChatEntry& entry) {
    if (entry.allianceKind == AllianceChatKind::Notice)
        return Look::AllianceNotice;
    if (entry.worldKind == WorldChatKind::Notice)
        return Look::WorldNotice;
    if (entry.worldKind == WorldChatKind::Invitation)
        return Look::Invitation;
    // In the world chat this kind isn't read as a share; such an entry falls through to Own or
    // Other.
    if (entry.allianceKind == AllianceChatKind::BattleShare && !entry.world)
        return Look::BattleShare;
    if (g_Country && entry.senderId == g_Country->id)
        return Look::Own;
    return Look::Other;
}

bool isOwn(const ChatEntry& entry) {
    return g_Country && entry.senderId == g_Country->id;
}

// Empty fields are kept, so that positions hold: "a||b" gives "a", "" and "b". An empty text gives
// one empty field.
std::vector<std::string> fieldsOf(std::string_view text) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t bar = text.find('|', start);
        // For the last field bar is npos, and npos - start is still at least what remains, so
        // substr takes the rest.
        fields.emplace_back(text.substr(start, bar - start));
        if (bar == std::string_view::npos)
            return fields;
        start = bar + 1;
    }
}

// The whole text must be a number: "12" is taken, while "", " 12", "12x" and a value too large for
// 64 bits give none.
std::optional<std::int64_t> numberOf(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// The scale is left alone when there is no icon, so the caller sets it beforehand.
Sprite* iconOf(const ChatEntry& entry, float& scale) {
    const Look look = lookOf(entry);
    if (look == Look::WorldNotice)
        return nullptr;
    if (look == Look::AllianceNotice || look == Look::Invitation) {
        scale = 1;
        return Sprite::fromFrame("ui_chatting_mark_alliance.png");
    }
    const int language = entry.getDecodedLangType();
    // Language 3 gives icon_lang_3.png at half size; from 10 up the sender's country icon is used
    // instead.
    if (entry.world && language < kLanguageIcons) {
        scale = 0.5f;
        return Sprite::fromFrame(formatText("icon_lang_%d.png", language), IfMissing::StayQuiet);
    }
    scale = 0.25f;
    return Sprite::fromFrame(getCountryTypeIconResourceName(std::min(entry.senderCountryType, kHighestCountryIcon)),
                             IfMissing::StayQuiet);
}

} // namespace

UI_ChatUnit* UI_ChatUnit::allocUI_ChatUnit(const OM_Chat& chat, UI_Chat* panel, bool manager) {
    return makeInit(&UI_ChatUnit::initUI_ChatUnit, chat, panel, manager);
}

// Splits a battle share's message at the bars: report id, key, mail type, then details whose
// meaning depends on the type. "77|5|8|2|3" is report 77 with key "5" and mail type 8, and fields
// 3 and 4, here 2 and 3, go into the detail line. The texts are looked up on each call, so a
// second call after a language change gives the new ones.
std::optional<UI_ChatUnit::Share> UI_ChatUnit::readShare(const ChatEntry& entry) {
    const std::vector<std::string> fields = fieldsOf(entry.message);
    if (setting(Setting::BattleShare) < 1 || entry.message.empty() || fields.size() < 4)
        return std::nullopt;
    const auto report = numberOf(fields[0]);
    const auto key = numberOf(fields[1]);
    const auto mailType = numberOf(fields[2]);
    // A report id of -1, a key below 1 or a field that isn't a number makes the whole message
    // unreadable as a share.
    if (!report || *report == -1 || !key || *key < 1 || !mailType)
        return std::nullopt;
    const auto field = [&](std::size_t index) -> const std::string* {
        return index < fields.size() ? &fields[index] : nullptr;
    };
    // A detail that is absent or not a number counts as 0 and doesn't reject the share.
    const auto number = [&](std::size_t index) { return field(index) ? numberOf(*field(index)).value_or(0) : 0; };

    // The key was parsed just for the check above; it is passed on as the text that came.
    Share share{.mailType = static_cast<int>(*mailType), .reportId = *report, .reportKey = fields[1]};
    switch (share.mailType) {
    case 5:
    case 6:
    case 11:
    case 12: {
        share.title = getStringForIPhone_DBFirst("tST_20151002_005");
        if (!field(3) || !field(5))
            break;
        // A level of "-1" picks the text without a level; any other value goes into the text that
        // has one.
        const bool noLevel = field(4) && *field(4) == "-1";
        if (noLevel) {
            share.detail = formatText(getStringForIPhone_DBFirst("tST_20151002_006-1"), *field(3), number(5));
        } else if (field(4)) {
            share.detail = formatText(getStringForIPhone_DBFirst("tST_20151002_006"), *field(3),
                                      static_cast<int>(number(4)), static_cast<int>(number(5)));
        }
        // An empty detail counts as none, so that no empty label is built for it.
        if (share.detail && share.detail->empty())
            share.detail.reset();
        break;
    }
    case 7:
    case 8:
        share.title = getStringForIPhone_DBFirst("tST_20151002_004");
        // Without these fields or the table the share still holds, with a title and no detail.
        if (field(3) && field(4) && g_BaseTable)
            share.detail =
                formatText("%s, %s", g_BaseTable->getDungeonTypeText(static_cast<int>(number(3))),
                           formatText(getStringForIPhone("tFormatReportDungeonLayer"), static_cast<int>(number(4))));
        break;
    case 9:
    case 10:
        share.title = getStringForIPhone_DBFirst("tST_20151002_002");
        if (field(3) && field(4) && g_BaseTable)
            share.detail = formatText(
                "%s, Wave %d", g_BaseTable->getCityTypeText(IdOf<CityType>(static_cast<int>(number(3))), TextCol::Name),
                static_cast<int>(number(4)));
        break;
    case 16:
        share.title = getStringForIPhone_DBFirst("tST_20151002_003");
        if (field(3) && field(4) && g_BaseTable)
            share.detail = formatText("%s, Wave %d", g_BaseTable->getC6DungeonTypeText(static_cast<int>(number(3))),
                                      static_cast<int>(number(4)));
        break;
    // A mail type not listed above gives no share, and the row is then marked as not shown.
    default: return std::nullopt;
    }
    return share;
}

void UI_ChatUnit::initUI_ChatUnit(const OM_Chat& chat, UI_Chat* panel, bool manager) {
    entry_ = ChatEntry::of(chat);
    panel_ = panel;
    chatId_ = chat.id;
    const Look look = lookOf(entry_);
    const bool notice = look == Look::AllianceNotice || look == Look::WorldNotice;
    Node* content = makeNode();

    // The bottom edge: a divider under every entry but a notice.
    float divider = 0;
    // For a notice this stays 0, so its background reaches down to the row's bottom edge.
    if (!notice)
        divider = heightOf(UI_Chat::addChatHorizonDivider(kWidth, this, kAnchorBottom, {kWidth / 2, 0}));
    float y = divider + kMargin;

    float iconScale = 1;
    Sprite* icon = iconOf(entry_, iconScale);
    // Without an icon the slot still has the height of a text line, because the header line is
    // centred on it.
    const Size iconSlot =
        icon ? Size{widthOf(icon) * iconScale + 4, heightOf(icon) * iconScale} : Size{8, float(g_nFontHeight_18)};
    // The body starts at the middle of the icon slot: an icon 40 wide at half scale makes a slot
    // of 24, so the text begins at 8 + 12 = 20.
    const float bodyX = kMargin + iconSlot.width / 2;

    if (look == Look::BattleShare) {
        share_ = readShare(entry_);
        if (!share_) {
            // The row is still built to the end and gets a valid size; the flag alone marks it.
            shown_ = false;
        } else {
            replayButton_ = UI_Common::addNewButton(
                this, "tButtonTextReplay", ButtonLook::Small, kButtonWidth, {this, &UI_ChatUnit::selectorReplay},
                kAnchorBottomRight, {kRightEdge, y}, {.fontSize = 16, .priority = TouchPriority::Overlay});
            // The detail goes in first and so lies below the line that holds the header and, to
            // its right, the title.
            if (share_->detail) {
                shareDetailLabel_ =
                    UI_Common::addLabel(content, *share_->detail, kAnchorBottomLeft, {bodyX, y}, {.size = kNameSize});
                y += heightOf(shareDetailLabel_.get());
            }
            const std::string header = getStringForIPhone_DBFirst("tST_20151002_001");
            float x = bodyX;
            float lineHeight = 0;
            if (!header.empty()) {
                shareHeaderLabel_ = UI_Common::addLabel(content, header, kAnchorBottomLeft, {x, y},
                                                        {.size = kNameSize, .colour = kShareHeaderColour});
                // x moves just when there is a header, so a title without one starts at the body's
                // left edge.
                x += widthOf(shareHeaderLabel_.get()) + kMargin;
                lineHeight = heightOf(shareHeaderLabel_.get());
            }
            if (!share_->title.empty()) {
                shareTitleLabel_ = UI_Common::addLabel(content, share_->title, kAnchorBottomLeft, {x, y},
                                                       {.size = kNameSize, .colour = kShareTitleColour});
                lineHeight = heightOf(shareTitleLabel_.get());
            }
            y += lineHeight > 0 ? lineHeight : (shareDetailLabel_ ? heightOf(shareDetailLabel_.get()) : 0);
            // The name line has to clear the replay button. With a divider of 2 and a button 40
            // high it starts no lower than 2 + 8 + 40 = 50, even if two text lines of 18 end at
            // 46.
            y = std::max(y, divider + kMargin + heightOf(replayButton_.get()));
        }
    } else {
        // An invitation's text is 842 - 144 = 698 wide, which leaves the join button its column.
        const float width = look == Look::Invitation ? kMessageWidth - kInvitationNarrower : kMessageWidth;
        LabelOptions options{.size = kMessageSize, .colour = UI_Chat::getChatMsgColor(entry_), .width = width};
        // A world notice gets a fixed height of two text lines, however long its message is.
        if (look == Look::WorldNotice)
            options.height = 2.0f * g_nFontHeight_14;
        messageLabel_ = UI_Common::addLabel(content, entry_.message, kAnchorBottomLeft, {bodyX, y}, options);
        y += heightOf(messageLabel_.get());
    }

    // The header line: the icon and the sender's name.
    const float middle = y + iconSlot.height / 2;
    if (icon) {
        icon->setScale(iconScale);
        place(content, icon, kAnchorBottomLeft, {kMargin, y});
    }
    // Marks where the next item on the header line goes: first the name, then the menu button
    // after it. An empty name leaves it at the icon's edge.
    float nameEnd = kMargin + iconSlot.width;
    if (!entry_.senderName.empty()) {
        auto* name = UI_Common::addLabel(content, entry_.senderName, kAnchorLeft, {nameEnd, middle},
                                         {.size = kNameSize, .colour = kNameColour});
        nameEnd += widthOf(name);
    }

    // An invitation has the join button where other rows have their time.
    if (look == Look::Invitation) {
        joinButton_ = UI_Common::addNewButton(this, "tButtonTextGuildJoin", ButtonLook::Small, kButtonWidth,
                                              {this, &UI_ChatUnit::selectorJoin}, kAnchorTopRight,
                                              {kRightEdge, middle + g_nFontHeight_16 / 2.0f + kMargin},
                                              {.fontSize = 16, .priority = TouchPriority::Overlay});
        // Disabled if the player is already in an alliance, or if the entry names none, which is
        // -1.
        joinButton_->setEnabled(!(g_Country && g_Country->hasAlliance()) && entry_.allianceId != -1);
    } else {
        timeText_ = timeText();
        ExLabelTTF* time =
            UI_Common::addLabel(content, timeText_, kAnchorTopRight,
                                {notice ? kNoticeTimeRight : kRightEdge, middle + g_nFontHeight_18 / 2.0f + kMargin},
                                {.size = kMessageSize, .colour = kTimeColour});
        // The callback captures the sending time and not the row, so it needs nothing of the row
        // when it runs.
        AgoLabel::keepTelling(time, [sent = entry_.time] {
            return formatText(getStringForIPhone("tStringFormat_MailReceivedDate"), getRemainDateString(sent, true));
        });
        timeLabel_ = time;
    }

    const float top = std::max(middle + iconSlot.height / 2 + kMargin, kShortestRowLines * g_nFontHeight_16);
    // The join button hangs down from the header line, but its top can rise above the icon. With
    // middle at 60 and a font height of 16 its top is at 76, so the row must be at least 84 high.
    const float rowHeight = std::max(top, joinButton_ ? topOf(joinButton_.get()) + kMargin : 0.0f);

    // The background of the look, behind everything, above the divider.
    const char* background = look == Look::AllianceNotice || look == Look::WorldNotice ? "ui_chatting_alliance_notice"
                             : look == Look::Invitation                                ? "ui_chatting_alliance_invite"
                             : isOwn(entry_)                                           ? "ui_chatting_alliance_me"
                                                                                       : nullptr;
    // The background covers the row from the divider up, so it can't be sized before the row
    // height is known.
    if (background) {
        auto* pane = make<ExNode_ForClip>();
        UI_Common::addVerticalStretchingBox(pane, background, rowHeight - divider);
        place(this, pane, kAnchorBottom, {kWidth / 2, divider}, -1);
        // The backgrounds of invitations and of the player's own rows are made translucent; those
        // of notices are not.
        if (look == Look::Invitation || isOwn(entry_))
            pane->setOpacity(kPaneOpacity);
    }

    // The menu buttons beside the name.
    if (look == Look::AllianceNotice) {
        noticeMenuButton_ =
            UI_Common::addButton(content, "ui_chatting_notice", {this, &UI_ChatUnit::selectorShowNoticeMenu},
                                 kAnchorLeft, {nameEnd, middle}, {.priority = TouchPriority::Overlay});
        // The button is built for everyone and merely hidden from those who aren't managers, so
        // refreshNoticeMenuBtn can switch it later without rebuilding the row.
        noticeMenuButton_->setVisible(manager);
    } else if ((look == Look::Other || (look == Look::BattleShare && !isOwn(entry_))) && !entry_.senderName.empty()) {
        // The player's own rows, world notices, invitations and rows without a sender's name get
        // no such button.
        chatMenuButton_ =
            UI_Common::addButton(content, "ui_chatting_userinfo", {this, &UI_ChatUnit::selectorShowChatMenu},
                                 kAnchorLeft, {nameEnd, middle}, {.priority = TouchPriority::Overlay});
    }

    // The content has the row's size and the same lower left corner. Positions in it therefore
    // equal positions in the row, which lets the layout compare labels in the content with buttons
    // placed on the row itself.
    content->setContentSize({kWidth, rowHeight});
    place(this, content, kAnchorBottom, {kWidth / 2, 0}, 1);
    setContentSize({kWidth, rowHeight});
}

std::string UI_ChatUnit::timeText() const {
    return formatText(getStringForIPhone("tStringFormat_MailReceivedDate"), getRemainDateString(entry_.time, true));
}

void UI_ChatUnit::resetTimeString() {
    std::string text = timeText();
    // The label is touched only when the wording has changed since the text last kept here.
    if (text == timeText_)
        return;
    timeText_ = std::move(text);
    if (timeLabel_)
        timeLabel_->setText(timeText_);
}

void UI_ChatUnit::resetChatMessage() {
    // A battle share has no message label; its labels are set by refreshLanguageShareBattleText
    // instead.
    if (lookOf(entry_) != Look::BattleShare && messageLabel_ && messageLabel_->text() != entry_.message)
        messageLabel_->setText(entry_.message);
}

void UI_ChatUnit::refreshNoticeMenuBtn(bool show) {
    if (noticeMenuButton_)
        noticeMenuButton_->setVisible(show);
}

void UI_ChatUnit::refreshLanguage() {
    // Passing the present size keeps the button as large as it was laid out, whatever the length
    // of the new text.
    if (joinButton_)
        joinButton_->setButtonText(getStringForIPhone("tButtonTextGuildJoin"), 16, joinButton_->contentSize());
    if (replayButton_) {
        replayButton_->setButtonText(getStringForIPhone("tButtonTextReplay"), 16, replayButton_->contentSize());
        refreshLanguageShareBattleText();
    }
}

void UI_ChatUnit::refreshLanguageShareBattleText() {
    // The message is read again to get its texts in the current language. share_ stays as it is,
    // because the replay needs just its numbers and key.
    const std::optional<Share> share = readShare(entry_);
    if (!share)
        return;
    // Only labels that were built are changed; none are added and the row keeps its height.
    if (shareDetailLabel_ && share->detail)
        shareDetailLabel_->setText(*share->detail);
    const std::string header = getStringForIPhone_DBFirst("tST_20151002_001");
    if (shareHeaderLabel_ && !header.empty())
        shareHeaderLabel_->setText(header);
    if (shareTitleLabel_ && !share->title.empty()) {
        shareTitleLabel_->setText(share->title);
        // The header's width may have changed with the language, so the title moves along: a
        // header ending at 120 puts it at 128.
        if (shareHeaderLabel_)
            shareTitleLabel_->setPosition({rightOf(shareHeaderLabel_.get()) + kMargin, shareTitleLabel_->position().y});
    }
}

float UI_ChatUnit::getPosY() const {
    // The row's vertical middle in world coordinates, so it holds wherever the list is scrolled.
    return toWorld({0, heightOf(this) / 2}).y;
}

float UI_ChatUnit::getChatMenuPosX() const {
    const UI_Button* button = chatMenuButton_.get();
    // The button is anchored at its left, so position plus width is its right edge: at 200 and 40
    // wide, the menu goes to 264. A row without the button gives 0.
    return button ? button->position().x + widthOf(button) + kMenuGap : 0;
}

float UI_ChatUnit::getNoticeMenuPosX() const {
    const UI_Button* button = noticeMenuButton_.get();
    return button ? button->position().x + widthOf(button) + kMenuGap : 0;
}

// The menu opens on the panel's next step, outside this button's touch.
void UI_ChatUnit::selectorShowChatMenu() {
    // The row is captured weakly, because the list may drop it before the action runs. The panel
    // can be a plain pointer, since the action runs on the panel itself.
    if (UI_Chat* panel = panel_.get())
        panel->runAction(call(panel, [panel, row = Weak<UI_ChatUnit>(this)] {
            if (row)
                panel->selectorShowChatMenu(row.get());
        }));
}

void UI_ChatUnit::selectorShowNoticeMenu() {
    if (UI_Chat* panel = panel_.get())
        panel->runAction(call(panel, [panel, row = Weak<UI_ChatUnit>(this)] {
            if (row)
                panel->selectorShowNoticeMenu(row.get());
        }));
}

void UI_ChatUnit::selectorReplay() {
    // Without a share there is no mail type, report id or key to hand over.
    if (!share_)
        return;
    // The sharer's name and id are stored before the panel is asked to leave for the replay, so
    // they are already set when it starts.
    g_strSharerName = entry_.senderName;
    g_nSharerCountryID = entry_.senderId;
    callIf(panel_, &UI_Chat::hideNGotoReplay, entry_, share_->mailType, share_->reportId, share_->reportKey);
}

void UI_ChatUnit::selectorJoin() {
    // An invitation to the alliance the player is already in does nothing. The button's state was
    // set when the row was built, and the player may have joined since.
    if (g_Country && entry_.allianceId == g_Country->allianceId)
        return;
    // Both answers close the alert; only yes also sends the application.
    showAlert(formatText(getStringForIPhone_DBFirst("tConfirmMsg_GuildJoinForWorldChat"), entry_.senderName),
              AlertButtons::yesNo({this, &UI_ChatUnit::sendGuildJoinMessage},
                                  {this, &UI_ChatUnit::hideAlertForGuildJoinConfirm}));
}

void UI_ChatUnit::hideAlertForGuildJoinConfirm() {
    hideAlert();
}

void UI_ChatUnit::sendGuildJoinMessage() {
    // The alert closes first, so it goes away even when there is no country and nothing is sent.
    hideAlert();
    if (!g_Country)
        return;
    // The application carries the player's country id and then the id of the alliance that sent
    // the invitation.
    send("guild.apply", MsgFlags::Busy, {Long(g_Country->id), Long(entry_.allianceId)});
}
