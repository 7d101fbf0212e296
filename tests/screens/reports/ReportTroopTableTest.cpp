// The troop table of a battle report: its rows of counts and, under the first, each line's soldier.
#include "engine/AtlasLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/reports/OM_BattleTroop.h"
#include "screens/reports/UI_Report_Attacker.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

namespace {

// Builds the troop table from four made-up soldier lines and measures the finished node tree, once
// with the full counts and once with sentOnly. The table's returned height is compared with the
// top of the highest soldier icon, and the edges of each count with those of the icons. The helper
// counts soldier icons at any depth below a node.
int soldierIconsIn(const Node* root) {
    int count = 0;
    for (const Node* node : root->descendants())
        count += dynamic_cast<const UI_SoldierIcon*>(node) != nullptr;
    return count;
}

TEST(ReportTroopTable, EachLineHasItsSoldierIconAndTheTableRisesAboveThem) {
    HeadlessGame game;
    game.play("enter-city");
    OM_BattleTroopHeader troops;
    for (int line = 0; line < 4; ++line) {
        OM_BattleTroop& troop = troops.addNew();
        troop.line = line;
        // Types 1 to 4, one for each line, so that no two lines share a soldier.
        troop.soldierType = static_cast<SoldierType>(line + 1);
        troop.sent = 10 + line;
        troop.dead = 2;
        troop.wounded = 1;
    }
    for (const bool sentOnly : {false, true}) {
        Node* parent = makeNode();
        const float height = UI_Report_Attacker::addReportTroopCountTable(parent, false, nullptr, false, sentOnly,
                                                                          false, false, &troops, 0);
        EXPECT_EQ(soldierIconsIn(parent), 4) << sentOnly;
        float iconTop = 0;
        for (const Node* node : parent->descendants())
            if (dynamic_cast<const UI_SoldierIcon*>(node))
                iconTop = std::max(iconTop, topOf(node));
        EXPECT_GT(iconTop, 0) << sentOnly;
        // The returned height has to leave at least 10 above the highest icon.
        EXPECT_GE(height, iconTop + 10) << sentOnly;
        // Each count stands in its cell beside the soldiers, never on a soldier's picture.
        int counts = 0;
        for (const Node* count : parent->descendants()) {
            // Only labels placed directly on the table are compared, and only with icons that are
            // its direct children too. A number drawn inside another widget is neither measured
            // nor counted.
            if (!dynamic_cast<const AtlasLabel*>(count) || count->parent() != parent)
                continue;
            ++counts;
            for (const Node* icon : parent->descendants())
                if (dynamic_cast<const UI_SoldierIcon*>(icon) && icon->parent() == parent)
                    EXPECT_TRUE(rightOf(count) <= leftOf(icon) || leftOf(count) >= rightOf(icon))
                        << sentOnly << ": a count over the icon at " << leftOf(icon);
        }
        // Four lines with sent, dead and wounded make 4 x 3 = 12 counts; with sentOnly one count a
        // line is left, so 4.
        EXPECT_EQ(counts, sentOnly ? 4 : 12);
    }
}

} // namespace
