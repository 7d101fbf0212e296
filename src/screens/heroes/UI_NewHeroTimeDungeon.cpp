/*
 * Shows the page for sending a hero to train for a chosen number of hours, in a form that follows
 * the global mode: idle, training or finished. A rebuild reads the offered stays from the tables,
 * settles which one is selected, lays the buttons and then stacks the figures above them. The
 * buttons come first because they fix the prices and any shortage of gold, as well as the room
 * left for the rest. During training a countdown on the page updates the time and the jewel price,
 * and at zero it switches the mode and rebuilds. The player's actions end in messages to the
 * realm, most of them after a confirmation.
 */
#include "screens/heroes/UI_NewHeroTimeDungeon.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/country/OM_NotEnoughCost.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/heroes/HeroDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/HeroColumns.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostGold.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/time/UI_RemainTime.h"

#include <algorithm>
#include <cmath>

namespace {

using Page = UI_NewHeroTimeDungeon;

constexpr float kColumnWidth = 292;
constexpr float kBoxWidth = 312;
constexpr float kButtonWidth = 146;
constexpr float kButtonFont = 18;
constexpr float kEdge = 8;
constexpr float kRowGap = 6;
constexpr float kValueBoxWidth = 120;
constexpr float kTabWidth = 90;
constexpr float kGaugeHead = 0.10f; // the filled head stands for the experience the hero has
// Head and scale together take 0.95 of the width, so the farthest point stays 5 percent short of
// the right end.
constexpr float kGaugeSpan = 0.85f; // the scale of the stay runs over this share of the gauge
constexpr float kRefreshSeconds = 0.5f;
constexpr int kNotEnoughGold = 900000;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr Color3B kCaptionYellow{255, 255, 0};

Point bottomRightOf(float width, float y) {
    return {width - kEdge, y};
}

OM_HeroTrainingOfCity* trainingOfDungeon() {
    const OM_City* city = currentCity();
    return city ? city->getHeroTrainingInfo(g_nTimeDungeonBuildingID) : nullptr;
}

// A caption on the left of the box's row and its value on a small dark box at the right.
float addValueRow(Node* parent, float y, std::string_view captionKey, std::string_view value) {
    // Rows are stacked upwards: the caller passes the bottom of the row and gets back its top, to
    // which it adds its own gap.
    Node* valueBox = UI_Common::makeHorizonBox("black_resource_result_smallsize", kValueBoxWidth, kMirrored);
    place(parent, valueBox, kAnchorBottomRight, {kColumnWidth, y});
    UI_Common::addNumberWithString(valueBox, value, kAnchorCentre, valueBox->contentSize().centre());
    // The caption may wrap within 164, which is the column less the value box and 8 of space.
    UI_Common::addLabel(parent, getStringForIPhone(captionKey), kAnchorLeft, {0, y + heightOf(valueBox) / 2},
                        {.size = 16, .width = kColumnWidth - kValueBoxWidth - 8});
    return y + heightOf(valueBox);
}

// What the hero is worth in experience: all the levels below and the part of his own.
double totalExperienceOf(const OM_HeroOfCity& hero) {
    // With 5000 accumulated for the level and 300 of his own the hero is worth 5300, which is the
    // scale the level lookups and the gauge work on.
    return static_cast<double>(baseTable().getAccumExp(hero.getLevel())) + hero.experience;
}

} // namespace

Page* UI_NewHeroTimeDungeon::allocUI_NewHeroTimeDungeon(OM_HeroOfCity* hero, float width, float height) {
    return makeInit(&Page::initUI_NewHeroTimeDungeon, hero, width, height);
}

void UI_NewHeroTimeDungeon::initUI_NewHeroTimeDungeon(OM_HeroOfCity* hero, float width, float height) {
    remainTime_ = nullptr;
    jewelCost_ = nullptr;
    training_ = nullptr;
    // Chosen here and not in refresh, so the player's choice survives later rebuilds.
    selected_ = 0;
    width_ = width;
    height_ = height;
    hero_ = hero;
    setContentSize({width, height});
    refresh(hero);
}

