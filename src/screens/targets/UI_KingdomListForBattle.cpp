/*
 * Builds the scrolling list of kingdoms that can be scouted or attacked, and carries a chosen city
 * from the tap to the battle or scout dialog. setPage takes the kingdoms of the current city, has
 * shownKingdoms order and filter them, and stacks one row for each from the bottom up in a single
 * scroll layer. A choice enters through the list's selectCityForPvpList, which hands it to all
 * rows: the matching one shows its buttons and the rest go dark. The buttons then read
 * selectedCityRow_, write the target into the player's own city and open the next dialog. Whether
 * a row starts with its home city chosen is kept on the kingdom as citiesExpanded, so it outlives
 * the row and has to be set before the row is built.
 */
#include "screens/targets/UI_KingdomListForBattle.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_CityHeader.h"
#include "model/country/OM_CountryHeader.h"
#include "model/reports/BattleKind.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/shared/TutorialSupport.h"
#include "screens/shared/rows/UI_KingdomCityUnit.h"
#include "screens/targets/TargetDoor.h"
#include "screens/targets/UI_KingdomListSearch.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"

#include <algorithm>
#include <cmath>

namespace {

using Unit = UI_KingdomUnit;
using List = UI_KingdomListForBattle;

// A kingdom row, from its lower left corner.
constexpr float kRowWidth = 886;
constexpr float kBoxWidth = 878;
constexpr float kGap = 8;
constexpr float kFirstRowGap = 80; // room below the lowest row for its hanging buttons
constexpr float kIconColumn = 0.8f * 108;
constexpr float kPlateX = 3 * 8 + kIconColumn; // 110.4
constexpr float kPlateWidth = 250;
constexpr float kPlateDrop = 46;
constexpr float kFigureHeight = 26;
constexpr float kFigureScale = 0.8f;
constexpr float kAlliancePlateWidth = 200;
constexpr float kFont = 16;
constexpr float kNameFont = 18;
constexpr int kHighestShownRank = 9999;
constexpr int kFireClassGap = 2; // a kingdom more classes above the player's is marked
constexpr Opacity kDimmed = 200;
constexpr float kCityRaise = 2;
constexpr int kCityZ = 1;
constexpr float kButtonWidth = 114;
constexpr float kButtonFont = 20;
constexpr float kFocusLineOffset = 108;
constexpr int kErrorTargetProtected = 69;

// The list.
constexpr int kSlideRows = 4;
// The waits before the first row starts to slide in: the shorter one for a list just opened, the
// longer one for a list rebuilt by refresh.
constexpr float kSlideDelayNew = 0.3f;
constexpr float kSlideDelayRebuild = 0.4f;
constexpr float kSlideStep = 0.05f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSelectScrollSeconds = 0.3f;
constexpr Color3B kEmptyColour{201, 201, 201};
constexpr Color3B kEnemyColour{255, 255, 0};

// The game's digits where the notation is made of them; a notation with letters ("20K+") as text.
void addNotation(Node* parent, std::string_view text, Point position) {
    // One character outside this set sends the whole text to the label: "1,234" is drawn with the
    // digit atlas, "20K+" is not because of its K.
    if (text.find_first_not_of("+,-./0123456789") == std::string_view::npos) {
        if (AtlasLabel* number = UI_Common::addNumberWithString(parent, text, kAnchorLeft, position))
            number->setScale(kFigureScale);
        return;
    }
    UI_Common::addLabel(parent, text, kAnchorLeft, position, {.size = kFont});
}

// The targets belong to the current city, so without a city there is no list, and setPage treats
// that like an empty one.
OM_CountryHeader* targetList() {
    OM_City* city = currentCity();
    return city ? city->kingdoms.get() : nullptr;
}

} // namespace

// --- A kingdom's row ---

Unit* UI_KingdomUnit::allocUI_KingdomUnit(Node* list, int playerWarMedalClass, bool revenge, bool firstRow,
                                          OM_Country* kingdom) {
    return makeInit(&UI_KingdomUnit::initUI_KingdomUnit, list, playerWarMedalClass, revenge, firstRow, kingdom);
}

