/*
 * Lets the player choose the two heroes to merge and hands their ids to the synthesis popup. The
 * choice lives in shared slots, not in this class: SynthesisHero1 and SynthesisHero2 hold the ids,
 * with -1 for none, and SynthesisMaterialSlot tells which box is being filled. Opening resets
 * these slots before the hero rows are built. refreshSelectedHero() has to run after an id
 * changes, as it brings the check marks, the two boxes and the Apply button into line with the
 * slots. The rows ask checkSkillCount() whether a hero goes with the one in the other box.
 */
#include "screens/heroes/UI_FullPopupHeroSynthesisSelectHero.h"

#include "core/Format.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/render/PictureCaches.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/shared/rows/UI_HeroUnitForTransfer.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

using Chooser = UI_FullPopupHeroSynthesisSelectHero;

constexpr float kTopHeight = 100;
constexpr float kBoxHeight = kTopHeight - 16;
// At a height of 84 a box is 176.4 wide, so the second one starts at 8 + 176.4 + 24 = 208.4.
constexpr float kBoxWidth = kBoxHeight * 2.1f;
constexpr float kBoxLeft = 8;
constexpr float kBoxGap = 24;
constexpr float kButtonWidth = 164;
constexpr float kCancelRight = 886;
constexpr float kMargin = 8;
constexpr float kViewTop = 10;
constexpr float kLabelSize = 16;
constexpr Color3B kNameColour{31, 8, 0};
constexpr Color3B kLevelColour{255, 232, 104};
// These minimums match the number of skills that the synthesis popup wants chosen before its start
// button opens: 3 where cityType is above 1, otherwise 2.
constexpr int kLeastSkills = 2;
constexpr int kLeastSkillsInLands = 3;

OM_HeroOfCity* heroWithId(std::int64_t id) {
    const OM_City* city = currentCity();
    return id == -1 || !city ? nullptr : city->getHeroOfCity(id);
}

TSlot64 materialSlot(int slot) {
    return slot == 0 ? TSlot64::SynthesisHero1 : TSlot64::SynthesisHero2;
}

} // namespace

Chooser* UI_FullPopupHeroSynthesisSelectHero::allocUI_FullPopupHeroSynthesisSelectHero(Node* target, MenuHandler back) {
    return makeInit(&Chooser::initUI_FullPopupHeroSynthesisSelectHero, target, std::move(back));
}

void UI_FullPopupHeroSynthesisSelectHero::initUI_FullPopupHeroSynthesisSelectHero(Node*, MenuHandler back) {
    initUI_FullPopup(getStringForIPhone_DBFirst("tST_20141211_008"), std::move(back));
    if (!frameNode())
        return;

    // The two boxes of the chosen heroes, with Apply and Cancel, in a strip at the top.
    Node* top = makeNode();
    UI_Common::addFullPopupListBG(top, kTopHeight);
    topNode_ = placeInside(frameNode(), top, kAnchorTop, {0, -(frameNode()->contentSize().height - popupHeight())});
    float x = kBoxLeft;
    for (int slot = 0; slot < kSlots; ++slot) {
        SlotBox& box = slots_[slot];
        box.box = addSprite(top, "ui_Full_inven_itemBox.png", kAnchorLeft, {x, kTopHeight / 2}, 1);
        if (box.box) {
            stretchTo(box.box.get(), {kBoxWidth, kBoxHeight});
            // The tap area is a separate node above the box, face and texts, and its tag is the
            // slot number that selectorChangeSlot() reads back.
            Node* area = place(top, makeNode({kBoxWidth, kBoxHeight}), kAnchorLeft, {x, kTopHeight / 2}, 4);
            UI_Common::addTapArea(area, {this, &Chooser::selectorChangeSlot},
                                  {.tag = slot, .priority = TouchPriority::Default});
        }
        box.frame = addSprite(top, "ui_Full_inven_itemBox_sel.png", kAnchorLeft, {x, kTopHeight / 2}, 3);
        if (box.frame) {
            stretchTo(box.frame.get(), {kBoxWidth, kBoxHeight});
            // The first box starts out marked, in step with the 0 written to SynthesisMaterialSlot
            // below.
            box.frame->setVisible(slot == 0);
        }
        x += kBoxWidth + kBoxGap;
    }
    // Cancel is made first because Apply is placed from its left edge.
    UI_Button* cancel =
        UI_Common::addNewButton_DBFirst(top, "tButtonText_CancelFlag", ButtonLook::Small, kButtonWidth,
                                        {this, &Chooser::selectorCancel}, kAnchorRight, {kCancelRight, kTopHeight / 2});
    applyButton_ = UI_Common::addNewButton_DBFirst(top, "tST_20141211_014", ButtonLook::Small, kButtonWidth,
                                                   {this, &Chooser::selectorApply}, kAnchorRight,
                                                   {leftOf(cancel) - kMargin, kTopHeight / 2});
    if (applyButton_)
        applyButton_->setEnabled(false);

    // Choices left from an earlier opening are wiped before setPage() builds the rows, since
    // checkSkillCount() judges by these slots.
    setTSlotValue(TSlot::SynthesisMaterialSlot, 0);
    setTSlotValue(TSlot::SynthesisOutcome, -1);
    setTSlot64Value(TSlot64::SynthesisHero1, -1);
    setTSlot64Value(TSlot64::SynthesisHero2, -1);

    Node* list = makeNode();
    const float listHeight = popupHeight() - kTopHeight;
    UI_Common::addFullPopupListBG(list, listHeight);
    listNode_ = placeInside(frameNode(), list, kAnchorBottom);
    listSize_ = {widthOf(list), listHeight - kMargin};
    setPage(1);
}