void UI_NewHeroTimeDungeon::refresh(OM_HeroOfCity* hero) {
    hero_ = hero;
    setTimeDungeonPage();
}

void UI_NewHeroTimeDungeon::setTimeDungeonPage() {
    // A shortage noted for the stay shown before must not be charged for the new one; addButtons
    // notes it again if it still holds.
    cleanNotEnoughCost();
    // Zero hours marks an option that is not offered. The tabs, the Enter button and the selectors
    // all test for it, so the slots must be emptied before the tables fill them.
    hours_.fill(0);
    gold_.fill(0);
    minExp_.fill(0);
    maxExp_.fill(0);
    // The countdown runs on the page itself, so removing the children would not stop it.
    stopActionByTag(kCountdownTag);
    removeAllChildren();
    remainTime_ = nullptr;
    jewelCost_ = nullptr;
    OM_HeroOfCity* hero = hero_.get();
    if (!hero)
        return;

    const int topLevel = setting(Setting::MaxHeroLevel);
    const int level = hero->getLevel();
    // Tested before the building's own range, so a hero at the top level is told that and not that
    // he is outside the limits.
    if (level >= topLevel) {
        addMessage(getStringForIPhone("tReachedMaxLevel_Hero"));
        return;
    }
    if (level < g_nTimeDungeonMinLevel || level > g_nTimeDungeonMaxLevel) {
        addMessage(formatText(getStringForIPhone("tErrorMsg_CannotEnterTheTimeDungeon_LevelLimit"),
                              g_nTimeDungeonMinLevel, g_nTimeDungeonMaxLevel));
        return;
    }

    // Only the stays that the tables describe for this level are offered; a short list leaves the rest empty.
    const std::vector<int> groups = baseTable().getBaseHeroTrainingGroup();
    // The group's value is also the length of the stay in hours. A group without a row for this
    // level leaves its slot at zero, and the later options keep their places.
    for (int option = 0; option < kOptions && option < static_cast<int>(groups.size()); ++option) {
        const Row row = baseTable().getBaseHeroTrainingInfo(groups[option], level);
        if (!row)
            continue;
        hours_[option] = groups[option];
        minExp_[option] = row.getInt(HeroTrainingCol::MinExp);
        maxExp_[option] = row.getInt(HeroTrainingCol::MaxExp);
        gold_[option] = row.getInt(HeroTrainingCol::Gold);
    }

    if (isTimeDungeonInUse()) {
        training_ = trainingOfDungeon();
        // A running stay overrides the player's choice. If no offered stay has the same hours, the
        // selection remains what it was; the test above zero keeps an empty slot from matching.
        if (const OM_HeroTrainingOfCity* training = training_.get())
            for (int option = 0; option < kOptions; ++option)
                if (hours_[option] == training->hours && hours_[option] > 0)
                    selected_ = option;
    } else if (hours_[selected_] == 0) {
        // The stay chosen before may not exist at this level: the first one that does.
        for (int option = 0; option < kOptions; ++option)
            if (hours_[option] > 0) {
                selected_ = option;
                break;
            }
    }

    // Must come before the info box: it returns where the buttons end, and the content is centred
    // in what remains.
    const float buttonsTop = addButtons(level);
    Node* content = addInfoBox(level, topLevel);
    // With a height of 500, buttons up to 60 and content 340 high, the room is 440 and the content
    // starts at 110. Content taller than the room starts right above the buttons instead of
    // sliding under them.
    const float room = height_ - buttonsTop;
    place(this, content, kAnchorBottom, {width_ / 2, buttonsTop + std::max(0.0f, (room - heightOf(content)) / 2)}, 1);
}

Node* UI_NewHeroTimeDungeon::addMessage(std::string_view text) {
    return UI_Common::addLabel(this, text, kAnchorCentre, {width_ / 2, height_ / 2},
                               {.size = 20, .width = kColumnWidth, .align = Align::Centre});
}

