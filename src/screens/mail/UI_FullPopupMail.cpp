/*
 * Builds the mail box popup and keeps its folder tabs, kind tabs, lists and check boxes in step
 * with the country's mail box. Opening the popup or tapping another folder goes through
 * resetMenuSetting, which marks the folder and sends the request; the rows are built later, when
 * refresh is called for a folder. From there setPage makes one list per sub-filter and switchTab
 * shows one of them. folder_ and subFilter_ hold the current selection and are mirrored in slots,
 * so the next opening starts from them. The action buttons gather the checked rows from rows_ and
 * send their ids in one message.
 */
#include "screens/mail/UI_FullPopupMail.h"

#include "core/Assert.h"
#include "core/MsgFlags.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "model/OM_Country.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/FullPopupKind.h"
#include "scene/Requests.h"
#include "screens/mail/MailDoor.h"
#include "screens/mail/UI_CheckBoxUnitForMailBox.h"
#include "screens/options/OptionMode.h"
#include "screens/options/OptionsDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/layers/UI_CommonExLayer.h"
#include "widgets/layout/Layout.h"
#include "widgets/layout/RowStack.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"
#include "widgets/tabs/UI_ToggleMenu.h"

#include "wire/SFSArray.h"
#include <algorithm>

namespace {

using Popup = UI_FullPopupMail;

// The folder numbers are more than labels: they index the arrays, are added to TSlot::MailPage and
// Setting::MailListSize0, and go out in the messages. Renumbering them would shift all of these
// together.
constexpr int kReports = 0;
constexpr int kLetters = 1;
constexpr int kArchive = 2;
constexpr float kStripRoom = 60;
constexpr float kBarHeight = 60;
constexpr float kBarButtons = 3; // delete, read and archive share the bar beside the check box
constexpr float kButtonWidth = 250;
constexpr float kInset = 8;
constexpr float kTabGap = 6;
constexpr int kNoRowChecked = 48;
constexpr int kArchiveFull = 50;
constexpr Color4B kBarColour{0, 0, 0, 100};
constexpr Color3B kEmptyColour{201, 201, 201};

// The table has to be held before its setting is read, so without the table the answer is no third
// tab.
bool hasThirdLetterTab() {
    return baseTable().holds(Table::BaseSetting) && setting(Setting::ThirdMailTab) >= 1;
}

bool isOneOf(int type, std::initializer_list<int> types) {
    return std::ranges::find(types, type) != types.end();
}

// The selection that a slot keeps, as the folder can show it.
int storedSubFilter(int folder) {
    // The cast to unsigned lets one std::min handle both ends: a stored -1 becomes a huge number
    // and ends up as the last sub-filter, 4 for reports, instead of a negative index.
    const auto stored = static_cast<unsigned>(getTSlotValue(TSlot::MailPage + folder));
    switch (folder) {
    case kReports: return static_cast<int>(std::min(stored, 4u));
    // Without the third letter tab a stored third selection would show an empty list: it falls back to the second.
    case kLetters: return static_cast<int>(std::min(stored, hasThirdLetterTab() ? 2u : 1u));
    default: return stored == 0 ? 0 : 1;
    }
}

// Null before there is a country or when it has no mail box, so callers test the result.
OM_MailBox* mailBox() {
    return g_Country ? g_Country->mailBox.get() : nullptr;
}

} // namespace

Popup* UI_FullPopupMail::allocUI_FullPopupMail(MenuHandler close) {
    return makeInit(&UI_FullPopupMail::initUI_FullPopupMail, std::move(close));
}

