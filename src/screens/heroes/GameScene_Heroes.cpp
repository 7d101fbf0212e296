// The scene's part of the heroes' road: appointing, hiring, firing and selling heroes, with the checks that may refuse
// it. The requests that need nothing of the scene stand in HeroDoor.h, and their names here are shims over it.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/country/OM_NotEnoughCost.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_ChangePremiumHeroName.h"
#include "screens/heroes/UI_HeroList.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/popups/UI_ConfirmInputPopup.h"
#include "tables/BuildingRoles.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/menus/ButtonInfo.h"

namespace {

// Written into the questions for firing and for selling, after the hero's name.
constexpr std::string_view kConfirmWord = "CONFIRM";
constexpr int kErrorHeroLimit = 12;
constexpr int kErrorNotEnoughGold = 900000;

// By ManagerAction, around the word for the hero's post.
constexpr std::array kBusyManagerKeys{"tErrorMsg_CannotDismiss%sHero_ChangeMode",
                                      "tErrorMsg_CannotDismiss%sHero_DismissMode",
                                      "tErrorMsg_CannotDismiss%sHero_FireMode",
                                      "tErrorMsg_CannotDispatch%sHero",
                                      "tErrorMsg_CannotDismiss%sHero_ChangeMode_ForOldManager",
                                      "tErrorMsg_CannotDismiss%sHero_SellMode"};
// By TimeDungeonAction.
constexpr std::array kTimeDungeonKeys{
    "tErrorMsg_CannotAppointTheTimeDungeonHero", "tErrorMsg_CannotFireTheTimeDungeonHero",
    "tErrorMsg_CannotDispatchTheTimeDungeonHero", "tErrorMsg_CannotTransferTheTimeDungeonHero",
    "tErrorMsg_CannotSellTheTimeDungeonHero"};

// The word for the post of a supervisor whose building is at work; empty while he can be spared.
std::string_view busyPost(const OM_City& city, const OM_BuildingOfCity& building) {
    // The castle's supervisor is held as soon as one builder is out: with a limit of 2 and 1
    // remaining he is busy, with 2 remaining he is free.
    if (building.type == BuildingType::Castle)
        return city.getRemainBuilderCount() != city.builderLimit ? "Castle" : "";

    // A slot holds the supervisor only if it belongs to this building, is filled and still has
    // time to run. Once its time is up he can leave, even if the slot has not been emptied.
    const auto isWorking = [&](const OM_SoldierFactoryOfCity& slot) {
        return slot.buildingId == building.id && !slot.isEmpty() && slot.getRemainTime() > 0;
    };
    if (!isTrainingBuilding(building.type) || !city.soldierFactories || !city.soldierFactories->findIf(isWorking))
        return {};
    // The word becomes part of a text key, so it must match the keys in the table and is not meant
    // for display.
    return building.type == BuildingType::Hospital ? "Healing" : "Training";
}

// The kingdom's level is that of its highest hero, and letting him go closes the lands that need it.
bool isHighestHero(const OM_HeroOfCity& hero) {
    // Ties count: with a kingdom maximum of 30, every hero at level 30 is treated as the highest,
    // even if there are several. Without a country nobody is.
    return g_Country && hero.getLevel() >= g_Country->maxHeroLevel;
}

bool isInCapital() {
    return currentCity() && currentCity()->cityType == CityType::Home;
}

// The warning stands above the question, with an empty line between them. For any other hero the
// question comes back unchanged.
std::string withHighestHeroWarning(const OM_HeroOfCity& hero, std::string_view warningKey, const std::string& text) {
    return isHighestHero(hero) ? formatText("%s\n\n%s", getStringForIPhone(warningKey), text) : text;
}

// True lets the player through, also when the city or the country is missing. The setting works in
// steps: at 0 neither check applies, at 1 visits are gated, and from 2 on attacks on new land are
// gated as well.
bool checkLevelGate(OrrimundLayer& scene, const OM_City* city, int fromRule, std::string_view refusalKey) {
    if (!city || !g_Country || setting(Setting::CityHeroLevelRule) < fromRule)
        return true;
    const int required = baseTable().getBaseCityTypeInfo(city->cityType).getInt(CityTypeCol::RequiredHeroLevel);
    // Reaching the required level is enough: with 20 required, a best hero of 20 passes and one of
    // 19 is refused with the city's name and the number.
    if (required <= g_Country->maxHeroLevel)
        return true;
    scene.showAlert(formatText(getStringForIPhone_DBFirst(refusalKey), city->name, required));
    return false;
}

// The button carries its hero list as its info, and the hero is whichever one is selected there at
// the time of the tap. A hero in hand therefore proves that the list exists, which callers use
// when they read the list again without a test.
OM_HeroOfCity* heroOf(Node* sender) {
    return callIf(buttonInfoOf<UI_HeroList>(sender), &UI_HeroList::getSelectedHeroInfo);
}

} // namespace