// The buttons of the page's state, at its bottom right; returns the height they take.
float UI_NewHeroTimeDungeon::addButtons(int /*level*/) {
    const ButtonOptions options{.fontSize = kButtonFont};
    const Point corner = bottomRightOf(width_, kEdge);
    switch (g_nTimeDungeonMode) {
    case TimeDungeonMode::Idle: {
        UI_Button* enter =
            UI_Common::addNewButton(this, "tButtonTextEnterTheTimeDungeon", ButtonLook::Small, kButtonWidth,
                                    {this, &Page::selectorEnterTheTimeDungeon}, kAnchorBottomRight, corner, options);
        // The gold cost is that of the selected stay, which is one reason why changing the stay
        // rebuilds the page.
        auto* gold = UI_ProductionCostGold::allocUI_ProductionCostGold(gold_[selected_], "ui_Full_black_gold.png");
        place(this, gold, kAnchorRight, {leftOf(enter) - kEdge, bottomOf(enter) + heightOf(enter) / 2}, 1);
        // The button is still shown when the tables offer no stay at all for this level, but it
        // cannot be pressed.
        if (hours_[selected_] == 0)
            enter->setIsEnabled(false);
        // Where jewels may stand in for gold, entering short of it asks to buy what is missing.
        if (baseTable().getResource2Jewel(Resource::Gold, 1) > 0 && gold->isNotEnoughResource()) {
            // selectorEnterTheTimeDungeon later reads this code to decide whether jewels have to
            // cover the missing gold.
            setErrorCodeForNotEnoughCost(kResourcesMissing);
            addNotEnoughResourceCost(Resource::Gold, gold_[selected_], 1);
        }
        return topOf(enter) + kEdge;
    }
    case TimeDungeonMode::Training: {
        const OM_HeroTrainingOfCity* training = training_.get();
        // Passing true twice computes the full price and stores it in instantPrice_, which the
        // confirmation and the finish itself rely on. Without a city or a training the last stored
        // price is shown.
        const int price = currentCity() && training ? getJewelToFinishInstantly(true, training, true) : instantPrice_;
        UI_Button* finish = UI_Common::addNewButton(
            this, "tButtonTextInstantFinish_ForTimeDungeon", ButtonLook::SmallJewel, kButtonWidth,
            {this, &Page::selectorShowConfirmInstantFinishFormTimeDungeon}, kAnchorBottomRight, corner, options);
        auto* jewels = UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, price);
        // Kept so that the countdown can change the figure without rebuilding the page.
        jewelCost_ =
            place(this, jewels, kAnchorRight, {leftOf(finish) - kEdge, bottomOf(finish) + heightOf(finish) / 2}, 1);
        if (price <= 0)
            finish->setIsEnabled(false);
        // Stacked above the finish button, so the height returned for this mode covers both rows.
        UI_Button* cancel =
            UI_Common::addNewButton(this, "tButtonTextCancel_ForTimeDungeon", ButtonLook::Small, kButtonWidth,
                                    {this, &Page::selectorShowConfirmCancelFormTimeDungeon}, kAnchorBottomRight,
                                    bottomRightOf(width_, topOf(finish) + kEdge), options);
        return topOf(cancel) + kEdge;
    }
    case TimeDungeonMode::Finished: {
        UI_Button* exit =
            UI_Common::addNewButton(this, "tButtonTextExitTheTimeDungeon", ButtonLook::Small, kButtonWidth,
                                    {this, &Page::selectorExitTheTimeDungeon}, kAnchorBottomRight, corner, options);
        return topOf(exit) + kEdge;
    }
    default: return kEdge;
    }
}

