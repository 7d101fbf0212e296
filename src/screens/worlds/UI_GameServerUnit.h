// One zone in the list of worlds: its name, how busy it is, and the button that enters it.
#pragma once

#include "screens/shared/popups/ListDialog.h"

class OM_ZoneInfo;

class UI_GameServerUnit final : public ListDialogRow {
public:
    static UI_GameServerUnit* allocUI_GameServerUnit(bool lowest, const OM_ZoneInfo& zone);

private:
    void initUI_GameServerUnit(bool lowest, const OM_ZoneInfo& zone);
    static Node* makeDescription(const OM_ZoneInfo& zone);
    void selectorEnter(Node* sender);
};