// The argument works as a switch, not a page number: the whole list of heroes is built either way.
// 0 puts the new rows into the existing scroll layer, and other values, or a missing layer, make a
// new one.
void UI_FullPopupHeroSynthesisSelectHero::setPage(std::uint8_t page) {
    if (!listNode_)
        return;
    const Point origin = toLocal(listNode_->toWorld({}));
    const Rect view{origin.x, origin.y + kViewTop, listSize_.width, listSize_.height - kMargin};

    // Every hero of the city, the first lowest.
    rows_.clear();
    Node* rows = makeNode();
    float height = 0;
    OM_City* city = currentCity();
    if (city && city->heroes)
        for (OM_HeroOfCity& hero : *city->heroes) {
            auto* row = UI_HeroUnitForTransfer::allocUI_HeroUnitForSynthesis(0, &hero, city);
            // The row gets a check that returns the text of a refusal, or nothing when the hero
            // may be taken. It captures this popup by bare pointer, so it must not be called after
            // the popup is gone.
            row->setFullPopupHeroSynthesisSelectHero(
                this, [this](const OM_HeroOfCity* each) { return checkSkillCount(each); });
            place(rows, row, {0.5f, 0}, {view.width / 2, height});
            // Rows are stacked upwards from 0, so the running height is both the next row's lower
            // edge and, at the end, the height of the content.
            height += heightOf(row);
            rows_.emplace_back(row);
        }
    rows->setContentSize({view.width, height});
    if (page != 0 || !scrollLayer_) {
        if (scrollLayer_)
            scrollLayer_->removeFromParent();
        scrollLayer_ = ExClippingScrollLayer::addList(this, rows, view);
        scrollLayer_->setZOrder(1);
    } else {
        scrollLayer_->replaceContent(rows);
    }
}

void UI_FullPopupHeroSynthesisSelectHero::changeSlot(int slot) {
    setTSlotValue(TSlot::SynthesisMaterialSlot, slot);
    for (int other = 0; other < kSlots; ++other)
        callIf(slots_[other].frame, &Node::setVisible, other == slot);
}

void UI_FullPopupHeroSynthesisSelectHero::selectorChangeSlot(Node* sender) {
    changeSlot(tagOf(sender) == 0 ? 0 : 1);
}

void UI_FullPopupHeroSynthesisSelectHero::refreshSelectedHero() {
    for (const Weak<UI_HeroUnitForTransfer>& row : rows_)
        callIf(row, &UI_HeroUnitForTransfer::setCheckMarkVisible);
    if (!g_Country || !currentCity())
        return;

    for (int slot = 0; slot < kSlots; ++slot) {
        SlotBox& box = slots_[slot];
        const std::int64_t id = getTSlot64Value(materialSlot(slot));
        // A box is rebuilt just when its id has changed, which spares loading the same face again
        // after a tap that concerned the other box.
        if (id == box.shownHeroId)
            continue;
        box.shownHeroId = id;
        showSlotHero(box, heroWithId(id));
    }

    const bool firstEmpty = getTSlot64Value(TSlot64::SynthesisHero1) == -1;
    const bool secondEmpty = getTSlot64Value(TSlot64::SynthesisHero2) == -1;
    if (applyButton_)
        applyButton_->setEnabled(!firstEmpty && !secondEmpty);
    // The first empty box becomes the one to fill. With ids 41 and -1, Apply stays disabled and
    // the second box is marked; with both filled, the marked box stays as it is.
    if (firstEmpty)
        changeSlot(0);
    else if (secondEmpty)
        changeSlot(1);
}

