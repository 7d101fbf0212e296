// The kingdom-information and transfer screens, and what can be asked of them.
#pragma once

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
