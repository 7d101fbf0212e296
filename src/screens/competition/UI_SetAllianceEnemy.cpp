/*
 * Lets the player fill two enemy slots from a list of candidates, and compares them with the
 * enemies that were set when the popup opened. Taps on a candidate or a remove button go through
 * choose and empty, which change chosen_ together with the slot's label and check mark;
 * refreshButtonStatus must follow to bring the buttons in line. An order switch rebuilds the whole
 * list after a short delay, and the marks are found again from the chosen ids. Nothing is
 * requested until applyNemeses passes both ids on.
 */
#include "screens/competition/UI_SetAllianceEnemy.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "model/alliance/OM_Alliance.h"
#include "model/events/OM_Competition.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/competition/CompetitionLayout.h"
#include "screens/competition/UI_Competition.h"
#include "screens/shared/animation/FrameNodeAni.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>

using namespace CompetitionLayout;

namespace {

constexpr float kTitleLine = 60;
constexpr float kRowHeight = 58;
constexpr float kOrderButtonWidth = 90;
constexpr float kApplyWidth = 120;
constexpr float kEnemyRowWidth = 360;
// Seconds between the tap on an order button and the rebuild of the list. The spinner goes up
// before this wait, so it can be drawn before the work begins.
constexpr float kSwitchDelay = 0.05f;
// The two orders serve as button tags and as indices into orderButtons_, so they have to stay 0
// and 1.
constexpr int kRankOrder = 0;
constexpr int kNameOrder = 1;
constexpr int kNoAlliance = -1;
// Columns of a candidate's row.
enum CandidateCol { Id = 0, Name = 1 };

// Gives kNoAlliance for a slot without an enemy, so slots can be compared by id alone.
std::int64_t enemyId(int slot) {
    const OM_Alliance* enemy = g_pEnemyAlliance[slot].get();
    return enemy ? enemy->id : kNoAlliance;
}

} // namespace

// --- The pop-in ---

void UI_SetAllianceEnemy::showFrameNodeAni(Node* node) {
    ::showFrameNodeAni(node);
}

// --- Construction ---

UI_SetAllianceEnemy* UI_SetAllianceEnemy::allocUI_SetAllianceEnemy(Rows rows) {
    return makeInit(&UI_SetAllianceEnemy::initUI_SetAllianceEnemy, rows);
}

// The order of the steps matters: addNemesesInfo reads previous_, refreshButtonStatus needs the
// buttons, and setPage needs frame_, listArea_ and the row arrays.
void UI_SetAllianceEnemy::initUI_SetAllianceEnemy(Rows rows) {
    initModal(kDialogDim, TouchPriority::Dialog);
    // Both pairs start equal, so the apply button is disabled until a choice differs.
    for (int slot = 0; slot < 2; ++slot)
        previous_[slot] = chosen_[slot] = enemyId(slot);
    if (rows.array())
        byRank_ = *rows.array();
    // The rank order is simply the order in which the rows arrived; the name order is the same
    // rows sorted by their name column.
    byName_ = byRank_;
    SFSArray::sortWithString(Name, &byName_);
    candidateCount_ = byRank_.size();
    Node* frame = UI_Competition::addDialogFrame(this);
    frame_ = frame;
    const float width = widthOf(frame);

    // The header, built upward: the chosen enemies, then the title with the order buttons beside it.
    auto [header, y] = UI_Competition::makeDividedHeader(width);
    y = addNemesesInfo(y + kMargin, header);
    UI_Common::addLabel(header, getStringForIPhone("tTitleText_SetNemeses"), kAnchorCentre,
                        {widthOf(header) / 2, y + kTitleLine / 2}, {.size = 24, .colour = kTitleColour});
    // The orders are named by their look, in no language.
    for (int mode : {kRankOrder, kNameOrder}) {
        // Both buttons stand at the same place, and one of them is visible at a time: the one for
        // the order that is not in use.
        orderButtons_[mode] =
            UI_Competition::addCompetitionImageButton("", mode, header, kAnchorLeft, {kMargin, y + kTitleLine / 2},
                                                      kOrderButtonWidth, {this, &UI_SetAllianceEnemy::showToggleView});
        callIf(orderButtons_[mode], &UI_Button::setButtonText, mode == kRankOrder ? "123" : "ABC", 16,
               std::optional<Size>());
    }
    // The popup opens in rank order, so that order's button starts hidden.
    callIf(orderButtons_[kRankOrder], &Node::setVisible, false);
    // The header was stacked upward from its bottom, so its full height is known only here. It has
    // to be set before the header is hung by its top edge.
    header->setContentSize({widthOf(header), y + kTitleLine});
    place(frame, header, kAnchorTop, {width / 2, heightOf(frame) - kMargin}, 1);

    UI_Common::addButton(frame, "ui_varyPop_closeBtn", {this, &UI_SetAllianceEnemy::hideSelf}, kAnchorTopRight,
                         {width + 24, heightOf(frame) + 24}, {.priority = TouchPriority::Dialog});
    // Leaves the same gap, 10 plus kMargin, below the list and between the list and the header.
    // The height is therefore the header's bottom less twice that gap.
    listArea_ = {kMargin, 10 + kMargin, width - 2 * kMargin, bottomOf(header) - 10 - 2 * kMargin - 10};
    refreshButtonStatus();
    setPage(false);
    showFrameNodeAni(frame);
}

