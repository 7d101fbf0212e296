/*
 * Draws the kingdom button with its war-medal emblem, the kingdom and city names and, on a new
 * land, the time until its monsters return. initUI_CountryPanel() builds the fixed parts;
 * refresh() then replaces the names and, where needed, the emblem, placing them by the kingdom
 * button and the city box. The countdown is split in two: refreshRemainTimeInfoUI() builds or
 * removes its box, and refreshRemainTimeForRegen() updates a box that is already there. Both ask
 * regeneratingCity() for the land afresh, and regrowthOf() decides whether the box shows and may
 * turn red.
 */
#include "screens/city/panels/UI_CountryPannel.h"

#include "core/GameStatus.h"
#include "core/Strings.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/SceneRefs.h"
#include "screens/city/menus/MenuBarLayer.h"
#include "screens/newlands/NewLandDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "tables/Settings.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"
#include "widgets/time/UI_RemainTime.h"

#include <numeric>

namespace {

constexpr std::string_view kKingdomImage = "ui_basic_kingdom";
constexpr Color3B kKingdomNameColour{233, 233, 233};
constexpr Color3B kCityNameColour{169, 154, 125};
// The names shrink to fit their plates; each is centred this far from the city box's left edge.
constexpr float kKingdomNameWidth = 180;
constexpr float kKingdomNameX = 90;
constexpr float kCityNameWidth = 156;
constexpr float kCityNameX = 88;
// The city box hangs beside the kingdom button, this far below the panel's top.
constexpr float kCityBoxDrop = 48;
// The red arrow's centre, in from the city box's right edge.
constexpr float kRedArrowInset = 22;

// "12.5K" in digit pictures. Null for a text without digits.
Node* makeClassValue(const std::string& text) {
    // K and the point both act as separators: "12.5K" becomes "12.5.", which leaves the pieces
    // "12" and "5", while "12K" leaves only "12". Empty pieces are erased, so pieces[0] always has
    // something to draw.
    std::vector<std::string> pieces = split(replaceAll(text, "K", "."), ".");
    std::erase(pieces, "");
    if (pieces.empty())
        return nullptr;

    Node* number = ExNode_ForClip::create();
    // Puts a part at the right end and widens the node to take it in, so that the next part starts
    // where this one ends.
    const auto append = [number](Node* part) {
        if (place(number, part, kAnchorBottomLeft, {number->contentWidth(), 0}))
            number->setContentSize({rightOf(part), std::max(number->contentHeight(), heightOf(part))});
    };
    append(makeNumber(pieces[0]));
    // The search starts at the second character, so a point that opens the text is not drawn.
    if (text.find('.', 1) != std::string::npos)
        append(Sprite::fromFrame("basicImage_Point.png"));
    if (pieces.size() > 1)
        append(makeNumber(pieces[1]));
    if (text.ends_with('K'))
        append(Sprite::fromFrame("basicImage_K.png"));
    return number;
}

// A new land that monsters may return to, and the time until they do.
struct Regeneration {
    // Either both are null or both point into the current city, so they are asked for again at
    // each use and not stored.
    const OM_City* city = nullptr;
    const OM_RemainTimeInfo* countdown = nullptr;
};

// The selected city, if it is such a land.
Regeneration regeneratingCity() {
    const OM_City* city = hasGameStatus(GameStatus::Visiting) ? nullptr : currentCity();
    if (!city || city->cityType == CityType::Home || city->land.cleared || !city->land.regenTime)
        return {};
    return {city, &*city->land.regenTime};
}

// Unknown means a missing table row or more monsters than the stage holds; the countdown then
// stays visible but is not turned red.
enum class Regrowth { Over, Threatens, Unknown };

// Monsters come back to fill their stage, and then go on to the next, as long as it is stronger than the city.
Regrowth regrowthOf(const OM_City& city) {
    // Take a land score of 500. A stage 40 with score 400 is Over at once. With score 600 and 80
    // of its 100 monsters present it Threatens. With all 100 present, stage 60 is looked up and
    // its score is compared with 500 instead.
    constexpr int kStageStep = 20, kLastStage = 80;
    const NewLandState& land = city.land;
    const Row stage = baseTable().getBaseCityMonsterInfo(city.cityType, land.monsterStage);
    if (!stage)
        return Regrowth::Unknown;
    if (stage.getInt(CityMonsterCol::Score) <= land.score)
        return Regrowth::Over;

    const std::int64_t present = std::accumulate(land.monsterCounts.begin(), land.monsterCounts.end(), std::int64_t{0});
    std::int64_t full = stage.getInt(CityMonsterCol::Line0Count);
    for (int line = 1; line < NewLandState::kLineCount; ++line)
        full += stage.getInt(CityMonsterCol::Line1Count + (line - 1) * CityMonsterCol::LineStride);
    if (present != full)
        return present < full ? Regrowth::Threatens : Regrowth::Unknown;
    // No stage follows the last one, so once it is full nothing more can grow.
    if (land.monsterStage == kLastStage)
        return Regrowth::Over;

    const Row next = baseTable().getBaseCityMonsterInfo(city.cityType, land.monsterStage + kStageStep);
    if (!next)
        return Regrowth::Unknown;
    return next.getInt(CityMonsterCol::Score) <= land.score ? Regrowth::Over : Regrowth::Threatens;
}

} // namespace

