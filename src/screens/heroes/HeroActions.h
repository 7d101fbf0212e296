// What the player is about to do with a hero; chooses the words of a refusal.
#pragma once

enum class ManagerAction { Change = 0, Dismiss = 1, Fire = 2, Dispatch = 3, ChangePrevious = 4, Sell = 5 };

enum class TimeDungeonAction { Appoint = 0, Fire = 1, Dispatch = 2, Transfer = 3, Sell = 4 };
