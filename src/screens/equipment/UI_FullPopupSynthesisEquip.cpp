/*
 * Shows the target and the chosen material side by side above a list of the pieces that can serve
 * as material, and sends the synthesis once the player confirms it. Choosing a row sets material_,
 * redraws the material box with its chance of success, and rebuilds the list so that the chosen
 * row is marked. Target and material are weak references that can become null while the popup is
 * open, so the methods test them again at each stage. The layout nodes must exist before
 * setupPage, refreshMaterial and refreshTarget run, because these place rows by the boxes and
 * switch the labels.
 */
#include "screens/equipment/UI_FullPopupSynthesisEquip.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/items/OM_Equipment.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/shared/gear/UI_EquipmentUnitForTransfer.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>

namespace {

using Popup = UI_FullPopupSynthesisEquip;
using Candidate = UI_EquipmentUnitForTransfer;

constexpr float kPanelWidth = 894;
// Each box takes 49.4% of the panel: 0.494 * 894 is about 441.6, and two of them leave a gap of
// about 10.7 in the middle.
constexpr float kBoxShare = 0.494f;
constexpr float kBoxHeight = 144;
// Makes up for a target box image narrower than the panel: 455 * 0.494 * 894 / 455 is again about
// 441.6, the width that 0.494 gives a box of 894.
constexpr float kTargetBoxStretch = 894.0f / 455.0f;
// The two tags are how refreshMaterial and refreshTarget find the row they drew before among the
// panel's children, in order to replace it.
constexpr int kMaterialTag = 100;
constexpr int kTargetTag = 101;
// A piece that lowers the chance by 99 still leaves 1% and is listed; one at 100 would leave
// nothing and is not.
constexpr int kMostDecrease = 99;
constexpr Color3B kNoteGrey{201, 201, 201};
constexpr float kConfirmTextWidth = 624;

// The material makes the chance smaller by this many per cent; 100 or more rules it out.
int decreaseOf(const OM_Equipment* target, const OM_Equipment* material) {
    return baseTable().getDecreaseRatioForSynthesis(target, material);
}

} // namespace

Popup* UI_FullPopupSynthesisEquip::allocUI_FullPopupSynthesisEquip(OM_Equipment* target, MenuHandler back) {
    return makeInit(&Popup::initUI_FullPopupSynthesisEquip, target, std::move(back));
}

