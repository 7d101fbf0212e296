/*
 * Fills a full-size popup with the list of what the current city can construct on one page. The
 * init sets up title, frame and view, then setupPage collects the entries that listedCode lets
 * through and makes a row of each. While rows are made, noteGuidedRow remembers those that a
 * tutorial or quest guide needs, and the list is then centred on the guided one. The last part is
 * a chain of tutorial steps in which each step passes the next as a callback, ending with
 * doNextScript. Those steps and the focus getters rely on the rows noted during setup.
 */
#include "screens/buildings/construction/UI_FullPopupConstruction.h"

#include "core/Assert.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/buildings/construction/UI_ConstructionBuildingUnit.h"
#include "screens/quests/GuideMode.h"
#include "screens/shared/costs/BuildingCosts.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

using Popup = UI_FullPopupConstruction;
using Unit = UI_ConstructionBuildingUnit;

constexpr float kViewInset = 10;
constexpr int kNarrationFocus = 3;
constexpr float kTowerScrollSeconds = 0.2f;

// The first-time guides of the three pages.
enum ScreenGuide { DecorationsGuide = 0, ExpansionGuide = 1, StructuresGuide = 3 };

// The code with which the page lists a type; nothing when it leaves the type out.
std::optional<int> listedCode(int type, IdOf<ConstructionPage> page, const OM_City& city) {
    OM_BuildingOfCity* castle = city.getBuilding(BuildingType::Castle);
    // Place and count are asked first, as their refusals decide whether the type is listed at all;
    // the city total is looked at only for types that pass.
    int code = Popup::checkBuildConstructCondition(type, city, castle, ConstructCheck::PlaceAndCount);
    if (code != ConstructCode::Allowed) {
        // A type at its limit is still listed, with its reason. One that is AlreadyBuilt stays
        // only on the expansion page, so a one-off structure leaves its page once it stands.
        const bool shown = code == ConstructCode::TypeLimitReached || page.is(ConstructionPage::Expansion);
        return shown ? std::optional(code) : std::nullopt;
    }
    if (!baseTable().hasRows(Table::BaseBuildingCityType) && !baseTable().checkBuildOnThisCity(type, city.cityType))
        return std::nullopt;
    // Only structures are held against the city's total. A CityFull found here keeps the type in
    // the list with its reason, whereas OtherTowerStands takes it out below.
    if (page.is(ConstructionPage::Structures))
        code = Popup::checkBuildConstructCondition(type, city, castle, ConstructCheck::CityTotal);
    return code == ConstructCode::OtherTowerStands ? std::nullopt : std::optional(code);
}

struct Entry {
    Row record;
    int type = 0;
    int code = 0;
};

// Collects the whole page before any row is made, because a row has to know whether it is the
// last. The order of the table's list is kept, and without a current city the result is empty.
std::vector<Entry> entriesOf(int page) {
    std::vector<Entry> entries;
    const OM_City* city = currentCity();
    if (!city)
        return entries;
    for (Row record : baseTable().getConstructionList(page)) {
        if (!expect(static_cast<bool>(record)))
            continue;
        const int type = record.getInt(BuildingLevelCol::Type);
        if (const auto code = listedCode(type, page, *city))
            entries.push_back({record, type, *code});
    }
    return entries;
}

bool isQuestGuideTarget(int type) {
    return isQuestGuideIn(GuideMode::Construct) && getQuickQuestGuideType(g_nQuickQuestGuideNumber) == type;
}

} // namespace

Popup* UI_FullPopupConstruction::allocUI_FullPopupConstruction(int page, MenuHandler back,
                                                               const MenuHandler& construct) {
    return makeInit(&UI_FullPopupConstruction::initUI_FullPopupConstruction, page, std::move(back), construct);
}

void UI_FullPopupConstruction::initUI_FullPopupConstruction(int page, MenuHandler back, const MenuHandler& construct) {
    initUI_FullPopup(getTitleText(page), std::move(back));
    // Must be set before setupPage, which reads page_ to choose the entries.
    page_ = page;

    Node* box = makeNode();
    UI_Common::addFullPopupListBG(box, popupHeight());
    const Point middle{frameNode()->contentWidth() / 2, getHeightOfFullPopup() / 2};
    place(this, box, kAnchorCentre, frameNode()->position() + middle);

    // A box lower than the two insets together would give a negative height, so the view stops at
    // zero.
    const float viewHeight = std::max(heightOf(box) - 2 * kViewInset, 0.0f);
    // The box is placed by its centre, so half the row width, 443, is taken off to find the left
    // edge of the view.
    setupPage({box->position().x - Unit::kWidth / 2, bottomOf(box) + kViewInset, Unit::kWidth, viewHeight}, construct);
}

std::string UI_FullPopupConstruction::getTitleText(int page) {
    // Getting a title starts that page's first-time guide as well, so a call is more than a
    // lookup. A page number that matches neither of the first two cases gets the title and guide
    // of the structures.
    const auto titled = [](std::string_view key, int guide) {
        startFirstScreenGuide(guide);
        return getStringForIPhone(key);
    };
    switch (static_cast<ConstructionPage>(page)) {
    case ConstructionPage::Decorations: return titled("tTitleTextBuild_Decorations", DecorationsGuide);
    case ConstructionPage::Expansion: return titled("tTitleTextBuild_Expansion", ExpansionGuide);
    default: return titled("tTitleTextBuild_Structures", StructuresGuide);
    }
}