// The order of the steps matters. The plates come first because their heights place the figures,
// then the overlay and the city buttons, and addAttackButton last, since it may select a city at
// once and that selection touches the overlay, the button group and the city rows.
void UI_KingdomUnit::initUI_KingdomUnit(Node* list, int playerWarMedalClass, bool revenge, bool firstRow,
                                        OM_Country* kingdom) {
    revenge_ = revenge;
    kingdom_ = kingdom;
    list_ = list;

    // Scout and Attack hang below the chosen city, over the row below; the lowest row keeps room for them.
    const float gap = firstRow ? kFirstRowGap : kGap;
    Node* box = UI_Common::makeHorizonBox("ui_pvplist_contents_Btn", kBoxWidth);
    place(this, box, kAnchorBottomLeft, {kGap, gap + 10});
    // Everything in the upper half is measured down from the box's top edge, so the larger gap of
    // the lowest row lifts the whole content by 72 without other changes.
    const float boxTop = gap + 10 + heightOf(box);
    const float height = boxTop;

    UI_Common::addCountryIcon(this, kingdom->countryType, kAnchorTopLeft, {16, boxTop - 8},
                              {.warMedals = kingdom->warMedals, .priority = TouchPriority::Default});

    const Point plateCorner{kPlateX, boxTop - kPlateDrop};
    const float plateHeight = addNamePlate(plateCorner, 0);
    // The figures fill what the name plate leaves: they start at 110.4 + 250 + 8 = 368.4 and are
    // 509.6 wide, ending at 878, which is 8 short of the box's right edge at 886.
    const float figuresX = kPlateX + kPlateWidth + kGap;
    const float figuresWidth = kGap + kBoxWidth - kGap - figuresX;
    addFigures({figuresX, plateCorner.y}, figuresWidth, plateHeight, playerWarMedalClass);
    addAlliancePlate(figuresX + figuresWidth, plateCorner.y);

    // Hidden until a city of another kingdom is chosen; selectCityForPvpList and
    // resetSelectForPvpList switch it.
    Sprite* overlay = addSprite(this, "blackblock.png", kAnchorBottomLeft, {}, 1);
    if (overlay) {
        overlay->setOpacity(kDimmed);
        stretchTo(overlay, {kRowWidth + 5, height});
        overlay->setVisible(false);
        // The button rides on the overlay, so a tap on a darkened row drops the current choice.
        UI_Common::addHelpButtonOnNode(overlay, withScene(::resetSelectForPvpList),
                                       {.allowedInNewTutorial = true, .priority = TouchPriority::Default});
    }
    overlay_ = overlay;

    // The resting height of the city buttons, kept because each later selection sets them from
    // this value: 72 in the lowest row, 0 in the others.
    cityBaseLine_ = gap - 8;
    addNewCityInfo({kPlateX, cityBaseLine_});
    addAttackButton({kPlateX, gap + 8});
    setContentSize({kRowWidth, height});
}

// Returns the plate's height, which addFigures receives along with the same corner so that both
// plates stand on one line.
float UI_KingdomUnit::addNamePlate(Point corner, float) {
    Node* plate = UI_Common::makeHorizonBox("ui_contents_brown_resource", kPlateWidth, kMirrored);
    place(this, plate, kAnchorBottomLeft, corner);
    const float height = heightOf(plate);
    const float middle = corner.y + height / 2;

    // The name gets 234 with no flag. A flag drawn 40 wide takes 48 of that and leaves 186, and a
    // longer name is shrunk to fit instead of running under the flag.
    float nameWidth = kPlateWidth - 16;
    const int flag = kingdom_->getFlagIndex();
    // A negative index means the kingdom has no flag; index 7 would load flag_007.png.
    if (flag >= 0) {
        if (Sprite* picture = addScaledSprite(this, formatText("flag_%03d.png", flag), 0.8f, kAnchorRight,
                                              {corner.x + kPlateWidth - 8, middle}, 1))
            nameWidth -= widthOf(picture) + 8;
    }
    UI_Common::addLabel(this, kingdom_->name, kAnchorLeft, {corner.x + 8, middle},
                        {.size = kNameFont, .width = nameWidth, .height = kNameFont + 6, .shrinkToFit = true});
    return height;
}