void UI_FullPopupSynthesisEquip::initUI_FullPopupSynthesisEquip(OM_Equipment* target, MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextEquipSynthesis"), std::move(back));
    if (!expect(frameNode() != nullptr))
        return;
    target_ = target;
    material_ = nullptr;

    Node* panel = makeNode();
    topPanel_ = panel;
    // The button and the ratio label start at x = 0 and get their real places below, once the
    // boxes they are centred under or aligned with exist. The button comes first because its
    // height decides where the boxes stand.
    startButton_ = UI_Common::addNewButton(panel, "tButtonTextStartEquipSynthesis", ButtonLook::Small, 250,
                                           {this, &Popup::selectorSynthesisStart}, kAnchorBottom, {0, 4});
    const float buttonHeight = heightOf(startButton_);
    // The text only fills the label for now: refreshMaterial(nullptr) at the end of this method
    // hides it, and choosing a material writes the real ratio before showing it.
    ratioLabel_ =
        UI_Common::addLabel(panel, "abc", kAnchorRight, {0, 4 + buttonHeight / 2}, {.size = 20, .colour = kYellow});

    const float boxY = buttonHeight + 8;
    Node* targetBox = makeNode();
    UI_Common::addVerticalStretchingBox(targetBox, "box_fusionmaterial1", kBoxHeight);
    targetBox->setScaleX(kBoxShare * kTargetBoxStretch);
    targetBox_ = place(panel, targetBox, kAnchorBottomLeft, {0, boxY});
    Node* materialBox = makeNode();
    UI_Common::addVerticalStretchingBox(materialBox, "ui_1Dpop_contentBox", kBoxHeight, kMirrored);
    materialBox->setScaleX(kBoxShare);
    materialBox_ = place(panel, materialBox, kAnchorBottomLeft, {kPanelWidth - kBoxShare * kPanelWidth, boxY});

    startButton_->setPosition({kBoxShare * kPanelWidth / 2, 4});
    ratioLabel_->setPosition({rightOf(materialBox) - 8, 4 + buttonHeight / 2});
    noMaterialLabel_ = UI_Common::addLabel(
        panel, getStringForIPhone("tWarningMsgNoMaterialForEquipSynthesis"), kAnchorCentre,
        {leftOf(materialBox) + widthOf(materialBox) / 2, bottomOf(materialBox) + heightOf(materialBox) / 2},
        {.size = 18, .colour = kNoteGrey, .width = widthOf(materialBox) - 16, .align = Align::Centre});
    // The panel must have its size before it is hung from the title bar and before its height is
    // taken off the list's.
    panel->setContentSize({rightOf(materialBox), topOf(materialBox)});
    placeInside(frameNode(), panel, kAnchorTop, {0, -static_cast<float>(titleBarHeight())}, 1);

    listHeight_ = popupHeight() - heightOf(panel);
    Node* listNode = makeNode();
    UI_Common::addFullPopupListBG(listNode, listHeight_);
    listNode_ = placeInside(frameNode(), listNode, kAnchorBottom, {0, getHeightOfFullPopup() - popupHeight()});
    const Point middle = listNode->contentSize().centre() + Point{0, 14};
    const LabelOptions note{.size = 18, .colour = kNoteGrey, .width = widthOf(listNode) - 40, .align = Align::Centre};
    noCandidateLabel_ = UI_Common::addLabel(
        listNode, getStringForIPhone("tWarningMsg_NoMaterialEquipmentForSynthesisEquip"), kAnchorCentre, middle, note);
    maxStepLabel_ = UI_Common::addLabel(listNode, getStringForIPhone("tStringMaxIntensifyLevel_ForSynthesisEquip"),
                                        kAnchorCentre, middle, note);
    maxStepLabel_->setVisible(false);

    // setupPage comes after both notes exist, since it switches their visibility. The material is
    // then cleared, which disables the button until a piece is chosen.
    setupPage(listHeight_);
    refreshMaterial(nullptr);
    refreshTarget(target);
}

OM_Equipment* UI_FullPopupSynthesisEquip::getTargetEquipment() const {
    return target_.get();
}

// Fills the list from the bottom up and shows one of two notes if there is nothing to choose. It
// adds rows without removing any, so a list that already has rows must be emptied first, as
// rebuildList does.
void UI_FullPopupSynthesisEquip::setupPage(float) {
    const Rect area{toLocal(listNode_->toWorld({})), listNode_->contentSize()};
    const Rect clip{area.x, area.y + 10, area.width, area.height - 20};
    // The scroll layer is made once and reused by later rebuilds; its clip leaves 10 units free
    // above and below inside the background.
    if (!list_) {
        list_ = place(this, ExClippingScrollLayer::allocExClippingScrollLayer(), kAnchorBottomLeft, {}, 1);
        list_->setMenuScrollMode(true);
        list_->setBoundaryRect(clip);
        list_->followBoundary();
    }
    OM_City* city = currentCity();
    OM_Equipment* target = target_.get();
    if (!city || !city->equipment || !target)
        return;
    // Sorting precedes the collecting of the pointers, because the loop below takes its order from
    // them.
    city->equipment->sortWithOrder(0);
    const int topStep = baseTable().getMaxIntensificationStep(target->getEquipmentCategory());
    float y = 0;
    bool made = false;
    // A target at its top step can take no material, so the loop is skipped and the note about the
    // top step replaces the one about missing candidates.
    if (target->step < topStep) {
        std::vector<OM_Equipment*> pieces;
        for (OM_Equipment& piece : *city->equipment)
            pieces.push_back(&piece);
        // Walked backwards because y grows upwards: the last piece is placed lowest and the first
        // in the sort order ends on top.
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
            OM_Equipment* piece = *it;
            // Only another piece at the same step qualifies: a target at step 5 is offered other
            // pieces at step 5, and of these only the ones that leave a chance of at least 1%.
            if (piece == target || piece->step != target->step || decreaseOf(target, piece) > kMostDecrease)
                continue;
            // The mark is read from material_ as the row is made, so a new choice shows in the
            // list only after a rebuild.
            const bool chosen = piece == material_.get();
            Candidate* row = Candidate::allocUI_EquipmentUnitForTransfer(
                !made, chosen ? Candidate::ChosenMaterial : Candidate::SelectMaterial,
                {this, &Popup::selectorMaterialSelection}, piece);
            place(list_, row, kAnchorBottom, {clip.width / 2, y});
            y += heightOf(row);
            made = true;
        }
        noCandidateLabel_->setVisible(!made);
        maxStepLabel_->setVisible(false);
    } else {
        noCandidateLabel_->setVisible(false);
        maxStepLabel_->setVisible(true);
    }
    // As wide as the list, so that the rows stand in its middle and not against its right end.
    list_->setContentSize({clip.width, y});
    // Aligns the top of the rows with the top of the clip. With a clip at y 10 that is 400 high
    // and rows of 900, the list goes to 10 + 400 - 900 = -490, and its top is at 410.
    list_->setPosition({clip.x, clip.y + clip.height - y});
    list_->fixPosition();
    list_->clipToBoundary();
}

