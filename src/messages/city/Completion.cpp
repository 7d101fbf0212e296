/*
 * Carries out what follows when a building's job ends and when heroes gain levels.
 * checkAfterBldgComplete drives the first path: it updates what the model knows, hands the news to
 * an announcer chosen by building type, then refreshes panels, checks quests and resets the
 * balloon. checkHeroLevelup drives the second: it applies hero rows one by one, compares each hero
 * before and after, and gathers the gains into one message. Both change the model even while
 * g_GameScene is null, and leave the announcements out then. The building is held weakly, because
 * calls made between its uses may remove it.
 */
#include "messages/city/Completion.h"

#include "core/Assert.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "messages/Progress.h"
#include "model/OM_City.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/help/HelpDoor.h"
#include "screens/help/NewGuides.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/map/MapDoor.h"
#include "screens/market/MarketDoor.h"
#include "screens/troops/TroopDoor.h"
#include "screens/tutorial/TutorialDoor.h"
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
void announceLevel(const OM_BuildingOfCity& building) {
    if (building.level >= 2)
        showAnimationMessage(levelLine(building));
}

// What a limit grows by from the level before; a first level brings the whole of it.
template <class Limit>
int growthOf(const OM_BuildingOfCity& building, Limit limit) {
    // With a limit of 3 at level 4 and 5 at level 5, the growth at level 5 is 5 - 3 = 2. At level
    // 1 the earlier limit counts as 0 without asking for level 0.
    const int before = building.level < 2 ? 0 : limit(building.level - 1);
    return limit(building.level) - before;
}

// The castle and the hospital tell of what their own limits grow by, each line of its own: the building limit that
// decides whether they speak at all grows at a pace of its own.
void announceLimits(const OM_City& city, OM_BuildingOfCity& building) {
    // This is the growth of the building limit for the castle and for the hospital alike. It is
    // only printed for the castle; for the hospital it merely opens the way to the other lines.
    const int gain = growthOf(building, [&](int level) { return baseTable().getBuildingLimitCount(&building, level); });
    const auto ability = [&](int index) {
        return baseTable().getBuildingAbilityText(building.type, index).value_or("");
    };

    // The level line is shown in any case, so unlike most buildings these two also speak at level
    // 1, and when nothing has grown.
    std::string text = levelLine(building);
    if (gain > 0 && building.type == BuildingType::Castle) {
        const int heroes =
            growthOf(building, [&](int level) { return baseTable().getHeroLimitCount(&building, level); });
        text += formatText("\n%s +%d\n%s +%d", ability(Ability::CastleBuildingLimit), gain,
                           ability(Ability::CastleHeroLimit), heroes);
    } else if (gain > 0) {
        // The caller passes castles and hospitals only, so whatever is not a castle here is a
        // hospital.
        const int beds = growthOf(building, [&](int level) {
            return baseTable().getBuildingLevelAbility(BuildingType::Hospital, level, Ability::WoundedLimit);
        });
        // In whole per cent, as the hospital's popup shows it.
        const int timeCut =
            growthOf(building, [&](int level) { return static_cast<int>(city.getHospitalCostTime(&building, level)); });
        // Each level's time cut loses its fraction before the subtraction: 10.6 and then 12.4
        // would give 12 - 10 = 2, printed as "+2%". The doubled sign in the format prints a single
        // one.
        text += formatText("\n%s +%d\n%s +%d%%", ability(Ability::WoundedLimit), beds, ability(Ability::HealingTimeCut),
                           timeCut);
    }
    showAnimationMessage(text);
}

void announceSoldiers(const OM_BuildingOfCity& building, CityType cityType) {
    // At level 0 nothing is looked up or said. Level 1 goes on, since a first level can already
    // unlock soldiers; if it unlocks none, announceLevel keeps silent about it.
    if (building.level == 0)
        return;
    const RowList soldiers = baseTable().getUnlockedSoldierAry(building.type, building.level, cityType);
    if (soldiers.empty())
        announceLevel(building);
    else
        showUnlockedSoldierInfo(soldiers);
}

void announceSkills(const OM_BuildingOfCity& academy) {
    if (academy.level < 2)
        return;
    const RowList skills = baseTable().getUnlockedSkillAry(academy.level);
    // With no new skill the guide is shown at once and the plain level message follows. With new
    // skills the guide is handed to the popup as a callback instead, so that the two do not start
    // together.
    if (skills.empty()) {
        showNewGuide(NewGuideId::Academy);
        announceLevel(academy);
        return;
    }
    std::string text = levelLine(academy) + "\n" + getStringForIPhone("tUnlockMsg_ForAcademy");
    for (const Row skill : skills)
        text += "\n " + baseTable().getSkillText(skill.getInt(SkillConstraintCol::Skill), SkillTextCol::BattleLog);
    showAnimationMessage(text, kNoMsgSwitch, withGameScene(&gotoShowNewGuideForAcademy));
}

