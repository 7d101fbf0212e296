/*
 * Shows one city of a kingdom in three shapes, each with its own factory and init: a button for
 * the target list, a button for the member list and a line for the alliance screens. All keep
 * country and city as weak references. The two buttons share selectCityForPvpList, which shows or
 * hides whichever selection parts the init created. The line has no selected look; for an ally it
 * can carry a Visit button, whose handler stores where to return to, goes home and then requests
 * the city.
 */
#include "screens/shared/rows/UI_KingdomCityUnit.h"

#include "core/Assert.h"
#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_AllianceMember.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/hud/HudDoor.h"
#include "screens/targets/TargetDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExMenuItem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr float kNameSize = 16;
// The name box follows the text between these two limits: a text 100 wide gets 152, one of 170
// keeps 170, and one of 210 gets 190 and is shrunk.
constexpr float kNarrowestName = 152;
constexpr float kWidestName = 190;
constexpr float kCentreShift = 2; // the button's picture is drawn a little left of its middle
constexpr float kPointsY = 10;
constexpr float kIconY = 50;
constexpr float kBannerDrop = 14;
constexpr float kPointsScale = 0.8f;

// The help marks of a city in the member list.
constexpr float kPlateOverlap = 8; // how far a plate reaches back over the button
constexpr float kPlateRim = 8;     // a mark is this much narrower than its plate
constexpr float kStackedPlates = 3;

// The city line of the alliance screens.
constexpr float kLineIconX = 94.4f; // 8 + 0.8 x 108: beside the column of kingdom icons
constexpr float kLineFont = 18;
constexpr float kGap = 4;
constexpr float kVisitFont = 20;
constexpr float kVisitWidth = 186;

} // namespace

UI_KingdomCityUnit* UI_KingdomCityUnit::allocUI_KingdomCityUnitForNewPvpList(Node* owner, bool selectedLook,
                                                                             bool revenge, OM_Country* country,
                                                                             OM_City* city) {
    return makeInit(&UI_KingdomCityUnit::initUI_KingdomCityUnitForNewPvpList, owner, selectedLook, revenge, country,
                    city);
}

// Reads the city without a test, so it must not be null; the country is only stored. Name, banner
// and frame are created in every case, and the selected look merely decides whether they show.
void UI_KingdomCityUnit::initUI_KingdomCityUnitForNewPvpList(Node* owner, bool selectedLook, bool revenge,
                                                             OM_Country* country, OM_City* city) {
    revenge_ = revenge;
    country_ = country;
    city_ = city;
    owner_ = owner;

    Sprite* base = addBackground(this, "ui_islandselect_Btn.png");
    // Read after the background is added, since nothing else in this method gives the node a size.
    const Size size = contentSize();
    const float middle = size.width / 2 - kCentreShift;
    AtlasLabel* points = UI_Common::addNumberWithValue(this, city->points, {0.5, 0}, {middle, kPointsY});
    if (points)
        points->setScale(kPointsScale);
    UI_Common::addCityTypeIcon(this, city->cityType, kAnchorCentre, {middle, kIconY});
    if (!city->isProtectionEnd())
        addSprite(this, "ui_basic_protected.png", kAnchorTop, {0, size.height}, 2);
    // The handler is the free function; the leading colons are needed because the member of the
    // same name would be found first. The tag carries the city type and info carries this unit.
    if (base)
        UI_Common::addHelpButtonOnNode(this, withScene(::selectCityForPvpList),
                                       {.allowedInNewTutorial = true,
                                        .tag = static_cast<int>(city->cityType),
                                        .info = this,
                                        .priority = TouchPriority::Default});

    selectionFrame_ = addSprite(this, "ui_islandselect_Btn_sel.png", kAnchorBottomLeft, {});

    const float textWidth = static_cast<float>(getStringWidthForLabel(city->name, static_cast<int>(kNameSize)));
    const float boxWidth = std::clamp(textWidth, kNarrowestName, kWidestName);
    // The name stands on the button's top edge, outside its content size, so a list has to leave
    // room above the button.
    nameLabel_ = UI_Common::addLabel(
        this, city->name, {0.5, 0}, {middle, size.height},
        {.size = kNameSize, .width = boxWidth, .height = kNameSize + 6, .align = Align::Centre, .shrinkToFit = true});

    Node* banner = makeNode();
    Sprite* plate = addSprite(banner, "ui_islandselect_Btn_banner_name.png", kAnchorBottomLeft, {});
    if (plate) {
        // Half of what the name box is wider than the plate goes to each side. For a plate 160
        // wide and a box of 190, extra is 15: the plate starts at 15 and the stretched end pieces
        // fill 0 to 15 and 175 to 190. A narrower box gives 0 and leaves the plate alone.
        const float extra = std::max(0.0f, boxWidth - widthOf(plate)) / 2;
        plate->setPosition({extra, 0});
        // For less than 2 units a side no end pieces are drawn.
        if (extra >= kCentreShift) {
            for (const float x : {0.0f, extra + widthOf(plate)}) {
                Sprite* piece =
                    addSprite(banner, "ui_islandselect_Btn_banner_name_extend.png", kAnchorBottomLeft, {x, 0});
                if (piece)
                    piece->setScaleX(extra / std::max(1.0f, piece->contentSize().width));
            }
        }
        banner->setContentSize({widthOf(plate) + 2 * extra, heightOf(plate)});
    }
    // Added after the name but at z-order -1, so it lies behind the name and the button's picture.
    nameBanner_ = place(this, banner, {0.5, 0}, {middle, size.height - kBannerDrop}, -1);
    // Has to follow the creation of all three parts, because it sets their visibility once and
    // skips those that are null.
    selectCityForPvpList(selectedLook);
}

