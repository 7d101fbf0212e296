/*
 * Builds a hero's stat page and keeps a local draft of the points put on the stats. A refresh
 * drops that draft, copies the hero's figures and rebuilds the node tree from the bottom up. From
 * then on the plus and minus buttons shift points between the free count and the focused stat,
 * while the small reset methods redraw what depends on the two counts. Apply sends the draft but
 * leaves it as it is, so the page shows the old base values until it is refreshed. A separate
 * timer on the buff's time widget counts the buff down and hides it at the end.
 */
#include "screens/heroes/UI_NewHeroStatus.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/input/Touch.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/UI_FullPopupManageHero.h"
#include "screens/heroes/UI_TroopsLineOfHero.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"
#include "widgets/sprites/Gauge.h"
#include "widgets/time/UI_RemainTime.h"

#include <algorithm>

namespace {

using Status = UI_NewHeroStatus;

constexpr float kColumnWidth = 292;
constexpr float kRowGap = 12;
constexpr float kValueX = 130;
constexpr float kAddedX = 138;
constexpr float kStepperGap = 58;
constexpr float kHelpBelowTop = 16;
constexpr std::string_view kNumberBox = "ui_Full_black_resource_small.png";
constexpr float kNumberBoxScaleX = 0.75f;
constexpr int kMagicBuff = 15;
constexpr int kClickHelpStatPoints = 4;
// The order is the stat index used throughout the page: statOf, the arrays of the class and the
// tags of the rows must all agree with it.
constexpr std::array<std::string_view, Status::kStats> kStatNames{"ATK", "DEF", "MAG", "POL", "SPD"};
constexpr float kRefreshSeconds = 0.5f;
constexpr int kRefreshTag = 7101;

// An index outside 0 to 3 falls through to SPD, so callers have to stay within kStats.
int statOf(const OM_HeroOfCity& hero, int stat) {
    switch (stat) {
    case 0: return hero.getATK();
    case 1: return hero.getDEF();
    case 2: return hero.getMAG();
    case 3: return hero.getPOL();
    default: return hero.getSPD();
    }
}

// The types run in three groups of four, 13 to 16, 17 to 20 and 21 to 24, and the same place in
// each group has the same icon. The icon numbers do not rise with the types: 15 gives 109 and 16
// gives 108. Types outside the range give -1, which the icon builder takes as nothing to draw.
int buffIconNumber(int buffType) {
    switch (buffType) {
    case 13:
    case 17:
    case 21: return 106;
    case 14:
    case 18:
    case 22: return 107;
    case 15:
    case 19:
    case 23: return 109;
    case 16:
    case 20:
    case 24: return 108;
    default: return -1;
    }
}

// Gives null unless the player is at home, the hero has an active skill and the city's buff has a
// value above zero. Both the page build and the timer ask here, so the icon appears and disappears
// by the same rule.
const OM_BuffOfCity* magicBuffFor(const OM_HeroOfCity* hero) {
    if (!g_Country || isVisiting() || !hero || !hero->info.haveActiveSkill())
        return nullptr;
    const OM_City* city = currentCity();
    const OM_BuffOfCity* buff =
        city ? UI_Common::getNewBuffValue_OnlyFrom13To24(city->buffs.get(), BuffType{kMagicBuff}) : nullptr;
    return buff && buff->value > 0 ? buff : nullptr;
}

} // namespace

Status* UI_NewHeroStatus::allocUI_NewHeroStatus(OM_HeroOfCity* hero, float width, float height) {
    return makeInit(&Status::initUI_NewHeroStatus, hero, width, height);
}

void UI_NewHeroStatus::initUI_NewHeroStatus(OM_HeroOfCity* hero, float width, float height) {
    width_ = width;
    height_ = height;
    // The sizes must be stored before refresh, since the layout reads width_ and height_ to centre
    // the column.
    setContentSize({width, height});
    refresh(hero);
}

void UI_NewHeroStatus::refresh(OM_HeroOfCity* hero) {
    hero_ = hero;
    setStatusPage(hero);
}

// Keeps usedPoints_ equal to the sum of added_ by clearing both together. The base values are
// copied here, so a later change in the hero shows after the next refresh. Without a hero all
// figures are zero.
void UI_NewHeroStatus::resetStatPoints(OM_HeroOfCity* hero) {
    usedPoints_ = 0;
    added_.fill(0);
    for (int stat = 0; stat < kStats; ++stat)
        base_[stat] = hero ? statOf(*hero, stat) : 0;
    freePoints_ = hero ? hero->statPoints : 0;
}

