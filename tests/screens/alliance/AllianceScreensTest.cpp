// The alliance screens of the player's own alliance and of others: what each offers by the player's rights.
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "model/alliance/OM_AllianceMember.h"
#include "scene/GameScene.h"
#include "screens/alliance/UI_FullPopupAllianceInformation.h"
#include "screens/alliance/UI_FullPopupAllianceMember.h"
#include "screens/alliance/UI_FullPopupCreateAlliance.h"
#include "screens/alliance/UI_UnitForAllianceMember.h"
#include "screens/city/panels/UI_Help_N_Gift_Count.h"
#include "screens/shared/rows/UI_KingdomCityUnit.h"
#include "tests/support/Tables.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/popups/UI_FullPopup.h"
#include "wire/SFSArray.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr std::int64_t kAlliance = 5'001'000;
// Leads the alliance unless the player does. Other members take ids counted from it, such as +7
// and +8, so they never clash with the leader.
constexpr std::int64_t kLeader = 2'000'000;
// Unscoped, so a failure message prints a role as its number: 0, 1 or 2.
enum Role { Plain, Manager, Master };

// Visibility is not looked at, so a text counts as soon as its label hangs in the tree. A test
// that wants a text absent thus asks that the label was not built at all.
std::vector<std::string> textsOf(const Node& node) {
    std::vector<std::string> texts;
    for (const Node* child : node.descendants())
        if (const auto* label = dynamic_cast<const TextLabel*>(child))
            texts.push_back(label->text());
    return texts;
}

// The columns are read by position, so their order matters. The two flags after the name build on
// each other: Plain gives 0 and 0, Manager 0 and 1, Master 1 and 1.
SFSArray memberRow(std::int64_t id, std::string_view name, Role role) {
    return {
        Long(kAlliance), Long(id), Utf(name), Int(role == Master), Int(role != Plain), Utf(""), Utf("20260101000000"),
        Byte(0),         Int(100), Int(3)};
}

// Shared ground of the alliance tests: a game already in the city, with helpers that set the
// player's rights and build rows or popups from them. The rights live in g_Country, not in any
// argument, so standAs has to come before whatever is built.
class AllianceScreens : public testing::Test {
protected:
    explicit AllianceScreens(SurfaceSize size = {}) : game{{.size = size}} {}
    void SetUp() override { game.play("enter-city"); }
    // Every test here also fails on a fault the game recorded on the way, even if its own checks
    // hold.
    void TearDown() override { EXPECT_THAT(game.takeFaults(), IsEmpty()); }

    // The player is a member of the alliance in the given role; its detail names the leader.
    void standAs(Role role) {
        OM_Country& country = *g_Country;
        country.allianceId = kAlliance;
        country.allianceOwner = role == Master;
        country.allianceManager = role != Plain;
        // A master leads the alliance himself, so the detail must name the player's own id;
        // otherwise the country's flags and the detail would contradict each other.
        const std::int64_t leader = role == Master ? country.id : kLeader;
        country.setAllianceDetail(SFSArray{Long(kAlliance), Utf("Amber Oath"), Utf("Fords"), Int(900), Int(0), Int(0),
                                           Utf(""), Int(3), Long(leader), Utf("Corrmark"), Int(2), Int(-2), Int(-2)},
                                  role != Plain);
    }
    // A row of another member, unfolded as when it is chosen.
    std::vector<std::string> actionsOn(Role member, bool newStyle) {
        // The row is handed the address of member_, which is why the member is a field of the
        // fixture and not a local of this helper.
        member_.setData(memberRow(kLeader + 7, "Ivormark", member));
        member_.expanded = true;
        Node* row = newStyle
                        ? static_cast<Node*>(UI_UnitForAllianceMember::allocUI_UnitForAllianceMemberNewStyle(
                              nullptr, &member_, true, true))
                        : UI_UnitForAllianceMember::allocUI_UnitForAllianceMember(nullptr, true, &member_, true, true);
        std::vector<std::string> actions;
        // Buttons are recognised by the text they show, looked up by key, and reported as keys.
        // The table of expected actions therefore doesn't depend on the wording of the language in
        // use.
        for (const std::string key :
             {"tButtonTextSuccession", "tButtonTextKick", "tButtonTextPromotion", "tButtonTextDemote"})
            if (std::ranges::count(textsOf(*row), getStringForIPhone(key)) > 0)
                actions.push_back(key);
        return actions;
    }