// The column: the building's level range and caption over the black box of figures, the gauge and the stays.
Node* UI_NewHeroTimeDungeon::addInfoBox(int level, int topLevel) {
    Node* column = makeNode();
    // Requires a hero; setTimeDungeonPage has already returned if there is none.
    OM_HeroOfCity& hero = *hero_;
    const double totalExp = totalExperienceOf(hero);
    const int s = selected_;
    // The level is looked up from the total after the stay, not from the gain alone. With 5300 now
    // and a minimum of 500, the level reached at 5800 is the low end; the maximum gives the high
    // end in the same way.
    const int lowLevel = baseTable().getLevelAfterTimeDungeon(static_cast<int>(totalExp + minExp_[s]), level, topLevel);
    const int highLevel =
        baseTable().getLevelAfterTimeDungeon(static_cast<int>(totalExp + maxExp_[s]), level, topLevel);
    const OM_HeroTrainingOfCity* training = training_.get();

    float y = 10;
    if (g_nTimeDungeonMode == TimeDungeonMode::Training && training) {
        auto* time = UI_RemainTime::allocUI_RemainTime(training->time.getRemainTime());
        Node* valueBox = UI_Common::makeHorizonBox("black_resource_result_smallsize", kValueBoxWidth, kMirrored);
        place(column, valueBox, kAnchorBottomRight, {kColumnWidth, y});
        // The handle lets the countdown set the time in place on each tick.
        remainTime_ = place(valueBox, time, kAnchorCentre, valueBox->contentSize().centre(), 1);
        UI_Common::addLabel(column, getStringForIPhone("tRemain"), kAnchorLeft, {0, y + heightOf(valueBox) / 2},
                            {.size = 16});
        y += heightOf(valueBox) + kRowGap;
        registActionForTimeDungeon();
    }
    if (g_nTimeDungeonMode == TimeDungeonMode::Idle || g_nTimeDungeonMode == TimeDungeonMode::Training) {
        // A stay whose least and greatest gain end in the same level shows one number instead of a
        // range.
        const std::string levels =
            highLevel > lowLevel ? formatText("%d - %d", lowLevel, highLevel) : formatText("%d", lowLevel);
        y = addValueRow(column, y, "tTimeDungeon_AfterLevel", levels) + kRowGap;
        y = addValueRow(column, y, "tTimeDungeon_EarnEXP",
                        formatText("%d - %d", static_cast<int>(minExp_[s]), static_cast<int>(maxExp_[s]))) +
            kRowGap;
    } else if (g_nTimeDungeonMode == TimeDungeonMode::Finished && currentCity() && training) {
        // After the stay the experience actually gained is known, so one level replaces the
        // estimate.
        const int reached =
            baseTable().getLevelAfterTimeDungeon(static_cast<int>(totalExp + training->experience), level, topLevel);
        y = addValueRow(column, y, "tTimeDungeon_AfterLevel", formatText("%d", reached)) + kRowGap;
        y = addValueRow(column, y, "tTimeDungeon_EarnEXP_ForComplete", formatText("%d", training->experience)) +
            kRowGap;
    }
    y = addGauge(column, y + 4, level, totalExp, highLevel);
    // The length can be chosen only before the hero enters, so the other modes have no tabs.
    if (g_nTimeDungeonMode == TimeDungeonMode::Idle)
        y = addOptionTabs(column, y + kRowGap);
    y += 10;
    // Added once the rows have given its height, and put behind them with -1. It is 20 wider than
    // the column and so starts at -10, sticking out equally on both sides.
    UI_Common::addBlackBoxWithWidth(column, {kBoxWidth, y}, 255, kAnchorBottomLeft, {(kColumnWidth - kBoxWidth) / 2, 0},
                                    -1);

    Node* range = addLevelRange();
    place(column, range, kAnchorBottom, {kColumnWidth / 2, y + kRowGap});
    y = topOf(range) + kRowGap;
    const Node* caption = UI_Common::addLabel(
        column, getStringForIPhone_DBFirst("tST_20150105_001"), kAnchorBottom, {kColumnWidth / 2, y},
        {.size = 20, .colour = kCaptionYellow, .width = kColumnWidth, .align = Align::Centre});
    column->setContentSize({kColumnWidth, topOf(caption)});
    return column;
}

