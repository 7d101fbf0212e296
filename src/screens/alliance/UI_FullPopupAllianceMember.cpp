/*
 * Builds the popup that lists an alliance's members and lets one of them be chosen. Each change
 * rebuilds the whole page: setPage stacks the rows from the bottom up, tops them with the header
 * in the new style, and works out where the list should stand. A tap on a row records the choice,
 * then either rebuilds at once or sends a request, after which refresh has to be called with the
 * member's id to unfold the row. The id carries the choice over a rebuild, because setPage clears
 * selectedMember_ and addRow sets it again at the matching row.
 */
#include "screens/alliance/UI_FullPopupAllianceMember.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "messages/alliance/MsgGuildJoin.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "model/alliance/OM_AllianceMember.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/alliance/UI_UnitForAllianceMember.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/sprites/UI_OMBadge.h"

namespace {

using Popup = UI_FullPopupAllianceMember;

constexpr float kActionRoom = 150; // below the last row, for the unfolded row's actions
// How far under the top of a chosen old-style row lies the point that setPage brings to the middle
// of the view.
constexpr float kOldStyleSelectedDrop = 108;
constexpr float kHeaderWidth = 886;
constexpr float kBoxWidth = 80;
constexpr float kCaptionRoom = 110; // the captions left of the right column's boxes
constexpr float kButtonWidth = 186;
constexpr float kPanelMargin = 3; // between the panel's edges and the boxes and buttons nearest them
constexpr float kBoxGap = 3;
constexpr float kSlideSeconds = 0.3f;
constexpr Opacity kShade = 200;

// Read again at each call, so a page takes the style the setting has when it is built.
bool isNewStyle() {
    return setting(Setting::AllianceMemberPaging) != 0;
}

} // namespace

Popup* UI_FullPopupAllianceMember::allocUI_FullPopupAllianceMember(int mode, Node*, MenuHandler back) {
    return makeInit(&UI_FullPopupAllianceMember::initUI_FullPopupAllianceMember, mode, std::move(back));
}

// mode_ has to be set before initPage, whose rows depend on it through isManageableView. The
// clipping is moved last because moveClippingRect does nothing while there is no list.
bool UI_FullPopupAllianceMember::initUI_FullPopupAllianceMember(int mode, MenuHandler back) {
    mode_ = mode;
    initUI_FullPopup(getStringForIPhone("tTitleTextAllinaceMembers"), std::move(back));
    if (!expect(frameNode() != nullptr))
        return false;
    // Clears the revenge slots, so that a kingdom opened from this list is not taken for a revenge
    // target.
    setTSlotValue(TSlot::Revenge, 0);
    setTSlot64Value(TSlot64::RevengeMail, -1);
    selectedMember_ = nullptr;
    initPage();
    moveClippingRect(frameNode()->position());
    return true;
}

// Rows already built keep what they were given; the new mode counts from the next setPage.
void UI_FullPopupAllianceMember::setMode(int mode) {
    mode_ = mode;
}

bool UI_FullPopupAllianceMember::isManageableView() const {
    return mode_ != kAllianceRankingMode && mode_ != kKingdomRankingMode;
}

// The header's buttons take their priority from here too, so they match the list they lie in.
int UI_FullPopupAllianceMember::getScrollLayerTouchPriority() const {
    return list_ ? list_->getScrollLayerTouchPriority() : TouchPriority::ScrollList;
}

void UI_FullPopupAllianceMember::initPage() {
    Node* background = makeNode();
    listBackgroundSize_ = UI_Common::addFullPopupListBG(background, popupHeight());
    placeInside(frameNode(), background, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});
    // Taken after placeInside, since the world position depends on the parent. The list becomes a
    // child of the popup, not of the background, so its origin is kept in the popup's coordinates.
    const Point origin = toLocal(background->toWorld({}));
    listOriginX_ = origin.x;
    listOriginY_ = origin.y;

    // A tap that no row or button takes clears the choice.
    Node* everywhere = makeNode(contentSize());
    place(this, everywhere, kAnchorBottomLeft, {});
    UI_Common::addTapArea(everywhere, {this, &Popup::selectMemberForExpandMenu}, {.priority = TouchPriority::Default});
    list_ = nullptr;
    setPage(true, -1);
}

