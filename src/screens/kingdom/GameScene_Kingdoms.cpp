// The scene's part of the road of other kingdoms' information and of the flags: the HUD's popups, the flag requests,
// which stand for KingdomDoor.h, the question whether to visit another kingdom, and the visits' requests.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/KingdomDoor.h"

// The leading :: is essential. Without it the name would find this very method, which takes the
// same arguments, and the call would repeat itself without end.
void GameScene::requestChangeGuildFlag(int firstPart, int secondPart, int jewels) {
    ::requestChangeGuildFlag(firstPart, secondPart, jewels);
}

// Needs the leading :: for the same reason as requestChangeGuildFlag.
void GameScene::requestChangeCountryFlag(int flag, int jewels) {
    ::requestChangeCountryFlag(flag, jewels);
}

void GameScene::showFullPopupKingdomInformationGeneral(int mode) {
    callIf(hud_, &UILayer::showFullPopupKingdomInformationGeneral, mode);
}

void GameScene::hideFullPopupKingdomInformationGeneral() {
    callIf(hud_, &UILayer::hideFullPopupKingdomInformationGeneral);
}

void GameScene::showFullPopupSelectFlag(int mode) {
    callIf(hud_, &UILayer::showFullPopupSelectFlag, mode);
}

// --- Visits ---

namespace {

// Goes along as the mode of the visit and ends up as the third value of the "country.visit"
// message.
constexpr int kVisitFromConfirmation = 1;

} // namespace

void GameScene::showConfirmVisitOtherCountry(int64_t countryId, const std::string& name) {
    // The answer's handler takes no arguments, so the kingdom waits in this slot until
    // gotoOtherCountry reads it. There is one slot for all such questions: a second one replaces
    // the target of the first.
    setTSlot64Value(TSlot64::CountryToVisit, countryId);
    showQuestion(formatText(getStringForIPhone("tConfirmMsg_GotoVisitOtherCountry"), name),
                 {this, &GameScene::gotoOtherCountry});
}

void GameScene::gotoOtherCountry() {
    hideAlert();
    // The question names a kingdom but no city, so -1 travels as the city id and is also what
    // VisitTarget receives.
    visitOtherCountry(getTSlot64Value(TSlot64::CountryToVisit), -1, kVisitFromConfirmation);
}

void OrrimundLayer::visitOtherCountry(int64_t countryId, int64_t cityId, int mode) {
    if (!g_Country)
        return;
    // The slots for the return are filled from the current kingdom and city before the request
    // leaves. Without a current city nothing is sent.
    setTSlot64Value(TSlot64::ReturnCountry, g_Country->id);
    if (const OM_City* city = currentCity()) {
        setTSlot64Value(TSlot64::ReturnCity, city->id);
        if (g_GameScene)
            requestVisitOtherCountry(countryId, cityId, mode);
    }
}

void OrrimundLayer::requestVisitOtherCountry(int64_t countryId, int64_t cityId, int mode) {
    // Written before the message goes out, so the target is in place whenever the answer arrives.
    // requestVisitCityInfo writes the same slot, and the later of the two requests decides its
    // value.
    setTSlot64Value(TSlot64::VisitTarget, cityId);
    sendForCountry("country.visit", MsgFlags::Busy, {Long(countryId), Long(cityId), Int(mode)});
}

void OrrimundLayer::requestVisitCityInfo(int64_t countryId, int64_t cityId) {
    setTSlot64Value(TSlot64::VisitTarget, cityId);
    send("city.info.brief", MsgFlags::Busy, {Long(countryId), Long(cityId)});
}
