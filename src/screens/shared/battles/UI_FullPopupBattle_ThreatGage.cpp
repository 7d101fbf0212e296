// The threat gauge of a new land: the kingdom's share in green, the monsters' in red, cut into the five waves,
// with the troop scores that hold each wave and a blinking strip for what the next regrowth will take.
#include "core/UiScale.h"
#include "scene/SceneRefs.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/lands/OM_NewCity.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"

namespace {

// Shares are hundredths of the bar, and threats above this are capped before a bar is drawn.
constexpr int kFullThreat = 100;
constexpr int kSections = 5;
constexpr int kLastWave = 80;
constexpr int kWaveStep = 20;
constexpr int kLines = OM_NewCity::kLineCount;

// Tags by which refreshNewLandThreatGage() finds the pieces among the panel's children. Two tagged
// gauges under one parent could not be told apart.
enum GageTag { GreenNumber = 1000, RedNumber, GreenBar, RedBar, RegenStrip, BarFrame };

constexpr float kBarDrop = 6;
constexpr float kSectionDrop = 15;
constexpr float kScoreDrop = 36;
constexpr float kHelpInset = 8;
constexpr float kHeadScale = 0.3f;
constexpr float kStripLeast = 6;
constexpr float kChangeSeconds = 0.6f;
constexpr Color3B kScoreHeld{0, 255, 0};
constexpr Color3B kScoreShort{255, 0, 0};

struct Lines {
    std::array<int, kLines> counts{};
    int sum() const { return counts[0] + counts[1] + counts[2] + counts[3]; }
};

Lines designLines(Row row, int firstColumn, int secondColumn) {
    Lines lines;
    lines.counts[0] = row.getInt(firstColumn);
    for (int line = 1; line < kLines; ++line)
        lines.counts[line] = row.getInt(secondColumn + (line - 1) * CityMonsterCol::LineStride);
    return lines;
}

// The caps carry their numbers; the bar between them is cut where green ends.
struct Bar {
    Sprite* greenCap = nullptr;
    Sprite* redCap = nullptr;
    Sprite* frame = nullptr;
    Sprite* green = nullptr;
    Sprite* red = nullptr;
    // The left end and the length of the stretch between the caps, on which every share and
    // section mark is measured.
    float x0 = 0;
    float width = 0;
};

// Stretches the picture over its share of the width: share 30 of width 400 with a picture 60 wide
// gives 30 * 400 / 100 / 60 = 2. The lower bound of 1 keeps a picture without width from dividing
// by zero.
void setShare(Sprite* bar, double share, float width) {
    if (bar)
        bar->setScaleX(static_cast<float>(share * width / kFullThreat / std::max(1.0f, bar->contentSize().width)));
}

// The two shares must add up to 100: green grows from the left end and red from the right, so only
// then do they meet without a gap or an overlap. With width 500 and caps of 50, the bar is 400
// long, and shares of 70 and 30 make it 280 green and 120 red.
Bar addBar(Node* parent, int width, Point origin, int greenShare, int redShare) {
    Bar bar;
    bar.greenCap = addSprite(parent, "ui_NewTTR_Gage_Side_Green.png", kAnchorTopLeft, origin);
    bar.redCap = addSprite(parent, "ui_NewTTR_Gage_Side_Red.png", kAnchorTopRight, {origin.x + width, origin.y});
    // A cap that failed to load counts as zero wide, and the bar takes its room.
    const float greenWidth = bar.greenCap ? widthOf(bar.greenCap) : 0;
    const float redWidth = bar.redCap ? widthOf(bar.redCap) : 0;
    bar.width = static_cast<float>(width) - redWidth - greenWidth;
    bar.x0 = origin.x + greenWidth;
    bar.frame = addSprite(parent, "ui_NewTTR_Gage_Frame.png", kAnchorTopLeft, {bar.x0, origin.y});
    if (bar.frame) {
        // refreshNewLandThreatGage() gets the bar's width back from this scale, as content width
        // times scaleX.
        bar.frame->setScaleX(bar.width / std::max(1.0f, bar.frame->contentSize().width));
        bar.frame->setTag(BarFrame);
    }
    const float y = origin.y - scaled(kBarDrop);
    bar.green = addSprite(parent, "ui_NewTTR_Gage_Green.png", kAnchorTopLeft, {bar.x0, y}, 1);
    bar.red = addSprite(parent, "ui_NewTTR_Gage_Red.png", kAnchorTopRight, {origin.x + width - redWidth, y}, 1);
    setShare(bar.green, greenShare, bar.width);
    setShare(bar.red, redShare, bar.width);
    if (bar.green)
        bar.green->setTag(GreenBar);
    if (bar.red)
        bar.red->setTag(RedBar);
    return bar;
}

// Holds for a bar anchored at its left, as the green one is; the bar must not be null.
float rightEnd(const Sprite* bar) {
    return bar->position().x + bar->contentSize().width * bar->scaleX();
}

// The bars move from the earlier state to the current one, and the change flashes and rises above them.
void animateChange(Node* parent, const Bar& bar, int step, int threat) {
    if (!bar.green || !bar.red)
        return;
    // The green bar still stands at the earlier state, so its right end is where the change
    // starts. With x0 50, width 400, step 30 and threat 50, the end goes from 330 to 250, so lo is
    // 250 and span is 80.
    const float e0 = rightEnd(bar.green);
    const float e1 = bar.x0 + static_cast<float>(kFullThreat - threat) * bar.width / kFullThreat;
    const float lo = std::min(e0, e1);
    const float span = std::abs(e1 - e0);
    const auto scaleOf = [&](const Sprite* sprite, int share) {
        return static_cast<float>(share) * bar.width / kFullThreat / std::max(1.0f, sprite->contentSize().width);
    };
    bar.green->runAction(scaleTo(kChangeSeconds, scaleOf(bar.green, kFullThreat - threat), 1));
    bar.red->runAction(scaleTo(kChangeSeconds, scaleOf(bar.red, threat), 1));
    // Counted from the kingdom's side: a threat falling from 50 to 30 shows +20, and one rising
    // from 30 to 50 shows -20, with the minus coming from the number itself.
    const int change = step - threat;
    const float middle = bar.green->position().y - heightOf(bar.green) / 2;
    if (Sprite* flash = addSprite(parent, "ui_NewTTR_Gage_white.png", kAnchorLeft, {lo, middle}, 2)) {
        flash->setScaleX(span / std::max(1.0f, flash->contentSize().width));
        flash->setOpacity(0);
        // Starts at 0.8 s, when the bars, which take 0.6 s, have come to rest.
        flash->runAction(sequence(delay(0.8f), fadeTo(0.3f, 255), delay(0.3f), fadeTo(0.3f, 0)));
    }
    ExLabelTTF* label =
        UI_Common::addLabel(parent, formatText(threat < step ? "+%d" : "%d", change), kAnchorBottom,
                            {lo + span / 2, bar.green->position().y - scaled(24)}, {.size = 22, .colour = kWhite});
    if (label) {
        label->setZOrder(2);
        // The rise and the fade run side by side as two actions, and both end 2.2 s after the
        // start.
        label->runAction(sequence(delay(0.2f), moveBy(2.0f, {0, scaled(40)})));
        label->runAction(sequence(delay(1.2f), fadeOut(1.0f)));
    }
}

} // namespace