void UI_FullPopupSynthesisEquip::rebuildList(bool keepPosition) {
    if (!list_)
        return setupPage(listHeight_);
    // The position is read before setupPage moves the list back to its top. It is fixed again
    // after being restored, as the new rows may be shorter than the old ones.
    const Point position = list_->position();
    list_->removeAllChildren();
    setupPage(listHeight_);
    if (keepPosition) {
        list_->setPosition(position);
        list_->fixPosition();
    }
}

void UI_FullPopupSynthesisEquip::refreshList() {
    rebuildList(false);
}

void UI_FullPopupSynthesisEquip::refreshListKeepPosition() {
    rebuildList(true);
}

void UI_FullPopupSynthesisEquip::refreshSynthesisEquip() {
    // The answer that ends the popup's purpose may also have taken its target away.
    if (!target_) {
        selectorBack();
        return;
    }
    refreshList();
    refreshMaterial(nullptr);
    refreshTarget(target_.get());
}

// Hides the ratio and shows the note in the material box. It leaves material_ and the drawn row
// alone; refreshMaterial has cleared both before it calls this.
void UI_FullPopupSynthesisEquip::showNoMaterial() {
    startButton_->setEnabled(false);
    ratioLabel_->setVisible(false);
    noMaterialLabel_->setVisible(true);
}

// Ends in one of three states: a target at its top step empties the box with no note and disables
// the button; a null piece empties it and shows the note; any other piece is drawn with its ratio
// and enables the button.
void UI_FullPopupSynthesisEquip::refreshMaterial(OM_Equipment* piece) {
    OM_Equipment* target = target_.get();
    if (!topPanel_ || !startButton_)
        return;
    if (target && target->step == baseTable().getMaxIntensificationStep(target->getEquipmentCategory())) {
        if (Node* row = topPanel_->childByTag(kMaterialTag))
            row->removeFromParent();
        material_ = nullptr;
        startButton_->setEnabled(false);
        ratioLabel_->setVisible(false);
        noMaterialLabel_->setVisible(false);
        return;
    }
    // Choosing the same piece again keeps its row and does not replay the animation. A null piece
    // enters regardless, so that clearing works even when material_ is already null.
    if (piece != material_.get() || !piece) {
        if (Node* row = topPanel_->childByTag(kMaterialTag)) {
            row->stopAllActions();
            row->removeFromParent();
        }
        // Must be set before the ratio text is made, since getSuccessRatio reads material_ and not
        // the argument.
        material_ = piece;
        if (!piece)
            return showNoMaterial();
        Candidate* row = Candidate::allocUI_EquipmentUnitForTransfer(true, Candidate::Display, {}, piece);
        row->setTag(kMaterialTag);
        // Centres the row in the box's height. A row 100 high starts 4 + (136 - 100) / 2 = 22
        // below the top of the box and ends 22 above its bottom, as the box is 144 high.
        place(topPanel_, row, kAnchorTop,
              {leftOf(materialBox_) + widthOf(materialBox_) / 2,
               topOf(materialBox_) - 4 - (kBoxHeight - 8 - heightOf(row)) / 2});
        row->setScale(0);
        row->runAction(scaleTo(0.2f, 1));
        ratioLabel_->setText(
            formatText("%s: %d %%", getStringForIPhone("tStringEquipSynthesisRatio"), getSuccessRatio()));
        // Quick choices could otherwise leave two blinks running on the label at once.
        ratioLabel_->stopAllActions();
        // A blink ends as it found the label, so the label is shown before it starts.
        ratioLabel_->setVisible(true);
        ratioLabel_->runAction(blink(0.8f, 3));
    }
    startButton_->setEnabled(true);
    ratioLabel_->setVisible(true);
    noMaterialLabel_->setVisible(false);
}

