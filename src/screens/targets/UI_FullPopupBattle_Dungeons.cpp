// The dungeon page of the battle popup: the monster map, and entering the dungeon that is selected on it.
#include "scene/Alerts.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/targets/TargetDoor.h"

#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/reports/BattleKind.h"
#include "scene/CallIf.h"
#include "screens/targets/UI_MonsterMapForBattle.h"

namespace {

constexpr int kErrorEntryCost = 77;
// City types above this one share the preference of type 0, as the end of goAhead shows.
constexpr int kLastCityDungeonSlot = 5;

} // namespace

// Null on another page, or when the page's content is gone or of another type, so each caller goes
// through callIf or tests the result first.
UI_MonsterMapForBattle* UI_FullPopupBattle::getMonsterMap() const {
    return page_ == BattlePage::Dungeons ? dynamic_cast<UI_MonsterMapForBattle*>(pageContent_.get()) : nullptr;
}

void UI_FullPopupBattle::clearLandHelp() {
    regenHelpButton_ = nullptr;
    levelHelpButton_ = nullptr;
}

void UI_FullPopupBattle::selChanged_MonsterMap(int slot, bool) {
    selectedDungeon_ = slot;
}

// The query also forgets the two help buttons, hence the const_cast: calling it changes the popup.
bool UI_FullPopupBattle::isAnimatingSelectDungeon() const {
    const_cast<UI_FullPopupBattle*>(this)->clearLandHelp();
    const UI_MonsterMapForBattle* map = getMonsterMap();
    return map && map->isAnimatingSelectDungeon();
}

void UI_FullPopupBattle::initDungeonSelect() {
    clearLandHelp();
    callIf(getMonsterMap(), &UI_MonsterMapForBattle::initDungeonSelect);
}

void UI_FullPopupBattle::refreshCostJewelColor() {
    callIf(getMonsterMap(), &UI_MonsterMapForBattle::refreshCostJewelColor);
}

void UI_FullPopupBattle::refreshDungeonCompetitionInfoWithDungeonType(int dungeonType) {
    callIf(getMonsterMap(), &UI_MonsterMapForBattle::refreshDungeonCompetitionInfoWithDungeonType, dungeonType);
}

void UI_FullPopupBattle::refreshDungeonSpeedupStatus() {
    callIf(titleBar(), &UI_FullPopupTitleBar::refreshDungeonSpeedupStatus);
}

Point UI_FullPopupBattle::getFocusEnterDungeonButtonPosition() const {
    return callIf(getMonsterMap(), &UI_MonsterMapForBattle::getFocusEnterDungeonButtonPosition);
}

Size UI_FullPopupBattle::getFocusEnterDungeonButtonSize() const {
    return callIf(getMonsterMap(), &UI_MonsterMapForBattle::getFocusEnterDungeonButtonSize);
}

void UI_FullPopupBattle::selectorAttackDungeon() {
    GameScene* scene = g_GameScene;
    if (!scene || !::checkHeroCountIsNonZero())
        return;
    // The tutorial skips the question about a full inventory below.
    if (g_bNewTutorial) {
        hideMenu();
        return goAhead();
    }
    const OM_City* city = currentCity();
    // Strictly less: with room for 50, 49 pieces go ahead and 50 bring up the question. A missing
    // city brings it up too, and goAhead then returns without starting a battle.
    if (city && city->getInventoryEquipmentCount() < city->equipmentCapacity)
        return goAhead();
    showAlert(getStringForIPhone("kConfirmMsg_EnterDungeon_InSpiteOf_InventoryFull"),
              AlertButtons::yesNo({this, &UI_FullPopupBattle::goAhead}, {this, &UI_FullPopupBattle::goBack}));
}

// Reached straight from the attack button or as the Yes answer, so the alert is closed first;
// closing it later would take away the cost error that may follow.
void UI_FullPopupBattle::goAhead() {
    GameScene* scene = g_GameScene;
    hideAlert();
    UI_MonsterMapForBattle* map = getMonsterMap();
    if (map && map->isNotEnoughResource()) {
        showAlertWithErrorCode(kErrorEntryCost);
        return;
    }
    if (scene) {
        hideHelpSimpleDesc();
        hideHelpSimpleDescForDungeonInfo();
    }
    OM_City* city = currentCity();
    // selChanged_MonsterMap stores the slot unchecked, so its range is tested here, before it
    // indexes cityDungeons_.
    if (!city || selectedDungeon_ < 0 || selectedDungeon_ >= static_cast<int>(cityDungeons_.size()))
        return;
    const int dungeonType = cityDungeons_[selectedDungeon_].dungeonType;
    // The battle is recorded on the city before the hero popup opens, because the page passed to
    // that popup is read from the city's battleTargetType.
    city->setBattleInfoWithDungeonType(BattleKind::Dungeon, dungeonType);
    if (scene) {
        callIf(map, &UI_MonsterMapForBattle::disablePanZoom);
        ::showFullPopupManageHeroFromBattle(static_cast<BattlePage>(city->battleTargetType));
    }
    const int cityType = static_cast<int>(city->cityType);
    // The choice is kept per city type in the preferences that follow CityDungeon: type 3 writes
    // CityDungeon + 3, types above 5 write CityDungeon itself. The value is the dungeon's type,
    // not its slot on the map.
    setPreferenceConfig(static_cast<Preference>(static_cast<int>(Preference::CityDungeon) +
                                                (cityType > kLastCityDungeonSlot ? 0 : cityType)),
                        dungeonType);
    if (g_bNewTutorial && scene)
        doNextScript();
}