// Gives the base line of the wave that a level belongs to, by rounding down: levels 1 to 20 give
// 0, 21 gives 20, and 100 gives 99 / 20 * 20 = 80. Levels above 100 stay on the last wave, and
// those of zero or less on the first.
int UI_FullPopupBattle::getNewLandBaseLine(int level) {
    if (level <= 0)
        return 0;
    if (level > kFullThreat)
        return kLastWave;
    return (level - 1) / kWaveStep * kWaveStep;
}

// The meaning of step depends on animate. With it, step is the earlier threat, from which the bars
// move to threat. Without it, the bars show threat at once, and step is the threat after the next
// regrowth, for the blinking strip.
void UI_FullPopupBattle::addMonsterThreatGage(Node* parent, std::uint8_t helpKind, int width, Point origin, int stage,
                                              const SFSArray* levelScores, std::uint8_t animate, OM_City* city,
                                              int warningSeconds, int step, int threat, int troopScore) {
    if (!parent)
        return;
    // The caps apply to the bars and the green number; the red number below prints threat as it
    // is. A threat of 130 gives a full red bar, a green 0 and a red 130.
    const int t = std::min(threat, kFullThreat);
    const int s = std::min(step, kFullThreat);
    const Bar bar =
        animate ? addBar(parent, width, origin, kFullThreat - s, s) : addBar(parent, width, origin, kFullThreat - t, t);
    // Both numbers show the current state from the start, even while the bars are still moving
    // towards it.
    if (bar.greenCap)
        if (Node* number = UI_Common::addNumberWithValue(parent, kFullThreat - t, kAnchorCentre,
                                                         bar.greenCap->boundingBox().centre()))
            number->setTag(GreenNumber);
    if (bar.redCap) {
        if (Node* number =
                UI_Common::addNumberWithValue(parent, threat, kAnchorCentre, bar.redCap->boundingBox().centre()))
            number->setTag(RedNumber);
        const MenuHandler help =
            helpKind == 0 ? newLandHelp(NewLandHelp::ThreatOfMonster) : newLandHelp(NewLandHelp::ThreatOfMonster2);
        UI_Common::addGreenHelpButton(parent, help,
                                      {origin.x + width - scaled(kHelpInset), origin.y - scaled(kHelpInset)},
                                      {.tag = 0, .info = bar.redCap, .priority = TouchPriority::Default});
    }

    // The strip hangs on the right end of the green bar, which an animation would be moving, so
    // the two exclude each other. Passing a city is what asks for the strip: it is drawn even when
    // step equals threat, at its least length.
    if (!animate && city)
        addHighlightGageForNextRegenWarning(city, parent, bar.green, s, bar.width, warningSeconds);
    if (animate)
        animateChange(parent, bar, step, t);

    // Five sections have six marks, hence the inclusive bound. The stage is the index of the mark
    // to light, from 0 to 5; another value lights none.
    for (int i = 0; i <= kSections; ++i)
        addSprite(parent, i == stage ? "ui_NewTTR_Gage_Section_yellow.png" : "ui_NewTTR_Gage_Section.png",
                  kAnchorCentre,
                  {bar.x0 + static_cast<float>(i) * bar.width / kSections, origin.y - scaled(kSectionDrop)}, 2);

    // A troop score of -1 asks for a gauge without the scores of the waves.
    if (troopScore == -1 || !levelScores)
        return;
    // Entry i - 1 stands below the mark of the same index, where its wave begins, so the last mark
    // has no score. A shorter list just ends earlier.
    for (int i = 1; i <= kSections && i <= levelScores->size(); ++i) {
        const int score = levelScores->getInt(i - 1);
        if (score <= 0)
            continue;
        AtlasLabel* number = UI_Common::addNumberWithValue(
            parent, score, kAnchorTop,
            {bar.x0 + static_cast<float>(i - 1) * bar.width / kSections, origin.y - scaled(kScoreDrop)},
            troopScore >= score ? kScoreHeld : kScoreShort);
        // The head picture goes beside the score of the current stage, and is missing when that
        // score was skipped.
        if (number && stage == i - 1)
            addScaledSprite(parent, "ui_NewTTR_HeadLeft.png", kHeadScale, kAnchorRight,
                            {leftOf(number), number->boundingBox().centre().y});
    }
}

