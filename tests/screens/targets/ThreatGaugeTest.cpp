// The threat gauge of a new land, as its report and its panel draw it.
#include "engine/AtlasLabel.h"
#include "engine/Engine.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/OrrimundLayer.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

#include <vector>

// The help button on the red side's corner leaves the side's number readable, however many digits it has.
TEST(ThreatGauge, TheHelpButtonLeavesBothNumbersClear) {
    HeadlessGame game;
    game.play("enter-city");
    for (const int threat : {100, 86, 7}) {
        SCOPED_TRACE(threat);
        Node* gauge = place(g_CurrentScene, makeNode(), kAnchorBottomLeft, {});
        UI_FullPopupBattle::addMonsterThreatGage(gauge, 1, 600, {100, 300}, 0, nullptr, 0, nullptr, 0, threat, threat,
                                                 -1);
        const UI_Button* help = nullptr;
        std::vector<const AtlasLabel*> numbers;
        for (const Node* child : gauge->children()) {
            if (const auto* button = dynamic_cast<const UI_Button*>(child))
                help = button;
            if (const auto* number = dynamic_cast<const AtlasLabel*>(child))
                numbers.push_back(number);
        }
        ASSERT_NE(help, nullptr);
        ASSERT_EQ(numbers.size(), 2u);
        for (const AtlasLabel* number : numbers)
            EXPECT_FALSE(number->worldBox().intersects(help->worldBox()));
        gauge->removeFromParent();
    }
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

// After a battle the change rises over the bar, signed when the threat fell; one that left it where it was shows 0.
TEST(ThreatGauge, TheChangeOfTheThreatRisesOverTheBar) {
    HeadlessGame game;
    game.play("enter-city");
    struct Case {
        int before;
        int after;
        std::vector<std::string> risen;
    };
    for (const Case& battle : {Case{100, 100, {"0"}}, Case{100, 80, {"+20"}}, Case{40, 55, {"-15"}}}) {
        SCOPED_TRACE(battle.before);
        for (const bool sixthLand : {false, true}) {
            Node* gauge = place(g_CurrentScene, makeNode(), kAnchorBottomLeft, {});
            if (sixthLand)
                UI_FullPopupBattle::addMonsterThreatGageFor6thDungeon(gauge, 1, 600, {100, 300}, 1, battle.before,
                                                                      battle.after);
            else
                UI_FullPopupBattle::addMonsterThreatGage(gauge, 1, 600, {100, 300}, 0, nullptr, 1, nullptr, 0,
                                                         battle.before, battle.after, -1);
            std::vector<std::string> risen;
            for (const Node* child : gauge->children())
                if (const auto* label = dynamic_cast<const TextLabel*>(child))
                    risen.push_back(label->text());
            EXPECT_EQ(risen, battle.risen) << (sixthLand ? "the isle's gauge" : "a land's gauge");
            gauge->removeFromParent();
        }
    }
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}