// Makes the scroll layer when first is set or the list is gone; otherwise empties the present one,
// which keeps its boundary. Afterwards targetPosition_ holds the resting place that refresh slides
// to. Without a member header it returns early, with no rows and targetPosition_ as it was.
void UI_FullPopupAllianceMember::setPage(bool first, std::int64_t selectedId) {
    // The selection is the row of the selected id, or none when no row has it any more.
    selectedMember_ = nullptr;
    // These belong to the header being removed. A page without a header leaves them null, and
    // refreshWaitingListCountBadge then does nothing.
    leaveButton_ = nullptr;
    waitingListButton_ = nullptr;
    waitingListBadge_ = nullptr;
    const Rect clip{listOriginX_ + 2, listOriginY_ + 8, listBackgroundSize_.width - 4, listBackgroundSize_.height - 10};
    if (first || !list_) {
        auto* list = ExClippingScrollLayer::allocExClippingScrollLayer();
        list->setMenuScrollMode(true);
        list->setBoundaryRect(clip);
        list->followBoundary();
        list_ = place(this, list, kAnchorBottomLeft, {}, 1);
    } else {
        list_->removeAllChildren();
    }
    ExClippingScrollLayer* list = list_.get();
    OM_AllianceMemberHeader* members = g_Country ? g_Country->allianceMembers.get() : nullptr;
    if (!members)
        return;

    const bool newStyle = isNewStyle();
    const bool manageable = isManageableView();
    float y = newStyle ? kActionRoom : 0;
    std::optional<float> selectedCentre;
    // Heights grow upwards, so walking from the last member to the first puts the first on top.
    // With three new-style rows of 100, member 2 stands at 150, member 1 at 250 and member 0 at
    // 350, and addNewStyleTop starts from 450.
    for (int index = members->count() - 1; index >= 0; --index) {
        OM_AllianceMember* member = members->at(index);
        const bool selected = member->countryId == selectedId;
        const bool bottom = index == members->count() - 1;
        Node* row = newStyle ? addRow(member, selected, manageable, y) : addOldStyleRow(member, bottom, manageable, y);
        // Measured inside the list's content: with y at 300 and a row 200 high, the point is 400
        // in the new style and 392 in the old.
        if (selected)
            selectedCentre = newStyle ? y + heightOf(row) / 2 : y + heightOf(row) - kOldStyleSelectedDrop;
        y += heightOf(row);
    }

    if (newStyle)
        y = addNewStyleTop(y);

    // Puts the chosen point in the middle of the clip, or else the content's top at the clip's
    // top. For a clip from 100 to 700, a centre at 450 gives -50, which shows it at 400; content
    // 1000 high gives -300, which ends it at 700.
    targetPosition_ = selectedCentre ? Point{clip.x, clip.y + clip.height / 2 - *selectedCentre}
                                     : Point{clip.x, clip.y + clip.height - y};
    list->setContentSize({clip.width, y});
    list->setAnchor(kAnchorBottomLeft);
    list->setPosition(targetPosition_);
    list->fixPosition();
    // fixPosition may have moved the list, so the target is read back; refresh then slides to a
    // place the list keeps.
    targetPosition_ = list->position();
    list->setPrevPosition();
}

// Has to follow the row loop: rows built before the chosen one could not know of it yet, and the
// header is shaded according to selectedMember_.
float UI_FullPopupAllianceMember::addNewStyleTop(float y) {
    for (Node* child : list_->children())
        if (auto* row = dynamic_cast<UI_UnitForAllianceMember*>(child))
            row->selectMember(selectedMember_.get());
    if (g_Country && g_Country->allianceDetail) {
        y += 8;
        y += addHeader(y);
    } else {
        y += 30;
    }
    return y;
}