// The lowest and the highest level that the building admits, with the arrow between them.
Node* UI_NewHeroTimeDungeon::addLevelRange() {
    Node* range = makeNode();
    Node* low = UI_Common::makeHorizonBox("black_resource_result_smallsize", 70, kMirrored);
    place(range, low, kAnchorBottomLeft, {});
    UI_Common::addNumberWithValue(low, g_nTimeDungeonMinLevel, kAnchorCentre, low->contentSize().centre());
    Sprite* arrow =
        addSprite(range, "ui_full_duplex_arrow.png", kAnchorLeft, {rightOf(low) + kRowGap, heightOf(low) / 2}, 1);
    Node* high = UI_Common::makeHorizonBox("black_resource_result_smallsize", 70, kMirrored);
    place(range, high, kAnchorBottomLeft, {rightOf(arrow) + kRowGap, 0});
    UI_Common::addNumberWithValue(high, g_nTimeDungeonMaxLevel, kAnchorCentre, high->contentSize().centre());
    // The size is set by hand from the parts, because the caller centres the node and stacks the
    // caption by it.
    range->setContentSize({rightOf(high), heightOf(low)});
    return range;
}

// The experience bar: the head is what the hero has, and the scale beyond it runs to the farther of the next mark
// and the most the stay can give.
float UI_NewHeroTimeDungeon::addGauge(Node* parent, float y, int level, double totalExp, int highLevel) {
    const int s = selected_;
    Node* gauge = makeNode();
    // Without the background there is nothing to measure against, so the gauge is dropped and
    // takes no height.
    Sprite* back = addBackground(gauge, "ui_Full_hero_EXP_gaugeback.png");
    if (!back)
        return y;
    const Size size = gauge->contentSize();
    const Point centre = size.centre();
    if (Sprite* head = addSprite(gauge, "ui_Full_hero_EXP_gauge.png", kAnchorLeft, {0, centre.y}, 1)) {
        // The head is cut from the left end of the texture and not squeezed, so its shape stays
        // undistorted.
        const Rect full = head->textureRect();
        head->setTextureRect({full.origin(), {full.width * kGaugeHead, full.height}});
    }

    // The arrow marks the highest level the stay can reach, or the next one if it reaches none: at
    // level 20 a best result of 20 gives Lv21, and a best result of 23 gives Lv23.
    const int markLevel = highLevel == level ? highLevel + 1 : highLevel;
    const double toMark = baseTable().getAccumExp(markLevel) - totalExp;
    // Truncated to a whole number in the same way as for the level lookup, so that both agree on
    // the end point.
    const double toMax = static_cast<int>(totalExp + maxExp_[s]) - totalExp;
    double span = std::max(toMark, toMax);
    // Guards the division in the lambda below when there is nothing left to measure.
    if (span <= 0)
        span = 1;
    const float headEnd = size.width * kGaugeHead;
    // Turns gained experience into a position, held within the scale. On a bar 280 wide the head
    // ends at 28 and the scale is 238 long; with a span of 1000, a gain of 500 lies at 147 and
    // 1000 at 266.
    const auto at = [&](double experience) {
        return headEnd + size.width * kGaugeSpan * static_cast<float>(std::clamp(experience / span, 0.0, 1.0));
    };

    const float minX = at(minExp_[s]);
    const float maxX = at(maxExp_[s]);
    // Stretched from the least to the greatest gain, and at least 1 wide so that it remains
    // visible when the two are equal.
    if (Sprite* red = addSprite(gauge, "timedungeon_redgage.png", kAnchorLeft, {minX, centre.y}, 2))
        red->setScaleX(std::max(maxX - minX, 1.0f) / widthOf(red));
    for (const float x : {minX, maxX})
        if (Sprite* bar = addSprite(gauge, "timedungeon_bar.png", kAnchorCentre, {x, centre.y}, 4))
            bar->setScaleY(size.height / heightOf(bar));
    UI_Common::addLabel(gauge, "Min", kAnchorTop, {minX, -2}, {.size = 14});
    UI_Common::addLabel(gauge, "Max", kAnchorTop, {maxX, -2}, {.size = 14});

    const float markX = at(toMark);
    const Sprite* arrow = addSprite(gauge, "timedungeon_redarrow.png", kAnchorBottom, {markX, size.height}, 5);
    UI_Common::addLabel(gauge, formatText("Lv%d", markLevel), kAnchorBottom, {markX, size.height + heightOf(arrow)},
                        {.size = 16});

    if (const OM_HeroTrainingOfCity* training = training_.get();
        training && g_nTimeDungeonMode == TimeDungeonMode::Finished) {
        if (Sprite* gained = addSprite(gauge, "ui_Full_hero_EXP_gauge.png", kAnchorLeft, {headEnd, centre.y}, 3)) {
            // Measured on the same scale as the marks, so the blinking strip ends where the real
            // gain lies between Min and Max. It starts at the end of the head, and a gain beyond
            // the span stops at the end of the scale.
            const double share = std::min(training->experience / span, 1.0);
            gained->setScaleX(static_cast<float>(share) * size.width * kGaugeSpan / widthOf(gained));
            gained->setOpacity(100);
            gained->runAction(blink(5, 6));
        }
    }
    // Room below for Min and Max, above for the mark.
    place(parent, gauge, kAnchorBottom, {kColumnWidth / 2, y + 18});
    // The returned height includes the 18 below for the captions and 44 above for the arrow and
    // its level.
    return y + 18 + size.height + 44;
}

