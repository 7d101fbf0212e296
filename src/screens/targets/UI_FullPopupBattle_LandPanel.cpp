// The panel of an opened land on the new-land page: how strong its monsters are, what attacking them costs and asks
// of the heroes, when they grow back, and the buttons to enter the land's city and to attack it. Where monsters
// regrow in waves the panel shows the wave and its four lines; otherwise the threat gauge and the troop scores.
#include "core/UiScale.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/country/OM_NotEnoughCost.h"
#include "screens/shared/animation/FrameNodeAni.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/ExEllipseLoopingMenu.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

using Popup = UI_FullPopupBattle;

// Threat runs up to 100, and the kingdom's progress is what is left of it.
constexpr int kFullThreat = 100;
// Stages count in steps of 20, from 0 to 80.
constexpr int kLastWave = 80;
constexpr int kLines = 4;
// Stands for a line whose wave has no table row.
constexpr int kNoMonster = 255;
constexpr int kMissingCostCode = 92;
constexpr Color3B kShort{255, 0, 0};
constexpr float kIconScale = 0.7f;
constexpr float kIconWidth = 108;
constexpr float kGap = 16;
constexpr float kMargin = 8;
constexpr float kTitleWidth = 300;
constexpr float kWaveBottom = 50;
constexpr float kStripWidth = 894;
constexpr float kPanelBottom = 80 + kMargin;
constexpr float kButtonWidth = 144;
constexpr float kFlipSeconds = 0.15f;
// Lower left corners of the five gauge pieces inside the wave frame, before scaling. Piece n reads
// entry n - 1, so the table must have as many entries as waveNumberOf has results.
constexpr Point kWavePieces[] = {{53, 16}, {45, 26}, {35, 34}, {25, 45}, {9, 56}};

// The home city counts as free of monsters. The cap at 100 keeps the progress, 100 minus the
// threat, from going below zero.
int threatOf(const OM_City& city) {
    return city.cityType == CityType::Home ? 0 : std::min(city.threat, kFullThreat);
}

// Turns progress into a wave from 1 to 5 in bands of 20: 19 is still wave 1, 20 is wave 2, 45 is
// wave 3, and 80 or more is wave 5.
int waveNumberOf(int progress) {
    if (progress > 79)
        return 5;
    if (progress > 59)
        return 4;
    if (progress > 39)
        return 3;
    return progress > 19 ? 2 : 1;
}

// Zero means that no level is asked, and also that the land has no table row; both layouts show
// the requirement only above zero.
int requiredHeroLevel(int land) {
    const Row row = baseTable().getBaseCityTypeInfo(static_cast<CityType>(land));
    return row ? row.getInt(CityTypeCol::RequiredHeroLevel) : 0;
}

int monsterTypeOf(Row row, int line) {
    if (!row)
        return kNoMonster;
    return row.getUnsignedByte(line == 0 ? CityMonsterCol::Line0Soldier
                                         : CityMonsterCol::Line1Soldier + (line - 1) * CityMonsterCol::LineStride);
}

// Uses the same column layout as monsterTypeOf, but without a test for a missing row, so the
// caller must make sure that there is one.
int fullCountOf(Row row, int line) {
    return row.getInt(line == 0 ? CityMonsterCol::Line0Count
                                : CityMonsterCol::Line1Count + (line - 1) * CityMonsterCol::LineStride);
}

// A land that regrows no more: the last wave at its full strength.
bool fullAtLastWave(const OM_City& city) {
    if (city.land.monsterStage != kLastWave)
        return false;
    const Row row = baseTable().getBaseCityMonsterInfo(city.cityType, kLastWave);
    if (!row)
        return false;
    int full = 0;
    int lines = 0;
    for (int line = 0; line < kLines; ++line) {
        full += fullCountOf(row, line);
        lines += city.land.monsterCounts[line];
    }
    // Totals are compared, not single lines: counts of 30, 10, 0 and 0 pass as full against a
    // table of four times 10.
    return lines == full;
}

// Two quarter turns of 0.15 seconds. The second starts at 270 degrees instead of 90, so the icon
// comes round to its front without showing its mirrored back.
void flipIn(Node* node) {
    node->runAction(sequence(orbit(kFlipSeconds, 0, 90), orbit(kFlipSeconds, 270, 90)));
}

