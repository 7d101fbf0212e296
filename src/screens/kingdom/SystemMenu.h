// The kingdom-information and transfer screens, and what can be asked of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SFSArray;

enum class SystemScreen {
    LastUsed = -1,
    KingdomInformation = 0,
    Heroes = 1,
    Equipment = 2,
    HumanSoldiers = 3,
    MonsterSoldiers = 4,
    GoldAndResources = 5,
};

// The transfer screens in the order of their drop-down, from category 0 (heroes) to 4 (gold and resources); a stored
// category that names none of them is taken for the last.
SystemScreen screenOfCategory(int category);
int categoryOf(SystemScreen screen);

enum class SystemAction {
    Show = 1,
    Open = 2,
    SourceChanged = 3,
    DestinationChanged = 4,
    Transfer = 5,
    RenameKingdom = 6,
    RenameCity = 7,
};

// Where a transfer screen was opened from, which is where Back leads.
enum class TransferOrigin { None = 0, KingdomInformation = 1, Heroes = 2, Equipment = 3, Troops = 4, Hud = 5 };

// So many of one soldier type or one resource.
struct TransferAmount {
    int type = 0;
    int amount = 0;
};

// What one transfer moves: heroes or equipment pieces by their ids, or amounts of soldiers or resources.
struct TransferRows {
    std::vector<std::int64_t> ids;
    std::vector<TransferAmount> amounts;

    bool empty() const { return ids.empty() && amounts.empty(); }
};

// The rows as they go on the wire: a long for each hero or piece, a [byte type, int amount] for each amount.
SFSArray wireRows(const TransferRows& rows);
// And back, from the list that the game's callers hand on; no list gives no rows.
TransferRows transferRowsOf(const SFSArray* list);

// A new name for the kingdom, or for one of its cities, and the jewels that the change costs.
struct Rename {
    std::int64_t cityId = -1; // none for the kingdom
    std::string name;
    int jewels = 0;
};

// The rows of a rename as they go on the wire: [name, jewels] for the kingdom, [city id, name, jewels] for a city.
Rename renameOf(SystemAction action, const SFSArray* rows);
