// The tooltips about the troops a hero leads, a soldier type's researches, a monster's soldiers, and a dungeon on the
// battle popup.
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "scene/SceneRefs.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/shared/HelpText.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/shared/popups/UI_EquipmentInfoPopup.h"
#include "screens/troops/TroopDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/popups/UI_FullPopup.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr Point kDungeonInfoInset{18, 18};
constexpr double kBuffRefreshSeconds = 0.5;
// The city buffs that the SPD, DEF and ATK lines of the troop help show.
constexpr std::array<int, 3> kTroopHelpBuffs{16, 14, 13};
constexpr Color3B kBuffOverColour = kYellow;
constexpr float kSoldierTipWidth = 260;
constexpr float kSoldierTipRise = 8;
constexpr int kSoldierInfoWithName = 1;

} // namespace

// --- The troops a hero leads ---

void OrrimundLayer::showHelpForSetTroops(uint8_t soldierType, OM_HeroOfCity* hero) {
    // Emptied first, so that no line of an earlier tip is refreshed along with the new ones.
    troopHelpLines_ = {};
    Node* contents = UI_HelpSimpleDesc::makeHelpNodeForSetTroops(soldierType, troopHelpLines_, hero);
    const UI_FullPopup* popup = getUIFullPopup();
    // The tip is placed by the popup's lower left corner, so without a popup it is not shown.
    if (!contents || !popup)
        return;
    showHelpForSimpleWithContentsNode(contents, HelpBoxKind::Medium, getStringForIPhone("tST_20141030_018"),
                                      kAnchorBottomLeft, popup->getFrameLeftBottomPosition());
    startRefreshTimeForBuffAniOfTroopStatHelp();
}

// One repeating action serves all the lines. It runs on the first icon found, and the old actions
// are stopped on every icon beforehand so that two timers never run side by side.
void OrrimundLayer::startRefreshTimeForBuffAniOfTroopStatHelp() {
    for (const TroopStatLine& line : troopHelpLines_)
        callIf(line.buffIcon, &Node::stopAllActions);
    // A buff that ran out in an earlier tip left this set, and the refresh would return at once.
    troopHelpStopped_ = false;
    for (const TroopStatLine& line : troopHelpLines_)
        if (Node* icon = line.buffIcon.get()) {
            icon->runAction(repeatForever(sequence(
                delay(kBuffRefreshSeconds), call(this, &OrrimundLayer::refreshRemainTimeForBuffAniOfTroopStatHelp))));
            return;
        }
}

// A line whose buff has run out shows its value without it, and the hero popup's row follows.
void OrrimundLayer::refreshRemainTimeForBuffAniOfTroopStatHelp() {
    const OM_City* city = g_Country ? currentCity() : nullptr;
    if (troopHelpStopped_ || !city || !city->buffs)
        return;
    for (std::size_t index = 0; index < troopHelpLines_.size(); ++index) {
        TroopStatLine& line = troopHelpLines_[index];
        UI_RemainTime* time = line.buffTime.get();
        // A line without a time label has no buff to count down.
        if (!time)
            continue;
        const OM_BuffOfCity* buff =
            UI_Common::getNewBuffValue_OnlyFrom13To24(city->buffs.get(), kTroopHelpBuffs[index]);
        // While the buff runs, only its time is renewed; the value stays as it was built.
        if (buff && buff->value > 0 && buff->getRemainTime() > 0) {
            time->setTime(buff->getRemainTime());
            continue;
        }
        // The first expired buff ends the pass, and later ticks return early until
        // startRefreshTimeForBuffAniOfTroopStatHelp clears the flag.
        troopHelpStopped_ = true;
        time->stopAllActions();
        callIf(line.buffIcon, &Node::setVisible, false);
        callIf(line.nameLabel, &Node::setColor, kBuffOverColour);
        if (TextLabel* value = line.valueLabel.get()) {
            value->setColor(kBuffOverColour);
            // With a base of 100 and 120 left without the buff, the line reads "100 ▶ 120".
            value->setText(formatText("%d ▶ %d", line.baseValue, line.valueWithoutBuff));
        }
        ::refreshSoldierStatOnBuffTimeOver(static_cast<int>(index));
        return;
    }
}

void OrrimundLayer::showHelpForSetTroopsFromSetTroopAddedStatNode(Node* sender) {
    const SoldierType type = soldierTypeOfTroopRow(sender);
    // Both the type and the hero come from the sender's row, and the tip needs the two of them.
    if (OM_HeroOfCity* hero = heroOfTroopRow(sender); type != SoldierType::None && hero)
        showHelpForSetTroops(static_cast<uint8_t>(type), hero);
}

void OrrimundLayer::showHelpForRecommendSoldierSet(Node* sender) {
    const int tag = tagOf(sender);
    if (g_bNewTutorial || tag == -1)
        return;
    // The tag is the key's number, so tag 3 asks for the key ending in 003. An empty text brings
    // up no tip.
    if (const auto text = getStringForIPhone_DBFirst(formatText("tST_20150915_%03d", tag)); !text.empty())
        showHelpWithTooltipText(text, sender);
}

// --- A soldier type's researches ---