Node* UI_FullPopupAllianceMember::addRow(OM_AllianceMember* member, bool selected, bool manageable, float y) {
    const bool own = g_Country && member->countryId == g_Country->id;
    // Set before the row is made from this member. The player's own row is not unfolded, but
    // choosing it still sets selectedMember_ and so shades the header.
    member->expanded = selected && g_Country && !own;
    if (selected)
        selectedMember_ = member;
    auto* row = UI_UnitForAllianceMember::allocUI_UnitForAllianceMemberNewStyle(this, member, manageable, manageable);
    // Only fellow members in the player's own alliance get a tap area here, so rows of another
    // alliance cannot be unfolded by it.
    if (g_Country && member->allianceId == g_Country->allianceId && !own)
        UI_Common::addTapArea(row, {this, &Popup::selectMemberForExpandMenu},
                              {.info = ButtonInfo(row), .priority = TouchPriority::Default});
    // The chosen row lies above its neighbours, since its unfolded actions reach below it.
    return place(list_.get(), row, kAnchorBottomLeft, {0, y}, selected ? 2 : 1);
}

Node* UI_FullPopupAllianceMember::addOldStyleRow(OM_AllianceMember* member, bool bottom, bool manageable, float y) {
    auto* row = UI_UnitForAllianceMember::allocUI_UnitForAllianceMember(this, bottom, member, manageable, manageable);
    return place(list_.get(), row, kAnchorBottomLeft, {0, y}, 1);
}

