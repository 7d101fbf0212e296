/*
 * Builds one island as a node: circles for threat and area, two flags, a castle and, with base
 * lines on, a card for each recorded circle. initUI_NewLand chooses what is drawn; drawTerritory
 * turns area level and threat into circles and sets monsterLevel_, which the flags and animations
 * read afterwards. The left halves kept in circles_ tell addBaseLineInfo where labels and cards
 * go, so the territory has to be drawn first. In the two rising kinds the flag travels first and
 * the handler comes last, either directly or through the message about the new area. In the popup,
 * selBaseLineForNewLandUI swaps the visible card.
 */
#include "screens/newlands/UI_NewLand.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/SceneRefs.h"
#include "screens/newlands/NewLandDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"

#include <optional>
#include <string_view>

namespace {

constexpr int kFullThreat = 100;
// Five steps of 20 make up kFullThreat, one for each of the kCircleCount circles; the three values
// have to change together.
constexpr int kThreatPerCircle = 20;
// Indexed by the order in which circles are recorded, not by ring number: label k reads 100 - 20 *
// k.
constexpr int kPercentages[UI_NewLand::kCircleCount] = {100, 80, 60, 40, 20};
// Height of each circle's top above the island's centre, before scaling, indexed by ring number
// minus one.
constexpr float kCircleTops[UI_NewLand::kCircleCount] = {128, 134, 134, 138, 138};
// Offsets from the centre for the left flag at levels 1 to 5, before scaling; the right flag uses
// the same x with its sign turned.
constexpr Point kFlagOffsets[] = {{-12, 54}, {-33, 32}, {-57, 12}, {-84, -14}, {-120, -44}};
constexpr Color3B kLockedTint{166, 166, 166};

// How a circle moves. The values travel as plain ints through addCircle to addFlipCircleNode,
// which compares them with this enum.
enum class Circle { Still = 0, Pulse = 1, Blink = 2 };
constexpr int kCastleLevel = 10;
constexpr float kCastleRise = 84;
constexpr float kCastleHeight = 81;
constexpr int kCastleTag = 10;
constexpr int kBlinkOpacity = 25;
constexpr float kPulseScale = 1.2f;
constexpr float kLabelRise = 6;
constexpr float kTapMargin = 8;
constexpr float kCardFlip = 0.15f;
constexpr float kFlagSeconds = 1.5f;
constexpr float kExpandBlink = 0.3f;
constexpr float kExpandMessageDelay = 2.1f;
constexpr float kGaugeScale = 0.8f;
constexpr float kIconScale = 0.6f;

// The cards read their scores through the base table, so without the table base lines count as
// off, whatever the setting says.
bool baseLinesEnabled() {
    return g_BaseTable && setting(Setting::MonsterRegen) >= 1;
}

// A score on its coloured plate; in the popup, a tap on it explains the score.
struct ScoreBadge {
    std::string_view picture;
    float numberScale = 1;
    NewLandHelp help = NewLandHelp::BaseLine;
    int clickHelpId = -1;
};

// Returns the plate so that the caller can move on by its width, or null when the picture gives no
// sprite. Without a helpTag the plate is only a picture and takes no tap.
Sprite* addScoreBadge(Node* card, const ScoreBadge& badge, int score, Point at, std::optional<int> helpTag) {
    Sprite* plate = addSprite(card, badge.picture, kAnchorLeft, at);
    if (!plate)
        return nullptr;
    Node* number =
        UI_Common::addNumberWithValue(plate, score, kAnchorCentre, {widthOf(plate) / 2, heightOf(plate) / 2});
    if (number)
        number->setScale(badge.numberScale);
    if (helpTag)
        UI_Common::addHelpButtonOnNode(plate, newLandHelp(badge.help),
                                       {.clickHelpID = badge.clickHelpId,
                                        .allowedInNewTutorial = false,
                                        .tag = *helpTag,
                                        .priority = TouchPriority::Default});
    return plate;
}

} // namespace

