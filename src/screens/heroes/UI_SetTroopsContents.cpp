/*
 * Holds a hero's lines as editable copies next to a pool of idle soldiers, and keeps the two in
 * step as types and counts change. The line pane owns the selected slot, so the page asks it for
 * the slot and uses the result to index the copies. A pick in the soldier list ends in
 * giveLineType, a new count in changeTroopCount and a removal in selectorRemoveTroop, and each
 * settles the pool before the panes are redrawn. Confirm compares nothing itself: it sends the
 * hero's present lines and the copies side by side. The tutorial steps drive the same methods
 * through a chain of delays and focus callbacks.
 */
#include "screens/heroes/UI_SetTroopsContents.h"

#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/Script.h"
#include "screens/heroes/UI_NewHeroTroop.h"
#include "screens/heroes/UI_SetTroopsContents_SoldierList.h"
#include "screens/heroes/UI_SetTroopsContents_SoldierUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/CountControl.h"

#include <algorithm>

namespace {

using Page = UI_SetTroopsContents;

constexpr float kGap = 4;
constexpr float kButtonWidth = 186;
constexpr int kFocusKind = 3;
constexpr float kStepDelay = 0.3f;

// Also turns away the -1 that getSelectedTroopSlot gives when there is no line pane, so the result
// must be checked before it indexes lines_.
bool isLine(int line) {
    return line >= 0 && line < kBattleLineCount;
}

} // namespace

Page* UI_SetTroopsContents::allocUI_SetTroopsContents(float height, float lineWidth, OM_HeroOfCity* hero,
                                                      int selectedLine) {
    return makeInit(&Page::initUI_SetTroopsContents, height, lineWidth, hero, selectedLine);
}

// Without a hero the lines are empty and there is nothing to give them.
void UI_SetTroopsContents::setInitTroopData(OM_HeroOfCity* hero) {
    // Copies and pool are rebuilt together, because each edit moves soldiers between them.
    // Replacing only one would count soldiers twice or lose them.
    lines_ = makeTroopCopies(hero);
    pool_.clear();
    const OM_City* city = currentCity();
    if (!hero)
        return;
    for (Row row : baseTable().getBaseSoldierList()) {
        // A null row still gets an entry, with type None and count 0, so the pool keeps the order
        // and length of the base soldier list. Without a city the types are listed with count 0.
        const auto type = row ? SoldierType{row.getUnsignedByte(0)} : SoldierType::None;
        const int standing = type != SoldierType::None && city ? city->getStandingSoldierCount(type) : 0;
        pool_.push_back({type, standing});
    }
}

void UI_SetTroopsContents::initUI_SetTroopsContents(float height, float lineWidth, OM_HeroOfCity* hero,
                                                    int selectedLine) {
    // The data is loaded first because the line pane receives the address of lines_ while it is
    // built. The selection comes last because setSelectedTroopSlot does nothing until both panes
    // exist.
    hero_ = hero;
    setInitTroopData(hero);
    const int line = isLine(selectedLine) ? selectedLine : 0;
    setContentSize({kPageWidth, height});

    // The pane works on the page's own copies through this pointer, not on a set of its own, so a
    // change made here shows as soon as the pane is told to redraw.
    auto* pane = UI_SetTroopsContents_Line::allocUI_SetTroopsContents_Line(
        hero, {lineWidth, height}, &lines_, line, this, {this, &Page::selectorChangeSoldierIcon},
        {this, &Page::selectorRemoveTroop});
    linePane_ = place(this, pane, kAnchorBottomLeft, {0, 0}, 1);
    const Node* divider = UI_Common::addFullPopupVerticalDivider(this, height);
    const_cast<Node*>(divider)->setPosition({lineWidth, 0});
    // The right side takes what the lines and the divider leave. With a lineWidth of 400 and a
    // divider 4 wide, x0 is 404, right is 490 and Confirm is centred at 649.
    const float x0 = lineWidth + widthOf(divider);
    const float right = kPageWidth - x0;

    confirm_ = UI_Common::addNewButton(this, "tButtonTextConfirm", ButtonLook::Small, kButtonWidth,
                                       {this, &Page::selectorConfirm}, kAnchorBottom, {x0 + right / 2, kGap},
                                       {.fontSize = 18, .priority = TouchPriority::Default});
    const Node* rule = UI_Common::addHorizonStretchingDivider(this, "ui_1Dpop_contentBox_divider.png", right - 8,
                                                              kAnchorBottomLeft, {x0 + 4, topOf(confirm_) + kGap});
    // Heights build up from the bottom: Confirm, then the rule above it, then the list, which
    // fills the rest of the height.
    const float listBottom = topOf(rule);
    auto* list = UI_SetTroopsContents_SoldierList::allocUI_SetTroopsContents_SoldierList(
        height - listBottom, right, this, line, {this, &Page::selectorChangeSoldierList});
    soldierList_ = place(this, list, kAnchorBottomLeft, {kPageWidth - right, listBottom}, 1);
    setSelectedTroopSlot(line);
    callIf(confirm_, &UI_Button::setIsEnabled, hero != nullptr);
}

