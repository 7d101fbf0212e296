/*
 * Hands each slot row to expect() and changes none of them.
 */
#include "model/market/SaleSlotList.h"

#include "core/Assert.h"

void expectSlotRows(Rows slotRows) {
    for (Row row : slotRows)
        expect(row);
}
