// The layouts in which the servers send a city and what is in it. The command decides which one its rows have.
#pragma once

enum class CityRowForm {
    Brief = 1,
    Target = 2,   // a visited or attacked city
    Overview = 3, // Brief with the counts of the kingdom screen
    NewLand = 4,
    General = 5, // Brief with the scouts
    Listed = 21, // a city in a list of kingdoms or alliance members
};

enum class ResourceRowForm { OwnCity = 1, SeveralCities = 2 };
enum class SoldierRowForm { OwnCity = 1, Transfer = 2 };
enum class HeroRowForm { Plain = 1, Transfer = 2, Full = 3, Synthesis = 4 };
enum class RecruitRowForm { City = 1, Premium = 2 };
enum class EquipmentRowForm { Plain = 1, Transfer = 2, Blessed = 3, Full = 4 };

// Which of a city's buildings of one type is meant.
enum class BuildingPick { First = 0, HighestLevel = 1, ExactLevel = 2, AtLeastLevel = 3 };