// Builds upward from y and returns the y at which the header goes on. Slot 1 is laid first, so
// slot 0 ends up above it.
float UI_SetAllianceEnemy::addNemesesInfo(float y, Node* parent) {
    for (int slot = 1; slot >= 0; --slot) {
        Node* row = UI_Common::makeHorizonBox("btn_internemeses", kEnemyRowWidth);
        place(parent, row, kAnchorBottomLeft, {kValueX, y});
        std::string name;
        // The label is made even for an empty slot, because choose later writes the new name into
        // it.
        if (previous_[slot] != kNoAlliance && g_pEnemyAlliance[slot])
            name = g_pEnemyAlliance[slot]->name;
        nameLabels_[slot] =
            UI_Common::addLabel(row, name, kAnchorLeft, {kMargin, heightOf(row) / 2},
                                {.size = 16, .width = widthOf(row) - kMargin, .height = 20, .shrinkToFit = true});
        // The tag carries the slot to selectorRemoveAllianceName.
        removeButtons_[slot] = UI_Common::addButton(
            row, "Icon_box_Troop_subtractBtn", {this, &UI_SetAllianceEnemy::selectorRemoveAllianceName}, kAnchorRight,
            {widthOf(row) - 4, heightOf(row) / 2}, {.tag = slot, .priority = TouchPriority::Default});
        y = topOf(row) + kMargin / 2;
    }
    UI_Competition::addTitleLabel(getStringForIPhone("tLabel_CompetitionNemeses"), parent, {kMargin, y});
    applyButton_ = UI_Competition::addCompetitionTextButton("tButtonText_ApplyFlag", 0, parent, kAnchorRight,
                                                            {widthOf(parent) - kMargin, y + 25}, kApplyWidth,
                                                            {this, &UI_SetAllianceEnemy::applyNemeses});
    return UI_Competition::closeSection(parent, y);
}

// --- The candidates ---

// Two columns from the top down, the first one holding the extra row.
void UI_SetAllianceEnemy::setPage(bool) {
    Node* frame = frame_.get();
    if (!frame)
        return;
    // Depends on orderMode_, so a change of order must be stored before this method runs.
    const SFSArray& rows = rowsInOrder();
    const int count = rows.size();
    const int leftRows = (count + 1) / 2;
    // An empty list still gets the height of one row.
    const float height = kRowHeight * std::max(leftRows, 1);
    Node* list = makeNode({listArea_.width, height});
    list_ = list;
    // The marks must exist before the units are added, since addAllianceUnit moves them onto the
    // chosen ones.
    addCheckMark(list);
    const float columnWidth = listArea_.width / 2;
    for (int index = 0; index < count; ++index) {
        const Row row = Rows(rows)[index];
        const int column = index < leftRows ? 0 : 1;
        const int line = column == 0 ? index : index - leftRows;
        // The number is the place in the list, counted from 1, and is shown in rank order alone.
        const std::string text = orderMode_ == kNameOrder ? formatText("%s", row.getUtfString(Name))
                                                          : formatText("%d. %s", index + 1, row.getUtfString(Name));
        addAllianceUnit(text, row.getLong(Id), index, list, kAnchorLeft,
                        {column * columnWidth + kMargin, height - kRowHeight * line - kRowHeight / 2});
    }
    // The former list is taken out before its successor goes in, so two lists do not lie over each
    // other.
    if (scroll_)
        scroll_->removeFromParent();
    scroll_ = ExClippingScrollLayer::addList(frame, list, listArea_, TouchPriority::Alert);
    if (scroll_)
        scroll_->setZOrder(1);
}