// --- Checks ---

bool GameScene::checkManagerHeroOnWorking(OM_HeroOfCity* hero, OM_City* city, ManagerAction action) {
    // True means that the action may go on. That includes a missing hero or city, a hero with no
    // post and a building that is not found, so callers may pass the result of a failed lookup.
    const OM_BuildingOfCity* building =
        hero && city && hero->managedBuildingId != -1 ? city->getBuildingOfCity(hero->managedBuildingId) : nullptr;
    const std::string_view post = building ? busyPost(*city, *building) : "";
    if (post.empty())
        return true;
    // Two steps of formatting: the action chooses the key and the post completes it, so the third
    // key with "Training" becomes tErrorMsg_CannotDismissTrainingHero_FireMode. The text found
    // under that key then takes the building's name. A new ManagerAction needs its key at the same
    // position in the array.
    const auto key = formatText(kBusyManagerKeys[static_cast<int>(action)], post);
    showAlert(formatText(getStringForIPhone(key), getBuildingTypeText(building->type)));
    return false;
}

// A building id of -1 means that he is not in a time dungeon. Otherwise the answer is a refusal in
// every case; an action without a text of its own is refused silently.
bool GameScene::checkHeroOnTimeDungeon(OM_HeroOfCity* hero, TimeDungeonAction action) {
    if (!hero || hero->getTimeDungeonBuildingID() == -1)
        return true;
    if (const auto index = static_cast<std::size_t>(action); index < kTimeDungeonKeys.size())
        showAlert(getStringForIPhone(kTimeDungeonKeys[index]));
    return false;
}

// Matters only for defense towers; any other building accepts a hero without troops. The wholly
// empty troop is tested first so that it gets its own message and not the one about siege weapons.
bool GameScene::checkManagerHeroHaveSoldier(OM_BuildingOfCity* building, OM_HeroOfCity* hero) {
    if (!building || !hero || !OM_BaseTable::isDefenseTower(building->type))
        return true;
    if (hero->isTroopEmpty())
        showAlert(getStringForIPhone("tErrorMsg_DefenseTower_NoTroops"));
    else if (hero->isTroopEmptyForMonsterBattle())
        showAlert(getStringForIPhone("tErrorMsg_DefenseTower_OnlySeigeWeapon"));
    else
        return true;
    return false;
}

// The checks run one after another and stop at the first refusal, so the player sees one alert at
// most. A missing hero passes, so the caller has to test for that itself.
bool GameScene::checkSellPreimiumHero(OM_HeroOfCity* hero) {
    if (!hero)
        return true;
    if (!checkHeroOnTimeDungeon(hero, TimeDungeonAction::Sell))
        return false;
    if (isHighestHero(*hero) && !isInCapital()) {
        showAlert(getStringForIPhone("tStringMaxLevelHero_SellOnlyCapital"));
        return false;
    }
    return checkManagerHeroOnWorking(hero, currentCity(), ManagerAction::Sell);
}

