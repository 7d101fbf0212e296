#include "screens/kingdom/SystemMenu.h"

#include "wire/Row.h"

namespace {

enum class AmountCol { Type, Amount };
enum class KingdomRenameCol { Name, Jewels };
enum class CityRenameCol { City, Name, Jewels };

} // namespace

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
        if (const Row amount = value.array())
            rows.amounts.push_back({amount.getInt(AmountCol::Type), amount.getInt(AmountCol::Amount)});
        else if (value.isNumber())
            rows.ids.push_back(value.toLong());
    }
    return rows;
}

Rename renameOf(SystemAction action, const SFSArray* rows) {
    const Row row(rows);
    if (action == SystemAction::RenameCity)
        return {.cityId = row.getLong(CityRenameCol::City),
                .name = row.getUtfString(CityRenameCol::Name),
                .jewels = row.getInt(CityRenameCol::Jewels)};
    return {.name = row.getUtfString(KingdomRenameCol::Name), .jewels = row.getInt(KingdomRenameCol::Jewels)};
}
