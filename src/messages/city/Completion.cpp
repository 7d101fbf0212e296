#include "messages/city/Completion.h"

#include "core/Assert.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "messages/Progress.h"
#include "model/OM_City.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/GameScene.h"
#include "scene/NewGuides.h"
#include "screens/help/UI_HelpForBuilding.h"
#include "screens/heroes/UI_TroopsLineOfHero.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/HeroColumns.h"

namespace {

std::string nameOf(const OM_BuildingOfCity& building) {
    return baseTable().getBuildingTypeText(building.type, TextCol::Name);
}

std::string levelLine(const OM_BuildingOfCity& building) {
    return formatText("%s Lv.%d", nameOf(building), building.level);
}

// Most buildings pass their first level in silence.
void announceLevel(GameScene& scene, const OM_BuildingOfCity& building) {
    if (building.level >= 2)
        scene.showAnimationMessage(levelLine(building));
}

void announceLimits(GameScene& scene, OM_BuildingOfCity& building) {
    const int before = building.level < 2 ? 0 : baseTable().getBuildingLimitCount(&building, building.level - 1);
    const int gain = baseTable().getBuildingLimitCount(&building, building.level) - before;
    const auto ability = [&](int index) {
        return baseTable().getBuildingAbilityText(building.type, index).value_or("");
    };

    std::string text = levelLine(building);
    if (gain > 0 && building.type == BuildingType::Castle)
        text += formatText("\n%s +%d\n%s +%d", ability(Ability::CastleBuildingLimit), gain,
                           ability(Ability::CastleHeroLimit), gain);
    else if (gain > 0)
        text += formatText("\n%s +%d\n%s +%d%%", ability(Ability::WoundedLimit), gain, ability(Ability::HealingTimeCut),
                           gain);
    scene.showAnimationMessage(text);
}

void announceSoldiers(GameScene& scene, const OM_BuildingOfCity& building, CityType cityType) {
    if (building.level == 0)
        return;
    const RowList soldiers = baseTable().getUnlockedSoldierAry(building.type, building.level, cityType);
    if (soldiers.empty())
        announceLevel(scene, building);
    else
        scene.showUnlockedSoldierInfo(soldiers);
}

void announceSkills(GameScene& scene, const OM_BuildingOfCity& academy) {
    if (academy.level < 2)
        return;
    const RowList skills = baseTable().getUnlockedSkillAry(academy.level);
    if (skills.empty()) {
        scene.showNewGuide(NewGuideId::Academy);
        announceLevel(scene, academy);
        return;
    }
    std::string text = levelLine(academy) + "\n" + getStringForIPhone("tUnlockMsg_ForAcademy");
    for (const Row skill : skills)
        text += "\n " + baseTable().getSkillText(skill.getInt(SkillConstraintCol::Skill), SkillTextCol::BattleLog);
    scene.showAnimationMessage(text, kNoMsgSwitch, {&scene, &OrrimundLayer::gotoShowNewGuideForAcademy});
}

void announceHeroGrades(GameScene& scene, const OM_BuildingOfCity& hall) {
    scene.showNewGuide(NewGuideId::HallOfHeroes);
    const RowList grades = baseTable().getUnlockedGradeAry(hall.level);
    if (hall.level < 2 || grades.empty()) {
        announceLevel(scene, hall);
        return;
    }
    std::string text = levelLine(hall) + "\n" + getStringForIPhone("tUnlockMsg_ForHallOfHeroes");
    for (const Row grade : grades)
        text += "\n " + baseTable().getTextHeroGrade(grade.getInt(HeroGradeProbCol::Grade));
    scene.showAnimationMessage(text);
}

void announce(GameScene& scene, OM_BuildingOfCity& building, CityType cityType) {
    const IdOf<BuildingType> type = building.type;
    const bool housesHumans = OM_BuildingOfCityHeader::isHumanSoldierCapacityUpBuilding(type);
    if (type.isOneOf(BuildingType::Castle, BuildingType::Hospital)) {
        announceLimits(scene, building);
    } else if (OM_BaseTable::isDefenseTower(type)) {
        OrrimundLayer::setTriggerNewGuide(NewGuideId::DefenseTower);
        scene.showNewGuide(NewGuideId::DefenseTower);
        announceLevel(scene, building);
    } else if (type.isOneOf(BuildingType::Barrack, BuildingType::MonsterTower) ||
               UI_HelpForBuilding::isMonsterNestBuildingImageType(building.imageType)) {
        announceSoldiers(scene, building, cityType);
    } else if (type.is(BuildingType::Academy)) {
        announceSkills(scene, building);
    } else if (type.is(BuildingType::HallOfHeroes)) {
        announceHeroGrades(scene, building);
    } else if (housesHumans || OM_BuildingOfCityHeader::isMonsterSoldierCapacityUpBuilding(type)) {
        scene.showAnimationMessageForSoldierCapacityUp(levelLine(building), housesHumans, kNoMsgSwitch);
    } else {
        announceLevel(scene, building);
        if (type.is(BuildingType::Market))
            scene.sendRequestCityInfoMarketForMarketOpenTimer();
    }
}

void resetBalloon(GameScene& scene, OM_BuildingOfCity& building) {
    building.stopHighlightActionForBuildingStatus();
    scene.initBallonType(&building);
    if (building.busy) {
        if (building.jobTime && building.jobTime->getRemainTime() < 1) {
            building.setStatus(BuildingStatus::Finished);
            scene.refreshGetResourceUI_ForProductionBuilding(&building);
        }
    } else if (building.producing) {
        scene.refreshGetResourceUI_ForProductionBuilding(&building);
    } else if (building.type == BuildingType::HallOfHeroes) {
        scene.refreshGetResourceUI_ForTrainingBuilding(&building);
    } else if (OM_BaseTable::isDefenseTower(building.type)) {
        scene.refreshDefenseTowerBallon();
    } else {
        scene.removeGetResourceUI(building.id);
    }
}

void startGuides(GameScene& scene, IdOf<BuildingType> type) {
    if (!g_bNewTutorial && type.isOneOf(BuildingType::Blacksmith, BuildingType::Village1, BuildingType::HallOfHeroes)) {
        g_bCheckStartNewTutorial = true;
        scene.checkStartNewTutorial(true, false);
    }
    if (!g_bNewTutorial && !scene.isPopupOpened())
        scene.startJewelEventGuide();
}

// What a level brings a hero; the announcement shows the differences.
struct HeroStanding {
    explicit HeroStanding(const OM_HeroOfCity& hero)
        : level(hero.getLevel()), statPoints(hero.statPoints), command(hero.getCMD()),
          dragonCommand(hero.getDragonCommand()) {}

