// What an item is being used for, and how it is paid.
#pragma once

enum class UseItemType {
    Plain = 0,
    Buff = 1,
    Speedup = 2,
    Intensify = 3,
    Identify = 4,
    Resources = 5,
    Bless = 6,
    ExtendRental = 7,
    HeroSynthesis = 8,
    UnlockManagerSlot = 9,
};

// The job that a speed-up shortens. When a training slot is activated, the building type travels in its place.
enum class SpeedupKind { None = -1, Building = 0, Training = 1, Research = 3, SixthLandDungeon = 4 };

enum class PayKind { Owned = 0, Buy = 1, BuyDiscounted = 2, BuyMissing = 3 };