// Takes the land's state from the country as it stands now and has no target, so no one is told of
// an end. The longer overload draws the values handed to it, which may differ from the country's.
UI_NewLand* UI_NewLand::allocUI_NewLand(int land, unsigned char mode) {
    const LandInfo info = getNewLandInfo(land);
    return allocUI_NewLand(land, mode, static_cast<int>(Animation::Popup), info.locked, info.cleared, info.areaLevel,
                           info.threat, nullptr, {});
}

UI_NewLand* UI_NewLand::allocUI_NewLand(int land, unsigned char mode, int animationKind, unsigned char locked,
                                        unsigned char cleared, int areaLevel, int threat, Node* target,
                                        MenuHandler handler) {
    return makeInit(&UI_NewLand::initUI_NewLand, land, mode, animationKind, locked, cleared, areaLevel, threat, target,
                    std::move(handler));
}

LandInfo UI_NewLand::getNewLandInfo(int land) {
    // While the sixth land is switched on but not yet unlocked, it is reported as open and cleared
    // without asking the country, so initUI_NewLand draws neither a lock nor circles for it.
    if (land == static_cast<int>(CityType::Land6) && isOn(Setting::SixthLand) &&
        setting(Setting::SixthLandUnlocked) < 1)
        return {.locked = false, .cleared = true, .areaLevel = kCircleCount, .threat = 0};
    LandInfo info;
    if (!g_Country)
        return info;
    const OM_City* city = g_Country->getCityByCityType(static_cast<CityType>(land));
    // A land for which the country has no city counts as locked; area level and threat then keep
    // the defaults of LandInfo.
    info.locked = isLockedLand(city);
    info.cleared = isClearedLand(city);
    if (city) {
        info.areaLevel = city->areaSize;
        // Threat is cut at 100, so getRedLine cannot exceed the five circles: 130 becomes 100 and
        // gives 5, where the raw value would give 7. The home city shows no threat at all.
        info.threat = city->cityType == CityType::Home ? 0 : std::min(city->threat, kFullThreat);
    }
    return info;
}

// Writes through all four pointers without a check, so each must point to an int.
void UI_NewLand::getNewLandInfo(int land, int* locked, int* cleared, int* areaLevel, int* threat) {
    const LandInfo info = getNewLandInfo(land);
    *locked = info.locked;
    *cleared = info.cleared;
    *areaLevel = info.areaLevel;
    *threat = info.threat;
}

// Number of red circles, rounded up: threat 1 to 20 gives 1, 21 gives 2, 45 gives 3 and 100 gives
// 5. Subtracting one first keeps the exact multiples of 20 in the lower step.
int UI_NewLand::getRedLine(int threat) {
    return threat <= 0 ? 0 : (threat - 1) / kThreatPerCircle + 1;
}

// Ring number of the innermost red circle, so it grows as the threat falls: 100 gives 1, 45 gives
// 3, 20 gives 5. Without threat the result is 6, one past the last circle, so users of the level
// have to check its range.
int UI_NewLand::getMonsterLevel(int threat) {
    return kCircleCount + 1 - getRedLine(threat);
}

// Rounds down where getRedLine rounds up: threat 20 selects card 1 although one circle is red, and
// 19 still selects card 0. The result matches the rows read in addBaseLineInfo, where card k looks
// up threat 20 * k.
int UI_NewLand::getBaseLineIndexForNewLandUI(int threat) {
    if (threat > 79)
        return 4;
    if (threat > 59)
        return 3;
    if (threat > 39)
        return 2;
    return threat > 19 ? 1 : 0;
}

bool UI_NewLand::isClearedLand(const OM_City* city) {
    return city && city->land.cleared;
}

float UI_NewLand::getCircleY(int index) {
    return index >= 0 && index < kCircleCount ? scaled(kCircleTops[index]) : 0;
}

Point UI_NewLand::centre() const {
    return {widthOf(this) / 2, heightOf(this) / 2};
}

