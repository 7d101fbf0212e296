// Where the tutorial's frame and arrow go: the element of each focus number, asked of the popup or the HUD widget
// that draws it.
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/items/ItemDoor.h"
#include "screens/quests/QuestDoor.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Focus numbers that the HUD does not answer, or answers with an argument.
constexpr int kUseItemInstantFinish = 5;
// Numbers 11 and 12 are answered by the confirmation popup for position and size, but their arrow
// comes from kArrows, where the range 11 to 13 covers them.
constexpr int kCountControlMaxOfConfirmation = 11;
constexpr int kConfirmButtonOfConfirmation = 12;
// Both quest buttons belong to the quest detail popup, so they are looked up there and not in the
// HUD table.
constexpr int kQuestClaimButton = 40;
constexpr int kQuestCloseButton = 58;
// The HUD's hero tab getters receive the focus number itself, 20 to 22. Troop slots are converted
// first.
constexpr int kFirstHeroTab = 20, kLastHeroTab = 22;
constexpr int kFirstTroopSlot = 42, kLastTroopSlot = 46;

// The frame of an element that has no size of its own, or whose owner is not there.
constexpr Size kNoFrameSize{1, 1};

bool isHeroTab(int number) {
    return number >= kFirstHeroTab && number <= kLastHeroTab;
}

bool isTroopSlot(int number) {
    return number >= kFirstTroopSlot && number <= kLastTroopSlot;
}

// The troop slots are counted from 1.
int troopSlotOf(int number) {
    // Focus number 42 becomes slot 1 and 46 becomes slot 5. Call it only for numbers that
    // isTroopSlot accepts.
    return number - kFirstTroopSlot + 1;
}

// The HUD's elements by focus number; one without a size getter has the frame of the HUD's generic lookup.
struct HudElement {
    int number;
    // The table can hold only getters without arguments. Elements whose getter needs a number,
    // such as hero tabs and troop slots, are handled before the table is searched.
    Point (UILayer::*position)();
    Size (UILayer::*size)() = nullptr;
};

// The search is linear and stops at the first match, so the order is free but each number should
// appear once. An entry for a number that the popups, hero tabs or troop slots already claim would
// not be reached. Numbers without an entry, such as 24 or 37, go to the HUD's generic lookup.
constexpr std::array kHudElements{
    HudElement{7, &UILayer::getFocusResourceUIPosition},
    HudElement{8, &UILayer::getFocusConstructButtonPosition, &UILayer::getFocusConstructButtonSize},
    HudElement{9, &UILayer::getFocusConstructOKButtonPosition, &UILayer::getFocusConstructOKButtonSize},
    HudElement{10, &UILayer::getFocusTrainingButtonPosition, &UILayer::getFocusTrainingButtonSize},
    HudElement{13, &UILayer::getFocusTrainingSpeedupButtonPosition, &UILayer::getFocusTrainingSpeedupButtonSize},
    HudElement{14, &UILayer::getFocusHomeButtonPosition, &UILayer::getFocusHomeButtonSize},
    HudElement{15, &UILayer::getFocusAttackCityButtonPosition, &UILayer::getFocusAttackCityButtonSize},
    HudElement{16, &UILayer::getFocusCountControlMax_SetTroopButtonPosition,
               &UILayer::getFocusCountControlMax_SetTroopButtonSize},
    HudElement{17, &UILayer::getFocusSetTroopOKButtonPosition, &UILayer::getFocusSetTroopOKButtonSize},
    HudElement{18, &UILayer::getFocusManageHeroButtonPosition, &UILayer::getFocusManageHeroButtonSize},
    HudElement{19, &UILayer::getFocusTroopSlotButtonPosition, &UILayer::getFocusTroopSlotButtonSize},
    HudElement{23, &UILayer::getFocusBattlePvpRefreshButtonPosition, &UILayer::getFocusBattlePvpRefreshButtonSize},
    HudElement{25, &UILayer::getFocusBattlePvpFilter2Position},
    HudElement{27, &UILayer::getFocusBattleNewLandRedRegionPosition},
    HudElement{28, &UILayer::getFocusBattleNewLandThreatOfMonsterPosition},
    HudElement{29, &UILayer::getFocusBattleNewLandAttackButtonPosition,
               &UILayer::getFocusBattleNewLandAttackButtonSize},
    HudElement{30, &UILayer::getFocusBattleNewLandMyScorePosition},
    HudElement{31, &UILayer::getFocusBattleNewLandTroopScorePosition},
    HudElement{32, &UILayer::getFocusBattleNewLandLevelTroopScorePosition},
    HudElement{33, &UILayer::getFocusBattleNewLandEntranceFeePosition},
    HudElement{34, &UILayer::getFocusRecruitButton1Position, &UILayer::getFocusRecruitButtonSize},
    HudElement{35, &UILayer::getFocusRecruitButton2Position, &UILayer::getFocusRecruitButtonSize},
    HudElement{36, &UILayer::getFocusRecruitButton3Position, &UILayer::getFocusRecruitButtonSize},
    HudElement{38, &UILayer::getFocusRecruitRefreshButtonPosition},
    HudElement{41, &UILayer::getFocusKingdomInformationButtonPosition, &UILayer::getFocusKingdomInformationButtonSize},
    HudElement{47, &UILayer::getFocusAssignTroopLDS_ButtonPosition, &UILayer::getFocusAssignTroopLDS_ButtonSize},
    HudElement{48, &UILayer::getFocusEnterDungeonButtonPosition, &UILayer::getFocusEnterDungeonButtonSize},
    HudElement{49, &UILayer::getFocusExitDungeonButtonPosition, &UILayer::getFocusExitDungeonButtonSize},
    HudElement{50, &UILayer::getFocusSetTroopManageHeroButtonPosition, &UILayer::getFocusSetTroopManageHeroButtonSize},
    HudElement{51, &UILayer::getFocusNextDungeonButtonPosition, &UILayer::getFocusNextDungeonButtonSize},
    HudElement{52, &UILayer::getFocusCountControl_SetTroopButtonPosition,
               &UILayer::getFocusCountControl_SetTroopButtonSize},
    HudElement{54, &UILayer::getFocusEquipManageHeroButtonPosition, &UILayer::getFocusEquipManageHeroButtonSize},
    HudElement{55, &UILayer::getFocusEquipSlotPosition, &UILayer::getFocusEquipSlotSize},
    HudElement{56, &UILayer::getFocusEquipButtonOfEquipDetailPosition, &UILayer::getFocusEquipButtonOfEquipDetailSize},
    HudElement{57, &UILayer::getFocusScoutCityButtonPosition, &UILayer::getFocusScoutCityButtonSize},
    HudElement{59, &UILayer::getFocusTransferBtnMainMenuPosition, &UILayer::getFocusTransferBtnMainMenuSize},
    HudElement{60, &UILayer::getFocusTransferBtnPopupPosition, &UILayer::getFocusTransferBtnPopupSize},
    HudElement{61, &UILayer::getFocusConsturctDefenseTowerDoomPosition,
               &UILayer::getFocusConsturctDefenseTowerDoomSize},
    HudElement{62, &UILayer::getFocusConsturctDefenseTowerLightPosition,
               &UILayer::getFocusConsturctDefenseTowerLightSize},
};

