// The columns of the tables about items, buffs, offers and rewards.
#pragma once

struct ItemCol {
    enum : int {
        Id = 0,
        Seconds = 1,
        Group = 2,
        BuffType = 3, // for buff items; otherwise a value of the group
        ShopType = 4,
        Order = 5,
        Price = 6, // in jewels; not on sale unless positive
        Picture = 7,
        SalePrice = 8,
        MinUserGrade = 9,
        CountPerUse = 10,
    };
};

struct ItemSlotCol {
    enum : int { Item = 0, ExpandJewels = 2, ExpandSlots = 3, MaxSlots = 4 };
};

struct ItemToOneCol {
    enum : int { Item = 0, RewardKind = 3, RewardId = 4, Amount = 6 };
};

struct ItemToManyCol {
    enum : int { Item = 0, RewardKind = 1, RewardId = 2, Amount = 3 };
};

struct BuffCol {
    enum : int { Type = 0, Value = 1, ExtendJewels = 2, Order = 3, Kind = 4, ExtendSeconds = 5, Extendable = 6 };
};

struct TrapItemCol {
    enum : int { Item = 0, Grade = 1, Chance = 2, Amount = 3, StatCount = 4 };
};

struct SpecialOfferCol {
    enum : int {
        Quest = 0,
        Item1 = 1, // to column 5; -1 is an empty slot
        Minutes = 6,
    };
};

struct RewardSelectionCol {
    enum : int { Group = 0, Day = 1, RewardKind = 2, RewardId = 3, Amount = 4, RollLow = 5, RollHigh = 6 };
};

struct UserGradePointCol {
    enum : int { Grade = 0, PremiumPoints = 1 };
};