void UI_KingdomUnit::addFigures(Point corner, float width, float, int playerWarMedalClass) {
    Node* plate = UI_Common::makeHorizonBox("ui_contents_brown_resource", width, kMirrored);
    place(this, plate, kAnchorBottomLeft, corner);
    const float middle = corner.y + heightOf(plate) / 2;
    const OM_Country& kingdom = *kingdom_;

    // Draws one icon scaled to a height of 26 with its figure 8 to the right. The divisor is held
    // at 1 or more so that a picture without height can't cause a division by zero, and a lookup
    // that yields no text leaves the icon standing alone.
    const auto figure = [&](std::string_view frame, float x, const OM_BaseTable::Text& text) {
        Sprite* icon = addSprite(this, frame, kAnchorLeft, {x, middle}, 1);
        if (icon)
            icon->setScale(kFigureHeight / std::max(1.0f, icon->contentSize().height));
        if (text)
            addNotation(this, *text, {x + widthOf(icon) + 8, middle});
        return icon;
    };

    float x = corner.x + 8;
    // A kingdom without a specialty gets no icon here, and its other figures move left by the 34
    // the icon would have taken. The medals and items follow because their places are counted from
    // the same x.
    if (kingdom.specialty != OM_Country::kNotChosen) {
        if (Sprite* main = addSprite(this, getResourceSpriteFrameName(kingdom.specialty), kAnchorCentre,
                                     {x + kFigureHeight / 2, middle}, 1))
            main->setScale(kFigureHeight / std::max(1.0f, main->contentSize().height));
        x += kFigureHeight + 8;
    }
    figure("icon_resources.png", x, baseTable().getQtyNotationResource(kingdom.totalResources));

    const float medalsX = x + 160;
    figure("ui_ranking_trophy.png", medalsX, baseTable().getQtyNotationWM(kingdom.warMedals));
    // The gap itself is not enough: for a player of class 2, a kingdom of class 4 stays unmarked
    // and one of class 5 gets the fire. With the setting off the class passed in is a plain 0, so
    // the setting has to be tested first.
    if (isOn(Setting::TargetSearchByWarMedal) &&
        baseTable().getBaseWarMedalClassFromQtyNotationWM(kingdom.warMedals) > playerWarMedalClass + kFireClassGap)
        addScaledSprite(this, "ui_pvplist_warmedal_fire.png", 1.05f, kAnchorLeft, {medalsX - 8, middle + 4}, 2);

    figure("item icon_75.png", medalsX + 140, baseTable().getQtyNotationItem(kingdom.totalItems));
}

// Hangs the alliance plate from the lower edge of the figures plate, flush with its right end, and
// puts the banner and caption to its left.
void UI_KingdomUnit::addAlliancePlate(float right, float top) {
    Node* plate = UI_Common::makeHorizonBox("black_resource_result", kAlliancePlateWidth, kMirrored);
    const float left = right - kAlliancePlateWidth;
    place(this, plate, kAnchorTopLeft, {left, top});
    const float plateTop = top;
    const float middle = top - heightOf(plate) / 2;

    Sprite* banner = addSprite(this, "ui_pvplist_banner_ranking.png", kAnchorTopRight, {left + 12, plateTop + 4}, 1);
    const OM_Country& kingdom = *kingdom_;
    // The banner is drawn for every kingdom, but a number goes on it only for an alliance that has
    // a grade; -1 means it has none. Ranks above 9999 are shown as 9999 so that the number stays
    // at four digits.
    const bool ranked = kingdom.hasAlliance() && kingdom.allianceGrade != -1;
    if (banner && ranked)
        if (AtlasLabel* rank = UI_Common::addNumberWithValue(banner, std::min(kingdom.allianceRank, kHighestShownRank),
                                                             kAnchorCentre, banner->contentSize().centre()))
            rank->setScale(kFigureScale);
    UI_Common::addStatLabel(this, getStringForIPhone("tAlliance"), kAnchorRight, {left - widthOf(banner), middle},
                            kWhite, static_cast<int>(kFont));

    if (!kingdom.hasAlliance()) {
        UI_Common::addLabel(this, getStringForIPhone("tStringAlliance_None"), kAnchorCentre,
                            {left + kAlliancePlateWidth / 2, middle}, {.size = kFont});
        return;
    }
    // Grade icon and name are gathered in one node so that the pair can be centred on the plate as
    // a whole, whatever the length of the name. Without a grade the name starts at 0.
    Node* alliance = makeNode();
    Size grade{};
    if (kingdom.allianceGrade != -1)
        grade = UI_Common::addAllianceGradeIcon(alliance, kingdom.allianceGrade, kAnchorLeft, {0, 0}, 0.5f);
    ExLabelTTF* name = UI_Common::addLabel(alliance, kingdom.allianceName, kAnchorLeft,
                                           {grade.width > 0 ? grade.width + 8 : 0, 0}, {.size = kFont});
    alliance->setContentSize({rightOf(name), std::max(grade.height, heightOf(name))});
    // The children were placed at height 0 because the group's height is known only once both
    // exist; now they are moved to its middle.
    for (Node* child : alliance->children())
        child->setPosition({child->position().x, alliance->contentSize().height / 2});
    place(this, alliance, kAnchorCentre, {left + kAlliancePlateWidth / 2, middle}, 1);

    // Reached only for a kingdom with an alliance, since the branch above returns for the others.
    if (kingdom.inEnemyAlliance) {
        Sprite* enemy = addSprite(this, "ui_pvplist_banner_enemy.png", kAnchorTop,
                                  {left + kAlliancePlateWidth / 2, middle - heightOf(alliance) / 2}, 2);
        if (enemy)
            UI_Common::addLabel(enemy, getStringForIPhone_DBFirst("tST_20150115_001"), kAnchorCentre,
                                enemy->contentSize().centre(), {.size = kFont, .colour = kEnemyColour});
    }
}

