/*
 * Shows the details of one alliance in a popup whose pane holds a clipped, scrolling list of rows.
 * The popup's init takes the alliance from g_Country->allianceDetail and hands it with the mode to
 * the pane, which lays its background, reserves room for an apply button in join-list mode and
 * then fills the list through setInfoView. Rows are stacked from the bottom upwards, so the code
 * adds them in the reverse of reading order. The mode and the player's standing in the alliance
 * decide which buttons appear, and the button handlers either send a guild request or open a
 * further popup.
 */
#include "screens/alliance/UI_FullPopupAllianceInformation.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "messages/alliance/MsgGuildJoin.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "screens/alliance/AllianceDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

using Contents = UI_AllianceInformationContents;
using Popup = UI_FullPopupAllianceInformation;

constexpr float kInset = 8;
constexpr float kRowGap = 24;
constexpr float kTitleColumn = 250;
// Rows start at x 8 and are this much narrower than the inner width, so they end 208 short of its
// right side. A row button, 186 wide and 16 in from that side, begins at 202 short, which leaves a
// gap of 6.
constexpr float kButtonRoom = 216;
constexpr float kJoinWidth = 220;
constexpr float kButtonWidth = 186;
constexpr float kFont = 22;
constexpr float kNameFont = 30;
constexpr float kFlagGap = 16;
constexpr float kTrophyScale = 0.6f;
constexpr Opacity kPlaceholderOpacity = 25;
// Both flag parts must hold this value for the button to offer setting a flag. Drawing is looser
// and skips any negative index.
constexpr int kNoFlagChosen = -2;
constexpr int kAllianceTab = 1;
constexpr int kRankingFromOwnAlliance = 1;
constexpr int kFlagOfAlliance = 1;
constexpr Color3B kTitleGrey{160, 160, 160};
constexpr Color3B kNameColour{255, 232, 104};

} // namespace

// --- The pane ---

Contents* UI_AllianceInformationContents::allocUI_AllianceInformationContents(int mode, float height,
                                                                              OM_Alliance* alliance) {
    return makeInit(&UI_AllianceInformationContents::initUI_AllianceInformationContents, mode, height, alliance);
}

void UI_AllianceInformationContents::initUI_AllianceInformationContents(int mode, float height, OM_Alliance* alliance) {
    // The id is copied so that requests can still name the alliance when the weak alliance_ has
    // gone. -1 stands for no alliance.
    allianceId_ = alliance ? alliance->id : -1;
    mode_ = mode;
    alliance_ = alliance;
    const Size background = UI_Common::addFullPopupListBG(this, height);
    setContentSize({background.width, height});
    // The 8 taken from each dimension is a border of 4 on both sides, which is also why
    // listBottom_ starts at 4.
    innerSize_ = {background.width - 8, background.height - 8};
    listBottom_ = 4;
    if (mode == Popup::kJoinListMode) {
        UI_Button* join =
            UI_Common::addNewButton(this, "tButtonTextGuildJoin", ButtonLook::Small, kJoinWidth,
                                    {this, &Contents::selectorApply}, kAnchorBottom, {background.width / 2, 8});
        // Room for the button comes off the bottom only. With a button 60 high, listBottom_ goes
        // from 4 to 72 and the inner height loses 68, so the top edge of the list area stays where
        // it was.
        listBottom_ = 4 + heightOf(join) + 8;
        innerSize_.height -= heightOf(join) + 8;
    }
    setInfoView(true, alliance);
}