// Null when no line is selected or the selected line has no copy, so callers must test it before
// editing.
OM_HeroTroop* UI_SetTroopsContents::selectedCopy() const {
    const int line = getSelectedTroopSlot();
    return isLine(line) ? lines_[line].get() : nullptr;
}

int UI_SetTroopsContents::getSelectedTroopSlot() const {
    return linePane_ ? linePane_->getSelectedTroopSlot() : -1;
}

void UI_SetTroopsContents::refresh(OM_HeroOfCity* hero) {
    // The slot is read before the data is replaced, so the same line stays chosen after a reload.
    // Without a pane the -1 becomes 0, which keeps the index into lines_ below valid.
    const int line = std::max(getSelectedTroopSlot(), 0);
    hero_ = hero;
    setInitTroopData(hero);
    // The pane is given the lines again because setInitTroopData has replaced the copies it was
    // showing.
    callIf(linePane_, &UI_SetTroopsContents_Line::refresh, hero, &lines_);
    if (UI_SetTroopsContents_SoldierList* list = soldierList_.get()) {
        const OM_HeroTroop* copy = lines_[line].get();
        const SoldierType type = copy ? copy->soldierType : SoldierType::None;
        list->refresh(line, type, type);
    }
    setSelectedTroopSlot(line);
    callIf(confirm_, &UI_Button::setIsEnabled, hero != nullptr);
}

void UI_SetTroopsContents::setSelectedTroopSlot(int line) {
    // If either pane is missing, neither is touched, so the lines and the soldier list cannot show
    // different selections.
    UI_SetTroopsContents_Line* pane = linePane_.get();
    if (!isLine(line) || !pane || !soldierList_)
        return;
    pane->resetLineNameColor(line);
    pane->resetSoldierIcon(lines_[line].get(), line);
    soldierList_->refreshForLine(line);
}

void UI_SetTroopsContents::selectorChangeSoldierIcon(Node* sender) {
    // In the tutorial the tap also moves the script on, and this happens before the line is
    // selected.
    if (g_bNewTutorial) {
        hideMenu();
        doNextScript();
    }
    // The sender's tag is the line number. setSelectedTroopSlot ignores a tag that is out of
    // range.
    if (sender)
        setSelectedTroopSlot(sender->tag());
}

// The line's soldiers go back to the pool before it takes another type, which starts at none.
void UI_SetTroopsContents::giveLineType(SoldierType type) {
    OM_HeroTroop* copy = selectedCopy();
    if (!copy)
        return;
    // Choosing the type the line already has keeps its count. Otherwise the old type and count
    // must go back to the pool before they are overwritten: a line of 300 returns 300 of its old
    // type, then starts the new type at 0.
    if (copy->soldierType != type) {
        if (copy->soldierType != SoldierType::None)
            OM_City::addStandingSoldierCount_ForSetTroop(copy->soldierType, copy->count, pool_);
        copy->soldierType = type;
        copy->count = 0;
        copy->soldierClass = OM_HeroTroop::getClassType(type);
    }
    if (UI_SetTroopsContents_Line* pane = linePane_.get()) {
        pane->resetSoldierIcon(copy, getSelectedTroopSlot());
        pane->setCommandString();
    }
    // When the list already has this type selected, as it may after a tap in the list itself, it
    // is not refreshed again.
    if (UI_SetTroopsContents_SoldierList* list = soldierList_.get(); list && list->getSelectedSoldierType() != type)
        list->refresh(getSelectedTroopSlot(), type, type);
}

void UI_SetTroopsContents::selectorChangeSoldierList(Node* sender) {
    // The tag of a list entry is the soldier type as a number.
    if (sender)
        giveLineType(SoldierType{sender->tag()});
}

void UI_SetTroopsContents::selectorRemoveTroop(Node* sender) {
    UI_SetTroopsContents_Line* pane = linePane_.get();
    if (!sender || !pane || !isLine(sender->tag()))
        return;
    // The line comes from the tapped button's tag and not from the selection, so a line can be
    // emptied without being the selected one.
    const int line = sender->tag();
    OM_HeroTroop* copy = lines_[line].get();
    const SoldierType old = copy->soldierType;
    if (old != SoldierType::None)
        OM_City::addStandingSoldierCount_ForSetTroop(old, copy->count, pool_);
    copy->soldierType = SoldierType::None;
    copy->count = 0;
    copy->soldierClass = kUnknownSoldierClass;
    pane->resetLineNameColor(line);
    pane->resetSoldierIcon(copy, line);
    pane->setCommandString();
    // The list gets the removed type as well as None. The other refresh calls on this page pass
    // the same type twice, so this is the one place where the two differ.
    callIf(soldierList_, &UI_SetTroopsContents_SoldierList::refresh, line, SoldierType::None, old);
}

