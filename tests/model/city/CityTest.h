// A kingdom with one selected city, a clock that stands still, and a scene that notes what it is told.
#pragma once

#include "core/GameTime.h"
#include "engine/Color.h"
#include "model/ModelListener.h"
#include "model/OM_Country.h"
#include "model/city/BuildingDisplay.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_CityHeader.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"

#include <gtest/gtest.h>

using Notes = std::vector<std::string>;

// Also stands in for the map object of every building.
class NotingScene final : public ModelListener, public BuildingDisplay {
public:
    // The listener is a single global one, so the scene signs on for its own lifetime. Without
    // signing off, later calls would go to a dead object.
    NotingScene() { setModelListener(this); }
    ~NotingScene() override { setModelListener(nullptr); }

    // Leaves the list empty, so each call yields only what came in since the last one.
    Notes take() { return std::exchange(notes_, {}); }

    bool hasGameScene() const override { return true; }
    // Animation calls on different buildings end up in one list with the listener's notes, in
    // order of arrival.
    BuildingDisplay* getBuildingDisplay(const OM_BuildingOfCity&) override { return this; }
    void addBuildingDisplay(OM_BuildingOfCity& building, OM_Country*) override { note("add", building.id); }
    void resetBuildingDisplay(OM_BuildingOfCity& building, OM_Country*) override { note("reset", building.id); }
    void deleteBuildingDisplay(OM_BuildingOfCity& building) override { note("delete", building.id); }
    void addGetResourceUI(OM_BuildingOfCity* building) override { note("balloon", building->id); }
    void removeGetResourceUI(int buildingId) override { note("no balloon", buildingId); }
    void refreshGetResourceUI_ForProductionBuilding(OM_BuildingOfCity* b) override { note("stock balloon", b->id); }
    void refreshGetResourceUI_ForTrainingBuilding(OM_BuildingOfCity* b) override { note("soldier balloon", b->id); }
    // Only the amount is noted, taken from the third cell of the reward; the building is not
    // looked at.
    void startGetResourceAnimation(OM_BuildingOfCity*, const SFSArray& reward) override {
        note("gain", reward.getInt(2));
    }
    void refreshQueueInfo(int, bool) override { notes_.emplace_back("queue"); }
    void refresh6thDungeonStatus(int dungeonType) override { note("dungeon", dungeonType); }

    // Selection and highlight calls leave no note, so they do not disturb a comparison of notes.
    void setSelectedSpriteColor(Color3B) override {}
    void setSelectedSpriteVisible(bool) override {}
    void setSelOpacity(int) override {}
    void runHighlightAction() override {}
    bool runHighlightActionForBuildingStatus() override { return true; }
    void stopHighlightAction() override {}
    bool animatingConstruct() override { return frame("construct"); }
    void stopConstructingAnimation() override {}
    bool animatingProducing() override { return frame("produce"); }
    void stopProducingAnimation() override { notes_.emplace_back("rest"); }
    void startTrainingAnimation() override { notes_.emplace_back("drill"); }
    void stopTrainingAnimation() override { notes_.emplace_back("dismiss"); }
    void startHelperAnimation() override {}
    bool animatingHelper() override { return frame("rainbow"); }
    void hideHelperMark() override {}

private:
    void note(const std::string& what, int number) { notes_.push_back(what + " " + std::to_string(number)); }
    // emplace_back returns the new string, which is not empty for the words used here, so the
    // caller gets true.
    bool frame(const char* what) { return !notes_.emplace_back(what).empty(); }

    Notes notes_;
};

class CityTest : public testing::Test {
protected:
    static constexpr int kCountryId = 500;
    static constexpr int kCityId = 70;

    // The members below exist before this body runs, so clock and listener are in place when the
    // kingdom is created. The new country replaces the one an earlier test left in the global. The
    // city is owned by the country's list; the fixture only points to it.
    CityTest() {
        g_Country = std::make_unique<OM_Country>();
        g_Country->id = kCountryId;
        city = &ensure(g_Country->cities).addNew();
        city->id = kCityId;
        g_Country->selectedCity = city;
    }

    // Returned by value, because the table that toRows() builds is gone when the statement ends.
    static SFSArray row(const Cells& cells) { return *toRows({cells}).getSFSArray(0); }
    // The server's text for so many seconds from now.
    Cell in(std::int64_t seconds) const { return getServerDateString(host.now + seconds).c_str(); }

    Cells building(int id, BuildingType type, int level) const {
        return {id, type, level, 10, 10, 12, 12, 0, 0, "", "", in(0), -1, ""};
    }
    // Differs from building() in the ninth cell, 1 instead of 0, and in its times: begun 100
    // seconds ago, ending in secondsLeft.
    Cells busyBuilding(int id, BuildingType type, int level, int secondsLeft) const {
        return {id, type, level, 10, 10, 12, 12, 0, 1, in(-100), in(secondsLeft), in(-300), -1, ""};
    }
    // Command 100; ATK 11, DEF 12, MAG 13, POL 14, SPD 15.
    static Cells hero(int id, int managedBuilding = -1) {
        // The level is 5. A managedBuilding of -1 leaves the hero without a post.
        return {id, 1, 7, "Aldric|the Bold", 5, 40, 2, managedBuilding, 100, 11, 12, 13, 14, 15, 3};
    }
    static Cells skill(int owner, HeroSkillType type, int value) { return {owner, 0, type, value, 0}; }
    static Cells soldierDesign(int type, SoldierKind kind, int supplyWeight, int command = 1) {
        return sparse({{SoldierCol::Type, type},
                       {SoldierCol::Kind, kind},
                       {SoldierCol::LDS, command},
                       {SoldierCol::SupplyWeight, supplyWeight}});
    }

    void setBuildings(std::initializer_list<Cells> rows) {
        city->setBuildingArrayOfCity(toRows(rows), g_Country.get(), true);
    }
    // Skill and troop rows name their hero in the first cell, so one list can serve several
    // heroes.
    void setHeroes(std::initializer_list<Cells> heroes, std::initializer_list<Cells> skills = {},
                   std::initializer_list<Cells> troops = {}) {
        city->setHeroArrayOfCity(toRows(heroes), toRows(skills), toRows(troops), HeroRowForm::Plain, true);
    }

    // The order matters: the scene is destroyed before the host, so it signs off while the host
    // still stands.
    FakeHost host;
    NotingScene scene;
    OM_City* city = nullptr;
};