// Labels are created first and positioned afterwards, because the row is as high as the taller of
// the two. An empty string and an absent value differ: the first makes an empty label, the second
// draws the flag. An absent title leaves its column free.
float UI_AllianceInformationContents::setInfoDetail(std::optional<std::string> title, std::optional<std::string> value,
                                                    bool topAligned, Node* parent, Point anchor, Point position) {
    Node* row = makeNode();
    const float width = innerSize_.width - kButtonRoom;
    const Point labelAnchor = topAligned ? kAnchorTopLeft : kAnchorLeft;
    ExLabelTTF* titleLabel =
        title ? UI_Common::addLabel(row, *title, labelAnchor, {}, {.size = kFont, .colour = kTitleGrey}) : nullptr;
    // The value wraps in what the title column leaves: an inner width of 600 gives a row of 384
    // and a value width of 134. The floor of 1 keeps the width positive on a narrow pane.
    ExLabelTTF* valueLabel = value ? UI_Common::addLabel(row, *value, labelAnchor, {kTitleColumn, 0},
                                                         {.size = kFont, .width = std::max(1.0f, width - kTitleColumn)})
                                   : nullptr;
    // Flag pictures do not count towards the height, so a flag row is as high as its title and the
    // pictures centre on that.
    const float height = std::max(titleLabel ? heightOf(titleLabel) : 0, valueLabel ? heightOf(valueLabel) : 0);
    const float labelY = topAligned ? height : height / 2;
    callIf(titleLabel, &Node::setPosition, Point{0, labelY});
    callIf(valueLabel, &Node::setPosition, Point{kTitleColumn, labelY});

    if (!value) {
        // The flag of the alliance that the country holds the detail of, or two faint stand-ins.
        const OM_Alliance* detail = g_Country ? g_Country->allianceDetail.get() : nullptr;
        float x = kTitleColumn;
        bool drawn = false;
        // x moves on only after a picture was really added, so a part with a negative index or no
        // sprite leaves no gap before the next one. Index 7 asks for flag_007.png.
        for (int part = 0; detail && part < 2; ++part) {
            const int flag = detail->getFlagIndex(part);
            if (flag < 0)
                continue;
            if (Sprite* picture = addSprite(row, formatText("flag_%03d.png", flag), kAnchorLeft, {x, height / 2})) {
                x = rightOf(picture) + kFlagGap;
                drawn = true;
            }
        }
        // Runs only when a detail exists but neither part could be drawn; without a detail the
        // flag column stays blank.
        for (int part = 0; detail && !drawn && part < 2; ++part)
            if (Sprite* picture = addSprite(row, formatText("flag_%03d.png", 0), kAnchorLeft, {x, height / 2})) {
                picture->setOpacity(kPlaceholderOpacity);
                x = rightOf(picture) + kFlagGap;
            }
    }
    row->setContentSize({width, height});
    place(parent, row, anchor, position);
    return height;
}

void UI_AllianceInformationContents::addRowButton(Node* list, std::string_view textKey, MenuHandler handler,
                                                  float middle) {
    UI_Common::addNewButton(list, textKey, ButtonLook::Small, kButtonWidth, std::move(handler), kAnchorRight,
                            {innerSize_.width - 16, middle}, {.priority = TouchPriority::Default});
}