// Returns a pointer into the constant table, so the caller does not own it. Null means that the
// table has no entry for the number.
const HudElement* hudElementOf(int number) {
    const auto* element = std::ranges::find(kHudElements, number, &HudElement::number);
    return element == kHudElements.end() ? nullptr : element;
}

// The side that the arrow comes from, in degrees, for the numbers whose element fixes it.
struct ArrowRange {
    // Both ends belong to the range; a single number has the same value in both.
    int first, last;
    int degrees;
};

// Grouped by direction, not by number. The ranges do not overlap, so their order has no effect; if
// two did, the earlier one would win. Numbers in the gaps, such as 37, 39 and 53, get their
// rotation from the HUD.
constexpr std::array kArrows{
    ArrowRange{9, 9, 0},     ArrowRange{11, 13, 0},   ArrowRange{27, 27, 0},   ArrowRange{40, 40, 0},
    ArrowRange{42, 46, 0},   ArrowRange{7, 7, 90},    ArrowRange{15, 15, 90},  ArrowRange{20, 26, 90},
    ArrowRange{38, 38, 90},  ArrowRange{41, 41, 90},  ArrowRange{47, 47, 90},  ArrowRange{56, 60, 90},
    ArrowRange{8, 8, 180},   ArrowRange{10, 10, 180}, ArrowRange{16, 17, 180}, ArrowRange{19, 19, 180},
    ArrowRange{55, 55, 180}, ArrowRange{61, 62, 180}, ArrowRange{14, 14, 270}, ArrowRange{18, 18, 270},
    ArrowRange{28, 36, 270}, ArrowRange{48, 52, 270}, ArrowRange{54, 54, 270},
};

// An empty result is needed to say that no direction is fixed, because 0 degrees is a real answer
// for numbers such as 9 and 40.
std::optional<int> fixedArrowOf(int number) {
    for (const ArrowRange& range : kArrows)
        if (number >= range.first && number <= range.last)
            return range.degrees;
    return std::nullopt;
}

} // namespace

