/*
 * Shows what belongs to the selected building: a popup suited to its kind, or the small menus for
 * placing and moving. showBuildingPopup closes the old popup and checks the record,
 * openInsteadOfPopup may send the player elsewhere, and otherwise createPopup picks the widget and
 * presentBuildingPopup fits it to the window. An alliance office takes a detour, by a request or
 * directly, and ends in showAllianceOfficeBuildingPopup. The steps share g_BuildingSelected and
 * buildingPopup_, and GameStatus::BuildingPopup is switched along with the latter. The small menus
 * must be created by addBuildingMenus before they are shown or moved.
 */
#include "core/Globals.h"
#include "core/TheAudioCode.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/buildings/MiniMenus.h"
#include "screens/buildings/popups/UI_BuildingPopup_AllianceOffice.h"
#include "screens/buildings/popups/UI_BuildingPopup_AllianceStatue.h"
#include "screens/buildings/popups/UI_BuildingPopup_Barrack.h"
#include "screens/buildings/popups/UI_BuildingPopup_Blacksmith.h"
#include "screens/buildings/popups/UI_BuildingPopup_Castle.h"
#include "screens/buildings/popups/UI_BuildingPopup_DecoGeneral.h"
#include "screens/buildings/popups/UI_BuildingPopup_DefenseTower.h"
#include "screens/buildings/popups/UI_BuildingPopup_HallOfHeroes.h"
#include "screens/buildings/popups/UI_BuildingPopup_Market.h"
#include "screens/buildings/popups/UI_BuildingPopup_MonsterNest.h"
#include "screens/buildings/popups/UI_BuildingPopup_MonsterVillage.h"
#include "screens/buildings/popups/UI_BuildingPopup_Production.h"
#include "screens/buildings/popups/UI_BuildingPopup_ResearchCenter.h"
#include "screens/buildings/popups/UI_BuildingPopup_TimeDungeon.h"
#include "screens/buildings/popups/UI_BuildingPopup_Warehouse.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/help/HelpDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/items/ItemDoor.h"
#include "screens/map/MapDoor.h"
#include "screens/market/MarketDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "screens/troops/TroopDoor.h"
#include "tables/OM_BaseTable.h"
#include "widgets/layout/Layout.h"

#include <algorithm>