void UI_SetTroopsContents::changeTroopCount(int count) {
    OM_HeroTroop* copy = selectedCopy();
    if (!copy)
        return;
    // What the row does not take stays in the pool.
    const int before = copy->count;
    // The pool is changed by the difference, not the new count. Going from 300 to 500 passes -200,
    // and going from 500 to 100 passes 400. The old count must therefore be read before the pane
    // is told of the new one.
    OM_City::addStandingSoldierCount_ForSetTroop(copy->soldierType, before - count, pool_);
    callIf(linePane_, &UI_SetTroopsContents_Line::changeTroopCount, count);
}

void UI_SetTroopsContents::selectorConfirm() {
    if (g_bNewTutorial)
        hideMenu();
    const OM_City* city = currentCity();
    OM_HeroOfCity* hero = hero_.get();
    if (!city || !hero)
        return;

    // A tower's supervisor keeps someone on the first four lines.
    const OM_BuildingOfCity* post =
        hero->managedBuildingId != -1 ? city->getBuildingOfCity(hero->managedBuildingId) : nullptr;
    // The last line is left out of the test, so soldiers only there do not count: 0, 0, 0, 0, 500
    // is refused for a tower, while 0, 0, 0, 1, 0 passes. A line without a copy counts as empty.
    const bool firstLinesEmpty =
        std::all_of(lines_.begin(), lines_.end() - 1, [](const auto& copy) { return !copy || copy->count < 1; });
    if (post && OM_BaseTable::isDefenseTower(post->type) && firstLinesEmpty) {
        showAlert(getStringForIPhone("tErrorMsg_DefenseTower_NoTroops"));
        return;
    }

    // Four lists run in parallel, one entry per line, so empty lines are filled in and never
    // skipped. Otherwise later entries would belong to the wrong line.
    SFSArray oldTypes;
    SFSArray oldCounts;
    SFSArray newTypes;
    SFSArray newCounts;
    for (int line = 0; line < kBattleLineCount; ++line) {
        const OM_HeroTroop* before = hero->getTroop(line);
        oldTypes.add(Byte(before ? static_cast<int>(before->soldierType) : kNoLine));
        oldCounts.add(Int(before ? before->count : 0));
        const OM_HeroTroop* after = lines_[line].get();
        const int count = after ? after->count : 0;
        // A line with a type but no soldiers is sent as kNoLine with count 0. The old lists differ
        // here: they keep the type of any troop that exists, whatever its count.
        newTypes.add(Byte(count != 0 ? static_cast<int>(after->soldierType) : kNoLine));
        newCounts.add(Int(count));
    }
    // The tutorial fields are sent as 0 outside the tutorial, so the message keeps the same number
    // of fields.
    const bool tutorial = setting(Setting::NewTutorial) >= 1;
    sendForCity("hero.troop", MsgFlags::Busy,
                {Long(hero->id), Nested(std::move(oldTypes)), Nested(std::move(oldCounts)), Nested(std::move(newTypes)),
                 Nested(std::move(newCounts)), Int(tutorial ? g_nCurrentTutorialID : 0),
                 Int(tutorial ? g_nCurrentTutorialStep : 0)});
}

void UI_SetTroopsContents::refreshHeroBattleType() {
    callIf(soldierList_, &UI_SetTroopsContents_SoldierList::refreshHeroBattleType);
}

void UI_SetTroopsContents::refreshSoldierStatOnBuffTimeOver(int kind) {
    callIf(soldierList_, &UI_SetTroopsContents_SoldierList::refreshSoldierStatOnBuffTimeOver, kind);
}

void UI_SetTroopsContents::fixPositionForTextField() {
    callIf(soldierList_, &UI_SetTroopsContents_SoldierList::fixPositionForTextField);
}

void UI_SetTroopsContents::moveClippingRect(Point offset) {
    callIf(soldierList_, &UI_SetTroopsContents_SoldierList::moveClippingRect, offset);
}

// --- The scripted assignment of the tutorial ---

void UI_SetTroopsContents::setTroopsForNewTutorial(int line, SoldierType type, int count, Node* target,
                                                   NodeCallback done) {
    // The arguments are stored because the steps run later, from delayed actions and focus
    // callbacks. A second call before the chain ends would overwrite them.
    tutorialLine_ = line;
    tutorialType_ = type;
    tutorialCount_ = count;
    tutorialTarget_ = target;
    tutorialDone_ = std::move(done);
    runAction(sequence(delay(kStepDelay), call(this, &Page::actionForNewTutorialStep1)));
}

