// The kingdom-information and transfer screens, and what can be asked of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class SystemScreen {
    LastUsed = -1,
    KingdomInformation = 0,
    Heroes = 1,
    Equipment = 2,
    HumanSoldiers = 3,
    MonsterSoldiers = 4,
    GoldAndResources = 5,
};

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

// A new name for the kingdom, or for one of its cities, and the jewels that the change costs.
struct Rename {
    std::int64_t cityId = -1; // none for the kingdom
    std::string name;
    int jewels = 0;
};