float UI_NewHeroTimeDungeon::addOptionTabs(Node* parent, float y) {
    // Centred for the full number of options, so a stay that is not offered leaves a gap and the
    // other tabs do not move.
    const float left = (kColumnWidth - kOptions * kTabWidth) / 2;
    float top = y;
    for (int option = 0; option < kOptions; ++option) {
        if (hours_[option] == 0)
            continue;
        Node* tab = makeNode();
        addBackground(tab, option == selected_ ? "ui_troop_Btn_small_sel.png" : "ui_troop_Btn_small.png");
        UI_Common::addLabel(tab, formatText("%dh", hours_[option]), kAnchorCentre, tab->contentSize().centre(),
                            {.size = 18});
        UI_Common::addTapArea(tab, {this, &Page::selectorChangeTimeDungeonOption}, {.tag = option}, 2);
        place(parent, tab, kAnchorBottomLeft, {left + option * kTabWidth, y}, 1);
        top = std::max(top, topOf(tab));
    }
    return top;
}

// --- Prices ---

int UI_NewHeroTimeDungeon::getMaxExpCost(const OM_HeroTrainingOfCity* training) {
    if (!training)
        return 0;
    // The row is that of the level at which the training began, which need not be the hero's level
    // now. A missing row or a negative price counts as nothing.
    const Row row = baseTable().getBaseHeroTrainingInfo(training->hours, training->startLevel);
    return row ? std::max(row.getInt(HeroTrainingCol::InstantJewels), 0) : 0;
}

int UI_NewHeroTimeDungeon::jewelsForTimeLeft(std::int64_t seconds) {
    // Without the item that saves a day, nothing prices the stay, and it cannot be finished at once.
    const Row dayItem = baseTable().getBaseItemInfo(ItemId::DaySpeedUp);
    if (!dayItem)
        return 0;
    // Whole days are priced by the item and the rest by the speed-up table: 90000 seconds are one
    // day and 3600 seconds.
    const std::int64_t days = seconds / kSecondsPerDay;
    const std::int64_t rest = seconds - days * kSecondsPerDay;
    const int discount = std::max(setting(Setting::TimeDungeonDiscountPercent), 0);
    // The percentage is multiplied in first and divided out at the end, so no fraction is lost on
    // the way. With a day at 100, a rest at 10 and a discount of 25, full is 8250, which makes
    // 82.5 and is rounded to 83.
    const std::int64_t full = (100 - discount) * (days * dayItem.getInt(ItemCol::Price) +
                                                  baseTable().getBaseSpeedUpCost(static_cast<int>(rest)));
    const float scaled = static_cast<float>(full) / 100.0f;
    return static_cast<int>(std::floor(scaled + 0.5f));
}