// Level 3 on the left gives the centre plus scaled (-57, 12), on the right plus scaled (57, 12). A
// level outside 1 to 5 gets a default Point instead of reading past the table.
Point UI_NewLand::getFlagPosition(int level, unsigned char leftSide) const {
    if (level < 1 || level > std::ssize(kFlagOffsets))
        return {};
    const Point offset = kFlagOffsets[level - 1];
    const float x = scaled(offset.x);
    return centre() + Point{leftSide ? x : -x, scaled(offset.y)};
}

Node* UI_NewLand::getBaseLineCard(int index) const {
    return index >= 0 && index < kCircleCount ? cards_[index].get() : nullptr;
}

void UI_NewLand::initUI_NewLand(int land, unsigned char mode, int animationKind, unsigned char locked,
                                unsigned char cleared, int areaLevel, int threat, Node* target, MenuHandler handler) {
    animationKind_ = static_cast<Animation>(animationKind);
    target_ = target;
    handler_ = std::move(handler);
    selectedBaseLine_ = -1;

    // Asked once and kept, so that recording the circles and building the cards follow the same
    // answer.
    const bool withBaseLines = baseLinesEnabled();
    if (withBaseLines) {
        selectedBaseLine_ = getBaseLineIndexForNewLandUI(threat);
        if (g_Country)
            city_ = g_Country->getCityByCityType(static_cast<CityType>(land));
        // Has to be set before drawTerritory, as addCircle keeps circles only while this is on;
        // otherwise circles_ stays empty and no card is built.
        recording_ = true;
    }

    Sprite* island = addSprite(this, formatText("ui_NewTTR_Island%02d.png", getDragonLandCityImageIndex(land)),
                               kAnchorBottomLeft, {});
    // The island's size becomes the node's own. centre() is worked out from it, and with it the
    // place of circles, flags, castle and locks, so this comes before any of them.
    if (island)
        setContentSize(island->contentSize());

    const bool rising = animationKind_ == Animation::MonsterLevelRose || animationKind_ == Animation::AreaLevelRose;
    if (mode == 0 || land == 0 || locked) {
        // Nothing here moves: whoever waits for the animation's end is told at once.
        if (rising)
            runAfter(0, {this, &UI_NewLand::endResultAnimation});
    }
    if (mode != 0 && land != 0) {
        // A locked land is tinted and gets its lock pictures, then leaves early: no territory, no
        // base lines.
        if (locked) {
            if (island)
                island->setColor(kLockedTint);
            addSprite(this, "ui_NewTTR_Lock00.png", kAnchorCentre, centre(), 1);
            addSprite(this, "ui_NewTTR_Lock01.png", kAnchorCentre, centre(), 1);
            return;
        }
        // A cleared land has no circles and no flag to move, so in a rising kind it goes straight
        // to the message, which carries the handler on.
        if (!cleared)
            drawTerritory(areaLevel, threat);
        else if (rising)
            showExpandMessagePannel();
    }
    if (withBaseLines)
        addBaseLineInfo(land);
}

// --- Circles ---

Node* UI_NewLand::addFlipCircleNode(std::string_view frameName, Sprite** leftHalf, Node* parent, Point top,
                                    int additive, int animation, int opacity, double duration) {
    Node* holder = place(parent, makeNode(parent->contentSize()), kAnchorBottomLeft, {});
    const auto seconds = static_cast<float>(duration);
    const auto addHalves = [&](int alpha) {
        Sprite* left = addSprite(holder, frameName, kAnchorTopRight, top);
        Sprite* right = addSprite(holder, frameName, kAnchorTopLeft, top);
        for (Sprite* half : {left, right}) {
            if (!half)
                continue;
            half->setOpacity(static_cast<Opacity>(alpha));
            if (additive == 1)
                half->setBlend(kBlendAdditive);
        }
        if (right)
            right->setFlippedX(true);
        return std::pair{left, right};
    };

    const auto [left, right] = addHalves(opacity);
    if (animation == static_cast<int>(Circle::Pulse)) {
        for (Sprite* half : {left, right})
            if (half)
                half->runAction(repeatForever(sequence(scaleTo(seconds, kPulseScale), scaleTo(seconds, 1))));
    } else if (animation == static_cast<int>(Circle::Blink)) {
        // Blinking lays a second pair over the steady first one and fades only that, so the circle
        // dims but never vanishes.
        const auto [blinkLeft, blinkRight] = addHalves(opacity);
        for (Sprite* half : {blinkLeft, blinkRight})
            if (half)
                half->runAction(repeatForever(
                    sequence(fadeTo(seconds, kBlinkOpacity), fadeTo(seconds, static_cast<Opacity>(opacity)))));
    }
    if (leftHalf)
        *leftHalf = left;
    return holder;
}

