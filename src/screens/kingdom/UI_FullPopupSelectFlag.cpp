/*
 * Lets the player choose the flag of the kingdom or the two parts of an alliance's flag. The popup
 * joins a pane showing the choice to a grid of flags and passes messages between them: a tap in
 * the grid changes the pane's selected part, and a change of part moves the grid's cursor. Choices
 * stay local to the pane until Apply opens a confirmation, whose acceptance checks the jewels and
 * sends the request. The mode decides the number of parts, the texts and the price throughout.
 */
#include "screens/kingdom/UI_FullPopupSelectFlag.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/kingdom/KingdomDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/QuestColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>

namespace {

// The stored index of a flag that was never set; it is what makes a change the first one, and
// free.
constexpr int kNeverChosen = -2;
// Added to a flag's id to tag its picture in the grid, so flag 37 is found again under 4037.
constexpr int kPictureTag = 4000;
constexpr int kBoxTag = 3000;
constexpr float kPaneGap = 4;

// The id is padded to three digits: 7 gives "flag_007.png".
std::string flagPicture(int flagId) {
    return formatText("flag_%03d.png", flagId);
}

// Gives the alliance's details just when their id matches the kingdom's current alliance, so
// details of some other alliance are not taken for the player's own. The pointer is borrowed from
// the kingdom and should not be kept.
const OM_Alliance* ownAlliance() {
    const OM_Country* country = g_Country.get();
    if (!country || !country->hasAlliance() || !country->allianceDetail)
        return nullptr;
    return country->allianceDetail->id == country->allianceId ? country->allianceDetail.get() : nullptr;
}

// Any mode other than Alliance is treated as the kingdom's.
bool isAlliance(int mode) {
    return mode == static_cast<int>(FlagMode::Alliance);
}

} // namespace

// --- The popup ---

UI_FullPopupSelectFlag* UI_FullPopupSelectFlag::allocUI_FullPopupSelectFlag(MenuHandler back, int mode) {
    return makeInit(&UI_FullPopupSelectFlag::initUI_FullPopupSelectFlag, std::move(back), mode);
}

void UI_FullPopupSelectFlag::initUI_FullPopupSelectFlag(MenuHandler back, int mode) {
    mode_ = mode;
    const char* title = isAlliance(mode) ? "tTitleText_SelectAllianceFlag" : "tTitleText_SelectKingdomFlag";
    initUI_FullPopup(getStringForIPhone_DBFirst(title), std::move(back));
    UI_FullPopupFrame* frame = frameNode();
    if (!frame)
        return;

    // The pane is made first because its height sizes its own background, and that in turn fixes
    // where the list's background starts and how tall it is.
    auto* pane = UI_CurrentFlagInfo::allocUI_CurrentFlagInfo(this, mode);
    Node* paneBackground = makeNode();
    UI_Common::addFullPopupListBG(paneBackground, heightOf(pane));
    placeInside(frame, paneBackground, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    current_ = place(paneBackground, pane, kAnchorCentre, paneBackground->contentSize().centre(), 1);

    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight() - heightOf(paneBackground) - kPaneGap);
    listBackground_ =
        placeInside(frame, background, kAnchorTop, {0, -titleBarHeight() - heightOf(paneBackground) - kPaneGap});
    listSize_ = background->contentSize();
    setupPage();
    // This must follow setupPage: selecting a part moves the grid's cursor, and before that call
    // there is no grid.
    pane->resetSelectedSlot();
}

void UI_FullPopupSelectFlag::setupPage() {
    Node* background = listBackground_;
    // The grid is a child of the popup and not of the background, so the background's corner is
    // converted through world coordinates into the popup's own.
    list_ = place(this, UI_FlagList::allocUI_FlagList(listSize_, this), kAnchorBottomLeft,
                  toLocal(background->toWorld({})), 1);
}

void UI_FullPopupSelectFlag::refresh() {
    callIf(current_, &UI_CurrentFlagInfo::resetSelectedSlot);
}

