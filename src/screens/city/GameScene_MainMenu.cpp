// The entries of the main menu. Each clears the city screen and notes which popup to come back to after a dungeon.
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/TheAudioCode.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/alliance/AllianceOpenModes.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/hud/HudDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/troops/TroopDoor.h"

namespace {

// Follows the construction popup's pages in the Build menu.
constexpr int kRearrangeEntry = 3;

} // namespace

// --- Sub-windows ---

void GameScene::hideSubWindowWithOption(SubWindow keep, bool deselect) {
    // The kept window is the only one of the three left alone: keeping CityList still hides the
    // queue and the chat, and None hides all three.
    if (deselect)
        deselectBuilding();
    if (keep != SubWindow::CityList)
        hideCityListView();
    if (keep != SubWindow::Queue)
        hideQueueInfo();
    if (keep != SubWindow::Chat)
        hideChattingView(false);
}

void GameScene::hideSubWindow() {
    hideSubWindowWithOption(SubWindow::None, true);
}

// --- Menu entries ---

void GameScene::prepareMenuPopup(FullPopupKind kind) {
    hideNewFacebookPopup();
    hideSubWindow();
    // Noted before the caller opens its popup, so the slot changes even when the popup then does
    // not open.
    setTSlotValue(TSlot::ReturnScreen, kind);
}

void GameScene::selectorMenu_MyCity_City() {
    if (g_bTutorial || g_bNewTutorial)
        return;
    // The city list is kept here so that the toggle sees its true state. Were it hidden first, a
    // second tap would find it closed and open it again instead of closing it.
    hideSubWindowWithOption(SubWindow::CityList, true);
    callIf(hud_, &UILayer::toggleCityListView);
}

void GameScene::selectorMenu_MyCity_Battle(BattlePage page) {
    callIf(g_audio, &TheAudioCode::startBattleBGM);
    prepareMenuPopup(FullPopupKind::Battle);
    // The page is kept beside the popup's kind, so that coming back can lead to the same page.
    setTSlotValue(TSlot::ReturnScreenTab, page);
    callIf(hud_, &UILayer::startBattleIntro, page);
}

// Does not use prepareMenuPopup, which would also close the sub-windows and deselect the building.
// That has to wait until it is clear that a popup will be made: the page may be open already, or
// may be the rearranging entry.
void GameScene::selectorMenu_MyCity_Build(int page) {
    hideNewFacebookPopup();
    setTSlotValue(TSlot::ReturnScreen, FullPopupKind::Construction);
    setTSlotValue(TSlot::ReturnScreenTab, page);
    if (!hud_ || hud_->isSameFullPopupConstruction(page))
        return;

    // Entry 3 opens no popup but the mode for moving buildings. The mission counts entering that
    // mode, whether or not a building is moved afterwards.
    if (page == kRearrangeEntry) {
        showRedesignMode(true, GameStatus::MovingBuildings);
        if (g_Country)
            g_Country->accumulateQuestCount(MissionType::CityRearranged);
        return;
    }

    // The popup takes a while to make, so the spinner is drawn first.
    hideSubWindow();
    showSpinner();
    // The page travels through a slot because the delayed action takes no page argument.
    setTSlotValue(TSlot::ConstructionTab, page);
    registOnceAction(this, {this, &GameScene::actionShowFullPopupConstruction});
}

void GameScene::actionShowFullPopupConstruction() {
    callIf(hud_, &UILayer::showFullPopupConstruction, getTSlotValue(TSlot::ConstructionTab));
    deselectBuilding();
    // The script moves on here and not in the menu entry, since only now has the popup been asked
    // for.
    if (g_bTutorial || g_bNewTutorial)
        doNextScript();
}

void GameScene::selectorMenu_MyCity_Equipment() {
    prepareMenuPopup(FullPopupKind::ManageEquipment);
    callIf(hud_, &UILayer::showFullPopupManageEquipment);
}

