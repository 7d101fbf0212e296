// The base layer's names for the requests for kingdoms to attack, which TargetDoor.h asks for.
#include "scene/OrrimundLayer.h"

#include "screens/targets/TargetDoor.h"

void OrrimundLayer::initPvpTargetListConfig(int warMedalClass) {
    startTargetWindow(warMedalClass);
}

int OrrimundLayer::requestKingdomListForBattle(MsgFlags flags) {
    return askKingdomList(flags);
}

int OrrimundLayer::requestKingdomListForBattleWithWarMedalClass(MsgFlags flags) {
    return askKingdomListByMedals(flags);
}

void OrrimundLayer::requestKingdomForBattle(const std::string& name, MsgFlags flags) {
    askKingdomNamed(name, flags);
}

void OrrimundLayer::requestKingdomForBattleWithID(int64_t countryId, MsgFlags flags) {
    askKingdom(countryId, flags);
}

int OrrimundLayer::requestKingdomForBattleWithIDForNewTutorial(int64_t countryId, MsgFlags flags) {
    return askKingdomForTutorial(countryId, flags);
}

void OrrimundLayer::requestKingdomForRevenge(int64_t countryId, int64_t cityId, int firstValue, int secondValue,
                                             MsgFlags flags) {
    askRevengeTarget(countryId, cityId, firstValue, secondValue, flags);
}
