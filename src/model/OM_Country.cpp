// The country's life, its rows and its message switches.
#include "model/OM_Country.h"

#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "model/ModelListener.h"
#include "model/alliance/OM_Alliance.h"
#include "model/alliance/OM_AllianceMember.h"
#include "model/city/OM_CityHeader.h"
#include "model/city/OM_Research.h"
#include "model/city/OM_Trap.h"
#include "model/country/OM_CountryHeader.h"
#include "model/country/OM_ItemSlot.h"
#include "model/country/OM_Present.h"
#include "model/events/OM_EventDaily.h"
#include "model/events/OM_RewardAttendance.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "model/items/OM_EquipmentRental.h"
#include "model/items/OM_Item.h"
#include "model/lands/OM_C6Dungeon.h"
#include "model/lands/OM_DungeonEquipBonus.h"
#include "model/mail/OM_MailBox.h"
#include "model/market/OM_IAP.h"
#include "model/quests/OM_Achievement.h"
#include "model/quests/OM_Quest.h"
#include "model/reports/OM_Report.h"
#include "model/social/OM_FBRewards.h"
#include "tables/Settings.h"
#include "wire/JewelOfferDigits.h"

#include <algorithm>
#include <utility>

std::unique_ptr<OM_Country> g_Country;
std::int64_t g_nNextRankTime = 0;
static const GlobalReset reset(g_Country, g_nNextRankTime);

