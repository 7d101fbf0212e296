/*
 * Computes the percentages and countdowns of a competition and builds the small widgets its
 * dialogs are put together from. Nothing is kept between calls: the figures come from the record
 * passed in, the global progress and the server's clock, and the widgets go into the parent that
 * the caller names. Layout runs upward: a section ends with a divider, and the y returned from it
 * is where the next one begins. Missing records give 0, and missing pictures are left out without
 * stopping the layout.
 */
#include "screens/competition/UI_Competition.h"

#include "core/Format.h"
#include "core/GameTime.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "model/events/OM_Competition.h"
#include "screens/competition/CompetitionLayout.h"
#include "screens/competition/UI_CompetitionGauge.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/time/UI_RemainTime.h"

#include <algorithm>

using namespace CompetitionLayout;

namespace {

constexpr double kFull = 100;
// Types 0 to 5 have a trophy picture.
constexpr int kLastTrophy = 5;
constexpr float kTitleRise = 25;
constexpr int kButtonFontSize = 16;
constexpr ButtonFrames kCompetitionButton{"btn_nemeses", "btn_nemeses_sel", "btn_nemeses_disable"};

// Clamped at 0, so a moment that has passed never gives a negative countdown: 1000 seen at 1030
// gives 0, not -30.
std::int64_t until(std::int64_t moment) {
    return std::max<std::int64_t>(moment - serverNow(), 0);
}

} // namespace

// --- Figures ---

double UI_Competition::getPercentage(int value, int goal, int cap) {
    // A goal of 0 would divide by zero, and a negative value would give a negative percentage.
    if (value < 1 || goal < 1)
        return 0;
    // In 64 bits: a large progress times 100 does not fit in an int.
    const double percent = static_cast<double>(std::int64_t{value} * 100) / goal;
    // The cap is a switch and not a limit: whatever its value, anything but 0 holds the result at
    // 100. A value of 150 for a goal of 100 gives 100 with it and 150 without.
    return cap != 0 ? std::min(percent, kFull) : percent;
}

int UI_Competition::getCompetitionProgress(int part) {
    return part >= 0 && part < kCompetitionPartCount ? g_nCompetitionProgress[part] : 0;
}

int UI_Competition::getCompetitionGoal(int part, const OM_Competition* competition) {
    return competition ? competition->part(part).goal : 0;
}

std::int64_t UI_Competition::getRemainTime(const OM_Competition* competition) {
    return competition ? until(competition->end) : 0;
}

// Counts to displayEnd, the end of the period in which the competition is shown, and not to the
// end of the competition itself.
std::int64_t UI_Competition::getDisplayRemainTime(const OM_Competition* competition) {
    return competition ? until(competition->displayEnd) : 0;
}

std::int64_t UI_Competition::getRemainTimeForEventStart(const OM_Competition* competition) {
    return competition ? until(competition->start) : 0;
}

double UI_Competition::getDelayTimeForRefreshTime(std::int64_t seconds) {
    // The leading :: is needed: without it the name would mean this method, which would then call
    // itself forever.
    return ::getDelayTimeForRefreshTime(seconds);
}

// --- Small widgets ---

std::optional<std::string> UI_Competition::getCompetitionTargetIconName(int type) {
    // The cast turns a negative type into a very large number, so one comparison rejects both ends
    // of the range.
    if (static_cast<unsigned>(type) > kLastTrophy)
        return std::nullopt;
    // Two digits with a leading zero: type 3 gives icon_event_trophy03.png.
    return formatText("icon_event_trophy%02d.png", type);
}

Sprite* UI_Competition::addCompetitionTargetIcon(int type, Node* parent, Point anchor, Point position, float scale) {
    const std::optional<std::string> name = getCompetitionTargetIconName(type);
    if (!name)
        return nullptr;
    Sprite* icon = Sprite::fromFrame(*name);
    if (!icon)
        return nullptr;
    icon->setScale(scale);
    icon->setAnchor(anchor);
    icon->setPosition(position);
    // Without a parent the icon is returned unattached, and the caller has to add it to a node.
    if (parent)
        parent->addChild(icon);
    return icon;
}

