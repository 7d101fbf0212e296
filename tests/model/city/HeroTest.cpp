/*
 * Checks heroes and what hangs on them: troops, posts, training, equipment, recruit offers and
 * items, and at the end the skill classes. Rows from the small builders go through the city's
 * setters, and the stats read afterwards combine the hero's own row with skills, worn pieces,
 * tables and settings. A piece is tied to its hero by the wearer's id, so heroes and equipment can
 * be set in separate calls. Several tests add rows that belong to another hero or to nobody, to
 * show that they are left out.
 */
#include "CityTest.h"

#include "core/GuideFlags.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_Item.h"

#include <limits>

namespace {

class Heroes : public CityTest {
protected:
    Heroes() {
        // Types 100 to 104 are the five categories at level 1; 105 is a weapon of level 5.
        installTable(Table::BaseEquipmentType,
                     {{100, 1, 0, 0}, {101, 1, 0, 1}, {102, 1, 0, 2}, {103, 1, 0, 3}, {104, 1, 0, 4}, {105, 5, 0, 0}});
        // Command flat, command per cent, attack of soldier type 1.
        installTable(Table::BaseEquipmentBonusType, {{1, 0, 0, 255, 0}, {2, 1, 0, 255, 0}, {3, 0, 0, 1, 7}});
    }

