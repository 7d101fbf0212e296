// The game's own sources: every number in the design tables has its pictures, every sound can be heard, and every
// tutorial's script runs and speaks each language.
#include "content/reader/Tables.h"
#include "paint/Paint.h"
#include "sound/Score.h"
#include "source/Texts.h"
#include "tables/PictureNames.h"
#include "tests/support/Tables.h"
#include "tests/support/paths/TestPaths.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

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

// A quest row's tick is anchored at its right edge where the quest's name begins: its last columns stay clear.
TEST_F(Content, TheCompletedQuestsTickLeavesRoomBeforeTheName) {
    const auto recipe = std::ranges::find(recipes_.pictures, std::string("ui_quest_completed"), &Recipe::name);
    ASSERT_NE(recipe, recipes_.pictures.end());
    const auto image = paintFrames(*recipe).front().image;
    const auto pixels = image.pixels();
    constexpr int kClearColumns = 4;
    uint32_t strongest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() - kClearColumns; x < image.width(); ++x)
            strongest = std::max(strongest, pixels[static_cast<std::size_t>(y * image.width() + x)] >> 24);
    EXPECT_LT(strongest, 16u);
}

// A picture that a screen lays beside its own flipped copy is the left half of one plate: its right edge runs on as the
// plate's middle does, with no rounded corner or rim where it meets its mirror.
TEST_F(Content, APictureBesideItsMirrorEndsAsThePlatesMiddleRuns) {
    for (const std::string name : {"ani_trap_backboard", "trap_manager_top", "trap_slot_backboard"}) {
        const auto recipe = std::ranges::find(recipes_.pictures, name, &Recipe::name);
        ASSERT_NE(recipe, recipes_.pictures.end()) << name;
        const auto image = paintFrames(*recipe).front().image;
        const auto pixels = image.pixels();
        const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * image.width() + x)]; };
        int seamRows = 0;
        for (int y = 0; y < image.height(); ++y)
            seamRows += at(image.width() - 1, y) != at(image.width() / 2, y);
        EXPECT_EQ(seamRows, 0) << name << ": rows whose right end differs from the middle";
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

// A script's commands are five fields each and all known to the interpreter, and every word that it says is in
// English, Korean and Japanese: a word missing would show its key, or English, over a Korean or Japanese city.
TEST_F(Content, EveryScriptRunsOnKnownCommandsAndSpeaksEachLanguage) {
    static const std::set<std::string, std::less<>> keywords{
        "START",  "END",     "LOCKON",     "LOCKOFF",      "TEXT",       "FOCUS", "BGON",  "BGOFF",
        "BGTEXT", "BGTEXT2", "AFOCUS",     "QUEST",        "WAIT",       "SET",   "MENU2", "BGON2",
        "BGOFF2", "FTEXT",   "BATTLE_ANI", "FILLON",       "FILLOFF",    "DELAY", "TAP",   "MENU",
        "ACTION", "IMAGEON", "IMAGEOFF",   "IMAGEOPACITY", "LETTERTEXT", "IF"};
    const auto texts = readTexts(folder_ / "texts");
    const auto wordsIn = [&](std::string_view language) -> const Dictionary& {
        return texts.at("Text/" + std::string(language) + ".lproj/ScriptText.plist");
    };
    const Dictionary& english = wordsIn("en");
    const auto expectSaid = [&](const std::string& key) {
        ASSERT_TRUE(english.contains(key)) << key;
        for (const std::string_view language : {"ko", "ja"})
            EXPECT_NE(wordsIn(language).at(key), english.at(key)) << key << " in " << language;
    };

    int scripts = 0;
    for (const auto& [name, text] : texts.at("Text/Script.plist")) {
        if (!name.starts_with("kScript_"))
            continue;
        SCOPED_TRACE(name);
        ++scripts;
        std::vector<std::string> fields;
        std::string field;
        std::istringstream lines(replaced(replaced(text, "\\n", ","), "\n", ","));
        while (std::getline(lines, field, ','))
            fields.push_back(field.erase(0, std::min(field.find_first_not_of(' '), field.size())));
        ASSERT_EQ(fields.size() % 5, 0U);
        ASSERT_EQ(fields.front(), "START");
        EXPECT_EQ(fields[fields.size() - 5], "END");
        for (std::size_t at = 0; at < fields.size(); at += 5) {
            const std::string& keyword = fields[at];
            ASSERT_TRUE(keywords.contains(keyword)) << "command " << at / 5 + 1 << ": " << keyword;
            if (keyword == "TEXT" || keyword == "FTEXT")
                expectSaid("kText_" + fields[at + 3]);
            if (keyword == "BGTEXT" || keyword == "BGTEXT2" || keyword == "LETTERTEXT")
                expectSaid("kText_" + fields[at + 1]);
            if (keyword == "BGTEXT2")
                expectSaid("kText_" + fields[at + 2]);
        }
    }
    EXPECT_GE(scripts, 6) << "the first tutorial, the chapters and the guides";
}

} // namespace
} // namespace pack
