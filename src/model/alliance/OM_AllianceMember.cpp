/*
 * Fills the entries of an alliance's member and applicant lists from rows, and attaches country
 * and city detail to them later. The basic fill comes first, because detail rows are matched by
 * the country id it stores. Help flags come last, since they look up city types in the attached
 * country. A member refreshed in place keeps its detail and help state, whereas a cleaned one
 * loses both.
 */
#include "model/alliance/OM_AllianceMember.h"

#include "model/OM_Country.h"
#include "model/city/OM_CityHeader.h"
#include "tables/Settings.h"

namespace {

enum class HelpCol { CityId, HelpsWanted };

} // namespace

// The constructor and destructor are defined here because the header only forward-declares
// OM_Country, and unique_ptr needs the complete type to delete it.
AllianceListEntry::AllianceListEntry() = default;

AllianceListEntry::~AllianceListEntry() = default;

void AllianceListEntry::setCountryDetail(Rows countryRows, Rows cityRows) {
    // Without a matching row the detail already held stays as it is.
    if (const Row row = countryRows.find(OM_Country::Col::Id, countryId))
        ensure(country_).setDataWithACityType(row, cityRows, CountryForm::Short, CityRowForm::Target);
}

int AllianceListEntry::getFlagIndex() const {
    // A cost of 0 leaves flags on; only a negative setting gives -1.
    return settingOrMinus1(Setting::KingdomFlagJewelCost) < 0 ? -1 : flagIndex;
}

void OM_AllianceMember::setData(Row row, Layout layout, bool clearFirst) {
    if (clearFirst)
        clean();
    if (!row)
        return;

    allianceId = row.getLong(Col::AllianceId);
    countryId = row.getLong(Col::CountryId);
    expanded = false;
    // This layout has no country name, so its later columns sit one lower: the owner flag is
    // column 2 here and column 3 in the member list. Name, login time, type, medals and flag are
    // not in it and keep their values.
    if (layout == Layout::OwnMembership) {
        owner = row.getBool(OwnCol::Owner);
        manager = row.getBool(OwnCol::Manager);
        text5 = row.getUtfString(OwnCol::Text5);
        return;
    }
    countryName = row.getUtfString(Col::CountryName);
    owner = row.getBool(Col::Owner);
    manager = row.getBool(Col::Manager);
    text5 = row.getUtfString(Col::Text5);
    lastLoginTime = row.getUtfString(Col::LastLoginTime);
    countryType = row.getUnsignedByte(Col::CountryType);
    warMedals = row.getInt(Col::WarMedals);
    flagIndex = row.getInt(Col::FlagIndex);
}

void OM_AllianceMember::setCountryDataWithACountryM(Row countryRow, Rows cityRows) {
    // A row for another country is ignored, so a late or mismatched answer can't attach the wrong
    // cities to this member.
    if (countryRow && OM_Country::keyOf(countryRow) == countryId)
        ensure(country_).setDataWithACityType(countryRow, cityRows, CountryForm::Listed, CityRowForm::Listed);
}

void OM_AllianceMember::setHelpInfo(int help, int trap, int count, Rows rows) {
    helpValue = help;
    trapValue = trap;
    // Cleared before the early return, so a count of 0 also wipes the flags of an earlier call.
    cityHelpFlags = {};
    if (count <= 0 || !country_ || !country_->cities)
        return;

    for (Row row : rows) {
        const OM_City* city = country_->getCityByID(row.getLong(HelpCol::CityId));
        // A city id that the country doesn't hold becomes CityType::None, and the range check
        // below keeps every index inside cityHelpFlags.
        const int type = static_cast<int>(city ? city->cityType : CityType::None);
        if (row.getInt(HelpCol::HelpsWanted) > 0 && type >= 0 && type < kCityTypeCount)
            cityHelpFlags[type] = true;
    }
}

void OM_AllianceMember::clean() {
    allianceId = -1;
    countryId = -1;
    countryName.clear();
    countryType = 0;
    flagIndex = -1;
    lastLoginTime.clear();
    expanded = false;
    country_.reset();
    owner = false;
    manager = false;
    warMedals = 0;
    text5.clear();
    // A count of 0 makes this a plain reset of the help values and flags.
    setHelpInfo(0, 0, 0, {});
}

void OM_AllianceMemberHeader::refreshData(Row row) {
    using Col = OM_AllianceMember::Col;
    OM_AllianceMember* member = findIf([row](const OM_AllianceMember& listed) {
        return listed.allianceId == row.getLong(Col::AllianceId) && listed.countryId == row.getLong(Col::CountryId);
    });
    // Passing false skips clean, so the attached country and the help flags survive the refresh.
    if (row && member)
        member->setData(row, OM_AllianceMember::Layout::MemberList, false);
}

bool OM_AllianceMemberHeader::deleteData(std::int64_t countryId) {
    const OM_AllianceMember* member = findData(countryId);
    if (!member)
        return false;
    deleteNode(member);
    return true;
}

void OM_AllianceMemberHeader::addCountryData(Rows countryRows, Rows cityRows) {
    for (OM_AllianceMember& member : *this)
        member.setCountryDetail(countryRows, cityRows);
}

OM_AllianceMember* OM_AllianceMemberHeader::refreshAllianceMemberWithACountryM(Row countryRow, Rows cityRows) {
    OM_AllianceMember* member = countryRow ? findData(OM_Country::keyOf(countryRow)) : nullptr;
    if (member)
        member->setCountryDataWithACountryM(countryRow, cityRows);
    // Null tells the caller that the row is missing or its country isn't on this list.
    return member;
}

void OM_Applicant::setData(Row row) {
    countryId = row.getLong(Col::CountryId);
    countryName = row.getUtfString(Col::CountryName);
    lastLoginTime = row.getUtfString(Col::LastLoginTime);
    countryType = row.getUnsignedByte(Col::CountryType);
    points = row.getInt(Col::Points);
    flagIndex = row.getInt(Col::FlagIndex);
    // Only the fold is reset; a country already attached to this entry is left alone.
    expanded = false;
}

void OM_ApplicantHeader::addCountryData(Rows countryRows, Rows cityRows) {
    for (OM_Applicant& applicant : *this)
        applicant.setCountryDetail(countryRows, cityRows);
}