namespace {

// The gap left between the popup and the side of the window it stands against.
constexpr float kSideMargin = 100;
constexpr int kDefenseTowerGuide = 16;

// A menu that the HUD keeps and shows when it is needed: hidden, it has nothing to point at.
template <class Widget>
Widget* shownOrNull(const Weak<Widget>& widget) {
    return widget && widget->isVisible() ? widget.get() : nullptr;
}

// A kind of building that has no popup is deselected.
UI_BuildingPopup* createPopup(OM_Building* building, const OM_BuildingOfCity& record) {
    const MenuHandler help = withGameScene(&showHelpForBuilding);
    const MenuHandler speedUp = withGameScene(&speedupBuilding);
    const MenuHandler upgrade = withGameScene(&showUpgradeConfirm);
    const MenuHandler assign = withGameScene(&assignHero);

    // Tested by type before the switch looks at imageType, so decorations and paths get the
    // general popup whatever picture they use.
    if (baseTable().isDecoBuilding(record.type) || baseTable().isPathTypeBuilding(record.type))
        return UI_BuildingPopup_DecoGeneral::allocUI_BuildingPopup(building, help, speedUp);

    using enum BuildingType;
    switch (record.imageType) {
    case Castle: return UI_BuildingPopup_Castle::allocUI_BuildingPopup(building, help, speedUp, upgrade, assign);
    case IronWorks:
    case LumberMill:
    case StoneCutter:
    case Village1:
    case Village2:
    case Village3:
    // The empty last handler is the one for assigning a hero; the Academy uses the same popup but
    // does pass it.
    case Farm: return UI_BuildingPopup_Production::allocUI_BuildingPopup(building, help, speedUp, upgrade, {});
    case Academy: return UI_BuildingPopup_Production::allocUI_BuildingPopup(building, help, speedUp, upgrade, assign);
    case HallOfHeroes:
        // The popups take their handlers in different orders: here assign comes before speedUp,
        // for the castle after upgrade. They all have the same type, so a swapped pair would
        // compile and only show as a button doing the wrong thing.
        return UI_BuildingPopup_HallOfHeroes::allocUI_BuildingPopup(
            building, help, assign, withGameScene(&sendRequestCityInfoRecruitFromMenu), speedUp, upgrade);
    case Barrack:
    case Hospital:
    case MonsterTower:
        return UI_BuildingPopup_Barrack::allocUI_BuildingPopup(building, help, assign, withGameScene(&trainingSoldier),
                                                               speedUp, upgrade);
    case Warehouse: return UI_BuildingPopup_Warehouse::allocUI_BuildingPopup(building, help, speedUp, upgrade);
    case TowerOfDoom:
    case TowerOfLight:
        return UI_BuildingPopup_DefenseTower::allocUI_BuildingPopup(building, help, speedUp, upgrade, assign);
    case Blacksmith:
        return UI_BuildingPopup_Blacksmith::allocUI_BuildingPopup(building, help, speedUp, upgrade, assign,
                                                                  withGameScene(&showBlacksmithShop),
                                                                  withGameScene(&showBlacksmithPopupForIntensify));
    case Market:
        return UI_BuildingPopup_Market::allocUI_BuildingPopup(
            building, help, speedUp, upgrade, withGameScene(&sendRequestCityInfoMarket),
            withGameScene(&showMarketTradeEquipment), withGameScene(&showMarketTradeResources));
    case AllianceOffice:
        return UI_BuildingPopup_AllianceOffice::allocUI_BuildingPopup(building, help, speedUp, upgrade);
    // No upgrade handler is passed here, nor for the TimeDungeon.
    case AllianceStatue: return UI_BuildingPopup_AllianceStatue::allocUI_BuildingPopup(building, help, speedUp);
    case MonsterVillage:
        return UI_BuildingPopup_MonsterVillage::allocUI_BuildingPopup(building, help, speedUp, upgrade);
    case TimeDungeon: return UI_BuildingPopup_TimeDungeon::allocUI_BuildingPopup(building, help, speedUp);
    case ResearchCenter:
        return UI_BuildingPopup_ResearchCenter::allocUI_BuildingPopup(building, help, speedUp, upgrade);
    default:
        // Monster nests are recognised by a test on the image type, so they are sorted out here
        // and not by a case.
        if (isMonsterNestBuildingImageType(record.imageType))
            return UI_BuildingPopup_MonsterNest::allocUI_BuildingPopup(building, help, speedUp, upgrade);
        // Callers must expect null; presentBuildingPopup ignores it.
        deselectBuilding();
        return nullptr;
    }
}

} // namespace

// The x of the given point is all that is used, to choose the side of the window. With show false
// it only closes the popup.
void UILayer::showBuildingPopup(Point at, bool show) {
    // A popup already open for this building is left as it is, so a repeated call neither rebuilds
    // it nor plays the sound again.
    if (show && buildingPopup_ && buildingPopup_->isSameBuilding(g_BuildingSelected.get()))
        return;
    // Popup and status go together, before any of the returns below, so that the status can't stay
    // on with no popup behind it.
    buildingPopup_.hide();
    setGameStatusOff(GameStatus::BuildingPopup);

    Node* scene = gameSceneNode();
    if (!show || !scene)
        return;
    const OM_BuildingOfCity* record = selectedBuildingRecord();
    // A building qualifies if it stands by or is busy. Any other state, or no record, ends the
    // selection.
    if (!record || (record->status != BuildingStatus::Standby && !record->busy))
        return deselectBuilding();

    hideSubWindowWithOption(SubWindow::BuildingPopup, false);
    playEffect(SoundEffect::BuildingPopup);
    // A busy building always goes on to its popup, where the speed-up action is. An idle one may
    // open another screen instead.
    if (!record->busy && openInsteadOfPopup(*record))
        return;

    presentBuildingPopup(createPopup(g_BuildingSelected.get(), *record), at.x);
    // No popup was made for this kind of building, so neither the guide nor the tutorial may go
    // on.
    if (!buildingPopup_)
        return;
    const bool isTower =
        IdOf<BuildingType>(record->imageType).isOneOf(BuildingType::TowerOfDoom, BuildingType::TowerOfLight);
    if (isTower && !record->busy)
        startFirstScreenGuide(kDefenseTowerGuide);
    // A tutorial halted until the popup opened is resumed here, with the main menu out of the way.
    if (g_bTutorialTimerStopped) {
        hideMenu();
        doNextScript();
    }
}

