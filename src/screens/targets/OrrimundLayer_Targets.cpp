// The base layer's names for the requests for kingdoms to attack, which TargetDoor.h asks for.
#include "scene/OrrimundLayer.h"

#include "screens/targets/TargetDoor.h"

// Here and below the "::" is needed: without it each method would call itself instead of the
// function in TargetDoor.h.
void OrrimundLayer::initPvpTargetListConfig(int warMedalClass) {
    ::initPvpTargetListConfig(warMedalClass);
}

// The result is the message switch, handed back unchanged for the caller to wait on.
int OrrimundLayer::requestKingdomListForBattle(MsgFlags flags) {
    return ::requestKingdomListForBattle(flags);
}

int OrrimundLayer::requestKingdomListForBattleWithWarMedalClass(MsgFlags flags) {
    return ::requestKingdomListForBattleWithWarMedalClass(flags);
}

void OrrimundLayer::requestKingdomForBattle(const std::string& name, MsgFlags flags) {
    ::requestKingdomForBattle(name, flags);
}

void OrrimundLayer::requestKingdomForBattleWithID(int64_t countryId, MsgFlags flags) {
    ::requestKingdomForBattleWithID(countryId, flags);
}

int OrrimundLayer::requestKingdomForBattleWithIDForNewTutorial(int64_t countryId, MsgFlags flags) {
    return ::requestKingdomForBattleWithIDForNewTutorial(countryId, flags);
}

// The arguments are passed by position: TargetDoor.h calls the second mailId and the next two
// folder and medalsLost, so callers must fill them in that sense.
void OrrimundLayer::requestKingdomForRevenge(int64_t countryId, int64_t cityId, int firstValue, int secondValue,
                                             MsgFlags flags) {
    ::requestKingdomForRevenge(countryId, cityId, firstValue, secondValue, flags);
}
