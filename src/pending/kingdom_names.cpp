// The dialogs that rename the kingdom and its cities.
#include "core/NotBuiltYet.h"
#include "screens/kingdom/UI_KingdomInformation.h"
#include "screens/kingdom/UI_KingdomInformationCityUnit.h"

void UI_KingdomInformation::selectorChangeKingdomName() {
    screenNotBuiltYet();
}

void UI_KingdomInformationCityUnit::selectorChangeCityName() {
    screenNotBuiltYet();
}
