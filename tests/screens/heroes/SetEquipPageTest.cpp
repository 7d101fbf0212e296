// The set-equipment page: a piece tapped in the inventory, and a hero who wears the kingdom's rented set.
#include "core/Slots.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_EquipmentRental.h"
#include "screens/heroes/UI_EquipmentOfHero.h"
#include "screens/heroes/UI_SetEquipContents.h"
#include "tables/Settings.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

namespace {

template <class T>
T* shownOnScreen() {
    T* shown = nullptr;
    for (Node* node : director().runningScene()->descendants())
        if (auto* found = dynamic_cast<T*>(node); found && found->isVisibleInTree())
            shown = found;
    return shown;
}

constexpr const char* kToEquipmentTab = "enter-city\n"
                                        "tap-picture ui_basic_menu_1D_manage.png\n"
                                        "tap-picture ui_basic_menu_2D_herose.png\n"
                                        "until tTabTitleStatus\n"
                                        "wait 1\n"
                                        "tap tTabTitleEquipment\n"
                                        "wait 1\n"
                                        "tap-picture ui_Full_hero_equip_itemBox.png beside \"Weapon\"\n"
                                        "wait 1\n";

// A piece tapped in the inventory is framed where it lies while its information shows beside it.
TEST(SetEquipPage, APieceTappedInTheInventoryIsFramed) {
    HeadlessGame game;
    game.play(std::string(kToEquipmentTab) + "tap-picture \"Equipment icon_100.png\"\nuntil tButtonTextEquip");
    const UI_SetEquipContents* page = shownOnScreen<UI_SetEquipContents>();
    ASSERT_NE(page, nullptr);
    const std::vector<Sprite*> pieces = picturesWithin(*page, "Equipment icon_100.png");
    const std::vector<Sprite*> frames = picturesWithin(*page, kItemBoxSelectedFrame);
    ASSERT_EQ(pieces.size(), 1u);
    ASSERT_EQ(frames.size(), 1u);
    const Point centre = frames.front()->worldBox().centre();
    EXPECT_TRUE(pieces.front()->worldBox().contains(centre)) << centre.x << ", " << centre.y;
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// While the kingdom's guide to the rented set waits to be seen, its button wears the new mark of the quests, but only
// while the set is on offer to the kingdom's heroes; a kingdom that is only lent the set for its first days gets none.
TEST(SetEquipPage, TheRentedSetsButtonWearsTheNewMarkWhileItsGuideWaitsAndTheSetIsOffered) {
    HeadlessGame game;
    game.play("enter-city");
    setPreferenceConfig(Preference::EquipmentGuide, 11);
    game.play(std::string(kToEquipmentTab).substr(std::string("enter-city\n").size()));
    UI_SetEquipContents* page = shownOnScreen<UI_SetEquipContents>();
    ASSERT_NE(page, nullptr);

    for (const auto& [level, marked] : {std::pair{setting(Setting::RentalStartHeroLevel) - 1, false},
                                        {setting(Setting::RentalStartHeroLevel), true}}) {
        g_Country->maxHeroLevel = level;
        page->refresh(page->getHero());
        ASSERT_EQ(UI_SetEquipContents::isRentalOffered(), marked) << level;
        const std::vector<Sprite*> marks = picturesWithin(*page, "ui_basic_quickBtn_Mail_New.png");
        EXPECT_THAT(picturesWithin(*page, "ui_basic_exclamationmark_new.png"), testing::IsEmpty()) << level;
        ASSERT_EQ(marks.size(), marked ? 1u : 0u) << level;
        if (marked) {
            EXPECT_FLOAT_EQ(marks.front()->scale(), 0.8f);
            const Node* button = marks.front()->parent();
            EXPECT_NE(dynamic_cast<const UI_Button*>(button), nullptr);
            EXPECT_NEAR(marks.front()->worldBox().x, button->toWorld({-10, 0}).x, 1)
                << "its left end 10 points left of the button";
        }
    }
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// The rented pieces wear the frame of the collection that the set reaches at the hero's level, whatever the hero's
// own pieces would make.
TEST(SetEquipPage, TheRentedPiecesWearTheSetsCollectionFrame) {
    HeadlessGame game;
    game.play(std::string(kToEquipmentTab) + "tap tButtonTextEquipExperience\n"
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

    const UI_EquipmentOfHero* page = shownOnScreen<UI_EquipmentOfHero>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(picturesWithin(*page, "ani_scanresult" + std::to_string(frame) + ".png").size(), 5u);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

} // namespace
