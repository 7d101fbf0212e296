/*
 * Gives the hero screens and their neighbours free functions for sending hero commands, opening or
 * refreshing hero popups and asking what those popups show. The functions keep no state: they look
 * up the running scene, the HUD layer or the open full popup through globals at the moment of the
 * call, hand the arguments over and return. Commands about the city go out through sendForCity,
 * while work that also needs a confirmation or a cover is passed to the scene, which can come back
 * here for the bare request. Since a scene, layer or popup may be absent, many calls quietly do
 * nothing then, and the queries fall back to a fixed answer. Callers therefore can't take a return
 * from a void function as proof that something was shown.
 */
#include "screens/heroes/HeroDoor.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"
#include "screens/heroes/UI_FullPopupManageHero.h"
#include "screens/heroes/UI_FullPopupRecruitHero.h"
#include "screens/heroes/UI_HeroList.h"
#include "screens/heroes/UI_HeroListUnit.h"
#include "screens/heroes/UI_NewHeroStatus.h"
#include "screens/heroes/UI_SetTroopsContents_SoldierUnit.h"
#include "screens/heroes/UI_TroopsLineOfHero.h"
#include "screens/hud/UILayer.h"
#include "tables/Settings.h"
#include "widgets/menus/ButtonInfo.h"

namespace {

// The cast yields null both when no full popup is open and when the open one is of another kind,
// so a single null test in the callers covers both cases. The pointer is fetched anew for every
// question and is not kept, because the popup can close between calls.
UI_FullPopupManageHero* heroPopup() {
    return dynamic_cast<UI_FullPopupManageHero*>(getUIFullPopup());
}

} // namespace

// --- Requests ---

void sendRentalEquipHero(OM_HeroOfCity* hero) {
    // A null hero is a meaningful value here, the taking off of the set, so it is passed on and
    // not filtered out as in sendSellPreimiumHero.
    callIf(g_GameScene, &GameScene::sendRentalEquipHero, hero);
}

// The flags are left to the caller, unlike in the neighbouring requests that fix MsgFlags::Busy
// themselves.
void requestHeroInfoBuy(MsgFlags flags) {
    sendForCity("hero.info.buy", flags);
}

void sendRequestCityInfoRecruit() {
    // The alert goes before the request is sent, so it is gone whatever becomes of the sending.
    hideAlert();
    sendForCity("city.info.recruit", MsgFlags::Busy);
}

void sendMsg_HeroBattleType(int64_t heroId, int battleType) {
    // The fields are read by position and width: the hero id travels as a Long, the battle type as
    // an Int. Swapping them or changing a wrapper changes the message.
    sendForCity("hero.battletype", MsgFlags::Busy, {Long(heroId), Int(battleType)});
}

void sendHeroEquipCollection(OM_HeroOfCity* hero) {
    // All four conditions must hold: a hero, a current city, the setting switched on and no visit
    // to another city going on. resetCurrentEquipCollection runs only after they pass, since its
    // result is an argument of the message; a refused call leaves the hero's collection untouched.
    if (hero && currentCity() && isOn(Setting::EquipCollections) && !hasGameStatus(GameStatus::Visiting))
        sendForCity("hero.equip.collection", MsgFlags::None,
                    {Long(hero->id), Int(hero->resetCurrentEquipCollection(false))});
}

void sendSellPreimiumHero(OM_HeroOfCity* hero) {
    if (!hero)
        return;
    // The id is copied out before sending, so the log line below doesn't read the hero again once
    // the sale is under way.
    const int64_t heroId = hero->id;
    const int userGrade = callIf(g_User, &OM_User::getUserGrade);
    // The log entry is written only when sendForCity reports success. Its text joins command and
    // hero id with a dot: hero 42 gives "hero.exec.sell.42".
    if (sendForCity("hero.exec.sell", MsgFlags::Busy, {Long(heroId), Int(userGrade)}))
        sendNewLog_UseJewel(formatText("%s.%lld", "hero.exec.sell", heroId), userGrade, -1);
}

// The caller names only the hero; the building's id and type come from the time dungeon globals.
// These must already describe the dungeon where this hero trains, or the command goes out for
// another building.
void completeHeroTrain(int64_t heroId) {
    sendForCity("hero.train.complete", MsgFlags::Busy,
                {Int(g_nTimeDungeonBuildingID), Short(g_nTimeDungeonBuildingType), Long(heroId)});
}