void UI_NewLand::addCircle(std::string_view frameName, int circle, bool additive, int animation, int opacity,
                           double duration, bool recorded) {
    Sprite* left = nullptr;
    addFlipCircleNode(frameName, &left, this, centre() + Point{0, getCircleY(circle)}, additive ? 1 : 0, animation,
                      opacity, duration);
    // A left half that could not be made is still recorded as an empty entry, which keeps the
    // later circles at their index. The limit protects the five-entry arrays that addBaseLineInfo
    // indexes with the same k.
    if (recorded && recording_ && std::ssize(circles_) < kCircleCount)
        circles_.emplace_back(left);
}

void UI_NewLand::drawTerritory(int areaLevel, int threat) {
    const int redLine = getRedLine(threat);
    monsterLevel_ = getMonsterLevel(threat);

    addCircle("ui_NewTTR_Black.png", kCircleCount - 1, false, static_cast<int>(Circle::Still));
    // Threat 45 gives three red circles: rings 5, 4 and 3. Those within the area level blink, so
    // with area level 4 rings 4 and 3 blink while 5 stays still.
    for (int ring = kCircleCount; ring >= kCircleCount + 1 - redLine; --ring)
        addCircle(formatText("ui_NewTTR_Red%02d.png", ring), ring - 1, true,
                  static_cast<int>(ring <= areaLevel ? Circle::Blink : Circle::Still), 255, 0.5, true);

    if (animationKind_ == Animation::Unchanged && monsterLevel_ >= 1 && monsterLevel_ <= kCircleCount)
        addCircle(formatText("ui_NewTTR_White%02d.png", monsterLevel_), monsterLevel_ - 1, true,
                  static_cast<int>(Circle::Blink), 200, 0.1);

    if (areaLevel >= 1) {
        int count = areaLevel;
        bool outerPulses = false;
        // Green fills what red leaves free. Threat 45 with area level 4 gives min(4, 5 - 3) = 2
        // green rings. When red and area add up to exactly five, all of the area is green and the
        // outer ring may pulse: at area level 2, threat 45 pulses since 40 < 55, but threat 60
        // does not since 40 < 40 fails.
        if (redLine + areaLevel != kCircleCount)
            count = std::min(areaLevel, kCircleCount - redLine);
        else
            outerPulses = areaLevel * kThreatPerCircle < kFullThreat - threat;
        // Green stops at ring 4, even for area level 5 without threat.
        count = std::min(count, kCircleCount - 1);
        // Drawn from the outside in and after red, so circles_ continues inwards. With threat 45
        // and area level 2 it holds rings 5, 4, 3, 2, 1.
        for (int ring = count; ring >= 1; --ring)
            addCircle(formatText("ui_NewTTR_Green%02d.png", ring), ring - 1, true,
                      static_cast<int>(ring == count && outerPulses ? Circle::Pulse : Circle::Still), 255, 1.0, true);
        // The yellow circle marks the area level itself, also where red already covers that ring.
        // It is not recorded, so it gets no card.
        if (areaLevel <= kCircleCount - 1)
            addCircle(formatText("ui_NewTTR_Yellow%02d.png", areaLevel), areaLevel - 1, false,
                      static_cast<int>(Circle::Still));
        addCastle();
    }
    addFlags(threat);
}