void UI_FullPopupSelectFlag::refreshListFocus(int flagId) {
    callIf(list_, &UI_FlagList::refreshListFocus, flagId);
}

// The way from the grid to the pane; refreshListFocus above is the way back. Neither of the two
// holds the other.
void UI_FullPopupSelectFlag::refreshCurrentFlagInfo(int flagId) {
    callIf(current_, &UI_CurrentFlagInfo::refresh, flagId);
}

void UI_FullPopupSelectFlag::moveClippingRect(Point offset) {
    callIf(list_, &UI_FlagList::moveClippingRect, offset);
}

// --- The grid ---

UI_FlagList* UI_FlagList::allocUI_FlagList(Size size, UI_FullPopupSelectFlag* popup) {
    return makeInit(&UI_FlagList::initUI_FlagList, size, popup);
}

void UI_FlagList::initUI_FlagList(Size size, UI_FullPopupSelectFlag* popup) {
    size_ = size;
    popup_ = popup;
    setContentSize(size);
    setPage(true);
}

void UI_FlagList::setPage(bool create) {
    constexpr int kPerRow = 10;
    constexpr float kCellWidth = 52;
    constexpr float kCellHeight = 50;
    constexpr float kRowGap = 16;
    constexpr float kEdge = 8;

    // The visible part leaves out 8 at the top and 8 at the bottom, so scrolled pictures do not
    // touch the background's border.
    visible_ = {0, kEdge, size_.width, size_.height - 2 * kEdge};
    if (create) {
        auto* layer = ExClippingScrollLayer::allocExClippingScrollLayer();
        layer->setMenuScrollMode(true);
        layer->setBoundaryRect(visible_);
        layer->followBoundary();
        list_ = place(this, layer, kAnchorBottomLeft, {}, 1);
    }
    ExClippingScrollLayer* list = list_;
    // An id without an entry is one that has no cell, which refreshListFocus relies on, so old
    // positions must go before the layout.
    rowTops_.fill(std::nullopt);

    const RowList flags = g_BaseTable ? baseTable().getBaseFlagInfo() : RowList();
    const int count = flags ? static_cast<int>(flags.size()) : 0;
    // Rounds up to whole rows: 20 flags give 2 and 21 give 3. Zero needs its own case, as (0 - 1)
    // / 10 + 1 is 1 in integer division.
    const int rows = count > 0 ? (count - 1) / kPerRow + 1 : 0;
    // There is a gap above each row and one below the last: 3 rows take 3 * 50 + 4 * 16 = 214.
    const float height = rows * kCellHeight + static_cast<float>(rows + 1) * kRowGap;
    // The width left over is shared among the 9 gaps between 10 cells. A grid 626 wide leaves 626
    // - 16 - 520 = 90, so each gap is 10.
    const float gap = (size_.width - 2 * kEdge - kPerRow * kCellWidth) / (kPerRow - 1);
    int cell = 0;
    for (const Row row : flags) {
        const int id = row.getInt(FlagCol::Picture);
        Sprite* picture = id >= 0 ? Sprite::fromFrame(flagPicture(id), IfMissing::StayQuiet) : nullptr;
        // Only the ids that the grid can remember get a cell.
        if (!picture || id >= kFlagIds)
            continue;
        const int line = cell / kPerRow;
        const float top = height - kRowGap - static_cast<float>(line) * (kCellHeight + kRowGap);
        const float left = kEdge + static_cast<float>(cell % kPerRow) * (kCellWidth + gap);
        place(list, picture, kAnchorTopLeft, {left, top}, 0);
        picture->setTag(kPictureTag + id);
        // The tap area carries the bare id, which selectorSelectFlag reads, while the picture has
        // the offset tag that markFlag looks up.
        UI_Common::addTapArea(picture, {this, &UI_FlagList::selectorSelectFlag}, {.tag = id});
        rowTops_[static_cast<std::size_t>(id)] = top;
        ++cell;
    }
    list->setContentSize({size_.width, height});
    list->setAnchor(kAnchorBottomLeft);
    list->scrollToStart();
    // One cursor serves the whole grid. It lies above the pictures and stays hidden until a flag
    // is marked.
    cursor_ = addSprite(list, "cursor_flag.png", kAnchorCentre, {}, 2);
    cursor_->setVisible(false);
}