    // The member list of one's own alliance, with one other member, open and settled.
    const UI_FullPopup* openMemberList() {
        // A fresh header replaces whatever list the country held, so the popup shows this one
        // member. It must be in place before the popup is opened.
        g_Country->allianceMembers = std::make_unique<OM_AllianceMemberHeader>();
        g_Country->allianceMembers->setData(Rows(SFSArray{Nested(memberRow(kLeader + 7, "Ivormark", Plain))}));
        g_GameScene->showFullPopupAllianceMembers();
        game.play("until tTitleTextAllinaceMembers\nwait 0.5");
        return g_GameScene->getUIFullPopup();
    }
    // The counters of what may still be given, wherever they hang in the popup.
    static const Node* countersOf(const UI_FullPopup& popup) {
        // The whole popup is searched, not just its children, so that a test can check for itself
        // which node the counters hang on. Null when there are none.
        const Node* counters = nullptr;
        for (const Node* node : popup.descendants())
            if (dynamic_cast<const UI_Help_N_Gift_Count*>(node))
                counters = node;
        return counters;
    }

    HeadlessGame game;
    // Rows built by the tests point to it; calling setData again turns it into another member for
    // the next row.
    OM_AllianceMember member_;
};

class AllianceScreensAtSize : public AllianceScreens, public testing::WithParamInterface<SurfaceSize> {
protected:
    // GetParam can be used while the bases are still being built because it is static and the
    // parameter is set before the fixture is made. The game needs the size at once, as its surface
    // size is fixed on construction.
    AllianceScreensAtSize() : AllianceScreens(GetParam()) {}
};

TEST_F(AllianceScreens, AMembersRowOffersWhatTheViewersRightsAllow) {
    using Actions = std::vector<std::string>;
    // What a master may do to a plain member. Demotion is missing because such a member has no
    // rank to lose.
    const Actions all{"tButtonTextSuccession", "tButtonTextKick", "tButtonTextPromotion"};
    struct Case {
        Role viewer;
        Role member;
        bool newStyle;
        Actions offered;
    };
    for (const Case& row : {
             // In the new style a manager's row swaps promotion for demotion: for Master over
             // Manager the member row carries the manager flag, so tButtonTextDemote stands where
             // a plain member has tButtonTextPromotion. A manager may act on plain members only,
             // and a plain viewer on nobody.
             Case{Master, Plain, true, all},
             Case{Master, Manager, true, {"tButtonTextSuccession", "tButtonTextKick", "tButtonTextDemote"}},
             Case{Manager, Plain, true, {"tButtonTextKick", "tButtonTextPromotion"}},
             Case{Manager, Manager, true, {}},
             Case{Manager, Master, true, {}},
             Case{Plain, Plain, true, {}},
             // The old style offers no demotion, and the hand-over beside the rest.
             Case{Master, Plain, false, all},
             Case{Master, Manager, false, {"tButtonTextSuccession"}},
             Case{Manager, Plain, false, {"tButtonTextKick", "tButtonTextPromotion"}},
             Case{Plain, Plain, false, {}},
         }) {
        // The viewer's role reaches the row only through g_Country, so it is set before the row is
        // built, and anew for each case.
        standAs(row.viewer);
        Actions offered = actionsOn(row.member, row.newStyle);
        // Both lists are sorted, so neither the order in the table nor the order in which
        // actionsOn asks for the keys matters.
        std::ranges::sort(offered);
        Actions expected = row.offered;
        std::ranges::sort(expected);
        EXPECT_EQ(offered, expected) << "viewer " << row.viewer << ", member " << row.member
                                     << (row.newStyle ? ", new style" : ", old style");
    }
}