// Also serves the member list, whose buttons have a frame but no name or banner; the null test
// covers those.
void UI_KingdomCityUnit::selectCityForPvpList(bool on) {
    for (Node* part :
         {static_cast<Node*>(nameLabel_.get()), nameBanner_.get(), static_cast<Node*>(selectionFrame_.get())})
        if (part)
            part->setVisible(on);
}

// --- A city button of the member list ---

UI_KingdomCityUnit* UI_KingdomCityUnit::allocUI_KingdomCityUnitForAllianceMemberList(const OM_AllianceMember* member,
                                                                                     OM_Country* country,
                                                                                     OM_City* city) {
    return makeInit(&UI_KingdomCityUnit::initUI_KingdomCityUnitForAllianceMemberList, member, country, city);
}

void UI_KingdomCityUnit::initUI_KingdomCityUnitForAllianceMemberList(const OM_AllianceMember* member,
                                                                     OM_Country* country, OM_City* city) {
    country_ = country;
    city_ = city;
    addBackground(this, "ui_islandselect_alliance_Btn.png");
    const Size size = contentSize();
    UI_Common::addCityTypeIcon(this, city->cityType, kAnchorCentre, size.centre());

    // The help marks stand on plates across the button's right edge: help wanted in this city, and on the main city
    // also presents and traps above and below it. The plates shrink until three of them stand within the button.
    const int type = static_cast<int>(city->cityType);
    // A null member counts as wanting no help, and the type is checked against the flags' size
    // before it is used as an index.
    const bool wanted = member && type >= 0 && type < std::ssize(member->cityHelpFlags) && member->cityHelpFlags[type];
    struct Mark {
        int sign;
        bool lit;
        int step; // plates from the middle one, upwards
    };
    std::vector<Mark> marks{{4, wanted, 0}};
    // Only the home city gets three marks. The steps 1 and -1 put the additional two one plate
    // height above and below the middle.
    if (city->cityType == CityType::Home)
        marks.insert(marks.end(), {{5, member && member->helpValue > 0, 1}, {7, member && member->trapValue > 0, -1}});
    for (const Mark& mark : marks) {
        Sprite* plate = addSprite(this, "ui_result_itemicon_back.png", kAnchorLeft, {}, 2);
        if (!plate)
            continue;
        // Never enlarges a plate. On a button 90 high a plate of 40 is scaled by 90 / 120 = 0.75
        // to 30, so the three middles lie at 75, 45 and 15. The scale has to be set before
        // heightOf is used for y.
        plate->setScale(std::min(1.0f, size.height / (kStackedPlates * plate->contentSize().height)));
        const float y = size.height / 2 + static_cast<float>(mark.step) * heightOf(plate);
        plate->setPosition({size.width - kPlateOverlap, y});
        const std::string frame =
            formatText(mark.lit ? "%d_ui_TouchSign.png" : "%d_ui_TouchSign_disable.png", mark.sign);
        // Fits the sign to the scaled plate: on a plate 30 wide it becomes 22 wide. The lower
        // bounds keep the scale from going negative and the divisor from being 0.
        if (Sprite* sign = addSprite(this, frame, kAnchorCentre, {leftOf(plate) + widthOf(plate) / 2, y}, 2))
            sign->setScale(std::max(0.0f, widthOf(plate) - kPlateRim) / std::max(1.0f, sign->contentSize().width));
    }
    selectionFrame_ = addSprite(this, "ui_islandselect_alliance_Btn_sel.png", kAnchorBottomLeft, {});
    selectCityForPvpList(false);
}