void announceHeroGrades(const OM_BuildingOfCity& hall) {
    // The guide comes before the test of the level, so a first level shows it too, although it
    // announces nothing.
    showNewGuide(NewGuideId::HallOfHeroes);
    const RowList grades = baseTable().getUnlockedGradeAry(hall.level);
    // Grades unlocked at level 1 are not listed: the list is used from level 2 on, and a higher
    // level without new grades falls back to the plain line.
    if (hall.level < 2 || grades.empty()) {
        announceLevel(hall);
        return;
    }
    std::string text = levelLine(hall) + "\n" + getStringForIPhone("tUnlockMsg_ForHallOfHeroes");
    for (const Row grade : grades)
        text += "\n " + baseTable().getTextHeroGrade(grade.getInt(HeroGradeProbCol::Grade));
    showAnimationMessage(text);
}

void announce(const OM_City& city, OM_BuildingOfCity& building) {
    const IdOf<BuildingType> type = building.type;
    // Worked out ahead of the chain because it is needed twice: to choose the branch, and to tell
    // the capacity message which kind of soldier gains room.
    const bool housesHumans = OM_BuildingOfCityHeader::isHumanSoldierCapacityUpBuilding(type);
    // The first match wins, so the order of these tests matters. A type that fits two of them is
    // announced by the earlier one alone, and a new special case belongs above the general ones.
    if (type.isOneOf(BuildingType::Castle, BuildingType::Hospital)) {
        announceLimits(city, building);
    } else if (OM_BaseTable::isDefenseTower(type)) {
        setTriggerNewGuide(NewGuideId::DefenseTower);
        showNewGuide(NewGuideId::DefenseTower);
        announceLevel(building);
    } else if (type.isOneOf(BuildingType::Barrack, BuildingType::MonsterTower) ||
               isMonsterNestBuildingImageType(building.imageType)) {
        // Monster nests are recognised by their image type and not by their type, so a nest gets
        // here whatever its own type is, unless a test above has taken it.
        announceSoldiers(building, city.cityType);
    } else if (type.is(BuildingType::Academy)) {
        announceSkills(building);
    } else if (type.is(BuildingType::HallOfHeroes)) {
        announceHeroGrades(building);
    } else if (housesHumans || OM_BuildingOfCityHeader::isMonsterSoldierCapacityUpBuilding(type)) {
        showAnimationMessageForSoldierCapacityUp(levelLine(building), housesHumans, kNoMsgSwitch);
    } else {
        // The market's first level is passed in silence like others, but its timer is requested at
        // every level.
        announceLevel(building);
        if (type.is(BuildingType::Market) && g_GameScene)
            sendRequestCityInfoMarketForMarketOpenTimer();
    }
}

void resetBalloon(OM_BuildingOfCity& building) {
    // The old highlight and balloon go first. After that exactly one state decides what is drawn:
    // a busy building is treated as busy even if it also produces.
    building.stopHighlightActionForBuildingStatus();
    initBallonType(&building);
    if (building.busy) {
        // Less than one second left counts as finished, so the player need not wait for the last
        // fraction. A busy building with more time left, or with no job time, keeps the balloon
        // that initBallonType gave it.
        if (building.jobTime && building.jobTime->getRemainTime() < 1) {
            building.setStatus(BuildingStatus::Finished);
            refreshGetResourceUI_ForProductionBuilding(&building);
        }
    } else if (building.producing) {
        refreshGetResourceUI_ForProductionBuilding(&building);
    } else if (building.type == BuildingType::HallOfHeroes) {
        refreshGetResourceUI_ForTrainingBuilding(&building);
    } else if (OM_BaseTable::isDefenseTower(building.type)) {
        refreshDefenseTowerBallon();
    } else {
        removeGetResourceUI(building.id);
    }
}

void startGuides(IdOf<BuildingType> type) {
    if (!g_bNewTutorial && type.isOneOf(BuildingType::Blacksmith, BuildingType::Village1, BuildingType::HallOfHeroes)) {
        g_bCheckStartNewTutorial = true;
        checkStartNewTutorial(true, false);
    }
    // The flag is read a second time because checkStartNewTutorial may have set it just above. A
    // tutorial begun there keeps the jewel event guide away, as does an open popup.
    if (!g_bNewTutorial && !isPopupOpened())
        startJewelEventGuide();
}

