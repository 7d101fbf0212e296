// The options page's switches for report mails and notifications.
#pragma once

#include "wire/Row.h"

class UI_OptionUnitNotifications {
public:
    // The server's copy of the switches, which comes with the sign-in, holds for this run and is not saved.
    static void setOptionForServer(Row options);
};