// Without a city the answer is true and no alert appears; only a known count of zero refuses.
bool GameScene::checkPremiumHeroExist() {
    const OM_City* city = currentCity();
    if (!city || callIf(city->heroes, &OM_HeroOfCityHeader::getOwnedPremiumHeroCount) > 0)
        return true;
    showAlert(getStringForIPhone("tStringMsg_NoPremiumHeroToSell"));
    return false;
}

bool GameScene::checkHeroCountIsNonZero() {
    return checkHeroCountIsNonZero(currentCity());
}

bool GameScene::checkHeroCountIsNonZero(OM_City* city) {
    if (city && city->getHeroCount() > 0)
        return true;
    // A missing city and the new tutorial both refuse without a word, so the caller must not
    // expect an alert with every false.
    if (!city || g_bNewTutorial)
        return false;
    if (hasGameStatus(GameStatus::Visiting))
        showAlert(getStringForIPhone("tWarningMsg_NoHero2"));
    else
        showAlert(
            formatText(getStringForIPhone("tWarningMsg_NoHero"), getBuildingTypeText(BuildingType::HallOfHeroes)));
    return false;
}

bool GameScene::checkAttackNewLandMaxHeroLevel(OM_City* target) {
    return checkLevelGate(*this, target, 2, "tStringMaxLevelHero_CanNotAttack");
}

bool GameScene::checkVisitCityMaxHeroLevel(OM_City* city) {
    return checkLevelGate(*this, city, 1, "tStringMaxLevelHero_CanNotVisit");
}

// Uses the same rule step as an ordinary visit and differs only in the text of the refusal.
bool GameScene::checkVisitCityMaxHeroLevelFor6thLand(OM_City* city) {
    return checkLevelGate(*this, city, 1, "tST_20140916_036");
}

// Here true means refused, the opposite of most checks above. A setting of 1 or less turns the
// rule off, and it applies in the capital alone: with 5 required, a castle of level 4 is stopped
// and one of level 5 is not.
bool GameScene::checkCastleLevelCondition() {
    const int required = setting(Setting::CastleLevelCondition);
    if (required <= 1 || !isInCapital() || currentCity()->getCastleLevel() >= required)
        return false;
    showAlertWithCastleLevel(required);
    return true;
}

// True means that there is no room, and a missing city counts as full. The limit itself is already
// full: with a limit of 10, nine heroes leave room and ten do not.
bool GameScene::checkHeroLimitCount() {
    const OM_City* city = currentCity();
    if (!city)
        return true;
    if (city->getHeroCount() <
        baseTable().getHeroLimitCount(city->getBuilding(BuildingType::Castle), city->getCastleLevel()))
        return false;
    // While fewer extra slots are held than the setting allows, the player is asked whether to add
    // one. At the ceiling only the error is shown.
    if (city->extraHeroSlots < setting(Setting::MaxExtraHeroSlots))
        showQuestion(getStringForIPhone("tFormatConfirm_IncreaseHeroCountLimit"),
                     {this, &GameScene::selectorAddHeroLimit});
    else
        showAlertWithErrorCode(kErrorHeroLimit);
    return true;
}

// --- Supervisors ---

void GameScene::selectorAppointHero(Node* sender) {
    hideHelpSimpleDesc();
    OM_City* city = currentCity();
    OM_HeroOfCity* hero = heroOf(sender);
    if (!city || !hero)
        return;
    // Needs no null test, because the hero above came out of this same list.
    const auto* list = buttonInfoOf<UI_HeroList>(sender);
    OM_BuildingOfCity* building = list->getSelectedBuildingOfCity();

    // The level rule concerns towers alone and compares the hero's own level, so the alert names
    // the level he has to reach.
    const int towerLevel = setting(Setting::PvpMinHeroLevel);
    if (building && OM_BaseTable::isDefenseTower(building->type) && hero->getLevel() < towerLevel)
        return showAlert(formatText(getStringForIPhone_DBFirst("tST_20150402_001"), towerLevel));
    // The first failing check has already shown its alert, and the short circuit keeps the others
    // from adding theirs.
    if (!checkHeroOnTimeDungeon(hero, TimeDungeonAction::Appoint) ||
        !checkManagerHeroOnWorking(hero, city, ManagerAction::Change) || !checkManagerHeroHaveSoldier(building, hero))
        return;

    setTSlotValue(TSlot::ManagerAppointed, true);
    // The hero who holds this place now, or -1 when no building is selected. The supervisor index
    // matters because the place, and not just the building, decides whom he replaces.
    const int64_t previousId = building ? city->getManagedHeroID(building->id, list->getSupervisorIndex()) : -1;
    // The one who leaves must be free as well, and his refusal has its own text. An empty place
    // yields no hero, which the check lets through. The request names the outgoing hero first,
    // then the new one, then the building.
    if (checkManagerHeroOnWorking(city->getHeroOfCity(previousId), city, ManagerAction::ChangePrevious))
        sendForCity("hero.manage", MsgFlags::Busy,
                    {Long(previousId), Long(hero->id), Int(building ? building->id : 0)});
}