// The picture is that of a level 10 castle, whatever the city's own level. The country's style is
// tried first, then style 0; if both are missing, the island goes without a castle.
void UI_NewLand::addCastle() {
    const int countryType = g_Country ? static_cast<int>(g_Country->countryType) : 0;
    Sprite* castle =
        Sprite::fromFile(getBuildingResourceName(BuildingType::Castle, kCastleLevel, countryType, BuildingPicture::Map),
                         IfMissing::StayQuiet);
    if (!castle)
        castle = Sprite::fromFile(getBuildingResourceName(BuildingType::Castle, kCastleLevel, 0, BuildingPicture::Map),
                                  IfMissing::StayQuiet);
    if (!castle)
        return;
    // Brings any picture to the same height; the lower bound of 1 avoids dividing by zero for an
    // empty one.
    castle->setScale(scaled(kCastleHeight) / std::max(1.0f, castle->contentSize().height));
    castle->setTag(kCastleTag);
    place(this, castle, kAnchorBottom, centre() + Point{0, scaled(kCastleRise)}, 1);
    castle_ = castle;
}

// Relies on monsterLevel_ from drawTerritory. In a rising kind the flags start one level back, at
// 2 for level 3, and moveFlag takes them forward; at level 1 there is no step back, so start and
// goal are the same.
void UI_NewLand::addFlags(int) {
    const bool rising = animationKind_ == Animation::MonsterLevelRose || animationKind_ == Animation::AreaLevelRose;
    const int level = rising && monsterLevel_ >= 2 ? monsterLevel_ - 1 : monsterLevel_;
    Sprite* flag = addSprite(this, "ui_NewTTR_Flag02.png", kAnchorBottom, getFlagPosition(level, 1), 2);
    Sprite* mirrored = addSprite(this, "ui_NewTTR_Flag02.png", kAnchorBottom, getFlagPosition(level, 0), 2);
    flag_ = flag;
    mirroredFlag_ = mirrored;
    if (mirrored)
        mirrored->setFlippedX(true);
    // The right flag follows two rules: in a rising kind it is hidden only at level 1, otherwise
    // it shows from level 3 on. It must be hidden before moveFlag, which moves it only if it is
    // visible.
    if (rising) {
        if (mirrored && monsterLevel_ < 2)
            mirrored->setVisible(false);
        moveFlag();
    } else if (mirrored) {
        mirrored->setVisible(monsterLevel_ >= 3);
    }
}

// --- Base lines ---

