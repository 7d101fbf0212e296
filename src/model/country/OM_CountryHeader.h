// A list of other kingdoms: a page of the ranking, or the targets that a city may attack.
#pragma once

#include "model/OM_Country.h"

class OM_CountryHeader final : public OM_LinkedList<OM_Country> {
public:
    // The category of target that heads the list, up to its share of it.
    static constexpr int kFavouredCategory = 3;

    // A ranking.
    void setData(Rows rows);
    // A target list. The filter drops kingdoms attacked lately, puts the favoured ones first and limits the length.
    void setData(Rows rows, Rows cityRows, IdOf<CountryForm> form, IdOf<CityRowForm> cityForm, bool clear, bool filter);

    using OM_LinkedList::checkExistAndAddNode;
    // One target row, in the pass of the favoured kingdoms or of the others. Gives the record, or null for a row
    // that the filter drops.
    OM_Country* checkExistAndAddNode(Row row, Rows cityRows, IdOf<CountryForm> form, IdOf<CityRowForm> cityForm,
                                     bool filter, bool favouredPass);

    OM_Country* getCountry(std::int64_t countryId) const { return find(countryId); }
    int getMyRank(std::int64_t countryId) const; // from 1; -1 when it is not listed

    // These two hide the kingdoms that cannot be attacked now and give the number of the others.
    int setKingdomResourceInfoForNewPvpList(Rows resourceRows, Rows itemRows, Rows enemyAllianceRows);
    int checkVisibleCountOnlyForNewPvpList();
    void resetBlindHistory();

    int visibleCount = 0;

private:
    bool admit(Row row, bool favouredPass);

    int acceptedCount_ = 0;
    int favouredCount_ = 0;
};
