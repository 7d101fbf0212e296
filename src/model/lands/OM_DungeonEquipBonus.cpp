/*
 * Loads the bonuses won in dungeons, sorts them after each load and words their time for display.
 */
#include "model/lands/OM_DungeonEquipBonus.h"

#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Texts.h"

void OM_DungeonEquipBonus::setData(Row row) {
    if (!row)
        return;
    bonusType = row.getUnsignedByte(Col::BonusType);
    equipmentType = row.getShort(Col::EquipmentType);
    value = row.getInt(Col::Value);
    // Kept as seconds because compareNode orders by this number.
    actionTime = convert2TimeSec(row.getUtfString(Col::ActionTime));
}

std::string OM_DungeonEquipBonus::getActionTimeString() const {
    return formatText(getStringForIPhone("tStringFormat_MailReceivedDate"), getRemainDateString(actionTime, true));
}

void OM_DungeonEquipBonusHeader::setData(Rows rows) {
    replaceAll(rows);
    // Must follow replaceAll, as the new rows may come in another order.
    sort();
}