// --- The city line of the alliance screens ---

UI_KingdomCityUnit* UI_KingdomCityUnit::allocUI_KingdomCityUnit(Node* parent, float margin, float width,
                                                                float dividerWidth, OM_Country* country, OM_City* city,
                                                                int mode) {
    return makeInit(&UI_KingdomCityUnit::initUI_KingdomCityUnit, parent, margin, width, dividerWidth, country, city,
                    mode);
}

// Laid out upwards from the icon's foot at y = 0: name and points hang from the icon's top beside
// it, the divider lies above, and the line's height follows from the divider. The city and the
// country must not be null, as both are read here.
void UI_KingdomCityUnit::initUI_KingdomCityUnit(Node* parent, float margin, float width, float dividerWidth,
                                                OM_Country* country, OM_City* city, int mode) {
    country_ = country;
    city_ = city;
    owner_ = parent;

    Sprite* icon = UI_Common::addCityTypeIcon(this, city->cityType, kAnchorBottomLeft, {kLineIconX, 0});
    const float iconRight = kLineIconX + widthOf(icon);
    const float iconTop = heightOf(icon);
    ExLabelTTF* name =
        UI_Common::addLabel(this, city->name, kAnchorTopLeft, {iconRight + kGap, iconTop}, {.size = kLineFont});
    ExLabelTTF* pointsLabel = UI_Common::addLabel(this, getStringForIPhoneWithColon("tCityPoints"), kAnchorTopLeft,
                                                  {iconRight + kGap, iconTop - heightOf(name)}, {.size = kLineFont});
    AtlasLabel* points = UI_Common::addNumberWithValue(
        this, city->points, kAnchorLeft, {rightOf(pointsLabel) + 8, bottomOf(pointsLabel) + heightOf(pointsLabel) / 2});
    if (points)
        points->setScale(0.9f);
    if (!city->isProtectionEnd())
        addSprite(this, "ui_basic_protected.png", kAnchorRight, {kLineIconX - 8, iconTop / 2});

    // The divider ends one margin short of the right edge: with width 700, margin 10 and a divider
    // of 680 it runs from 10 to 690.
    Node* divider =
        UI_Common::addHorizonStretchingDivider(this, "ui_1Dpop_contentBox_divider.png", dividerWidth, kAnchorBottomLeft,
                                               {width - margin - dividerWidth, iconTop + kGap});
    const float height = topOf(divider) + kGap;
    setContentSize({width, height});

    // An ally shares the player's alliance but is not the player's own country. The test for
    // having an alliance comes first, so that two countries without one do not match by equal ids.
    const bool ally = g_Country && country->hasAlliance() && country->allianceId == g_Country->allianceId &&
                      country->id != g_Country->id;
    if (mode != kWaitingListMode && ally)
        UI_Common::addNewButton(this, "tButtonTextVisit", ButtonLook::Small, kVisitWidth,
                                {this, &UI_KingdomCityUnit::selectorVisit}, kAnchorRight,
                                {width - 8, height / 2 - heightOf(divider)}, {.fontSize = kVisitFont});
}

void UI_KingdomCityUnit::selectorVisit() {
    GameScene* scene = g_GameScene;
    if (!expect(scene))
        return;
    OM_Country* country = country_.get();
    OM_City* city = city_.get();
    // The references are weak and the data may have changed since the line was built, so they are
    // tested again here.
    if (!g_Country || !country || !city || country->id == g_Country->id)
        return;

    // Going home closes this line's popup, so what the request needs is copied first.
    const std::int64_t countryId = country->id;
    const std::int64_t cityId = city->id;
    // During a visit the return goes to the country being visited, otherwise to the player's own.
    // This is read before setCurrentVisitCountry is given the new country. ReturnCity keeps its
    // old value when no city is selected there.
    const OM_Country* visited = g_Country->visitedCountry.get();
    const OM_Country& returnTo = visited ? *visited : *g_Country;
    setTSlot64Value(TSlot64::ReturnCountry, returnTo.id);
    if (const OM_City* selected = returnTo.selectedCity.get())
        setTSlot64Value(TSlot64::ReturnCity, selected->id);

    g_Country->setCurrentVisitCountry(country);
    // A true answer ends the visit here without a request. After this call only the two copied ids
    // are used, not the members.
    if (selectorHome(false))
        return;
    ::requestVisitCityInfo(countryId, cityId);
}