// As in the waiting list: the arrow of a folded row is turned, and that of an unfolded one points as drawn.
TEST_F(AllianceScreens, TheOldStylesFoldArrowTurnsOnFoldedRows) {
    standAs(Master);
    member_.setData(memberRow(kLeader + 7, "Ivormark", Plain));
    for (const bool expanded : {false, true}) {
        // The state is set before the row is allocated, and a new row is built for each state
        // rather than one being folded and unfolded.
        member_.expanded = expanded;
        UI_UnitForAllianceMember* row =
            UI_UnitForAllianceMember::allocUI_UnitForAllianceMember(nullptr, true, &member_, true, true);
        // Counting buttons turned by exactly 270 degrees catches both mistakes: an arrow left as
        // drawn on a folded row gives 0, and a second turned button gives 2.
        int turned = 0;
        for (const Node* node : row->descendants())
            if (dynamic_cast<const UI_Button*>(node) && node->rotation() == 270)
                ++turned;
        EXPECT_EQ(turned, expanded ? 0 : 1) << (expanded ? "unfolded" : "folded");
    }
}

// Each page build selects the row of the selected id, and none when no row bears it: then no row stays dimmed.
TEST_F(AllianceScreens, APageSelectsOnlyTheRowOfTheSelectedId) {
    standAs(Master);
    g_Country->allianceMembers = std::make_unique<OM_AllianceMemberHeader>();
    // Two members, so that a selection that dims all rows would count 2 and not pass for the right
    // one.
    g_Country->allianceMembers->setData(Rows(SFSArray{Nested(memberRow(kLeader + 7, "Ivormark", Plain)),
                                                      Nested(memberRow(kLeader + 8, "Corrmark", Plain))}));
    g_GameScene->showFullPopupAllianceMembers();
    game.play("until tTitleTextAllinaceMembers\nwait 0.5");
    auto* popup = dynamic_cast<UI_FullPopupAllianceMember*>(g_GameScene->getUIFullPopup());
    ASSERT_TRUE(popup);
    // A selected row shows itself by no longer being selectable. The popup is searched afresh on
    // each call, because refresh builds the page again and earlier row pointers can't be relied
    // on.
    const auto dimmed = [&] {
        return std::ranges::count_if(popup->descendants(), [](const Node* node) {
            const auto* row = dynamic_cast<const UI_UnitForAllianceMember*>(node);
            return row && !row->isSelectable();
        });
    };
    // Nothing is selected on opening, so the 1 counted next comes from the refresh and not from
    // the start.
    ASSERT_EQ(dimmed(), 0);
    popup->refresh(kLeader + 7);
    EXPECT_EQ(dimmed(), 1) << "the other member's row";
    // Runs after a real selection on purpose: the row dimmed a moment ago must be freed again when
    // the new id, kLeader + 99, matches neither member.
    popup->refresh(kLeader + 99);
    EXPECT_EQ(dimmed(), 0) << "an id that no row bears selects nothing";
}

// Over one's own alliance, the member list's counters of what may still be given hang, at six tenths, from the
// popup's top edge 80 points from its right edge: on the popup itself, not in its title bar.
TEST_F(AllianceScreens, TheMemberListsCountersHangFromThePopupsTopRight) {
    standAs(Plain);
    const UI_FullPopup* popup = openMemberList();
    ASSERT_TRUE(popup);
    const Node* counters = countersOf(*popup);
    ASSERT_TRUE(counters);
    // The parent is checked as well as the place, since counters hung in the title bar could land
    // on the same spot.
    EXPECT_EQ(counters->parent(), popup);
    EXPECT_FLOAT_EQ(counters->scale(), 0.6f);
    const Rect box = counters->worldBox();
    const Rect area = popup->worldBox();
    // World boxes are in scaled units, so the 80 points are multiplied by gfMultiply first. Half a
    // unit is allowed for rounding.
    EXPECT_NEAR(box.right(), area.right() - 80 * static_cast<float>(gfMultiply), 0.5f);
    EXPECT_NEAR(box.top(), area.top(), 0.5f);
}