// Needs g_Country and its allianceDetail, which addNewStyleTop has checked. The height returned is
// the panel's plus 12: 4 below it and 8 above.
float UI_FullPopupAllianceMember::addHeader(float y) {
    const OM_Alliance& alliance = *g_Country->allianceDetail;
    Node* pane = makeNode();
    const Size panel = UI_Common::addHorizonStretchingBox(pane, "ui_equipenhance_contents_Btn", kHeaderWidth, {},
                                                          kAnchorBottomLeft, {8, 4});
    const float height = panel.height + 12;
    pane->setContentSize({panel.width, height});
    const float panelTop = 4 + panel.height;
    const float top = panelTop - 4;
    // The waiting-list button stands under the right column's boxes, so they keep to the panel's top and the
    // buttons to its bottom.
    const float boxesTop = panelTop - kPanelMargin;
    const float lowerLine = 4 + kPanelMargin;
    const float rightColumn = 8 + kHeaderWidth - 16;

    // The name, with the grade in front, and the description under it.
    float x = 24;
    float nameMiddle = top - 12;
    // With a grade the name moves right of the icon and is centred on it; a grade of -1 has no
    // icon, and the name stays at the left margin.
    if (alliance.grade != -1) {
        const Size grade = UI_Common::addAllianceGradeIcon(pane, alliance.grade, kAnchorTopLeft, {x, top});
        nameMiddle = top - grade.height / 2;
        x += grade.width + 8;
    }
    ExLabelTTF* name = UI_Common::addLabel(pane, alliance.name, kAnchorLeft, {x, nameMiddle}, {.size = 24});
    // The right column ends at 878, its boxes start at 798 and the room for their captions at 688.
    // The description ends at 494 in the player's own alliance, clear of the leave button, and at
    // 680 in another, so it wraps at a width of 470 or 656.
    const float boxesLeft = rightColumn - kBoxWidth;
    const float columnLeft = boxesLeft - kCaptionRoom;
    const bool ownAlliance = g_Country->allianceId == alliance.id;
    const float descriptionRight = ownAlliance ? columnLeft - kButtonWidth - 8 : columnLeft - 8;
    UI_Common::addLabel(pane, alliance.description, kAnchorTopLeft, {24, bottomOf(name) - 4},
                        {.size = 18, .width = std::max(1.0f, descriptionRight - 24)});

    // The rank and the members, in two boxes of the right column.
    const auto box = [&](float boxTop, std::string_view captionKey) {
        // Hangs the box from boxTop and gives back its centre, where the number goes, and its
        // height, from which the next box's top is found.
        const Size size = UI_Common::addHorizonStretchingBox(pane, "black_resource_result_smallsize", kBoxWidth,
                                                             kMirrored, kAnchorTopRight, {rightColumn, boxTop});
        UI_Common::addLabel(pane, getStringForIPhone(captionKey), kAnchorRight,
                            {boxesLeft - 8, boxTop - size.height / 2}, {.size = 16});
        return std::pair{Point{boxesLeft + kBoxWidth / 2, boxTop - size.height / 2}, size.height};
    };
    const auto [rank, rankHeight] = box(boxesTop, "tButtonTextRank");
    // A rank of zero or less leaves the box empty, as a member count of zero or less does below.
    if (alliance.rank > 0)
        if (AtlasLabel* number = UI_Common::addNumberWithValue(pane, alliance.rank, kAnchorCentre, rank))
            number->setScale(0.9f);
    const Point count = box(boxesTop - rankHeight - kBoxGap, "tStringMember").first;
    if (alliance.memberCount > 0)
        if (AtlasLabel* number = UI_Common::addNumberWithString(
                pane, formatText("%d/%d", alliance.memberCount, setting(Setting::AllianceMemberLimit)), kAnchorCentre,
                count))
            number->setScale(0.9f);

    // The leave and waiting-list buttons on the lower line, the leave button ending where the right column starts.
    if (ownAlliance) {
        const int priority = getScrollLayerTouchPriority();
        UI_Button* leave = UI_Common::addNewButton(pane, "tButtonTextLeaveAlliance", ButtonLook::Small, kButtonWidth,
                                                   {this, &Popup::selectorLeave}, kAnchorBottomRight,
                                                   {columnLeft, lowerLine}, {.priority = priority});
        leaveButton_ = leave;
        // For other members both waiting-list pointers stay null. The button starts 8 right of the
        // leave button, at 696 when that one ends at 688.
        if (g_Country->allianceManager || g_Country->allianceOwner) {
            UI_Button* waiting = UI_Common::addNewButton(pane, "tButtonTextWaitngList", ButtonLook::Small, kButtonWidth,
                                                         {this, &Popup::selectorWaitingList}, kAnchorBottomLeft,
                                                         {rightOf(leave) + 8, lowerLine}, {.priority = priority});
            waitingListButton_ = waiting;
            waitingListBadge_ = place(waiting, UI_OMBadge::allocUI_OMBadge("0"), {0.5f, 0},
                                      {widthOf(waiting), heightOf(waiting) / 2}, 1);
            // Replaces the starting "0" with the real count, or hides the badge, before it is
            // first shown.
            refreshWaitingListCountBadge();
        }
    }

    // Covers the header while a member is chosen, and carries the tap that resets the choice. The
    // two buttons are disabled for the same time.
    Sprite* shade = addSprite(pane, "blackblock.png", kAnchorBottomLeft, {}, 1);
    if (shade) {
        shade->setOpacity(kShade);
        stretchTo(shade, pane->contentSize());
        UI_Common::addHelpButtonOnNode(shade, memberSelectionReset(), {.priority = TouchPriority::Default});
    }
    headerShade_ = shade;
    const bool chosen = selectedMember_ != nullptr;
    callIf(shade, &Node::setVisible, chosen);
    for (UI_Button* button : {leaveButton_.get(), waitingListButton_.get()})
        if (button)
            button->setEnabled(!chosen);

    place(list_.get(), pane, kAnchorBottomLeft, {0, y});
    return height;
}

// The region is read before setPage and restored after it. The old y is returned and not applied:
// refresh starts its slide there, while resetSelectForAllianceMemberList leaves the list there.
float UI_FullPopupAllianceMember::rebuild(std::int64_t selectedId) {
    ExClippingScrollLayer* list = list_.get();
    const float y = list ? list->position().y : 0;
    const Rect region = list ? list->getClippingRegion() : Rect{};
    setPage(false, selectedId);
    callIf(list_, &ExClippingScrollLayer::setClippingRegion, region);
    return y;
}