void UI_FlagList::hideCursor() {
    if (cursor_)
        cursor_->setVisible(false);
}

void UI_FlagList::markFlag(int flagId) {
    ExClippingScrollLayer* list = list_;
    const Node* picture = list ? list->childByTag(kPictureTag + flagId) : nullptr;
    if (!picture || !cursor_)
        return;
    // Finds the picture's centre whatever its anchor is. A 52 by 50 picture hung by its top left
    // corner at (8, 198) has its centre at (8 + 26 - 0, 198 + 25 - 50) = (34, 173).
    cursor_->setPosition(picture->position() + picture->contentSize().at(kAnchorCentre) -
                         picture->contentSize().at(picture->anchor()));
    cursor_->setVisible(true);
}

// Hides the cursor before any test, so an empty part or a flag without a cell leaves nothing
// marked and the list where it was.
void UI_FlagList::refreshListFocus(int flagId) {
    hideCursor();
    if (flagId < 0 || flagId >= kFlagIds)
        return;
    const std::optional<float> top = rowTops_[static_cast<std::size_t>(flagId)];
    if (!top)
        return;
    if (ExClippingScrollLayer* list = list_) {
        // Brings the flag's top edge to the middle of the visible part. With a visible part from 8
        // to 308 the middle is 158, so a top of 132 moves the list to 26. The position is then
        // passed through fixPosition, as a flag near either end may ask for too much.
        list->setPosition({list->position().x, visible_.y + visible_.height / 2 - *top});
        list->fixPosition();
    }
    markFlag(flagId);
}

// Marks the flag directly and not through refreshListFocus, so the list does not scroll under the
// player's finger.
void UI_FlagList::selectorSelectFlag(Node* sender) {
    const int flagId = tagOf(sender);
    callIf(popup_, &UI_FullPopupSelectFlag::refreshCurrentFlagInfo, flagId);
    hideCursor();
    markFlag(flagId);
}

void UI_FlagList::moveClippingRect(Point offset) {
    callIf(list_, &ExClippingScrollLayer::moveClippingRect, offset);
}

int UI_FlagList::getScrollLayerTouchPriority() const {
    return list_ ? list_->getScrollLayerTouchPriority() : TouchPriority::ScrollList;
}

// --- The flag as chosen ---

UI_CurrentFlagInfo* UI_CurrentFlagInfo::allocUI_CurrentFlagInfo(UI_FullPopupSelectFlag* popup, int mode) {
    return makeInit(&UI_CurrentFlagInfo::initUI_CurrentFlagInfo, popup, mode);
}