void UI_SetAllianceEnemy::addCheckMark(Node* parent) {
    // One mark for each slot, made anew with every list and hidden until its slot's alliance turns
    // up.
    for (Weak<Sprite>& mark : checkMarks_) {
        mark = addSprite(parent, "box_checkbg_pressed.png", kAnchorCentre, {}, 2);
        callIf(mark, &Node::setVisible, false);
    }
}

float UI_SetAllianceEnemy::addAllianceUnit(std::string_view text, std::int64_t allianceId, int index, Node* parent,
                                           Point anchor, Point position) {
    // The tag is the index in the current order, which selectAlliance uses to find the row again.
    UI_Button* box = UI_Common::addButton(parent, "box_checkbg", {this, &UI_SetAllianceEnemy::selectAlliance}, anchor,
                                          position, {.tag = index, .priority = TouchPriority::Default});
    const float right = box ? rightOf(box) : position.x;
    // The width is what the column has left after the box and three margins: one before the box,
    // one between box and text, and one at the column's end. Longer names shrink to fit.
    UI_Common::addLabel(parent, text, kAnchorLeft, {right + kMargin, position.y},
                        {.size = 16,
                         .width = listArea_.width / 2 - (right - position.x) - 3 * kMargin,
                         .height = 20,
                         .shrinkToFit = true});
    if (box)
        resetEnemyAllianceInfoForRefresh(box, allianceId);
    return position.x + listArea_.width / 2;
}

// Matches by id and not by index, so a choice keeps its mark when the order changes. An id of
// kNoAlliance is ruled out, as it would match an empty slot.
void UI_SetAllianceEnemy::resetEnemyAllianceInfoForRefresh(Node* box, std::int64_t allianceId) {
    for (int slot = 0; slot < 2; ++slot)
        if (allianceId != kNoAlliance && chosen_[slot] == allianceId)
            setCheckMarkPosition(slot, box->anchor(), box->position());
}

void UI_SetAllianceEnemy::setCheckMarkPosition(int slot, Point anchor, Point position) {
    Sprite* mark = checkMarks_[slot].get();
    if (!mark)
        return;
    // Taking over the button's anchor as well as its position makes the mark line up with the box
    // without any offset.
    mark->setAnchor(anchor);
    mark->setPosition(position);
    mark->setVisible(true);
}

// --- Choosing ---

void UI_SetAllianceEnemy::empty(int slot) {
    // The label keeps its old text and is merely hidden; choose writes a new one before showing it
    // again. The buttons are left to the caller.
    chosen_[slot] = kNoAlliance;
    callIf(checkMarks_[slot], &Node::setVisible, false);
    callIf(nameLabels_[slot], &Node::setVisible, false);
}

// Overwrites whatever the slot held. The mark is moved rather than added, so the former choice
// loses it at the same moment.
void UI_SetAllianceEnemy::choose(int slot, Row row, Node* box) {
    chosen_[slot] = row.getLong(Id);
    if (nameLabels_[slot]) {
        nameLabels_[slot]->setText(row.getUtfString(Name));
        nameLabels_[slot]->setVisible(true);
    }
    if (box)
        setCheckMarkPosition(slot, box->anchor(), box->position());
}

void UI_SetAllianceEnemy::selectAlliance(Node* sender) {
    const int index = tagOf(sender);
    // The tag is checked against the current list before it is used as an index.
    if (index < 0 || index >= rowsInOrder().size())
        return;
    const Row row = Rows(rowsInOrder())[index];
    const std::int64_t id = row.getLong(Id);
    // The sender is the button's item, which stands in the button: the mark goes where the button stands in the list.
    Node* box = sender ? sender->nearestAncestor<UI_Button>() : nullptr;
    // A chosen alliance is released by a second tap, and this test comes first so that no alliance
    // fills both slots. Otherwise slot 0 is filled if free, else slot 1 is replaced: with {5, 9} a
    // tap on 12 gives {5, 12}, with slot 0 empty it gives {12, 9}.
    if (id == chosen_[0])
        empty(0);
    else if (id == chosen_[1])
        empty(1);
    else if (chosen_[0] == kNoAlliance)
        choose(0, row, box);
    else
        choose(1, row, box);
    refreshButtonStatus();
}

