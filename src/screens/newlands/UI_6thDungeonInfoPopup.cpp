/*
 * Builds the panel for one dungeon out of table rows: a row of three boxes for hero levels, cost
 * and troops, set in a stretched frame under an optional description. The cost kind decides which
 * one of the three cost widgets is made, if any, and the weak pointers to them are what the later
 * checks read, so an empty pointer means that the dungeon has no cost of that kind. Jewels are
 * checked against the country's stock here, while resource and item widgets answer for themselves
 * whether they fall short. The checks therefore need the init to have run first.
 */
#include "screens/newlands/UI_6thDungeonInfoPopup.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "model/OM_Country.h"
#include "model/country/OM_NotEnoughCost.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/newlands/NewLandDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"

namespace {

// The values are those of the table's cost kind column. Any other number, such as 1 or the -1 of a
// missing row, reaches the default case and leaves the cost box with its banner only.
enum class CostKind { OfResource = 0, OfItem = 2, OfJewels = 3 };
constexpr int kPriority = TouchPriority::SixthLandPanel;
constexpr float kGap = 12;
constexpr float kCostWidth = 134;
constexpr float kTroopWidth = 298;
// Added to the row's width as a whole; the row is centred, so 40 of it shows on either side.
constexpr float kFrameMargin = 80;
constexpr Color3B kDescription{255, 255, 0};

// A caption on a blue banner across the top of a box.
void addBanner(Node* box, std::string_view key) {
    // The box must already have its size, since the banner is hung at its top edge and centred on
    // its width.
    ExLabelTTF* label = makeLabel(getStringForIPhone(key), {.size = 16});
    const Size size = box->contentSize();
    const Size banner =
        UI_Common::addHorizonStretchingBox(box, "ui_monster_map_Popup_blueBanner_small", widthOf(label) + scaled(16),
                                           {}, kAnchorTop, {size.width / 2, size.height});
    // Half the banner's height below the top edge puts the caption in the banner's middle, and the
    // order of 2 keeps it above the banner.
    place(box, label, kAnchorCentre, {size.width / 2, size.height - banner.height / 2}, 2);
}

} // namespace

UI_6thDungeonInfoPopup* UI_6thDungeonInfoPopup::allocUI_6thDungeonInfoPopup(int dungeonId) {
    return makeInit(&UI_6thDungeonInfoPopup::initUI_6thDungeonInfoPopup, dungeonId);
}

