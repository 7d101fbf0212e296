// The quick quest guide: a button in the HUD that leads to what the recommended quest asks for.
#include "core/Format.h"
#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/quests/OM_Quest.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/quests/GuideMode.h"
#include "screens/shared/citymap/OM_Building.h"
#include "screens/tutorial/TutorialDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/actions/FocusBlink.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/menus/UI_Button.h"

#include <algorithm>

// The image that the arrow is to point at. A screen sets it while it opens, and the guide reads it
// afterwards; the reference is weak, so it has to be tested before use.
Weak<Node> g_uiFocusBtnForQuickQuestGuide;

namespace {

const GlobalReset reset(g_uiFocusBtnForQuickQuestGuide);

constexpr int kGuidedSubMenu = 6;
constexpr int kHeroSynthesisGuide = 2;
// An angle of 180 puts the arrow's tip at the middle of the target's left edge.
constexpr int kArrowFromLeft = 180;

bool isAwayFromHome() {
    return hasGameStatus(GameStatus::Visiting | GameStatus::SixthLand);
}

// A city has one defense tower of either kind.
OM_BuildingOfCity* buildingToGuideTo(const OM_City& city, int type) {
    return OM_BaseTable::isDefenseTower(type) ? g_Country->getDefenseTower() : city.getBuilding(type);
}

// For a building the site is the one at level 0, so finished ones of the same type don't count. A
// defense tower is returned at whatever level it has.
OM_BuildingOfCity* constructionSiteOf(const OM_City& city, int type) {
    if (OM_BaseTable::isDefenseTower(type))
        return g_Country->getDefenseTower();
    return city.getBuilding(type, BuildingPick::ExactLevel, 0);
}

// Searches from the end of the list, so the last research whose building stands in the city
// decides. If the list needs buildings A, B and C and the city has A and B, the result is B. An
// empty list gives null.
OM_BuildingOfCity* researchCentreFor(const OM_City& city, const RowList& researches) {
    for (auto research = researches.rbegin(); research != researches.rend(); ++research)
        if (OM_BuildingOfCity* centre = city.getBuilding(research->getInt(ResearchCol::Building)))
            return centre;
    return nullptr;
}

Point arrowAnchor(int angle) {
    switch (angle) {
    case 0: return kAnchorRight;
    case 90: return kAnchorBottom;
    case 180: return kAnchorLeft;
    // Takes 270 and whatever other angle is passed.
    default: return kAnchorTop;
    }
}

} // namespace

// A guide number of -1 means that no guide is running, so it must be ruled out before the mode is
// looked up.
bool isQuestGuideIn(GuideMode mode) {
    return g_GameScene && g_nQuickQuestGuideNumber != -1 &&
           GuideMode{GameScene::getQuickQuestGuideMode(g_nQuickQuestGuideNumber)} == mode;
}

// The guide may show only when nothing else asks for attention. The flag excuses an open quest
// detail alone; each dialog in the list still blocks, and the HUD gets the flag to apply its own
// conditions.
bool GameScene::checkQuestGuideCondition(bool allowQuestDetail) {
    const std::initializer_list<const NodeSlot*> dialogs{&newGuide_,          &webView_,         &alert_,
                                                         &spinner_,           &confirmation_,    &tooltip_,
                                                         &buyJewel_,          &useItem_,         &rewardConfirmation_,
                                                         &equipRental_,       &attendanceChart_, &specialOffer_,
                                                         &competitionDetail_, &newLandGuide_,    &intensifyFail_};
    if (std::ranges::any_of(dialogs, &NodeSlot::isShown) || (questDetail_ && !allowQuestDetail))
        return false;
    if (isAwayFromHome() || hasGameStatus(GameStatus::Rearranging))
        return false;
    return hud_ && !hud_->isPopupOpened() && hud_->checkQuestGuideCondition(allowQuestDetail);
}

// --- The button ---

void GameScene::initQuestGuideTimer() {
    // Monitoring is switched off and the old guide ended before the conditions are tested, so each
    // early return leaves it off. It comes on again only for an unfinished quest with a valid
    // guide number that was not excluded.
    g_bMonitoringQuestGuide = false;
    endQuestGuide();
    if (isAwayFromHome() || !g_Country || !g_Country->connected || g_bNewTutorial)
        return;
    const OM_Quest* quest = g_Country->guideQuest.get();
    g_bMonitoringQuestGuide =
        quest && OM_Quest::isValidGuideNumber(quest->guideNumber) && !quest->guideDone && quest->id != unguidedQuestId_;
}

