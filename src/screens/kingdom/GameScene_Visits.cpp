// The question whether to visit another kingdom, and the visit that its yes starts.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/GameScene.h"

namespace {

constexpr int kVisitFromConfirmation = 1;

} // namespace

void GameScene::showConfirmVisitOtherCountry(int64_t countryId, const std::string& name) {
    setTSlot64Value(TSlot64::CountryToVisit, countryId);
    showQuestion(formatText(getStringForIPhone("tConfirmMsg_GotoVisitOtherCountry"), name),
                 {this, &GameScene::gotoOtherCountry});
}

void GameScene::gotoOtherCountry() {
    hideAlert();
    visitOtherCountry(getTSlot64Value(TSlot64::CountryToVisit), -1, kVisitFromConfirmation);
}