// What a level brings a hero; the announcement shows the differences.
struct HeroStanding {
    // Copies the figures by value. The update changes the hero itself, so a pointer or reference
    // to it would show the new figures on both sides of the comparison.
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
        // Every promoted hero gets a line of text, joined by line breaks, even when the figures
        // below are not taken.
        text_ += formatText(getStringForIPhone("tStringBigInfoMessage_LevelUpManagerHero"), hero.getName(),
                            hero.getLevel(), nameOf(post));
        // An old figure of -1 is no real amount, and subtracting it would invent a gain: 12 - (-1)
        // = 13. The hero's line stays, but the stored id and gains are left as they were.
        if (before.command == -1 || before.statPoints == -1)
            return;
        const HeroStanding now(hero);
        heroId_ = hero.id;
        previousLevel_ = before.level;
        statPointGain_ = now.statPoints - before.statPoints;
        commandGain_ = now.command - before.command;
        // -1 says that there is no dragon command to show, which differs from a gain of 0.
        dragonCommandGain_ = isShowDragonCommandUI(&hero) ? now.dragonCommand - before.dragonCommand : -1;
    }

    void announce() const {
        if (text_.empty())
            return;
        // The plain message is for the case where no figure was ever stored. A gain of 0 is still
        // a figure, so gains of 0, 0 and -1 open the full popup.
        if (statPointGain_ < 0 && commandGain_ < 0 && dragonCommandGain_ < 0)
            showSimpleAnimationMessage(text_);
        else
            showAnimationMessageForHeroLevelup(heroId_, previousLevel_, dragonCommandGain_, statPointGain_,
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

void requestMissingTrainingSlots(const OM_BuildingOfCity& building) {
    const OM_City* city = currentCity();
    // Slot 0 stands for all of them: once it is known, the slots are taken to have arrived and no
    // request goes out.
    if (city && isTrainingBuilding(building.type) && !city->getSoldierFactoryOfCity(building.id, 0))
        requestCityFactoryInfo("city.info.training", building.id, MsgFlags::Busy);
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
    // Copied while the building surely exists, because the quest checks below need the type even
    // if the building has gone by then.
    const IdOf<BuildingType> type = building->type;
    // A building that is busy again has not come to rest, and the tutorial speaks for itself, so
    // neither is announced.
    const bool isNews = !g_bTutorial && !building->busy;
    if (OM_City::isWarehouseBuildingType(type))
        OM_City::resetWarehouseCapacityInfo();
    // Placed ahead of the scene test, so that the country learns of the tower in another scene
    // too.
    if (isNews && OM_BaseTable::isDefenseTower(type))
        g_Country->hasDefenseTower = 1;
    if (!g_GameScene)
        return;

    if (isNews)
        announce(city, *building);
    refreshBuildings();
    refreshCityInfoResourceExceptSoldier();
    refreshQueueInfo(QueueKind::Construction, true);
    // Tested again, since the refreshes above may have removed the building. The same holds after
    // the quest checks below.
    if (building)
        requestMissingTrainingSlots(*building);
    // Paths are sorted out here because checkBuildingQuests does not expect them; they count as
    // decorations.
    if (baseTable().isPathTypeBuilding(type))
        checkQuests({MissionType::DecorationCount});
    else
        checkBuildingQuests(type);
    playEffect(SoundEffect::BuildingComplete);
    checkQuests({MissionType::BuildingInCity, MissionType::MonsterTowerLevel});
    if (!building)
        return;

    resetBalloon(*building);
    if (fromSpeedup)
        startSpeedupParticle(building.get());
    else
        startHarvestParticle(building.get());
    // The office's level is already in the building, so it is copied to the country. For the
    // statue the country's figures are requested instead.
    if (type.is(BuildingType::AllianceOffice))
        g_Country->setAllinaceOfficeLevel(building->level);
    else if (type.is(BuildingType::AllianceStatue))
        requestCountryInfoPresent(MsgFlags::Silent);
    startGuides(type);
}

void checkHeroLevelup(Rows heroRows) {
    Promotions promotions;
    for (const Row row : heroRows) {
        OM_City* city = currentCity();
        // No city, an empty row and an unknown hero all end as a null pointer, so the single test
        // below covers the three.
        OM_HeroOfCity* hero = city && row ? city->getHeroOfCity(row.getLong(OM_HeroOfCity::Col::Id)) : nullptr;
        if (!hero || hero->getLevel() == 0)
            continue;
        // Must stand before the update, which overwrites the old standing. The same hero pointer
        // is read again afterwards.
        const HeroStanding before(*hero);
        city->updateHeroOfCity(row, {}, {}, HeroRowForm::Plain);
        // The row has been applied by now in either case. Going from level 7 to 8 continues;
        // staying at 7 ends here, without a quest check.
        if (hero->getLevel() <= before.level)
            continue;

        g_Country->setMaxHeroLevelOfTheCountry(hero->getLevel());
        // Only a hero who manages a building enters the message. The others still count for the
        // quests and for the country's highest level.
        if (const OM_BuildingOfCity* post = city->getBuildingOfCity(hero->managedBuildingId))
            promotions.add(*hero, before, *post);
        checkQuests({MissionType::HeroLevel, MissionType::HeroesOfLevel});
        if (g_GameScene && !g_bNewTutorial)
            checkStartNewTutorial(true, false);
    }
    // One popup after the loop serves all heroes, instead of one for each row.
    if (expect(g_GameScene))
        promotions.announce();
}

void clearJobBalloon(OM_BuildingOfCity* building) {
    if (!building)
        return;
    // The highlight ends with or without a scene, while the balloon is touched only when there is
    // one to draw it in.
    building->stopHighlightActionForBuildingStatus();
    if (g_GameScene)
        initBallonType(building);
}