// Besides answering, this records the number in tutorialFocusMode_, which the size and rotation
// queries do not do. The cases go from the specific to the general: popups, hero tabs, troop
// slots, the table, then the HUD's own lookup.
Point GameScene::getFocusMenuUIPosition(int number, int angle) {
    tutorialFocusMode_ = number;
    switch (number) {
    case kUseItemInstantFinish: return useItemFocusPosition(useItem_);
    case kCountControlMaxOfConfirmation:
        return callIf(confirmation_, &UI_ConfirmWithTitle::getFocusCountControlMaxButtonPosition);
    case kConfirmButtonOfConfirmation:
        return callIf(confirmation_, &UI_ConfirmWithTitle::getFocusConfirmButtonPosition);
    case kQuestClaimButton: return getFocusQuestClaimButtonPosition(questDetail_.node());
    case kQuestCloseButton: return getFocusQuestCloseButtonPosition(questDetail_.node());
    default: break;
    }
    if (isHeroTab(number))
        return callIf(hud_, &UILayer::getFocusHeroTabButtonPosition, number);
    if (isTroopSlot(number))
        return callIf(hud_, &UILayer::getFocusAssignTroopSlot_ButtonPosition, troopSlotOf(number));
    if (const HudElement* element = hudElementOf(number))
        return callIf(hud_, element->position);
    // The angle matters only here. Every case above returns without looking at it.
    return callIf(hud_, &UILayer::getFocusMenuUIPosition, number, angle);
}

// Goes through the same cases in the same order as getFocusMenuUIPosition, so that frame and
// position belong to the same element. A number added to one switch needs its counterpart in the
// other.
Size GameScene::getFocusMenuUISize(int number) {
    switch (number) {
    case kUseItemInstantFinish: return useItemFocusSize(useItem_, kNoFrameSize);
    case kCountControlMaxOfConfirmation:
        return confirmation_ ? confirmation_->getFocusCountControlMaxButtonSize() : kNoFrameSize;
    case kConfirmButtonOfConfirmation: return confirmation_ ? confirmation_->getFocusConfirmButtonSize() : kNoFrameSize;
    // With the popup gone, the answer is the 1 by 1 frame.
    case kQuestClaimButton: return questDetail_ ? getFocusQuestClaimButtonSize(questDetail_.node()) : kNoFrameSize;
    case kQuestCloseButton: return questDetail_ ? getFocusQuestCloseButtonSize(questDetail_.node()) : kNoFrameSize;
    default: break;
    }
    // This check comes after the popups because their sizes do not need the HUD, while everything
    // below calls through hud_ directly.
    if (!hud_)
        return kNoFrameSize;
    if (isHeroTab(number))
        return hud_->getFocusHeroTabButtonSize(number);
    if (isTroopSlot(number))
        return hud_->getFocusAssignTroopSlot_ButtonSize(troopSlotOf(number));
    const HudElement* element = hudElementOf(number);
    // An entry can be found and still have no size getter. Number 7 takes its position from the
    // table, fails this test and gets its size from the generic lookup below.
    if (element && element->size)
        return (hud_.get()->*element->size)();
    return hud_->getFocusMenuUISize(number);
}

// Number 5 is settled by the use-item popup and does not reach the table. For the others a fixed
// direction wins over the HUD: 29 lies in the range 28 to 36 and gives 270, while 37 is in no
// range and is passed on.
int GameScene::getFocusMenuUIRotation(int number) {
    if (number == kUseItemInstantFinish)
        return useItemFocusRotation(useItem_);
    if (const std::optional<int> degrees = fixedArrowOf(number))
        return *degrees;
    return callIf(hud_, &UILayer::getFocusMenuUIRotation, number);
}

// The argument is a rotation, not a focus number, so a result of getFocusMenuUIRotation fits here.
int GameScene::getFocusMenuUIAnchorType(int rotation) {
    return callIf(hud_, &UILayer::getFocusMenuUIAnchorType, rotation);
}

// Main menu and submenu entries have their own queries, outside the focus numbers above. They go
// straight to the HUD, consult neither table and leave tutorialFocusMode_ as it was.
Point GameScene::getFocusMainMenuPosition(int menu) {
    return callIf(hud_, &UILayer::getFocusMainMenuPosition, menu);
}

Size GameScene::getFocusMainMenuSize(int menu) {
    return callIf(hud_, &UILayer::getFocusMainMenuSize, menu);
}

Point GameScene::getFocusSubMenuPosition(int sub) {
    return callIf(hud_, &UILayer::getFocusSubMenuPosition, sub);
}

Size GameScene::getFocusSubMenuSize(int sub) {
    return callIf(hud_, &UILayer::getFocusSubMenuSize, sub);
}