Sprite* UI_Competition::addProgressArrow(std::string_view frameName, Node* parent, Point anchor, Point position,
                                         float scale) {
    return addScaledSprite(parent, frameName, scale, anchor, position);
}

Node* UI_Competition::addProgressValue(int value, Node* parent, Point anchor, Point position, float scale) {
    // Widened before the sign is changed, because the lowest int, -2147483648, has no positive
    // counterpart in 32 bits.
    const std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
    AtlasLabel* digits = UI_Common::addNumberWithString(parent, formatText("%lld", magnitude), anchor, position);
    digits->setScale(scale);
    return digits;
}

UI_CompetitionGauge* UI_Competition::addCompetitionGauge(int value, int goal, Node* parent, Point anchor,
                                                         Point position, float scale) {
    return place(parent, UI_CompetitionGauge::allocUI_CompetitionGauge(value, goal, scale), anchor, position);
}

Node* UI_Competition::addTitleLabel(std::string_view text, Node* parent, Point position) {
    // The rise of 25 puts the title at half the height of a section, which is 50.
    return UI_Common::addLabel(parent, text, kAnchorLeft, {position.x, position.y + kTitleRise}, {.size = 20});
}

float UI_Competition::addHorizonDivider(float width, Node* parent, Point anchor, Point position) {
    Sprite* line = addSprite(parent, "line_eventpopup.png", anchor, position, 1);
    // Without the picture the y comes back unchanged, so the caller can go on stacking from there.
    if (!line)
        return position.y;
    // Stretches the picture to the wanted width: one 60 wide is scaled by 5 to fill 300. The lower
    // limit of 1 prevents a division by zero.
    line->setScaleX(width / std::max(line->contentWidth(), 1.0f));
    return topOf(line);
}

// The dialog takes the whole window while the box is 80 lower than it: in a window 640 high the
// box is 560.
Node* UI_Competition::addDialogFrame(Node* dialog) {
    const Size window = windowSize();
    dialog->setContentSize(window);
    Node* frame = UI_Common::makeVerticalBox("ui_specialoffer", window.height - kWindowRoom);
    return place(dialog, frame, kAnchorCentre, window.centre());
}

// The divider's foot lies one section height above y and leaves 8 free on either side, so it is
// 284 wide in a parent of 300.
float UI_Competition::closeSection(Node* parent, float y) {
    return addHorizonDivider(widthOf(parent) - 2 * kMargin, parent, kAnchorBottom,
                             {widthOf(parent) / 2, y + kSectionHeight});
}

UI_Competition::Header UI_Competition::makeDividedHeader(float frameWidth) {
    // Begins with a height of 0, as sections are added upward from its foot. For a frame 300 wide
    // the header is 284 and its divider 268.
    Node* header = makeNode({frameWidth - 2 * kMargin, 0});
    return {header, addHorizonDivider(frameWidth - 4 * kMargin, header, kAnchorBottom, {widthOf(header) / 2, 0})};
}

UI_Button* UI_Competition::addCompetitionImageButton(std::string_view frameName, int tag, Node* parent, Point anchor,
                                                     Point position, float width, MenuHandler handler) {
    UI_Button* button =
        UI_Common::addButtonStretching(parent, kCompetitionButton, width, std::move(handler), anchor, position,
                                       {.fontSize = kButtonFontSize, .tag = tag, .priority = TouchPriority::Default});
    // An empty frame name leaves the button without a picture.
    if (button && !frameName.empty())
        placeInside(button, Sprite::fromFrame(frameName), kAnchorCentre, {}, 1);
    return button;
}

UI_Button* UI_Competition::addCompetitionTextButton(std::string_view textKey, int tag, Node* parent, Point anchor,
                                                    Point position, float width, MenuHandler handler) {
    return UI_Common::addButtonStretching_DBFirst(parent, kCompetitionButton, width, std::move(handler), anchor,
                                                  position,
                                                  {.textKey = std::string(textKey),
                                                   .fontSize = kButtonFontSize,
                                                   .tag = tag,
                                                   .priority = TouchPriority::Default,
                                                   .serverTextFirst = true});
}