// Nothing is sent from here. The command name travels with the body so that the confirmation can
// start the training later with the same fields.
void payMissingForTraining(const SFSArray& body) {
    if (GameScene* scene = g_GameScene)
        scene->showBuyMissingResource("hero.train.start", body);
}

void requestHeroSynthesis(int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId, uint8_t skill1Index,
                          int64_t skill2HeroId, uint8_t skill2Index, int64_t skill3HeroId, uint8_t skill3Index,
                          int imageId, int itemId, int itemCount, int jewels) {
    // The scene gets the whole choice because the cover has to go up along with the request. The
    // bare message is sendHeroSynthesis, and both it and showAnimationHeroSynthesis take a switch
    // id, which must be the same one for the cover to wait on the right answer.
    if (OrrimundLayer* scene = g_CurrentScene)
        scene->requestHeroSynthesis(keptHeroId, materialHeroId, skill1HeroId, skill1Index, skill2HeroId, skill2Index,
                                    skill3HeroId, skill3Index, imageId, itemId, itemCount, jewels);
}

void sendHeroSynthesis(int switchId, int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId,
                       uint8_t skill1Index, int64_t skill2HeroId, uint8_t skill2Index, int64_t skill3HeroId,
                       uint8_t skill3Index, int imageId, int itemId, int itemCount, int jewels) {
    // The order of the body differs from that of the parameters: the third skill's hero and index
    // come last, behind the jewels. With skill3HeroId 7 and skill3Index 2, the 7 is the eleventh
    // value listed and the 2 the twelfth. Lining the body up with the signature would shift the
    // image, item and jewel fields.
    const SFSArray body = cityBody({Long(keptHeroId), Long(materialHeroId), Long(skill1HeroId), Byte(skill1Index),
                                    Long(skill2HeroId), Byte(skill2Index), Int(imageId), Int(itemId), Int(itemCount),
                                    Int(jewels), Long(skill3HeroId), Byte(skill3Index)});
    // This uses send with a ready body, not sendForCity, because the switch id has to go along
    // with MsgFlags::Switch.
    send("hero.synthesis", MsgFlags::Switch, body, switchId);
    sendNewLog_UseJewel("hero.synthesis", jewels, itemId);
}

void requestCountryInfoRentalEquip(MsgFlags flags) {
    if (g_GameScene)
        g_GameScene->requestCountryInfoRentalEquip(flags);
}

// --- Screens ---

void showConfirmForEquipRental(OM_HeroOfCity* hero) {
    callIf(g_CurrentScene, &OrrimundLayer::showConfirmForEquipRental, hero);
}

void hideConfirmForEquipRental() {
    callIf(g_CurrentScene, &OrrimundLayer::hideConfirmForEquipRental);
}

void showFullPopupHeroSynthesis(int64_t firstHeroId, int64_t secondHeroId) {
    callIf(g_GameScene, &GameScene::showFullPopupHeroSynthesis, firstHeroId, secondHeroId);
}

void hideFullPopupHeroSynthesis() {
    callIf(getuiLayer(), &UILayer::hideFullPopupHeroSynthesis);
}

void showFullPopupHeroSynthesisSelectHero() {
    callIf(getuiLayer(), &UILayer::showFullPopupHeroSynthesisSelectHero);
}

void hideFullPopupHeroSynthesisSelectHero() {
    callIf(getuiLayer(), &UILayer::hideFullPopupHeroSynthesisSelectHero);
}

void refreshFullPopupHeroSynthesisSelectHero() {
    callIf(getuiLayer(), &UILayer::refreshFullPopupHeroSynthesisSelectHero);
}

void showConfirmHeroSynthesis(OM_HeroOfCity* first, OM_HeroOfCity* second, int skillLimit, int* optionSlots) {
    callIf(g_CurrentScene, &OrrimundLayer::showConfirmHeroSynthesis, first, second, skillLimit, optionSlots);
}

void refreshFullPopupManageHero(int page) {
    callIf(getuiLayer(), &UILayer::refreshFullPopupManageHero, page);
}

// The receiver is whatever full popup is open, while the method belongs to the hero popup; with
// another popup in front there is no page to turn.
void showHeroTroopsPage() {
    callIf(getUIFullPopup(), &UI_FullPopupManageHero::selectorGotoHeroTroops);
}

void showFullPopupSetEquip(OM_HeroOfCity* hero) {
    callIf(g_GameScene, &GameScene::showFullPopupSetEquip, hero);
}

