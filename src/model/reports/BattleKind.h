// The kinds of battle, and the pages of the battle popup that offer them.
#pragma once

enum class BattleKind { None = -1, Dungeon = 1, Scout = 2, City = 3, NewLand = 4, C6Dungeon = 5 };
enum class BattleTargetType { Kingdom = 0, Dungeon = 1, NewLand = 2, C6Dungeon = 5 };
