// The game's own sources: every number in the design tables has its pictures, and every sound can be heard.
#include "content/reader/Tables.h"
#include "paint/Paint.h"
#include "sound/Score.h"
#include "tables/PictureNames.h"
#include "tests/support/Tables.h"
#include "tests/support/paths/TestPaths.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace pack {
namespace {

class Content : public testing::Test {
protected:
    Content() {
        for (const auto& recipe : recipes_.pictures)
            for (const auto& name : recipe.frameNames())
                names_.insert(name);
    }

    const fs::path folder_ = fs::path(sourceDir()) / "content";
    const Recipes recipes_ = readRecipes(folder_ / "pictures");
    std::set<std::string> names_;
};

TEST_F(Content, EveryBuildingHasItsPictures) {
    constexpr int kExpansion = 2, kPath = 4;
    for (const auto& building : shippedTables()["B_BuildingType"].records()) {
        const int type = building["imageType"], set = isBuildingCommonImage(type) ? 4 : 0;
        const auto expect = [&](int image, int level, BuildingPicture picture) {
            const auto name = getBuildingResourceName(image, level, set, picture);
            EXPECT_TRUE(names_.contains(name)) << name;
        };
        expect(type, 0, BuildingPicture::Icon);
        if (building["kind"] == kExpansion)
            continue;
        for (int image = type; image < type + (building["kind"] == kPath ? 3 : 1); ++image)
            for (int level = 0; level <= building["maxLevel"]; ++level) {
                expect(image, level, BuildingPicture::Map);
                expect(image, level, BuildingPicture::Selected);
            }
    }
}

TEST_F(Content, EveryRowHasItsIcon) {
    const struct {
        const char *table, *column, *pattern;
    } families[] = {{"B_Item", "picture", "item icon_#.png"},
                    {"B_SoldierType", "picture", "#_soldier face.png"},
                    {"B_SoldierType", "picture", "Soldiers/#_soldier portrait.jpg"},
                    {"B_EquipmentType", "picture", "Equipment icon_#.png"},
                    {"B_Research", "icon", "#_research icon_off.png"},
                    {"T_SkillType", "type", "icon_heroSkill_#.png"},
                    {"T_BuffType", "type", "buff type icon_#_2.png"},
                    {"B_BuffType", "type", "buff type icon_#_1.png"},
                    {"B_BuffType", "type", "buff type icon_#_2.png"},
                    {"B_BuffType", "type", "buff type icon_#_3.png"},
                    {"B_BuffType", "type", "buff type icon_#_4.png"},
                    {"B_SkillType", "type", "icon_heroSkill_#.png"},
                    {"T_CountryType", "type", "#_country type icon.png"},
                    {"T_CityType", "type", "#_city_type_icon.png"}};
    for (const auto& [table, column, pattern] : families)
        for (const auto& record : shippedTables()[table].records()) {
            const auto name = replaced(pattern, "#", std::to_string(record[column]));
            EXPECT_TRUE(names_.contains(name)) << name;
        }
}

TEST_F(Content, NoBuildingIsCutOffAtTheTop) {
    for (const auto& recipe : recipes_.pictures)
        if (recipe.name.starts_with("newBuildings/") && recipe.height > recipe.width) {
            const auto image = paintFrames(recipe).front().image;
            EXPECT_LT(std::ranges::max(image.pixels().first(image.width())) >> 24, 64u) << recipe.name;
        }
}

TEST_F(Content, EveryEffectIsShortAndAudible) {
    std::set<std::string> played;
    for (const auto& statement : readStatements(folder_ / "sounds/effects.snd")) {
        const auto score = parseScore(statement);
        const auto samples = play(score);
        played.insert(score.name);
        EXPECT_LT(samples.size(), 4u * kSampleRate) << score.name;
        EXPECT_GT(std::ranges::max(samples), 0.2f) << score.name;
        EXPECT_LT(std::abs(samples.back()), 0.02f) << score.name << " ends with a click";
    }
    for (int effect = 1; effect <= 30; ++effect)
        EXPECT_TRUE(played.contains(std::to_string(effect))) << effect;
}

} // namespace
} // namespace pack