// Star and number share one node, sized to hold them, so that the caller's anchor applies to the
// emblem as a whole. If the star is missing or the label has no digits, the emblem is returned
// without a number.
Node* UI_CountryPannel::addWarMedalClass(Node* parent, const Row& classRow, Point anchor, Point position, float scale,
                                         bool numberInside) {
    Node* emblem = place(parent, ExNode_ForClip::create(), anchor, position);
    Node* star = addScaledSprite(emblem, "rankstar.png", scale, kAnchorBottomLeft, {});
    emblem->setContentSize({widthOf(star), heightOf(star)});
    Node* number = star ? makeClassValue(std::string(classRow.getUtfString(WarMedalClassCol::Label))) : nullptr;
    if (!number)
        return emblem;

    if (numberInside) {
        placeInside(star, number, kAnchorCentre);
    } else {
        // Beside the star the number is drawn at 0.8 of its size with a gap of 8, and the emblem
        // grows to take in both.
        number->setScale(0.8f);
        place(emblem, number, kAnchorLeft, {rightOf(star) + 8, heightOf(star) / 2});
        emblem->setContentSize({rightOf(number), std::max(heightOf(number), heightOf(star))});
    }
    return emblem;
}

UI_CountryPannel* UI_CountryPannel::allocUI_CountryPanel(MenuHandler onKingdomInformation, MenuHandler onCityBox) {
    return makeInit(&UI_CountryPannel::initUI_CountryPanel, std::move(onKingdomInformation), std::move(onCityBox));
}

void UI_CountryPannel::initUI_CountryPanel(MenuHandler onKingdomInformation, MenuHandler onCityBox) {
    // The background comes first because the buttons are placed from the panel's height, which
    // nothing else here sets. The city box in turn needs the kingdom button's right edge, and the
    // arrow needs the city box.
    addBackground(this, "ui_basic_infobox_name.png");
    language_ = menuLanguage();
    kingdomButton_ = UI_Common::addButtonForMainMenu(this, kKingdomImage, std::move(onKingdomInformation),
                                                     kAnchorTopLeft, {2, contentHeight() - 2});
    cityBox_ = UI_Common::addButton(this, "ui_basic_infobox_coordinates", std::move(onCityBox), kAnchorTopLeft,
                                    {rightOf(kingdomButton_), contentHeight() - kCityBoxDrop});
    redArrow_ =
        place(cityBox_, ExSprite_ForZZZAni::spriteWithSpriteFrameName("ui_basic_infobox_coordinates_redArrow.png"),
              kAnchorCentre, {widthOf(cityBox_) - kRedArrowInset, heightOf(cityBox_) / 2}, 1);
    // The arrow starts hidden. refresh() has to come last, since it places the emblem and the
    // names by the two buttons.
    hideRedAlarmForRegenCity();
    refresh();
}

// Without a current city nothing is refreshed, not even the kingdom's part.
void UI_CountryPannel::refresh() {
    if (OM_City* city = currentCity())
        refresh(city, g_Country.get());
}

// A null argument leaves its part of the panel as it was. While the country type is not chosen the
// whole panel is hidden, and the city name is not updated either.
void UI_CountryPannel::refresh(OM_City* city, OM_Country* country) {
    if (country) {
        setVisible(country->countryType != OM_Country::kNotChosen);
        if (!isVisible())
            return;
        refreshEmblem(*country);
        replaceName(kingdomName_, country->name, kKingdomNameColour, kKingdomNameWidth, kAnchorBottom,
                    getCityBoxPosition() + Point{kKingdomNameX, 0});
    }
    if (city)
        replaceName(cityName_, city->name, kCityNameColour, kCityNameWidth, kAnchorCentre, cityNameCentre());
}

// Without class rows the emblem is the country type's icon, made anew at each call, and
// warMedalClass_ is not touched. With them the emblem is rebuilt only when the class changes, so
// more medals within the same class keep the node.
void UI_CountryPannel::refreshEmblem(const OM_Country& country) {
    if (!baseTable().hasRows(Table::BaseWarMedalClass)) {
        removeChild(emblem_);
        emblem_ = addScaledSprite(this, getCountryTypeIconResourceName(country.countryType), 0.7f, kAnchorCentre,
                                  emblemCentre(), 1);
        return;
    }
    const Row classRow = baseTable().getBaseWarMedalClassInfo(country.warMedals);
    if (!classRow || classRow.getInt(WarMedalClassCol::Class) == warMedalClass_)
        return;
    warMedalClass_ = classRow.getInt(WarMedalClassCol::Class);
    removeChild(emblem_);
    emblem_ = addWarMedalClass(this, classRow, kAnchorCentre, emblemCentre());
    emblem_->setZOrder(1);
}