void UI_CurrentFlagInfo::initUI_CurrentFlagInfo(UI_FullPopupSelectFlag* popup, int mode) {
    constexpr float kFirstBox = 48;
    constexpr float kBoxPitch = 48;
    constexpr float kBelow = 8;
    constexpr float kButtonWidth = 150;
    constexpr float kButtonGap = 8;

    mode_ = mode;
    popup_ = popup;
    // A kingdom's flag has one part, so the second entry is kNone. In alliance mode without
    // details of the player's own alliance, neither entry is assigned here.
    if (!isAlliance(mode))
        chosen_ = {g_Country ? g_Country->getFlagIndex() : kNone, kNone};
    else if (const OM_Alliance* alliance = ownAlliance())
        chosen_ = {alliance->getFlagIndex(0), alliance->getFlagIndex(1)};
    // The starting choice is kept for comparison: Apply is enabled just while the two differ.
    applied_ = chosen_;

    const Size box = Sprite::fromFrame("ui_Full_inven_itemBox.png")->contentSize();
    const float height = box.height + 2 * kBelow + 8;
    setContentSize({kWidth, height});
    float x = kFirstBox;
    for (int part = 0; part < parts(); ++part) {
        const auto index = static_cast<std::size_t>(part);
        Sprite* frame = addSprite(this, "ui_Full_inven_itemBox.png", kAnchorLeft, {x, height / 2});
        frame->setTag(kBoxTag + part);
        // The tap area and the remove button both carry the plain part number, which the selectors
        // use as an index.
        UI_Common::addTapArea(frame, {this, &UI_CurrentFlagInfo::selectorChangeSlot}, {.tag = part});
        boxes_[index] = frame;
        showPicture(part);
        removeButtons_[index] =
            UI_Common::addButton(this, "Icon_box_Troop_subtractBtn", {this, &UI_CurrentFlagInfo::selectorRemoveFlag},
                                 kAnchorCentre, {leftOf(frame), topOf(frame)}, {.tag = part, .priority = -128});
        removeButtons_[index]->setZOrder(3);
        x = rightOf(frame) + kBoxPitch;
    }
    selectedBox_ = addSprite(this, "ui_Full_inven_itemBox_sel.png", kAnchorCentre, {}, 2);

    UI_Button* cancel = UI_Common::addNewButton_DBFirst(this, "tButtonText_CancelFlag", ButtonLook::Small, kButtonWidth,
                                                        {this, &UI_CurrentFlagInfo::selectorCancelFlag}, kAnchorRight,
                                                        {kWidth - kButtonGap, height / 2}, {.priority = -128});
    applyButton_ = UI_Common::addNewButton_DBFirst(this, "tButtonText_ApplyFlag", ButtonLook::Small, kButtonWidth,
                                                   {this, &UI_CurrentFlagInfo::selectorApplyFlag}, kAnchorRight,
                                                   {leftOf(cancel) - kButtonGap, height / 2}, {.priority = -128});
    // Both calls come last because they need what was built above: the first also sets the Apply
    // button, and the second moves the selection frame.
    refreshRemoveBtn();
    resetFocusSprite();
}

void UI_CurrentFlagInfo::showPicture(int part) {
    const auto index = static_cast<std::size_t>(part);
    // The old picture goes before the tests below, so a part that was emptied or whose picture
    // cannot be found ends up blank.
    if (pictures_[index])
        pictures_[index]->removeFromParent();
    const Sprite* frame = boxes_[index];
    const int flag = chosen_[index];
    if (!frame || flag < 0)
        return;
    if (Sprite* picture = Sprite::fromFrame(flagPicture(flag), IfMissing::StayQuiet))
        pictures_[index] = place(this, picture, kAnchorCentre,
                                 {leftOf(frame) + widthOf(frame) / 2, bottomOf(frame) + heightOf(frame) / 2}, 1);
}

// Takes the flag for the selected part. Any negative id is stored as kNone, and the choice is
// written first because both calls after it read it.
void UI_CurrentFlagInfo::refresh(int flagId) {
    chosen_[static_cast<std::size_t>(selected_)] = flagId < 0 ? kNone : flagId;
    refreshRemoveBtn();
    showPicture(selected_);
}

void UI_CurrentFlagInfo::refreshRemoveBtn() {
    for (int part = 0; part < parts(); ++part)
        if (UI_Button* button = removeButtons_[static_cast<std::size_t>(part)])
            button->setVisible(chosen_[static_cast<std::size_t>(part)] >= 0);
    // The Apply button depends on the same choices, so it is brought up to date along with the
    // remove buttons.
    refreshApplyBtn();
}

void UI_CurrentFlagInfo::refreshApplyBtn() {
    if (UI_Button* apply = applyButton_)
        apply->setEnabled(chosen_ != applied_);
}

void UI_CurrentFlagInfo::resetFocusSprite() {
    const Sprite* frame = boxes_[static_cast<std::size_t>(selected_)];
    if (frame && selectedBox_)
        selectedBox_->setPosition({leftOf(frame) + widthOf(frame) / 2, bottomOf(frame) + heightOf(frame) / 2});
}

