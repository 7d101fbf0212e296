// A research row that can be started reads from the top down: the next level and its effect, what that level
// requires, then its time and costs at the left edge of the block, none of them over another.
#include "engine/Director.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "screens/research/UI_ResearchUnit.h"
#include "tests/screens/research/OpenResearchCentre.h"
#include "widgets/costs/CostWidget.h"
#include "widgets/costs/UI_ProductionTime.h"

#include <gmock/gmock.h>

namespace {

// Opens the research centre through the shared script and measures the boxes of its rows in world
// coordinates, once for each screen size. One test checks the order from top to bottom within a
// row, the other that an effect's text begins at its banner's right edge. Both find their parts by
// widget type and by the game's own strings, and both demand at least two finds, so that an empty
// list cannot pass.
class ResearchRowLayout : public testing::TestWithParam<SurfaceSize> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so the game can already
    // start at the size under test.
    HeadlessGame game{{.size = GetParam()}};
};

TEST_P(ResearchRowLayout, TheTimeAndCostsLieBelowTheRequirements) {
    game.play(kOpenResearchCentre);
    const std::string heading = getStringForIPhoneWithColon("tStringTechTreeLimitLabel");
    const std::string level = getStringForIPhone("tTimeDungeon_AfterLevel_ForComplete");
    int rows = 0;
    for (Node* node : director().runningScene()->descendants()) {
        const auto* unit = dynamic_cast<UI_ResearchUnit*>(node);
        if (!unit)
            continue;
        const TextLabel* limit = nullptr;
        const TextLabel* banner = nullptr;
        const Node* time = nullptr;
        std::vector<Rect> costs;
        for (const Node* part : unit->descendants()) {
            if (const auto* label = dynamic_cast<const TextLabel*>(part)) {
                if (label->text() == heading)
                    limit = label;
                if (label->text().starts_with(level) && (!banner || label->worldBox().y < banner->worldBox().y))
                    banner = label; // the lowest banner is the next level's
            }
            if (dynamic_cast<const UI_ProductionTime*>(part))
                time = part;
            if (dynamic_cast<const CostWidget*>(part))
                costs.push_back(part->worldBox());
        }
        // A row without the requirements heading is not measured and does not count towards the
        // two needed below.
        if (!limit)
            continue;
        ++rows;
        ASSERT_TRUE(time);
        ASSERT_TRUE(banner);
        ASSERT_FALSE(costs.empty());
        const Rect requirements = limit->worldBox();
        // The time joins the costs here, so the loop holds it to the same two rules.
        costs.push_back(time->worldBox());
        for (const Rect& cost : costs) {
            // Heights grow upwards and a box's y is its bottom edge: with requirements whose y is
            // 40, a cost may reach up to 40.01. The hundredth allows for rounding.
            EXPECT_LE(cost.top(), requirements.y + 0.01f) << "a cost or the time beside or above the requirements";
            EXPECT_FALSE(cost.intersects(banner->worldBox()));
        }
        EXPECT_LE(requirements.top(), banner->worldBox().y + 0.01f) << "the requirements above the next level";
        EXPECT_NEAR(time->worldBox().x, requirements.x, 0.01f) << "the time at the block's left edge";
    }
    EXPECT_GE(rows, 2) << "the list's startable rows";
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// A level's effect begins where its banner ends.
TEST_P(ResearchRowLayout, TheEffectStartsAtTheBannersRightEdge) {
    game.play(kOpenResearchCentre);
    const std::string level = getStringForIPhone("tTimeDungeon_AfterLevel_ForComplete");
    int banners = 0;
    for (Node* row : director().runningScene()->descendants()) {
        if (!dynamic_cast<UI_ResearchUnit*>(row))
            continue;
        for (Node* node : row->descendants()) {
            const auto* caption = dynamic_cast<TextLabel*>(node);
            if (!caption || !caption->text().starts_with(level))
                continue;
            // The level's text is a child of its banner, while the effect is looked for among the
            // banner's siblings, so the search goes up two parents from the caption.
            const Node* banner = caption->parent();
            const TextLabel* effect = nullptr;
            // Only a label that starts to the right of the banner's left edge qualifies; if
            // several do, the last in child order is measured.
            for (Node* sibling : banner->parent()->children())
                if (auto* label = dynamic_cast<TextLabel*>(sibling);
                    label && label->worldBox().x > banner->worldBox().x)
                    effect = label;
            ASSERT_TRUE(effect) << caption->text();
            ++banners;
            EXPECT_NEAR(effect->worldBox().x, banner->worldBox().right(), 0.01f) << caption->text();
        }
    }
    EXPECT_GE(banners, 2);
}

// Each test runs on a wide 16:9 screen and on a 4:3 one.
INSTANTIATE_TEST_SUITE_P(Screens, ResearchRowLayout, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