void UI_6thDungeonInfoPopup::initUI_6thDungeonInfoPopup(int dungeonId) {
    if (!initWithColor(kTransparent, kPriority))
        return;
    setTouchEnabled(true);
    setPositionedByAnchor(true);
    dungeonId_ = dungeonId;

    const Row type = baseTable().getC6DungeonTypeInfo(dungeonId);
    const int lowest = type ? type.getInt(C6DungeonCol::MinHeroLevel) : -1;
    const int highest = type ? type.getInt(C6DungeonCol::MaxHeroLevel) : -1;
    const int costKind = type ? type.getInt(C6DungeonCol::CostKind) : -1;
    const int costId = type.getInt(C6DungeonCol::CostId);
    const int amount = type.getInt(C6DungeonCol::CostAmount);
    const Row place_ = baseTable().getC6CityDungeonWithDungeonType(dungeonId);
    // Without a row the group is -1: the troops' help button then shows no tooltip, and the
    // picture looked for below is number 0.
    const int landGroup = place_ ? place_.getInt(C6CityDungeonCol::CityType) : -1;

    Node* row = makeNode();
    Sprite* hero = addSprite(row, "insertpopup_hero.png", kAnchorBottomLeft, {});
    const Size heroSize = hero ? hero->contentSize() : Size{};
    if (hero) {
        // Both levels travel in one tag, the highest in the thousands: 10 to 25 becomes 25010,
        // which the tooltip splits again with % 1000 and / 1000. The lowest level must stay below
        // 1000 for this to work.
        if (lowest != -1 && highest != -1)
            UI_Common::addHelpButtonOnNode(hero, newLandHelp(NewLandHelp::LevelLimit6thDungeon),
                                           {.clickHelpID = 20, .tag = highest * 1000 + lowest, .priority = kPriority});
        addBanner(hero, "tStringHeroLevel_ForDungeonUI");
        UI_Common::addLabel(hero, formatText("%d-%d", lowest, highest), kAnchorCentre, heroSize.centre(), {.size = 36});
    }

    Node* costBox = makeNode();
    UI_Common::addHorizonStretchingBox(costBox, "insertpopup", scaled(kCostWidth), kMirrored);
    addBanner(costBox, "tST_20140916_033");
    // Eight units below the middle, to make up for the banner across the top.
    const Point costAt{widthOf(costBox) / 2, heightOf(costBox) / 2 - scaled(8)};
    jewelCostAmount_ = 0;
    switch (static_cast<CostKind>(costKind)) {
    case CostKind::OfJewels:
        // Kept beside the widget because the colour and the shortage check compare the country's
        // jewels with this number.
        jewelCostAmount_ = amount;
        jewelCost_ =
            place(costBox,
                  UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, amount, {.small = true}),
                  kAnchorCentre, costAt, 1);
        break;
    case CostKind::OfResource:
        resourceCost_ =
            place(costBox, UI_ProductionCostResource::allocUI_ProductionCostResource(costId, amount, {.small = true}),
                  kAnchorCentre, costAt, 1);
        break;
    case CostKind::OfItem: {
        UI_ProductionCostItem* cost = UI_ProductionCostItem::allocUI_ProductionCostItem(costId, amount);
        place(costBox, cost, kAnchorCentre, costAt, 1);
        // The cost widget itself goes along as the button's info, for the help to know which item
        // was tapped.
        UI_Common::addHelpButtonOnNode(cost, withScene(showHelpForItem),
                                       {.clickHelpID = 15, .info = cost, .priority = kPriority});
        itemCost_ = cost;
        break;
    }
    default: break;
    }
    place(row, costBox, kAnchorBottomLeft, {heroSize.width + scaled(kGap), 0});

    Node* troops = makeNode();
    UI_Common::addHorizonStretchingBox(troops, "insertpopup", scaled(kTroopWidth), kMirrored);
    UI_Common::addHelpButtonOnNode(troops, newLandHelp(NewLandHelp::SoldierLimit6thDungeon),
                                   {.clickHelpID = 21, .tag = landGroup, .priority = kPriority});
    // A group without a picture is let pass quietly, and its box then goes without a banner as
    // well.
    if (Sprite* picture = Sprite::fromFile(formatText("BigBG/ui_6th_dungeon_insertpopup_troop_%d.png", landGroup + 1),
                                           IfMissing::StayQuiet)) {
        picture->setScale(mapPictureScale());
        place(troops, picture, kAnchorCentre, troops->contentSize().centre(), 1);
        addBanner(troops, "tST_20140916_034");
    }
    // The offset counts on the cost box being as wide as it was asked to be: the hero picture,
    // then 12 + 134 + 12 scaled units.
    place(row, troops, kAnchorBottomLeft, {heroSize.width + scaled(kGap + kCostWidth + kGap), 0});
    // A plain node has no size of its own; the frame's width and height and the row's centring all
    // come from this one.
    row->setContentSize({rightOf(troops), std::max(heroSize.height, heightOf(troops))});

    const float frameWidth = widthOf(row) + scaled(kFrameMargin);
    ExLabelTTF* text = nullptr;
    // The text wraps inside the frame, so the frame's width has to be known before the label is
    // made. With no description the height below is 0 and the row moves up into its place.
    if (const std::string description = baseTable().getC6DungeonTypeText(dungeonId); !description.empty())
        text =
            makeLabel(description,
                      {.size = 22, .colour = kDescription, .width = frameWidth - scaled(16), .align = Align::Centre});
    const float textHeight = text ? heightOf(text) + scaled(8) : 0;
    // The frame is stretched across; what it holds stands beside it, unstretched.
    Node* back = UI_Common::makeVerticalBox("ui_NewHelpPopup_L_6th", heightOf(row) + textHeight + scaled(40));
    // The max keeps the division from meeting a width of 0 when the picture is missing.
    back->setScaleX(frameWidth / std::max(1.0f, back->contentSize().width));
    const Size size{frameWidth, back->contentSize().height};
    Node* frame = makeNode(size);
    place(frame, back, kAnchorBottomLeft, {});
    if (text)
        place(frame, text, kAnchorTop, {size.width / 2, size.height - scaled(8)}, 1);
    // Hung from the top by the margin and the text's height, so the row begins right under the
    // description.
    place(frame, row, kAnchorTop, {size.width / 2, size.height - scaled(8) - textHeight}, 1);

    linkedCityType_ = landGroup;
    place(this, frame, kAnchorBottomLeft, {});
    setContentSize(size);
    // Comes last, when the jewel widget exists and its amount is set, to give the price its first
    // colour.
    refreshCostJewelColor();
}

