/*
 * Stores the country's ranking lists and works out the figures by which target countries are
 * compared. Each list setter drops the old list first, so an answer without rows leaves no list
 * behind. For target lists, setKingdomResourceInfoForNewPvpList turns raw totals into notations,
 * and compareNode reads only those notations, so it has to run after them.
 */
#include "model/OM_Country.h"

#include "core/GameTime.h"
#include "core/Texts.h"
#include "model/alliance/OM_Alliance.h"
#include "model/country/OM_CountryHeader.h"
#include "tables/OM_BaseTable.h"

#include <algorithm>
#include <limits>

namespace {

enum class RankingInfoCol { Page, OwnRank };
enum class ResourceCol { CountryId, Type, Amount };
enum class ItemCol { CountryId, Amount };
enum class EnemyCol { AllianceId };

// Adds up in 64 bits and caps the sum at the largest int: 2,000,000,000 plus 1,000,000,000 gives
// 2,147,483,647 instead of wrapping.
int sumOfResources(Rows rows, std::int64_t countryId) {
    std::int64_t sum = 0;
    for (Row row : rows)
        if (row && row.getLong(ResourceCol::CountryId) == countryId)
            sum += row.getInt(ResourceCol::Amount);
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

// Later rows overwrite earlier ones, so amounts 5 and then 8 for this country give 8, not 13. No
// matching row gives 0.
int lastItemAmount(Rows rows, std::int64_t countryId) {
    int amount = 0;
    for (Row row : rows)
        if (row && row.getLong(ItemCol::CountryId) == countryId)
            amount = row.getInt(ItemCol::Amount);
    return amount;
}

int sortValue(const OM_Country& country, TargetSortKey key) {
    switch (key) {
    case TargetSortKey::Resources: return country.resourceNotation;
    case TargetSortKey::WarMedals: return country.warMedalNotation;
    // Any other key sorts by items.
    default: return country.itemNotation;
    }
}

} // namespace

void OM_Country::setRanking_CountryHeader(Rows rows, Row pageAndRank) {
    clearRanking_CountryHeader();
    rankingPage = pageAndRank.getInt(RankingInfoCol::Page);
    rank = pageAndRank.getInt(RankingInfoCol::OwnRank);
    if (rows)
        ensure(countryRanking_).setData(rows);
}

void OM_Country::setRanking_CountryHeader2(Rows rows, int ownRank) {
    clearRanking_CountryHeader();
    rank = ownRank;
    if (!rows)
        return;
    ensure(countryRanking_).setData(rows);
    // The rank passed in is a fallback. The place found in the list wins, and -1 means that this
    // country is not in it.
    if (const int place = countryRanking_->getMyRank(id); place != -1)
        rank = place;
}

void OM_Country::clearRanking_CountryHeader() {
    countryRanking_.reset();
}

void OM_Country::setRanking_AlliancePoint(Rows rows, int total, int page) {
    clearRanking_Alliance();
    if (rows && total > 0)
        ensure(allianceRanking_).setData(rows, total, page);
}

void OM_Country::clearRanking_Alliance() {
    allianceRanking_.reset();
}

void OM_Country::setNextRankTime(std::string_view timeText) {
    g_nNextRankTime = convert2TimeSec(timeText);
}

std::string OM_Country::getNextRankTimeRemain() {
    // Exactly 0 seconds left already counts as ended.
    const std::int64_t seconds = g_nNextRankTime - serverNow();
    return seconds > 0 ? getRemainTimeString(seconds) : getStringForIPhone("tStringEnd_ForNextRankTime");
}

void OM_Country::setKingdomResourceInfoForNewPvpList(Rows resourceRows, Rows itemRows, Rows enemyAllianceRows) {
    totalResources = sumOfResources(resourceRows, id);
    totalItems = lastItemAmount(itemRows, id);
    if (!enemyAllianceRows)
        inEnemyAlliance = false;
    else if (hasAlliance() && enemyAllianceRows.find(EnemyCol::AllianceId, allianceId))
        inEnemyAlliance = true;

    // Must follow the totals set above, since the notations are derived from them. warMedals is
    // not set here and is read as it stands.
    resourceNotation = baseTable().getQtyNotationResourceFrom(totalResources);
    itemNotation = baseTable().getQtyNotationItemFrom(totalItems);
    warMedalNotation = baseTable().getQtyNotationWMFrom(warMedals);
}

bool OM_Country::compareNode(const OM_Country& other, int order) const {
    // The order packs two things: the remainder is the sort key, and a non-zero quotient reverses
    // the comparison. Equal notations give false in both directions.
    const auto key = static_cast<TargetSortKey>(order % kSortDescending);
    const int own = sortValue(*this, key);
    const int others = sortValue(other, key);
    return order / kSortDescending != 0 ? own < others : own > others;
}
