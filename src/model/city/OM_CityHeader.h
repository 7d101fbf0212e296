// The cities of a kingdom, in the server's order. Slots for cities not yet won stand in it with id -1.
#pragma once

#include "model/OM_City.h"

class OM_CityHeader final : public OM_LinkedList<OM_City> {
public:
    // The player's cities in brief.
    void setData(Rows rows, bool clear);
    // Other kingdoms' cities are rebuilt from the rows of that kingdom; overviews and new lands update in place.
    void setData(std::int64_t countryId, Rows rows, IdOf<CityRowForm> form);
    // Gives the city that was updated, and null when the row added one.
    OM_City* checkExistAndAddNode(Row row, IdOf<CityRowForm> form);
    void setDataWithCityHeader(const OM_CityHeader& other);
    void setResourceArrayOfCities(Rows rows);

    OM_City* getCityByID(std::int64_t cityId) const;
    // Also finds an empty slot.
    OM_City* getCityByCityType(IdOf<CityType> type) const;

    // These pass over the empty slots.
    std::vector<OM_City*> validCities() const;
    int getValidListCount() const;
    OM_City* getCityByIndex(int index) const;
    OM_City* getValidFirstNode() const;
    OM_City* getValidLastNode() const;
    OM_City* getValidNextNode(const OM_City* city) const;
    OM_City* getValidPrevNode(const OM_City* city) const;

private:
    OM_City* firstValid(int from, int step) const;
};
