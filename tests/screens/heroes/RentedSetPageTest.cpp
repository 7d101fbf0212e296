// The set-equipment page of a hero who wears the kingdom's rented set.
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/items/OM_EquipmentRental.h"
#include "screens/heroes/UI_EquipmentOfHero.h"

#include <gmock/gmock.h>

namespace {

// The rented pieces wear the frame of the collection that the set reaches at the hero's level, whatever the hero's
// own pieces would make.
TEST(RentedSetPage, TheRentedPiecesWearTheSetsCollectionFrame) {
    HeadlessGame game;
    game.play("enter-city\n"
              "tap-picture ui_basic_menu_1D_manage.png\n"
              "tap-picture ui_basic_menu_2D_herose.png\n"
              "until tTabTitleStatus\n"
              "wait 1\n"
              "tap tTabTitleEquipment\n"
              "wait 1\n"
              "tap-picture ui_Full_hero_equip_itemBox.png beside \"Weapon\"\n"
              "wait 1\n"
              "tap tButtonTextEquipExperience\n"
              "until tTitleTextEquipForEquipExperience\n"
              "wait 1\n"
              "tap tButtonTextEquip\n"
              "until-sent rentalequip.hero\n"
              "wait 3\n"
              "until-idle");
    const OM_EquipmentRental* rental = g_Country ? g_Country->equipmentRental.get() : nullptr;
    ASSERT_TRUE(rental && rental->getRemainTime() > 0 && rental->heroId != -1);
    const int frame = g_Country->getEquipCollectionFrameIndexForEquipExperience(rental->heroLevel);
    ASSERT_NE(frame, -1) << "the practice realm's rented set reaches a collection";

    const UI_EquipmentOfHero* page = nullptr;
    for (Node* node : director().runningScene()->descendants())
        if (auto* found = dynamic_cast<UI_EquipmentOfHero*>(node); found && found->isVisibleInTree())
            page = found;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(picturesWithin(*page, "ani_scanresult" + std::to_string(frame) + ".png").size(), 5u);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

} // namespace
