// Where a replay's side panels stand their hero's card, its lines, the fifth line, the tower and the magic unit, and
// that the pictures of none of them lie over another's.
#include "core/Format.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleTroop.h"
#include "model/reports/OM_Report.h"
#include "scene/GameScene.h"
#include "screens/replay/UI_BattleTroopUnit.h"
#include "screens/replay/UI_BattleTroopsInfo.h"
#include "screens/replay/UI_BattleUnitInfo.h"
#include "widgets/UI_Common.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::unique_ptr<OM_BattleHero> heroWithFiveLines(std::int64_t id) {
    auto hero = std::make_unique<OM_BattleHero>();
    hero->id = id;
    hero->info = std::make_unique<OM_CommonHeroInfo>();
    hero->info->level = 5;
    hero->info->grade = 2;
    hero->info->imageId = 103502;
    hero->troops = std::make_unique<OM_BattleTroopHeader>();
    for (int line = 0; line < 5; ++line) {
        OM_BattleTroop& troop = hero->troops->addNew();
        troop.line = line;
        troop.soldierType = static_cast<SoldierType>(line + 1);
        troop.sent = 12345;
        troop.remaining = 12345;
    }
    return hero;
}

// What a part of a panel draws, in world space: the union of its visible pictures.
Rect drawnBox(const Node& part) {
    // Empty until the first visible picture is met. Starting from a default Rect instead would
    // stretch the union to that Rect's own corner.
    std::optional<Rect> box;
    std::vector<const Node*> nodes{&part};
    for (const Node* node : part.descendants())
        nodes.push_back(node);
    for (const Node* node : nodes) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        // A hidden or zero-width sprite draws nothing, yet its position would still widen the
        // union.
        if (!sprite || !sprite->isVisibleInTree() || sprite->contentSize().width <= 0)
            continue;
        const Rect drawn = sprite->worldBox();
        if (!box) {
            box = drawn;
            continue;
        }
        // Rect takes a width and a height, so the far edges are compared first and the near ones
        // subtracted. A box from x 10 to 30 joined with one from 25 to 55 gives left 10 and width
        // 45.
        const float left = std::min(box->x, drawn.x);
        const float bottom = std::min(box->y, drawn.y);
        box = Rect(left, bottom, std::max(box->right(), drawn.right()) - left,
                   std::max(box->top(), drawn.top()) - bottom);
    }
    return box.value_or(Rect());
}

// Builds both panels directly, without a replay layer around them. The hero and the report stay
// members because the panels are given only pointers to them; the panels themselves are handed to
// the scene, and the fixture never deletes them.
class SidePanelLayout : public testing::Test {
protected:
    void SetUp() override {
        game_.play("enter-city");
        // Loads sheets 0, 1 and 2 before any panel is built, as no replay is opened here to do it.
        for (int sheet = 0; sheet < 3; ++sheet)
            UI_Common::loadPlist(formatText("newUI-NewBattleAnimation_Common_%d.json", sheet));
        attackerHero_ = heroWithFiveLines(71);
        report_.defender = heroWithFiveLines(72);
        report_.brief = std::make_unique<OM_BattleBrief>();
        report_.brief->magicUnitType = static_cast<SoldierType>(5);
        report_.brief->magicUnitCount = 300;
        // Against a city: the attacker has a fifth line, the defender a tower and a magic unit.
        attacker_ = UI_BattleAttackerInfo::allocUI_LastBattleAttackerInfoWithBattleHero(attackerHero_.get(), false,
                                                                                        true, -1, false);
        defender_ = UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(&report_, false, true, -1);
        g_GameScene->addChild(attacker_, 50);
        g_GameScene->addChild(defender_, 50);
    }
    // Runs after a test body even when an ASSERT ended it early, so faults from building the
    // panels fail the test too.
    void TearDown() override { EXPECT_THAT(game_.takeFaults(), testing::IsEmpty()); }

    HeadlessGame game_;
    std::unique_ptr<OM_BattleHero> attackerHero_;
    OM_Report report_;
    UI_BattleAttackerInfo* attacker_ = nullptr;
    UI_BattleDefenderInfo* defender_ = nullptr;
};

