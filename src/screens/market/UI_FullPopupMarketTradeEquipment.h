// The equipment that other kingdoms offer on the market.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupMarketTradeEquipment : public UI_FullPopup {};