void UI_SetTroopsContents::actionForNewTutorialStep1() {
    // Each step tests the flag again, since the tutorial may end during a delay or while a focus
    // is shown. The chain then stops and the stored callback is not run.
    if (!g_bNewTutorial)
        return;
    setSelectedTroopSlot(tutorialLine_);
    if (tutorialCount_ == 0)
        return actionForNewTutorialStep2();
    hideFocus();
    static constexpr std::array<std::string_view, kBattleLineCount> kFocus{"F61", "F62", "F63", "F64", "F65"};
    // With a non-zero count the line must be 0 to 4, because the chain goes on only through this
    // focus callback.
    if (isLine(tutorialLine_))
        showAFocus(kFocusKind, std::string(kFocus[tutorialLine_]), {this, &Page::actionForNewTutorialStep2});
}

void UI_SetTroopsContents::actionForNewTutorialStep2() {
    if (!g_bNewTutorial)
        return;
    giveLineType(tutorialType_);
    if (tutorialCount_ < 1)
        actionForNewTutorialStep3();
    else
        runAction(sequence(delay(kStepDelay), call(this, &Page::actionForNewTutorialStep3)));
}

void UI_SetTroopsContents::actionForNewTutorialStep3() {
    if (!g_bNewTutorial)
        return;
    hideFocus();
    // Both ways of setting the count pass step 5 as the callback, so the chain always finishes
    // there.
    if (tutorialCount_ < 1)
        callIf(soldierList_, &UI_SetTroopsContents_SoldierList::setCountForNewTutorial, tutorialCount_, this,
               NodeCallback(this, &Page::actionForNewTutorialStep5));
    else
        showAFocus(kFocusKind, "F71", {this, &Page::actionForNewTutorialStep4});
}

void UI_SetTroopsContents::actionForNewTutorialStep4() {
    if (g_bNewTutorial)
        callIf(soldierList_, &UI_SetTroopsContents_SoldierList::setCountForNewTutorial, tutorialCount_, this,
               NodeCallback(this, &Page::actionForNewTutorialStep5));
}

void UI_SetTroopsContents::actionForNewTutorialStep5() {
    if (!g_bNewTutorial)
        return;
    hideFocus();
    runAction(sequence(delay(0.05f), call(tutorialDone_)));
}

// --- Focus points of the tutorial ---

Size UI_SetTroopsContents::getFocusAssignTroopLDS_ButtonSize() const {
    return callIf(linePane_, &UI_SetTroopsContents_Line::getFocusAssignTroopLDS_ButtonSize);
}

Point UI_SetTroopsContents::getFocusAssignTroopLDS_ButtonPosition() const {
    return callIf(linePane_, &UI_SetTroopsContents_Line::getFocusAssignTroopLDS_ButtonPosition);
}

Size UI_SetTroopsContents::getFocusAssignTroopSlot_ButtonSize(int n) const {
    return callIf(linePane_, &UI_SetTroopsContents_Line::getFocusAssignTroopSlot_ButtonSize, n);
}

Point UI_SetTroopsContents::getFocusAssignTroopSlot_ButtonPosition(int n) const {
    return callIf(linePane_, &UI_SetTroopsContents_Line::getFocusAssignTroopSlot_ButtonPosition, n);
}

Size UI_SetTroopsContents::getFocusCountControl_SetTroopButtonSize() const {
    return callIf(soldierList_, &UI_SetTroopsContents_SoldierList::getFocusCountControl_SetTroopButtonSize);
}

Point UI_SetTroopsContents::getFocusCountControl_SetTroopButtonPosition() const {
    return callIf(soldierList_, &UI_SetTroopsContents_SoldierList::getFocusCountControl_SetTroopButtonPosition);
}

Point UI_SetTroopsContents::getFocusCountControlMax_SetTroopButtonPosition() const {
    return callIf(soldierList_, &UI_SetTroopsContents_SoldierList::getFocusCountControlMax_SetTroopButtonPosition);
}

Size UI_SetTroopsContents::getFocusCountControlMax_SetTroopButtonSize() const {
    return callIf(soldierList_, &UI_SetTroopsContents_SoldierList::getFocusCountControlMax_SetTroopButtonSize);
}

Point UI_SetTroopsContents::getFocusSetTroopOKButtonPosition() const {
    UI_Button* button = confirm_.get();
    if (!button)
        return {};
    // Asking for the position also records the button as the tutorial's focus button, so this
    // getter has a side effect although it is const.
    g_uiFocusBtnForNewTutorial = button;
    // The point is the middle of the button's left edge in world coordinates, not its centre.
    return button->toWorld({0, button->contentHeight() / 2});
}

Size UI_SetTroopsContents::getFocusSetTroopOKButtonSize() const {
    return confirm_ ? confirm_->contentSize() : Size{};
}