void UI_NewHeroStatus::setStatusPage(OM_HeroOfCity* hero) {
    // The old nodes go first and the handles are cleared after them, because the buff and the
    // stepper are not built in every case and must not point to the previous page.
    removeAllChildren();
    buffIcon_ = nullptr;
    buffTime_ = nullptr;
    statMark_ = nullptr;
    plus_ = nullptr;
    minus_ = nullptr;
    // Runs before the check for a hero, so that a page without one also reports no free and no
    // used points.
    resetStatPoints(hero);
    if (!hero)
        return;
    const bool visiting = isVisiting();
    Node* column = makeNode();
    const float margin = (width_ - kColumnWidth) / 2;

    // The button is made even while visiting and is then merely hidden, because its top edge is
    // where the rows start.
    apply_ = UI_Common::addNewButton(column, "tButtonTextApply", ButtonLook::Small, 180, {this, &Status::selectorApply},
                                     kAnchorBottom, {kColumnWidth / 2, 0}, {.fontSize = 18});
    if (visiting && apply_)
        apply_->setVisible(false);

    // SPD at the bottom, ATK at the top.
    float y = topOf(apply_) + 14;
    float rowsRight = 0;
    float magicMiddle = 0;
    Size rowSize;
    for (int stat = kStats - 1; stat >= 0; --stat) {
        rowSize = addStatInfo(stat, focused_, column, {0, y});
        rowsRight = std::max(rowsRight, rowSize.width);
        // The middle of the MAG row also becomes the height at which the stepper and its number
        // are centred, whichever stat is focused.
        if (stat == 2) {
            magicMiddle = y + rowSize.height / 2;
            // The time widget is handed out through a local handle, so buffIcon_ and buffTime_ are
            // set together or not at all.
            Weak<UI_RemainTime> time;
            if (Node* icon = addBuffAniNode(column, &time, magicBuffFor(hero), kAnchorCentre,
                                            {rowSize.width + 21, magicMiddle}, 3)) {
                buffIcon_ = icon;
                buffTime_ = time;
            }
        }
        // No gap follows the topmost row, so y ends exactly on its upper edge and can serve as
        // rowsTop.
        y += rowSize.height + (stat > 0 ? kRowGap : 0);
    }
    const float rowsTop = y;
    // On the left end of the ATK row.
    UI_Common::addGreenHelpButton(column, withGameScene(showHelpForHeroStatFactor), {0, rowsTop - kHelpBelowTop},
                                  {.tag = 0, .info = this});

    const float stepperX = rowsRight + kStepperGap;
    float boxRight = rowsRight;
    if (!visiting) {
        // The number between its two buttons, which stand a row and a half apart.
        const float gap = 1.5f * rowSize.height;
        // Minus hangs by its top edge and plus stands on its bottom edge, so the gap lies between
        // them. With rows 40 high the gap is 60, and each button begins 30 away from the middle of
        // the MAG row.
        minus_ = UI_Common::addButton(column, "ui_Full_hero_stetBtn_dec", {this, &Status::selectorMinus}, kAnchorTop,
                                      {stepperX, magicMiddle - gap / 2});
        plus_ = UI_Common::addButton(column, "ui_Full_hero_stetBtn_inc", {this, &Status::selectorPlus}, kAnchorBottom,
                                     {stepperX, magicMiddle + gap / 2});
        Sprite* box = addSprite(column, kNumberBox, kAnchorCentre, {stepperX, magicMiddle}, 1);
        if (box)
            box->setScaleX(kNumberBoxScaleX);
        freeLabel_ = UI_Common::addNumberWithValue(column, getDisplayStatPoints(), kAnchorCentre,
                                                   {stepperX, magicMiddle}, kYellow);
        if (freeLabel_)
            freeLabel_->setZOrder(2);
        Node* mark = makeNode();
        if (auto* sprite = UI_Common::addHeroStatMark(mark, kAnchorCentre, {}); sprite) {
            sprite->setScale(0.7f);
            mark->setContentSize({widthOf(sprite), heightOf(sprite)});
            sprite->setPosition(mark->contentSize().centre());
        }
        statMark_ =
            place(column, mark, kAnchorCentre, {stepperX + widthOf(box) / 2, magicMiddle + heightOf(box) / 2}, 3);
        UI_Common::addHelpButtonOnNode(
            mark, withGameScene(showHelpWithClickHelpID),
            {.clickHelpID = kClickHelpStatPoints, .tag = kClickHelpStatPoints, .info = this});
        // The wider of the button and the number box decides where the dark backing ends, with 8
        // to spare.
        boxRight = stepperX + std::max(widthOf(plus_), widthOf(box)) / 2 + 8;
    } else {
        // No stepper while visiting, but the black box still covers its place: as wide as its number box.
        Sprite* measure = addSprite(makeNode(), kNumberBox, kAnchorCentre, {});
        if (measure)
            measure->setScaleX(kNumberBoxScaleX);
        boxRight = stepperX + widthOf(measure) / 2 + 8;
    }
    // The backing starts at -8 and is boxRight + 16 wide, so it ends 8 beyond boxRight. Its bottom
    // is 6 above the Apply button and its height is reduced by the same 6, which puts its top
    // level with rowsTop.
    UI_Common::addBlackBoxWithWidth(column, {boxRight + 16, rowsTop - topOf(apply_) - 6}, 255, kAnchorBottomLeft,
                                    {-8, topOf(apply_) + 6}, -1);

    // The experience towards the next level, or that there is no next level.
    const int topLevel = setting(Setting::MaxHeroLevel);
    const float expY = rowsTop + 8;
    float columnTop = expY;
    if (hero->getLevel() < topLevel) {
        int needed = baseTable().getLevelUpExp(hero->getLevel());
        // Keeps the division below from meeting zero when the table gives no positive amount.
        if (needed <= 0)
            needed = 1;
        // The bar stops at full although the text beside it prints the raw figures: 300 of 1200
        // fills a quarter, and 1500 of 1200 fills it all but still reads 1500/1200.
        const double ratio = std::min(static_cast<double>(hero->experience) / needed, 1.0);
        Sprite* back = addSprite(column, "ui_Full_hero_EXP_gaugeback.png", kAnchorBottomLeft, {0, expY}, 1);
        if (Gauge* gauge = Gauge::create("ui_Full_hero_EXP_gauge.png")) {
            place(column, gauge, kAnchorLeft, {0, expY + heightOf(gauge) / 2}, 2);
            gauge->setFraction(ratio);
        }
        const float middle = expY + heightOf(back) / 2;
        UI_Common::addLabel(column, "EXP", kAnchorLeft, {6, middle}, {.size = 16})->setZOrder(3);
        auto* numbers = UI_Common::addLabel(
            column, formatText("%.0f/%.0f", static_cast<double>(hero->experience), static_cast<double>(needed)),
            kAnchorRight, {widthOf(back) - 6, middle}, {.size = 16});
        numbers->setZOrder(3);
        columnTop = topOf(back);
    } else {
        columnTop = topOf(UI_Common::addLabel(column, getStringForIPhone("tReachedMaxLevel_Hero"), kAnchorBottom,
                                              {kColumnWidth / 2, expY},
                                              {.size = 22, .width = kColumnWidth, .align = Align::Centre}));
    }
    column->setContentSize({kColumnWidth, columnTop});

    Node* gauge =
        UI_TroopsLineOfHero::addDragonCommandGage(hero, this, kAnchorTopRight, {width_ - 48, height_ / 2 + 227});
    // With a command gauge the column hangs 8 below it; without one the column is centred on the
    // page's height.
    if (gauge)
        place(this, column, kAnchorTopLeft, {margin, bottomOf(gauge) - 8}, 1);
    else
        place(this, column, kAnchorLeft, {margin, height_ / 2}, 1);

    // The labels and buttons exist only now, so their state is set last. Passing true leaves an
    // open help text alone, since a rebuild is no change made by the player.
    resetEnableStatPoints();
    resetApplybutton(true);
    if (buffIcon_)
        startRefreshTimeForBuffAni();
}

