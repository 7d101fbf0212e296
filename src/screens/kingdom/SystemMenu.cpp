/*
 * Converts between transfer categories and screens, and between wire lists and the structs for
 * transfers and renames. The column enums fix the order of the fields in each wire row.
 */
#include "screens/kingdom/SystemMenu.h"

#include "wire/Row.h"

namespace {

enum class AmountCol { Type, Amount };
enum class KingdomRenameCol { Name, Jewels };
enum class CityRenameCol { City, Name, Jewels };

constexpr int kFirstCategory = 0;
// 5 - 1 = 4, so the categories run from 0 to 4.
constexpr int kLastCategory = static_cast<int>(SystemScreen::GoldAndResources) - static_cast<int>(SystemScreen::Heroes);

} // namespace

SystemScreen screenOfCategory(int category) {
    if (category < kFirstCategory || category > kLastCategory)
        category = kLastCategory;
    return static_cast<SystemScreen>(static_cast<int>(SystemScreen::Heroes) + category);
}

// The inverse of screenOfCategory for the transfer screens only: KingdomInformation gives -1,
// which screenOfCategory would turn into GoldAndResources.
int categoryOf(SystemScreen screen) {
    return static_cast<int>(screen) - static_cast<int>(SystemScreen::Heroes);
}

SFSArray wireRows(const TransferRows& rows) {
    SFSArray wire;
    for (const int64_t id : rows.ids)
        wire.add(Long(id));
    for (const TransferAmount& row : rows.amounts)
        wire.add(SFSArray{Byte(row.type), Int(row.amount)});
    return wire;
}

TransferRows transferRowsOf(const SFSArray* list) {
    TransferRows rows;
    if (!list)
        return rows;
    for (const SFSDataWrapper& value : *list) {
        // The shape of an element decides its meaning: a nested array is an amount, a bare number
        // an id, and anything else is skipped.
        if (const Row amount = value.array())
            rows.amounts.push_back({amount.getInt(AmountCol::Type), amount.getInt(AmountCol::Amount)});
        else if (value.isNumber())
            rows.ids.push_back(value.toLong());
    }
    return rows;
}

Rename renameOf(SystemAction action, const SFSArray* rows) {
    const Row row(rows);
    // The city's row has its id in front, which moves name and jewels one column along.
    if (action == SystemAction::RenameCity)
        return {.cityId = row.getLong(CityRenameCol::City),
                .name = row.getUtfString(CityRenameCol::Name),
                .jewels = row.getInt(CityRenameCol::Jewels)};
    return {.name = row.getUtfString(KingdomRenameCol::Name), .jewels = row.getInt(KingdomRenameCol::Jewels)};
}