// Lays the kingdom's valid cities out from left to right. It also notes the home city of an
// expanded kingdom in initialCity_, which addAttackButton turns into a real selection once the
// buttons exist.
void UI_KingdomUnit::addNewCityInfo(Point point) {
    OM_Country* kingdom = kingdom_.get();
    if (!kingdom->cities)
        return;
    float x = point.x;
    for (OM_City* city = kingdom->cities->getValidFirstNode(); city; city = kingdom->cities->getValidNextNode(city)) {
        const bool selected = kingdom->citiesExpanded && city->cityType == CityType::Home;
        if (selected)
            initialCity_ = city;
        auto* unit =
            UI_KingdomCityUnit::allocUI_KingdomCityUnitForNewPvpList(list_.get(), selected, revenge_, kingdom, city);
        place(this, unit, kAnchorBottomLeft, {x, point.y}, kCityZ);
        // The button is square, so that stepping by its height sets the cities side by side.
        x += heightOf(unit);
    }
}

void UI_KingdomUnit::addAttackButton(Point point) {
    // list_ is held as a plain node, so a parent of another type is possible; the buttons then
    // take the general list priority. Otherwise they share the priority of the layer they scroll
    // with.
    auto* list = dynamic_cast<UI_KingdomListForBattle*>(list_.get());
    const int priority = list ? list->getScrollLayerTouchPriority() : TouchPriority::ScrollList;
    Node* group = makeNode();
    UI_Button* scout = UI_Common::addNewButton(group, "tButtonTextScout", ButtonLook::Mini, kButtonWidth,
                                               {this, &Unit::selectorNewScout}, kAnchorBottomLeft, {},
                                               {.fontSize = kButtonFont, .priority = priority});
    UI_Button* attack = UI_Common::addNewButton(
        group, "tButtonTextAttack", ButtonLook::MiniUltramarine, kButtonWidth, {this, &Unit::selectorNewAttack},
        kAnchorBottomLeft, {widthOf(scout) + 8, 0}, {.fontSize = kButtonFont, .priority = priority});
    // The group is as wide as both buttons together. It is anchored at its top centre, so setting
    // its x to the middle of a city centres the pair below that city.
    group->setContentSize({rightOf(attack), std::max(heightOf(scout), heightOf(attack))});
    scoutButton_ = scout;
    attackButton_ = attack;
    buttonGroup_ = place(this, group, kAnchorTop, point, 1);
    group->setVisible(false);
    if (OM_City* city = initialCity_.get())
        selectCityForPvpList(kingdom_.get(), city);
}

// Brings the row into line with a choice made anywhere in the list. A choice in another kingdom,
// or a null country, darkens this row and hides its buttons, and selectedCityRow_ stays empty
// unless one of this row's cities matches.
void UI_KingdomUnit::selectCityForPvpList(OM_Country* country, OM_City* city) {
    selectedCityRow_ = nullptr;
    const bool mine = country && country == kingdom_.get();
    callIf(overlay_, &Node::setVisible, !mine);
    callIf(buttonGroup_, &Node::setVisible, mine);
    for (UI_KingdomCityUnit* row : outermostBelow<UI_KingdomCityUnit>(this)) {
        const bool chosen = mine && row->getCity() == city && row->getCountry() == country;
        row->selectCityForPvpList(chosen);
        // The height is set from the base line and not added to the current one, so choosing the
        // same city twice does not raise it twice.
        row->setPosition({row->position().x, cityBaseLine_ + (chosen ? kCityRaise : 0)});
        if (!chosen)
            continue;
        selectedCityRow_ = row;
        if (Node* group = buttonGroup_.get())
            group->setPosition({row->position().x + widthOf(row) / 2, group->position().y});
    }
}

// Unlike a choice in another kingdom, this leaves the row bright: no city is chosen anywhere, so
// no row has to step back.
void UI_KingdomUnit::resetSelectForPvpList() {
    callIf(overlay_, &Node::setVisible, false);
    callIf(buttonGroup_, &Node::setVisible, false);
    for (UI_KingdomCityUnit* row : outermostBelow<UI_KingdomCityUnit>(this)) {
        row->selectCityForPvpList(false);
        row->setPosition({row->position().x, cityBaseLine_});
    }
    selectedCityRow_ = nullptr;
}

