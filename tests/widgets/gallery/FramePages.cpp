/*
 * Draws pages of widgets that need the main UI, the shipped tables and a kingdom, all of which the
 * fixture sets up before a test body runs. Each test changes the settings or globals it depends on
 * first, builds its widgets into rows or a popup, and ends its layout with savePage. Most of the
 * checking is left to the picture; PaidConfirmation alone goes on to compare label colours.
 */
#include "core/GameTime.h"
#include "core/Globals.h"
#include "model/events/OM_EventDaily.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"
#include "tests/widgets/SmallKingdom.h"
#include "tests/widgets/gallery/Gallery.h"
#include "widgets/costs/UI_PremiumPointCost.h"
#include "widgets/costs/UI_ProductionCostGold.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/costs/UI_ProductionQty.h"
#include "widgets/costs/UI_ProductionTime.h"
#include "widgets/dialogs/ConfirmContent.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/icons/UI_ResourceIcon.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/ExEllipseLoopingMenu.h"
#include "widgets/popups/UI_CommonInfoPopup.h"
#include "widgets/popups/UI_CustomDropDownView.h"
#include "widgets/popups/UI_FullPopup.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"
#include "widgets/tabs/UI_TabBG.h"
#include "widgets/tabs/UI_ToggleMenu.h"
#include "widgets/text/UI_CommonTextFieldBox.h"
#include "widgets/text/UI_CommonTextViewBox.h"
#include "widgets/time/UI_RefreshTime.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

// The base constructor has already made the surface and the backdrop when this one runs. The tests
// below can therefore use addRow, the tables and g_Country at once.
class KingdomGallery : public Gallery {
protected:
    KingdomGallery() {
        UI_Common::loadMainUI();
        installShippedTables();
        foundKingdom();
    }

    // For the makers that add several nodes and return their size.
    static Node* grouped(const std::function<Size(Node*)>& add) {
        Node* group = makeNode();
        // addRow measures a node to find where the next one goes, so the group has to carry the
        // size that the maker reports for the pieces it added.
        group->setContentSize(add(group));
        return group;
    }

    // The title is set up before the popup joins the scene. The pointer handed back is for adding
    // more to the popup, which by then is a child of the scene.
    UI_FullPopup* openPopup(std::string_view title) {
        auto* popup = make<UI_FullPopup>();
        popup->initUI_FullPopup(title);
        scene->addChild(popup);
        return popup;
    }
};

