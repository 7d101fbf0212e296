// The names of the pictures of buildings, resources, items, soldiers and heroes. Missing tables give a default picture.
#pragma once

#include "tables/Catalogues.h"

#include <string>

class OM_Country;

// Whether the building looks the same in every kind of country.
bool isBuildingCommonImage(IdOf<BuildingType> type);
// The picture set to use.
int getBuildingCountryType(IdOf<BuildingType> type, const OM_Country* country);
int getBuildingResourceLevel(IdOf<BuildingType> type, int level);

enum class BuildingPicture { Map, Selected, Icon };
std::string getBuildingResourceName(IdOf<BuildingType> type, int level, int countryType, BuildingPicture picture);

// Empty for an unknown resource.
std::string getResourceSpriteFrameName(IdOf<Resource> resource);
std::string getCountryTypeIconResourceName(int countryType);
std::string getItemIconSpriteFrameNameWithItemID(IdOf<ItemId> item);

std::string getHeroGradeMarkResourceName(int grade);
std::string getHeroFaceFileName(int picture);
std::string getHeroPortraitFileName(int picture);

// soldierClass, when given, receives the class that goes with the picture.
std::string getSoldierIconResourceNameWithSoldierType(IdOf<SoldierType> type, int* soldierClass = nullptr);
std::string getSoldierPortraitFileNameWithSoldierType(IdOf<SoldierType> type, int* soldierClass = nullptr);