// This mapping decides which list a mail appears in, which unread counter it raises and which
// mails the detail popup pages through. Within a folder no type belongs to two sub-filters. For
// example type 13 is listed by reports sub-filter 1, and in the archive by sub-filter 0.
bool UI_FullPopupMail::checkMailType(const OM_Mail* mail, int folder, int subFilter) {
    if (!mail)
        return false;
    const int type = static_cast<int>(mail->type);
    switch (folder) {
    case kReports:
        switch (subFilter) {
        case 0: return isOneOf(type, {11, 12, 14, 15});
        case 1: return isOneOf(type, {5, 6, 13});
        case 2: return isOneOf(type, {7, 8});
        case 3: return isOneOf(type, {9, 10});
        case 4: return type == 16;
        default: return false;
        }
    case kLetters:
        switch (subFilter) {
        case 0: return type == 0;
        case 1:
            // Types 3 and 4 join the second letter tab while the third one is switched off, so
            // they stay reachable. If the BaseSetting table is not held, neither letter tab takes
            // them.
            return isOneOf(type, {1, 2}) ||
                   (!hasThirdLetterTab() && baseTable().holds(Table::BaseSetting) && isOneOf(type, {3, 4}));
        case 2: return hasThirdLetterTab() && isOneOf(type, {3, 4});
        default: return false;
        }
    case kArchive:
        switch (subFilter) {
        case 0: return type >= 5 && type <= 16;
        case 1: return type >= 0 && type <= 4;
        default: return false;
        }
    default: return false;
    }
}

// The number of labels, lists and badges follows from this count, so a new sub-filter needs a
// change here, in checkMailType, in kLabels and, beyond five, in kMostSubFilters.
int UI_FullPopupMail::subFilterCount(int folder) {
    switch (folder) {
    case kReports: return 5;
    case kLetters: return hasThirdLetterTab() ? 3 : 2;
    case kArchive: return 2;
    default: return 0;
    }
}

std::vector<std::string> UI_FullPopupMail::setTabContent(int folder) {
    static constexpr std::array<std::array<std::string_view, kMostSubFilters>, kFolders> kLabels{{
        {"tST_20151006_001", "tST_20151006_002", "tST_20151006_003", "tST_20151006_004", "tST_20151006_005"},
        {"tST_20151006_006", "tST_20151006_007", "tST_20151006_008"},
        {"tST_20151006_009", "tST_20151006_010"},
    }};
    std::vector<std::string> labels;
    // The range is tested before kLabels is indexed; a folder outside 0 to 2 gives no labels.
    if (folder < 0 || folder >= kFolders)
        return labels;
    // Stopping at subFilterCount leaves out the third letter label when that tab is off, and never
    // reaches the empty places of the shorter rows.
    for (int subFilter = 0; subFilter < subFilterCount(folder); ++subFilter)
        labels.push_back(getStringForIPhone_DBFirst(kLabels[folder][subFilter]));
    return labels;
}

void UI_FullPopupMail::initUI_FullPopupMail(MenuHandler close) {
    initUI_FullPopup("", std::move(close));
    if (!expect(frameNode() != nullptr))
        return;

    folderTabs_ = UI_ToggleMenu::allocUI_ToggleMenu(
        {{getStringForIPhone("tTabTitleMailReport"), {this, &Popup::selectorGotoMailReport}},
         {getStringForIPhone("tTabTitleLetters"), {this, &Popup::selectorGotoLetter}},
         {getStringForIPhone("tTabTitleMyMail"), {this, &Popup::selectorGotoArchive}}});
    placeInside(titleBar(), folderTabs_.get(), kAnchorCentre, {}, 1);

    // No folder is current yet. resetMenuSetting returns early when asked for the folder already
    // shown, so starting from 0 with a stored 0 would leave the popup without strips and without a
    // request.
    folder_ = -1;
    // The slot may hold a number that is no folder; clamping keeps it usable as an index.
    const int shown = std::clamp(getTSlotValue(TSlot::MailFolder), 0, kFolders - 1);
    // The strips, the Write button and the action bar must exist before resetMenuSetting shows or
    // hides them.
    initPage();
    resetMenuSetting(shown);
}