void UI_NewLand::addBaseLineInfo(int land) {
    const bool popup = animationKind_ == Animation::Popup;
    for (int k = 0; k < std::ssize(circles_); ++k) {
        Sprite* circle = circles_[k].get();
        if (!circle)
            continue;
        if (!baseLineInfo_)
            baseLineInfo_ = place(this, makeNode(contentSize()), kAnchorBottomLeft, {}, 3);
        Node* info = baseLineInfo_.get();
        // The label's centre sits a little above the circle's lowest point.
        const Point at{circle->position().x, circle->position().y - heightOf(circle) + scaled(kLabelRise)};
        Node* label =
            UI_Common::addNumberWithValueWithPercentageUnit(info, kPercentages[k], kAnchorCentre, at, kWhite, 0.7f);
        const Size labelSize = label ? Size{widthOf(label), heightOf(label)} : Size{};
        if (popup && label) {
            Node* area =
                place(info, makeNode({labelSize.width + scaled(kTapMargin), labelSize.height * 2}), kAnchorCentre, at);
            // The button's tag is the card's index and its info is this node, which together
            // identify the circle and the island that were tapped.
            UI_Common::addHelpButtonOnNode(area, newLandHelp(NewLandHelp::BaseLine),
                                           {.clickHelpID = -1,
                                            .allowedInNewTutorial = true,
                                            .tag = k,
                                            .info = this,
                                            .priority = TouchPriority::Default});
        }

        // The lines fan out to the right: the first two climb, the third runs level, the last two
        // fall. The anchor and the sign of `rise` below depend on the same k and must change
        // together, or the card leaves the line's far end.
        const Point anchors[] = {kAnchorBottomLeft, kAnchorBottomLeft, kAnchorLeft, kAnchorTopLeft, kAnchorTopLeft};
        const Point lineStart{at.x + labelSize.width / 2 + 2, at.y};
        Sprite* line = addSprite(info, formatText("ui_NewTTR_dottedLine_%d.png", k), anchors[k], lineStart);
        dottedLines_[k] = line;
        Point cardAt = lineStart;
        if (line) {
            const float rise = k < 2 ? heightOf(line) : k == 2 ? 0 : -heightOf(line);
            cardAt = {lineStart.x + widthOf(line), lineStart.y + rise};
        }

        // The card is filled from left to right, with x as the running width and height as the
        // tallest part so far. Its size can be set only after the last part is in.
        Node* card = makeNode();
        float x = 0;
        float height = 0;
        for (const int resource : {8, 9}) {
            Sprite* gauge = addScaledSprite(card, "bg_gagetype.png", kGaugeScale, kAnchorBottomLeft, {x, 0});
            if (!gauge)
                continue;
            UI_Common::addResourceIcon(card, resource, kAnchorCentre, {x + widthOf(gauge) / 2, heightOf(gauge) / 2},
                                       kIconScale);
            x += widthOf(gauge);
            height = std::max(height, heightOf(gauge));
        }
        // Card 2, labelled 60%, reads the monsters' row for threat 40. Without a row the red plate
        // is left out and the blue one moves up in its place.
        if (const Row row = baseTable().getBaseCityMonsterInfo(static_cast<CityType>(land), kThreatPerCircle * k)) {
            const ScoreBadge badge{"ui_NewLand_Percent_Red.png", kGaugeScale, NewLandHelp::ControlScoreForNewUI, 31};
            if (Sprite* red = addScoreBadge(card, badge, row.getInt(CityMonsterCol::Score), {x, height / 2},
                                            popup ? std::optional(land) : std::nullopt)) {
                x += widthOf(red);
                height = std::max(height, heightOf(red));
            }
        }
        // This score belongs to the city, so it is the same on each card; only the red one varies
        // with k.
        if (const OM_City* city = city_.get()) {
            const ScoreBadge badge{"ui_NewLand_Side_blue.png", kIconScale, NewLandHelp::CityScoreForNewUI, 30};
            if (Sprite* blue = addScoreBadge(card, badge, city->land.score, {x, height / 2},
                                             popup ? std::optional(land) : std::nullopt))
                x += widthOf(blue);
        }
        card->setContentSize({x, height});
        card->setTag(k);
        place(info, card, kAnchorLeft, cardAt);
        cards_[k] = card;
    }

    for (int k = 0; k < kCircleCount; ++k) {
        const bool shown = k == selectedBaseLine_ && popup;
        if (Node* card = cards_[k].get())
            card->setVisible(shown);
        if (Sprite* line = dottedLines_[k].get())
            line->setVisible(shown);
    }
    // The overlay starts hidden until showBaseLineInfoNode is called with a nonzero value.
    // Clearing selectedBaseLine_ first leaves no current card, so the selection below takes the
    // direct path and does not flip.
    if (popup && baseLineInfo_) {
        showBaseLineInfoNode(0);
        const int selected = selectedBaseLine_;
        selectedBaseLine_ = -1;
        selBaseLineForNewLandUI(selected);
    }
}

void UI_NewLand::showBaseLineInfoNode(int show) {
    if (Node* info = baseLineInfo_.get())
        info->setVisible(show != 0);
}

