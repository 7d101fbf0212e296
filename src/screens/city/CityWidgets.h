// The classes of the city's panels and menus on the HUD, for the city's sections of UILayer that make, show and
// refresh them.
#pragma once

#include "screens/city/menus/UI_Menu_MyCity.h"
#include "screens/city/menus/UI_Menu_VisitGuild.h"
#include "screens/city/menus/UI_Redesign.h"
#include "screens/city/panels/UI_BuffIconPannel.h"
#include "screens/city/panels/UI_CityQueueInfo.h"
#include "screens/city/panels/UI_CityQueueTabVertical.h"
#include "screens/city/panels/UI_CountryPannel.h"
#include "screens/city/panels/UI_GameCenterBtnPannel.h"
#include "screens/city/panels/UI_Help_N_Gift_Count.h"
#include "screens/city/panels/UI_RankPannel.h"
#include "screens/city/resources/UI_CityResourceInfo.h"

// How far the country panel and its neighbours hang below the top edge, to clear the resource bar.
inline constexpr float kPanelsBelowTop = 38;