// With -1 the list is left at its top. Otherwise it goes back to its old y first, so the slide
// starts from what the player was looking at. An id that no row has gives no chosen centre, and
// the list slides to its top.
void UI_FullPopupAllianceMember::refresh(std::int64_t memberId) {
    const float y = rebuild(memberId);
    ExClippingScrollLayer* list = list_.get();
    if (memberId == -1 || !list)
        return;
    const Point target = targetPosition_;
    list->stopAllActions();
    list->setPosition({list->position().x, y});
    list->fixPosition();
    list->runAction(sequence(moveTo(kSlideSeconds, target), call(list, &ExClippingScrollLayer::fixPosition)));
}

// Unlike refresh(-1), this keeps the list where the player left it. fixPosition follows because
// the rebuilt content may have another height.
void UI_FullPopupAllianceMember::resetSelectForAllianceMemberList() {
    selectedMember_ = nullptr;
    const float y = rebuild(-1);
    if (ExClippingScrollLayer* list = list_.get()) {
        list->setPosition({list->position().x, y});
        list->fixPosition();
    }
}

void UI_FullPopupAllianceMember::selectMemberForExpandMenu(Node* sender) {
    // Stops a slide still running, which would otherwise go on moving the list after the rebuild.
    callIf(list_, &Node::stopAllActions);
    if (!sender)
        return resetSelectForAllianceMemberList();
    const UI_UnitForAllianceMember* row = buttonInfoOf<UI_UnitForAllianceMember>(sender);
    if (!row) {
        selectedMember_ = nullptr;
        return resetSelectForAllianceMemberList();
    }
    if (!row->isSelectable())
        return resetSelectForAllianceMemberList();
    OM_AllianceMember* member = row->getMember();
    // A second tap on the chosen row changes nothing and, while its request is under way, sends no
    // other.
    if (!member || member == selectedMember_.get())
        return;
    selectedMember_ = member;
    // The player's own row is rebuilt without asking the server. For another member the row stays
    // folded until refresh is called with its id.
    if (g_Country && member->countryId == g_Country->id)
        refresh(g_Country->id);
    else
        requestGuildInfoMember2(member->countryId, MsgFlags::Busy);
}

// To be called when the applicant count or the player's role changes; a player who is neither
// manager nor owner sees no badge, whatever the count.
void UI_FullPopupAllianceMember::refreshWaitingListCountBadge() {
    UI_OMBadge* badge = waitingListBadge_.get();
    if (!badge)
        return;
    const bool decides = g_Country && (g_Country->allianceManager || g_Country->allianceOwner);
    if (decides && g_Country->applicantCount > 0) {
        badge->setVisible(true);
        badge->refreshBadge(formatText("%d", g_Country->applicantCount));
    } else {
        badge->setVisible(false);
    }
}

void UI_FullPopupAllianceMember::selectorWaitingList() {
    requestAllianceWaitingList(MsgFlags::Busy);
}

// A waiting-time message, if there is one, stands on its own line above the question. Nothing is
// sent until the player answers yes.
void UI_FullPopupAllianceMember::selectorLeave() {
    const std::string leave = getStringForIPhone("tConfirmMsg_LeaveAlliance");
    const std::optional<std::string> wait = MsgGuildJoin::getAllianceCoolTimeMsg();
    showAlert(wait ? formatText("%s\n%s", *wait, leave) : leave,
              AlertButtons::yesNo({this, &Popup::requestLeave}, {this, &Popup::hideAlert}));
}

void UI_FullPopupAllianceMember::requestLeave() {
    hideAlert();
    if (g_Country)
        sendForAlliance("guild.leave", MsgFlags::Busy);
}

// The leading :: reaches the free function; without it the method would call itself endlessly.
void UI_FullPopupAllianceMember::hideAlert() {
    ::hideAlert();
}

void UI_FullPopupAllianceMember::moveClippingRect(Point offset) {
    callIf(list_, &ExClippingScrollLayer::moveClippingRect, offset);
}