// Draws the piece only; target_ is not changed here. The old row is removed first, so that a
// repeated refresh does not stack rows in the box.
void UI_FullPopupSynthesisEquip::refreshTarget(OM_Equipment* piece) {
    if (!topPanel_)
        return;
    if (Node* row = topPanel_->childByTag(kTargetTag))
        row->removeFromParent();
    Candidate* row = Candidate::allocUI_EquipmentUnitForTransfer(true, Candidate::Display, {}, piece);
    row->setTag(kTargetTag);
    place(topPanel_, row, kAnchorTop,
          {leftOf(targetBox_) + widthOf(targetBox_) / 2, topOf(targetBox_) - 4 - (kBoxHeight - 8 - heightOf(row)) / 2});
}

// A decrease of 30 gives 70, and 130 gives 0 rather than a negative chance. With the target or the
// material gone it is 0 as well.
int UI_FullPopupSynthesisEquip::getSuccessRatio() const {
    const OM_Equipment* target = target_.get();
    const OM_Equipment* material = material_.get();
    if (!target || !material)
        return 0;
    const int decrease = decreaseOf(target, material);
    return decrease <= 100 ? 100 - decrease : 0;
}

void UI_FullPopupSynthesisEquip::selectorMaterialSelection(Node* sender) {
    const auto* row = buttonInfoOf<Candidate>(sender);
    OM_Equipment* piece = row ? row->getMaterialEquipment() : nullptr;
    if (!piece)
        return;
    // The material goes first, because the list marks the row that equals material_. The scroll
    // position is kept so that the tapped row stays under the finger.
    refreshMaterial(piece);
    refreshListKeepPosition();
}

void UI_FullPopupSynthesisEquip::selectorSynthesisStart() {
    // Both are looked up again: an answer may have taken either away since the material was chosen.
    if (!target_ || !material_)
        return showNoMaterial();
    Node* content = makeNode();
    ExLabelTTF* text =
        UI_Common::addLabel(content, formatText(getStringForIPhone("tStringEquipSynthesisConfirm"), getSuccessRatio()),
                            kAnchorBottomLeft, {0, 24}, {.size = 22, .width = kConfirmTextWidth});
    // The text stands at y 24 and the content is 48 higher than the text, which leaves 24 free
    // above and below.
    content->setContentSize({widthOf(text), heightOf(text) + 48});
    showConfirmWithTitle(getStringForIPhone("tTitleTextEquipSynthesis"), content, {this, &Popup::selectorDoSynthesis},
                         {this, &Popup::selectorCloseConfirm},
                         {.closeButton = false,
                          .confirmTextKey = "tButtonTextStartEquipSynthesisForConfirm",
                          .buttonImage = std::string(ButtonImage::Middle),
                          .info = content});
}

// The pieces are tested once more because either may have gone while the confirmation was open;
// then the confirmation just closes and nothing is sent.
void UI_FullPopupSynthesisEquip::selectorDoSynthesis() {
    hideConfirmWithTitle();
    if (target_ && material_)
        sendEquipSynthesis(target_.get(), material_.get());
}

void UI_FullPopupSynthesisEquip::selectorCloseConfirm() {
    hideConfirmWithTitle();
}

void UI_FullPopupSynthesisEquip::moveClippingRect(Point offset) {
    callIf(list_, &ExClippingScrollLayer::moveClippingRect, offset);
}