// The counters hang over the resource bar, above the frame: neither they nor the trap's grade stars, which lie on the
// trap's picture, may reach down into the popup's frame.
TEST_P(AllianceScreensAtSize, TheMemberListsCountersAndTheirStarsStayAboveTheFrame) {
    standAs(Plain);
    g_Country->allianceOfficeLevel = 5; // a grade of all four stars
    const UI_FullPopup* popup = openMemberList();
    ASSERT_TRUE(popup);
    const Node* counters = countersOf(*popup);
    ASSERT_TRUE(counters);
    // Stays empty when the trap's picture is not found, and the check on its height then stops the
    // test before the stars are compared with nothing.
    Rect trap;
    std::vector<Rect> stars;
    for (const Node* node : counters->descendants())
        if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->isVisibleInTree()) {
            // Only visible sprites get this far, so stars that a lower grade would hide are not
            // counted among the four.
            if (sprite->pictureName() == "ui_basic_visit_trap.png")
                trap = sprite->worldBox();
            else if (sprite->pictureName() == "trap_grade_star.png")
                stars.push_back(sprite->worldBox());
        }
    ASSERT_GT(trap.height, 0);
    ASSERT_EQ(stars.size(), 4U);
    // The title bar's upper edge is taken as the top of the frame. The y of a box is its lower
    // edge and top() its upper one, so "above the frame" means a y of at least this value.
    const float frameTop = popup->titleBar()->worldBox().top();
    EXPECT_GE(counters->worldBox().y, frameTop - 0.5f);
    for (const Rect& star : stars) {
        // The stars are held to the trap's picture below, above and on the right; the left side is
        // left open.
        EXPECT_GE(star.y, trap.y - 0.5f) << "on the trap's picture";
        EXPECT_LE(star.top(), trap.top() + 0.5f) << "on the trap's picture";
        EXPECT_LE(star.right(), trap.right() + 0.5f) << "on the trap's picture";
        EXPECT_GE(star.y, frameTop - 0.5f) << "above the frame";
    }
}