// Selects the first part that has a flag and shows it in the grid. With the first part empty and
// flag 5 in the second, part 1 is selected and the grid goes to 5. With both empty, the selection
// and the cursor stay as they are.
void UI_CurrentFlagInfo::resetSelectedSlot() {
    if (chosen_[0] < 0 && chosen_[1] < 0)
        return;
    selected_ = chosen_[0] < 0 ? 1 : 0;
    callIf(popup_, &UI_FullPopupSelectFlag::refreshListFocus, chosen_[static_cast<std::size_t>(selected_)]);
    resetFocusSprite();
}

void UI_CurrentFlagInfo::selectorChangeSlot(Node* sender) {
    // Changing the part alters no flag; it decides which part the next tap in the grid will fill.
    // The clamp keeps the index within the parts on show.
    selected_ = std::clamp(tagOf(sender), 0, parts() - 1);
    const int flag = chosen_[static_cast<std::size_t>(selected_)];
    callIf(popup_, &UI_FullPopupSelectFlag::refreshListFocus, flag);
    resetFocusSprite();
}

void UI_CurrentFlagInfo::selectorRemoveFlag(Node* sender) {
    // The part has to be selected first, since refresh empties whichever one is selected. Removing
    // a flag therefore also moves the selection to its box.
    selected_ = std::clamp(tagOf(sender), 0, parts() - 1);
    refresh(kNone);
    callIf(popup_, &UI_FullPopupSelectFlag::refreshListFocus, kNone);
    resetFocusSprite();
}

void UI_CurrentFlagInfo::selectorApplyFlag() {
    if (!g_GameScene)
        return;
    // The content is made before the title is chosen, because an alliance's title depends on
    // whether the content found this to be the first change.
    auto* content = UI_ChangeFlag::allocUI_ChangeFlag(mode_, chosen_);
    confirmContent_ = content;
    const char* title = !isAlliance(mode_)         ? "tTitleText_ConfirmSetKingdomFlag"
                        : content->isFirstChange() ? "tTitleText_ConfirmSetAllianceFlag"
                                                   : "tTitleText_ConfirmChangeAllianceFlag";
    showConfirmWithTitle(getStringForIPhone_DBFirst(title), content, {this, &UI_CurrentFlagInfo::sendChangeFlag},
                         {this, &UI_CurrentFlagInfo::selectorCloseConfirm});
}

void UI_CurrentFlagInfo::selectorCancelFlag() {
    selectorBack_WithHomeButtonSound();
}

// The price is worked out again when the player accepts, and not taken from the dialog. At a price
// of 50, having 50 jewels is enough, while 49 leads to the purchase of jewels with nothing sent
// and no call here to close the confirmation.
void UI_CurrentFlagInfo::sendChangeFlag() {
    if (!g_GameScene || !g_Country)
        return;
    const int cost = UI_ChangeFlag::costFor(mode_);
    if (g_Country->jewels < cost)
        return selectorMenu_BuyJewel();
    hideConfirmWithTitle();
    // An alliance sends both parts, a kingdom the first alone. An empty part is sent as it stands,
    // which is how a flag is removed.
    if (isAlliance(mode_))
        requestChangeGuildFlag(chosen_[0], chosen_[1], cost);
    else
        requestChangeCountryFlag(chosen_[0], cost);
}

void UI_CurrentFlagInfo::selectorCloseConfirm() {
    if (g_GameScene)
        hideConfirmWithTitle();
}

// --- The confirmation ---

UI_ChangeFlag* UI_ChangeFlag::allocUI_ChangeFlag(int mode, const std::array<int, 2>& chosenParts) {
    return makeInit(&UI_ChangeFlag::initUI_ChangeFlag, mode, chosenParts);
}