void GameScene::selectorDismissHero(Node* sender) {
    hideHelpSimpleDesc();
    OM_HeroOfCity* hero = heroOf(sender);
    if (!hero || !checkManagerHeroOnWorking(hero, currentCity(), ManagerAction::Dismiss))
        return;
    // The list may have been opened without a building; the hero's own managedBuildingId then
    // fills the gap in the request.
    const OM_BuildingOfCity* building = buttonInfoOf<UI_HeroList>(sender)->getSelectedBuildingOfCity();
    // The counterpart of selectorAppointHero: the same request goes out, but with this hero as the
    // outgoing one and -1 in place of a successor, and the slot is set to false.
    setTSlotValue(TSlot::ManagerAppointed, false);
    sendForCity("hero.manage", MsgFlags::Busy,
                {Long(hero->id), Long(-1), Int(building ? building->id : hero->managedBuildingId)});
}

// --- Firing and selling ---

void GameScene::selectorShowConfirmFire(Node* sender) {
    hideHelpSimpleDesc();
    OM_HeroOfCity* hero = heroOf(sender);
    // The castle rule returns true when it refuses, while the time dungeon check returns false,
    // hence the single negation. It is asked first, before it is known whether a hero is selected.
    if (checkCastleLevelCondition() || !hero || !checkHeroOnTimeDungeon(hero, TimeDungeonAction::Fire))
        return;
    // The highest hero can be let go only while the current city is the capital. Elsewhere the
    // player gets this alert and no question.
    if (isHighestHero(*hero) && !isInCapital())
        return showAlert(getStringForIPhone("tStringMaxLevelHero_FireOnlyCapital"));
    if (!checkManagerHeroOnWorking(hero, currentCity(), ManagerAction::Fire))
        return;

    const auto question = formatText(getStringForIPhone("tConfirmMsg_Fire"), hero->getName(), kConfirmWord);
    auto* content = UI_ConfirmInputPopup::allocUI_ConfirmInputPopup(
        withHighestHeroWarning(*hero, "tStringMaxLevelHero_FireConfirm", question));
    // The sender's info is handed on to the confirmation's button, so that selectorFire can find
    // the same hero list through its own sender.
    auto* confirmation = showConfirmWithTitle("", content, {this, &GameScene::selectorFire},
                                              {this, &GameScene::selectorCloseConfirm}, {.info = buttonInfoOf(sender)});
    // The content can lock the button only once the confirmation exists, so this cannot move above
    // the call that makes it.
    if (confirmation)
        content->lockButtonOf(confirmation);
}

// The hero is read while the confirmation still stands, because the sender belongs to it. Only his
// id is needed once it has been hidden.
void GameScene::selectorFire(Node* sender) {
    const OM_HeroOfCity* hero = heroOf(sender);
    hideConfirmWithTitle();
    if (hero)
        sendForCity("hero.fire", MsgFlags::Busy, {Long(hero->id)});
}

