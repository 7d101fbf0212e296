// The bubble that lists what a soldier type's researches give, as far as the kingdom has done them.
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/city/OM_Research.h"
#include "tables/columns/SoldierColumns.h"
#include "tests/support/Tables.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/text/ExLabelTTF.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Checks the help node built for one category of soldier research. Three small tables supply the
// researches, their level effects and their texts, and the country's research data says which
// levels are done. The node joins these by research id, and its labels are read back from top to
// bottom to compare wording and order together.
constexpr int kFootmenResearch = 1001;
enum Research { kLightBoots = 40, kLongPikes = 41, kDrillSongs = 42 };

// Texts from the top down.
std::vector<std::string> textsOf(const Node* node) {
    // Only direct children that are ExLabelTTF count. The height is stored negated because y grows
    // upwards: labels at 100 and 80 become -100 and -80, and the ascending sort puts the upper one
    // first. Labels at equal height fall back to the order of their texts.
    std::vector<std::pair<float, std::string>> lines;
    for (Node* child : node->children())
        if (const auto* label = dynamic_cast<const ExLabelTTF*>(child))
            lines.emplace_back(-child->position().y, label->text());
    std::ranges::sort(lines);
    std::vector<std::string> texts;
    for (auto& [y, text] : lines)
        texts.push_back(text);
    return texts;
}

TEST(SoldierResearchHelp, ListsTheDoneResearchesInTheirOrderWithTheirLevelsAndEffects) {
    HeadlessGame game;
    game.play("enter-city");
    // The shared category groups the three rows and the order column ranks them. Light boots alone
    // carry a target type, which marks the effect as one on a soldier's own research.
    installTable(
        Table::BaseResearch,
        {sparse({{ResearchCol::Id, kLightBoots},
                 {ResearchCol::Category, kFootmenResearch},
                 {ResearchCol::TargetType, 7},
                 {ResearchCol::Order, 1}}),
         sparse({{ResearchCol::Id, kLongPikes}, {ResearchCol::Category, kFootmenResearch}, {ResearchCol::Order, 2}}),
         sparse({{ResearchCol::Id, kDrillSongs}, {ResearchCol::Category, kFootmenResearch}, {ResearchCol::Order, 3}})});
    // Effects are found by id and level, so the level here must match the done level set below.
    // The 15 of light boots is shown as 100 - 15 = 85, while the 3 and 2 of long pikes go into
    // their text unchanged.
    installTable(
        Table::BaseResearchLevel,
        {sparse({{ResearchLevelCol::Id, kLightBoots}, {ResearchLevelCol::Level, 2}, {ResearchLevelCol::Effect1, 15}}),
         sparse({{ResearchLevelCol::Id, kLongPikes},
                 {ResearchLevelCol::Level, 1},
                 {ResearchLevelCol::Effect1, 3},
                 {ResearchLevelCol::Effect2, 2}})});
    // Each %d takes one effect in turn, and %% prints a single percent sign.
    installTable(Table::TextResearch, {{kLightBoots, "Light Boots", "Marches at %d%% of the time"},
                                       {kLongPikes, "Long Pikes", "Attack +%d, reach +%d"},
                                       {kDrillSongs, "Drill Songs", "Morale +%d"}});
    // This needs g_Country, so the city is entered first. Each entry below pairs a research id
    // with its done level, and level 0 leaves drill songs out of the list.
    g_Country->researches = std::make_unique<OM_ResearchHeader>();
    // Long pikes are done without a level row; drill songs are not done at all.
    g_Country->researches->setData(SFSArray{SFSArray{Short(kLightBoots), Byte(2)}, SFSArray{Short(kLongPikes), Byte(1)},
                                            SFSArray{Short(kDrillSongs), Byte(0)}});

    const Node* help = UI_HelpSimpleDesc::makeHelpNodeForSoldierResearch(kFootmenResearch);
    ASSERT_NE(help, nullptr);
    // A reduction of a soldier's own research shows what remains of a hundred.
    EXPECT_THAT(textsOf(help), ElementsAre("Light Boots (Lv.2)", "Marches at 85% of the time", "Long Pikes (Lv.1)",
                                           "Attack +3, reach +2"));
    EXPECT_GT(help->contentSize().width, 0);

    // No installed row has category 1002. The result is still a node, of zero size, so a caller
    // can ask for its size without a null check.
    EXPECT_EQ(UI_HelpSimpleDesc::makeHelpNodeForSoldierResearch(1002)->contentSize(), Size{}) << "nothing done";
}

} // namespace