// y is the running height of the list. The description goes in first at 0 and ends lowest, and the
// name row goes in last and ends on top, so moving a block here moves it the opposite way on
// screen.
void UI_AllianceInformationContents::setInfoView(bool create, OM_Alliance* alliance) {
    const float width = innerSize_.width;
    const Rect clip{12, 8 + listBottom_, width - 16, innerSize_.height - 16};
    if (create) {
        auto* list = ExClippingScrollLayer::allocExClippingScrollLayer();
        list->setBoundaryRect(clip);
        list->setMenuScrollMode(true);
        list->followBoundary();
        list_ = place(this, list, kAnchorBottomLeft, {}, 1);
    }
    ExClippingScrollLayer* list = list_.get();
    if (!list)
        return;

    const std::int64_t own = g_Country ? g_Country->id : -1;
    const bool ownMode = mode_ == Popup::kOwnAllianceMode;
    float y = 0;
    // Returns the row's middle for a button or icon to centre on, and moves y past the row and its
    // gap. A row 40 high at y 0 returns 20 and leaves y at 64.
    const auto row = [&](std::optional<std::string> title, std::optional<std::string> value, bool top = false) {
        const float height = setInfoDetail(std::move(title), std::move(value), top, list, kAnchorBottomLeft, {8, y});
        const float middle = y + height / 2;
        y += height + kRowGap;
        return middle;
    };

    row(getStringForIPhone("tStringDescription"), alliance ? alliance->description : "", true);
    // Beside the description it edits, in the room the rows leave for buttons.
    if (ownMode && alliance && alliance->ownerId == own)
        UI_Common::addNewButton(list, "tStringEditDesc", ButtonLook::Small, kButtonWidth,
                                {this, &Contents::selectorEdit}, kAnchorTopRight, {width - 16, y - kRowGap + kInset},
                                {.priority = TouchPriority::Default});
    // The inner call to row runs before addRowButton does, as arguments are evaluated first, so
    // the button gets the middle of a row that already exists.
    addRowButton(list, "tButtonTextDetail", {this, &Contents::selectorMember},
                 row(getStringForIPhone("tStringMember"), formatText("%d", alliance ? alliance->memberCount : 0)));

    // With no title, the title column is free for the trophy placed at the same middle.
    const float pointsMiddle = row(std::nullopt, formatText("%d", alliance ? alliance->points : 0));
    addScaledSprite(list, "ui_ranking_trophy.png", kTrophyScale, kAnchorLeft, {8, pointsMiddle}, 1);

    // A missing alliance counts as rank 0, and any rank of 0 or less shows the undefined-rank text
    // instead of a number.
    const int rank = alliance ? alliance->rank : 0;
    const float rankMiddle = row(getStringForIPhone("tButtonTextRank"),
                                 rank > 0 ? formatText("%d", rank) : getStringForIPhone("kString_NotDefined_Rank"));
    if (ownMode)
        addRowButton(list, "tButtonTextRank", {this, &Contents::selectorRank}, rankMiddle);

    // A negative cost removes the whole flag row, while a cost of 0 keeps it.
    if (settingOrMinus1(Setting::AllianceFlagJewelCost) >= 0) {
        const float flagMiddle = row(getStringForIPhone_DBFirst("tTitleText_AllianceFlag"), std::nullopt);
        if (alliance && ownMode && alliance->manager) {
            // One chosen part is enough to turn the wording from setting to changing.
            const bool unset = alliance->getFlagIndex(0) == kNoFlagChosen && alliance->getFlagIndex(1) == kNoFlagChosen;
            addRowButton(list, unset ? "tButtonText_SetAllianceFlag" : "tButtonText_ChangeAllianceFlag",
                         {this, &Contents::selectorChangeAllianceFlag}, flagMiddle);
        }
    }
    row(getStringForIPhone("tStringMaster"), alliance ? alliance->ownerName : "");

    Node* divider = UI_Common::addFullPopupListDivider(list, width - 16);
    divider->setPosition({0, y});
    y += heightOf(divider) + kRowGap;

    // The name row, with the grade in front of the name.
    Node* nameRow = makeNode();
    float x = 8;
    Size grade{};
    if (alliance && alliance->grade != -1) {
        grade = UI_Common::addAllianceGradeIcon(nameRow, alliance->grade, kAnchorLeft, {8, 0});
        x += grade.width + 8;
    }
    ExLabelTTF* name = UI_Common::addLabel(nameRow, alliance ? alliance->name : "", kAnchorLeft, {x, 0},
                                           {.size = kNameFont, .colour = kNameColour});
    const float nameHeight = std::max(grade.height, heightOf(name));
    // The pieces were placed at y 0 because the common height was not known until both icon and
    // name existed. Without a grade icon, grade is a zero size and the name alone sets the height.
    for (Node* piece : nameRow->children())
        piece->setPosition({piece->position().x, nameHeight / 2});
    nameRow->setContentSize({width - 16, nameHeight});
    place(list, nameRow, kAnchorBottomLeft, {0, y});
    // The id kept at creation is compared with the country's current alliance, so a pane built for
    // an alliance the player no longer belongs to offers no leave button.
    if (alliance && own != -1 && ownMode && allianceId_ != -1 && g_Country && allianceId_ == g_Country->allianceId)
        addRowButton(list, "tButtonTextLeaveAlliance", {this, &Contents::selectorLeave}, y + nameHeight / 2);
    y += nameHeight + 8;

    list->setContentSize({width - 16, y});
    // Lines the top of the content up with the top of the clip. With a clip at 12 that is 400 high
    // and content of 520, the list goes to -108: its top is at 412 and the lowest 120 start out
    // hidden below.
    list->setPosition({clip.x, clip.y + clip.height - y});
    list->fixPosition();
}