    static Cells with(Cells cells, const Cells& more) {
        cells.insert(cells.end(), more.begin(), more.end());
        return cells;
    }
    // wearer is a hero's id, or -1 for a piece that nobody wears.
    static Cells piece(int id, int type, int wearer, int attack = 0, int step = 0) {
        return {id, type, wearer, 0, attack, 0, 0, 0, 0, step, 1};
    }
    static Cells recruit(int index) { return {index, 0, 1, "Wren", 5, 1, 50, 1, 2, 3, 4, 5, 900, 0}; }
    void equip(std::initializer_list<Cells> pieces, std::initializer_list<Cells> bonuses = {}) {
        city->setEquipmentArrayOfCity(toRows(pieces), toRows(bonuses), EquipmentRowForm::Plain, true);
    }
};

TEST_F(Heroes, UpdateKeepsWhatItsRowsLeaveOut) {
    setHeroes({hero(1), hero(2)}, {skill(1, HeroSkillType::Command, 5), skill(2, HeroSkillType::Command, 70)},
              {{1, 0, 1, 20}});
    OM_HeroOfCity* first = city->getHeroOfCity(1);
    EXPECT_EQ(first->getName(), "Aldricthe Bold");

    // Null skills and troops leave the old ones standing, so the command stays 100 + 5 and the 20
    // soldiers remain. The cost of -4 is taken as 0. The Full row that follows ends before the
    // synthesis cells, so the chance of 6 survives it.
    EXPECT_EQ(city->updateHeroOfCity(row(with(hero(1), {2, 0, 30, -4, 6})), nullptr, nullptr, HeroRowForm::Synthesis),
              first);
    city->updateHeroOfCity(row(with(hero(1), {3, 0, 30})), nullptr, nullptr, HeroRowForm::Full);
    EXPECT_EQ(first->battleType, HeroBattleType::Offensive);
    EXPECT_EQ(first->synthesisCostValue, 0);
    EXPECT_EQ(first->synthesisChanceValue, 6);
    EXPECT_EQ(first->getCMD(), 105);
    EXPECT_EQ(first->getTroopSoldierCount(1), 20);
    EXPECT_EQ(city->heroes->getOwnedPremiumHeroCount(), 1);

    // The copy has troops of its own and its info points back to itself, so emptying the original
    // does not reach it.
    OM_HeroOfCity copy;
    copy.setDataWithHeroOfCity(*first);
    city->setHeroTroops(1, nullptr);
    EXPECT_TRUE(first->isTroopEmpty());
    EXPECT_EQ(copy.getTroopSoldierCount(1), 20);
    EXPECT_EQ(copy.info.hero, &copy);
}

TEST_F(Heroes, TroopsSumTheirCommandAndKeepOnlySurvivors) {
    installTable(Table::BaseSoldierType,
                 {soldierDesign(1, SoldierKind::Soldier, 1, 2), soldierDesign(9, SoldierKind::SiegeWeapon, 4, 10)});
    // Type 255 marks an empty slot, so its 50 count for nothing, and the row of hero 2 is passed
    // over. Command is 20 x 2 + 3 x 10, or 40 without the siege weapons; supply is 20 x 1 + 3 x 4.
    OM_HeroOfCity leader(row(hero(1)), nullptr, toRows({{1, 0, 1, 20}, {1, 1, 255, 50}, {1, 4, 9, 3}, {2, 2, 1, 99}}),
                         HeroRowForm::Plain);
    EXPECT_EQ(leader.getSumOfTroopsCmd(), 70);
    EXPECT_EQ(leader.getSumOfTroopsCmdExceptSeigeWeapon(), 40);
    EXPECT_EQ(leader.getSumOfSoldierSupplyCount(), 32);
    EXPECT_EQ(leader.getTroop(1)->count, 0);
    EXPECT_FALSE(leader.isHaveMagicWizard());

    // Survivors are the count less both losses: 10 - 4 - 7 falls below zero and becomes 0, 3 - 1 -
    // 0 leaves 2. Siege weapons alone do not make a troop for a monster battle, but the troop is
    // not empty.
    leader.setTroopsWithBattleTroopAry(toRows({{1, 0, 1, 10, 4, 7}, {1, 4, 9, 3, 1, 0}}));
    EXPECT_EQ(leader.getTroop(4)->count, 2);
    EXPECT_TRUE(leader.isTroopEmptyForMonsterBattle());
    EXPECT_FALSE(leader.isTroopEmpty());

    // Losses that no int holds leave no survivors.
    constexpr int kMost = std::numeric_limits<int>::max();
    // The sum of the two losses is beyond an int, and a wrapped sum could turn into survivors.
    leader.setTroopsWithBattleTroopAry(toRows({{1, 4, 9, 10, kMost, kMost}}));
    EXPECT_EQ(leader.getTroop(4)->count, 0);
}

TEST_F(Heroes, SupervisorsFillSlotsInOrderAndLeaveWithTheirBuilding) {
    setBuildings({building(5, BuildingType::Castle, 1)});
    // Heroes 1 and 3 take slots 0 and 1 of building 5, in row order; the free slot 2 answers -1.
    // Hero 2 is posted to building 6, which the city does not have, so the two resets below clear
    // that post and its training.
    setHeroes({hero(1, 5), hero(2, 6), hero(3, 5)});
    city->setHeroTraininOfCityHeader(toRows({{0, 6, 2, in(0), in(50)}}), true);
    EXPECT_EQ(city->getManagedHeroID(5, 1), 3);
    EXPECT_EQ(city->getManagedHeroID(5, 2), -1);

    city->resetHeroManagedBuildingInfo();
    city->resetHeroTraining();
    // The second argument is a hero's id, not a slot: hero 1 leaves slot 0 and hero 3 moves up.
    city->dismissHeroWithBuildingID(5, 1);
    EXPECT_FALSE(city->isMagnagedByHero(6));
    EXPECT_EQ(city->getHeroTrainingInfo(6), nullptr);
    EXPECT_EQ(city->getManagedHeroID(5, 0), 3);
}

TEST_F(Heroes, TrainingEndsWithItsWindow) {
    setHeroes({hero(2)});
    // The second cell is the building and the third the hero. Building 7 has -1 there, so nothing
    // is completed in it when the time is up. The window is over at exactly its last second, now +
    // 50.
    city->setHeroTraininOfCityHeader(toRows({{0, 6, 2, in(0), in(50), 0, 5, 300, 0, 2}, {0, 7, -1, in(0), in(50)}}),
                                     true);
    EXPECT_EQ(city->getHeroOfCity(2)->getTimeDungeonBuildingID(), 6);
    EXPECT_TRUE(city->isExistHeroTrainingProgress(6));
    host.now += 50;
    EXPECT_TRUE(city->isExistHeroTrainingCompleted(6));
    EXPECT_FALSE(city->isExistHeroTrainingCompleted(7));
}

TEST_F(Heroes, RentedSetReplacesTheEquipmentWhileItLasts) {
    installTable(Table::BaseEquipmentRental, {{100, 0, 50}, {101, 0, 1}, {102, 0, 0}, {103, 0, 0}, {104, 0, 0}});
    setHeroes({hero(1), hero(2)});
    equip({piece(1, 100, 1, 6), piece(2, 100, -1, 900)});
    g_Country->setEquipmentRental(row({0, in(0), in(60), 0, 1, "Aldric", kCityId, 5}));
    // The set's 50 + 1 replace the 6 of the hero's own sword; they are not added to it. After
    // exactly 60 seconds the sword counts again.
    EXPECT_EQ(city->getHeroOfCity(1)->getATK(), 11 + 51);
    EXPECT_EQ(city->getHeroOfCity(2)->getATK(), 11);
    host.now += 60;
    EXPECT_EQ(city->getHeroOfCity(1)->getATK(), 11 + 6);
    // A hero without data has no attack, and the 900 of the unworn piece must not go to him.
    EXPECT_EQ(OM_HeroOfCity().getATKForClientBattle(city->equipment.get(), g_Country.get()), 0);
}

TEST_F(Heroes, CommandTakesFlatThenCappedPercentBonuses) {
    setHeroes({hero(1)});
    // A bonus row holds the piece, a position, the bonus type and its value. Flat bonuses come
    // first and per cents are summed: (100 + 20) x 1.5 = 180. Passing 1 leaves piece 1 out: 100 x
    // 1.4 = 140. The client battle takes the flat part only, and a cap of 25 per cent gives 120 x
    // 1.25.
    equip({piece(1, 100, 1), piece(2, 101, 1)}, {{1, 0, 1, 20}, {1, 1, 2, 10}, {2, 0, 2, 40}, {2, 1, 3, 8}});
    const OM_HeroOfCity* leader = city->getHeroOfCity(1);
    EXPECT_EQ(leader->getCMD(), 180);
    EXPECT_EQ(leader->getCMD(1), 140);
    EXPECT_EQ(leader->getCMDForClientBattle(city->equipment.get()), 120);
    setSetting(Setting::MaxCommandBonusPercent, 25);
    EXPECT_EQ(leader->getCMD(), 150);
    EXPECT_EQ(city->getEquipmentBonus_ForSoldierStat(leader, SoldierStat::Attack, 1), 8);
    EXPECT_EQ(city->getEquipmentBonus_ForSoldierStat(leader, SoldierStat::Attack, 2), 0);
}

TEST_F(Heroes, DragonCommandIsCapped) {
    installTable(Table::BaseDragonCommandHeroLevel, {{1, 9, 30}});
    installTable(Table::BaseHeroStatFactor, {{StatFactor::DragonCommand, 14, 14, 7}});
    setHeroes({hero(1), hero(2), hero(3)},
              {skill(2, HeroSkillType::DragonCommand, 10), skill(3, HeroSkillType::DragonCommand, 90)});
    // Level 5 gives each hero 30. Hero 2 adds his skill of 10 and the factor's 7. Hero 1 has the
    // same stats but no such skill, so he goes without the 7. Hero 3 would reach 127 and is held
    // at 100.
    EXPECT_EQ(city->getHeroOfCity(1)->getDragonCommand(), 30);
    EXPECT_EQ(city->getHeroOfCity(2)->getDragonCommand(), 47);
    EXPECT_EQ(city->getHeroOfCity(3)->getDragonCommand(), 100);
}

TEST_F(Heroes, CollectionNeedsAllFiveCategories) {
    installTable(Table::BaseEquipCollection, {{1, -1, 0, 0, 1, 10, 1, 4}});
    setHeroes({hero(1)});
    OM_HeroOfCity* leader = city->getHeroOfCity(1);
    equip({piece(1, 100, 1), piece(2, 101, 1), piece(3, 102, 1), piece(4, 103, 1), piece(5, 104, -1)});
    // The answer is -1 while the setting is off, and 0 once it is on but the set is not complete:
    // nobody wears piece 5.
    EXPECT_EQ(city->getEquipmentCollection(leader), -1);
    setSetting(Setting::EquipCollections, 1);
    EXPECT_EQ(leader->resetCurrentEquipCollection(true), 0);

    // The levels may differ: a weapon of level 5 completes the set with four pieces of level 1.
    // The reset also moves the former 0 into previousEquipCollection.
    equip({piece(1, 105, 1), piece(2, 101, 1), piece(3, 102, 1), piece(4, 103, 1), piece(5, 104, 1)});
    EXPECT_EQ(leader->resetCurrentEquipCollection(false), 1);
    EXPECT_EQ(leader->previousEquipCollection, 0);
    EXPECT_EQ(OM_HeroOfCity::getCurrentEquipCollectionFrameIndex(1), 4);

    city->deleteEquipmentOfCityWithFireHeroID(1);
    EXPECT_TRUE(leader->isEmptyEquip());
}

TEST_F(Heroes, EquipmentUpdatesKeepBonusesAndAddTheStep) {
    installTable(Table::BaseEquipmentIntensification, {{0, 1, 90, 0, 0, -3, 4, 0, 0, 0, 1, 1}});
    equip({piece(1, 100, -1, 6)}, {{1, 0, 1, 20}, {2, 0, 1, 99}});
    const OM_Equipment* sword = city->getEquipmentWithID(1);

    // Null bonuses with false keep the old bonus; with true, as below, they remove it. The table
    // gives step 1 a -3 and a 4: the negative one is ignored, so attack stays 6 while DEF becomes
    // 4.
    city->addEquipmentOnePiece(row(with(piece(1, 100, -1, 6, 1), {2, 3})), nullptr, false, EquipmentRowForm::Full);
    EXPECT_EQ(sword->getEquipmentBonusCount(), 1);
    EXPECT_EQ(sword->stats, (HeroStats{6, 4}));
    EXPECT_EQ(sword->getEquipStatInfo(1, 1)->name, "DEF");
    EXPECT_FALSE(sword->getEquipStatInfo(1, 0));

    city->addEquipmentOnePiece(row(piece(1, 100, -1)), nullptr, true, EquipmentRowForm::Plain);
    EXPECT_EQ(sword->getEquipmentBonusCount(), 0);
    // The 2 came with the Full row; the Plain row has no cell for it and leaves it alone.
    EXPECT_EQ(sword->blessing, 2);
}

TEST_F(Heroes, EquipmentSortsByCategoryThenHighestLevel) {
    // Pieces 2 and 3 share category 0, where level 5 goes before level 1. Piece 1 is of category 2
    // and comes last.
    equip({piece(1, 102, -1), piece(2, 100, -1), piece(3, 105, -1)});
    city->equipment->sortWithOrder(0);
    EXPECT_EQ(city->equipment->at(0)->id, 3);
    EXPECT_EQ(city->equipment->at(2)->id, 1);
}

TEST_F(Heroes, PremiumOffersThatTheCityCannotTakeAreDropped) {
    setBuildings({building(1, BuildingType::HallOfHeroes, 3)});
    OM_RecruitHeroOfCityHeader offers;
    // The hall has level 3, so offer 1 with its 4 is dropped while offer 2 with its 3 stays. Offer
    // 3 has no extra cells and stays too. The display index is the position among the offers kept:
    // 1 for offer 3, and -1 for a dropped one.
    offers.setData(toRows({with(recruit(0), {2, 1, -1, 0, ""}), with(recruit(1), {-1, 4, -1, 0, ""}),
                           with(recruit(2), {0, 3, -1, 9, ""}), recruit(3)}),
                   toRows({skill(2, HeroSkillType::Command, 5)}), RecruitRowForm::Premium);
    EXPECT_EQ(offers.count(), 2);
    EXPECT_EQ(offers.getRecruitHeroDisplayIndex(3), 1);
    EXPECT_EQ(offers.getRecruitHeroDisplayIndex(0), -1);
    EXPECT_EQ(offers.getHero(2)->getSkillCount(), 1);
    EXPECT_EQ(offers.getHero(3)->getSkillCount(), 0);
}

TEST_F(Heroes, ShortCityOfferDerivesItsStatPoints) {
    setSetting(Setting::RecruitValuePerLevel, 100);
    // The first row ends before the cell for stat points, so they are derived with the help of the
    // setting. The second row brings its own 7.
    city->setRecruitHeroArrayOfCity(toRows({recruit(0), with(recruit(1), {7, in(0)})}), nullptr);
    EXPECT_EQ(city->getRecruitHeroOfCity(0)->info.statPoints, 400);
    EXPECT_EQ(city->getRecruitHeroOfCity(1)->info.statPoints, 7);
}

TEST_F(Heroes, ItemsDescribeThemselvesAndPointOutTheSpeedUp) {
    installTable(Table::BaseItem, {{5, 7200, ItemGroup::Buff, 12, 0, 0, 0, 97}, {6, 0, ItemGroup::Other}});
    installTable(Table::BaseBuffType, {{12, 200}});
    // The 7200 seconds turn into 2 hours, and 200 is the value of buff 12. A text without
    // placeholders keeps its lone per cent sign.
    installTable(Table::TextItem, {{5, "Hourglass", "%s hours at %s%%"}, {6, "Medal", "Worth 100%"}});
    EXPECT_EQ(OM_Item::getItemDesc(5), "2 hours at 200%");
    EXPECT_EQ(OM_Item::getItemDesc(6), "Worth 100%");

    OM_ItemHeader items;
    // A count of 0 is not ownership. Of the two rows for item 5 sent next, the first one decides:
    // 2 + 1 = 3.
    items.setData(toRows({{5, 0}, {6, 1}}), g_Country.get());
    EXPECT_FALSE(g_Country->ownsDungeonSpeedUpItem);
    items.setData(toRows({{5, 2}, {5, 3}}), g_Country.get());
    EXPECT_TRUE(g_Country->ownsDungeonSpeedUpItem);
    items.addItemCount(5, 1);
    EXPECT_EQ(items.getCountByID(5), 3);
}

std::vector<int> skillsWhere(const std::function<bool(int)>& holds) {
    std::vector<int> skills;
    // Ids 109 to 198 are left out of the result, so the expected lists say nothing about them. The
    // range starts at -1 to cover the id of no skill.
    for (int skill = -1; skill < 1000; ++skill)
        if (holds(skill) && (skill <= 108 || skill >= 199))
            skills.push_back(skill);
    return skills;
}

// No fixture is needed, as these rules depend on nothing but the numbers passed in.
TEST(HeroSkillClasses, HaveExactlyTheirMembers) {
    using Skills = std::vector<int>;
    EXPECT_EQ(skillsWhere(isPassiveSkill), (Skills{24, 25, 26, 27, 28, 34, 35, 36, 37, 38, 39, 42}));
    EXPECT_EQ(skillsWhere(isOnlyPvPSkill), (Skills{19, 20, 22, 23, 29, 34, 35, 36, 37, 38, 39}));
    EXPECT_EQ(skillsWhere(isGreenBuf), (Skills{24, 26, 28, 29, 35, 42, 999}));
    EXPECT_EQ(skillsWhere(isAttackSkill), (Skills{30, 31, 32, 33, 100, 101, 102, 103, 104, 105, 106, 108, 199}));
    EXPECT_EQ(
        skillsWhere([](int skill) { return isBattleSkill(skill) && !isPassiveSkill(skill) && !isAttackSkill(skill); }),
        (Skills{19, 20, 22, 23, 29, 45, 107, 501, 502, 503, 505}));
    // With 2 as the first argument skill 38 remains valid; with -1 it is ruled out as well.
    EXPECT_EQ(skillsWhere([](int skill) { return isInvalidForTheEnemyCountry(2, skill); }), (Skills{36, 37, 39}));
    EXPECT_EQ(skillsWhere([](int skill) { return isInvalidForTheEnemyCountry(-1, skill); }), (Skills{36, 37, 38, 39}));
    EXPECT_EQ(skillsWhere([](int skill) { return isInvalidForDefenseTower(12, skill); }), (Skills{19, 20}));
}

} // namespace