void GameScene::doNotCheckQuestGuideOnThisCity() {
    if (g_Country && g_Country->guideQuest)
        unguidedQuestId_ = g_Country->guideQuest->id;
}

void GameScene::monitoringQuickQuestGuide() {
    const OM_City* city = currentCity();
    if (city && city->cityType == CityType::Home && !g_bNewTutorial && !isAwayFromHome())
        showQuickQuestGuide();
    else
        hideQuickQuestGuide();
}

void GameScene::showQuickQuestGuide() {
    callIf(hud_, &UILayer::showQuickQuestGuide);
}

void GameScene::hideQuickQuestGuide() {
    callIf(hud_, &UILayer::hideQuickQuestGuide);
}

void GameScene::gotoQuickQuestDetail() {
    if (!g_Country)
        return;
    if (!g_bNewTutorial) {
        // The flag is raised right before the check, here and in gotoQuickQuestGuideReal. If the
        // tutorial starts, it takes the place of the quest's detail.
        g_bCheckStartNewTutorial = true;
        if (checkStartNewTutorial(true, false))
            return;
    }
    showRecommendQuestDetail();
}

// --- Leading the way ---

void GameScene::gotoQuickQuestGuide(Node* sender) {
    if (!sender || g_bGoingQuickQuestGuide)
        return;
    // Blocks a second tap while the popups close and the guide is followed;
    // gotoQuickQuestGuideReal lowers it again.
    g_bGoingQuickQuestGuide = true;
    hideQuestDetail();
    callIf(hud_, &UILayer::hideFullPopupQuest);
    hideSubWindow();
    gotoQuickQuestGuideReal(sender->tag());
}

void GameScene::gotoQuickQuestGuideReal(int guideNumber) {
    if (currentCity() && !isAwayFromHome() && !g_bNewTutorial) {
        g_bCheckStartNewTutorial = true;
        if (!checkStartNewTutorial(true, false) && guideNumber != -1)
            followQuestGuide(guideNumber);
    }
    // Reached whether or not a guide was followed. If it were skipped, gotoQuickQuestGuide would
    // ignore later taps until a reset.
    g_bGoingQuickQuestGuide = false;
}

// Needs a current city, which the caller has checked. The guide number yields both a mode and a
// type, and the mode decides whether the type means a building, a soldier, a dungeon, a page or a
// research category.
void GameScene::followQuestGuide(int guideNumber) {
    const OM_City& city = *currentCity();
    const int type = getQuickQuestGuideType(guideNumber);
    const auto mode = static_cast<GuideMode>(getQuickQuestGuideMode(guideNumber));

    // The screens read the number while they open, to mark the button that the arrow is to point at.
    const auto begin = [&] { g_nQuickQuestGuideNumber = guideNumber; };
    // Has to run after the screen has opened, since the button is marked only then; with no marked
    // button no arrow is shown.
    const auto pointAtButton = [this] {
        if (g_uiFocusBtnForQuickQuestGuide)
            showQuickQuestGuideFocusArrow(g_uiFocusBtnForQuickQuestGuide.get(), kArrowFromLeft);
    };
    // A type without a name in the table raises no alert.
    const auto reportMissing = [this](IdOf<BuildingType> missing) {
        if (const auto name = baseTable().getBuildingTypeText(missing, TextCol::Name); !name.empty())
            showAlert(formatText(getStringForIPhone_DBFirst("tST_20150903_001"), name));
    };
    const auto leadTo = [&](IdOf<BuildingType> wanted) {
        OM_BuildingOfCity* building = buildingToGuideTo(city, wanted);
        if (!building)
            return reportMissing(wanted);
        begin();
        // For OpenBuilding a finished building gets its popup like others; for the other modes it
        // is selected instead.
        guideToBuilding(*building, mode != GuideMode::OpenBuilding);
        pointAtButton();
    };

    switch (mode) {
    case GuideMode::Upgrade:
    case GuideMode::OpenBuilding: return leadTo(type);
    case GuideMode::HallOfHeroes:
        // Only type 2 depends on the setting; other types lead to the hall regardless.
        if (type != kHeroSynthesisGuide || isOn(Setting::HeroSynthesis))
            leadTo(BuildingType::HallOfHeroes);
        return;
    case GuideMode::Construct:
        if (!baseTable().getBaseBuildingCityType(type, city.cityType))
            return;
        begin();
        // A site that already stands is led to; otherwise the build menu opens for the player to
        // place one.
        if (OM_BuildingOfCity* site = constructionSiteOf(city, type))
            return guideToBuilding(*site, true);
        return selectorMenu_MyCity_Build(static_cast<int>(ConstructionPage::Structures));
    case GuideMode::Dungeon:
        if (!baseTable().getDungeonInfo(type))
            return;
        begin();
        return selectorMenu_MyCity_Battle(BattlePage::Dungeons);
    case GuideMode::Train: {
        const Row soldier = baseTable().getSoldierTypeInfo(type);
        if (!soldier)
            return;
        const OM_BuildingOfCity* building = city.getBuilding(soldier.getInt(SoldierCol::TrainingBuilding));
        if (!building)
            return reportMissing(soldier.getInt(SoldierCol::TrainingBuilding));
        // trainingSoldier takes no argument, so the building is made the selected one first.
        g_BuildingSelected = building->display;
        begin();
        trainingSoldier();
        return pointAtButton();
    }
    case GuideMode::SubMenu:
        begin();
        up2DepthMenu(kGuidedSubMenu, 0);
        return pointAtButton();
    case GuideMode::Kingdom: begin(); return selectorMenu_MyCity_KingdomInformation();
    case GuideMode::Battle:
        // Other battle pages are not guided to, and the call ends without opening anything.
        if (const auto page = static_cast<BattlePage>(type);
            page == BattlePage::Kingdoms || page == BattlePage::NewLands) {
            // The land is stored before the page opens, so that it is in place when the page is
            // built.
            if (page == BattlePage::NewLands)
                setPreferenceConfig(Preference::NewLand, CityType::Land2);
            selectorMenu_MyCity_Battle(page);
        }
        return;
    case GuideMode::Research: {
        const RowList researches = baseTable().getResearchListWithCategory(type);
        if (OM_BuildingOfCity* centre = researchCentreFor(city, researches)) {
            begin();
            deselectBuilding();
            showFullPopupResearchCenter(centre);
        } else if (!researches.empty()) {
            // None of the buildings stands in the city, so the one of the first research is named,
            // although the search above begins with the last. An empty list ends in silence.
            reportMissing(researches[0].getInt(ResearchCol::Building));
        }
        return;
    }
    }
}