// The hero's face fills the box's height at its left, the name on top, the level at its lower right.
void UI_FullPopupHeroSynthesisSelectHero::showSlotHero(SlotBox& slot, const OM_HeroOfCity* hero) {
    if (slot.face) {
        // The sprite is taken off before its texture is freed, and the file name is used here
        // because the reset below wipes it.
        slot.face->removeFromParent();
        if (!slot.faceFile.empty())
            UI_Common::freeTextureCache(slot.faceFile);
    }
    for (Node* node : {static_cast<Node*>(slot.name.get()), static_cast<Node*>(slot.level.get()), slot.levelLabel.get(),
                       slot.grade.get()})
        if (node)
            node->removeFromParent();
    // What isn't named here falls back to its default, so no reference to a removed node stays.
    // The box, its frame and the id just stored by refreshSelectedHero() have to be carried over.
    slot = {.frame = slot.frame, .box = slot.box, .shownHeroId = slot.shownHeroId};
    Node* top = topNode_.get();
    if (!hero || !top || !slot.box)
        return;

    const Point left{leftOf(slot.box.get()), slot.box->position().y};
    const float boxTop = left.y + kBoxHeight / 2;
    const float boxBottom = left.y - kBoxHeight / 2;
    slot.faceFile = getHeroFaceFileName(hero->getImageID());
    if (Sprite* face = Sprite::fromFile(slot.faceFile, IfMissing::StayQuiet)) {
        face->setScale(kBoxHeight / face->contentSize().height);
        slot.face = place(top, face, kAnchorLeft, left, 2);
        slot.grade =
            UI_Common::addHeroGradeMark(top, hero->getGrade(), kAnchorBottomLeft, {left.x + 4, boxBottom + 4}, 0.7f);
        callIf(slot.grade, &Node::setZOrder, 3);
    }
    // The name gets what the face leaves of the box, less a margin; without a picture the text
    // starts at the box's left edge.
    const float textLeft = slot.face ? rightOf(slot.face.get()) : left.x;
    const float textWidth = left.x + kBoxWidth - textLeft - kMargin;
    slot.name = UI_Common::addLabel(top, hero->getName(), kAnchorTop, {textLeft + textWidth / 2 + 4, boxTop - 6},
                                    {.size = kLabelSize,
                                     .colour = kNameColour,
                                     .width = textWidth,
                                     .height = kLabelSize + 4,
                                     .align = Align::Centre,
                                     .shrinkToFit = true});
    callIf(slot.name, &Node::setZOrder, 3);
    slot.level = UI_Common::addNumberWithValue(top, hero->getLevel(), kAnchorBottomRight,
                                               {left.x + kBoxWidth - kMargin, boxBottom + 6});
    callIf(slot.level, &Node::setZOrder, 3);
    // The level number is placed first because its width varies with the digits, and the label
    // stands to the left of it at half its height.
    slot.levelLabel =
        UI_Common::addLabel(top, "LV", kAnchorRight,
                            {leftOf(slot.level.get()) - 4, bottomOf(slot.level.get()) + heightOf(slot.level.get()) / 2},
                            {.size = kLabelSize, .colour = kLevelColour});
    callIf(slot.levelLabel, &Node::setZOrder, 3);
}

std::optional<std::string> UI_FullPopupHeroSynthesisSelectHero::checkSkillCount(const OM_HeroOfCity* hero) const {
    const OM_City* city = currentCity();
    if (!hero || !g_Country || !city)
        return std::nullopt;
    const std::int64_t first = getTSlot64Value(TSlot64::SynthesisHero1);
    const std::int64_t second = getTSlot64Value(TSlot64::SynthesisHero2);
    if (first == -1 && second == -1)
        return std::nullopt;
    // The comparison is with the hero in the box that is not being filled, as the one in the
    // marked box is about to be replaced. If the other box is empty or holds this same hero, there
    // is no pair to judge.
    const std::int64_t otherId = getTSlotValue(TSlot::SynthesisMaterialSlot) == 0 ? second : first;
    const OM_HeroOfCity* other = otherId == -1 || otherId == hero->id ? nullptr : city->getHeroOfCity(otherId);
    if (!other)
        return std::nullopt;
    const int least = static_cast<int>(city->cityType) > 1 ? kLeastSkillsInLands : kLeastSkills;
    // Two heroes with one skill each make 2: enough for a minimum of 2, but refused with the
    // number 3 in the text where cityType is above 1.
    if (hero->getSkillCount() + other->getSkillCount() < least)
        return formatText(getStringForIPhone_DBFirst("tST_20150609_001"), least);
    return std::nullopt;
}

void UI_FullPopupHeroSynthesisSelectHero::selectorApply(Node*) {
    // The ids are copied before this popup is hidden, so the rest of the method works on local
    // values and touches no member.
    const std::int64_t first = getTSlot64Value(TSlot64::SynthesisHero1);
    const std::int64_t second = getTSlot64Value(TSlot64::SynthesisHero2);
    hideFullPopupHeroSynthesisSelectHero();
    if (first != -1 && second != -1)
        showFullPopupHeroSynthesis(first, second);
}

void UI_FullPopupHeroSynthesisSelectHero::selectorCancel(Node*) {
    hideFullPopupHeroSynthesisSelectHero();
}

void UI_FullPopupHeroSynthesisSelectHero::moveClippingRect(Point offset) {
    callIf(scrollLayer_, &ExClippingScrollLayer::moveClippingRect, offset);
    UI_FullPopup::moveClippingRect(offset);
}
