// Timed contests, each with a personal and an alliance part, and the player's standing in the current one.
#pragma once

#include "model/OM_LinkedList.h"

#include <array>

class OM_Alliance;

inline constexpr int kPersonalCompetition = 0;
inline constexpr int kAllianceCompetition = 1;
inline constexpr int kCompetitionPartCount = 2;

class OM_Competition final : public OM_LinkedNode {
public:
    enum class Col { Id, DisplayStart, DisplayEnd, Start, End, FirstPart };

    struct Part {
        bool enabled = false;
        int targetType = 0; // 1 to 5
        int goal = 0;
        int textId = -1;
        int ratioRewardId = -1;
        int bonusRewardId = -1;

        int effectiveTargetType() const { return enabled ? targetType : -1; }
    };

    static int keyOf(Row row) { return row.getInt(Col::Id); }
    int key() const { return id; }

    void setData(Row row);
    // A part that is switched off for an index out of range.
    const Part& part(int index) const;

    bool isNext() const;
    bool isCurrent() const;
    bool isCompetitionOn() const;

    int id = 0;
    std::int64_t displayStart = 0;
    std::int64_t displayEnd = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::array<Part, kCompetitionPartCount> parts{};
};

class OM_CompetitionHeader final : public OM_LinkedList<OM_Competition> {
public:
    void setData(Rows rows, bool clear);
    void reset() { freeList(); }

    OM_Competition* getCompetitionWithID(int id) const { return find(id); }
    OM_Competition* getNextCompetition() const;
    OM_Competition* getCurrentCompetition() const;

    bool isCompetitionDisplayStarted() const { return getCurrentCompetition() || getNextCompetition(); }
    bool isCompetitionDisplayEnded() const { return !isCompetitionDisplayStarted(); }
    bool isNextCompetitionOnly() const { return !getCurrentCompetition() && getNextCompetition(); }
    bool isCompetitionActive(int part) const;
    bool isCompetitionOn() const;
};

// A dungeon that drops a competition's target, less of it as its stock runs down.
class OM_CompetitionDungeon final : public OM_LinkedNode {
public:
    enum class Col { Id, Kind, Total, Value3, ReductionStep, MaxReduction, Value6, Remaining, Time };
    enum class Kind { None = 0, Personal = 1, Alliance = 2, Both = 3 };

    static int keyOf(Row row) { return row.getInt(Col::Id); }
    int key() const { return id; }

    void setData(Row row);
    // -1 when the part that this dungeon serves is not being played.
    int getTargetType(const OM_Competition* competition) const;
    int adjustCount(int count) const;

    int id = -1;
    Kind kind = Kind::None;
    int total = 0;
    int remaining = 0;
    int reductionStep = 0; // per cent, for every tenth of the stock that is gone
    int maxReduction = 0;
    int value3 = 0;
    int value6 = 0;
    std::int64_t time = 0;
};

class OM_CompetitionDungeonHeader final : public OM_LinkedList<OM_CompetitionDungeon> {
public:
    void setData(Rows rows, bool clear);
    OM_CompetitionDungeon* getCompetitionDungeon(int id) const { return find(id); }
};

extern std::unique_ptr<OM_CompetitionHeader> g_pCompetitionHeader;
extern std::unique_ptr<OM_CompetitionDungeonHeader> g_pCompetitionDungeonHeader;
extern std::array<int, kCompetitionPartCount> g_nCompetitionProgress; // may be negative
extern std::array<bool, kCompetitionPartCount> g_bCompetitionClaimed;
extern int g_nCompetitionProgressForLimit;
// A slot is empty when it is null or its alliance id is -1.
extern std::array<std::unique_ptr<OM_Alliance>, 2> g_pEnemyAlliance;

// Null also while there is no list.
OM_Competition* currentCompetition();

void initCompetition();
void setCompetition(Rows rows);
void clearCompetition(); // and the enemy alliances
void setCompetitionDungeon(Rows rows);
void clearCompetitionDungeon();
// Asks for the competitions again when the row belongs to another than the current one.
void setCompetitionProgress(Row row);
void setCompetitionProgressForLimit(Rows memberRows);
void setEnemyAllianceInfo(Rows rows);