Size UI_NewHeroStatus::addStatInfo(int stat, int focusedStat, Node* parent, Point position) {
    Node* row = makeNode();
    addBackground(row, "ui_Full_hero_stetBack.png");
    const Size size = row->contentSize();
    const float middle = size.height / 2;
    UI_Common::addStatLabel(row, kStatNames[std::clamp(stat, 0, kStats - 1)], kAnchorLeft, {16, middle}, kStatColour);
    if (AtlasLabel* value = UI_Common::addNumberWithValue(row, base_[stat], kAnchorRight, {kValueX, middle})) {
        value->setScale(0.95f);
        valueLabels_[stat] = value;
    }
    if (AtlasLabel* plus =
            UI_Common::addNumberWithSignValue(row, added_[stat], kAnchorLeft, {kAddedX, middle}, kYellow)) {
        plus->setScale(0.8f);
        addedLabels_[stat] = plus;
    }
    // Stays empty while visiting, when the row has no tap area either; the focus code therefore
    // goes through callIf.
    highlights_[stat] = nullptr;
    if (!isVisiting()) {
        if (Sprite* highlight = addSprite(row, "ui_Full_hero_stetBack_sel.png", kAnchorBottomLeft, {}, 1)) {
            highlight->setVisible(stat == focusedStat);
            highlights_[stat] = highlight;
        }
        UI_Common::addTapArea(row, {this, &Status::selectorFocusStat}, {.tag = stat}, 4);
    }
    place(parent, row, kAnchorBottomLeft, position, 1);
    // Hides the "+0" that was just built and colours the base value.
    resetStatValueLabel(stat);
    return size;
}