void UI_SetAllianceEnemy::selectorRemoveAllianceName(Node* sender) {
    const int slot = tagOf(sender);
    if (slot != 0 && slot != 1)
        return;
    empty(slot);
    refreshButtonStatus();
}

// A choice of one alliance that is an enemy already changes nothing; clearing both or swapping them does.
bool UI_SetAllianceEnemy::isApplyEnabled() const {
    // With {5, 9} as the previous pair, {9, 5} and {5, 12} can be applied, and so can two empty
    // slots, but 5 or 9 alone cannot.
    const auto [w0, w1] = chosen_;
    const auto [o0, o1] = previous_;
    if (w0 == o0 && w1 == o1)
        return false;
    // A single choice may stand in either slot, so both sides are tested against both previous
    // enemies.
    if (w0 == kNoAlliance)
        return !(w1 != kNoAlliance && (w1 == o0 || w1 == o1));
    return !(w1 == kNoAlliance && (w0 == o0 || w0 == o1));
}

void UI_SetAllianceEnemy::refreshButtonStatus() {
    // A remove button shows only while its slot is filled.
    for (int slot = 0; slot < 2; ++slot)
        callIf(removeButtons_[slot], &Node::setVisible, chosen_[slot] != kNoAlliance);
    if (applyButton_)
        applyButton_->setEnabled(isApplyEnabled());
}

void UI_SetAllianceEnemy::applyNemeses() {
    // Moves a lone choice into slot 0: an empty slot 0 with 9 in slot 1 is sent as 9 followed by
    // kNoAlliance.
    if (chosen_[0] == kNoAlliance && chosen_[1] != kNoAlliance)
        chosen_ = {chosen_[1], kNoAlliance};
    requestGuildAdminEnemy(chosen_[0], chosen_[1]);
}

// --- The order ---

void UI_SetAllianceEnemy::showToggleView(Node* sender) {
    const int wanted = tagOf(sender);
    // A second tap before the list is made again would leave the spinner up.
    if (wanted == orderMode_ || switchPending_)
        return;
    // Stays set until endSwitch, which the delayed callback or onExit calls.
    switchPending_ = true;
    // The other order's button takes this one's place: a double tap's second touch must not switch back.
    touchDispatcher().noteAct();
    ::showSpinner();
    runAfter(kSwitchDelay, wanted == kNameOrder ? NodeCallback{this, &UI_SetAllianceEnemy::showNameOrder}
                                                : NodeCallback{this, &UI_SetAllianceEnemy::showRankOrder});
}

// Ends a switch in one place, so the flag and the spinner go down together.
void UI_SetAllianceEnemy::endSwitch() {
    switchPending_ = false;
    ::hideSpinner();
}

void UI_SetAllianceEnemy::showNameOrder() {
    // If the order is in use already, the list is left alone, but the switch is still ended so
    // that the spinner goes.
    if (orderMode_ == kRankOrder) {
        refresh(kNameOrder);
        callIf(orderButtons_[kRankOrder], &Node::setVisible, true);
        callIf(orderButtons_[kNameOrder], &Node::setVisible, false);
        showFrameNodeAni(frame_.get());
    }
    endSwitch();
}

void UI_SetAllianceEnemy::showRankOrder() {
    // Mirrors showNameOrder, with the visible button exchanged.
    if (orderMode_ == kNameOrder) {
        refresh(kRankOrder);
        callIf(orderButtons_[kRankOrder], &Node::setVisible, false);
        callIf(orderButtons_[kNameOrder], &Node::setVisible, true);
        showFrameNodeAni(frame_.get());
    }
    endSwitch();
}

void UI_SetAllianceEnemy::refresh(int orderMode) {
    // Stored first, because setPage picks its rows and the numbering by it.
    orderMode_ = orderMode;
    setPage(false);
}

void UI_SetAllianceEnemy::hideSelf() {
    ::hideSetAllianceEnemy();
}

// However the popup goes, the spinner of a switch that is still to come goes with it.
void UI_SetAllianceEnemy::onExit() {
    // The spinner is touched only when a switch of this popup is pending, so one shown for
    // something else stays up.
    if (switchPending_)
        endSwitch();
    ExLayer_ForClip::onExit();
}

void UI_SetAllianceEnemy::moveClippingRect(Point offset) {
    // Passes the shift on to the list's clipping area, and does nothing once the list is gone.
    callIf(scroll_, &ExClippingScrollLayer::moveClippingRect, offset);
}