// The title box with the land's name and the page's help.
void addTitleBox(Node* panel, const std::string& name, Point bottomCentre, std::string_view box, MenuHandler help) {
    const Size size =
        UI_Common::addHorizonStretchingBox(panel, box, scaled(kTitleWidth), {}, kAnchorBottom, bottomCentre);
    const Point top{bottomCentre.x + size.width / 2, bottomCentre.y + size.height};
    // The button is centred near the box's upper right corner, one margin in from both edges.
    UI_Button* button = UI_Common::addButton(panel, "Icon_box_buildingPop_helpBtn", std::move(help), kAnchorCentre,
                                             top - Point{scaled(kMargin), scaled(kMargin)}, {.tag = -1});
    // About half of the button covers the box, so the name gives up half the button's width
    // besides two margins: with a button 40 wide, 300 - 16 - 20 leaves 264 before scaling. Longer
    // names shrink to fit.
    const float helpWidth = button ? widthOf(button) : 0;
    UI_Common::addLabel(panel, name, kAnchorCentre, {bottomCentre.x, bottomCentre.y + size.height / 2},
                        {.size = 24,
                         .width = scaled(kTitleWidth) - 2 * scaled(kMargin) - helpWidth / 2,
                         .height = scaled(30),
                         .align = Align::Centre,
                         .shrinkToFit = true});
}

// An icon on the left of a dark box that starts under its middle: how large the icon is, and where the box ends.
struct IconOnBox {
    Size icon;
    float right = 0;
};

// Puts the icon's lower left corner at the node's origin and above the box in z order. The node's
// own size is left alone; callers set it from the returned values once their label or timer is in.
IconOnBox addIconOnDarkBox(Node* node, std::string_view frame, float scale) {
    Sprite* icon = addScaledSprite(node, frame, scale, kAnchorBottomLeft, {}, 1);
    const Size iconSize = icon ? Size{widthOf(icon), heightOf(icon)} : Size{};
    Sprite* black =
        addSprite(node, "ui_Full_black_resource.png", kAnchorLeft, {iconSize.width / 2, iconSize.height / 2});
    if (black)
        black->setScaleY(0.9f);
    // Without the box the icon's right edge is the end, so callers can still lay out their
    // content.
    return {iconSize, black ? rightOf(black) : iconSize.width};
}

} // namespace

// Fills landPanel_ for a land that has a city, in one of two layouts. It adds to what is there, so
// showSelectedLandUI empties the panel first. Without tables or a city nothing is added.
void UI_FullPopupBattle::addAttackLandUI(int land, OM_City* city) {
    if (!g_BaseTable || !city)
        return;
    // Runs before either layout, because addEntranceFee may record a new shortfall for this land.
    cleanNotEnoughCost();
    regenNode_ = nullptr;
    if (setting(Setting::MonsterRegen) > 0)
        addWaveLandUI(land, city);
    else
        addClassicLandUI(land, city);
}

namespace {

// An id of -1 marks a land without a city that can be entered; both layouts also leave out its
// Enter button. Its name then comes from the tables.
std::string landNameOf(int land, const OM_City& city) {
    return city.id == -1 ? baseTable().getCityTypeText(static_cast<CityType>(land), TextCol::Name) : city.name;
}

} // namespace

