// What the alliance commands have in common.
#pragma once

#include "core/Texts.h"
#include "messages/Notices.h"
#include "messages/Request.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"

inline constexpr ErrorText kNotAManager{42};
inline constexpr ErrorText kNotTheLeader{43};
inline constexpr ErrorText kNotAMember{44};
inline constexpr ErrorText kAlreadyInAlliance{38};
inline constexpr ErrorText kAllianceFull{39};
inline constexpr ErrorText kNoSuchAlliance{63};

inline void clearAlliance() {
    g_Country->setAllianceInfo(-1, "", 0, false, false);
}

// The screen that the player is on no longer applies, so the alert leads back to the city.
inline void showAlertThenHome(ErrorText text) {
    showAlertThen(getErrorMsg(text.number), &selectorHome_FromAlert);
}

// The same for an error of the request's table.
constexpr ErrorCase LeadsHome(ErrorCase error) {
    return AlertThen(error, &selectorHome_FromAlert);
}