// The label is a reference to the member: the old node is removed and the new one stored in its
// place, so that the next call can remove that one in turn.
void UI_CountryPannel::replaceName(Weak<Node>& label, std::string_view name, Color3B colour, float width, Point anchor,
                                   Point position) {
    removeChild(label);
    label = UI_Common::addLabel(this, name, anchor, position, {.colour = colour});
    shrinkToWidth(label, width);
}

void UI_CountryPannel::refreshLanguage() {
    // exchange() stores the present language and returns the one before it, so the picture is
    // replaced once for each change and not at every call.
    if (std::exchange(language_, menuLanguage()) != menuLanguage())
        kingdomButton_->replaceImageForMainMenu(UI_Button::getMenuTextResourceName(kKingdomImage));
}

void UI_CountryPannel::setKingdomButtonIsEnabled(bool enabled) {
    kingdomButton_->setIsEnabled(enabled);
}

// ---- Where things are

Point UI_CountryPannel::emblemCentre() const {
    // The button hangs by its top left corner, so its centre lies to the right of and below its
    // position: at (2, 198) with a size of 100 by 80 it is (52, 158).
    return kingdomButton_->position() + Point{widthOf(kingdomButton_) / 2, -heightOf(kingdomButton_) / 2};
}

Point UI_CountryPannel::cityNameCentre() const {
    return getCityBoxPosition() + Point{kCityNameX, -heightOf(cityBox_) / 2};
}

Point UI_CountryPannel::getStarPositionOfCountryPannel() const {
    return toWorld(emblemCentre());
}

Point UI_CountryPannel::getFocusKingdomInformationButtonPosition() const {
    // The middle of the button's lower edge, in world coordinates.
    return kingdomButton_->toWorld(kingdomButton_->contentSize().at(kAnchorBottom));
}

Size UI_CountryPannel::getFocusKingdomInformationButtonSize() const {
    return kingdomButton_->contentSize();
}

Point UI_CountryPannel::getCityBoxPosition() const {
    return cityBox_->position();
}

Size UI_CountryPannel::getCityBoxSize() const {
    return cityBox_->contentSize();
}

// ---- The monsters' return

void UI_CountryPannel::refreshRemainTimeInfoUI() {
    // The box is rebuilt at each call. When the city is not a regenerating land the method ends
    // with regenBox_ null, and refreshRemainTimeForRegen() then has nothing to update.
    removeChild(regenBox_);
    regenBox_ = nullptr;
    const auto [city, countdown] = regeneratingCity();
    if (!city)
        return;

    Node* box = makeNode();
    const Node* head = addScaledSprite(box, "ui_NewTTR_HeadRight.png", 0.3f, kAnchorBottomLeft, {}, 1);
    const Point headCentre{widthOf(head) / 2, heightOf(head) / 2};
    // The plate starts at the middle of the head, which lies above it at z-order 1 and covers its
    // left end.
    Node* plate = addSprite(box, "ui_Full_black_resource.png", kAnchorLeft, headCentre);
    if (plate)
        plate->setScaleY(0.9f);
    regenTime_ = place(box, UI_RemainTime::allocUI_RemainTime(countdown->getRemainTime()), kAnchorRight,
                       {rightOf(plate) - 8, headCentre.y});
    box->setContentSize({rightOf(plate), heightOf(head)});
    // Centred two name heights below the city name, so refresh() must have made that label before.
    regenBox_ = place(this, box, kAnchorCentre, cityNameCentre() - Point{0, 2 * heightOf(cityName_)});
    UI_Common::addHelpButtonOnNode(box, withScene(&gotoNewLandFromRegenRemainTimeUI), {.tag = city->cityType});
    // Decides at once whether the new box shows and in which colour, without waiting for the next
    // update.
    refreshRemainTimeForRegen();
}

void UI_CountryPannel::refreshRemainTimeForRegen() {
    const auto [city, countdown] = regeneratingCity();
    if (!city || !regenBox_)
        return;
    const std::int64_t seconds = countdown->getRemainTime();
    regenTime_->setTime(seconds);
    // For a city that is not valid only the time is updated; visibility and colour stay as they
    // were.
    if (!city->isValid())
        return;

    const Regrowth regrowth = regrowthOf(*city);
    regenBox_->setVisible(regrowth != Regrowth::Over);
    // With a warning of 3600, 3601 seconds show white and 3600 show red if the monsters threaten.
    // A warning of 0 or less keeps the time white. Within the warning time any other forecast
    // leaves the colour unchanged.
    if (const int warning = setting(Setting::MonsterRegenWarning); warning <= 0 || seconds > warning)
        regenTime_->setColor(kWhite);
    else if (regrowth == Regrowth::Threatens)
        regenTime_->setColor(kRed);
}

void UI_CountryPannel::showRedAlarmForRegenCity() {
    // Visibility doubles as the sign that the alarm is running, so repeated calls do not start the
    // fading again.
    if (!redArrow_ || redArrow_->isVisible())
        return;
    redArrow_->startFadeInOutAni(kOpaque, 170, 0.5f);
    redArrow_->setVisible(true);
}

void UI_CountryPannel::hideRedAlarmForRegenCity() {
    if (!redArrow_)
        return;
    redArrow_->stopAllActions();
    redArrow_->setVisible(false);
}