OM_City* UI_KingdomUnit::selectedCity() const {
    const UI_KingdomCityUnit* row = selectedCityRow_.get();
    return row ? row->getCity() : nullptr;
}

// Checks the target and the heroes before anything is stored, then either goes on or asks first.
// The question comes up when the player's own city is still protected or there is no current city;
// in the tutorial it is skipped, as the script expects the next page directly.
void UI_KingdomUnit::selectorNewAttack() {
    OM_City* target = selectedCity();
    if (!target || !g_GameScene)
        return;
    if (!target->isProtectionEnd()) {
        showAlertWithErrorCode(kErrorTargetProtected);
        return;
    }
    if (!::checkHeroCountIsNonZero())
        return;
    // Remembers where the list stood before the attack leads away from it. The slot goes back to
    // -1 when setPage is given a position to restore.
    if (auto* list = dynamic_cast<UI_KingdomListForBattle*>(list_.get()))
        setTSlotValue(TSlot::KingdomListScroll, list->getScrollLayerPosition());

    const OM_City* own = currentCity();
    if (g_bTutorial || (own && own->isProtectionEnd()))
        return selectorGoAheadAttack();
    selectorAskAttack();
}

void UI_KingdomUnit::selectorAskAttack() {
    showAlert(getStringForIPhone("tConfirmMsg_AttackOnProtection"),
              AlertButtons::yesNo({this, &Unit::selectorGoAheadAttack}, {this, &Unit::selectorCloseConfirm}));
}

// Reached directly from selectorNewAttack or as the "yes" of the question, so it closes an alert
// in both cases and checks the scene, the own city and the target again.
void UI_KingdomUnit::selectorGoAheadAttack() {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    hideAlert();
    // The list may have been rebuilt while the question was open: the city is found again in the kingdom's list.
    OM_Country* kingdom = kingdom_.get();
    OM_City* own = currentCity();
    const UI_KingdomCityUnit* row = selectedCityRow_.get();
    OM_City* target = row && kingdom && kingdom->cities
                          ? kingdom->cities->getCityByID(row->getCity() ? row->getCity()->id : -1)
                          : nullptr;
    if (!own || !target)
        return;
    own->setBattleInfoWithTargetCity(BattleKind::City, kingdom, target);
    // Read only after setBattleInfoWithTargetCity, so that the page matches the target just set.
    const auto page = static_cast<BattlePage>(own->battleTargetType);
    if (revenge_)
        ::showFullPopupManageHeroFromBattleForRevenge(page);
    else
        ::showFullPopupManageHeroFromBattle(page);
    // The script moves on last, when the hero page it goes on to talk about has been opened.
    if (g_bTutorial) {
        hideMenu();
        doNextScript();
    }
}

void UI_KingdomUnit::selectorCloseConfirm() {
    hideAlert();
}

// Differs from the attack in its checks: no heroes are needed and the player's own protection is
// not asked about. In the new tutorial the target's protection is ignored too, so that the guided
// step can't be refused.
void UI_KingdomUnit::selectorNewScout() {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    if (g_bNewTutorial)
        hideMenu();
    OM_City* target = selectedCity();
    if (!target) {
        // The guide's menu is already hidden here, so a missing target is handed to exceptionTuto
        // instead of leaving the tutorial with nothing to press.
        if (g_bNewTutorial)
            exceptionTuto();
        return;
    }
    if (!g_bNewTutorial && !target->isProtectionEnd()) {
        showAlert(getStringForIPhone("tErrorMsg_UnderProtectionForScout"));
        return;
    }
    if (auto* list = dynamic_cast<UI_KingdomListForBattle*>(list_.get()))
        setTSlotValue(TSlot::KingdomListScroll, list->getScrollLayerPosition());
    if (OM_City* own = currentCity())
        own->setBattleInfoWithTargetCity(BattleKind::Scout, kingdom_.get(), target);
    ::showConfirmDispatchScouter();
    if (g_bNewTutorial)
        doNextScript();
}

namespace {

Point bottomCentreOf(const UI_Button* button) {
    return button ? button->toWorld({button->contentSize().width / 2, 0}) : Point{};
}

Size sizeOf(const UI_Button* button) {
    return button ? button->contentSize() : Size{};
}

} // namespace

Point UI_KingdomUnit::getFocusAttackCityButtonPosition() const {
    return bottomCentreOf(attackButton_.get());
}