// Serves two needs. With store the price is the time left plus the cost of the experience, and it
// is remembered; without store it is the time part alone and instantPrice_ stays untouched.
// Without compute the remembered price comes back.
int UI_NewHeroTimeDungeon::getJewelToFinishInstantly(bool compute, const OM_HeroTrainingOfCity* training, bool store) {
    int price = instantPrice_;
    if (compute) {
        // A stay that is already over costs nothing for time, never a negative amount.
        price = training ? jewelsForTimeLeft(std::max<std::int64_t>(training->time.getRemainTime(), 0)) : 0;
        if (store && training)
            price += getMaxExpCost(training);
    }
    if (store)
        instantPrice_ = price;
    return price;
}

// --- The countdown ---

void UI_NewHeroTimeDungeon::registActionForTimeDungeon() {
    // A countdown that ended before leaves this flag set, and the first pass below would then
    // return at once.
    finished_ = false;
    stopActionByTag(kCountdownTag);
    // The first pass runs immediately, so the time is right before the first delay; the repetition
    // starts only if time is left.
    if (refreshRemainTime())
        runAction(repeatForever(sequence(delay(kRefreshSeconds), call(this, &Page::refreshRemainTime))), kCountdownTag);
}

bool UI_NewHeroTimeDungeon::refreshRemainTime() {
    const OM_HeroTrainingOfCity* training = training_.get();
    if (!g_Country || finished_ || !training)
        return false;
    const std::int64_t left = training->time.getRemainTime();
    if (left > 0) {
        // The price is reckoned again on full minutes only: at 120 seconds it is, at 119 it is
        // not. Two ticks may fall in the same second, and the second then finds the price
        // unchanged.
        if (left % 60 == 0)
            selectorRefreshInstantFinishCost();
        callIf(remainTime_, &UI_RemainTime::setTime, left);
        return true;
    }
    // The stay ran out here and now: the page turns to its finished form without waiting for the realm.
    finished_ = true;
    // Stops the repetition before the rebuild. The mode has to be switched before refresh, because
    // the page takes its form from it.
    stopAllActions();
    g_nTimeDungeonMode = TimeDungeonMode::Finished;
    refresh(hero_.get());
    return false;
}

void UI_NewHeroTimeDungeon::selectorRefreshInstantFinishCost() {
    const int previous = instantPrice_;
    const int price = getJewelToFinishInstantly(true, training_.get(), true);
    // Leaves the label alone when the price has not moved.
    if (price == previous)
        return;
    if (UI_ProductionCostResource* cost = jewelCost_.get())
        cost->setCostLabelWithCost(price);
}

void UI_NewHeroTimeDungeon::refreshCostJewelColor() {
    // The label is told whether the player has fewer jewels than the stored price.
    if (UI_ProductionCostResource* cost = jewelCost_.get(); cost && g_Country)
        cost->setCostColor(g_Country->jewels < instantPrice_);
}

// --- What the player does ---

void UI_NewHeroTimeDungeon::selectorChangeTimeDungeonOption(Node* sender) {
    if (!sender)
        return;
    const int option = sender->tag();
    if (option < 0 || option >= kOptions || hours_[option] == 0)
        return;
    selected_ = option;
    // A full rebuild, because the gold cost, a possible shortage, the figures and the gauge all
    // depend on the stay.
    setTimeDungeonPage();
}

