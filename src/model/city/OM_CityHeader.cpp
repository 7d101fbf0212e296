/*
 * Keeps a kingdom's cities in order and finds its way around the empty slots among them. Rows
 * either update a known city in place or append one, except that foreign lists are emptied and
 * rebuilt. Lookups by id, by index and by neighbour skip slots that are not valid, the neighbour
 * searches all going through firstValid.
 */
#include "model/city/OM_CityHeader.h"

void OM_CityHeader::setData(Rows rows, bool clear) {
    if (clear)
        freeList();
    for (Row row : rows)
        checkExistAndAddNode(row, CityRowForm::Brief);
}

// Foreign forms empty the list first, so no matching rows leave it empty. Overviews and new lands
// ignore countryId, and any other form does nothing.
void OM_CityHeader::setData(std::int64_t countryId, Rows rows, IdOf<CityRowForm> form) {
    if (form.isOneOf(CityRowForm::Target, CityRowForm::Listed)) {
        freeList();
        appendMatching(rows, OM_City::ForeignCol::CountryId, countryId, form);
    } else if (form.isOneOf(CityRowForm::Overview, CityRowForm::NewLand)) {
        for (Row row : rows)
            checkExistAndAddNode(row, form);
    }
}

OM_City* OM_CityHeader::checkExistAndAddNode(Row row, IdOf<CityRowForm> form) {
    // A land has no id until it is won, so it is known by its type.
    const bool byType = form.is(CityRowForm::NewLand);
    const Column key = byType ? Column(OM_City::NewLandCol::CityType) : Column(OM_City::Col::Id);
    // A row without a number in its key column can be neither matched nor added, so it is dropped.
    if (!row.isNumber(key))
        return nullptr;

    OM_City* known = byType ? getCityByCityType(row.getInt(key)) : getCityByID(row.getLong(key));
    if (known)
        known->setData(row, form);
    else
        appendRow(row, form);
    return known;
}

void OM_CityHeader::setDataWithCityHeader(const OM_CityHeader& other) {
    // Copying from itself would free the cities before they were read.
    if (&other == this)
        return;
    freeList();
    for (const OM_City& city : other)
        addNew().setDataWithCity(city);
}

void OM_CityHeader::setResourceArrayOfCities(Rows rows) {
    for (OM_City& city : *this)
        city.setResourceArrayOfCity(rows, ResourceRowForm::SeveralCities);
}

OM_City* OM_CityHeader::getCityByID(std::int64_t cityId) const {
    // The validity test keeps a search for -1 from returning an empty slot.
    return findIf([&](const OM_City& city) { return city.isValid() && city.id == cityId; });
}

OM_City* OM_CityHeader::getCityByCityType(IdOf<CityType> type) const {
    return findIf([&](const OM_City& city) { return type.is(city.cityType); });
}

std::vector<OM_City*> OM_CityHeader::validCities() const {
    std::vector<OM_City*> valid;
    for (OM_City& city : *this)
        if (city.isValid())
            valid.push_back(&city);
    return valid;
}

int OM_CityHeader::getValidListCount() const {
    return countIf([](const OM_City& city) { return city.isValid(); });
}

OM_City* OM_CityHeader::getCityByIndex(int index) const {
    // The && lets index count down at valid cities only. For index 1 in valid, empty, valid, the
    // first lowers it to 0, the slot is passed over and the third is returned.
    return findIf([&](const OM_City& city) { return city.isValid() && index-- == 0; });
}

OM_City* OM_CityHeader::getValidFirstNode() const {
    return firstValid(0, 1);
}

OM_City* OM_CityHeader::getValidLastNode() const {
    return firstValid(count() - 1, -1);
}

OM_City* OM_CityHeader::getValidNextNode(const OM_City* city) const {
    const int index = indexOf(city);
    // Without this test an unknown city, at index -1, would start the search at 0 and give the
    // first city.
    return index < 0 ? nullptr : firstValid(index + 1, 1);
}

OM_City* OM_CityHeader::getValidPrevNode(const OM_City* city) const {
    return firstValid(indexOf(city) - 1, -1);
}

// Walks by step, 1 forwards or -1 backwards, and ends at a valid city or where at() gives null. It
// relies on that null beyond both ends: in an empty list getValidLastNode starts at -1.
OM_City* OM_CityHeader::firstValid(int from, int step) const {
    while (at(from) && !at(from)->isValid())
        from += step;
    return at(from);
}