Size UI_KingdomUnit::getFocusAttackCityButtonSize() const {
    return sizeOf(attackButton_.get());
}

// The pressed picture blinks under the hand, and is what the hand hides when it goes: the whole item would take the
// button's face with it and leave its caption bare.
Point UI_KingdomUnit::getFocusScoutCityButtonPosition() const {
    return takeTutorialFocus(scoutButton_.get(), {0.5F, 0});
}

// A disabled button reports an empty size, just like a missing one.
Size UI_KingdomUnit::getFocusScoutCityButtonSize() const {
    const UI_Button* scout = scoutButton_.get();
    return scout && scout->isEnabled() ? scout->contentSize() : Size{};
}

// --- The list ---

List* UI_KingdomListForBattle::allocUI_KingdomListForBattle(Size size, double scroll) {
    return makeInit(&UI_KingdomListForBattle::initUI_KingdomListForBattle, size, scroll);
}

// Sets the flags and the header before the first setPage, which reads them all: listArea_ for the
// clip, the switch for the order, and revenge_ for the filter.
void UI_KingdomListForBattle::initUI_KingdomListForBattle(Size size, double scroll) {
    foldAll_ = false;
    openLast_ = g_bNewTutorial;
    setContentSize(size);
    revenge_ = getTSlotValue(TSlot::Revenge) != 0;

    // A revenge list uses the whole area and has no header, empty notice or sort switch. Those
    // members stay unset in this mode, so code that uses them has to allow for it.
    if (revenge_) {
        listArea_ = size;
        openLast_ = true;
    } else {
        const Size header = UI_FullPopupTabBG::addHeaderBar(this, size.width - 4, kAnchorTopLeft, {2, size.height - 2});
        listArea_ = {size.width, size.height - header.height - 2};
        emptyLabel_ = UI_Common::addLabel(this, getStringForIPhone("tWarningMsg_NoKingdom"), kAnchorCentre,
                                          {listArea_.width / 2, listArea_.height / 2 + header.height},
                                          {.size = 24, .colour = kEmptyColour, .width = 512, .align = Align::Centre});
        emptyLabel_->setVisible(false);
        auto* sortSwitch = UI_KingdomListSearchSwitch::allocUI_KingdomListSearchSwitch(header);
        sortSwitch_ = place(this, sortSwitch, kAnchorCentre, {header.width / 2, size.height - header.height / 2}, 2);
    }
    setPage(true, scroll, -1, false);
}

// Rebuilds the rows in the existing layer. The old ones must go first, because setPage only adds
// rows and would lay the new ones over them. The clip is read before setPage sets the bounds anew
// and is put back afterwards, unless keepClip asks for the region as setPage left it.
void UI_KingdomListForBattle::refresh(std::int64_t focusCountry, bool keepOpen, bool keepClip) {
    ExClippingScrollLayer* layer = scrollLayer_.get();
    const Rect clip = layer ? layer->getClippingRegion() : Rect{};
    if (layer)
        layer->removeAllChildren();
    setPage(false, kNoScrollPosition, focusCountry, keepOpen);
    if (!keepClip && scrollLayer_)
        scrollLayer_->setClippingRegion(clip);
}

// Sorts the city's own list in place and returns pointers into it, without copying the kingdoms.
// setPage puts the first entry lowest, so an order that falls along the list reads as rising from
// the top of the screen; hence the descending flag for an ascending switch.
std::vector<OM_Country*> UI_KingdomListForBattle::shownKingdoms(OM_CountryHeader& kingdoms, bool keepOpen) const {
    if (const auto* sorter = sortSwitch_.get())
        kingdoms.sortWithOrder(sorter->getSortByMode() + kSortDescending * (sorter->isAscending() ? 1 : 0));
    // A lone kingdom starts with its home city chosen, provided it has a valid city. The count
    // covers the whole list, hidden kingdoms included, and keepOpen leaves the kingdom's state as
    // it was.
    if (!keepOpen && kingdoms.count() == 1) {
        OM_Country* only = kingdoms.getFirstNode();
        if (only->cities && only->cities->getValidFirstNode())
            only->citiesExpanded = true;
    }
    std::vector<OM_Country*> shown;
    for (OM_Country& kingdom : kingdoms)
        if (revenge_ || !kingdom.hiddenInTargetList)
            shown.push_back(&kingdom);
    return shown;
}