// The text takes the name, the word and the premium points in this order. Without a hero it is
// empty.
std::string GameScene::getConfirmMessageForSellPremiumHero(OM_HeroOfCity* hero) const {
    if (!hero)
        return {};
    const auto question = formatText(getStringForIPhone("tConfirmMsgSElPremiumHero"), hero->getName(), kConfirmWord,
                                     hero->getPremiumPointIncludeUsergradePremiumPoint());
    return withHighestHeroWarning(*hero, "tStringMaxLevelHero_SellConfirm", question);
}

// The leading :: matters in these shims: without it the member would call itself without end.
void GameScene::sendSellPreimiumHero(OM_HeroOfCity* hero) {
    ::sendSellPreimiumHero(hero);
}

// --- Recruiting ---

void GameScene::requestHeroInfoBuy(MsgFlags flags) {
    ::requestHeroInfoBuy(flags);
}

// The request always carries the Busy flag, whatever flags the caller passes. Closing the sale is
// left to the caller, since the request is also useful when no sale is open.
void GameScene::requestPremiumHeroInfoNGotoFullPopupRecruitHero(MsgFlags flags, bool hideSale) {
    if (hideSale)
        ::hideFullPopupSellPremiumHero();
    ::requestHeroInfoBuy(flags | MsgFlags::Busy);
}

// Premium recruits merely move on to the next ones to display, with no item involved. In the
// normal list the player is offered the refresh item, and nothing happens if the table has no row
// for it.
void GameScene::selectorRefreshRecruit() {
    if (!g_Country)
        return;
    if (::isPremiumRecruitShown())
        g_Country->nextRecruitHeroDisplay();
    else if (const Row item = baseTable().getBaseItemInfo(ItemId::RefreshRecruits))
        showUseItem(getStringForIPhone("tStringRefreshRecruitHero"), RowList({item}));
}

void GameScene::showConfirmRefreshRecruitHeroList() {
    showQuestion(getStringForIPhone("tConfirmMsg_RefreshRecruitHeroList"),
                 {this, &GameScene::sendRequestCityInfoRecruit});
}

void GameScene::sendResetRecruit(PayKind pay) {
    sendForCity("city.reset.recruit", MsgFlags::Busy, {Int(pay)});
}

void GameScene::selectorShowConfirmHire(Node* sender) {
    // Either tutorial moves on from here, so neither may leave its arrow and frame on the card under the confirmation.
    if (g_bNewTutorial || g_bTutorial)
        hideMenu();
    // The button's tag is the recruit's index in the city. If no recruit stands there any more, a
    // running tutorial has to be ended, since its next step would wait for this confirmation.
    const int index = tagOf(sender);
    OM_RecruitHeroOfCity* recruit = callIf(currentCity(), &OM_City::getRecruitHeroOfCity, index);
    if (!recruit)
        return abortNewTutorial();

    auto* content =
        UI_ChangePremiumHeroName::allocUI_ChangePremiumHeroName(recruit, UI_ChangePremiumHeroName::kHireForm);
    auto* confirmation =
        showConfirmWithTitle(getStringForIPhone("tTitleTextHire"), content, {this, &GameScene::selectorHire},
                             {this, &GameScene::selectorCloseConfirm});
    // Clears what an earlier purchase may have left behind. selectorHire passes the recorded error
    // code on with its request, so an old shortage would otherwise be reported for this hero.
    cleanNotEnoughCost();
    // The whole price is recorded, not the gap: with 3000 gold and a cost of 5000 the entry says
    // 5000. The current city is known to exist here, because the recruit was found in it.
    if (currentCity()->getResourceQty(Resource::Gold) < recruit->cost) {
        setErrorCodeForNotEnoughCost(kResourcesMissing);
        addNotEnoughResourceCost(Resource::Gold, recruit->cost, 1);
    }
    // The confirm button takes over the recruit's index as its tag, where selectorHire reads it.
    callIf(confirmation, &UI_ConfirmWithTitle::setConfirmButtonTag, index);
    if (g_bNewTutorial || g_bTutorial)
        doNextScript();
}

