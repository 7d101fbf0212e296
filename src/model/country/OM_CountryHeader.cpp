/*
 * Builds and filters lists of kingdoms, among them the targets a player may attack. Loading goes
 * over the rows twice, favoured kingdoms first, and admit() keeps the counts that end each pass.
 * Hiding is a later, separate step: kingdoms stay in the list with a flag, and visibleCount is
 * worked out from it.
 */
#include "model/country/OM_CountryHeader.h"

#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/events/OM_EventDaily.h"
#include "model/local/Histories.h"
#include "tables/Settings.h"

#include <algorithm>

namespace {

constexpr int kDefaultFavouredPercent = 20;

struct TargetLimits {
    int total = -1;
    int favoured = 0;

    bool applies() const { return total > 0; }
};

// With the search switched off, total stays -1 and no limit applies. Otherwise a list size of 50
// at 20 percent gives 10 favoured places.
TargetLimits targetLimits() {
    if (!isOn(Setting::TargetSearchByWarMedal))
        return {};

    int percent = settingOr(Setting::TargetListSharePercent, kDefaultFavouredPercent);
    // A running event's rate replaces the setting, even when it is lower.
    if (const auto* event = g_Country ? g_Country->getActiveDailyEventWithType(DailyEventType::TargetShare) : nullptr)
        percent = event->rate;
    percent = std::min(percent, 100);

    const int total = setting(Setting::TargetListSize);
    return {total, static_cast<int>(static_cast<float>(percent) * static_cast<float>(total) / 100.0f)};
}

// After so many attacks on an enemy alliance, its kingdoms are left alone for a while.
bool isEnemyAllianceSpared() {
    return serverNow() < getPreference64Config(Preference64::CityAttackLimitTime) + setting(Setting::TargetLimitPeriod);
}

} // namespace

void OM_CountryHeader::setData(Rows rows) {
    freeList();
    updateByKey(rows, CountryForm::Ranked);
}

void OM_CountryHeader::setData(Rows rows, Rows cityRows, IdOf<CountryForm> form, IdOf<CityRowForm> cityForm, bool clear,
                               bool filter) {
    // Without clear, the counts carry on, so rows that come in several loads share one set of
    // limits.
    if (clear) {
        freeList();
        acceptedCount_ = 0;
        favouredCount_ = 0;
    }

    const TargetLimits limits = targetLimits();
    // taken is a reference because admit() raises the counter during the loop; a copy would never
    // reach the limit.
    const auto takeRows = [&](bool favouredPass, const int& taken, int limit) {
        for (Row row : rows) {
            if (limits.applies() && taken >= limit)
                return;
            if (row)
                checkExistAndAddNode(row, cityRows, form, cityForm, filter, favouredPass);
        }
    };
    takeRows(true, favouredCount_, limits.favoured);
    // acceptedCount_ includes the favoured: with limits of 50 and 10, 10 favoured leave 40 places
    // and 4 leave 46. Favoured kingdoms beyond their limit are not taken up here, as admit()
    // refuses them in this pass. Without filter the counters do not move.
    takeRows(false, acceptedCount_, limits.total);
}

bool OM_CountryHeader::admit(Row row, bool favouredPass) {
    const bool favoured = row.getInt(OM_Country::Col::Category) == kFavouredCategory;
    // Refused rows return before the counters, so they use up no place.
    if (isPvpAttackedCountry(OM_Country::keyOf(row)) || favoured != favouredPass)
        return false;
    ++acceptedCount_;
    if (favoured)
        ++favouredCount_;
    return true;
}

OM_Country* OM_CountryHeader::checkExistAndAddNode(Row row, Rows cityRows, IdOf<CountryForm> form,
                                                   IdOf<CityRowForm> cityForm, bool filter, bool favouredPass) {
    if (!row || (filter && !admit(row, favouredPass)))
        return nullptr;
    // A kingdom already listed is updated in place and keeps its position.
    OM_Country* country = getCountry(OM_Country::keyOf(row));
    if (!country)
        country = &addNew();
    country->setDataWithACityType(row, cityRows, form, cityForm);
    return country;
}

int OM_CountryHeader::getMyRank(std::int64_t countryId) const {
    const OM_Country* country = getCountry(countryId);
    // The rank is the position counted from 1, so it holds only while the list is in ranking
    // order.
    return country ? indexOf(country) + 1 : -1;
}

int OM_CountryHeader::setKingdomResourceInfoForNewPvpList(Rows resourceRows, Rows itemRows, Rows enemyAllianceRows) {
    // Has to come first, as it sets the flags that the loop reads and the count that is returned.
    checkVisibleCountOnlyForNewPvpList();
    for (OM_Country& country : *this)
        if (!country.hiddenInTargetList)
            country.setKingdomResourceInfoForNewPvpList(resourceRows, itemRows, enemyAllianceRows);
    return visibleCount;
}

int OM_CountryHeader::checkVisibleCountOnlyForNewPvpList() {
    const bool enemiesSpared = isEnemyAllianceSpared();
    // Flags are only set here, so a hidden kingdom stays hidden until resetBlindHistory(). During
    // the tutorial, attacked kingdoms are not hidden.
    for (OM_Country& country : *this)
        if ((!g_bNewTutorial && isPvpAttackedCountry(country.id)) || (enemiesSpared && country.inEnemyAlliance))
            country.hiddenInTargetList = true;
    visibleCount = countIf([](const OM_Country& country) { return !country.hiddenInTargetList; });
    return visibleCount;
}

void OM_CountryHeader::resetBlindHistory() {
    // The count stays 0 until the next check, although no kingdom is hidden any more.
    visibleCount = 0;
    for (OM_Country& country : *this)
        country.hiddenInTargetList = false;
}