// For an alliance both parts must never have been set; one that was set before makes the change a
// paid one. Without a kingdom, or without the alliance's details, the answer is no.
bool UI_ChangeFlag::isFirstChangeFor(int mode) {
    if (!isAlliance(mode))
        return g_Country && g_Country->getFlagIndex() == kNeverChosen;
    const OM_Alliance* alliance = ownAlliance();
    return alliance && alliance->getFlagIndex(0) == kNeverChosen && alliance->getFlagIndex(1) == kNeverChosen;
}

int UI_ChangeFlag::costFor(int mode) {
    return isFirstChangeFor(mode)
               ? 0
               : setting(isAlliance(mode) ? Setting::AllianceFlagJewelCost : Setting::KingdomFlagJewelCost);
}

// Whether the change is free was fixed when the content was made, so the dialog's text and price
// agree for as long as it is open.
int UI_ChangeFlag::getCostJewel() const {
    return firstChange_ ? 0 : costFor(mode_);
}

std::optional<ConfirmContent::JewelCost> UI_ChangeFlag::confirmJewelCost() const {
    // A free change has no cost at all, which differs from a cost of 0 jewels.
    if (firstChange_)
        return std::nullopt;
    return JewelCost{.jewels = getCostJewel()};
}

void UI_ChangeFlag::initUI_ChangeFlag(int mode, const std::array<int, 2>& chosenParts) {
    constexpr float kWidth = 640;
    constexpr float kBelow = 16;
    constexpr float kAbove = 4;
    constexpr float kBoxGap = 8;

    mode_ = mode;
    // Set before the texts are picked, since the message for a first change differs from that for
    // a later one.
    firstChange_ = isFirstChangeFor(mode);
    const bool alliance = isAlliance(mode);
    const char* message =
        firstChange_ ? (alliance ? "tConfirmMsg_ConfirmSetAllianceFlag" : "tConfirmMsg_ConfirmSetKingdomFlag")
                     : (alliance ? "tConfirmMsg_ConfirmChangeAllianceFlag" : "tConfirmMsg_ConfirmChangeKingdomFlag");
    const Node* text = UI_Common::addLabel(this, getStringForIPhone_DBFirst(message), kAnchorBottomLeft, {0, kBelow},
                                           {.size = 20, .width = kWidth});
    float top = topOf(text) + kAbove;
    const int parts = alliance ? 2 : 1;
    // Looks just at the parts that the mode uses, so a kingdom's unused second entry cannot count
    // as a choice.
    const bool any = std::any_of(chosenParts.begin(), chosenParts.begin() + parts, [](int flag) { return flag >= 0; });
    if (!any) {
        const Node* none =
            UI_Common::addLabel(this,
                                getStringForIPhone_DBFirst(alliance ? "tConfirmMsg_ConfirmNotSelectedAllianceFlag"
                                                                    : "tConfirmMsg_ConfirmNotSelectedKingdomFlag"),
                                kAnchorBottomLeft, {0, top}, {.size = 20, .colour = {255, 127, 0}, .width = kWidth});
        top = topOf(none);
    } else {
        const float boxWidth = Sprite::fromFrame("ui_Full_inven_itemBox.png")->contentSize().width;
        // Centres the row of boxes. Two boxes 80 wide with a gap of 8 take 168, so the first
        // starts at (640 - 168) / 2 = 236.
        float x = (kWidth - (parts * boxWidth + (parts - 1) * kBoxGap)) / 2;
        float highest = top;
        for (int part = 0; part < parts; ++part) {
            // The box is drawn even for an empty part, so an alliance sees which of its two parts
            // has no flag.
            Sprite* box = addSprite(this, "ui_Full_inven_itemBox.png", kAnchorBottomLeft, {x, top});
            if (const int flag = chosenParts[static_cast<std::size_t>(part)]; flag >= 0)
                if (Sprite* picture = Sprite::fromFrame(flagPicture(flag), IfMissing::StayQuiet))
                    place(this, picture, kAnchorCentre, {x + widthOf(box) / 2, top + heightOf(box) / 2}, 1);
            x = rightOf(box) + kBoxGap;
            highest = topOf(box);
        }
        top = highest;
    }
    setContentSize({kWidth, top + kAbove});
}
