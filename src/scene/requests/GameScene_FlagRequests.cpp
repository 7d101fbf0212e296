// Requests about the flags of kingdoms and alliances.
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "tables/TamperCheck.h"

// The chain stops at the first step that fails: nothing is sent unless verifyBaseTables() passes,
// and jewels are logged only after sendForAlliance() returns true. A change for 0 jewels is still
// sent but not logged.
void GameScene::requestChangeGuildFlag(int firstPart, int secondPart, int jewels) {
    if (verifyBaseTables() &&
        sendForAlliance("guild.admin.flag", MsgFlags::Busy, {Int(firstPart), Int(secondPart), Int(jewels)}) &&
        jewels > 0)
        logJewelUse("guild.admin.flag", jewels);
}

void GameScene::requestChangeCountryFlag(int flag, int jewels) {
    if (verifyBaseTables() && sendForCountry("country.flag", MsgFlags::Busy, {Int(flag), Int(jewels)}) && jewels > 0)
        logJewelUse("country.flag", jewels);
}
