/*
 * Builds, shows and hides the HUD's drop-down list of cities, and sends the request when one is
 * picked. makeCityListView drops the old list and has buildCityList put a new, still hidden one
 * under the country panel; showCityListView makes it visible. An entry's tag is its city type,
 * which selectorCityList compares with currentCityType_ and turns back into a city. During a visit
 * the same code serves the ally's country, without the marks for locked cities and without the 6th
 * land's entry.
 */
#include "core/GameStatus.h"
#include "core/Slots.h"
#include "model/OM_Country.h"
#include "model/city/OM_CityHeader.h"
#include "scene/CallIf.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/city/CityDoor.h"
#include "screens/city/panels/UI_CountryPannel.h"
#include "screens/hud/HudDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/NewLandDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/popups/UI_CustomDropDownView.h"

namespace {

constexpr int kSixthLandType = static_cast<int>(CityType::Land6);

// The 6th land is open, but as a map of dungeons and not yet as a city.
bool hasSixthLandEntry() {
    return isOn(Setting::SixthLand) && !isOn(Setting::SixthLandUnlocked);
}

// A required level of 0 means no rule. Reaching the level is enough: with 30 required, a best hero
// of 30 passes and one of 29 does not.
bool needsStrongerHero(const OM_City& city, const OM_Country& country) {
    const int required = baseTable().getBaseCityTypeInfo(city.cityType).getInt(CityTypeCol::RequiredHeroLevel);
    return required != 0 && required > country.maxHeroLevel;
}

std::vector<DropDownCity> listEntries(const OM_Country& country) {
    // Locked cities are only coloured red and stay in the list; the level is checked again when
    // one is picked.
    const bool marksLocked = isOn(Setting::CityHeroLevelRule) && !isVisiting();
    std::vector<DropDownCity> entries;
    for (const OM_City& city : *country.cities)
        if (city.isValid() || !entries.empty())
            entries.push_back({city.name, static_cast<int>(city.cityType),
                               marksLocked && needsStrongerHero(city, country) ? kRed : kWhite});
    if (hasSixthLandEntry() && !isVisiting())
        entries.push_back({baseTable().getCityTypeText(CityType::Land6, TextCol::Name), kSixthLandType, kWhite});
    return entries;
}

} // namespace

void UILayer::makeCityListView() {
    if (g_Country)
        makeCityListView(currentCity(), g_Country.get());
}

void UILayer::makeCityListView(OM_City* city, OM_Country* country) {
    // Remembers the score the list was built with, for showCityListView to compare. A visit leaves
    // the stamp alone.
    if (city && !isVisiting())
        cityListStamp_ = city->land.score;
    // Comes before the test, so a country with a single city and no 6th land entry ends up with no
    // list at all.
    cityListView_.hide();
    if (countryPanel_ && country && country->cities &&
        (country->cities->getValidListCount() > 1 || hasSixthLandEntry()))
        buildCityList(city, *country);
    refreshRemainTimeInfoUIOfCountryPannel();
}

void UILayer::buildCityList(OM_City* city, OM_Country& country) {
    if (city)
        currentCityType_ = static_cast<int>(city->cityType);

    const Size box = countryPanel_->getCityBoxSize();
    auto* list = UI_CustomDropDownView::allocUI_CustomDropDownViewForCityList(
        listEntries(country), &country, {this, &UILayer::selectorCityList}, box.width);
    if (!list)
        return;

    // Turns the panel's position into its bottom edge, and the list then hangs from the city box.
    // With the panel at 700 and 100 high the origin is 600; a box at 40, 30 high, and a list 200
    // high put the list's bottom at 640 - 230 = 410 and its top at 610, just under the box.
    const Point panelOrigin = countryPanel_->position() - Point(0, countryPanel_->contentHeight());
    list->setAnchor(kAnchorBottomLeft);
    list->setPositionWithClipping(panelOrigin + countryPanel_->getCityBoxPosition() -
                                  Point(0, box.height + list->contentHeight()));
    list->setTouchEnabled(true);
    list->setVisible(false);
    cityListView_.show(this, list, HudZ::kCityList);
}

bool UILayer::isCityListViewVisible() const {
    return cityListView_ && cityListView_->isVisible();
}

void UILayer::showCityListView() {
    const OM_City* city = currentCity();
    // Land scores change without a rebuild, so a stale list is made anew at the moment it is
    // opened.
    if (city && !isVisiting() && city->land.score != cityListStamp_)
        makeCityListView();
    callIf(cityListView_, &Node::setVisible, true);
}

void UILayer::hideCityListView() {
    callIf(cityListView_, &Node::setVisible, false);
}

void UILayer::toggleCityListView() {
    if (isCityListViewVisible())
        hideCityListView();
    else if (cityListView_)
        showCityListView();
}

void UILayer::selectorCityList(Node* item) {
    hideCityListView();
    Node* scene = gameSceneNode();
    const OM_Country* country = g_Country && isVisiting() ? g_Country->visitedCountry.get() : g_Country.get();
    // Picking the city already open only closes the list.
    if (!scene || !country || !item || item->tag() == currentCityType_)
        return;
    // Has to come before the lookup by type, because this entry stands for a map and not for a
    // city of the country.
    if (item->tag() == kSixthLandType && hasSixthLandEntry() && !isVisiting())
        return requestCountryInfoC6(MsgFlags::Busy);

    OM_City* city = country->getCityByCityType(item->tag());
    if (!city)
        return;
    if (isVisiting()) {
        // Keeps the id of the city selected until now, or -1 if there is none, before another one
        // is requested.
        setTSlot64Value(TSlot64::ReturnCity, country->selectedCity ? country->selectedCity->id : -1);
        requestVisitCityInfo(country->id, city->id);
    } else if (checkVisitCityMaxHeroLevel(city)) {
        checkLocalNotificationForDefenseTowerStatus();
        sendForCountry("city.info.general", MsgFlags::Busy, {Long(city->id)});
    }
}

void UILayer::startRefreshTimeForRegen() {
    callIf(cityListView_, &UI_CustomDropDownView::startRefreshTimeForRegen);
}

void UILayer::stopRefreshTimeForRegen() {
    callIf(cityListView_, &UI_CustomDropDownView::stopRefreshTimeForRegen);
}