void UI_FullPopupConstruction::setupPage(Rect view, const MenuHandler& construct) {
    RowStack* rows = RowStack::create(Unit::kWidth);
    const Node* guidedRow = nullptr;
    const std::vector<Entry> entries = entriesOf(page_);
    for (const Entry& entry : entries) {
        // Compares addresses, so the loop has to go by reference; a copy of the entry would never
        // match the last element.
        const bool lowest = &entry == &entries.back();
        Unit* row =
            rows->addCentred(Unit::allocUI_ConstructionBuildingUnit(construct, lowest, entry.code, entry.record));
        // Should several rows qualify, the last one is centred.
        if (noteGuidedRow(entry.type, row))
            guidedRow = row;
    }
    // The list must exist and hold its rows before centreOn can measure them. setPrevPosition
    // follows once the opening position is final.
    list_ = ExClippingScrollLayer::addList(this, rows, view);
    centreOn(guidedRow);
    list_->setPrevPosition();
}

bool UI_FullPopupConstruction::noteGuidedRow(int type, Unit* row) {
    // The two towers are noted whether or not they are the row to open at, since the tour of the
    // towers asks for them later.
    const IdOf<BuildingType> building = type;
    if (g_bNewTutorial && building.is(BuildingType::TowerOfDoom))
        doomTowerRow_ = row;
    if (g_bNewTutorial && building.is(BuildingType::TowerOfLight))
        lightTowerRow_ = row;

    // While either tutorial runs, quest guides are not considered. The new tutorial takes
    // precedence when both flags are set and wants the type in g_nDForNewTutorial; the other one
    // wants the Barrack.
    if (g_bNewTutorial || g_bTutorial) {
        if (g_bNewTutorial ? type != g_nDForNewTutorial : !building.is(BuildingType::Barrack))
            return false;
        focusRow_ = row;
        return true;
    }
    if (!isQuestGuideTarget(type))
        return false;
    // A quest guide marks the button directly and leaves focusRow_ empty, so the focus getters for
    // the button stay at zero.
    row->setFocusSpriteForQuickQuestGuideOnConstructButton();
    return true;
}

void UI_FullPopupConstruction::centreOn(const Node* row) {
    if (!row)
        return;
    const Rect view = list_->getBoundaryRect();
    // The row's middle is taken in the list's own coordinates, and the list is moved until that
    // point meets the middle of the view. With a view from y = 10 and 400 high the middle is 210,
    // so a row middle at 50 puts the list at 160.
    const float rowMiddle = list_->toLocal(row->toWorld(row->contentSize().centre())).y;
    list_->setPosition({list_->position().x, view.y + view.height / 2 - rowMiddle});
    list_->fixPosition();
}

// --- Tutorials ---

Point UI_FullPopupConstruction::getFocusConstructButtonPosition() const {
    return callIf(focusRow_, &Unit::getFocusConstructButtonPosition);
}

Size UI_FullPopupConstruction::getFocusConstructButtonSize() const {
    return callIf(focusRow_, &Unit::getFocusConstructButtonSize);
}

// The getters for the towers point at the icon, which a row has even when it shows a reason and no
// button.
Point UI_FullPopupConstruction::getFocusConsturctDefenseTowerLightPosition() const {
    return callIf(lightTowerRow_, &Unit::getFocusConstructBuildingIconPosition);
}

Size UI_FullPopupConstruction::getFocusConsturctDefenseTowerLightSize() const {
    return callIf(lightTowerRow_, &Unit::getFocusConstructBuildingIconSize);
}

Point UI_FullPopupConstruction::getFocusConsturctDefenseTowerDoomPosition() const {
    return callIf(doomTowerRow_, &Unit::getFocusConstructBuildingIconPosition);
}

Size UI_FullPopupConstruction::getFocusConsturctDefenseTowerDoomSize() const {
    return callIf(doomTowerRow_, &Unit::getFocusConstructBuildingIconSize);
}

void UI_FullPopupConstruction::startActionForNewTutorial_ForGuideDefenseTower() {
    if (!g_bNewTutorial || !g_GameScene)
        return;
    hideFocus();
    showAFocus(kNarrationFocus, "F81", {this, &Popup::actionForNewTutorialStep2_ForGuideDefenseTower});
}

void UI_FullPopupConstruction::actionForNewTutorialStep2_ForGuideDefenseTower() {
    hideFocus();
    // A scroll still under way would go on moving the list while the start and the target are
    // measured.
    list_->unscheduleAll();
    list_->stopAllActions();

    const Point start = list_->position();
    // centreOn moves the list at once, so it serves here to find the target; the list is then put
    // back and travels there by the action. If no row was noted for the tower, target and start
    // are the same and the next step still follows.
    centreOn(lightTowerRow_);
    const Point towers = list_->position();
    list_->setPosition(start);
    list_->runAction(sequence(moveTo(kTowerScrollSeconds, towers),
                              call(this, &Popup::actionForNewTutorialStep3_ForGuideDefenseTower)));
}

void UI_FullPopupConstruction::actionForNewTutorialStep3_ForGuideDefenseTower() {
    // The step runs only after the scroll has ended, so the tutorial and the scene are checked
    // again.
    if (!g_bNewTutorial || !g_GameScene)
        return;
    hideFocus();
    showAFocus(kNarrationFocus, "F82", {this, &Popup::actionForNewTutorialStep4_ForGuideDefenseTower});
}

void UI_FullPopupConstruction::actionForNewTutorialStep4_ForGuideDefenseTower() {
    if (!g_bNewTutorial || !g_GameScene)
        return;
    hideFocus();
    // Ends the tour and passes control back to the tutorial script.
    doNextScript();
}
