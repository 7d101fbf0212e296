/*
 * Finds and selects cities of a kingdom and keeps the copy of a kingdom being visited. The city
 * list owns the cities, while selectedCity refers to one of them. While the game status is
 * Visiting, the current city comes from the visited country of g_Country, otherwise from this
 * object's own selection. The visited country is a separate record, replaced as a whole at each
 * visit.
 */
#include "model/OM_Country.h"

#include "core/Assert.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "model/city/OM_CityHeader.h"

#include <algorithm>

namespace {

constexpr int kLandCityTypeColumn = 1;

} // namespace

OM_City* currentCity() {
    return g_Country ? g_Country->selectedCity.get() : nullptr;
}

std::optional<OM_RefreshTimeInfo> recruitRefreshTime() {
    const OM_City* city = currentCity();
    return city ? city->heroRefresh : std::nullopt;
}

int OM_Country::getCityCount() const {
    return cities ? cities->count() : 0;
}

OM_City* OM_Country::getCityByCityType(IdOf<CityType> type) const {
    return cities ? cities->getCityByCityType(type) : nullptr;
}

OM_City* OM_Country::getCityByID(std::int64_t cityId) const {
    return expect(cities) ? cities->getCityByID(cityId) : nullptr;
}

OM_City* OM_Country::getCityByIndex(int index) const {
    return index >= 0 && expect(cities) ? cities->getCityByIndex(index) : nullptr;
}

// The id -1 or the direction Selected asks for the selected city itself. Otherwise gives the
// neighbour of cityId in the list, going round at both ends.
std::int64_t OM_Country::searchFromToCityID(IdOf<CityDirection> direction, std::int64_t cityId) const {
    if (cityId == -1 || direction.is(CityDirection::Selected))
        return selectedCity ? selectedCity->id : -1;

    const std::vector<OM_City*> owned = cities ? cities->validCities() : std::vector<OM_City*>();
    const auto from = std::find_if(owned.begin(), owned.end(), [&](const OM_City* city) { return city->id == cityId; });
    // With fewer than two cities there is no neighbour, and an unknown id has no place to start
    // from.
    if (owned.size() < 2 || from == owned.end())
        return -1;
    // One step back is size - 1 steps forward, which keeps the unsigned sum from going below 0.
    // With 3 cities, back from index 0 is (0 + 2) % 3 = 2, and next from index 2 is (2 + 1) % 3 =
    // 0.
    const std::size_t steps = direction.is(CityDirection::Next) ? 1 : owned.size() - 1;
    return owned[(from - owned.begin() + steps) % owned.size()]->id;
}

void OM_Country::setResourceArrayOfCities(Rows rows) {
    if (cities)
        cities->setResourceArrayOfCities(rows);
}

// A null row still leaves a city list behind, possibly an empty one. Otherwise the city is looked
// up by the type in the row once the row has been added.
OM_City* OM_Country::setCityDataForCityNewRegen(Row row) {
    OM_CityHeader& list = ensure(cities);
    if (!row)
        return nullptr;
    list.checkExistAndAddNode(row, CityRowForm::NewLand);
    return list.getCityByCityType(row.getInt(kLandCityTypeColumn));
}

// Also records the id as text in g_pSelectedCity; a null city clears both.
void OM_Country::setSelectedCity(OM_City* city) {
    selectedCity = city;
    g_pSelectedCity = city ? std::optional(std::to_string(city->id)) : std::nullopt;
}

void OM_Country::setSelectedCity(std::int64_t cityId) {
    OM_City* city = cities && cityId != -1 ? cities->getCityByID(cityId) : nullptr;
    // An id of -1, an unknown id or a missing list falls back to the home city, which may itself
    // be null.
    selectedCity = city ? city : getCityByCityType(CityType::Home);
}

OM_City* OM_Country::getCurrentVisitCity() const {
    if (!hasGameStatus(GameStatus::Visiting))
        return selectedCity;
    return g_Country && g_Country->visitedCountry ? g_Country->visitedCountry->selectedCity.get() : nullptr;
}

OM_Country* OM_Country::setCurrentVisitCountry(Row row, Rows cityRows) {
    // Frees the previous visit, so pointers to that country or its cities end here.
    visitedCountry = std::make_unique<OM_Country>();
    visitedCountry->setDataWithACityType(row, cityRows, CountryForm::Short, CityRowForm::Target);
    return visitedCountry.get();
}

void OM_Country::setCurrentVisitCountry(const OM_Country* other) {
    if (!other)
        return cleanVisitCountry();
    // The other may be the visited country itself, so it is copied before that goes.
    auto copy = std::make_unique<OM_Country>();
    copy->setDataWithVisitCountry(*other);
    visitedCountry = std::move(copy);
}

// Copies just these fields and the cities; the rest of the record keeps its values.
void OM_Country::setDataWithVisitCountry(const OM_Country& other) {
    id = other.id;
    name = other.name;
    countryType = other.countryType;
    flagIndex = other.getFlagIndex();
    if (other.cities)
        ensure(cities).setDataWithCityHeader(*other.cities);
}

void OM_Country::cleanVisitCountry() {
    visitedCountry.reset();
}