TEST_F(KingdomGallery, Icons) {
    using Soldier = UI_SoldierIcon;
    using Box = UI_EquipmentIcon;
    addRow("Soldiers", {Soldier::allocUI_SoldierIcon(1), Soldier::allocUI_SoldierIcon(2, {.count = 12500}),
                        Soldier::allocUI_SoldierIcon(3, {.grey = true, .count = 0, .colour = kRed}),
                        Soldier::allocUI_SoldierIcon(22, {.selectable = true, .count = kUnknownSoldierCount}),
                        Soldier::allocUI_SoldierIcon(SoldierType::None),
                        grouped([](Node* n) { return UI_Common::addCountryIcon(n, 1, {}, {}); })});
    // Left at its defaults and passed to one icon only, item 405. It lives to the end of the test,
    // so it is still there when savePage draws.
    OM_HeroOfCity novice;
    addRow("Equipment",
           {Box::allocUI_EquipmentIcon({.type = 100}), Box::allocUI_EquipmentIcon({201, 3, 1}),
            Box::allocUI_EquipmentIcon({302, 12, 2, true, true}), Box::allocUI_EquipmentIcon({405, 0, 3}, &novice),
            Box::allocUI_EquipmentIcon({.type = 503, .identified = false}),
            Box::allocUI_EquipmentIcon({.type = 104, .sold = true}), Box::allocUI_EquipmentIcon(nullptr)});
    addRow("Goods", {Box::allocUI_ItemIcon(ItemId::MedalOfValor), Box::allocUI_TrapIcon(103, 3),
                     Box::allocUI_BuffIcon(BuffType::Attack1, false), UI_ResourceIcon::allocUI_ResourceIcon(5, true),
                     UI_EquipmentCommon::addResourceIcon(scratch(), Resource::Wood, 4000, {}, {}),
                     UI_EquipmentCommon::addResearchIcon(scratch(), 1, {}, {}),
                     UI_Common::addCityTypeIcon(scratch(), 2, {}, {}), UI_Common::addHeroStatMark(scratch(), {}, {})});
    std::vector<Node*> marks{UI_Common::addHeroGradeMark(scratch(), 3, {}, {})};
    // Ranks 1 to 4 come one after another, then numbers of two, three and five digits, so both a
    // change of look among the first ranks and a number too wide for its icon would show in one
    // row.
    for (int rank : {1, 2, 3, 4, 58, 731, 12040})
        marks.push_back(grouped([rank](Node* n) { return UI_Common::addRankIcon(n, rank, {}, {}); }));
    for (int grade : {1, 3, 20})
        marks.push_back(grouped([grade](Node* n) { return UI_Common::addAllianceGradeIcon(n, grade, {}, {}); }));
    addRow("Marks", marks);
    addRow("Rewards",
           {UI_Common::addRewardUnit(scratch(), {RewardKind::Item, 6, 2}, {}, {}),
            UI_Common::addRewardUnit(scratch(), {RewardKind::PremiumPoints, 0, 50}, {}, {}),
            UI_Common::addWarMedalPrizesUnit(scratch(), 0, 300, {}, {}),
            UI_Common::addRewardUnitOnlyIconAndQtyBox(scratch(), {RewardKind::Soldier, 2, 40}, {}, {}, 0.6f)});

    // The three skills differ in type but share the value 15, so differences between them in the
    // picture come from the type.
    OM_CommonHeroInfo hero;
    for (HeroSkillType type :
         {HeroSkillType::AttackWholeLine, HeroSkillType::IncreaseDEF, HeroSkillType::BarrackTime}) {
        OM_HeroSkill& skill = hero.skills.addNew();
        skill.type = type;
        skill.value = 15;
    }
    // One set of options goes to both the icon and the description maker, so the two show the same
    // skills under the same 20 percent bonus.
    const SkillValueOptions buffed{.bonusPercent = 20};
    addRow("Skills", {grouped([&](Node* n) {
                          // Only the height is taken from the maker. The width stays at the 316
                          // passed in, so the next group starts at the same place however much of
                          // it the icons fill.
                          return Size(316, UI_Common::addHeroSkillIcon(n, hero, 3, 316, {}, {}, buffed).height);
                      }),
                      grouped([&](Node* n) {
                          // This maker returns a bare height, and the 400 it was given as its
                          // width completes the size.
                          return Size(400, UI_Common::addHeroSkillDesc(n, hero, 3, 400, {}, true, buffed));
                      })});
    savePage("icons");
}

TEST_F(KingdomGallery, CostsAndInputs) {
    using Cost = UI_ProductionCostResource;
    constexpr auto box = "ui_Full_black_resource.png";
    addRow("Costs", {Cost::allocUI_ProductionCostResource(Resource::Gold, 800),
                     Cost::allocUI_ProductionCostResource(Resource::Stone, 1250000, {.small = true}),
                     Cost::allocUI_ProductionCostResourceWithPremiumPoint(300, true),
                     UI_ProductionCostItem::allocUI_ProductionCostItem(ItemId::MedalOfValor, 2),
                     UI_PremiumPointCost::allocUI_PremiumPointCost(40, true)});
    // With an empty heading the row reads as a continuation of the one above, though addRow still
    // moves down for it. The gap is 48 here instead of the default 16.
    addRow("",
           {UI_ProductionCostGold::allocUI_ProductionCostGold(900, box),
            UI_ProductionTime::allocUI_ProductionTime(5400, box), UI_ProductionQty::allocUI_ProductionQty(1, 350),
            Cost::allocUI_ProductionCostResourceForDiscount(Resource::Jewel, 120)},
           48);
    // Read as seconds, 200000 is 2 days 7:33:20, 754 is 12:34, 7500 is 2:05:00 and 93784 is
    // 26:03:04, so the row covers times from minutes to more than a day.
    addRow("Times",
           {UI_RemainTime::allocUI_RemainTime(200000), UI_RemainTime::allocUI_RemainTime(754),
            UI_RemainTime::allocUI_RemainTimeForCompetition(7500, kYellow, kLightGrey, 1.3f, 1),
            UI_RemainTime_HHMMSS::allocUI_RemainTime(93784), UI_RefreshTime::allocUI_RefreshTime(240, true, true, {})});
    UI_ToggleMenu* folders = UI_ToggleMenu::allocUI_ToggleMenu(
        {{"Inbox", {}}, {"Reports", {}}, {"Archive", {}}}, {.selectedImage = "toggle_menu_heroAlliance_selected.png"});
    folders->setSectedMenu(1);
    // The array has as many numbers as the menu has entries, and ends in a 0 beside a one-digit
    // and a two-digit number.
    folders->setBadgeNumbersForMenu3(std::array{3, 12, 0});
    addRow("Toggles", {folders});
    auto* recipient = UI_CommonTextFieldBox::allocUI_CommonTextFieldBoxOneLine("To", 420, 20);
    recipient->setTextFieldText("Queen Maud");
    addRow("Inputs", {recipient, UI_CommonTextFieldBox::allocUI_CommonTextFieldBox("Alliance name", 340, 20)});
    addRow("", {UI_CommonTextViewBox::allocUI_CommonTextViewBox("Message", "We march at dawn.", 600, 200, true)});
    savePage("costs");
}