// Returns true when it has taken over and no popup should follow now. For the alliance office that
// may still mean a popup, shown from within requestCountryInfoGuild or once the answer is in.
bool UILayer::openInsteadOfPopup(const OM_BuildingOfCity& building) {
    // The same test as in createPopup, so a decoration that shares one of the pictures below still
    // gets its popup.
    if (baseTable().isDecoBuilding(building.type) || baseTable().isPathTypeBuilding(building.type))
        return false;

    switch (building.imageType) {
    case BuildingType::Academy:
        // The Academy asks for the special resource only while none is chosen; afterwards, or with
        // no country loaded, its ordinary popup opens.
        if (!g_Country || g_Country->specialty != OM_Country::kNotChosen)
            return false;
        deselectBuilding();
        showSelectSpecialResource();
        return true;
    case BuildingType::AllianceOffice: requestCountryInfoGuild(MsgFlags::Busy | MsgFlags::AllianceOffice); return true;
    case BuildingType::AllianceStatue: requestCountryInfoPresent(MsgFlags::Busy); return true;
    case BuildingType::TimeDungeon: ::showFullPopupManageHeroFromTimeDungeon(); return true;
    default: return false;
    }
}

// On the half of the screen away from the building.
void UILayer::presentBuildingPopup(UI_BuildingPopup* popup, float buildingX) {
    if (!popup)
        return;
    const Size window = contentSize();
    const float bar = getContentSizeCityResourceInfoUI().height;
    // The popup keeps to the room between the main menu's buttons and the resource bar; a tall one is shrunk to it,
    // so that its buttons can be reached on a short screen.
    const float menuTop = getMainMenuCoverTop();
    // In a window 640 high with a bar of 40 and menu buttons up to 100, the room is 500. A popup
    // 625 high is then scaled to 0.8, while one of 400 keeps its size.
    const float room = window.height - bar - menuTop;
    if (popup->contentHeight() > room && room > 0) {
        // Scaling from the bottom left corner keeps that corner at the position worked out below.
        popup->setAnchor(kAnchorBottomLeft);
        popup->setScale(room / popup->contentHeight());
    }
    // Measured after scaling, because the placing must use the size seen on screen.
    const Size size = popup->contentSize() * popup->scale();
    // In a window 960 wide, a popup 300 wide stands at x 560 for a building at 200. For one at 480
    // or beyond it stands at 100.
    const float x = buildingX < window.width / 2 ? window.width - kSideMargin - size.width : kSideMargin;
    // Centred in the height left after the bar, shifted up by the bar. With the window of 640 and
    // bar of 40, a popup of 400 lands at 140. One that doesn't fit is centred in the whole window.
    float y = size.height < window.height - bar ? bar + (window.height - bar - size.height) / 2
                                                : (window.height - size.height) / 2;
    // std::clamp needs its lower bound not to exceed the upper, which holds only while the popup
    // fits the room. For a height of 500 both bounds are 100, so the centred 90 is raised to 100.
    if (size.height <= room)
        y = std::clamp(y, menuTop, window.height - bar - size.height);

    popup->setPositionWithClipping({x, y});
    buildingPopup_.show(this, popup, HudZ::kPanel);
    // Set only here, once a popup is really up; a null popup has returned before this.
    setGameStatusOn(GameStatus::BuildingPopup);
}

// This follows an answer, by which time the player may have chosen another building or none.
void UILayer::showAllianceOfficeBuildingPopup() {
    const OM_BuildingOfCity* record = selectedBuildingRecord();
    // If the office is no longer the selected building, the late answer is dropped and no popup
    // appears over the wrong one.
    if (!g_GameScene || !record || record->imageType != BuildingType::AllianceOffice)
        return;
    OM_Building* office = g_BuildingSelected.get();
    // Built from the current selection, with the office's x taken again from its place in the
    // window, as the map may have moved since the tap.
    presentBuildingPopup(createPopup(office, *record), getBuildingPositionWindowSpace(office, true).x);
}