// A plainer gauge, whose help kind is ignored: it has no help buttons, wave scores or strip. The
// bars are capped at 100, while the red cap prints after in full.
void UI_FullPopupBattle::addMonsterThreatGageFor6thDungeon(Node* parent, std::uint8_t, int width, Point origin,
                                                           std::uint8_t animate, int before, int after) {
    if (!parent)
        return;
    const int a = std::min(after, kFullThreat);
    const int b = std::min(before, kFullThreat);
    const Bar bar =
        animate ? addBar(parent, width, origin, kFullThreat - b, b) : addBar(parent, width, origin, kFullThreat - a, a);
    // These gauges are read by nobody, so they go untagged.
    for (Sprite* piece : {bar.frame, bar.green, bar.red})
        if (piece)
            piece->setTag(-1);
    // The label is a child of the cap and is placed in the cap's own units, so the cap's scale is
    // divided out of widthOf(). The lower bound guards against a scale of zero.
    const auto label = [](Sprite* cap, int value) {
        if (cap)
            UI_Common::addLabel(cap, formatText("%d", value), kAnchorCentre,
                                {widthOf(cap) / 2 / std::max(0.01f, cap->scaleX()), cap->contentSize().height / 2},
                                {.size = 18});
    };
    label(bar.greenCap, kFullThreat - a);
    label(bar.redCap, after);
    // Taken from the bars as first drawn: with animate, the marker stays at the earlier cut while
    // the bars move to the new one.
    const float markerX = bar.green ? rightEnd(bar.green) : bar.x0;
    if (animate)
        animateChange(parent, bar, before, a);
    addSprite(parent, "ui_NewTTR_Gage_Section_yellow.png", kAnchorCentre, {markerX, origin.y - scaled(kSectionDrop)},
              2);
}