void UI_NewHeroStatus::selectorPlus() {
    if (getDisplayStatPoints() == 0)
        return;
    // Both counts move together. With 3 free points, two presses on MAG make usedPoints_ 2 and
    // added_[2] 2, and the display shows 1.
    ++usedPoints_;
    ++added_[focused_];
    resetStatValueLabel(focused_);
    resetEnableStatPoints();
    resetApplybutton(false);
}

void UI_NewHeroStatus::selectorMinus() {
    // Takes back drafted points only, so a stat cannot drop below the value the hero already has.
    if (added_[focused_] < 1)
        return;
    --usedPoints_;
    --added_[focused_];
    resetStatValueLabel(focused_);
    resetEnableStatPoints();
    resetApplybutton(false);
}

void UI_NewHeroStatus::selectorFocusStat(Node* sender) {
    if (!sender)
        return;
    const int stat = sender->tag();
    if (stat < 0 || stat >= kStats || stat == focused_)
        return;
    // The old highlight has to be switched off while focused_ still names it.
    callIf(highlights_[focused_], &Node::setVisible, false);
    callIf(highlights_[stat], &Node::setVisible, true);
    focused_ = stat;
    // Whether minus works depends on the focused stat, so a change of focus has to set the buttons
    // again.
    resetPlusMinusButton();
}

void UI_NewHeroStatus::resetStatValueLabel(int stat) {
    if (AtlasLabel* plus = addedLabels_[stat].get()) {
        plus->setVisible(added_[stat] > 0);
        plus->setText(formatText("+%d", added_[stat]));
    }
    if (AtlasLabel* value = valueLabels_[stat].get())
        value->setColor(getStatValueColor(stat));
}

Color3B UI_NewHeroStatus::getStatValueColor(int stat) const {
    return getAddedStat(stat) > 0 ? kGreen : kWhite;
}

// Plus looks at the points left over, minus at the focused stat alone: with 2 points on ATK and
// the focus on DEF, minus is disabled until ATK is focused again.
void UI_NewHeroStatus::resetPlusMinusButton() {
    callIf(plus_, &UI_Button::setIsEnabled, getDisplayStatPoints() != 0);
    callIf(minus_, &UI_Button::setIsEnabled, added_[focused_] > 0);
}

void UI_NewHeroStatus::resetEnableStatPoints() {
    if (AtlasLabel* label = freeLabel_.get())
        label->setText(formatText("%d", getDisplayStatPoints()));
    callIf(statMark_, &Node::setVisible, getDisplayStatPoints() != 0);
}

void UI_NewHeroStatus::resetApplybutton(bool keepHelp) {
    callIf(apply_, &UI_Button::setIsEnabled, usedPoints_ != 0);
    // The help takes the added points as ATK, DEF, SPD, MAG, POL, which differs from the index
    // order; hence 4 before 2 and 3.
    if (!keepHelp)
        refreshHelpForHeroStatFactor(hero_.get(), {added_[0], added_[1], added_[4], added_[2], added_[3]});
    resetPlusMinusButton();
}

// The message carries the added points in index order. Nothing is changed on the hero or in the
// draft here, and without a country, a hero or a city nothing is sent.
void UI_NewHeroStatus::selectorApply() {
    hideHelpSimpleDesc();
    OM_HeroOfCity* hero = hero_.get();
    if (!g_Country || !hero || !currentCity())
        return;
    // The points the hero had go with them, unreduced, so that the realm sees what the player saw.
    sendForCity("hero.stat", MsgFlags::Busy,
                {Long(hero->id), Int(added_[0]), Int(added_[1]), Int(added_[2]), Int(added_[3]), Int(added_[4]),
                 Int(freePoints_)});
}