// Does nothing for a building that has no display in the scene. Otherwise it either selects a
// finished building or highlights it and opens its popup at its place in the window.
void GameScene::guideToBuilding(OM_BuildingOfCity& building, bool completeIfFinished) {
    OM_Building* display = building.display.get();
    if (!display)
        return;
    if (completeIfFinished && building.status == BuildingStatus::Finished)
        return selectBuilding(display);
    g_BuildingSelected = display;
    building.runHighlightAction();
    showBuildingPopup(getBuildingPositionWindowSpace(display, false), true);
}

// --- The arrow ---

void GameScene::setFocusSpriteForQuickQuestGuideWithButton(UI_Button* button) {
    // A missing button or item leaves the earlier mark as it was.
    if (const ExMenuItemSprite* item = button ? button->getMenuItemSprite() : nullptr)
        g_uiFocusBtnForQuickQuestGuide = item->getSelectedImage();
}

void GameScene::showQuickQuestGuideFocusArrow(Node* target, int angle) {
    Node* focus = tutorialFocus_.node();
    if (!focus)
        return;
    // The old arrow goes before the target is tested, so a null target serves to clear the arrow.
    focus->removeAllChildren();
    if (!target)
        return;
    startFocusBlink(target);
    focus->setVisible(true);
    // The tip is worked out in the target's own space and carried through world space into that of
    // the focus node, because the two can have different parents.
    const Point tip = target->toWorld(target->contentSize().at(arrowAnchor(angle)));
    startFocusAnimationForQuickQuestGuide(focus, focus->toLocal(tip), angle);
}

void GameScene::resetQuickQuestGuide() {
    // The new tutorial uses the same focus node, so nothing is touched while it runs.
    if (g_bNewTutorial || g_nQuickQuestGuideNumber == -1)
        return;
    g_nQuickQuestGuideNumber = -1;
    // The blinking image is stopped and hidden before the reference to it is dropped, since it
    // could not be reached afterwards.
    if (Node* focus = g_uiFocusBtnForQuickQuestGuide.get()) {
        focus->stopAllActions();
        focus->setVisible(false);
    }
    g_uiFocusBtnForQuickQuestGuide.reset();
    if (Node* focus = tutorialFocus_.node()) {
        focus->removeAllChildren();
        focus->setVisible(false);
    }
    g_bGoingQuickQuestGuide = false;
}
