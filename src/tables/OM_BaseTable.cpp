// Loading, versions and settings. The other questions are answered in queries/, one file a theme.
#include "tables/OM_BaseTable.h"

#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "core/Strings.h"
#include "core/VersionInfoRecord.h"
#include "tables/BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/HeroColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "wire/SFSObject.h"

#include <algorithm>

std::unique_ptr<OM_BaseTable> g_BaseTable;
static const GlobalReset reset(g_BaseTable);

namespace {

constexpr int kWideFactorySlots = 2;
constexpr int kNarrowFactorySlots = 4;

// Creates the record on first use, so that a caller can set one version and leave the record's
// other members alone.
VersionInfoRecord& ensured(std::optional<VersionInfoRecord>& record) {
    return record ? *record : record.emplace();
}

std::array<int, kEquipmentCategoryCount> highestSteps(Rows intensifications) {
    std::array<int, kEquipmentCategoryCount> highest = {};
    for (Row row : intensifications) {
        const int category = row.getUnsignedByte(IntensificationCol::Category);
        // Categories beyond the array are skipped, as they would write past its end. A category
        // without rows keeps 0.
        if (category < kEquipmentCategoryCount)
            highest[category] = std::max<int>(highest[category], row.getUnsignedByte(IntensificationCol::Step));
    }
    return highest;
}

} // namespace

std::string shareText(int shareId, Column column) {
    return g_BaseTable ? g_BaseTable->getTextFacebookShare(shareId, column) : std::string();
}

int leadershipOf(SoldierType type) {
    return type == SoldierType::None ? 0 : baseTable().getSoldierStat(type, SoldierCol::LDS);
}

const OM_BaseTable& baseTable() {
    // Stands in while there is no registry, so getters can be called at any time and give their
    // defaults. Do not keep the returned reference: it names whichever registry existed at the
    // call.
    static const OM_BaseTable none;
    return g_BaseTable ? *g_BaseTable : none;
}

// Defined here, where BaseTable is complete. The header only declares it, and destroying the
// unique_ptr members needs the full type.
OM_BaseTable::OM_BaseTable() = default;
OM_BaseTable::~OM_BaseTable() = default;

const BaseTable& OM_BaseTable::at(Table table) const {
    static const BaseTable missing;
    const auto& slot = tables_[static_cast<int>(table)];
    return slot ? *slot : missing;
}

bool OM_BaseTable::holds(Table table) const {
    return static_cast<bool>(at(table));
}

bool OM_BaseTable::hasRows(Table table) const {
    return !at(table).empty();
}

bool OM_BaseTable::isUnchanged() const {
    // A table that has not arrived counts as unchanged.
    return std::ranges::all_of(tables_, [](const auto& table) { return !table || table->isUnchanged(); });
}

void OM_BaseTable::setTable(Table table, Rows rows) {
    // The old table is destroyed here. The derived values below read through at(), so they must
    // come after this line.
    tables_[static_cast<int>(table)] = std::make_unique<BaseTable>(describe(table), rows);

    if (table == Table::BaseEquipmentIntensification)
        highestSteps_ = highestSteps(at(table).received());
    if (table == Table::BaseSetting)
        g_nMaxSoldierFactorySlotCount =
            getBaseSettingValue(Setting::TwoFactorySlots) > 0 ? kWideFactorySlots : kNarrowFactorySlots;
}

void OM_BaseTable::installDesignTables(const SFSObject& body) {
    // Without version rows nothing in the body is installed, because the names of the new tables
    // come from them.
    if (const Rows versions = body.getSFSArray(describe(Table::BaseVersion).name))
        install(designTables(), body, setBaseVersion(versions));
}

void OM_BaseTable::installTextTables(const SFSObject& body) {
    if (const Rows versions = body.getSFSArray(describe(Table::BaseTextVersion).name))
        install(textTables(), body, setBaseTextVersion(versions));
}

void OM_BaseTable::install(std::span<const TableDescription> tables, const SFSObject& body,
                           const std::vector<std::string>& newNames) {
    for (const TableDescription& table : tables)
        if (body.containsKey(table.name) && std::ranges::find(newNames, table.name) != newNames.end())
            setTable(table.table, body.getSFSArray(table.name));
}

std::vector<std::string> OM_BaseTable::setBaseVersion(Rows rows) {
    auto newNames = replaceVersions(Table::BaseVersion, rows);
    // The version table also has a row under its own name, which carries the overall version.
    // Without it the server's record stays as it was.
    if (const Row overall = at(Table::BaseVersion).getRecord(describe(Table::BaseVersion).name))
        ensured(g_pServerVersionInfo).baseVersion = overall.getShort(PairCol::Value);
    return newNames;
}

std::vector<std::string> OM_BaseTable::setBaseTextVersion(Rows rows) {
    auto newNames = replaceVersions(Table::BaseTextVersion, rows);
    if (const Row overall = at(Table::BaseTextVersion).getRecord(describe(Table::BaseTextVersion).name))
        ensured(g_pServerVersionInfo).textVersion = overall.getShort(PairCol::Value);
    return newNames;
}

bool OM_BaseTable::isNewBaseTable(Table versions, std::string_view name, int version) const {
    const Row held = at(versions).getRecord(name);
    // A name not yet held is new, an equal version is not: with 5 held, 5 is skipped and 6 is
    // taken.
    return !held || held.getInt(PairCol::Value) < version;
}

std::vector<std::string> OM_BaseTable::replaceVersions(Table table, Rows rows) {
    std::vector<std::string> newNames;
    for (Row row : rows) {
        if (!row)
            continue;
        const std::string_view name = row.at(PairCol::Id).text();
        if (isNewBaseTable(table, name, row.getInt(PairCol::Value)))
            newNames.emplace_back(name);
    }
    // Must follow the comparison. Stored earlier, the rows would be compared with themselves and
    // no table would be found new.
    setTable(table, rows);
    return newNames;
}

void OM_BaseTable::cleanAllBaseTable() {
    tables_ = {};
    // Derived from the intensification table, so it is cleared together with it.
    highestSteps_ = {};
}

void OM_BaseTable::cleanBaseVersion() {
    // This drops the text tables too, which is why both client versions are reset below.
    cleanAllBaseTable();
    VersionInfoRecord& client = ensured(g_pClientVersionInfo);
    client.baseVersion = kNoVersion;
    client.textVersion = kNoVersion;
}

void OM_BaseTable::cleanBaseTextVersion() {
    // Only the version rows go; the texts stay usable. With nothing held to compare, the next text
    // versions all count as new.
    tables_[static_cast<int>(Table::BaseTextVersion)].reset();
}

int OM_BaseTable::getBaseSettingValue(IdOf<Setting> id) const {
    return at(Table::BaseSetting).find(id).getInt(PairCol::Value);
}

int OM_BaseTable::getBaseSettingValueIfNullReturnMinus1(IdOf<Setting> id) const {
    // Tells a missing setting (-1) from one stored as 0, which getBaseSettingValue cannot do.
    return intOr(at(Table::BaseSetting).find(id), PairCol::Value, -1);
}

OM_BaseTable::Text OM_BaseTable::getBaseString(IdOf<BaseStringId> id) const {
    const Row row = at(Table::BaseString).find(id);
    if (!row)
        return std::nullopt;
    // Removes real tabs and the two characters backslash and n as written in the table, not actual
    // line breaks.
    return replaceAll(replaceAll(row.at(PairCol::Value).text(), "\t", ""), "\\n", "");
}

bool OM_BaseTable::isClientBattleMode() {
    return isOn(Setting::ClientBattle);
}