// Places the fee beside the attack button and settles what a shortage means for that button. The
// attack button must already be a child of the same panel, as its box gives the positions. The
// wave layout passes bottomAligned and gets the fee on the right with the owned amount behind it;
// the gauge layout gets the bare fee on the left.
void UI_FullPopupBattle::addEntranceFee(Node* panel, int land, Row wave, UI_Button* attack, bool bottomAligned) {
    const int item = wave.getInt(CityMonsterCol::Item);
    const int quantity = wave.getInt(CityMonsterCol::ItemCount);
    // A wave without an entrance item lets everyone in.
    if (!wave || item < 0 || quantity <= 0 || !attack)
        return;
    // The unlock panel fills the same two slots, so they describe whichever land's panel was built
    // last.
    setTSlotValue(TSlot::UnlockCityType, land);
    setTSlotValue(TSlot::UnlockItem, item);
    UI_ProductionCostItem* cost = UI_ProductionCostItem::allocUI_ProductionCostItem(item, quantity, {.small = true});
    const float middle = attack->boundingBox().centre().y;
    if (bottomAligned) {
        place(panel, cost, kAnchorLeft, {rightOf(attack) + scaled(kMargin), middle});
        const int owned = g_Country ? g_Country->getItemCount(item) : 0;
        Node* count = makeNumber(formatText("%d", owned));
        count->setScale(0.8f);
        // The box for the owned amount is at least as wide as the fee. With a fee 60 wide, a
        // number 50 wide after its 0.8 scale and a gap of 16, it becomes 66.
        const float width = std::max(widthOf(cost), widthOf(count) + scaled(kGap));
        // Box and fee overlap by 4 scaled units, so no seam shows between them; the same 4 comes
        // back in the number's and the touch area's positions.
        const Size box = UI_Common::addHorizonStretchingBox(panel, "black_resource_result_smallsize", width, {},
                                                            kAnchorLeft, {rightOf(cost) - scaled(4), middle});
        place(panel, count, kAnchorCentre, {rightOf(cost) - scaled(4) + box.width / 2, middle}, 1);
        // An empty node over both fee and amount takes the tap, while the help still gets the fee
        // as its info. For a fee from 100 to 160 and a box 66 wide, the area is 160 - 4 + 66 - 100
        // = 122 wide.
        Node* area = place(panel, makeNode({rightOf(cost) - scaled(4) + box.width - leftOf(cost), heightOf(cost)}),
                           kAnchorLeft, {leftOf(cost), middle}, 2);
        UI_Common::addHelpButtonOnNode(
            area, withScene(showHelpForItemForBottomAlign),
            {.clickHelpID = 15, .allowedInNewTutorial = false, .info = cost, .priority = TouchPriority::Default});
    } else {
        place(panel, cost, kAnchorRight, {leftOf(attack) - scaled(kMargin), middle});
        UI_Common::addHelpButtonOnNode(
            cost, withScene(showHelpForItem),
            {.clickHelpID = 15, .allowedInNewTutorial = false, .info = cost, .priority = TouchPriority::Default});
    }
    // Kept before the shortage test, so the tutorial can point at the fee whether or not the
    // player can pay it.
    entranceFeeNode_ = cost;

    if (!cost->isNotEnoughResource())
        return;
    // While the tables give gold a price in jewels, the missing items are recorded under the error
    // code and the attack button stays usable. Otherwise the button is disabled, and
    // getFocusBattleNewLandAttackButtonSize then reports an empty size.
    if (baseTable().getResource2Jewel(Resource::Gold, 1) > 0) {
        setErrorCodeForNotEnoughCost(kMissingCostCode);
        addNotEnoughItemCost(item, quantity, 1);
    } else {
        attack->setEnabled(false);
    }
}

// --- Waves ---

