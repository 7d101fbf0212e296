// The base layer's part of the heroes' road: the synthesis, whose cover over the hall waits on the request's switch.
#include "model/OM_Country.h"
#include "scene/OrrimundLayer.h"
#include "screens/heroes/HeroDoor.h"

void OrrimundLayer::requestHeroSynthesis(int64_t keptHeroId, int64_t materialHeroId, int64_t skill1HeroId,
                                         uint8_t skill1Index, int64_t skill2HeroId, uint8_t skill2Index,
                                         int64_t skill3HeroId, uint8_t skill3Index, int imageId, int itemId,
                                         int itemCount, int jewels) {
    if (!currentCity())
        return;
    const int switchId = g_Country->getEmptyMsgSwitch();
    hideUseItem();
    showAnimationHeroSynthesis(switchId);
    sendHeroSynthesis(switchId, keptHeroId, materialHeroId, skill1HeroId, skill1Index, skill2HeroId, skill2Index,
                      skill3HeroId, skill3Index, imageId, itemId, itemCount, jewels);
}
