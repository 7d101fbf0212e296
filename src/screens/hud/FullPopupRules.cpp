/*
 * Answers, for a kind of full popup, which rule applies when another popup is already held and
 * which steps go with its closing. The steps are plain functions kept in the table as pointers,
 * and they reach the scene and the HUD through the door headers. rulesOf hands out a copy, so the
 * table itself cannot be changed by a caller.
 */
#include "screens/hud/FullPopupRules.h"

#include "battle/OM_ClientBattle.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "screens/hud/HudDoor.h"
#include "screens/options/OptionsDoor.h"
#include "screens/targets/TargetDoor.h"
#include "widgets/UI_Common.h"

namespace {

// Runs after the removal; optionsChanged is handed null when no popup was held.
void sendChangedOptions(UI_FullPopup* removed) {
    if (optionsChanged(removed))
        sendUserOption();
}

// Has to run before the removal, because it asks the held popup, of whatever kind, which page it
// shows.
void leaveNewLandPage(UI_FullPopup& held) {
    if (showsNewLandsPage(held))
        showNewLandMode(false);
}

// Ignores the popup, so the battle is cleaned even when none was held.
void forgetBattle(UI_FullPopup*) {
    callIf(g_ClientBattle, &OM_ClientBattle::clean);
    if (!hasGameStatus(GameStatus::SixthLand))
        refreshDefenseTowerBallon();
}

void leaveNewLands(UI_FullPopup*) {
    UI_Common::freeNewLandUI();
    showNewLandMode(false);
}

using enum FullPopupKind;
using enum WhenHeld;

// A kind that is not listed refuses to open over another popup, and has no steps of its own.
constexpr FullPopupRules kRules[] = {
    {Construction, GoHomeOrBack},
    {ManageHero, GoHomeOrBack},
    {TrainingSoldier, Refuse, "fullBarrackUI-new.json"},
    {.kind = Battle, .whenHeld = GoHome, .afterHide = leaveNewLands},
    {.kind = Report, .whenHeld = Refuse, .beforeHide = leaveNewLandPage, .afterHide = forgetBattle},
    {KingdomInformation, GoHome},
    {ScrollsNItems, GoHomeOrBack},
    {TransferHeroes, GoHome},
    {TransferEquipment, GoHome},
    {TransferHumanSoldiers, GoHome},
    {TransferMonsterSoldiers, GoHome},
    {TransferGoldNResources, GoHome},
    {AllianceInformation, GoHomeOrBack},
    {Quest, GoHomeOrBack},
    {Mail, GoHomeOrBack},
    {MailDetail, GoHome}, // a shared battle's; a mail of the box stops itself when another popup is held
    {ManageTroops, GoHomeOrBack},
    {ManageEquipment, GoHomeOrBack},
    {AllianceWaitingList, GoHome},
    {BuffList, GoHome, "new_AllianceBuffIcon.json", true},
    {Rank, GoHome},
    {GiftList, GoHome},
    {KingdomInformationGeneral, GoHome},
    {.kind = Option, .whenHeld = GoHome, .afterHide = sendChangedOptions},
    {BattleForRevenge, GoHome},
    {ManageScouter, GoHome},
    {InstallTrap, Refuse, "InstallTrap-new.json"},
    {SelectFlag, GoHome},
    {NewGiftBoxList, GoHome},
    {ManageMagicFly, GoHome},
};

} // namespace

FullPopupRules rulesOf(FullPopupKind kind) {
    // The first match wins, so a second entry for the same kind would have no effect.
    for (const FullPopupRules& rules : kRules)
        if (rules.kind == kind)
            return rules;
    // The members after kind keep their defaults: Refuse, an empty sheet, no icon refresh and two
    // null steps.
    return {kind};
}