void UI_FullPopupBattle::addWaveLandUI(int land, OM_City* city) {
    // Builds the panel from the bottom up: the wave strip with the attack button, the Enter button
    // on the front island, the title, and the threat bar with a box on either side. The order
    // matters in the upper part, where the bar hangs from the title and the side boxes are
    // measured from the bar.
    Node* panel = landPanel_.get();
    const Size popup = contentSize();
    const int threat = threatOf(*city);
    // A threat of 35 gives a progress of 65, which is wave 4.
    const int progress = kFullThreat - threat;
    const bool sixth = city->cityType == CityType::Land6;
    const bool home = city->cityType == CityType::Home;
    // The panel is as large as the popup and ends up exactly over it, so the popup's coordinates
    // can be used inside it unchanged.
    panel->setContentSize(popup);

    // A cleared land and Land6 get no strip, and with it no attack button or fee; actionButton_
    // then stays null.
    if (!city->land.cleared && !sixth) {
        Node* wave = makeNode();
        Sprite* frame = addSprite(wave, "ui_NewTTR_wave_frame.png", kAnchorCentre, {});
        const Size frameSize = frame ? frame->contentSize() : Size{};
        if (frame) {
            // The frame's size is known once the sprite exists, so it is added at the origin and
            // then moved until its lower left corner lies there.
            frame->setPosition({frameSize.width / 2, frameSize.height / 2});
            showFrameNodeAni(frame);
            // The pieces add up: wave 3 shows pieces 1, 2 and 3.
            for (int piece = 1; piece <= waveNumberOf(progress); ++piece)
                addSprite(frame, formatText("ui_NewTTR_wave_gage_%d.png", piece), kAnchorBottomLeft,
                          {scaled(kWavePieces[piece - 1].x), scaled(kWavePieces[piece - 1].y)});
            Node* box = makeNode();
            UI_Common::addHorizonStretchingBox(box, "black_resource_result_smallsize", frameSize.width);
            place(frame, box, kAnchorBottom, {frameSize.width / 2, frameSize.height});
            // The battle's own words for a wave, in the player's language.
            UI_Common::addLabel(box, formatText(getStringForIPhone("tStringBattle_Wave"), waveNumberOf(progress)),
                                kAnchorCentre, box->contentSize().centre(),
                                {.size = 16, .width = frameSize.width - scaled(12), .align = Align::Centre});
        }

        const Row row = baseTable().getBaseCityMonsterInfo(city->cityType, city->land.monsterStage);
        // x is the centre of the next icon. The first is placed by the expected width: 108 at
        // scale 0.7 is 75.6, so behind a frame 100 wide it stands at 100 + 8 + 37.8 = 145.8. Later
        // ones use the real width of the icon before them.
        float x = frameSize.width + scaled(kMargin) + scaled(kIconWidth) * kIconScale / 2;
        float iconHeight = 0;
        float lastRight = frameSize.width;
        // A line whose icon could not be made is skipped without moving x, so it leaves no hole.
        // If none can be made, lastRight is still the frame's edge and the attack button follows
        // the frame directly.
        for (int line = 0; line < kLines; ++line) {
            const int count = row ? city->land.monsterCounts[line] : 0;
            UI_SoldierIcon* icon = UI_Common::addSoldierIcon(wave, monsterTypeOf(row, line), kAnchorBottom, {x, 0},
                                                             {.count = count, .colour = kWhite});
            if (!icon)
                continue;
            icon->setScale(kIconScale);
            iconHeight = heightOf(icon);
            flipIn(icon);
            // The line's number, 1 to 4, sits at the icon's upper left corner. The offsets are in
            // the icon's own units, so they shrink with its scale.
            if (Sprite* badge = addScaledSprite(icon, "ui_classnumber.png", 0.75f, kAnchorCentre,
                                                {scaled(8), icon->contentSize().height - scaled(8)}, 2)) {
                Node* number =
                    UI_Common::addNumberWithValue(badge, line + 1, kAnchorCentre, badge->contentSize().centre());
                if (number)
                    number->setScale(1.2f);
            }
            UI_Common::addHelpButtonOnNode(
                icon, withScene(showHelpForSoldierForDungeonMonster),
                {.clickHelpID = -1, .allowedInNewTutorial = true, .info = icon, .priority = TouchPriority::Default});
            lastRight = rightOf(icon);
            x = lastRight + scaled(kGap) + widthOf(icon) / 2;
        }
        // The tag carries the land, which selectorAttackNewLand reads back from the button.
        UI_Button* attack = UI_Common::addButton(wave, "btn_basicmonsterdungeon", {this, &Popup::selectorAttackNewLand},
                                                 kAnchorLeft, {lastRight + scaled(kGap), iconHeight / 2},
                                                 {.tag = land, .priority = TouchPriority::Default});
        actionButton_ = attack;
        addEntranceFee(wave, land, row, attack, true);
        // The fee can add several nodes to the right of the button, so the strip's width is
        // measured over its children. Without it the strip would not be centred under the
        // carousel.
        float right = attack ? rightOf(attack) : lastRight;
        for (Node* child : wave->children())
            right = std::max(right, rightOf(child));
        wave->setContentSize({right, frameSize.height});
        place(panel, wave, kAnchorBottom, {popup.width / 2, scaled(kWaveBottom)});
    }

    ExEllipseLoopingMenu* menu = loopingMenu_.get();
    // Entering needs a city and an island in front to put the button on.
    if (city->id != -1 && menu && menu->getSelectedItem()) {
        MenuItem* front = menu->getSelectedItem();
        // The island belongs to the carousel, so the point a quarter of the way up it goes through
        // world coordinates into the popup's, which are also the panel's.
        const Point at = toLocal(front->toWorld({0, front->contentSize().height / 4}));
        UI_Common::addButton(panel, "ui_Btn_NewTTR_IslandEnter", {this, &Popup::selectorEnter}, kAnchorCentre, at,
                             {.tag = land, .priority = TouchPriority::Default});
    }

    // The title follows the carousel's ring; with no carousel it stands 120 scaled units below the
    // popup's top.
    const float titleY =
        menu ? static_cast<float>(menu->getOffsetY() - menu->getB() / 2) + scaled(170) : popup.height - scaled(120);
    const Point titleAt{popup.width / 2, titleY};
    addTitleBox(panel, landNameOf(land, *city), titleAt, "ui_NewTTR_Tittle_BG_small",
                {this, &UI_FullPopup::selectorHelp});

    // The home city has no monsters, so the bar, the hero level and the regrowth box are left out
    // together.
    if (!home) {
        // The threat: the kingdom's share in green, the monsters' in red, between their two heads.
        Node* bar = makeNode();
        Sprite* left = Sprite::fromFrame("ui_NewTTR_HeadLeft.png");
        Sprite* green = Sprite::fromFrame("ui_NewLand_Percent_Green.png");
        float h = 1;
        // Scales the heads to one and a half times the height of the green piece: a head 60 high
        // beside a piece 30 high gets 1.5 * 30 / 60 = 0.75 and ends 45 high. The lower bound of 1
        // guards the division against a sprite without height.
        if (left && green)
            h = 1.5f * green->contentSize().height / std::max(1.0f, left->contentSize().height);
        const float headHeight = left ? left->contentSize().height * h : 0;
        if (left) {
            left->setScale(h);
            place(bar, left, kAnchorBottomLeft, {});
        }
        // x runs along the bar as the left edge of the next piece. The heads overlap their
        // neighbours by 10 scaled units, and 20 separate green from red.
        float x = left ? widthOf(left) - scaled(10) : 0;
        if (green) {
            place(bar, green, kAnchorLeft, {x, headHeight / 2});
            UI_Common::addNumberWithValueWithPercentageUnit(
                green, progress, kAnchorCentre,
                {green->contentSize().width / 2 + scaled(5), green->contentSize().height / 2});
            x = rightOf(green) + scaled(20);
        }
        Sprite* red = addSprite(bar, "ui_NewLand_Percent_Red.png", kAnchorLeft, {x, headHeight / 2});
        if (red) {
            UI_Common::addNumberWithValueWithPercentageUnit(
                red, threat, kAnchorCentre, {red->contentSize().width / 2 + scaled(5), red->contentSize().height / 2});
            x = rightOf(red) - scaled(10);
        }
        // At a threat of zero the monsters' head changes to its dead picture.
        Sprite* right = addScaledSprite(bar, threat > 0 ? "ui_NewTTR_HeadRight.png" : "ui_NewTTR_HeadRight_Die.png", h,
                                        kAnchorBottomLeft, {x, 0}, 1);
        // The bar needs its size before it is placed, since the backing, the help button and both
        // side boxes depend on its bounds.
        bar->setContentSize({right ? rightOf(right) : x, headHeight});
        place(panel, bar, kAnchorTop, {titleAt.x, titleAt.y - scaled(kMargin)}, 1);
        // Added after the bar but beneath it, because the bar was placed at z 1.
        UI_Common::addHorizonStretchingBox(panel, "ui_NewTTR_Tittle_BG", widthOf(bar) + scaled(32), {}, kAnchorCentre,
                                           bar->boundingBox().centre());
        UI_Common::addHelpButtonOnNode(
            bar, newLandHelp(NewLandHelp::ThreatOfMonsterForNewUI),
            {.clickHelpID = 29, .allowedInNewTutorial = true, .tag = 0, .priority = TouchPriority::Default});
        const Rect barBox = bar->boundingBox();
        const float barMiddle = barBox.centre().y;

        if (const int required = requiredHeroLevel(land); required > 0) {
            Node* level = makeNode();
            // The dark box begins at the icon's middle, so the label is centred between that and
            // the box's end: an icon 40 wide and an end at 120 give (20 + 120) / 2 = 70.
            const auto [iconSize, blackRight] = addIconOnDarkBox(level, "ui_basic_menu_2D_herose.png", 0.5f);
            // Equal is enough: with 30 required, a best hero of 30 shows white and one of 29 red.
            // The colour blocks nothing; the level check runs when the attack button is pressed.
            const bool short_ = g_Country && g_Country->maxHeroLevel < required;
            UI_Common::addLabel(level, formatText("Lv %d", required), kAnchorCentre,
                                {(iconSize.width / 2 + blackRight) / 2, iconSize.height / 2},
                                {.size = 18, .colour = short_ ? kShort : kWhite});
            level->setContentSize({blackRight, iconSize.height});
            place(panel, level, kAnchorRight, {barBox.origin().x - scaled(30), barMiddle}, 1);
            // Remembered so that checkMenuItem can tell a touch on this box from one on the
            // carousel.
            levelHelpButton_ = UI_Common::addHelpButtonOnNode(level, newLandHelp(NewLandHelp::RequiredHeroLevel),
                                                              {.clickHelpID = 27,
                                                               .allowedInNewTutorial = true,
                                                               .tag = required,
                                                               .info = this,
                                                               .priority = TouchPriority::Default});
        }

        // No countdown is shown where nothing can grow back: on Land6, on a cleared land, or when
        // the last wave is complete.
        if (!sixth && !city->land.cleared && !fullAtLastWave(*city)) {
            Node* regen = makeNode();
            const auto [headSize, blackRight] = addIconOnDarkBox(regen, "ui_NewTTR_HeadRight.png", 0.3f);
            // Without a regrowth time the box still appears, but empty, and regenTimeLabel_ stays
            // null.
            if (city->land.regenTime) {
                UI_RemainTime* time = UI_RemainTime::allocUI_RemainTime(city->land.regenTime->getRemainTime(0, true));
                place(regen, time, kAnchorRight, {blackRight - scaled(kMargin), headSize.height / 2}, 2);
                regenTimeLabel_ = time;
                // refreshRemainTime finds the city again through this land at each tick, instead
                // of holding on to the pointer.
                regenLandType_ = land;
                regenWarningSeconds_ = setting(Setting::MonsterRegenWarning);
            }
            regen->setContentSize({blackRight, headSize.height});
            place(panel, regen, kAnchorLeft, {barBox.origin().x + barBox.size().width + scaled(30), barMiddle}, 1);
            // Kept so that the countdown can hide the whole box when regrowth ends.
            regenNode_ = regen;
            regenHelpButton_ = UI_Common::addHelpButtonOnNode(regen, newLandHelp(NewLandHelp::RemainTime),
                                                              {.clickHelpID = 26,
                                                               .allowedInNewTutorial = true,
                                                               .tag = land,
                                                               .info = regen,
                                                               .priority = TouchPriority::Default});
        }
    }

    panel->setAnchor(kAnchorBottom);
    panel->setPosition({popup.width / 2, 0});
    // Comes last, when label, land and warning time are set. clearLandPanel nulled the label
    // earlier, so a land without a countdown starts none.
    if (regenTimeLabel_)
        startRefreshTimeForRegen();
}

