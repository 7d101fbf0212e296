// The login panel on which a new kingdom chooses its people.
#pragma once

#include "screens/login/UI_LoginBase.h"

class UI_LoginSelectCountryType : public UI_LoginBase {
public:
    static UI_LoginSelectCountryType* allocUI_LoginSelectCountryType();
};