TEST_F(KingdomGallery, FullPopup) {
    // The two counters are made equal before the popup is built, so code that compares them while
    // setting it up finds no difference.
    g_nCurrentNewGuideOpenCount = g_nPrevNewGuideOpenCount = 1;
    UI_FullPopup* popup = openPopup("Rankings");
    // The strip hangs down from the popup's full height by its top left corner. That height is
    // asked of the popup, so the strip follows if the popup's size changes.
    auto* tabs = place(
        popup->frameNode(),
        UI_FullPopupTabBG::allocUI_FullPopupTabBG({"Kingdoms", "Alliances", "Heroes", "Friends"}, 912, 22, note("")),
        kAnchorTopLeft, {18, popup->getHeightOfFullPopup()});
    tabs->setSelectedEffect(1);
    tabs->setBadgeNumbers(std::array{0, 0, 4, 27});

    const std::string categories[] = {"All", "Weapons", "Armor", "Helms", "Rings", "Boots"};
    const Node* list =
        place(popup, UI_CustomDropDownView::allocUI_CustomDropDownView(categories, {}, 180, {.maxHeight = 240}),
              kAnchorTopLeft, {30, 470});
    // The entry is found by its text, so the press hits it wherever the list lays it out. The list
    // has to be placed first, since the press goes to a point of the scene.
    press(centreOf(nodeSaying(list, "Armor")));
    // The setting and the extra land come before the city list is made, because that list is
    // handed g_Country when it is created.
    setSetting(Setting::MonsterRegen, 1);
    addLand(CityType::Land2, 4000);
    const DropDownCity cities[] = {{"Highcastle", 0, kYellow}, {"Elderwood", 1}, {"The Sixth Land", 5}};
    place(popup, UI_CustomDropDownView::allocUI_CustomDropDownViewForCityList(cities, g_Country.get(), {}, 190),
          kAnchorTopLeft, {220, 470});
    place(popup,
          UI_CommonInfoPopup::allocUI_CommonInfoPopup(
              "Sold on the market", UI_EquipmentIcon::allocUI_EquipmentIcon({.type = 104, .sold = true}), {},
              {.message = "A buyer paid 4,200 gold.", .buttonTextKey = "tButtonTextConfirm", .action = note("")}),
          kAnchorTopLeft, {425, 440});
    savePage("full-popup");
}