// While points are drafted a touch anywhere keeps the help open. With free points but no draft,
// only a touch on an enabled plus or minus does, so that the press which starts a draft does not
// close it.
bool UI_NewHeroStatus::checkDontHideHelp(const Touch& touch) const {
    if (usedPoints_ > 0)
        return true;
    if (freePoints_ <= 0)
        return false;
    const Point at = touch.location;
    const auto inside = [&](const Weak<UI_Button>& button) {
        return button && button->isEnabled() && button->worldBox().contains(at);
    };
    return inside(plus_) || inside(minus_);
}

// --- The buff beside MAG ---

Node* UI_NewHeroStatus::addBuffAniNodeOnlyIconNValue(Node* parent, int buffType, int value, Point anchor,
                                                     Point position, int z) {
    const int icon = buffIconNumber(buffType);
    // Refused before any sprite is made, so a failed call leaves the parent unchanged.
    if (value < 1 || icon < 0 || !parent)
        return nullptr;
    Sprite* back = Sprite::fromFrame("ui_buff_itemicon_back.png");
    if (!back)
        return nullptr;
    const Point centre = back->contentSize().centre();
    // The layers are fire 1, icon 2 and number 3. The fire is optional: the icon and value are
    // still drawn without it.
    if (auto* fire = ExSprite_ForZZZAni::spriteWithSpriteFrameName("ui_buff_itemicon_fireAnimation_1.png")) {
        place(back, fire, kAnchorCentre, centre, 1);
        fire->startSpriteAni("ui_buff_itemicon_fireAnimation_", 5, 1);
    }
    addSprite(back, formatText("ui_buff_itemicon_small_%d.png", icon), kAnchorCentre, centre, 2);
    if (Node* number =
            UI_Common::addNumberWithValueWithSignPercentageUnit(back, value, {0.5f, 0}, {centre.x, 2}, kPurple)) {
        number->setScale(0.7f);
        number->setZOrder(3);
    }
    return place(parent, back, anchor, position, z);
}

Node* UI_NewHeroStatus::addBuffAniNode(Node* parent, Weak<UI_RemainTime>* timeOut, const OM_BuffOfCity* buff,
                                       Point anchor, Point position, int z) {
    if (!buff)
        return nullptr;
    Node* node = addBuffAniNodeOnlyIconNValue(parent, static_cast<int>(buff->type), buff->value, anchor, position, z);
    if (!node)
        return nullptr;
    // The time hangs by its top edge near the bottom of the icon and is its child, so hiding the
    // icon hides both. The caller's handle is written only once the icon exists.
    auto* time = UI_RemainTime::allocUI_RemainTime(buff->getRemainTime());
    place(node, time, kAnchorTop, {node->contentWidth() / 2, 2}, 4);
    time->setScale(0.7f);
    if (timeOut)
        *timeOut = time;
    return node;
}

void UI_NewHeroStatus::startRefreshTimeForBuffAni() {
    UI_RemainTime* time = buffTime_.get();
    if (!time)
        return;
    // A second start would otherwise leave two timers running on the same widget.
    time->stopAllActions();
    buffTimeOver_ = false;
    time->runAction(repeatForever(sequence(delay(kRefreshSeconds), call(this, &Status::refreshRemainTime))),
                    kRefreshTag);
}

// Runs on the page's own time widget, so it stops with the page; once the buff is over it stops for good.
void UI_NewHeroStatus::refreshRemainTime() {
    UI_RemainTime* time = buffTime_.get();
    if (!g_Country || buffTimeOver_ || !time)
        return;
    // A hero sold or let go on another tab takes its timer with it.
    if (!hero_) {
        time->stopAllActions();
        return;
    }
    // The buff is looked up again on each tick instead of being kept, so one that was prolonged
    // simply shows its new time.
    const OM_BuffOfCity* buff = magicBuffFor(hero_.get());
    if (buff && buff->getRemainTime() > 0) {
        time->setTime(buff->getRemainTime());
        return;
    }
    // The flag makes any further tick return at once, so the popup is told of the end a single
    // time until the timer is started anew.
    buffTimeOver_ = true;
    time->stopAllActions();
    callIf(buffIcon_, &Node::setVisible, false);
    // Another popup, or none, may be open by now; the cast then gives null and nobody is told.
    auto* popup = dynamic_cast<UI_FullPopupManageHero*>(getUIFullPopup());
    if (popup)
        popup->refreshHeroSkillDescOnBuffTimeOver();
}