// Passes true when the jewels fall short, and having no country counts as short. For a price of
// 50, 49 jewels are too few and 50 are enough. Does nothing for a dungeon that isn't paid in
// jewels.
void UI_6thDungeonInfoPopup::refreshCostJewelColor() {
    if (UI_ProductionCostResource* jewels = jewelCost_.get())
        jewels->setCostColor(!g_Country || g_Country->jewels < jewelCostAmount_);
}

void UI_6thDungeonInfoPopup::refreshCostColor() {
    refreshCostJewelColor();
}

// False whenever the cost is not in jewels, so the caller can ask it of any dungeon before asking
// about the other costs.
bool UI_6thDungeonInfoPopup::isNotEnoughJewelFor6thDungeon() const {
    const UI_ProductionCostResource* jewels = jewelCost_.get();
    return jewels && (!g_Country || g_Country->jewels < jewelCostAmount_);
}

// The answer depends on the setting. With it on, a shortage that jewels can make good does not
// count: a missing resource passes, and a missing item counts only if one piece of it has no jewel
// price above 0. With it off, a shortage of either kind counts.
bool UI_6thDungeonInfoPopup::isNotEnoughCostFor6thDungeon() const {
    const UI_ProductionCostResource* resource = resourceCost_.get();
    const UI_ProductionCostItem* item = itemCost_.get();
    const bool buying = isOn(Setting::NewCityAttackQuery3);
    if (buying)
        return item && item->isNotEnoughResource() && baseTable().getItem2Jewel(item->getItemID(), 1) <= 0;
    return (resource && resource->isNotEnoughResource()) || (item && item->isNotEnoughResource());
}

// Notes each missing cost in the shared list of shortages and sets the error code that goes with
// it. With the setting off it returns 0 and notes nothing, even if a cost is missing. A jewel
// price is left out, as isNotEnoughJewelFor6thDungeon answers for it.
int UI_6thDungeonInfoPopup::checkMissingResource() {
    if (!isOn(Setting::NewCityAttackQuery3))
        return 0;
    const UI_ProductionCostResource* resource = resourceCost_.get();
    const UI_ProductionCostItem* item = itemCost_.get();
    bool missing = false;
    if (resource && resource->isNotEnoughResource()) {
        addNotEnoughResourceCost(resource->getResourceType(), resource->getUnitValue(), 1);
        missing = true;
    }
    if (item && item->isNotEnoughResource()) {
        addNotEnoughItemCost(item->getItemID(), item->getUnitValue(), 1);
        missing = true;
    }
    if (!missing)
        return 0;
    setErrorCodeForNotEnoughCost(kResourcesMissing);
    return kResourcesMissing;
}