// Changes the card in two quarter turns of 0.15 seconds each. The dotted line switches at once,
// the card halfway through. Calls during the new tutorial or with an index outside 0 to 4 change
// nothing.
void UI_NewLand::selBaseLineForNewLandUI(int index) {
    if (g_bNewTutorial || index < 0 || index >= kCircleCount)
        return;
    Node* current = getBaseLineCard(selectedBaseLine_);
    Node* next = getBaseLineCard(index);
    for (int k = 0; k < kCircleCount; ++k)
        if (Sprite* line = dottedLines_[k].get())
            line->setVisible(k == index);
    // Without both cards there is nothing to flip: the base line changes at once.
    if (!current || !next || current == next) {
        for (int k = 0; k < kCircleCount; ++k)
            if (Node* card = cards_[k].get())
                card->setVisible(k == index);
        selectedBaseLine_ = index;
        cardFlipRunning_ = false;
        return;
    }
    cardFlipRunning_ = true;
    // The callbacks take no index and read it from here, so it must be set before the actions
    // start. selectedBaseLine_ keeps the old card until the end, because displayNewSide still has
    // to hide it.
    nextBaseLine_ = index;
    current->runAction(sequence(orbit(kCardFlip, 0, 90), call(this, &UI_NewLand::displayNewSide),
                                orbit(kCardFlip, 270, 90), call(this, &UI_NewLand::finishAniControlTroop)));
    // The new card makes the same turns while still hidden, so that it is in step when
    // displayNewSide shows it edge-on. Only the old card carries the callbacks, which therefore
    // run once.
    next->runAction(sequence(orbit(kCardFlip, 0, 90), orbit(kCardFlip, 270, 90)));
}

void UI_NewLand::displayNewSide() {
    if (Node* current = getBaseLineCard(selectedBaseLine_))
        current->setVisible(false);
    if (Node* next = getBaseLineCard(nextBaseLine_))
        next->setVisible(true);
}

void UI_NewLand::finishAniControlTroop() {
    selectedBaseLine_ = nextBaseLine_;
    cardFlipRunning_ = false;
}

// --- After a battle ---

void UI_NewLand::moveFlag() {
    const Point left = getFlagPosition(monsterLevel_, 1);
    if (Sprite* flag = flag_.get()) {
        if (animationKind_ == Animation::MonsterLevelRose)
            flag->runAction(sequence(moveTo(kFlagSeconds, left), call(this, &UI_NewLand::endResultAnimation)));
        else
            flag->runAction(sequence(moveTo(kFlagSeconds, left), call(this, &UI_NewLand::startAnimationExpandArea)));
    }
    if (Sprite* mirrored = mirroredFlag_.get(); mirrored && mirrored->isVisible())
        mirrored->runAction(moveTo(kFlagSeconds, getFlagPosition(monsterLevel_, 0)));
}

// The target is held weakly, so the handler is not called once the target is gone.
void UI_NewLand::endResultAnimation() {
    if (target_ && handler_)
        handler_(this);
}

// Blinks the ring just inside the innermost red one: at monsterLevel_ 3 that is ring 2, whose
// height has index 1. The delay of 2.1 seconds covers seven fades of 0.3, so the message comes at
// about the dimmest point.
void UI_NewLand::startAnimationExpandArea() {
    Sprite* left = nullptr;
    Node* holder = addFlipCircleNode(formatText("ui_NewTTR_White%02d.png", monsterLevel_ - 1), &left, this,
                                     centre() + Point{0, getCircleY(monsterLevel_ - 2)}, 1,
                                     static_cast<int>(Circle::Blink), 255, kExpandBlink);
    expandCircle_ = holder;
    runAction(sequence(delay(kExpandMessageDelay), call(this, &UI_NewLand::showExpandMessagePannel)));
}

// Also reached for a cleared land without any blinking circle, hence the check. The handler passes
// to the message instead of being called here, and only while there is a target.
void UI_NewLand::showExpandMessagePannel() {
    if (Node* circle = expandCircle_.get())
        circle->setVisible(false);
    if (g_GameScene)
        showAnimationMessage(getStringForIPhone("tStringNewLand_ExpandArea"), kNoMsgSwitch,
                             target_ ? handler_ : MenuHandler{});
}