    int level = 0;
    int statPoints = 0;
    int command = 0;
    int dragonCommand = 0;
};

// The supervisors who have gained a level. The figures are those of the last of them.
class Promotions {
public:
    void add(OM_HeroOfCity& hero, const HeroStanding& before, const OM_BuildingOfCity& post) {
        if (!text_.empty())
            text_ += "\n";
        text_ += formatText(getStringForIPhone("tStringBigInfoMessage_LevelUpManagerHero"), hero.getName(),
                            hero.getLevel(), nameOf(post));
        if (before.command == -1 || before.statPoints == -1)
            return;
        const HeroStanding now(hero);
        heroId_ = hero.id;
        previousLevel_ = before.level;
        statPointGain_ = now.statPoints - before.statPoints;
        commandGain_ = now.command - before.command;
        dragonCommandGain_ =
            UI_TroopsLineOfHero::isShowDragonCommandUI(&hero) ? now.dragonCommand - before.dragonCommand : -1;
    }

    void announce(GameScene& scene) const {
        if (text_.empty())
            return;
        if (statPointGain_ < 0 && commandGain_ < 0 && dragonCommandGain_ < 0)
            scene.showSimpleAnimationMessage(text_);
        else
            scene.showAnimationMessageForHeroLevelup(heroId_, previousLevel_, dragonCommandGain_, statPointGain_,
                                                     commandGain_);
    }

private:
    std::string text_;
    std::int64_t heroId_ = -1;
    int previousLevel_ = 0;
    int statPointGain_ = -1;
    int commandGain_ = -1;
    int dragonCommandGain_ = -1;
};

} // namespace

