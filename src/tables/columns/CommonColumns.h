// The shapes of row that many tables share.
#pragma once

// An id and its one value: versions, settings, server strings.
struct PairCol {
    enum : int { Id = 0, Value = 1 };
};

// A value that holds from Low to High, both included.
struct BandCol {
    enum : int { Low = 0, High = 1, Value = 2 };
};

// A level's price, in the order that both the building and the research levels keep: gold, iron to crystal (a level
// never costs food), then an item and how many of it.
template <int GoldColumn>
struct LevelPriceCol {
    enum : int { Gold = GoldColumn, Iron, Wood, Stone, Steel, Essence, Crystal, Item, ItemCount };
};

// The usual columns of the text tables.
struct TextCol {
    enum : int { Id = 0, Name = 1, Description = 2, Detail = 3 };
};

struct SkillTextCol {
    enum : int { Type = 0, Short = 1, BattleLog = 2, Detail = 3 };
};

struct ResearchTextCol {
    enum : int { Id = 0, Name = 1, EffectFormat = 2, CompletionFormat = 3, Description = 4 };
};

struct AbilityTextCol {
    enum : int { Type = 0, Index = 1, Text = 2 };
};
