/*
 * Builds one city's block from the bottom up. Each part takes its height from addLine as it is
 * added, so the stores, added first, stand lowest and the name, added last, stands on top. A
 * caption returns the point where its value begins, and the number helpers draw from that point.
 * The city is stored before anything is drawn, because the helpers for stores, troops, protection
 * and name read it from the member rather than from an argument.
 */
#include "screens/kingdom/UI_KingdomInformationCityUnit.h"

#include "core/GameTime.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "screens/shared/costs/UI_NewResourceUnitWithCapa.h"
#include "screens/shared/popups/UI_FullPopupSystemContentsBase.h"
#include "widgets/UI_Common.h"

namespace {

constexpr int kLargestAmount = 999999999;
constexpr float kResourceBarWidth = 120;
constexpr float kResourceLineHeight = 50;
constexpr float kSupplyIconScale = 0.45f;
constexpr float kMaxTroopsCaptionWidth = 200;

} // namespace

UI_KingdomInformationCityUnit*
UI_KingdomInformationCityUnit::allocUI_KingdomInformationCityUnit(const UI_FullPopupSystemContentsBase& popup,
                                                                  OM_City& city, bool own) {
    return makeInit(&UI_KingdomInformationCityUnit::initUI_KingdomInformationCityUnit, popup, city, own);
}

void UI_KingdomInformationCityUnit::initUI_KingdomInformationCityUnit(const UI_FullPopupSystemContentsBase& popup,
                                                                      OM_City& city, bool own) {
    // Both members are set ahead of the layout: the helpers below read city_, and the edit button
    // of an own city is added at the very end.
    city_ = &city;
    buttonPriority_ = popup.getScrollLayerTouchPriority();

    addLine(kMargin);
    addResourceLine({Resource::Steel, Resource::Essence, Resource::Crystal});
    addResourceLine({Resource::Gold, Resource::Iron, Resource::Wood, Resource::Stone, Resource::Food});
    // The heading comes after the two rows of stores in the code so that it stands above them on
    // the screen.
    addCaption("tStringGoldNResources", {kFirstColumn, addLine()});
    addTroopsLine();

    // One height serves both pairs, so heroes and equipment share a line in two columns.
    const float y = addLine();
    addPair(city.overview.heroCount, city.overview.heroLimit, addCaption("tHeroes", {kFirstColumn, y}));
    addPair(city.overview.equipmentCount, city.equipmentCapacity, addCaption("tStringEquipment", {kSecondColumn, y}));
    UI_Common::addNumberWithValue(this, city.points, kAnchorLeft, addCaption("tCityPoints", {kFirstColumn, addLine()}));
    // Another player's city, or one whose protection has run out, takes no line here, so its block
    // is shorter instead of having a gap.
    if (own && !city.isProtectionEnd())
        addProtectionLine();
    addNameLine(own);

    addLine(kMargin);
    // contentHeight() is read only now that every line has been added, so the divider lies along
    // the top edge. The size is set after the line is drawn and takes its height from divider.y.
    Point divider{kMargin, contentHeight()};
    UI_Common::addReportSimpleLine(this, divider, kWidth - 2 * kMargin);
    setContentSize({kWidth, divider.y});
}

void UI_KingdomInformationCityUnit::addResourceLine(std::initializer_list<Resource> resources) {
    Point left{kFirstColumn, addLine(kResourceLineHeight)};
    for (const Resource resource : resources) {
        auto* unit = UI_NewResourceUnitWithCapa::allocUI_NewResourceUnitWithCapa(resource, city_, kLargestAmount,
                                                                                 kResourceBarWidth);
        // The next unit starts where this one ends, plus a margin, so units of different widths do
        // not overlap. The list's order is the order from left to right.
        left.x += widthOf(place(this, unit, kAnchorLeft, left)) + kMargin;
    }
}

void UI_KingdomInformationCityUnit::addTroopsLine() {
    const CityOverview& overview = city_->overview;
    const float y = addLine();
    addSupply("tStringHumanTroops", Resource::HumanSupply, overview.soldierSupply, overview.soldierCapacity,
              {kFirstColumn, y});
    addSupply("tStringMonsterTroops", Resource::MonsterSupply, overview.monsterSupply, overview.monsterCapacity,
              {kSecondColumn, y});
}

// These captions run long in some languages, and must leave room for the numbers.
void UI_KingdomInformationCityUnit::addSupply(std::string_view key, Resource supply, int used, int capacity,
                                              Point left) {
    Node* caption = UI_Common::addLabel(this, getStringForIPhoneWithColon(key), kAnchorLeft, left,
                                        {.size = 22, .colour = kStatColour});
    // The caption is shrunk before its right edge is measured; the icon and the numbers are both
    // placed from that edge and would otherwise stand too far right.
    shrinkToWidth(caption, kMaxTroopsCaptionWidth);
    const Sprite* icon =
        UI_Common::addResourceIcon(this, supply, kAnchorLeft, {rightOf(caption) + kMargin, left.y}, kSupplyIconScale);
    // The one and a half margins are a whole one before the icon and half of one after it.
    addPair(used, capacity, {rightOf(caption) + widthOf(icon) + 1.5f * kMargin, left.y});
}

void UI_KingdomInformationCityUnit::addPair(int count, int limit, Point left) {
    // Both numbers are printed as they are: 3 of 5 gives "3/5", and a count above its limit is not
    // cut down.
    UI_Common::addNumberWithString(this, formatText("%d/%d", count, limit), kAnchorLeft, left);
}

void UI_KingdomInformationCityUnit::addProtectionLine() {
    const float y = addLine();
    const Sprite* shield = addSprite(this, "ui_basic_buff_on.png", kAnchorLeft, {kFirstColumn, y});
    UI_Common::addLabel(this, getRemainDateString(city_->protectionEnd, false), kAnchorLeft,
                        addCaption("tCityProtectedUntil", {kFirstColumn + widthOf(shield) + kMargin, y}));
}

void UI_KingdomInformationCityUnit::addNameLine(bool own) {
    const float y = addLine(kNameLineHeight);
    UI_Common::addCityTypeIcon(this, city_->cityType, kAnchorLeft, {2.5f * kMargin, y});
    const Node* name = UI_Common::addLabel(this, city_->name, kAnchorLeft, {kFirstColumn, y}, {.size = 26});
    // The button follows the right edge of the name, so a longer name pushes it along. Only a home
    // city gives it the city guide; other types get an edit button without one.
    if (own)
        addEditButton({this, &UI_KingdomInformationCityUnit::selectorChangeCityName}, {rightOf(name) + 2 * kMargin, y},
                      city_->cityType == CityType::Home ? RenameGuide::City : RenameGuide::None);
}