TEST_F(SidePanelLayout, EachPartStandsWhereItsSidePutsIt) {
    for (const UI_BattleUnitInfo* panel :
         {static_cast<UI_BattleUnitInfo*>(attacker_), static_cast<UI_BattleUnitInfo*>(defender_)}) {
        SCOPED_TRACE(panel->isAttackerSide() ? "attacker" : "defender");
        EXPECT_EQ(panel->contentSize(), (Size{354, 500}));
        // These must be fatal checks, because the lines below dereference all three pointers.
        ASSERT_TRUE(panel->heroPannel() && panel->troopsInfo() && panel->fifthUnit());
        EXPECT_EQ(panel->heroPannel()->anchor(), kAnchorBottomLeft);
        EXPECT_EQ(panel->troopsInfo()->anchor(), kAnchorBottomLeft);
        EXPECT_EQ(panel->fifthUnit()->zOrder(), 2);
    }

    const UI_BattleHeroPannel& hero = *attacker_->heroPannel();
    // The expected places are worked out from the card's measured size, so they follow the card if
    // its picture changes size.
    const float w = hero.contentWidth();
    const float h = hero.contentHeight();
    // The card is anchored at its bottom left but centred on (155, 314). A card of 100 by 200
    // would stand at (105, 214).
    EXPECT_EQ(hero.position(), (Point{155 - w / 2, 314 - h / 2}));
    EXPECT_EQ(attacker_->troopsInfo()->position(), (Point{hero.position().x + w + 4, 29}));
    EXPECT_EQ(attacker_->fifthUnit()->anchor(), kAnchorBottomLeft);
    // The fifth line starts 98 left of the other lines, which is 94 inside the card's right edge.
    // With a card 100 wide at x 105, the lines start at 209 and the fifth at 111, so it shares the
    // card's columns and only height keeps them apart.
    EXPECT_EQ(attacker_->fifthUnit()->position(), (Point{hero.position().x + w + 4 - 98, 29}));
    EXPECT_EQ(attacker_->magicUnit(), nullptr);

    const UI_BattleHeroPannel& card = *defender_->heroPannel();
    const float x = 72;
    EXPECT_EQ(card.position(), (Point{x, 314 - card.contentHeight() / 2}));
    EXPECT_EQ(defender_->troopsInfo()->position(), (Point{0, 29}));
    const UI_BattleTroopUnit& tower = *defender_->fifthUnit();
    // Anchored at its bottom centre, so the x below names the tower's middle, not its left edge.
    EXPECT_EQ(tower.anchor(), (Point{0.5f, 0}));
    EXPECT_EQ(tower.position(), (Point{x + card.contentWidth() - 158, -29}));
    const UI_BattleTroopUnit* magic = defender_->magicUnit();
    ASSERT_TRUE(magic);
    EXPECT_EQ(magic->zOrder(), 0);
    EXPECT_EQ(magic->anchor(), kAnchorBottomLeft);
    // Subtracting its own width puts the magic unit's right edge flush with the card's.
    EXPECT_EQ(magic->position(), (Point{x + card.contentWidth() - magic->contentWidth(), 11}));
}

// The card, the four lines and the units of the fifth place are each drawn clear of the others, their numbers and
// count boxes with them.
TEST_F(SidePanelLayout, NoPartOfASideIsDrawnOverAnother) {
    for (const UI_BattleUnitInfo* panel :
         {static_cast<UI_BattleUnitInfo*>(attacker_), static_cast<UI_BattleUnitInfo*>(defender_)}) {
        std::vector<std::pair<std::string, const Node*>> parts{
            {"card", panel->heroPannel()}, {"fifth place", panel->fifthUnit()}, {"magic unit", panel->magicUnit()}};
        for (int line = 0; line < 4; ++line)
            parts.emplace_back("line " + std::to_string(line), panel->troopsInfo()->unitAt(line));
        // The attacker has no magic unit, and the loops below dereference each part, so null
        // entries must go first.
        std::erase_if(parts, [](const auto& part) { return part.second == nullptr; });
        // Starting b after a compares each pair once and no part with itself: seven parts on the
        // defender's side make 21 pairs.
        for (std::size_t a = 0; a < parts.size(); ++a)
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                const Rect shared = drawnBox(*parts[a].second).intersection(drawnBox(*parts[b].second));
                // Both extents must be positive, so parts that merely touch along an edge count as
                // clear.
                EXPECT_FALSE(shared.width > 0 && shared.height > 0)
                    << (panel->isAttackerSide() ? "attacker: " : "defender: ") << parts[a].first << " and "
                    << parts[b].first << " share " << shared.width << " x " << shared.height;
            }
    }
}

} // namespace

// A 6th-land defender comes without a brief's magic unit: the card of its fifth line fills the unit once the battle's
// report arrives, and the lines keep their own four.
TEST_F(SidePanelLayout, TheSixthLandsMagicUnitIsTheDefendersFifthLine) {
    constexpr int kMonsterStyle = 1;
    OM_Report isle;
    isle.kind = BattleKind::C6Dungeon;
    isle.defender = heroWithFiveLines(73);
    // Differs from the 12345 sent, so the count checked below can only match if it is read from
    // what remains of this line.
    isle.defender->troops->getTroop(4)->remaining = 40;
    isle.brief = std::make_unique<OM_BattleBrief>();
    UI_BattleDefenderInfo* panel =
        UI_BattleDefenderInfo::allocUI_LastBattleDefenderInfo(nullptr, true, false, kMonsterStyle);
    g_GameScene->addChild(panel, 50);
    ASSERT_TRUE(panel->magicUnit());
    EXPECT_EQ(panel->magicUnit()->soldierType(), UI_BattleTroopUnit::kEmpty) << "before the report";
    // The checks follow with no game time played, so the call itself has to fill the unit; the
    // callback does nothing.
    panel->setDefenderWithReportForLast(&isle, ActionCallback::untargeted([] {}));
    EXPECT_EQ(panel->magicUnit()->soldierType(), 5);
    EXPECT_EQ(panel->magicUnit()->count(), 40);
    // The fourth line still shows its own type 4, so taking the fifth line for the magic unit
    // shifted nothing.
    EXPECT_EQ(panel->troopsInfo()->unitAt(3)->soldierType(), 4);
}