// Covers the part of the green bar that red will take, from the green end leftwards. With the
// green bar starting at 50, a width of 400, a threat of 30 and a next threat of 50, the end is
// 330, the target 250 and the strip 80 long.
void UI_FullPopupBattle::addHighlightGageForNextRegenWarning(OM_City* city, Node* parent, Sprite* greenBar,
                                                             int nextThreat, double barWidth, int warningSeconds) {
    if (!parent || !city || !greenBar || barWidth <= 0)
        return;
    // A regrowth due within warningSeconds halves every duration, so a blink takes 1.5 s instead
    // of 3 s. Without a regrowth time the slow pace holds.
    const bool soon = city->land.regenTime && city->land.regenTime->getRemainTime(0, true) < warningSeconds;
    const float d = soon ? 0.6f : 1.2f;
    const float end = rightEnd(greenBar);
    const float target =
        greenBar->position().x + static_cast<float>((kFullThreat - nextThreat) * barWidth / kFullThreat);
    // The least length keeps the strip visible when the threat will hardly change, or not at all.
    const float length = std::max(end - target, scaled(kStripLeast));
    Sprite* strip = addSprite(parent, "ui_NewTTR_gage_sideRed_timeNotice_ani1.png", kAnchorRight,
                              {end, greenBar->position().y - heightOf(greenBar) / 2}, 2);
    if (!strip)
        return;
    strip->setTag(RegenStrip);
    const float full = length / std::max(1.0f, strip->contentSize().width);
    // Starts closed; being anchored at its right end, it opens towards the left.
    strip->setScaleX(0);
    strip->runAction(repeatForever(sequence(delay(d), scaleTo(d / 2, full, 1), delay(d / 2), scaleTo(d / 2, 0, 1))));
}

// Plays one regrowth through on a temporary land and compares the threat before and after it. Also
// true when the threat stays level but the monsters become more. threatOut must not be null, and
// is written only when the result is true.
bool UI_FullPopupBattle::getNextIncreaseStepInfo(const OM_City* city, int* threatOut) {
    if (!city || city->cityType == CityType::Home || city->land.cleared)
        return false;
    const int wave = city->land.monsterStage;
    const Row row = baseTable().getBaseCityMonsterInfo(city->cityType, wave);
    if (!row)
        return false;
    Lines current;
    current.counts = city->land.monsterCounts;
    const Lines most = designLines(row, CityMonsterCol::Line0Count, CityMonsterCol::Line1Count);
    const Lines gains = designLines(row, CityMonsterCol::Line0Regen, CityMonsterCol::Line1Regen);
    const int score = city->land.score;
    // A city score that reaches the wave's own holds the wave: with a wave score of 500, a city at
    // 500 sees no regrowth and one at 499 does.
    if (row.getInt(CityMonsterCol::Score) <= score)
        return false;
    const Row next = baseTable().getBaseCityMonsterInfo(city->cityType, wave + kWaveStep);
    // Judged by the totals of the lines, not line by line.
    const bool full = current.sum() == most.sum();
    // A full wave can grow only into the next one, so nothing comes after the last wave, or when
    // the city's score already holds the next.
    if (full && (wave == kLastWave || (next && next.getInt(CityMonsterCol::Score) <= score)))
        return false;

    // The land is built from values told apart by their place, so the order must stay: the line
    // counts follow the wave, and the area size comes last.
    SFSArray built{Long(0), Int(city->cityType), Long(0), Utf(""), Int(city->land.cleared), Int(wave)};
    for (int count : current.counts)
        built.addInt(count);
    built.addInt(city->areaSize);
    OM_NewCity land(built);
    if (!full) {
        // Each line gains up to its own maximum: 8 monsters with a gain of 5 and a maximum of 10
        // become 10.
        for (int line = 0; line < kLines; ++line)
            land.after.troops[line] = std::min(current.counts[line] + gains.counts[line], most.counts[line]);
    } else if (wave <= kLastWave - kWaveStep) {
        if (next && next.getInt(CityMonsterCol::Score) > score)
            for (int line = 0; line < kLines; ++line)
                land.after.troops[line] = std::min(gains.counts[line], most.counts[line]);
        // A full wave moves on by one stage, for example from 40 to 60, and its lines start over
        // from a single gain.
        land.after.stage = wave + kWaveStep;
    }

    const int now = land.getThreatOfMonster(true);
    const int later = land.getThreatOfMonster(false);
    int afterSum = 0;
    for (int count : land.after.troops)
        afterSum += count;
    if (later > now) {
        *threatOut = later;
        return true;
    }
    if (now > later)
        return false;
    // More monsters at the same threat still count as an increase; the caller then gets the
    // unchanged threat.
    if (afterSum > current.sum()) {
        *threatOut = now;
        return true;
    }
    return false;
}