void UI_AllianceInformationContents::selectorApply() {
    if (allianceId_ != -1)
        sendForCountry("guild.apply", MsgFlags::Busy, {Long(allianceId_)});
}

void UI_AllianceInformationContents::selectorMember() {
    sendForCountry("guild.info.member", MsgFlags::Busy, {Long(allianceId_)});
}

// Needs the alliance itself for its current text, so it does nothing once the weak reference is
// empty.
void UI_AllianceInformationContents::selectorEdit() {
    if (const OM_Alliance* alliance = alliance_.get())
        showFullPopupAllianceEditDiscription(alliance->description);
}

void UI_AllianceInformationContents::selectorRank() {
    // The held rankings are cleared and the tab slot is set before the rank popup opens, so it
    // does not open over the earlier entries or tab.
    if (g_Country) {
        g_Country->clearRanking_Alliance();
        g_Country->clearRanking_CountryHeader();
    }
    setTSlotValue(TSlot::RankingTab, kAllianceTab);
    showFullPopupRank(kRankingFromOwnAlliance);
}

void UI_AllianceInformationContents::selectorChangeAllianceFlag() {
    showFullPopupSelectFlag(kFlagOfAlliance);
}

// Only asks; the request goes out from requestLeave on yes. If there is a cool-time message, it
// stands on its own line above the question.
void UI_AllianceInformationContents::selectorLeave() {
    const std::string leave = getStringForIPhone("tConfirmMsg_LeaveAlliance");
    const std::optional<std::string> wait = MsgGuildJoin::getAllianceCoolTimeMsg();
    const std::string text = wait ? formatText("%s\n%s", *wait, leave) : leave;
    showAlert(text, AlertButtons::yesNo({this, &Contents::requestLeave}, {this, &Contents::hideAlert}));
}

void UI_AllianceInformationContents::requestLeave() {
    hideAlert();
    sendForCountry("guild.leave", MsgFlags::Busy, {Long(allianceId_)});
}

// Gives the alert's buttons a member function to call. The leading :: matters, because an
// unqualified call would be this method calling itself.
void UI_AllianceInformationContents::hideAlert() {
    ::hideAlert();
}

void UI_AllianceInformationContents::moveClippingRect(Point offset) {
    callIf(list_, &ExClippingScrollLayer::moveClippingRect, offset);
}

// --- The popup ---

Popup* UI_FullPopupAllianceInformation::allocUI_FullPopupAllianceInformation(int mode, Node*, MenuHandler back) {
    return makeInit(&UI_FullPopupAllianceInformation::initUI_FullPopupAllianceInformation, mode, std::move(back));
}

// Gives up with false when the base init has produced no frame, since everything below is placed
// in or measured from it.
bool UI_FullPopupAllianceInformation::initUI_FullPopupAllianceInformation(int mode, MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextAllianceInformation"), std::move(back));
    if (!expect(frameNode() != nullptr))
        return false;
    mode_ = mode;
    OM_Alliance* alliance = g_Country ? g_Country->allianceDetail.get() : nullptr;
    alliance_ = alliance;
    setTSlotValue(TSlot::AllianceOpenMode, mode);
    paneHeight_ = popupHeight();
    auto* contents = UI_AllianceInformationContents::allocUI_AllianceInformationContents(mode, paneHeight_, alliance);
    placeInside(frameNode(), contents, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    paneY_ = bottomOf(contents);
    paneSize_ = {widthOf(frameNode()), paneHeight_};
    contents_ = contents;
    // Must follow the assignment of contents_, through which the offset is forwarded to the pane
    // and on to its list.
    moveClippingRect(frameNode()->position());
    return true;
}

void UI_FullPopupAllianceInformation::moveClippingRect(Point offset) {
    callIf(contents_, &UI_AllianceInformationContents::moveClippingRect, offset);
}