void GameScene::selectorMenu_MyCity_Troops(bool clearGoBack) {
    prepareMenuPopup(FullPopupKind::ManageTroops);
    callIf(hud_, &UILayer::showFullPopupManageTroops);
    // Forgets the building that closing the popup could otherwise lead back to.
    if (clearGoBack)
        setGoBackBuilding(nullptr);
}

void GameScene::selectorMenu_MyCity_Hero() {
    prepareMenuPopup(FullPopupKind::ManageHero);
    // A country without heroes stops here and gets no popup, although the return screen is already
    // noted.
    if (!hud_ || !checkHeroCountIsNonZero())
        return;
    showHeroesOnStatusPage(getRecentDispatchHero());
    if (g_bNewTutorial)
        doNextScript();
}

// Not offered during a visit. Unlike most entries it leaves the return screen as it was.
void GameScene::selectorMenu_MyCity_KingdomInformation() {
    if (hasGameStatus(GameStatus::Visiting))
        return;
    hideSubWindow();
    showFullPopupKingdomInformation();
}

void GameScene::selectorMenu_MyCity_Quest() {
    prepareMenuPopup(FullPopupKind::Quest);
    callIf(hud_, &UILayer::showFullPopupQuest);
}

void GameScene::selectorMenu_MyCity_Mail() {
    prepareMenuPopup(FullPopupKind::Mail);
    callIf(hud_, &UILayer::showFullPopupMail);
}

void GameScene::selectorMenu_MyCity_Item(int tab) {
    prepareMenuPopup(FullPopupKind::ScrollsNItems);
    callIf(hud_, &UILayer::showFullPopupScrollsNItems, tab);
}

void GameScene::selectorMenu_MyCity_Alliance() {
    if (!map_)
        return;
    hideNewFacebookPopup();
    deselectBuilding();
    // Sets the flag and tests its old value in one step, so a second tap stops here while the
    // first request is under way. Nothing in this function clears the flag again.
    if (std::exchange(g_bOnGoingRequestFromMainMenu, true))
        return;
    setTSlotValue(TSlot::ReturnScreen, FullPopupKind::AllianceMembers);
    setTSlotValue(TSlot::AllianceOpenMode, AllianceOpenModes::kShortcutMode);
    requestCountryInfoGuildFromShortcutAllianceMember();
}

// The leading colons call the free function of the same name; without them the method would call
// itself without end.
void GameScene::selectorMenu_MyCity_SwitchResource() {
    ::selectorMenu_MyCity_SwitchResource();
}

void GameScene::selectorMenu_goto_MyCountry() {
    // The popups of the visited kingdom are closed before the request goes out, not when its
    // answer arrives.
    hideAlert();
    hideAnimationAttack();
    hideFullPopupAllianceMembers();
    // The heroes of the kingdom being visited are not to stay open over the player's own city.
    if (isHeroPopupShown())
        hideFullPopupManageHero();
    requestCityInfo("city.info.general", MsgFlags::Busy);
}

// --- Buttons beside the menu ---

void GameScene::showFullPopupGiftList() {
    // The buttons of this group close the sub-windows but do not touch the return screen, which
    // keeps the last popup noted by a menu entry.
    hideSubWindow();
    callIf(hud_, &UILayer::showFullPopupGiftList);
}

void GameScene::showFullPopupAllianceBuffList() {
    hideSubWindow();
    callIf(hud_, &UILayer::showFullPopupAllianceBuffList);
}

void GameScene::showFullPopupBuffList(int tab) {
    hideSubWindow();
    callIf(hud_, &UILayer::showFullPopupBuffList, tab);
}

void GameScene::showFullPopupInstallTrap() {
    hideSubWindow();
    callIf(hud_, &UILayer::showFullPopupInstallTrap);
}

void GameScene::showFullPopupTrapList(int mode) {
    hideSubWindow();
    callIf(hud_, &UILayer::showFullPopupTrapList, mode);
}