void UI_FullPopupMail::initPage() {
    for (int folder = 0; folder < kFolders; ++folder) {
        unread_[folder] = {};
        subFilter_[folder] = storedSubFilter(folder);
    }

    UI_FullPopupTitleBar* bar = titleBar();
    composeButton_ =
        UI_Common::addButtonForMainMenu(bar, "ui_2Dpop_topBtn_write", {this, &Popup::selectorGotoComposeMail},
                                        kAnchorTopRight, bar->nextButtonCorner());
    bar->addTitleBarContentWidth(widthOf(composeButton_));
    UI_Button* options =
        UI_Common::addButtonForMainMenu(bar, "ui_2Dpop_topBtn_options", {this, &Popup::selectorOption}, kAnchorTopLeft,
                                        {bar->getButtonX_LeftAlign(), bar->getButtonTY()});
    // On a narrow screen the folder tabs leave the middle as far as the Options button allows, to clear Write.
    if (folderTabs_ && composeButton_ && options) {
        // Both values are distances in the title bar. With the tabs ending at 700 and Write
        // starting at 690, the overlap is 700 + 6 - 690 = 16, and the tabs move 16 to the left. If
        // only 10 are free beside Options they move 10, and a negative room counts as 0 so that
        // they never move right.
        const float overlap = rightOf(folderTabs_) + kTabGap - leftOf(composeButton_);
        const float room = leftOf(folderTabs_) - kTabGap - rightOf(options);
        if (overlap > 0)
            folderTabs_->setPositionX(folderTabs_->position().x - std::min(overlap, std::max(room, 0.0f)));
    }

    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    listBackground_ = placeInside(frameNode(), background, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    // The lists and the action bar are children of the popup, not of the background, so the
    // background's corner is converted to the popup's coordinates. Only the height loses
    // kStripRoom, which keeps the top of the background free for the tab strip.
    const Point origin = toLocal(background->toWorld({}));
    listArea_ = {origin.x, origin.y, widthOf(background), heightOf(background) - kStripRoom};

    emptyLabel_ = UI_Common::addLabel(background, getStringForIPhone("tWarningMsg_NoMail"), kAnchorCentre,
                                      background->contentSize().centre(), {.size = 24, .colour = kEmptyColour});
    emptyLabel_->setVisible(false);

    // Folder -1 matches neither branch, so this call just builds the bar. It needs listArea_,
    // hence its place after the area is worked out.
    addSelectedButtons(-1);

    // A strip is made for each folder at once and hidden; resetMenuSetting then shows the one that
    // belongs to the chosen folder.
    for (int folder = 0; folder < kFolders; ++folder) {
        UI_FullPopupTabBG* strip = UI_FullPopupTabBG::allocUI_FullPopupTabBG(
            setTabContent(folder), static_cast<int>(widthOf(background) - kInset), 22, {this, &Popup::selectorTab});
        placeInside(background, strip, kAnchorTop, {}, 1);
        strip->setSelectedEffect(subFilter_[folder]);
        strip->setVisible(false);
        strips_[folder] = strip;
    }
}

void UI_FullPopupMail::addSelectedButtons(int folder) {
    // The bar and its buttons are built on the first call; later calls adjust which buttons show
    // and make the bar visible again after setEmptyPage has hidden it.
    if (!actionBar_) {
        UI_CommonExLayer* bar = UI_CommonExLayer::allocUI_CommonExLayer(TouchPriority::Overlay, kBarColour);
        bar->setContentSize({listArea_.width, kBarHeight});
        place(this, bar, kAnchorTopLeft, {listArea_.x, listArea_.y + listArea_.height}, 2);
        actionBar_ = bar;

        checkAllButton_ =
            UI_Common::addButton(bar, "ui_Mail_list_checkbox", {this, &Popup::selectorCheckboxAll}, kAnchorLeft,
                                 {kInset, kBarHeight / 2}, {.priority = TouchPriority::Overlay});
        const float left = rightOf(checkAllButton_);
        // The width right of the check box is split in three. With an area of 900 and the check
        // box ending at 60, a share is 280, the buttons are 250 wide and their centres lie at 200,
        // 480 and 760. In an area of 600 a share is 180 and the width drops to 172.
        const float share = (listArea_.width - left) / kBarButtons;
        const auto button = [&](std::string_view key, void (Popup::*handler)(), int slot) {
            return UI_Common::addNewButton(bar, key, ButtonLook::Small, std::min(kButtonWidth, share - kInset),
                                           {this, handler}, kAnchorCentre,
                                           {left + share * (static_cast<float>(slot) + 0.5f), kBarHeight / 2},
                                           {.fontSize = 20, .priority = TouchPriority::Overlay});
        };
        deleteButton_ = button("tButtonTextMailDelete", &Popup::selectorDelete, 0);
        readButton_ = button("tButtonTextMailRead", &Popup::selectorRead, 1);
        archiveButton_ = button("tButtonTextMailAchieve", &Popup::selectorAchieve, 2);
    }
    if (folder == kReports || folder == kLetters) {
        callIf(deleteButton_, &Node::setVisible, true);
        callIf(readButton_, &Node::setVisible, true);
        callIf(archiveButton_, &Node::setVisible, true);
    } else if (folder == kArchive) {
        callIf(deleteButton_, &Node::setVisible, true);
        callIf(readButton_, &Node::setVisible, true);
        // Mail in the archive cannot be archived again. The other two buttons keep their places.
        callIf(archiveButton_, &Node::setVisible, false);
    }
    actionBar_->setVisible(true);
}

// Changes the tabs, strips and buttons at once, while the lists on screen stay as they are until
// refresh rebuilds them. Choosing the current folder again sends nothing.
void UI_FullPopupMail::resetMenuSetting(int folder) {
    if (folder == folder_)
        return;
    folder_ = folder;
    addSelectedButtons(folder);
    callIf(folderTabs_, &UI_ToggleMenu::setSectedMenu, folder);
    if (g_Country) {
        const std::array counts{g_Country->getNewMail(0), g_Country->getNewMail(1), g_Country->getNewMail(2)};
        callIf(folderTabs_, &UI_ToggleMenu::setBadgeNumbersForMenu3, std::span<const int>(counts));
    }
    callIf(composeButton_, &Node::setVisible, folder == kLetters);
    for (int each = 0; each < kFolders; ++each)
        callIf(strips_[each], &Node::setVisible, each == folder);
    requestMailList(folder);
}

void UI_FullPopupMail::requestMailList(int folder) {
    requestCityInfoRefresh();
    // The list size settings lie one after another by folder, so the folder number picks its own.
    // The messages for checked rows begin with the same three values.
    sendForCountry("mail.list", MsgFlags::Busy, {Int(folder), Int(setting(Setting::MailListSize0 + folder)), Int(1)});
}

void UI_FullPopupMail::refresh(int folder) {
    // The folder comes back from the server: one that does not exist names no list.
    if (folder < 0 || folder >= kFolders)
        return;
    if (const OM_MailBox* box = mailBox()) {
        // Unread mail is counted afresh for all the folders, whichever one was answered. The inner
        // loop may run over all five sub-filters, since those a folder lacks match nothing and
        // stay at 0.
        for (int each = 0; each < kFolders; ++each) {
            unread_[each] = {};
            const OM_MailHeader* mails = box->getMailHeader(each);
            if (!mails)
                continue;
            for (const OM_Mail& mail : *mails)
                for (int subFilter = 0; subFilter < kMostSubFilters; ++subFilter)
                    if (mail.unread && checkMailType(&mail, each, subFilter))
                        ++unread_[each][subFilter];
        }
        // setPage comes before the test for an empty folder because it makes the action bar
        // visible; the other way round, setEmptyPage would be undone.
        setPage(folder);
        if (box->getMailTotalCount(folder) < 1)
            setEmptyPage();
        else
            showEmptyTabNote();
        refreshTab();
    }
    // Stores the folder the player is in, which need not be the one passed to refresh.
    setTSlotValue(TSlot::MailFolder, folder_);
}

void UI_FullPopupMail::setPage(int folder) {
    addSelectedButtons(folder);
    checkAll_ = 0;
    callIf(checkAllButton_, &UI_Button::setUnslected);
    // The row slots are emptied before the old lists are taken down, so that no action can pick up
    // a row of the previous page.
    rows_ = {};

    const OM_MailHeader* mails = mailBox() ? mailBox()->getMailHeader(folder) : nullptr;
    std::vector<OM_Mail*> walk;
    if (mails)
        for (OM_Mail& mail : *mails)
            walk.push_back(&mail);
    // Walking from the last mail means that when a folder holds more matching mails than there are
    // slots, the ones at the front of the folder's list are left out.
    std::ranges::reverse(walk);

    std::size_t used = 0;
    const Rect view{listArea_.x, listArea_.y, listArea_.width, listArea_.height - kBarHeight};
    // The sub-filters share the 100 places of rows_ and are served in order. If the first one uses
    // 70, at most 30 mails remain for all the others.
    for (int subFilter = 0; subFilter < subFilterCount(folder); ++subFilter) {
        auto& list = lists_[folder][subFilter];
        if (list)
            list->removeFromParent();

        std::vector<OM_Mail*> shown;
        for (OM_Mail* mail : walk)
            if (used + shown.size() < rows_.size() && checkMailType(mail, folder, subFilter))
                shown.push_back(mail);
        // The mails were gathered from the back, so they are turned round again to stand in the
        // folder's own order.
        std::ranges::reverse(shown);

        RowStack* stack = RowStack::create(listArea_.width);
        std::vector<UI_CheckBoxUnitForMailBox*> made;
        made.reserve(shown.size());
        for (OM_Mail* mail : shown)
            made.push_back(stack->addCentred(UI_CheckBoxUnitForMailBox::allocUI_CheckBoxUnitForMailBox(
                mail, folder, listArea_.width, {this, &Popup::selectorCheckBox}, mail == shown.back())));
        // The slots are filled in walking order, from the last mail.
        for (auto row = made.rbegin(); row != made.rend(); ++row)
            rows_[used++] = *row;

        list = ExClippingScrollLayer::addList(this, stack, view);
        list->setZOrder(1);
        list->setVisible(true);
    }
    switchTab(static_cast<unsigned>(subFilter_[folder_ < 0 ? folder : folder_]));
}

void UI_FullPopupMail::switchTab(unsigned subFilter) {
    if (folder_ < 0)
        return;
    // The choice is remembered per folder, so coming back to a folder brings back its tab.
    subFilter_[folder_] = static_cast<int>(subFilter);
    setTSlotValue(TSlot::MailPage + folder_, static_cast<int>(subFilter));
    for (int folder = 0; folder < kFolders; ++folder)
        for (int each = 0; each < kMostSubFilters; ++each)
            callIf(lists_[folder][each], &Node::setVisible,
                   folder == folder_ && static_cast<unsigned>(each) == subFilter);
    callIf(strips_[folder_], &UI_FullPopupTabBG::setSelectedEffect, static_cast<int>(subFilter));
    // getSelectedList looks at the rows of every tab, hidden ones included. Without clearing them
    // here, a row checked on the previous tab would be sent along with the next command.
    setAllChecks(0);
    showEmptyTabNote();
}

// A folder that holds mail, though none of the chosen tab's kind, says so on that tab as an empty folder does.
void UI_FullPopupMail::showEmptyTabNote() {
    const OM_MailBox* box = mailBox();
    // A folder without mail is left to setEmptyPage, which has its own handling of the label.
    if (!box || folder_ < 0 || box->getMailTotalCount(folder_) < 1)
        return;
    bool none = true;
    if (const OM_MailHeader* mails = box->getMailHeader(folder_))
        for (const OM_Mail& mail : *mails)
            none = none && !checkMailType(&mail, folder_, subFilter_[folder_]);
    callIf(emptyLabel_, &Node::setVisible, none);
}

// Sets the rows of all tabs, unlike selectorCheckboxAll, which keeps to the tab in view.
void UI_FullPopupMail::setAllChecks(int state) {
    for (auto& row : rows_)
        callIf(row, &UI_CheckBoxUnitForMailBox::setCheckBox, state);
    checkAll_ = state;
    if (state)
        callIf(checkAllButton_, &UI_Button::setSelected);
    else
        callIf(checkAllButton_, &UI_Button::setUnslected);
}

void UI_FullPopupMail::setEmptyPage() {
    callIf(emptyLabel_, &Node::setVisible, true);
    callIf(actionBar_, &Node::setVisible, false);
    for (auto& folder : lists_)
        for (auto& list : folder)
            callIf(list, &Node::setVisible, false);
}

void UI_FullPopupMail::refreshTab() {
    OM_MailBox* box = mailBox();
    if (!g_Country || !box)
        return;
    // The mail box takes over the country's new-mail counts just when they have changed, and the
    // badge outside the folders is redrawn only then.
    if (isChangeMailCount()) {
        for (int folder = 0; folder < kFolders; ++folder)
            box->setMailNewCount(folder, g_Country->getNewMail(folder));
        refreshNewMailBadge();
    }
    const std::array counts{g_Country->getNewMail(0), g_Country->getNewMail(1), g_Country->getNewMail(2)};
    callIf(folderTabs_, &UI_ToggleMenu::setBadgeNumbersForMenu3, std::span<const int>(counts));
    if (folder_ >= 0 && strips_[folder_])
        strips_[folder_]->setBadgeNumbers(
            std::span<const int>(unread_[folder_].data(), static_cast<std::size_t>(subFilterCount(folder_))));
}

// --- Checking and acting on the checked rows ---

std::optional<SFSArray> UI_FullPopupMail::getSelectedList() const {
    SFSArray ids;
    for (const auto& row : rows_)
        if (row && row->getCheckBox() == 1)
            ids.addLong(row->getUnitID());
    // An empty selection becomes nullopt, which lets sendForChecked tell the player instead of
    // sending a command without ids.
    if (ids.empty())
        return std::nullopt;
    return ids;
}

void UI_FullPopupMail::selectorTab(Node* sender) {
    const int tag = tagOf(sender);
    // Tapping the current tab makes no sound, but switchTab still runs and clears the checks.
    if (folder_ >= 0 && tag != subFilter_[folder_])
        callIf(g_audio, &TheAudioCode::startEffect_TabButton);
    switchTab(static_cast<unsigned>(tag));
}

void UI_FullPopupMail::selectorCheckBox(Node* sender) {
    auto* row = buttonInfoOf(sender).as<UI_CheckBoxUnitForMailBox>();
    if (!row)
        return;
    if (row->getCheckBox() == 1) {
        row->setCheckBox(0);
        // Once one row is unchecked, "check all" no longer holds, so its mark goes while the other
        // rows stay checked. Checking the rows one by one does not set the mark.
        if (checkAll_) {
            checkAll_ = 0;
            callIf(checkAllButton_, &UI_Button::setUnslected);
        }
    } else {
        row->setCheckBox(1);
    }
}

void UI_FullPopupMail::selectorCheckboxAll() {
    checkAll_ = checkAll_ ? 0 : 1;
    if (checkAll_)
        callIf(checkAllButton_, &UI_Button::setSelected);
    else
        callIf(checkAllButton_, &UI_Button::setUnslected);
    if (folder_ < 0)
        return;
    // Only rows of the tab in view follow the check box, because rows_ also holds those of the
    // hidden tabs.
    for (auto& row : rows_)
        if (row && checkMailType(row->getMail(), folder_, subFilter_[folder_]))
            row->setCheckBox(checkAll_);
}

void UI_FullPopupMail::sendForChecked(std::string_view command) {
    const std::optional<SFSArray> ids = getSelectedList();
    if (!ids) {
        showAlert(getErrorMsg(kNoRowChecked));
        return;
    }
    // Archiving is the one command that needs room at its destination. With a limit of 50, 48
    // mails archived and 3 rows checked, 2 < 3 brings up the alert and nothing is sent.
    if (command == "mail.save") {
        const int archived = mailBox() ? mailBox()->getMailTotalCount(kArchive) : 0;
        if (setting(Setting::MailListSize2) - archived < ids->size()) {
            showAlert(getErrorMsg(kArchiveFull));
            return;
        }
    }
    sendForCountry(command, MsgFlags::Busy,
                   {Int(folder_), Int(setting(Setting::MailListSize0 + folder_)), Int(1), Nested(*ids)});
}

void UI_FullPopupMail::selectorRead() {
    sendForChecked("mail.read");
}

void UI_FullPopupMail::selectorDelete() {
    sendForChecked("mail.delete");
}

void UI_FullPopupMail::selectorAchieve() {
    sendForChecked("mail.save");
}

void UI_FullPopupMail::selectorGotoComposeMail() {
    // The folder is copied before the popup is hidden, and no member is used after that, so the
    // rest does not depend on this object still being there.
    const int folder = folder_;
    hideFullPopupMail();
    setTSlotValue(TSlot::MailFolder, folder);
    setTSlotValue(TSlot::MailComposerOrigin, FullPopupKind::Mail);
    showFullPopupComposeMail("", -1);
}

void UI_FullPopupMail::selectorOption() {
    showFullPopupOption(OptionMode::FromMailBox);
}

void UI_FullPopupMail::moveClippingRect(Point offset) {
    // The hidden lists are moved too, so that their clipping is right when a tab brings them into
    // view.
    for (auto& folder : lists_)
        for (auto& list : folder)
            callIf(list, &ExClippingScrollLayer::moveClippingRect, offset);
}
