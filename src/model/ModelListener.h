// What the player state has to tell, or ask of, the scene. The scene implements it; the model never includes the scene.
#pragma once

#include <string_view>

class SFSArray;
enum class MsgFlags : int;

class BuildingDisplay;
class OM_BuildingOfCity;
class OM_Country;
class SFSArray;

// Operations carry the names of the scene's own. Each does nothing by default, as when no scene is running.
class ModelListener {
public:
    virtual ~ModelListener() = default;

    // Whether the in-game scene exists, for the rules that go another way without it.
    virtual bool hasGameScene() const { return false; }

    // Country
    virtual void makeCityListView() {}
    virtual void requestCompInfo() {} // and start the competition screens afresh
    virtual void refreshBuffItemMark() {}
    virtual void refreshRecruitHeroForBuyHero() {}
    virtual void showMarketOpenTimer() {}

    // Quests
    virtual void sendQuestAchievement(const SFSArray* /*dailyRows*/, const SFSArray* /*missionRows*/) {}
    virtual void reportAchievementWithID(std::string_view /*achievementId*/, int /*percentage*/) {}
    virtual void refreshNewQuestBadge() {}
    virtual void endQuestGuide() {}
    virtual void initQuestGuideTimer() {}
    virtual void showQuickQuestGuide() {}

    // Account. These reach the current scene, also before the game has been entered.
    virtual void sendMessage(std::string_view /*command*/, const SFSArray& /*params*/, MsgFlags) {}
    virtual bool isGameClientConnected() const { return false; }
    virtual void showEventWithIndex(int /*index*/, bool /*noCityCheck*/) {}
    virtual void resetEventButton() {}
    virtual void checkNewCityStatus() {} // from its first step, with the events, ending in the rating prompt
    virtual void showSpecialOfferNode(int /*index*/) {}
    virtual void showSpecialOfferList() {}
    virtual void resetSpecialOfferBtn() {}
    virtual void initWorldChatLangType() {}
    virtual void sendDebugCall(std::string_view /*page*/) {}

    // Map objects of buildings. The first gives the record's OM_Building, or null.
    virtual BuildingDisplay* getBuildingDisplay(const OM_BuildingOfCity& /*building*/) { return nullptr; }
    // Makes an OM_Building for the record, adds it to g_BuildingHeader and binds it with setBuildingForDisplay.
    virtual void addBuildingDisplay(OM_BuildingOfCity& /*building*/, OM_Country* /*country*/) {}
    // These two do nothing for a record without a map object.
    virtual void resetBuildingDisplay(OM_BuildingOfCity& /*building*/, OM_Country* /*country*/) {}
    virtual void deleteBuildingDisplay(OM_BuildingOfCity& /*building*/) {}
    virtual void refreshBuildings() {}

    // Balloons over buildings
    virtual void addGetResourceUI(OM_BuildingOfCity* /*building*/) {}
    virtual void removeGetResourceUI(int /*buildingId*/) {}
    virtual void refreshGetResourceUI_ForProductionBuilding(OM_BuildingOfCity* /*building*/) {}
    virtual void refreshGetResourceUI_ForTrainingBuilding(OM_BuildingOfCity* /*building*/) {}
    virtual void refreshGetResourceUI_ForTimeDungeon(OM_BuildingOfCity* /*building*/) {}
    virtual void refreshGetResourceUI_ForResearchCenter(OM_BuildingOfCity* /*building*/) {}
    // The reward is a row of kind, id and quantity.
    virtual void startGetResourceAnimation(OM_BuildingOfCity* /*building*/, const SFSArray& /*reward*/) {}
    virtual void refreshQueueInfo(int /*page*/, bool /*force*/) {}

    // Heroes and dungeons
    virtual void refreshRecruitHero(int /*index*/) {}
    virtual void requestC6Regen(int /*dungeonType*/) {}
    virtual void refresh6thDungeonStatus(int /*dungeonType*/) {}
    // New reports came: the city's heroes and soldiers are asked for again, as a battle on the city left them.
    virtual void requestArmyAfterNewReports() {}
};

// Never null: a silent listener stands in while none is set.
ModelListener& modelListener();

// The listener is not owned; null restores the silent one.
void setModelListener(ModelListener* listener);