UI_KingdomUnit* UI_KingdomListForBattle::addRow(ExClippingScrollLayer* layer, OM_Country* kingdom, bool last,
                                                const RowPlace& at) {
    // The last kingdom is the topmost row. The flag is used up here, so it opens that row once; if
    // a page has no rows, it waits for the next one.
    if (last && openLast_) {
        kingdom->citiesExpanded = true;
        openLast_ = false;
    }
    // Comes after the opening above and therefore wins over it. Both must precede the allocation,
    // because the row reads citiesExpanded while it is being built.
    if (foldAll_)
        kingdom->citiesExpanded = false;

    auto* row = Unit::allocUI_KingdomUnit(this, at.playerClass, revenge_, at.made == 0, kingdom);
    // Overwritten row by row, so the topmost one remains, the same row that openLast_ opens. The
    // list's focus getters for the scout and attack buttons pass on to it.
    if (g_bTutorial || g_bNewTutorial)
        tutorialRow_ = row;
    place(layer, row, kAnchorBottomLeft, {0, at.y});
    const float height = heightOf(row);
    // The layer position that brings the middle of this row to the middle of the clip. For a clip
    // 600 high from 8 and a row 200 high at 400 it is 300 - 500 + 8 = -192, which puts the row's
    // middle, 500, at 308.
    row->setListPosition(at.clip.height / 2 - (height / 2 + at.y) + at.clip.y);

    // While a guide points into the list, its rows stand in their places from the start: an arrow set on a row that
    // still slides would stand beside its button, and its gap in the guide's cover let a tap through to the button
    // that slides past.
    const int distance = at.listed - (at.made + 1);
    // Only the top four rows slide in from the right, the topmost first. With ten kingdoms listed
    // and shown, the tenth has distance 0 and starts after 0.31 s in a new list, the seventh has
    // distance 3 and starts after 0.46 s, and the sixth stands still.
    if (distance < kSlideRows && !g_bTutorial && !g_bNewTutorial) {
        const Point home = row->position();
        row->setPosition({home.x + widthOf(row), home.y});
        row->runAction(sequence(delay(at.isNew ? kSlideDelayNew : kSlideDelayRebuild),
                                delay(static_cast<float>(distance) * kSlideStep + 0.01f), moveTo(kSlideSeconds, home)));
    }
    return row;
}

// Sets up the layer, fills it and chooses where it stands. A given scroll position comes first,
// then the focused kingdom, then the top of the list. The layer is stored in scrollLayer_ before
// any row is made, since the rows ask the list for its touch priority while they are built.
void UI_KingdomListForBattle::setPage(bool isNew, double scroll, std::int64_t focusCountry, bool keepOpen) {
    const Rect clip{2, 8, std::floor(listArea_.width - 4), listArea_.height - 12};
    if (isNew || !scrollLayer_) {
        ExClippingScrollLayer* layer = ExClippingScrollLayer::allocExClippingScrollLayer();
        layer->setMenuScrollMode(true, false);
        addChild(layer, 1);
        layer->setBoundaryRect(clip);
        layer->followBoundary();
        scrollLayer_ = layer;
    } else {
        scrollLayer_->setBoundaryRect(clip);
    }
    ExClippingScrollLayer* layer = scrollLayer_.get();

    OM_CountryHeader* kingdoms = targetList();
    // Without targets or the player's own country there is nothing to compare or lay out. foldAll_
    // is cleared on this way out as well, as it holds for one page only.
    if (!kingdoms || !g_Country) {
        callIf(emptyLabel_, &Node::setVisible, true);
        foldAll_ = false;
        return;
    }

    const int playerClass = isOn(Setting::TargetSearchByWarMedal)
                                ? baseTable().getBaseWarMedalClassFromQtyNotationWM(g_Country->warMedals)
                                : 0;
    const std::vector<OM_Country*> shown = shownKingdoms(*kingdoms, keepOpen);

    float y = 0;
    std::optional<float> focusLine;
    int made = 0;
    for (OM_Country* kingdom : shown) {
        const UI_KingdomUnit* row = addRow(layer, kingdom, kingdom == shown.back(),
                                           {.isNew = isNew,
                                            .playerClass = playerClass,
                                            .made = made,
                                            .listed = kingdoms->count(),
                                            .y = y,
                                            .clip = clip});
        ++made;
        const float height = heightOf(row);
        // The line to centre lies 108 below the row's top edge and not at its middle: a row 200
        // high at 400 gives 492.
        if (kingdom->id == focusCountry)
            focusLine = y + height - kFocusLineOffset;
        y += height;
    }

    layer->setContentSize({clip.width, y});
    layer->setAnchor(kAnchorBottomLeft);
    if (scroll != kNoScrollPosition) {
        // The position has been used, so the slot is cleared to keep a later page from jumping
        // back to it.
        layer->setPosition({clip.x, static_cast<float>(scroll)});
        setTSlotValue(TSlot::KingdomListScroll, -1);
    } else if (focusLine) {
        layer->setPosition({clip.x, clip.height / 2 - *focusLine + clip.y});
    } else {
        // Lines the top of the content up with the top of the clip: 1000 of rows in a clip 600
        // high from 8 gives -392. Shorter content gets a higher position and so hangs from the top
        // instead of resting at the bottom.
        layer->setPosition({clip.x, clip.height - y + clip.y});
    }
    layer->fixPosition();
    layer->setPrevPosition();

    callIf(emptyLabel_, &Node::setVisible, made == 0);
    foldAll_ = false;
}