TEST_F(KingdomGallery, TitleBarsAndHelp) {
    setSetting(Setting::DungeonBonusButton, 1);
    OM_EventDaily event;
    // The event starts at the current server time and lasts 9000, which as seconds is 2:30:00, so
    // it is under way when the page is drawn. The popup is given its address, and the event
    // outlives savePage.
    event.window = OM_RemainTimeInfo(serverNow(), serverNow() + 9000);
    UI_FullPopup* popup = openPopup("Dungeons");
    popup->addEventTitle("Double loot!", DailyEventType::Dungeon, &event);
    popup->titleBar()->addDungeonEquipBonusButton();
    popup->titleBar()->addDungeonSpeedupBuffButton();
    place(popup, UI_ToggleMenu::allocUI_ToggleMenu({{"Report", {}}, {"Battle Log", {}}}), kAnchorCentre, {730, 490});

    constexpr auto text =
        "Heroes with a high MAG deal more damage with their attack skills, and resist those of others.";
    // The same text goes into all four kinds. The points are bottom left corners: three boxes are
    // stacked at y 370, 215 and 90, and the fourth stands beside the lowest at x 310.
    const std::tuple<HelpBoxKind, const char*, Point> bubbles[] = {{HelpBoxKind::Medium, "Magic", {30, 370}},
                                                                   {HelpBoxKind::Large, "Magic", {30, 215}},
                                                                   {HelpBoxKind::Bubble, "", {30, 90}},
                                                                   {HelpBoxKind::LargeBubble, "", {310, 90}}};
    for (const auto& [kind, title, corner] : bubbles)
        scene->addChild(UI_HelpSimpleDesc::allocUI_HelpSimpleDesc(text, title, kAnchorBottomLeft, corner, kind));
    savePage("help");
}

TEST_F(KingdomGallery, CarouselAndTabs) {
    std::vector<MenuItem*> items;
    for (int land = 0; land < kCityTypeCount; ++land) {
        items.push_back(make<SpriteMenuItem>(UI_Common::addCityTypeIcon(scratch(), land, {}, {}), nullptr));
        // The tag keeps the land number on the item, which otherwise carries nothing but a
        // picture.
        items.back()->setTag(land);
    }
    auto* carousel = place(scene, ExEllipseLoopingMenu::menuWithItems(items), kAnchorBottomLeft, {});
    carousel->setEllipseInfo({480, 300}, 360, 140);
    // The angles go back in steps of 60 degrees and wrap from 0 to 300, which spreads six places
    // evenly round the ellipse.
    carousel->setInitPosition(std::array{180, 120, 60, 0, 300, 240});
    carousel->setElipseScaleLevel(2, 1.3, 0.8, 0.5);
    carousel->setSelectedItemWithLandType(0);
    // The step is asked of the carousel, so the turn is one unit of its own spacing. The wait that
    // follows gives a turn that plays over time the chance to run before the page is drawn.
    carousel->moveItemsLeftBy(carousel->getUnitDegreeForMoveItem());
    wait(1);

    const TabStripLook look{.fontSize = 20,
                            .barPrefix = "ui_1Dpop_Topbar_2",
                            .dividerFrame = "ui_1Dpop_Topbar_2_divider.png",
                            .selectedFrame = "ui_varyPop_divide.png"};
    UI_TabBG* tabs = UI_TabBG::allocUI_TabBG({"Building", "Training", "Healing"}, 480, look, {});
    tabs->setSelectedEffect(2);
    addRow("Tabs", {tabs});
    savePage("carousel");
}

TEST_F(KingdomGallery, PaidConfirmation) {
    // The dialog receives this only as a Node, so it has to look for the ConfirmContent interface
    // behind it to learn the cost. The label inside does not mention 300; the number found below
    // comes from confirmJewelCost.
    struct Offer final : Node, ConfirmContent {
        std::optional<JewelCost> confirmJewelCost() const override { return JewelCost{300}; }
    };
    Node* content = make<Offer>();
    content->setContentSize({600, 90});
    placeInside(content, makeLabel("Finish the castle at once?", {.size = 24}), kAnchorCentre);
    auto* dialog = UI_ConfirmWithTitle::allocUI_ConfirmWithTitle("Speed Up", content, note(""), note(""));
    scene->addChild(dialog);
    savePage("confirm-paid");

    EXPECT_EQ(nodeSaying(dialog, "300")->color(), kShortageRed);
    // Owning exactly the 300 asked for counts as enough. The label changes from red to white once
    // the dialog is told to refresh, so the call has to follow the change of jewels.
    g_Country->jewels = 300;
    dialog->refreshCostJewelColor();
    EXPECT_EQ(nodeSaying(dialog, "300")->color(), kWhite);
}

} // namespace