void showEquipmentInfoForSetEquip(Node* sender, UI_EquipmentIcon* icon) {
    callIf(getuiLayer(), &UILayer::showEquipmentInfoForSetEquip, sender, icon);
}

void showFullPopupSetTroops(OM_HeroOfCity* hero, int line) {
    callIf(g_GameScene, &GameScene::showFullPopupSetTroops, hero, line);
}

void selectorShowSellPremiumHeroFromRecruitHero() {
    callIf(g_GameScene, &GameScene::selectorShowSellPremiumHeroFromRecruitHero);
}

void hideFullPopupSellPremiumHero() {
    callIf(getuiLayer(), &UILayer::hideFullPopupSellPremiumHero);
}

void refreshRecruitHeroForNormalMode() {
    callIf(getuiLayer(), &UILayer::refreshRecruitHeroForNormalMode);
}

void showConfirmRefreshRecruitHeroList() {
    callIf(g_GameScene, &GameScene::showConfirmRefreshRecruitHeroList);
}

void hideAnimationForHeroHire() {
    callIf(getuiLayer(), &UILayer::hideAnimationForHeroHire);
}

void selectorAppointHero(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorAppointHero, sender);
}

void selectorDismissHero(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorDismissHero, sender);
}

void selectorShowConfirmFire(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorShowConfirmFire, sender);
}

void selectorDispatchHero(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorDispatchHero, sender);
}

void selectorRefreshRecruit() {
    callIf(g_GameScene, &GameScene::selectorRefreshRecruit);
}

void selectorShowConfirmHire(Node* sender) {
    callIf(g_GameScene, &GameScene::selectorShowConfirmHire, sender);
}

void showFullPopupRecruitHero(int mode) {
    callIf(g_GameScene, &GameScene::showFullPopupRecruitHero, mode);
}

void refreshAllRecruitHero() {
    callIf(g_GameScene, &GameScene::refreshAllRecruitHero);
}

// --- What the hero answers show ---

void showAnimationForHeroHire(int64_t heroId) {
    callIf(getuiLayer(), &UILayer::showAnimationForHeroHire, heroId);
}

void hideFullPopupManageHero() {
    callIf(getuiLayer(), &UILayer::hideFullPopupManageHero);
}

void showFullPopupManageHeroForAlliance() {
    callIf(g_GameScene, &GameScene::showFullPopupManageHeroForAlliance);
}

// The -1 that keeps the selection is passed through unchanged; it is not a hero id.
void refreshHeroListOfManageHeroPopup(int64_t heroId) {
    callIf(g_GameScene, &GameScene::refreshHeroListOfManageHeroPopup, heroId);
}

void refreshSetTroops() {
    callIf(g_GameScene, &GameScene::refreshSetTroops);
}

void refreshSetEquip() {
    callIf(g_GameScene, &GameScene::refreshSetEquip);
}

void refreshHeroNameOfHeroCard(int64_t heroId) {
    callIf(g_GameScene, &GameScene::refreshHeroNameOfHeroCard, heroId);
}

void refreshHeroBattleType() {
    callIf(getuiLayer(), &UILayer::refreshHeroBattleType);
}

void refreshFullPopupManageHeroForTimeDungeon() {
    callIf(g_GameScene, &GameScene::refreshFullPopupManageHeroForTimeDungeon);
}

void refreshRecruitHeroForBuyHero() {
    callIf(getuiLayer(), &UILayer::refreshRecruitHeroForBuyHero);
}

void refreshHeroLimitOfRecruitHeroPopup() {
    callIf(getuiLayer(), &UILayer::refreshHeroLimitOfRecruitHeroPopup);
}

void refreshPremiumHeroCostJewelColor() {
    callIf(getuiLayer(), &UILayer::refreshPremiumHeroCostJewelColor);
}

void refreshPemiumPointInfo() {
    callIf(getuiLayer(), &UILayer::refreshPemiumPointInfo);
}

void refreshFullPopupSellPremiumHero() {
    callIf(getuiLayer(), &UILayer::refreshFullPopupSellPremiumHero);
}

void showMergedHero(OM_HeroOfCity* hero) {
    callIf(getUIFullPopup(), &UI_FullPopupHeroSynthesis::setSuccessHeroInfo, hero);
}