// Brings the gauge on the panel up to date in place, without drawing it anew. Calls for a land
// other than the one whose regrowth the page follows are ignored.
void UI_FullPopupBattle::refreshNewLandThreatGage(int cityType) {
    Node* panel = landPanel_.get();
    OM_City* city = g_Country ? g_Country->getCityByCityType(static_cast<CityType>(cityType)) : nullptr;
    if (cityType != regenLandType_ || !panel || !city)
        return;
    const int t = city->cityType == CityType::Home ? 0 : std::min(city->threat, kFullThreat);
    if (auto* green = dynamic_cast<AtlasLabel*>(panel->childByTag(GreenNumber)))
        green->setText(formatText("%d", kFullThreat - t));
    if (auto* red = dynamic_cast<AtlasLabel*>(panel->childByTag(RedNumber)))
        red->setText(formatText("%d", t));
    const Node* frame = panel->childByTag(BarFrame);
    const float width = frame ? frame->contentSize().width * frame->scaleX() : 0;
    // Without the frame the width is unknown, so the bars and the strip stay as they are; the
    // numbers have been set by then.
    if (width <= 0)
        return;
    auto* green = dynamic_cast<Sprite*>(panel->childByTag(GreenBar));
    // Must come before the new strip, which is placed by the green bar's current right end.
    setShare(green, kFullThreat - t, width);
    setShare(dynamic_cast<Sprite*>(panel->childByTag(RedBar)), t, width);
    // The old strip was sized for the earlier threat, and would pile up under the new one at each
    // refresh.
    if (Node* strip = panel->childByTag(RegenStrip)) {
        strip->stopAllActions();
        strip->removeFromParent();
    }
    int next = t;
    if (getNextIncreaseStepInfo(city, &next))
        addHighlightGageForNextRegenWarning(city, panel, green, next, width, regenWarningSeconds_);
}

// Shows a troop score either in a box with a help button, when compact is 0, or as a small head
// picture with the number beside it.
void UI_FullPopupBattle::addBaseTroopsInfo(Node* parent, int troopScore, int colour, Point position,
                                           std::uint8_t compact) {
    if (!parent)
        return;
    // The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128 and blue 0.
    const Color3B tint{static_cast<std::uint8_t>(colour >> 16 & 0xFF), static_cast<std::uint8_t>(colour >> 8 & 0xFF),
                       static_cast<std::uint8_t>(colour & 0xFF)};
    if (compact == 0) {
        Sprite* box = addSprite(parent, "Icon_box_amount.png", kAnchorTop, position);
        if (!box)
            return;
        UI_Common::addNumberWithValue(box, troopScore, kAnchorRight,
                                      {box->contentSize().width - scaled(8), box->contentSize().height / 2}, tint);
        // A child of the parent, not of the box, so it is placed from position: the box hangs by
        // its top centre, and half its width leads to its left edge.
        UI_Common::addGreenHelpButton(parent, newLandHelp(NewLandHelp::CityScore),
                                      {position.x - widthOf(box) / 2 - scaled(8), position.y - scaled(8)},
                                      {.tag = 0, .info = box, .priority = TouchPriority::Default});
        return;
    }
    Node* node = makeNode();
    Sprite* head = addScaledSprite(node, "ui_NewTTR_HeadLeft.png", kHeadScale, kAnchorBottomLeft, {});
    const Size headSize = head ? Size{widthOf(head), heightOf(head)} : Size{};
    AtlasLabel* number = UI_Common::addNumberWithValue(node, troopScore, kAnchorLeft,
                                                       {headSize.width + scaled(8), headSize.height / 2}, tint);
    // The node takes the size of its contents, so that the top-centre anchor centres picture and
    // number as one piece. Without a number, the picture's width is enough.
    node->setContentSize({number ? rightOf(number) : headSize.width, headSize.height});
    place(parent, node, kAnchorTop, position);
}