void OrrimundLayer::showHelpForSoldierResearchNewStyle(Node* sender) {
    // An open tip goes first, even if the sender turns out to have no category.
    hideHelpSimpleDesc();
    const int category = tagOf(sender);
    if (category == -1)
        return;
    Node* contents = UI_HelpSimpleDesc::makeHelpNodeForSoldierResearch(category);
    // The position is optional too; without one there is nowhere to put the bubble.
    if (const auto position = aboveCornerOf(sender, 0); contents && position)
        showHelpForSimpleWithContentsNode(contents, HelpBoxKind::Bubble, sender, "", kAnchorTop, *position);
}

// --- A monster's soldiers ---

void OrrimundLayer::showHelpForSoldierForDungeonMonsterWithSoldierTag(Node* sender) {
    if (g_bNewTutorial || !sender)
        return;
    // The type sits in the low byte of the tag, and the higher bits are dropped: 0x0203 gives type
    // 3.
    const auto type = static_cast<SoldierType>(tagOf(sender) & 0xFF);
    if (type == SoldierType::Unknown || type == SoldierType::None || !sender->parent())
        return;
    // The sender's lower left corner in its parent's space, raised to 8 above its top. A 40 by 40
    // sender centred on (100, 50) has its corner at (80, 30), and the tip starts at (80, 78). The
    // parent then converts it to world coordinates.
    const Point corner = sender->position() - sender->contentSize().at(sender->anchor()) +
                         Point{0, sender->contentHeight() + kSoldierTipRise};
    showHelpForSimpleWithContentsNode(
        makeSoldierInfoForHelp(static_cast<int>(type), kSoldierInfoWithName, kSoldierTipWidth),
        HelpBoxKind::LargeBubble, "", kAnchorBottom, sender->parent()->toWorld(corner));
    markHelpSeen(sender);
}

void OrrimundLayer::showHelpForSoldierForDungeonMonster(Node* sender) {
    const auto* icon = buttonInfoOf<UI_SoldierIcon>(sender);
    // Here the type comes from the icon in the button info, not from the tag.
    if (g_bNewTutorial || !icon || icon->getSoldierType() == SoldierType::Unknown ||
        icon->getSoldierType() == SoldierType::None || !sender->parent())
        return;
    Node* contents =
        makeSoldierInfoForHelp(static_cast<int>(icon->getSoldierType()), kSoldierInfoWithName, kSoldierTipWidth);
    // The lower left corner. The tip hangs from it in the sixth land and otherwise stands above
    // it, raised by the icon's height plus 8.
    const Point corner = sender->position() - sender->contentSize().at(sender->anchor());
    // In the sixth land the icons stand at the top of their panels, so the tip hangs below them.
    if (hasGameStatus(GameStatus::SixthLand))
        showHelpForSimpleWithContentsNode(contents, HelpBoxKind::LargeBubble, "", kAnchorTop,
                                          sender->parent()->toWorld(corner));
    else
        showHelpForSimpleWithContentsNode(
            contents, HelpBoxKind::LargeBubble, "", kAnchorBottom,
            sender->parent()->toWorld(corner + Point{0, heightOf(icon) + kSoldierTipRise}));
    markHelpSeen(sender);
}

// --- A dungeon on the battle popup ---

void OrrimundLayer::showHelpForDungeonInfoWithDungeonInfo(Row info) {
    // The cast gives null for another kind of popup, and then nothing happens.
    auto* battle = dynamic_cast<UI_FullPopupBattle*>(getUIFullPopup());
    if (!battle || !info)
        return;
    constexpr int kPriority = TouchPriority::PopupButton;
    const int dungeon = info.getInt(0);
    Node* contents = UI_HelpSimpleDesc::makeDungeonInfoFrame(dungeon, kPriority);
    // The old bubble goes even when no new contents could be made, so it never stays up for a
    // dungeon that is no longer the chosen one.
    hideHelpSimpleDescForDungeonInfo();
    if (!contents)
        return;
    auto* bubble = UI_HelpSimpleDesc::allocUI_HelpSimpleWithContentsNode(
        contents, HelpBoxKind::Bare, "", kAnchorBottomLeft, battle->getFrameLeftBottomPosition() + kDungeonInfoInset,
        kPriority);
    // Column 1 of the row goes in as the initial stage, column 0 as the dungeon.
    bubble->setDungeonInfoModeWithInitStage(0, info.getInt(1), dungeon);
    // The bubble is shown inside the battle popup, and dungeonInfoHelp_ is how the stage selectors
    // and the hide call reach it.
    dungeonInfoHelp_.show(battle, atOrigin(bubble), 3);
    downAll2DepthMainMenu();
}

// Down selects mode 0 and up mode 1; both leave things alone when no bubble is open.
void OrrimundLayer::selectorChangeDungeonStageDown() {
    callIf(dungeonInfoHelp_, &UI_HelpSimpleDesc::refreshDungeonMonsterInfoWithMode, 0);
}

void OrrimundLayer::selectorChangeDungeonStageUp() {
    callIf(dungeonInfoHelp_, &UI_HelpSimpleDesc::refreshDungeonMonsterInfoWithMode, 1);
}

void OrrimundLayer::hideHelpSimpleDescForDungeonInfo() {
    // Without a game scene the bubble is left untouched.
    if (g_GameScene)
        dungeonInfoHelp_.hide();
}
