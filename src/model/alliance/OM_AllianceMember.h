// The members of an alliance and the countries that have applied to join it.
#pragma once

#include "model/OM_LinkedList.h"
#include "tables/Catalogues.h"

#include <array>
#include <string>

class OM_Country;

// A country on one of an alliance's lists. Its cities are fetched when the player unfolds its row.
class AllianceListEntry : public OM_LinkedNode {
public:
    ~AllianceListEntry() override;

    std::int64_t key() const { return countryId; }

    // Takes the first of the rows that is this country's.
    void setCountryDetail(Rows countryRows, Rows cityRows);
    OM_Country* getCountry() const { return country_.get(); }
    // -1 while kingdom flags are switched off.
    int getFlagIndex() const;
    const std::string& getLastLoginTime() const { return lastLoginTime; }

    std::int64_t countryId = -1;
    std::string countryName;
    int countryType = 0;
    int flagIndex = -1;
    std::string lastLoginTime; // "yyyyMMddHHmmss"
    bool expanded = false;     // its row is unfolded; every fill folds it

protected:
    AllianceListEntry();

    std::unique_ptr<OM_Country> country_;
};

class OM_AllianceMember final : public AllianceListEntry {
public:
    enum class Layout { MemberList = 0, OwnMembership = 1 };
    enum class Col {
        AllianceId,
        CountryId,
        CountryName,
        Owner,
        Manager,
        Text5,
        LastLoginTime,
        CountryType,
        WarMedals,
        FlagIndex
    };
    enum class OwnCol { AllianceId, CountryId, Owner, Manager, Text5 };

    void setData(Row row, Layout layout = Layout::MemberList, bool clearFirst = true);
    void setCountryDataWithACountryM(Row countryRow, Rows cityRows);
    // The rows are [city id, helps wanted]; they need the country detail.
    void setHelpInfo(int help, int trap, int count, Rows rows);
    void clean();

    std::int64_t allianceId = -1;
    bool owner = false;
    bool manager = false;
    int warMedals = 0;
    std::string text5;

    int helpValue = 0;
    int trapValue = 0;
    std::array<bool, kCityTypeCount> cityHelpFlags{};
};

class OM_AllianceMemberHeader final : public OM_LinkedList<OM_AllianceMember> {
public:
    void setData(Rows rows) { replaceAll(rows); }
    void refreshData(Row row);
    OM_AllianceMember* findData(std::int64_t countryId) const { return countryId == -1 ? nullptr : find(countryId); }
    bool deleteData(std::int64_t countryId);

    void addCountryData(Rows countryRows, Rows cityRows);
    OM_AllianceMember* refreshAllianceMemberWithACountryM(Row countryRow, Rows cityRows);
};

class OM_Applicant final : public AllianceListEntry {
public:
    enum class Col { CountryId, CountryName, LastLoginTime = 3, CountryType, Points, FlagIndex };

    void setData(Row row);

    int points = 0;
};

class OM_ApplicantHeader final : public OM_LinkedList<OM_Applicant> {
public:
    void setData(Rows rows) { replaceAll(rows); }
    void addCountryData(Rows countryRows, Rows cityRows);
};
