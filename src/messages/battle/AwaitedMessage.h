// The base of the requests that an animation waits for. Their errors are not shown here: they are left in the
// transient slots, where the animation finds them once the request's switch is finished.
#pragma once

#include "core/Slots.h"
#include "messages/SFSMsg.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"

// Which request failed, as TSlot::BattleAnswerKind holds it. The requests of player battles leave the slot alone.
enum class BattleAnswerKind { PlayerCity = -1, DungeonEnter = 0, DungeonNext = 1, NewLand = 2, SixthLand = 3 };

class AwaitedMessage : public SFSMsgArray {
public:
    static void beforeAnswer(const Answer&) { setTSlotValue(TSlot::BattleResultCode, 0); }

    static bool handleError(int code, const Answer&) {
        setTSlotValue(TSlot::BattleResultCode, code);
        return true;
    }

protected:
    // A result that no answer skeleton knows ends the wait as this error.
    static constexpr int kUnknownResult = 255;

    static bool isKnownResult(ResultCode result) {
        switch (result) {
        case ResultCode::Success:
        case ResultCode::Error:
        case ResultCode::StaleTables:
        case ResultCode::StaleTexts:
        case ResultCode::StaleTablesAndTexts:
        case ResultCode::OutdatedApp:
        case ResultCode::InvalidTables: return true;
        default: return false;
        }
    }

    // The answer to a hero's battle starts with these.
    enum ArmyBody { Hero, Troops, Soldiers, AfterArmy };

    static bool leaveError(int code, BattleAnswerKind kind) {
        setTSlotValue(TSlot::BattleResultCode, code);
        setTSlotValue(TSlot::BattleAnswerKind, kind);
        return true;
    }

    // False, with nothing changed, when the echoed "hero" is none.
    static bool applyArmy(const Answer& answer) {
        const std::int64_t hero = answer.echoLong("hero");
        if (hero == -1)
            return false;
        currentCity()->setHeroOfCity(hero, answer.row(Hero), {}, answer.rows(Troops), false, true, HeroRowForm::Plain);
        currentCity()->setSoldierArrayOfCity(answer.rows(Soldiers));
        return true;
    }
};
