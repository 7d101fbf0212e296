// The columns of the tables about quests, tutorials, achievements, sharing and flags.
#pragma once

// Four rewards of three columns each (kind, id, amount) begin at Reward0.
struct MissionQuestCol {
    enum : int {
        Id = 0,
        GuideOrder = 1,
        ScreenMode = 2,
        MissionType = 3,
        Target = 4,
        Goal = 5,
        ProgressMode = 6,
        Reward0 = 8,
        GuideNumber = 20,
    };
};

// Four rewards of three columns each (kind, id, amount) begin at Reward0.
struct DailyQuestCol {
    enum : int { Id = 0, Goal = 1, ProgressMode = 2, Reward0 = 4 };
};

struct TutorialTriggerCol {
    enum : int { Tutorial = 0, Quest = 1, UntilQuest = 2 };
};

struct FTETutorialCol {
    enum : int { LogId = 0, Tutorial = 1, Step = 2 };
};

struct AchievementCol {
    enum : int { Platform = 0, MissionType = 1, Id = 2 };
};

struct FacebookShareCol {
    enum : int { Id = 0, RewardKind = 1, RewardId = 2, Amount = 3, Mission = 4, Address = 5 };
};

struct FriendRewardCol {
    enum : int { Friends = 0, Jewels = 1 };
};

struct FlagCol {
    enum : int { Picture = 0, Order = 1, Offered = 2 };
};