std::vector<UI_KingdomUnit*> UI_KingdomListForBattle::rows() const {
    std::vector<UI_KingdomUnit*> found;
    if (const ExClippingScrollLayer* layer = scrollLayer_.get())
        for (UI_KingdomUnit* row : outermostBelow<UI_KingdomUnit>(layer))
            found.push_back(row);
    return found;
}

// All rows are told, not just the matching one, because the others have to darken and lower their
// old choice. The layer then glides until the chosen kingdom's row is in the middle, as far as its
// bounds allow.
void UI_KingdomListForBattle::selectCityForPvpList(OM_Country* country, OM_City* city) {
    ExClippingScrollLayer* layer = scrollLayer_.get();
    for (UI_KingdomUnit* row : rows()) {
        row->selectCityForPvpList(country, city);
        if (row->getCountry() != country || !layer)
            continue;
        // A glide still under way is stopped first, so that the start read next is a resting
        // place.
        layer->stopAllActions();
        const Point start = layer->position();
        layer->setPosition({start.x, static_cast<float>(row->getListPosition())});
        // The layer itself works out the permitted end: it is put at the wanted position,
        // corrected, read and set back to the start, all before the move begins. A row near either
        // end of the list thus glides only as far as the list can go.
        layer->fixPosition();
        const Point target = layer->position();
        layer->setPosition(start);
        layer->unscheduleAll();
        layer->runAction(
            sequence(moveTo(kSelectScrollSeconds, target), call(layer, &ExClippingScrollLayer::fixPosition)));
    }
}

void UI_KingdomListForBattle::resetSelectForPvpList() {
    for (UI_KingdomUnit* row : rows())
        row->resetSelectForPvpList();
}

void UI_KingdomListForBattle::moveClippingRect(Point offset) {
    callIf(scrollLayer_, &ExClippingScrollLayer::moveClippingRect, offset);
}

// The scroll offset that the rows store in KingdomListScroll before they leave for a battle or
// scout dialog.
int UI_KingdomListForBattle::getScrollLayerPosition() const {
    return callIf(scrollLayer_, &ExClippingScrollLayer::getScrollLayerPosition);
}

int UI_KingdomListForBattle::getScrollLayerTouchPriority() const {
    const ExClippingScrollLayer* layer = scrollLayer_.get();
    return layer ? layer->getScrollLayerTouchPriority() : TouchPriority::ScrollList;
}

Point UI_KingdomListForBattle::getFocusAttackCityButtonPosition() const {
    return callIf(tutorialRow_, &Unit::getFocusAttackCityButtonPosition);
}

Size UI_KingdomListForBattle::getFocusAttackCityButtonSize() const {
    return callIf(tutorialRow_, &Unit::getFocusAttackCityButtonSize);
}

Point UI_KingdomListForBattle::getFocusScoutCityButtonPosition() const {
    return callIf(tutorialRow_, &Unit::getFocusScoutCityButtonPosition);
}

Size UI_KingdomListForBattle::getFocusScoutCityButtonSize() const {
    return callIf(tutorialRow_, &Unit::getFocusScoutCityButtonSize);
}

// The refresh and filter targets come from the sort switch, which exists only outside revenge
// mode.
Point UI_KingdomListForBattle::getFocusBattlePvpRefreshButtonPosition() const {
    return callIf(sortSwitch_, &UI_KingdomListSearchSwitch::getFocusBattlePvpRefreshButtonPosition);
}

Size UI_KingdomListForBattle::getFocusBattlePvpRefreshButtonSize() const {
    return callIf(sortSwitch_, &UI_KingdomListSearchSwitch::getFocusBattlePvpRefreshButtonSize);
}

Point UI_KingdomListForBattle::getFocusBattlePvpFilter2Position() const {
    return callIf(sortSwitch_, &UI_KingdomListSearchSwitch::getFocusBattlePvpFilter2Position);
}
