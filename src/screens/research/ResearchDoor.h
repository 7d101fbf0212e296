// The research centre's door to the game: what its lists, its units and the academy's synthesis ask. A request
// sends its command and shows nothing; a popup or a balloon is shown without a request. The screens reach the game
// through here, not through the scene.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"

#include <string>

class OM_BuildingOfCity;
class OM_RemainTimeInfo;
class RowList;
class SFSArray;

// --- Requests ---

// Ends the research that the centre has finished, or that the player pays to finish.
void completeResearch(OM_BuildingOfCity* building, int researchId, MsgFlags flags = MsgFlags::Busy);

// --- Screens ---

// The offer to buy what a research lacks; its purchase sends the start with the body given.
void offerMissingForResearch(const SFSArray& body);
// The speed-up items for a running research.
void showResearchSpeedups(const std::string& title, const RowList& items, const OM_RemainTimeInfo* time,
                          OM_BuildingOfCity* building, int researchId);
// The centre's balloon over the city, once its research has ended.
void refreshGetResourceUI_ForResearchCenter(OM_BuildingOfCity* building);
MenuHandler itemHelp();

// --- What the buildings' popups and the city's answers ask of the research centre ---

void showFullPopupResearchCenter(OM_BuildingOfCity* building);
// The confirmation that turns so much of the academy's uncollected produce into another special resource.
void showConfirmAcademySynthesis(int uncollected);
void refreshResearchList();