// This comes first and startAnimationForEquip second: the stats from before the change have to be
// taken while the hero still has them.
void showAnimationForEquip(int64_t heroId, const std::optional<std::string>& title, int64_t equipmentId) {
    callIf(getuiLayer(), &UILayer::showAnimationForEquip, heroId, title, equipmentId);
}

void startAnimationForEquip(int64_t equipmentId, bool failed, const std::optional<std::string>& title) {
    callIf(getuiLayer(), &UILayer::startAnimationForEquip, equipmentId, failed, title);
}

void setFacebookShareHeroImageIDWithMissionType(int missionType, const SFSArray& quests, int imageId) {
    callIf(g_GameScene, &GameScene::setFacebookShareHeroImageIDWithMissionType, missionType, quests, imageId);
}

// --- Effects ---

void showSynthesisSparkle(Node* card) {
    // The card must not be null, since its size is read here. The centre is computed from the
    // card's own size, so the particle sits in the middle of the card wherever the card stands.
    if (GameScene* scene = g_GameScene)
        scene->showParticle("particle/00_SpeedUp.plist", card, 16, 0, 1.5, kAnchorCentre, card->contentSize().centre());
}

void showAnimationHeroSynthesis(int switchId) {
    callIf(getuiLayer(), &UILayer::showAnimationHeroSynthesis, switchId);
}

void showHarvestSparkle(Node* parent, Point position) {
    if (GameScene* scene = g_GameScene)
        scene->startHarvestParticle(parent, position, 0);
}

std::optional<float> mainMenuCoverTop() {
    if (const UILayer* layer = getuiLayer())
        return layer->getMainMenuCoverTop();
    // An empty optional keeps a missing HUD apart from a real height of 0.
    return std::nullopt;
}

// --- What the other screens ask of the hero screens ---

bool isShowDragonCommandUI(OM_HeroOfCity* hero) {
    return UI_TroopsLineOfHero::isShowDragonCommandUI(hero);
}

void showHeroesOnStatusPage(OM_HeroOfCity* hero) {
    // This goes straight to the layer with the mode and page spelled out, so the popup opens on
    // the status page and not on a page left from before.
    if (UILayer* layer = getuiLayer())
        layer->showFullPopupManageHero(HeroPopupMode::List, UI_FullPopupManageHero::kStatusPage, hero);
}

bool isHeroPopupShown() {
    return heroPopup() != nullptr;
}

bool isPremiumRecruitShown() {
    // The test compares the mode that callIf brings back, so kPremiumMode has to differ from what
    // callIf yields when the hiring popup isn't open.
    return callIf(getUIFullPopup(), &UI_FullPopupRecruitHero::getRecruitHeroMode) ==
           UI_FullPopupRecruitHero::kPremiumMode;
}

bool isTouchKeepingHeroStatHelp(const Touch& touch) {
    UI_FullPopupManageHero* heroes = heroPopup();
    // The order matters: the popup is tested before it is used, and the touch is examined only on
    // the status page, as the help belongs to that page.
    return heroes && heroes->getDisplayPage() == UI_FullPopupManageHero::kStatusPage &&
           heroes->checkDontHideHelp(touch);
}

bool leaveHeroSettingView() {
    UI_FullPopupManageHero* heroes = heroPopup();
    // Either setting mode will do, troops or equipment. The result is true only if the view was
    // really changed, so a caller can tell a step back inside the popup from one it still has to
    // handle itself.
    if (!heroes || !(heroes->isSetTroopMode() || heroes->isSetEquipMode()))
        return false;
    heroes->changeViewModeForBasicHero();
    return true;
}

// The page alone doesn't tell whether the hero popup was open, as some BattlePage comes back in
// either case; isHeroPopupShown answers that.
BattlePage battleTabOfHeroPopup() {
    return callIf(heroPopup(), &UI_FullPopupManageHero::getBattleTab);
}

void refreshSoldierStatOnBuffTimeOver(int kind) {
    callIf(heroPopup(), &UI_FullPopupManageHero::refreshSoldierStatOnBuffTimeOver, kind);
}

void refreshCostJewelColorOfHeroPopup() {
    callIf(heroPopup(), &UI_FullPopupManageHero::refreshCostJewelColor);
}

// The row is found through the info attached to the button, so the sender has to be the button
// itself. A sender with other info gives no row.
SoldierType soldierTypeOfTroopRow(Node* sender) {
    const auto* row = buttonInfoOf<UI_SetTroopsContents_SoldierUnit>(sender);
    return row ? row->getSoldierType() : SoldierType::None;
}