// Runs when the hire is confirmed. Room and gold are tested at this point and not before the
// question, so either can still stop the hire here.
void GameScene::selectorHire(Node* sender) {
    const OM_City* city = currentCity();
    if (!city)
        return;
    hideMenuInNewTutorial();
    // True means that there is no room and that an alert or the offer of a slot is already on
    // screen, so the tutorial cannot go on.
    if (checkHeroLimitCount())
        return abortNewTutorial();

    const int index = tagOf(sender);
    const OM_RecruitHeroOfCity* recruit = city->getRecruitHeroOfCity(index);
    // If gold has a price in jewels, a shortage does not stop the hire here but goes on to
    // sendOrOfferPurchase with the recorded code. Only when gold has no such price is it refused
    // outright.
    const bool goldIsSold = baseTable().getResource2Jewel(Resource::Gold, 1) > 0;
    if (recruit && !goldIsSold && city->getResourceQty(Resource::Gold) < recruit->cost)
        return showAlertWithErrorCode(kErrorNotEnoughGold);

    // The index has been read from the sender by now, so the confirmation that holds the button
    // may go.
    selectorCloseConfirm();
    if (const OM_BuildingOfCity* hall = city->getBuilding(BuildingType::HallOfHeroes))
        sendOrOfferPurchase("hero.hire", cityBody(withTutorialProgress({Int(hall->id), Byte(index)})),
                            getErrorCodeForNotEnoughCost());
}

// --- Growth and equipment ---

void GameScene::sendMsg_HeroBattleType(int64_t heroId, int battleType) {
    ::sendMsg_HeroBattleType(heroId, battleType);
}

// The card that asks names its hero too; the request goes by the id.
void GameScene::sendMsg_HeroBattleType(OM_HeroOfCity*, int64_t heroId, int battleType) {
    // Two arguments select the other overload, which goes on to the free function; the hero given
    // here is not used.
    sendMsg_HeroBattleType(heroId, battleType);
}

// The level and experience held on this side travel with the request beside the hero's id and the
// kind of payment. Without a hero nothing is sent.
void GameScene::sendIncreaseHeroExp(PayKind pay, OM_HeroOfCity* hero) {
    if (hero)
        sendForCity("hero.exp", MsgFlags::Busy,
                    {Long(hero->id), Int(pay), Int(hero->getLevel()), Int(hero->experience)});
}

void GameScene::sendHeroEquipCollection(OM_HeroOfCity* hero) {
    ::sendHeroEquipCollection(hero);
}

// Has to stay a member, because the refresh question binds it together with the scene as its
// callback.
void GameScene::sendRequestCityInfoRecruit() {
    ::sendRequestCityInfoRecruit();
}

void GameScene::completeHeroTrain(int64_t heroId) {
    ::completeHeroTrain(heroId);
}

// --- Requests about the rented set, the recruits and the room for heroes ---

namespace {

// The setting is asked first and the country tested before it is used, so this can be called
// before a country is loaded; the answer is then false.
bool isRentalOn() {
    return isOn(Setting::EquipmentRental) && g_Country && g_Country->isValidEquipmentRental();
}

} // namespace

void GameScene::requestCountryInfoRentalEquip(MsgFlags flags) {
    if (isRentalOn())
        sendForShownCountry("country.info.rentalequip", flags);
}

// A missing hero is sent as -1 and does not stop the request; only the rental rule does.
void GameScene::sendRentalEquipHero(OM_HeroOfCity* hero) {
    if (isRentalOn())
        sendForCity("rentalequip.hero", MsgFlags::Busy, {Long(hero ? hero->id : -1)});
}

// Differs from the plain request only in first hiding the menu during the new tutorial.
void GameScene::sendRequestCityInfoRecruitFromMenu() {
    hideMenuInNewTutorial();
    sendRequestCityInfoRecruit();
}

// The number of extra slots held now is sent along with the payment. It is the same number that
// checkHeroLimitCount compares with the ceiling before it offers another slot.
void GameScene::sendIncreaseHeroCapacity(PayKind pay) {
    if (const OM_City* city = currentCity())
        sendForCity("city.capa.hero", MsgFlags::Busy, {Int(city->extraHeroSlots), Int(pay)});
}
