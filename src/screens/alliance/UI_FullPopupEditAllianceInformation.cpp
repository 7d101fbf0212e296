/*
 * Lets the player rewrite the alliance's description and sends the result when Save is pressed.
 * The popup passes the old text to a pane, which shows it in a box above the button, and the popup
 * itself keeps only the mode and a weak reference to the pane. Saving reads the box, cleans the
 * text and checks the player's rights against the shared country model before it sends anything. A
 * second popup, for the forum, consists of a frame with a title.
 */
#include "screens/alliance/UI_FullPopupEditAllianceInformation.h"

#include "core/Assert.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "screens/alliance/UI_FullPopupCreateAlliance.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/text/UI_CommonTextViewBox.h"

#include <algorithm>

namespace {

constexpr float kBoxWidth = 684;
constexpr float kSaveWidth = 220;
constexpr float kBoxAboveSave = 80;
constexpr float kKeyboardOffset = 50;

// The box takes one paragraph: each line break becomes a space.
std::string withoutLineBreaks(std::string_view text) {
    // The replacement works on a copy, so the caller's text is left alone. "We trade\ndaily"
    // becomes "We trade daily", of the same length; only '\n' is replaced.
    std::string joined(text);
    std::ranges::replace(joined, '\n', ' ');
    return joined;
}

} // namespace

// --- The pane ---

UI_EditAllianceInformation* UI_EditAllianceInformation::allocUI_EditAllianceInformation(float height,
                                                                                        std::string_view description) {
    return makeInit(&UI_EditAllianceInformation::initUI_EditAllianceInformation, height, description);
}

void UI_EditAllianceInformation::initUI_EditAllianceInformation(float height, std::string_view description) {
    const std::string text = withoutLineBreaks(description);
    const Size background = UI_Common::addFullPopupListBG(this, height);

    Node* group = makeNode();
    UI_Button* save = UI_Common::addNewButton(group, "tButtonTextSave", ButtonLook::Small, kSaveWidth,
                                              {this, &UI_EditAllianceInformation::selectorEditAllianceInfo},
                                              kAnchorBottom, {background.width / 2, 0});
    const std::string caption = getStringForIPhone("tStringDescription_GuildCreate");
    UI_CommonTextViewBox* box = UI_CommonTextViewBox::allocUI_CommonTextViewBox(
        caption, "", kBoxWidth, setting(Setting::MaxAllianceDescLength), true);
    box->textField()->setHint(caption);
    // The box stands 80 above the button's top. With a button 50 high and a box 200 high, the box
    // runs from 130 to 330, and the group's height below comes to the same 330.
    place(group, box, kAnchorBottom, {background.width / 2, topOf(save) + kBoxAboveSave});
    group->setContentSize({background.width, heightOf(box) + heightOf(save) + kBoxAboveSave});
    // The group's size covers the button, the space and the box, so they are centred on the pane
    // as one block.
    placeInside(this, group, kAnchorCentre);

    box->setOffset(kKeyboardOffset);
    // The group is named as the view to control, rather than the box alone, so the button belongs
    // to it as well.
    box->setViewControlTargetForTextView(group);
    box->setTextViewText(text);
    descriptionBox_ = box;
}

void UI_EditAllianceInformation::resetTextFieldPosition() {
    callIf(descriptionBox_, &UI_CommonTextViewBox::resetTextViewPosition);
}

void UI_EditAllianceInformation::selectorEditAllianceInfo() {
    if (!g_Country || !descriptionBox_)
        return;
    // The same cleaning as for a new alliance, so a description is stripped alike whether it is
    // first written or edited later.
    std::string text = UI_CreateAllianceContents::cleaned(descriptionBox_->getData());
    // A player may clear the description; it is then sent as one space, as the create form does.
    if (text.empty())
        text = " ";
    // Only a manager of the player's own alliance changes its description; the box keeps the length.
    const OM_Alliance* detail = g_Country->allianceDetail.get();
    // The detail held by the country need not be that of the player's own alliance, hence the
    // comparison of ids before the manager flag counts. If one of these conditions fails, nothing
    // is sent and no alert appears.
    if (detail && detail->id == g_Country->allianceId && detail->manager)
        sendForAlliance("guild.admin.desc", MsgFlags::Busy, {Utf(text)});
}

// --- The editor ---

UI_FullPopupEditAllianceInformation*
UI_FullPopupEditAllianceInformation::allocUI_FullPopupEditAllianceInformation(int mode, std::string_view description,
                                                                              MenuHandler back) {
    return makeInit(&UI_FullPopupEditAllianceInformation::initUI_FullPopupEditAllianceInformation, mode, description,
                    std::move(back));
}

bool UI_FullPopupEditAllianceInformation::initUI_FullPopupEditAllianceInformation(int mode,
                                                                                  std::string_view description,
                                                                                  MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextEditAllianceInformation"), std::move(back));
    // Without a frame there is nothing to hang the pane on, so the set-up fails before the mode is
    // stored and getMode still gives 0.
    if (!expect(frameNode()))
        return false;
    mode_ = mode;
    UI_EditAllianceInformation* pane =
        UI_EditAllianceInformation::allocUI_EditAllianceInformation(popupHeight(), description);
    placeInside(frameNode(), pane, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    // Set ahead of the next two calls, which find the pane through this reference.
    contents_ = pane;
    resetTextFieldPosition();
    moveClippingRect(frameNode()->position());
    return true;
}

void UI_FullPopupEditAllianceInformation::resetTextFieldPosition() {
    callIf(contents_, &UI_EditAllianceInformation::resetTextFieldPosition);
}

// This pane has no clipping list to shift, so the offset is ignored and only the text box is put
// back in its place.
void UI_FullPopupEditAllianceInformation::moveClippingRect(Point) {
    resetTextFieldPosition();
}

// --- The forum ---

UI_FullPopupAllianceForum* UI_FullPopupAllianceForum::allocUI_FullPopupAllianceForum(MenuHandler back) {
    return makeInit(&UI_FullPopupAllianceForum::initUI_FullPopupAllianceForum, std::move(back));
}

bool UI_FullPopupAllianceForum::initUI_FullPopupAllianceForum(MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextAllianceForum"), std::move(back));
    // The set-up succeeds exactly when the frame exists; no contents are added here.
    return expect(frameNode());
}