namespace {

// The ids outside this range belong to kingdoms that the server plays.
constexpr std::int64_t kFirstPlayerId = 10'001;
// Both bounds count as player ids: 10,001 and 9,999,999 are players, while 10,000 and 10,000,000
// are not.
constexpr std::int64_t kLastPlayerId = 9'999'999;

// The setter and the getter both go through this test, so an index from outside never reaches the
// array.
bool isSwitchPosition(int position) {
    return position >= 0 && position < kMsgSwitchCount;
}

// Refresh rows may be cut short, so a column is tested before it is read. A row of four columns
// ends with NewMail2 (index 3) and has no AllianceId (index 4).
bool hasColumn(Row row, OM_Country::RefreshCol column) {
    return row.size() > static_cast<int>(column);
}

// The comma fold resets its arguments from left to right, so the order in a call is the order of
// release.
template <class... Owned>
void deleteAll(Owned&... owned) {
    (owned.reset(), ...);
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares the owned
// classes, and a unique_ptr needs the complete type to delete its object.
OM_Country::OM_Country() = default;

OM_Country::~OM_Country() = default;

// Only what is named here is cleared. Plain values such as jewels, flagIndex, the new mail counts
// and the message switches are not reset here.
void OM_Country::clean() {
    g_bSendAttendInfo = false;

    // selectedCity refers to a city without owning it, so it is let go before the list of cities.
    deleteAll(selectedCity, cities, visitedCountry);
    deleteAll(items, itemSlots, equipmentRental, products);
    deleteAll(guideQuest, specialOfferQuests_, achievements, dailyEvents, attendanceRewards);
    // Assigning an empty array deletes all six quest lists at once.
    questLists_ = {};
    deleteAll(premiumRecruits, researches);
    deleteAll(alliances, allianceDetail, allianceMembers, applicants_, presents, traps, otherCountryTraps);
    deleteAll(countryRanking_, allianceRanking_);
    deleteAll(report, refreshReport, backupReport_, c6Dungeons, dungeonEquipBonuses);
    deleteAll(mailBox, giftHistory_, rewardedShares_, inviteRewards_, visitPages_);

    id = -1;
    name.clear();
    text11.clear();
    gameServiceAccount.reset();
    tutorialFinished = false;
    cleanAllianceID();
    takeAllianceRank(0);
}

void OM_Country::setDataCommon(Row row, IdOf<CountryForm> form) {
    if (!row)
        return;
    // This must come before any column is read, since the ranked layout gives the same positions
    // other meanings: column 3 is the alliance id there and the specialty in the other forms.
    if (form.is(CountryForm::Ranked))
        return readRankedRow(row);

    id = row.getLong(Col::Id);
    name = row.getUtfString(Col::Name);
    countryType = row.getUnsignedByte(Col::CountryType);
    specialty = row.getUnsignedByte(Col::Specialty);
    jewels = row.getLong(Col::Jewels);
    presentCount = row.getCount(Col::PresentCount);
    helpCount = row.getCount(Col::HelpCount);
    score = row.getInt(Col::Score);
    value10 = row.getLong(Col::Value10);
    text11 = row.getUtfString(Col::Text11);
    warMedals = row.getInt(Col::WarMedals);
    readAlliance(row, Col::AllianceId, Col::AllianceName, Col::AllianceRank);
    // Needs the allianceId that readAlliance has just stored, because hasAlliance() tests it.
    alliancePoints = hasAlliance() ? row.getInt(Col::AlliancePoints) : 0;

    // Column 9 holds the highest hero level in a full row but the category in the others, so this
    // branch returns before the category is read. A short row leaves the level, the tutorial mark
    // and the flag as they were.
    if (form.is(CountryForm::Full)) {
        value5 = row.getInt(Col::Value5);
        maxHeroLevel = row.getInt(Col::MaxHeroLevel);
        tutorialFinished = row.getBool(Col::TutorialFinished);
        flagIndex = row.getInt(Col::FlagIndex);
        return;
    }
    category = row.getInt(Col::Category);
    if (form.is(CountryForm::Listed)) {
        // In a listed row columns 18 and 19 hold these values, which pushes the flag from column
        // 19 to column 20.
        listedValues = {row.getInt(Col::ListedValue1), row.getInt(Col::ListedValue2)};
        flagIndex = row.getInt(Col::ListedFlagIndex);
    }
}

void OM_Country::readRankedRow(Row row) {
    id = row.getLong(RankedCol::Id);
    name = row.getUtfString(RankedCol::Name);
    countryType = row.getUnsignedByte(RankedCol::CountryType);
    score = row.getInt(RankedCol::Score);
    rank = row.getInt(RankedCol::Rank);
    warMedals = row.getInt(RankedCol::WarMedals);
    flagIndex = row.getInt(RankedCol::FlagIndex);
    readAlliance(row, RankedCol::AllianceId, RankedCol::AllianceName, RankedCol::AllianceRank);
}

// The id goes first because hasAlliance() depends on it. With an id of -1 the name becomes empty
// and the rank 0, whatever the other two columns hold.
void OM_Country::readAlliance(Row row, Column idColumn, Column nameColumn, Column rankColumn) {
    allianceId = row.getLong(idColumn);
    allianceName = hasAlliance() ? row.getUtfString(nameColumn) : "";
    takeAllianceRank(hasAlliance() ? row.getInt(rankColumn) : 0);
}

void OM_Country::setData(Row row, Rows cityRows, Rows itemRows, bool clearCities, IdOf<CountryForm> form) {
    if (!row)
        return cities.reset();
    setDataCommon(row, form);
    ensure(cities).setData(cityRows, clearCities);
    // An update without item rows keeps the items, but with clearCities set the missing rows are
    // passed on, and setItem then deletes the old list.
    if (itemRows || clearCities)
        setItem(itemRows);
}

void OM_Country::setDataWithACityType(Row row, Rows cityRows, IdOf<CountryForm> form, IdOf<CityRowForm> cityForm) {
    if (!row)
        return cities.reset();
    setDataCommon(row, form);
    // A ranking row stops here, so cities already held stay untouched.
    if (form.is(CountryForm::Ranked))
        return;
    if (cityForm.is(CityRowForm::Target) || cityForm.is(CityRowForm::Listed))
        citiesExpanded = false;
    setDataWithACityType(cityRows, cityForm);
}

// The country's id is handed to the city list, so it must be set first; the overload above does
// that through setDataCommon.
void OM_Country::setDataWithACityType(Rows cityRows, IdOf<CityRowForm> cityForm) {
    ensure(cities).setData(id, cityRows, cityForm);
}

// A report that was not there before may tell of a battle fought on one of the kingdom's cities, which the realm has
// taken from its heroes' lines and sent to its hospital. The count is compared across the whole of an update, since
// the city's refresh stores a count with the jewel offer packed into it before it takes the count out.
void OM_Country::watchingReports(const std::function<void()>& update) {
    const int before = newMail_[static_cast<int>(MailFolder::Reports)];
    ++reportWatches_;
    update();
    // The decrement runs on every call, but only the outermost one compares. With three reports
    // before, a packed number stored midway and four at the end, one request goes out; an inner
    // comparison would have taken the packed number for new reports.
    if (--reportWatches_ == 0 && newMail_[static_cast<int>(MailFolder::Reports)] > before)
        modelListener().requestArmyAfterNewReports();
}

void OM_Country::setRefreshDataForCountry(Row row) {
    watchingReports([&] {
        if (hasColumn(row, RefreshCol::Jewels))
            jewels = row.getInt(RefreshCol::Jewels);
        for (int folder = 0; folder < kMailFolderCount; ++folder)
            if (const int column = static_cast<int>(RefreshCol::NewMail0) + folder; column < row.size())
                setNewMail(folder, row.getInt(column));
    });
}

void OM_Country::setRefreshDataForCountry2(Row row) {
    watchingReports([&] { setRefreshDataForCountry2Now(row); });
}

void OM_Country::setRefreshDataForCountry2Now(Row row) {
    setRefreshDataForCountry(row);
    if (hasColumn(row, RefreshCol::AllianceId))
        allianceId = row.getLong(RefreshCol::AllianceId);
    if (hasColumn(row, RefreshCol::AllianceRank))
        takeAllianceRank(row.getInt(RefreshCol::AllianceRank));
    if (hasColumn(row, RefreshCol::MaxHeroLevel)) {
        const int level = row.getInt(RefreshCol::MaxHeroLevel);
        // exchange stores the new level and returns the old one, so the city list is rebuilt only
        // on a change. Unlike setMaxHeroLevelOfTheCountry, this can also lower the level.
        if (std::exchange(maxHeroLevel, level) != level)
            modelListener().makeCityListView();
    }
    if (hasColumn(row, RefreshCol::PremiumPoints))
        premiumPoints = row.getInt(RefreshCol::PremiumPoints);
}

void OM_Country::setRefreshDataForCountry3(Row row) {
    watchingReports([&] {
        setRefreshDataForCountry2(row);
        if (!hasColumn(row, RefreshCol::NewMail0))
            return;

        // In decimal digits: the offer's seconds left, its product type, the new reports. An offer of more than a few
        // days no longer fits an int, and comes as a long.
        const std::int64_t packed = row.getLong(RefreshCol::NewMail0);
        // The two constants are multipliers, not numbers of digits. Dividing by both leaves the
        // seconds; dividing by kReportDigits and taking the remainder by kKindDigits leaves the
        // product type. Zero seconds put the end at the present moment.
        specialOfferEnd = serverNow() + packed / (kKindDigits * kReportDigits);
        specialProductType = static_cast<int>(packed / kReportDigits % kKindDigits);
        // Must follow setRefreshDataForCountry2, which has stored the whole packed number as a
        // mail count; this replaces it with the real one.
        setNewMail(MailFolder::Reports, static_cast<int>(packed % kReportDigits));
    });
}

// Only a negative cost switches the flags off; a cost of 0 still shows them.
int OM_Country::getFlagIndex() const {
    return settingOrMinus1(Setting::KingdomFlagJewelCost) < 0 ? -1 : flagIndex;
}

void OM_Country::setMaxHeroLevelOfTheCountry(int level) {
    if (level != maxHeroLevel) {
        maxHeroLevel = std::max(maxHeroLevel, level);
        modelListener().makeCityListView();
    }
    if (!g_bNewTutorial)
        g_bCheckStartNewTutorial = true;
}

// Negative ids, such as the -1 of a country not yet filled in, belong to no AI kingdom.
bool OM_Country::isAIKingdom(std::int64_t countryId) {
    return countryId >= 0 && (countryId < kFirstPlayerId || countryId > kLastPlayerId);
}

int OM_Country::getAIKingdomPower() const {
    if (!isAIKingdom(id))
        return 0;
    static constexpr std::array kPowerOfDigit{3, 3, 3, 2, 2, 2, 2, 1, 1, 1};
    // The last digit of the id picks the power, but above the player range it is the last but one:
    // id 4 gives 2, and 10,000,075 is cut to 1,000,007, whose 7 gives 1. Negative ids were turned
    // away above, so the index stays within 0 to 9.
    return kPowerOfDigit[(id > kLastPlayerId ? id / 10 : id) % 10];
}

int OM_Country::getEmptyMsgSwitch() {
    for (int position = kMsgSwitchCount - 1; position >= 0; --position) {
        // Finished, timed-out and cancelled switches count as busy too, until they are set back to
        // Free.
        if (msgSwitches_[position] == MsgSwitchStatus::Free) {
            msgSwitches_[position] = MsgSwitchStatus::Started;
            return position;
        }
    }
    initMsgSwitch();
    return kMsgSwitchCount - 1;
}

void OM_Country::setMsgSwitchStatus(int position, MsgSwitchStatus status) {
    if (isSwitchPosition(position))
        msgSwitches_[position] = status;
}

// Does nothing while there is no country, so callers need not check g_Country first.
void startSwitch(int switchId) {
    if (g_Country)
        g_Country->setMsgSwitchStatus(switchId, MsgSwitchStatus::Started);
}

MsgSwitchStatus OM_Country::getMsgSwitchStatus(int position) const {
    return isSwitchPosition(position) ? msgSwitches_[position] : MsgSwitchStatus::Free;
}