// --- The gauge ---

void UI_FullPopupBattle::addClassicLandUI(int land, OM_City* city) {
    // Here the panel is no larger than the strip, and positions count from the strip's lower left
    // corner. The order is strip, heads and gauge first, then the buttons above them, and title
    // and hero level at the top.
    Node* panel = landPanel_.get();
    const int threat = threatOf(*city);
    const Size strip = UI_Common::addHorizonStretchingBox(panel, "ui_NewTTR_Back_Gage", scaled(kStripWidth));
    Sprite* left = addSprite(panel, "ui_NewTTR_HeadLeft.png", kAnchorBottomLeft, {});

    SFSArray scores;
    // Scores go in from the highest stage down to 0. A stage without a row is skipped, so the
    // array can hold fewer than five.
    for (const int wave : {80, 60, 40, 20, 0})
        if (const Row row = baseTable().getBaseCityMonsterInfo(city->cityType, wave))
            scores.addInt(row.getInt(CityMonsterCol::Score));

    // Stays -1 when the threat is gone, and the gauge then gets no troop score.
    int troopScore = -1;
    if (threat > 0) {
        // The point is kept as a member because the tutorial later points at the score.
        troopScorePoint_ = left ? Point{left->boundingBox().centre().x, left->position().y + scaled(30)} : Point{};
        troopScore = city->land.score;
        addBaseTroopsInfo(panel, troopScore, 0xFFFFFF, troopScorePoint_, 0);
    }
    addSprite(panel, threat > 0 ? "ui_NewTTR_HeadRight.png" : "ui_NewTTR_HeadRight_Die.png", kAnchorBottomRight,
              {strip.width, 0});

    // The gauge starts 90 scaled units in and is 180 shorter than the strip, which leaves the same
    // room at both ends: 894 gives 714. Origin and width are kept for the tutorial's pointers.
    gaugeOrigin_ = {scaled(90), strip.height - scaled(10)};
    gaugeWidth_ = strip.width - scaled(180);
    // Starts at the present threat, and getNextIncreaseStepInfo may overwrite it. When that call
    // returns false, the gauge gets no city.
    int step = threat;
    const bool pending = getNextIncreaseStepInfo(city, &step);
    // Dividing the stage by 20 gives a wave index from 0: stage 60 becomes 3.
    addMonsterThreatGage(panel, 0, static_cast<int>(gaugeWidth_), gaugeOrigin_, city->land.monsterStage / 20, &scores,
                         0, pending ? city : nullptr, regenWarningSeconds_, step, threat, troopScore);

    const float y = strip.height + scaled(kMargin);
    if (city->id != -1)
        UI_Common::addNewButton(panel, "tButtonTextEnter_NewLand", ButtonLook::Small, scaled(kButtonWidth),
                                {this, &Popup::selectorEnter}, kAnchorBottomLeft, {scaled(120), y},
                                {.fontSize = 18, .tag = land});
    if (!city->land.cleared) {
        UI_Button* attack =
            UI_Common::addNewButton(panel, "tButtonTextAttack_NewLand", ButtonLook::Small, scaled(kButtonWidth),
                                    {this, &Popup::selectorAttackNewLand}, kAnchorBottomRight,
                                    {strip.width - scaled(120), y}, {.fontSize = 18, .tag = land});
        actionButton_ = attack;
        // The fee's row is chosen by the threat here, while the wave layout takes the row of the
        // land's monsterStage.
        addEntranceFee(panel, land, baseTable().getBaseCityMonsterInfo(city->cityType, getNewLandBaseLine(threat)),
                       attack, false);
    }

    const ExEllipseLoopingMenu* menu = loopingMenu_.get();
    const Size popup = contentSize();
    const float titleY =
        menu ? static_cast<float>(menu->getOffsetY() - menu->getB() / 2) + scaled(20) : popup.height - scaled(120);
    // The title stands in the popup's space; the panel is placed last, so it goes in as the panel will see it.
    const Point panelOrigin{popup.width / 2 - strip.width / 2, scaled(kPanelBottom)};
    // For a popup 960 wide and a strip of 894 the panel starts at 33, so the title goes to 480 -
    // 33 = 447, the strip's middle. panelOrigin must agree with the position set at the end.
    const Point titleAt = Point{popup.width / 2, titleY} - panelOrigin;
    addTitleBox(panel, landNameOf(land, *city), titleAt, "ui_NewTTR_Tittle_BG", {this, &UI_FullPopup::selectorHelp});

    if (const int required = requiredHeroLevel(land); required > 0 && city->cityType != CityType::Home) {
        Node* sentence = makeNode();
        const bool short_ = g_Country && g_Country->maxHeroLevel < required;
        ExLabelTTF* text = UI_Common::addLabel(
            sentence, formatText(getStringForIPhone("tStringMaxLevelHero_LimitForNewLandUI"), required),
            kAnchorBottomLeft, {}, {.size = 20, .colour = short_ ? kShort : kWhite});
        // The backing reaches 20 scaled units past the text on both sides, but the node counts as
        // large as the text alone, which is what it is centred by.
        const Size size = text ? Size{widthOf(text), heightOf(text)} : Size{};
        UI_Common::addHorizonStretchingBox(sentence, "ui_sign_back", size.width + scaled(40), {}, kAnchorCentre,
                                           size.centre());
        sentence->setContentSize(size);
        place(panel, sentence, kAnchorTop, {titleAt.x, titleAt.y - scaled(kMargin)}, 1);
    }

    panel->setContentSize(strip);
    panel->setAnchor(kAnchorBottom);
    panel->setPosition({popup.width / 2, scaled(kPanelBottom)});
}
