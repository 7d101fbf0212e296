// The rename confirmations of the kingdom information against the practice realm: what they refuse before asking,
// and the price they offer.
#include "engine/Director.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_CityHeader.h"
#include "screens/shared/popups/UI_ChangeName.h"
#include "widgets/text/UI_TextField.h"

#include <gmock/gmock.h>

namespace {

constexpr std::string_view kGivenName = "Greywater Marches"; // past the longest, as the names the game gives

class KingdomRename : public testing::Test {
protected:
    void SetUp() override {
        game.play("enter-city");
        kingdom().name = kGivenName;
        g_Country->name = kGivenName;
        game.play("tap-picture ui_basic_kingdom\nuntil tTitleTextKingdomInformation\nwait 1");
    }

    realm::Kingdom& kingdom() { return game.host().realm().world.accounts.front().kingdoms.front(); }
    // What the open confirmation asks beside its button; none for a free change.
    static std::optional<int> shownCost() {
        for (Node* node : director().runningScene()->descendants())
            if (const auto* content = dynamic_cast<UI_ChangeName*>(node))
                if (const auto cost = content->confirmJewelCost())
                    return cost->jewels;
        return std::nullopt;
    }

    // Opens the confirmation beside the name, types and confirms.
    void rename(std::string_view current, std::string_view title, std::string_view typed) {
        game.play("tap tStringEdit beside \"" + std::string(current) + "\"\nuntil " + std::string(title) +
                  "\nwait 1\ntap-field tStringNew\ntype \"" + std::string(typed) + "\"\ntap tButtonTextConfirm");
    }
    void closeAlertAndDialog(std::string_view title) {
        game.play("tap tButtonTextClose\nwait 1\ntap-picture ui_varyPop_closeBtn beside " + std::string(title) +
                  "\nwait 1");
    }

    HeadlessGame game;
};

TEST_F(KingdomRename, TheFirstChangeOfAGivenNameIsFreeAndTheNextIsPaid) {
    const int jewels = kingdom().jewels;
    game.play("tap tStringEdit beside \"Greywater\"\nuntil tConfirmTitleForChangeKingdomName\nwait 1");
    EXPECT_EQ(shownCost(), std::nullopt) << "the given name is changed for nothing";
    game.play("tap-field tStringNew\ntype \"  Nightfall \"\ntap tButtonTextConfirm\n"
              "until-sent country.name\nuntil \"Nightfall\"\nwait 2");
    EXPECT_EQ(kingdom().name, "Nightfall") << "without the blanks";
    EXPECT_EQ(kingdom().jewels, jewels);

    rename("Nightfall", "tConfirmTitleForChangeKingdomName", "NIGHTFALL");
    game.play("until tErrorMsg_18");
    closeAlertAndDialog("tConfirmTitleForChangeKingdomName");
    EXPECT_EQ(kingdom().name, "Nightfall") << "a change of case is no new name";

    game.play("tap tStringEdit beside \"Nightfall\"\nuntil tConfirmTitleForChangeKingdomName\nwait 1");
    EXPECT_EQ(shownCost(), 50) << "and then for the settings' jewels";
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

TEST_F(KingdomRename, ACityNameIsBoundedByTheCitysOwnLimits) {
    const std::string city = g_Country->cities->validCities().front()->name;
    ASSERT_GT(city.size(), 14u) << "the realm's first name is past the longest";
    rename(city, "tConfirmTitleForChangeCityName", "L");
    game.play("until tErrorMsg_20");
    closeAlertAndDialog("tConfirmTitleForChangeCityName");
    EXPECT_EQ(kingdom().cities.front().name, city);

    // The field takes no more than the longest, so only the shortest and the current name are left to refuse.
    const int jewels = kingdom().jewels;
    const std::string longest(14, 'l');
    rename(city, "tConfirmTitleForChangeCityName", longest);
    game.play("until-sent city.name\nuntil \"" + longest + "\"\nwait 2");
    EXPECT_EQ(kingdom().cities.front().name, longest) << "as long as the longest";
    EXPECT_EQ(kingdom().jewels, jewels) << "the realm's first name changes for nothing";

    rename(longest, "tConfirmTitleForChangeCityName", std::string(14, 'L'));
    game.play("until tErrorMsg_18");
    closeAlertAndDialog("tConfirmTitleForChangeCityName");
    EXPECT_EQ(kingdom().cities.front().name, longest);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// A hero's new name loses its tabs and typed "\n" marks wherever they stand, and keeps its spaces; a kingdom's is
// trimmed at its ends.
TEST(NameCleaner, AHerosNameLosesTabsAndLineMarksAndKeepsItsSpaces) {
    HeadlessGame game;
    game.play("enter-city");
    const struct {
        NameKind kind;
        const char* typed;
        const char* kept;
    } cases[] = {
        {NameKind::Hero, "\tGala\\nhad\t", "Galahad"},
        {NameKind::Hero, " Gala had ", " Gala had "},
        {NameKind::Hero, "\\n\t", ""},
        {NameKind::Kingdom, "  Nightfall ", "Nightfall"},
    };
    for (const auto& each : cases) {
        UI_ChangeName* dialog = UI_ChangeName::allocUI_ChangeName(each.kind, -1, 40, "Old");
        ASSERT_TRUE(dialog->field());
        dialog->field()->setTextFieldText(each.typed);
        EXPECT_EQ(dialog->getValue(), each.kept) << each.typed;
    }
}

} // namespace