OM_HeroOfCity* heroOfTroopRow(Node* sender) {
    const auto* row = buttonInfoOf<UI_SetTroopsContents_SoldierUnit>(sender);
    return row ? row->getHero() : nullptr;
}

UI_HeroList* heroListOf(Node* sender) {
    return buttonInfoOf<UI_HeroList>(sender);
}

// Takes the result of heroListOf directly, including null for a sender outside a hero list.
OM_HeroOfCity* selectedHeroOf(UI_HeroList* list) {
    return callIf(list, &UI_HeroList::getSelectedHeroInfo);
}

ButtonInfo buttonInfoOfHeroList(UI_HeroList* list) {
    // The pointer turns into a ButtonInfo here, where the list's class is fully known; the header
    // only declares both names. heroListOf reads the same info back from the button.
    return list;
}

bool startActionForNewTutorial_ForSetTroop() {
    UI_FullPopupManageHero* heroes = heroPopup();
    if (heroes)
        heroes->startActionForNewTutorial_ForSetTroop();
    // The pointer becomes the answer: true means that the hero popup was there to take the call,
    // not that the tutorial's action has finished.
    return heroes;
}

bool startActionForNewTutorial_ForSetEquip() {
    UI_FullPopupManageHero* heroes = heroPopup();
    if (heroes)
        heroes->startActionForNewTutorial_ForSetEquip();
    return heroes;
}

void cleanHireFocusMenuForNewTutorial() {
    callIf(getUIFullPopup(), &UI_FullPopupRecruitHero::cleanHireFocusMenuForNewTutorial);
}

void refreshHeroSynthesisSuccessResult() {
    callIf(getUIFullPopup(), &UI_FullPopupHeroSynthesis::refreshHeroSynthesisSuccessResult);
}

void refreshHeroSynthesisFailResult() {
    callIf(getUIFullPopup(), &UI_FullPopupHeroSynthesis::refreshHeroSynthesisFailResult);
}

// The hero is a reference, so unlike in most functions here a caller must have one before asking.
std::string getHeroStatForBuildingType(IdOf<BuildingType> type, const OM_HeroOfCity& hero) {
    return UI_HeroListUnit::getHeroStatForBuildingType(type, hero);
}

Node* addBuffAniNode(Node* parent, Weak<UI_RemainTime>* timeOut, const OM_BuffOfCity* buff, Point anchor,
                     Point position, int z) {
    return UI_NewHeroStatus::addBuffAniNode(parent, timeOut, buff, anchor, position, z);
}

Node* addBuffAniNodeOnlyIconNValue(Node* parent, int buffType, int value, Point anchor, Point position, int z) {
    return UI_NewHeroStatus::addBuffAniNodeOnlyIconNValue(parent, buffType, value, anchor, position, z);
}

// --- Checks, which tell the player why not ---

bool checkHeroLimitCount() {
    // Here true is the answer that stops the caller. Without a running game the city counts as
    // full, so no hire goes ahead; a plain && as in the checks below would report free room.
    return !g_GameScene || g_GameScene->checkHeroLimitCount();
}

bool checkHeroOnTimeDungeon(OM_HeroOfCity* hero, TimeDungeonAction action) {
    // The sense is the reverse of checkHeroLimitCount: true lets the action go on. The action only
    // picks the words of the refusal, for example Sell when a hero held in the dungeon is about to
    // be sold.
    return g_GameScene && g_GameScene->checkHeroOnTimeDungeon(hero, action);
}

bool checkSellPreimiumHero(OM_HeroOfCity* hero) {
    return g_GameScene && g_GameScene->checkSellPreimiumHero(hero);
}

std::string getConfirmMessageForSellPremiumHero(OM_HeroOfCity* hero) {
    // Without a running game the text is empty, so an empty message means that there is nothing to
    // ask.
    return g_GameScene ? g_GameScene->getConfirmMessageForSellPremiumHero(hero) : std::string();
}

// --- What the buildings' popups and the city's answers ask of the heroes ---

void assignHero(Node* sender) {
    callIf(g_GameScene, &GameScene::assignHero, sender);
}

void sendRequestCityInfoRecruitFromMenu() {
    callIf(g_GameScene, &GameScene::sendRequestCityInfoRecruitFromMenu);
}

void showFullPopupManageHeroFromTimeDungeon() {
    callIf(g_GameScene, &GameScene::showFullPopupManageHeroFromTimeDungeon);
}