void UILayer::requestCountryInfoGuild(MsgFlags flags) {
    // A player in an alliance waits for its data before the popup opens. Without one there is
    // nothing to ask for, and the popup opens at once.
    if (g_Country && g_Country->hasAlliance())
        sendForAlliance("country.info.guild", flags);
    else
        showAllianceOfficeBuildingPopup();
}

void UILayer::refreshBuildingPopupHeroSlot(int slot) {
    callIf(buildingPopup_, &UI_BuildingPopup::refreshBuildingPopupHeroSlot, slot);
}

void UILayer::refreshCastleBuildingPopup_HeroSlot() {
    callIf(buildingPopup_, &UI_BuildingPopup_Castle::refreshCastleBuildingPopup_HeroSlot);
}

// The building is passed along so that the popup can compare it with its own; the one open may
// belong to another building.
void UILayer::setCollectBtnEnable(bool enabled, OM_BuildingOfCity* building) {
    callIf(buildingPopup_, &UI_BuildingPopup_Production::setCollectBtnEnable, enabled, building);
}

// The same count is shown in three places, so a change has to refresh the popup, the member list
// and the main menu together.
void UILayer::refreshWaitingListCountBadge() {
    callIf(buildingPopup_, &UI_BuildingPopup_AllianceOffice::refreshWaitingListCountBadge);
    refreshMemberListWaitingBadge();
    refreshMainMenuWaitingListBadge();
}

// --- Construct and move menus ---

void UILayer::addBuildingMenus() {
    // Each menu is made once and reused for every building. The empty offset is only provisional:
    // the setPosition methods place the menus later.
    constructMenu_ = UI_BuildingConstructMenu::allocUI_BuildingConstructMenu(withGameScene(&constructBuildingOK),
                                                                             withGameScene(&constructBuildingCancel),
                                                                             withGameScene(&constructBuildingFlip));
    moveMenu_ = UI_BuildingMoveMenu::allocUI_BuildingMoveMenu(
        withGameScene(&destructBuilding), withGameScene(&moveBuildingOK), withGameScene(&moveBuildingCancel),
        withGameScene(&moveBuildingFlip));
    place(this, constructMenu_.get(), kAnchorTop, {});
    place(this, moveMenu_.get(), kAnchorTop, {});
}

// They hang over the city's panels, under the chat.
void UILayer::raiseBuildingMenus() {
    // Tested for null, so this may be called before the menus exist.
    if (constructMenu_)
        constructMenu_->setZOrder(HudZ::kPanel);
    if (moveMenu_)
        moveMenu_->setZOrder(HudZ::kPanel);
}

// Where the tutorial points at the construct menu's OK button.
Point UILayer::getFocusConstructOKButtonPosition() {
    // The menu object stays alive while hidden, so its position is asked for only through
    // shownOrNull; otherwise the tutorial could point at a button nobody sees.
    return callIf(shownOrNull(constructMenu_), &UI_BuildingConstructMenu::getFocusConstructOKButtonPosition);
}

Size UILayer::getFocusConstructOKButtonSize() {
    return callIf(shownOrNull(constructMenu_), &UI_BuildingConstructMenu::getFocusConstructOKButtonSize);
}

void UILayer::showBuildingConstructMenu(bool show) {
    constructMenu_->setVisible(show);
}

void UILayer::setPosition_BuildingConstructMenu(Point at) {
    // Placing the menu also shows it, so a caller needs no separate call.
    showBuildingConstructMenu(true);
    constructMenu_->setPosition(at);
}

void UILayer::showBuildingMoveMenu(bool show) {
    if (show) {
        const OM_BuildingOfCity* record = selectedBuildingRecord();
        // One menu serves all buildings, so the button is set again at each showing. It is off for
        // the castle and when no building is selected.
        moveMenu_->setDestructMenuEnable(record && record->type != BuildingType::Castle);
    }
    // Hiding passes null, so that the bar doesn't keep describing the building that was being
    // moved.
    showBuildingDescOnRedesignBar(show ? g_BuildingSelected.get() : nullptr);
    moveMenu_->setVisible(show);
}

void UILayer::setPosition_BuildingMoveMenu(Point at) {
    // Goes through showBuildingMoveMenu, so each new position also renews the demolish button and
    // the description on the bar.
    showBuildingMoveMenu(true);
    moveMenu_->setPosition(at);
}