// A wide screen of 16:9 and a squarer one of 4:3, as the room above the frame may differ between
// them.
INSTANTIATE_TEST_SUITE_P(Screens, AllianceScreensAtSize,
                         testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

// The master's header has both its buttons on the lower line, the waiting list's under the right column: neither
// may cover the rank and the member count there.
TEST_F(AllianceScreens, TheHeadersButtonsLeaveTheRankAndMemberCountClear) {
    standAs(Master);
    // Set after standAs, which makes a new detail and would overwrite both numbers.
    g_Country->allianceDetail->memberCount = 9;
    g_Country->allianceDetail->rank = 2;
    g_Country->allianceMembers = std::make_unique<OM_AllianceMemberHeader>();
    g_Country->allianceMembers->setData(Rows(SFSArray{Nested(memberRow(kLeader + 7, "Ivormark", Plain))}));
    g_GameScene->showFullPopupAllianceMembers();
    game.play("until tTitleTextAllinaceMembers\nwait 0.5");
    const auto* popup = dynamic_cast<UI_FullPopupAllianceMember*>(g_GameScene->getUIFullPopup());
    ASSERT_TRUE(popup);
    // The header has no name to search for, so it is found as the parent of the member count's
    // caption.
    const Node* header = nullptr;
    for (const Node* node : popup->descendants())
        if (const auto* label = dynamic_cast<const TextLabel*>(node);
            label && label->text() == getStringForIPhone("tStringMember"))
            header = node->parent();
    ASSERT_TRUE(header);
    // Everything the buttons must leave clear: the pieces of the two boxes, their captions and
    // their numbers.
    std::vector<Rect> column;
    std::vector<Rect> buttons;
    for (const Node* node : header->descendants())
        if (const auto* sprite = dynamic_cast<const Sprite*>(node);
            sprite && sprite->pictureName().starts_with("black_resource_result_smallsize"))
            column.push_back(node->worldBox());
    // Captions, numbers and buttons are sought among the header's direct children only, while the
    // box pieces above may lie deeper, inside a box's own node.
    for (const Node* node : header->children()) {
        const auto* label = dynamic_cast<const TextLabel*>(node);
        if ((label && (label->text() == getStringForIPhone("tButtonTextRank") ||
                       label->text() == getStringForIPhone("tStringMember"))) ||
            dynamic_cast<const AtlasLabel*>(node))
            column.push_back(node->worldBox());
        if (dynamic_cast<const UI_Button*>(node))
            buttons.push_back(node->worldBox());
    }
    // Two boxes of three pieces make 6, two captions 8 and two numbers 10. Without this check an
    // empty column would let the comparison below pass without comparing anything.
    ASSERT_GE(column.size(), 10u) << "two boxes of three pieces, their captions and numbers";
    ASSERT_EQ(buttons.size(), 2u) << "leave and waiting list";
    for (const Rect& button : buttons)
        for (const Rect& part : column)
            EXPECT_FALSE(button.intersects(part));
}

// An ally's unfolded row: its city buttons, the help plates on them and the Visit under the chosen city all stand
// within the row, and none of them covers another.
TEST_F(AllianceScreens, AnAllysCitiesTheirHelpPlatesAndVisitStayInsideTheRow) {
    standAs(Plain);
    constexpr std::int64_t kAlly = kLeader + 7;
    member_.setData(memberRow(kAlly, "Ivormark", Plain));
    member_.helpValue = 1;
    // The first table describes the ally, the second holds one row per city; each row begins with
    // the ally's id, and cities 71 and 72 give the two city buttons expected below.
    member_.setCountryDetail(toRows({sparse({{0, kAlly}, {1, "Ivormark"}})}),
                             toRows({sparse({{0, kAlly}, {1, 71}, {2, "Ivorhold"}, {3, 0}}),
                                     sparse({{0, kAlly}, {1, 72}, {2, "Pinewatch"}, {3, 1}})}));
    member_.expanded = true;
    UI_UnitForAllianceMember* row =
        UI_UnitForAllianceMember::allocUI_UnitForAllianceMemberNewStyle(nullptr, &member_, true, true);

    std::vector<UI_KingdomCityUnit*> cities;
    for (Node* child : row->children())
        if (auto* city = dynamic_cast<UI_KingdomCityUnit*>(child))
            cities.push_back(city);
    ASSERT_EQ(cities.size(), 2u);
    // From left to right, so that index + 1 is the neighbour on the right. The order among the
    // row's children is not relied on.
    std::ranges::sort(cities, {}, [](const Node* city) { return city->position().x; });
    // The menu item inside a city button, which is what selectCity takes, just as if it had been
    // tapped. Null when the button has none.
    const auto tapOf = [](const Node* city) -> Node* {
        for (Node* node : city->descendants())
            if (dynamic_cast<ExMenuItem*>(node))
                return node;
        return nullptr;
    };
    // Choosing a city has to come before the search for Visit, which stands under the chosen one.
    row->selectCity(tapOf(cities[0]));
    // The button itself is not recognisable, so its label is found by its text and the parents are
    // climbed up to the nearest UI_Button. Once one is found, the condition on visit ends the
    // climb and keeps later labels from replacing it.
    const UI_Button* visit = nullptr;
    for (const Node* node : row->descendants())
        if (const auto* label = dynamic_cast<const TextLabel*>(node);
            label && label->text() == getStringForIPhone("tButtonTextVisit"))
            for (const Node* up = node; up && !visit; up = up->parent())
                visit = dynamic_cast<const UI_Button*>(up);
    ASSERT_TRUE(visit && visit->isVisible());

    // Two opposite corners, lower left and upper right, are enough for upright boxes: if both lie
    // within the outer box, so does the rest.
    const auto inside = [](const Rect& outer, const Rect& inner) {
        return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
    };
    // Boxes that only touch, or overlap by a sliver, don't count: a shared strip 0.4 wide and 40
    // high is let pass, one 2 wide and 40 high is not.
    const auto covers = [](const Rect& a, const Rect& b) {
        const Rect shared = a.intersection(b);
        return shared.width > 0.5f && shared.height > 0.5f;
    };
    const Rect rowBox = row->worldBox();
    const Rect visitBox = visit->worldBox();
    EXPECT_TRUE(inside(rowBox, visitBox));
    // The sign pictures found on each city, under the same index as in cities.
    std::vector<std::vector<std::string>> signs(cities.size());
    for (std::size_t index = 0; index < cities.size(); ++index) {
        const Rect cityBox = cities[index]->worldBox();
        EXPECT_TRUE(inside(rowBox, cityBox)) << "city " << index;
        EXPECT_FALSE(covers(cityBox, visitBox)) << "city " << index;
        for (const Node* node : cities[index]->children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            if (!sprite)
                continue;
            // Signs are only collected here and compared after the loop; the box checks further
            // down are for the plates alone.
            if (sprite->pictureName().find("_ui_TouchSign") != std::string::npos)
                signs[index].push_back(sprite->pictureName());
            if (sprite->pictureName() != "ui_result_itemicon_back.png")
                continue;
            const Rect plate = sprite->worldBox();
            // Only the height is held to the city button. A plate may reach out sideways, as long
            // as it leaves the type icon of the next city clear, which is checked below; the last
            // city has no such neighbour.
            EXPECT_TRUE(plate.y >= cityBox.y && plate.top() <= cityBox.top()) << "a plate of city " << index;
            EXPECT_FALSE(covers(plate, visitBox)) << "a plate of city " << index;
            if (index + 1 < cities.size())
                for (const Node* next : cities[index + 1]->children())
                    if (const auto* icon = dynamic_cast<const Sprite*>(next);
                        icon && icon->pictureName().ends_with("_city_type_icon.png"))
                        EXPECT_FALSE(covers(plate, icon->worldBox())) << "a plate of city " << index;
        }
    }
    // The main city also shows whether presents and traps are allowed; the other only whether help is wanted.
    std::ranges::sort(signs[0]);
    // Sorted by name, so the order in which the signs were added doesn't matter. The whole list is
    // compared, so an additional sign fails as well as a missing one.
    EXPECT_EQ(signs[0], (std::vector<std::string>{"4_ui_TouchSign_disable.png", "5_ui_TouchSign.png",
                                                  "7_ui_TouchSign_disable.png"}));
    EXPECT_EQ(signs[1], std::vector<std::string>{"4_ui_TouchSign_disable.png"});
}

TEST_F(AllianceScreens, TheInformationOffersItsButtonsByWhereItWasOpened) {
    struct Case {
        // Where the popup was opened from: 1 is the player's own alliance, and the other modes
        // offer no management.
        int mode;
        Role role;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    // Expected to be missing in modes 2 and 3 although the viewer is a master there, which shows
    // that the mode outweighs the role.
    const std::vector<std::string> management{"tStringEditDesc", "tButtonText_SetAllianceFlag",
                                              "tButtonTextLeaveAlliance"};
    for (const Case& opened : {
             Case{1,
                  Master,
                  {"tButtonTextDetail", "tButtonTextRank", "tStringEditDesc", "tButtonText_SetAllianceFlag",
                   "tButtonTextLeaveAlliance"},
                  {"tButtonTextGuildJoin"}},
             Case{1,
                  Plain,
                  {"tButtonTextDetail", "tButtonTextRank", "tButtonTextLeaveAlliance"},
                  {"tStringEditDesc", "tButtonText_SetAllianceFlag"}},
             Case{2, Master, {"tButtonTextGuildJoin", "tButtonTextDetail"}, management},
             Case{3, Master, {"tButtonTextDetail"}, management},
         }) {
        // The popup is built directly and never shown, so the rights have to stand before it is
        // allocated.
        standAs(opened.role);
        auto* popup = UI_FullPopupAllianceInformation::allocUI_FullPopupAllianceInformation(opened.mode, nullptr, {});
        ASSERT_NE(popup, nullptr);
        const std::vector<std::string> texts = textsOf(*popup);
        for (const std::string& key : opened.shown)
            EXPECT_THAT(texts, Contains(getStringForIPhone(key))) << key << " in mode " << opened.mode;
        // textsOf also counts invisible labels, so these buttons must not exist at all; merely
        // hiding them would fail.
        for (const std::string& key : opened.hidden)
            EXPECT_THAT(texts, Not(Contains(getStringForIPhone(key)))) << key << " in mode " << opened.mode;
        // The rank row's title is the ranking button's text; only the own alliance adds the button.
        EXPECT_EQ(std::ranges::count(texts, getStringForIPhone("tButtonTextRank")), opened.mode == 1 ? 2 : 1);
    }
}

// The edit button hangs beside the description, its top 8 points above the row's, and takes no room of the rows: the
// members row starts 24 points above the description.
TEST_F(AllianceScreens, TheEditButtonHangsBesideTheDescription) {
    standAs(Master);
    auto* popup = UI_FullPopupAllianceInformation::allocUI_FullPopupAllianceInformation(1, nullptr, {});
    ASSERT_NE(popup, nullptr);
    // The first label showing the key's text, or null, so all three results are asserted before
    // use.
    const auto labelOf = [&](std::string_view key) -> const Node* {
        for (const Node* node : popup->descendants())
            if (const auto* label = dynamic_cast<const TextLabel*>(node);
                label && label->text() == getStringForIPhone(key))
                return label;
        return nullptr;
    };
    const Node* description = labelOf("tStringDescription");
    const Node* members = labelOf("tStringMember");
    const Node* edit = labelOf("tStringEditDesc");
    // The label sits inside its button, and it is the button's box that is measured. If no button
    // lies above the label, edit ends as null and the assertion below stops the test.
    while (edit && !dynamic_cast<const UI_Button*>(edit))
        edit = edit->parent();
    ASSERT_TRUE(description && members && edit);
    // The label's parent is its row; the row's upper edge is the line that both distances are
    // measured from.
    const float descriptionTop = description->parent()->worldBox().top();
    EXPECT_NEAR(edit->worldBox().top(), descriptionTop + 8, 0.01f);
    // Here y is the lower edge of the members row, which lies above the description. With the
    // description's top at 300, the edit button's top is at 308 and the members row begins at 324,
    // so the button pushes nothing away.
    EXPECT_NEAR(members->parent()->worldBox().y, descriptionTop + 24, 0.01f);
}

// As the realm cleans them, so that a name counted long enough here is not refused there.
TEST_F(AllianceScreens, ANameLosesItsTabsWrittenLineBreaksAndEndSpacesBeforeItIsCounted) {
    // The tabs and the two written characters of the line break are dropped with no space in their
    // place, so the words join up.
    EXPECT_EQ(UI_CreateAllianceContents::cleaned("\tAmber\\nOath \t"), "AmberOath");
    EXPECT_EQ(UI_CreateAllianceContents::cleaned("  Amber Oath  "), "Amber Oath") << "inner spaces stay";
    // Shows the order of the steps: the written line break goes first, leaving " ab ", and only
    // then are the ends trimmed to "ab". Trimming first would leave a space behind that counts as
    // a character.
    EXPECT_EQ(UI_CreateAllianceContents::cleaned(" ab \\n"), "ab") << "too short once cleaned";
    // Without its tabs this is a single space, which the trimming then takes as well.
    EXPECT_EQ(UI_CreateAllianceContents::cleaned("\t \t"), "") << "only blanks is too short";
    // Only a backslash followed by n is taken for a line break, so these three characters come
    // back unchanged.
    EXPECT_EQ(UI_CreateAllianceContents::cleaned("a\\b"), "a\\b") << "a lone backslash stays";
}

} // namespace