void UI_NewHeroTimeDungeon::selectorEnterTheTimeDungeon() {
    OM_HeroOfCity* hero = hero_.get();
    if (!hero || hours_[selected_] == 0)
        return;
    // A value of -1 means that the hero manages no building; one who does is turned away before
    // anything is sent.
    if (hero->managedBuildingId != -1)
        return showAlert(getStringForIPhone("tErrorMsg_CannotEnterTheTimeDungeon_Supervisor"));
    const OM_City* city = currentCity();
    if (!g_Country || !city)
        return;
    const int gold = gold_[selected_];
    // Where gold has no price in jewels, a shortage ends here with a message. Both amounts are
    // compared as unsigned 32-bit values, so one with the top bit set counts as large and not as
    // negative.
    if (baseTable().getResource2Jewel(Resource::Gold, 1) < 1 &&
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(city->getResourceQty(Resource::Gold))) <
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(gold)))
        return showAlert(getErrorMsg(kNotEnoughGold));

    SFSArray body = cityBody(
        {Int(g_nTimeDungeonBuildingID), Short(g_nTimeDungeonBuildingType), Long(hero->id), Int(hours_[selected_])});
    // The body ends with the number of jewels that replace missing gold, or with 0 if nothing is
    // missing. In the first case payMissingForTraining takes over and this method sends nothing
    // itself.
    if (getErrorCodeForNotEnoughCost() == kResourcesMissing) {
        body.addInt(getNeedJewelForNotEnoughCost());
        payMissingForTraining(body);
        return;
    }
    body.addInt(0);
    send("hero.train.start", MsgFlags::Busy, body);
}

void UI_NewHeroTimeDungeon::selectorExitTheTimeDungeon() {
    if (OM_HeroOfCity* hero = hero_.get())
        completeHeroTrain(hero->id);
}

void UI_NewHeroTimeDungeon::selectorShowConfirmCancelFormTimeDungeon() {
    showAlert(
        getStringForIPhone("tConfirmMsgCancel_ForTimeDungeon"),
        AlertButtons::yesNo({this, &Page::selectorCancelForTimeDungeon}, {this, &Page::hideConfirmForTimeDungeon}));
}

void UI_NewHeroTimeDungeon::selectorShowConfirmInstantFinishFormTimeDungeon() {
    // Quotes the stored price, the one the page shows, and reckons nothing anew.
    showAlert(formatText(getStringForIPhone("tConfirmMsgInstantFinish_ForTimeDungeon"), instantPrice_),
              AlertButtons::yesNo({this, &Page::selectorInstantFinish}, {this, &Page::hideConfirmForTimeDungeon}));
}

void UI_NewHeroTimeDungeon::hideConfirmForTimeDungeon() {
    hideAlert();
}

void UI_NewHeroTimeDungeon::selectorCancelForTimeDungeon() {
    hideAlert();
    const OM_HeroOfCity* hero = hero_.get();
    if (!g_Country || !currentCity() || !hero)
        return;
    sendForCity("hero.train.cancel", MsgFlags::Busy,
                {Int(g_nTimeDungeonBuildingID), Short(g_nTimeDungeonBuildingType), Long(hero->id)});
}

void UI_NewHeroTimeDungeon::selectorInstantFinish() {
    hideAlert();
    // The stored price decides whether there is something to pay, and then whether the jewels
    // suffice; if they do not, the purchase screen opens and nothing is sent.
    if (instantPrice_ <= 0 || !g_Country)
        return;
    if (g_Country->jewels < instantPrice_)
        return selectorMenu_BuyJewel();
    const OM_HeroOfCity* hero = hero_.get();
    const OM_HeroTrainingOfCity* training = training_.get();
    if (!currentCity() || !hero || !training)
        return;
    // The realm reckons both parts again and refuses a price that differs.
    const int timePrice = std::max(getJewelToFinishInstantly(true, training, false), 0);
    // The two parts travel separately. The time part was reckoned just now and without storing, so
    // it holds no share of the experience cost, and it may be lower than the confirmed price if
    // time has passed since.
    const int extraPrice = getMaxExpCost(training);
    sendForCity("hero.train.speed", MsgFlags::Busy,
                {Int(g_nTimeDungeonBuildingID), Short(g_nTimeDungeonBuildingType), Long(hero->id), Int(timePrice),
                 Int(extraPrice)});
    // The logs take the sum that was sent, not the stored price: 83 for time and 40 for experience
    // are logged as 123.
    sendNewLog_UseJewel("hero.train.speed", timePrice + extraPrice, -1);
    sendIAPLog(hero->getLevel(), -1, timePrice + extraPrice, -1, "hero.train.speed");
}