void requestMissingTrainingSlots(GameScene& scene, const OM_BuildingOfCity& building) {
    const OM_City* city = currentCity();
    if (city && isTrainingBuilding(building.type) && !city->getSoldierFactoryOfCity(building.id, 0))
        scene.requestCityFactoryInfo("city.info.training", building.id, MsgFlags::Busy);
}

void checkBuildingQuests(int buildingType) {
    if (baseTable().isDecoBuilding(buildingType))
        checkQuests({MissionType::DecorationCount});
    else if (OM_BaseTable::isDefenseTower(buildingType))
        checkQuests({MissionType::TowerLevel});
    else
        checkQuests({MissionType::BuildingLevel, MissionType::BuildingCount});
}

void checkAfterBldgComplete(const OM_City& city, Weak<OM_BuildingOfCity> building, bool fromSpeedup) {
    if (!building)
        return;
    const IdOf<BuildingType> type = building->type;
    const bool isNews = !g_bTutorial && !building->busy;
    if (OM_City::isWarehouseBuildingType(type))
        OM_City::resetWarehouseCapacityInfo();
    if (isNews && OM_BaseTable::isDefenseTower(type))
        g_Country->hasDefenseTower = 1;
    if (!g_GameScene)
        return;

    GameScene& scene = *g_GameScene;
    if (isNews)
        announce(scene, *building, city.cityType);
    scene.refreshBuildings();
    scene.refreshCityInfoResourceExceptSoldier();
    scene.refreshQueueInfo(QueueKind::Construction, true);
    if (building)
        requestMissingTrainingSlots(scene, *building);
    if (baseTable().isPathTypeBuilding(type))
        checkQuests({MissionType::DecorationCount});
    else
        checkBuildingQuests(type);
    playEffect(SoundEffect::BuildingComplete);
    checkQuests({MissionType::BuildingInCity, MissionType::MonsterTowerLevel});
    if (!building)
        return;

    resetBalloon(scene, *building);
    if (fromSpeedup)
        scene.startSpeedupParticle(building.get());
    else
        scene.startHarvestParticle(building.get());
    if (type.is(BuildingType::AllianceOffice))
        g_Country->setAllinaceOfficeLevel(building->level);
    else if (type.is(BuildingType::AllianceStatue))
        scene.requestCountryInfoPresent(MsgFlags::Silent);
    startGuides(scene, type);
}

void checkHeroLevelup(Rows heroRows) {
    Promotions promotions;
    for (const Row row : heroRows) {
        OM_City* city = currentCity();
        OM_HeroOfCity* hero = city && row ? city->getHeroOfCity(row.getLong(OM_HeroOfCity::Col::Id)) : nullptr;
        if (!hero || hero->getLevel() == 0)
            continue;
        const HeroStanding before(*hero);
        city->updateHeroOfCity(row, {}, {}, HeroRowForm::Plain);
        if (hero->getLevel() <= before.level)
            continue;

        g_Country->setMaxHeroLevelOfTheCountry(hero->getLevel());
        if (const OM_BuildingOfCity* post = city->getBuildingOfCity(hero->managedBuildingId))
            promotions.add(*hero, before, *post);
        checkQuests({MissionType::HeroLevel, MissionType::HeroesOfLevel});
        if (g_GameScene && !g_bNewTutorial)
            g_GameScene->checkStartNewTutorial(true, false);
    }
    if (expect(g_GameScene))
        promotions.announce(*g_GameScene);
}

void clearJobBalloon(OM_BuildingOfCity* building) {
    if (!building)
        return;
    building->stopHighlightActionForBuildingStatus();
    if (g_GameScene)
        g_GameScene->initBallonType(building);
}
